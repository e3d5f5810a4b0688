// The installer with its real Qt dialogs: a user who takes the offered directory and answers
// every message, against the same distribution tree as the headless tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_dialog_host.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_message_boxes.h"
#include "tests/gui/modal_watchdog.h"
#include "tests/install_fixture.h"

namespace korvane::install::testing {
namespace {

class InstallerWindow : public InstallFixture {};

TEST_F(InstallerWindow, RunsWithTheQtDialogsToTheEnd) {
    platform::qt::QtMessageBoxes qtBoxes(nullptr);
    platform::qt::QtDialogHost qtDialogs(nullptr);
    env.boxes = &qtBoxes;
    env.dialogs = &qtDialogs;

    // The user: Continue in the install dialog, OK to every message; meanwhile the progress
    // window is looked for.
    std::vector<std::string> messages;
    bool sawProgress = false;
    bool placed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<platform::qt::QtDialogWindow*>(w);
                d && d->isVisible() && !d->isModal() && d->windowTitle() == "Korvane Setup")
                sawProgress = true;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->text().toStdString());
            box->defaultButton() ? box->defaultButton()->click() : box->accept();
        } else if (auto* dlg = dynamic_cast<platform::qt::QtDialogWindow*>(modal)) {
            // Centred across the screen, a third of the free height down.
            const QRect free = dlg->screen()->availableGeometry();
            placed = QPoint(free.left() + (free.width() - dlg->width()) / 2,
                            free.top() + (free.height() - dlg->height()) / 3) == dlg->pos();
            if (auto* button = qobject_cast<QPushButton*>(dlg->controlWidget(1))) button->click();
        }
    });
    user.start(5);
    gui_testing::ModalWatchdog watchdog(20000);

    EXPECT_EQ(RunInstaller(env), kInstallComplete);
    EXPECT_TRUE(sawProgress);
    EXPECT_TRUE(placed);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Korvane installation complete.");
    EXPECT_EQ(readFile(home + "/Korvane/system/help/index.html"), readFile(disk2 + "/index.html"));
    EXPECT_TRUE(exists(home + "/.local/share/applications/korvane-korvane--project-plan.desktop"));
}

}  // namespace
}  // namespace korvane::install::testing
