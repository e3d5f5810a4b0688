/*
 * Opens real message boxes and answers them from within their own event loop. Since show blocks
 * until the box is closed, each test first queues its checks and its answer, and the loop that
 * show starts then runs them. A queued function that left the box open would leave show waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_message_boxes.h"
#include "tests/gui/modal_watchdog.h"

namespace korvane::platform::qt {
namespace {

// Runs check on the message box once it is up.
void WhenBoxShows(std::function<void(QMessageBox&)> check) {
    // The function is copied into the timer's lambda because it runs after this call has returned.
    // A failed ASSERT in there leaves only the lambda, not the test.
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        check(*box);
    });
}

TEST(QtMessageBoxes, ShowsTheRequestAndAnswersWithTheClassicValues) {
    QtMessageBoxes boxes(nullptr);
    gui_testing::ModalWatchdog watchdog;
    WhenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Message from Korvane");
        EXPECT_EQ(box.text(), "Save Current Changes: <a.kv3>");
        // As rich text, <a.kv3> could be taken for a tag and vanish from the message.
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.buttons().size(), 3);
        // The request's default is 2, counted from 1: of Yes, No and Cancel that is No.
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        box.button(QMessageBox::No)->click();
    });
    MessageBoxRequest question{"Save Current Changes: <a.kv3>", "Message from Korvane",
                               MbButtons::YesNoCancel, MbIcon::Question, 2};
    EXPECT_EQ(boxes.show(question), IDNO);

    WhenBoxShows([](QMessageBox& box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
    });
    EXPECT_EQ(boxes.show(question), IDCANCEL);

    WhenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        boxes.show({"Can not open file", "Message from Korvane", MbButtons::Ok, MbIcon::Stop}),
        IDOK);
}

TEST(QtMessageBoxes, AYesNoQuestionCannotBeEscapedOrClosed) {
    QtMessageBoxes boxes(nullptr);
    gui_testing::ModalWatchdog watchdog;
    WhenBoxShows([](QMessageBox& box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
        box.close();
        // Without a Cancel button there is no answer for Escape or close to give, so the box must
        // survive both until Yes is clicked.
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(boxes.show({"Replace existing a.kv3", "Message from Korvane", MbButtons::YesNo,
                          MbIcon::Exclamation}),
              IDYES);
}

}  // namespace
}  // namespace korvane::platform::qt
