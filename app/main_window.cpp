#include "main_window.h"

#include "platform/qt/qt_picture_render.h"
#include "platform/qt/qt_window_capture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>

#include "chart_edit.h"
#include "chart_view.h"
#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "files/files.h"
#include "files/recovery_keeper.h"
#include "files/recovery_offer.h"
#include "modal_dialog_host.h"
#include "moving_window.h"
#include "platform/qt/qpainter_context.h"
#include "platform/qt/qt_dialog_host.h"
#include "platform/qt/qt_font_enumerator.h"
#include "platform/qt/qt_menu_bar.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_printer_info.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"
#include "shell/commands.h"
#include "shell/edit_commands.h"
#include "shell/startup.h"
#include "shell/typing.h"
#include "shell/undo.h"
#include "shell/undo_command.h"
#include "shell/view.h"
#include "shell/wndproc.h"
#include "timescale/internat.h"
#include "timescale/symtext.h"
#include "toolbox_window.h"
#include "undo_keys.h"

namespace korvane {

namespace {

constexpr const char* kProductName = "Korvane";
constexpr int kToolboxRightGap = 100;  // the toolbox starts this far left of the right edge
constexpr int kToolboxTop = 5;
constexpr int kRecoveryLookMs = 1000;  // how often the recovery copy's schedule is looked at

QColor ToQColor(platform::Color c) {
    return QColor(c.r, c.g, c.b);
}

QRect ToQRect(const platform::Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

QScrollBar* Bar(ChartView* view, platform::ScrollBar bar) {
    return bar == platform::ScrollBar::Horizontal ? view->horizontalScrollBar()
                                                  : view->verticalScrollBar();
}

QString IconPath(int index) {
    if (index <= 0) return QStringLiteral(":/icons/korva.svg");
    return QStringLiteral(":/icons/korva%1.svg").arg(index);
}

}  // namespace

KorvaneMainWindow::KorvaneMainWindow(const MainWindowSetup& setup, QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(kProductName);
    setWindowIcon(QIcon(IconPath(0)));

    chartView_ = new ChartView(this);
    setCentralWidget(chartView_);
    createBackends();
    services_.settings = setup.settings;
    state_ = std::make_unique<AppState>(services_);
    state_->recovery.dir = setup.recoveryDir;

    // The window is created maximized: give it the screen's working area before
    // anything measures the client area.
    if (QScreen* s = screen()) resize(s->availableGeometry().size());

    StartupHooks hooks;
    hooks.fullPath = [](std::string_view path) {
        const QString named = QString::fromStdString(std::string(path));
        return named.isEmpty() ? std::string() : QFileInfo(named).absoluteFilePath().toStdString();
    };
    hooks.readChart = [](AppState& app) { return ReadChartAtStartup(app); };
    // The screen's per-colour pens and brushes, and the zoom "Actual" with its check mark.
    hooks.makeScreenPens = [](AppState& app) { MakeScreenPens(app); };
    hooks.viewSet = [](AppState& app, int item) { ViewSet(app, item); };
    // The screen's and the printer's font catalogues, and the printer's printable size.
    hooks.buildFontCatalogues = [](AppState& app) { return BuildFontCatalogues(app); };
    // The save questions' Yes saves through the file commands.
    setChartSaver(std::make_unique<FileCommandSaver>());
    created_ = CreateKvnWindow(*state_, setup.commandLine,
                               StartupDefaults{setup.home, setup.helpFile}, hooks);
    platform::qt::SetStampsAllowed(state_->env.bStamps);
    if (!created_) return;
    LoadStartupTemplate(*state_);

    applyWindowBackground();
    createChildWindows();

    chartView_->setResizeHandler([this](QSize client) { onClientResized(client); });
    chartView_->setPaintedHandler([this] { onClientPainted(); });
    chartView_->attachChart(*state_);
    // The selection's highlights follow paints and scrolls; the keys' commands go to the
    // dispatcher, the toolbox's to the toolbox (which asks for its repaint itself).
    ConnectInput(*state_);
    ConnectEditing(*state_);
    // Typing in cells and text boxes through the edit field.
    ConnectTextEdit(*state_);
    // A double click on a symbol opens its date and text dialog.
    InstallSymTextHooks(*state_);
    state_->input.Command = [this](AppState&, int id) { onCommand(id); };
    bindUndoKeys();
    if (!setup.settingsPath.empty())
        settingsWatcher_ = std::make_unique<platform::qt::SettingsWatcher>(
            setup.settingsPath, [this] { onSettingsFileChanged(); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager& manager) { onCommitDataRequest(manager); });
}

KorvaneMainWindow::~KorvaneMainWindow() = default;

void KorvaneMainWindow::createBackends() {
    messageBoxes_ = std::make_unique<platform::qt::QtMessageBoxes>(this);
    qtDialogs_ = std::make_unique<platform::qt::QtDialogHost>(this);
    dialogs_ = std::make_unique<ModalDialogHost>(*qtDialogs_, [this] { applyWindowBackground(); });
    menuModel_ = std::make_unique<platform::MenuModel>(MainMenuTemplate());
    menuBar_ = std::make_unique<platform::qt::QtMenuBar>(menuBar(), *menuModel_,
                                                         [this](int id) { onCommand(id); });
    cursors_ = std::make_unique<platform::qt::QtCursors>(chartView_->clientArea());
    clipboard_ = std::make_unique<platform::qt::QtClipboard>();
    help_ = std::make_unique<platform::qt::QtHelpViewer>(this);
    launcher_ = std::make_unique<platform::qt::QtLauncher>();
    clock_ = std::make_unique<platform::qt::QtClock>();
    locale_ = std::make_unique<platform::qt::QtLocale>();

    services_.messageBoxes = messageBoxes_.get();
    services_.dialogs = dialogs_.get();
    services_.menu = menuModel_.get();
    services_.window = this;
    services_.cursors = cursors_.get();
    services_.clipboard = clipboard_.get();
    services_.help = help_.get();
    services_.launcher = launcher_.get();
    services_.clock = clock_.get();
    services_.locale = locale_.get();
    // Printing, and what the chart asks of printers outside a job.
    printing_ = std::make_unique<platform::qt::QtPrinting>(this);
    services_.printing = printing_.get();
    printerInfo_ = std::make_unique<platform::qt::QtPrinterInfo>(*printing_);
    services_.printers = printerInfo_.get();
    // The installed fonts, from which the font catalogues of screen and printer are built.
    fonts_ = std::make_unique<platform::qt::QtFontEnumerator>();
    services_.fonts = fonts_.get();
    // The client area as a bitmap, and the page as SVG and PNG beside the clipboard metafile.
    capture_ = std::make_unique<platform::qt::QtWindowCapture>(chartView_->clientArea());
    pictures_ = std::make_unique<platform::qt::QtPictureRenderer>();
    services_.capture = capture_.get();
    services_.pictures = pictures_.get();
}

// The drag-feedback window, the edit field and the toolbox, all hidden. The toolbox is
// placed and shown after the window's first paint (onClientPainted).
void KorvaneMainWindow::createChildWindows() {
    QWidget* client = chartView_->clientArea();
    movingWindow_ = new MovingWindow(client);
    edit_ = new ChartEdit(client);
    services_.editBox = edit_;
    toolbox_ = new ToolboxWindow(client);
    toolbox_->attachChart(*state_);
    toolbox_->setMoveHandler([this](QPoint p) {
        state_->view.ToolX = p.x();
        state_->view.ToolY = p.y();
    });
    toolbox_->hide();
}

void KorvaneMainWindow::placeToolboxAtStart() {
    if (toolbox_ == nullptr) return;
    const QSize client = chartView_->clientSize();
    state_->view.WinRect = platform::Rect{0, 0, client.width(), client.height()};
    state_->view.xClient = client.width();
    state_->view.yClient = client.height();
    moveToolbox({std::max(0, client.width() - kToolboxRightGap), kToolboxTop});
}

// The first repaint of the client area completes the start-up: the window has been shown
// maximized and painted, and the toolbox takes its place at the right edge of the client
// area as it is now.
void KorvaneMainWindow::onClientPainted() {
    if (toolbox_ == nullptr || toolboxPlaced_) return;
    toolboxPlaced_ = true;
    placeToolboxAtStart();
    toolbox_->setVisible(state_->view.bToolboxShown);
    toolbox_->raise();
    // Asked once the window is up, outside the paint.
    QTimer::singleShot(0, this, [this] { offerRecoveryCopies(); });
}

void KorvaneMainWindow::offerRecoveryCopies() {
    if (state_->recovery.dir.empty()) return;
    OfferRecoveryCopies(*state_);
    // A restored chart brings its own background, tools and menu state.
    applyWindowBackground();
    if (toolbox_ != nullptr) toolbox_->update();
    state_->pass.windowHooks.GrayMenuItems(*state_);
    recoveryTimer_ = new QTimer(this);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] { onRecoveryTimer(); });
    recoveryTimer_->start(kRecoveryLookMs);
}

void KorvaneMainWindow::onRecoveryTimer() {
    // A modal box or dialog is under way: the chart is looked at once it has gone.
    if (QApplication::activeModalWidget() != nullptr) return;
    KeepRecoveryCopy(*state_);
}

void KorvaneMainWindow::applyWindowBackground() {
    chartView_->setBackgroundColor(ToQColor(WindowBackgroundColor(state_->format)));
}

void KorvaneMainWindow::onClientResized(QSize client) {
    if (isMinimized() || !toolboxPlaced_) return;
    state_->pass.windowHooks.PickUpText(*state_);
    ViewState& view = state_->view;
    const OutputDevice& device = state_->device;
    view.nHscrollPos = std::max<std::int16_t>(0, std::min(view.nHscrollPos, device.scroll_max_x));
    view.nVscrollPos = std::max<std::int16_t>(0, std::min(view.nVscrollPos, device.scroll_max_y));
    if (ToolboxClampOnResize(view, {client.width(), client.height()}))
        toolbox_->move(view.ToolX, view.ToolY);
}

void KorvaneMainWindow::onSettingsFileChanged() {
    if (services_.settings == nullptr || services_.locale == nullptr) return;
    services_.settings->reload();
    const IntlSettings before = state_->intl;
    state_->intl = ReadIntlSettings(*services_.settings, *services_.locale);
    if (IntlChangedNeedsRedraw(before, state_->intl)) invalidate(std::nullopt, true);
}

void KorvaneMainWindow::bindUndoKeys() {
    if (QAction* undo = menuAction(kCmdUndo)) undo->setShortcuts(UndoKeys());
    if (QAction* redo = menuAction(kCmdRedo)) redo->setShortcuts(RedoKeys());
    ClearUndoHistory(*state_);
    GrayUndoItems(*state_);
}

// A chart, template or undo step that was read, or the frame dialog, may bring another
// background colour; setting the same colour again costs nothing.
void KorvaneMainWindow::onCommand(int id) {
    commands(*state_, id, *saver_);
    applyWindowBackground();
}

QAction* KorvaneMainWindow::menuAction(int id) const {
    return menuBar_ ? menuBar_->action(id) : nullptr;
}

void KorvaneMainWindow::setChartSaver(std::unique_ptr<ChartSaver> saver) {
    if (saver) saver_ = std::move(saver);
}

void KorvaneMainWindow::closeEvent(QCloseEvent* event) {
    if (!created_ || QueryClose(*state_, *saver_)) {
        event->accept();
        // Saved or given up: no copy of the chart's changes is kept any more.
        if (created_) RemoveRecoveryCopy(*state_);
        // The program ends with its main window: the help window and any other window of
        // the program close with it. (Without a running event loop this does nothing.)
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}

void KorvaneMainWindow::onCommitDataRequest(QSessionManager& manager) {
    if (!created_) return;
    if (manager.allowsInteraction()) {
        const bool agreed = QueryEndSession(*state_, *saver_);
        // Saved or given up: no copy of the chart's changes is kept any more.
        if (agreed) RemoveRecoveryCopy(*state_);
        manager.release();
        if (!agreed) manager.cancel();
        return;
    }
    // Without leave to ask, unsaved work is kept by refusing to end.
    if (state_->stores.bNeedSave || state_->files.bNeedSaveTemplate) manager.cancel();
}

void KorvaneMainWindow::setTitle(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
}

std::string KorvaneMainWindow::title() const {
    return windowTitle().toStdString();
}

void KorvaneMainWindow::invalidate(std::optional<platform::Rect> rect, bool /*erase*/) {
    // Every repaint fills the backing image with the background first, so erasing
    // is implied.
    if (rect) {
        const QRect r = ToQRect(*rect);
        chartView_->invalidateChart(&r);
    } else {
        chartView_->invalidateChart(nullptr);
    }
}

platform::DrawingContext* KorvaneMainWindow::getWindowDC() {
    return chartView_->acquireContext();
}

void KorvaneMainWindow::releaseWindowDC(platform::DrawingContext* dc) {
    chartView_->releaseContext(dc);
}

void KorvaneMainWindow::showDateWindow(platform::Point at, const std::string& first,
                                       const std::string& second) {
    if (movingWindow_ == nullptr) return;
    movingWindow_->setLines(QString::fromStdString(first), QString::fromStdString(second));
    movingWindow_->move(at.x, at.y);
    if (!movingWindow_->isVisible()) {
        movingWindow_->show();
        movingWindow_->raise();
    }
}

void KorvaneMainWindow::hideDateWindow() {
    if (movingWindow_ != nullptr) movingWindow_->hide();
}

void KorvaneMainWindow::takeFocus() {
    chartView_->clientArea()->setFocus();
}

platform::Size KorvaneMainWindow::clientSize() const {
    const QSize s = chartView_->clientSize();
    return {s.width(), s.height()};
}

void KorvaneMainWindow::setScrollRange(platform::ScrollBar bar, int minPos, int maxPos) {
    Bar(chartView_, bar)->setRange(minPos, std::max(minPos, maxPos));
}

void KorvaneMainWindow::setScrollPos(platform::ScrollBar bar, int pos) {
    Bar(chartView_, bar)->setValue(pos);
}

void KorvaneMainWindow::moveToolbox(platform::Point topLeft) {
    if (toolbox_ == nullptr) return;
    toolbox_->move(topLeft.x, topLeft.y);
    state_->view.ToolX = topLeft.x;
    state_->view.ToolY = topLeft.y;
}

void KorvaneMainWindow::showToolbox(bool shown) {
    // Before the first paint the toolbox has no place yet; it then shows by bToolboxShown.
    if (toolbox_ != nullptr && toolboxPlaced_) toolbox_->setVisible(shown);
}

void KorvaneMainWindow::invalidateToolbox(std::optional<platform::Rect> rect) {
    if (toolbox_ != nullptr) toolbox_->invalidateTools(rect);
}

void KorvaneMainWindow::setIcon(int iconIndex) {
    if (iconIndex < 0 || iconIndex > 8) return;
    const QIcon icon(IconPath(iconIndex));
    if (icon.isNull()) return;
    iconIndex_ = iconIndex;
    setWindowIcon(icon);
}

void KorvaneMainWindow::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    applyWindowBackground();
}

void KorvaneMainWindow::requestClose() {
    close();
}

platform::Size KorvaneMainWindow::systemCharCell() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth(), metrics.height() + std::max(0, metrics.leading())};
}

}  // namespace korvane
