#pragma once
// The program's main window. It owns the chart's state, the Qt backends of the platform
// services and the child windows of its client area (toolbox, date window, edit field), and
// turns the window system's events into the program's operations: creation, menu commands,
// resizing, closing, the end of the session and changes of the settings file.
#include <QMainWindow>
#include <memory>
#include <string>

#include "platform/main_window.h"
#include "platform/menus.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/checksave.h"

class QAction;
class QTimer;
class QSessionManager;

namespace korvane {

namespace platform::qt {
class QtClipboard;
class QtClock;
class QtCursors;
class QtDialogHost;
class QtFontEnumerator;
class QtHelpViewer;
class QtLauncher;
class QtLocale;
class QtPrinting;
class QtPrinterInfo;
class QtMenuBar;
class QtMessageBoxes;
class SettingsWatcher;
}  // namespace platform::qt

class ChartEdit;
class ChartView;
class ModalDialogHost;
class MovingWindow;
class ToolboxWindow;

struct MainWindowSetup {
    platform::SettingsFile* settings = nullptr;  // the user's settings file; required
    std::string settingsPath;  // watched for changes by other programs; "" = not watched
    std::string commandLine;   // the chart and icon arguments, as typed
    std::string home;          // the user's home directory (default chart directory)
    std::string helpFile;      // the manual installed with the program
    std::string recoveryDir;   // where recovery copies are kept; "" = none kept
};

class KorvaneMainWindow : public QMainWindow, public platform::MainWindow {
  public:
    explicit KorvaneMainWindow(const MainWindowSetup& setup, QWidget* parent = nullptr);
    ~KorvaneMainWindow() override;

    // False when creating the window failed (the chart stores could not be had); the
    // program then ends without showing it.
    bool created() const { return created_; }

    AppState& state() { return *state_; }
    // The services the program's code talks through. A test may point an entry at a test
    // backend of its own.
    platform::Services& services() { return services_; }
    platform::MenuModel& menuModel() { return *menuModel_; }
    // The menu bar's action for a command number, or nullptr.
    QAction* menuAction(int id) const;
    // Replaces what the close questions call when the user answers Yes.
    void setChartSaver(std::unique_ptr<ChartSaver> saver);

    // The program icon in use: 0 = "KORVA", 1..8 = "KORVA1".."KORVA8".
    int iconIndex() const { return iconIndex_; }

    // One menu command (or a command sent by a child window), carried out by the dispatcher.
    void onCommand(int id);

    ChartView* chartView() const { return chartView_; }
    ToolboxWindow* toolbox() const { return toolbox_; }
    MovingWindow* movingWindow() const { return movingWindow_; }
    ChartEdit* editControl() const { return edit_; }

    // platform::MainWindow
    void setTitle(const std::string& title) override;
    std::string title() const override;
    void invalidate(std::optional<platform::Rect> rect, bool erase) override;
    platform::Size clientSize() const override;
    void setScrollRange(platform::ScrollBar bar, int minPos, int maxPos) override;
    void setScrollPos(platform::ScrollBar bar, int pos) override;
    void moveToolbox(platform::Point topLeft) override;
    void showToolbox(bool shown) override;
    void invalidateToolbox(std::optional<platform::Rect> rect) override;
    void setIcon(int iconIndex) override;
    void setEnabled(bool enabled) override;
    void requestClose() override;
    platform::Size systemCharCell() const override;
    platform::DrawingContext* getWindowDC() override;
    void releaseWindowDC(platform::DrawingContext* dc) override;
    void showDateWindow(platform::Point at, const std::string& first,
                        const std::string& second) override;
    void hideDateWindow() override;
    void takeFocus() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createBackends();
    void createChildWindows();
    void onClientPainted();
    void placeToolboxAtStart();
    void applyWindowBackground();
    void onClientResized(QSize client);
    void onSettingsFileChanged();
    void onCommitDataRequest(QSessionManager& manager);
    // Start-up's question about the recovery copies left by windows that ended without
    // saving; then the timer that keeps this window's own copy.
    void offerRecoveryCopies();
    void onRecoveryTimer();
    // Undo and Redo answer their keys wherever the focus is in the window.
    void bindUndoKeys();

    // The Qt backends, then the bundle that names them, then the state that uses it.
    std::unique_ptr<platform::qt::QtMessageBoxes> messageBoxes_;
    std::unique_ptr<platform::qt::QtDialogHost> qtDialogs_;
    std::unique_ptr<ModalDialogHost> dialogs_;
    std::unique_ptr<platform::MenuModel> menuModel_;
    std::unique_ptr<platform::qt::QtCursors> cursors_;
    std::unique_ptr<platform::qt::QtClipboard> clipboard_;
    std::unique_ptr<platform::qt::QtHelpViewer> help_;
    std::unique_ptr<platform::qt::QtLauncher> launcher_;
    std::unique_ptr<platform::qt::QtClock> clock_;
    std::unique_ptr<platform::qt::QtLocale> locale_;
    std::unique_ptr<platform::qt::QtPrinting> printing_;  // printers and print jobs

    // The printable areas of printers, and the installed fonts.
    std::unique_ptr<platform::qt::QtPrinterInfo> printerInfo_;
    std::unique_ptr<platform::qt::QtFontEnumerator> fonts_;
    platform::Services services_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ChartSaver> saver_;
    std::unique_ptr<platform::WindowCapture> capture_;
    std::unique_ptr<platform::PictureRenderer> pictures_;
    std::unique_ptr<platform::qt::QtMenuBar> menuBar_;
    std::unique_ptr<platform::qt::SettingsWatcher> settingsWatcher_;
    QTimer* recoveryTimer_ = nullptr;

    ChartView* chartView_ = nullptr;
    ToolboxWindow* toolbox_ = nullptr;
    MovingWindow* movingWindow_ = nullptr;
    ChartEdit* edit_ = nullptr;

    bool created_ = false;
    int iconIndex_ = 0;
    // The toolbox comes once the window has been shown and painted the first time.
    bool toolboxPlaced_ = false;
};

}  // namespace korvane
