#pragma once
// A user's hands on the real window, for the tests (and the manual's pictures) that work the
// program only as a user does: menu items chosen by the texts on the way to them, clicks on
// the toolbox's cells, the dialogs and message boxes a command brings up filled in through
// their widgets, in the order they come.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "shell/tools.h"
#include "toolbox_window.h"

namespace korvane::gui_testing {

// The text a menu item, a button or a dialog shows, without the "&" of its mnemonic, the key
// after a tab and the blanks around it.
inline QString Plain(QString text) {
    text.remove('&');
    const int tab = text.indexOf('\t');
    if (tab >= 0) text.truncate(tab);
    return text.trimmed();
}

// A press on the window makes it the active one again after a dialog, as a desktop's window
// manager does; the offscreen platform has none, and without it no field of the window would
// have the keyboard.
inline void BackToTheWindow(QWidget& window) {
    if (window.isActiveWindow()) return;
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline QAction* FindItem(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (!a->isSeparator() && Plain(a->text()) == text) return a;
    return nullptr;
}

// Clicks the menu bar's title and then each item of `path` but the last in the menus that
// open, and gives the menu the last item stands in (nullptr, with a failure, when an item is
// missing or grey).
inline QMenu* OpenMenu(KorvaneMainWindow& window, const std::vector<QString>& path) {
    QMenuBar* bar = window.menuBar();
    QAction* title = path.empty() ? nullptr : FindItem(bar->actions(), path[0]);
    if (title == nullptr || title->menu() == nullptr) {
        ADD_FAILURE() << "no menu " << (path.empty() ? "" : path[0].toStdString());
        return nullptr;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (!WaitFor([&] { return menu->isVisible(); })) ADD_FAILURE() << "menu did not open";
        QAction* item = FindItem(menu->actions(), path[i]);
        if (item == nullptr || item->menu() == nullptr) {
            ADD_FAILURE() << "no submenu " << path[i].toStdString();
            return nullptr;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        menu = item->menu();
    }
    if (!WaitFor([&] { return menu->isVisible(); })) ADD_FAILURE() << "menu did not open";
    return menu;
}

// Chooses a menu item by the texts on the way to it, as a user clicks: the menu bar's title,
// then each item of the menus that open. Returns once the command has run (with the dialogs
// it brought up handled meanwhile, see DialogsToCome).
inline void Choose(KorvaneMainWindow& window, const std::vector<QString>& path) {
    QMenu* menu = OpenMenu(window, path);
    if (menu == nullptr) return;
    QAction* item = path.size() > 1 ? FindItem(menu->actions(), path.back()) : nullptr;
    if (item == nullptr) return ADD_FAILURE() << "no item " << path.back().toStdString();
    if (!item->isEnabled()) return ADD_FAILURE() << path.back().toStdString() << " is grey";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    Settle();
}

// A click in the middle of a toolbox cell (the mode row, a symbol, connector or task-link
// tool), below the toolbox's caption.
inline void ClickTool(KorvaneMainWindow& window, ToolArea area, int tool) {
    const platform::Rect cell = ToolCellRect({area, tool});
    const QPoint at((cell.left + cell.right) / 2,
                    (cell.top + cell.bottom) / 2 + ToolboxWindow::kCaptionHeight);
    QTest::mouseClick(window.toolbox(), Qt::LeftButton, {}, at);
    Settle();
}

// Mouse events on the chart's client area at window positions. A press first makes the
// window the active one, as a click does on a desktop; a press where the toolbox floats
// would be the toolbox's, so none is made there.
inline void MouseOnChart(KorvaneMainWindow& window, QEvent::Type type, QPoint at,
                         Qt::MouseButtons held) {
    QWidget* chart = window.chartView()->clientArea();
    if (type == QEvent::MouseButtonPress) {
        BackToTheWindow(window);
        EXPECT_FALSE(window.toolbox()->isVisible() && window.toolbox()->geometry().contains(at))
            << "the toolbox covers " << at.x() << "," << at.y();
    }
    const QPointF p(at);
    QMouseEvent event(type, p, chart->mapToGlobal(p),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(chart, &event);
}
inline void ClickOnChart(KorvaneMainWindow& window, QPoint at) {
    MouseOnChart(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    MouseOnChart(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
    Settle();
}
// A press, a dozen moves towards `to` and the release there.
inline void DragOnChart(KorvaneMainWindow& window, QPoint from, QPoint to) {
    MouseOnChart(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 12; ++i)
        MouseOnChart(window, QEvent::MouseMove, from + (to - from) * i / 12, Qt::LeftButton);
    MouseOnChart(window, QEvent::MouseButtonRelease, to, Qt::NoButton);
    Settle();
}

// The dialogs and message boxes commands will bring up, in their order: each is checked for
// its caption and handed to its visit once it is on screen (a visit fills the dialog's fields
// and presses a button). A dialog nobody expected, or one a visit left open, is ended after a
// few seconds so that the test reports instead of hanging.
class DialogsToCome {
  public:
    using Visit = std::function<void(QWidget*)>;

    DialogsToCome() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }
    void expect(QString caption, Visit visit) {
        visits_.emplace_back(std::move(caption), std::move(visit));
    }
    bool allSeen() const { return visits_.empty(); }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || (modal == current_ && modal->isVisible())) {
            if (modal != nullptr && ++ticksOnCurrent_ > 500) End(modal);
            return;
        }
        current_ = modal;
        ticksOnCurrent_ = 0;
        if (visits_.empty()) {
            ADD_FAILURE() << "unexpected dialog " << modal->windowTitle().toStdString();
            return End(modal);
        }
        auto [caption, visit] = std::move(visits_.front());
        visits_.pop_front();
        EXPECT_EQ(modal->windowTitle().trimmed(), caption);
        visit(modal);
    }
    static void End(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(-99);
    }

    QTimer timer_;
    QPointer<QWidget> current_;
    int ticksOnCurrent_ = 0;
    std::deque<std::pair<QString, Visit>> visits_;
};

// A dialog's control by its number.
template <class W>
W* Control(QWidget* dialog, int id) {
    W* control = dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
    EXPECT_NE(control, nullptr) << dialog->windowTitle().toStdString() << " has no " << id;
    return control;
}
// A dialog's field emptied and typed into, key by key.
inline void Fill(QWidget* dialog, int id, const QString& text) {
    if (auto* field = Control<QLineEdit>(dialog, id)) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
}
// A click on the button that says `button`.
inline void Press(QWidget* dialog, const QString& button) {
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (Plain(b->text()) == button && b->isVisible()) return b->click();
    ADD_FAILURE() << dialog->windowTitle().toStdString() << " has no button "
                  << button.toStdString();
}
// A message box answered with one of its buttons, its text kept for the test to look at.
inline DialogsToCome::Visit Answer(const QString& button, QString* text = nullptr) {
    return [button, text](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box); message && text)
            *text = message->text();
        Press(box, button);
    };
}

}  // namespace korvane::gui_testing
