/*
 * Shows a request as a modal QMessageBox and turns the button pressed into its ID number.
 * ButtonsOf gives the buttons in display order with their answers, and show keeps the created
 * buttons in the same order, so one index serves the default button, the clicked button and the
 * answer. NoAnswer supplies the result when no box can be shown or none of its buttons was
 * clicked.
 */
#include "platform/qt/qt_message_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

namespace {

QMessageBox::Icon QtIcon(MbIcon icon) {
    switch (icon) {
        case MbIcon::None:
            return QMessageBox::NoIcon;
        case MbIcon::Stop:
            return QMessageBox::Critical;
        case MbIcon::Question:
            return QMessageBox::Question;
        case MbIcon::Exclamation:
            return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(MbButtons buttons) {
    switch (buttons) {
        case MbButtons::Ok:
            return {{QMessageBox::Ok, IDOK}};
        case MbButtons::YesNo:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        case MbButtons::YesNoCancel:
            return {{QMessageBox::Yes, IDYES},
                    {QMessageBox::No, IDNO},
                    {QMessageBox::Cancel, IDCANCEL}};
    }
    return {{QMessageBox::Ok, IDOK}};
}

// The answer when the box ends without a button, which only happens when it is torn down.
int NoAnswer(MbButtons buttons) {
    switch (buttons) {
        case MbButtons::Ok:
            return IDOK;
        case MbButtons::YesNo:
            return IDNO;
        case MbButtons::YesNoCancel:
            return IDCANCEL;
    }
    return IDOK;
}

// A Yes/No question has no way out but its two buttons: Escape and the close button do
// nothing, so that neither answer is given by accident.
class AnswerRequired : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            // A close event arrives accepted, so it has to be ignored for the window to stay open;
            // returning true only keeps it from the box.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int QtMessageBoxes::show(const MessageBoxRequest& request) {
    // A widget needs a QApplication; with no application object, or one of a plainer class, the
    // question is answered without being shown.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return NoAnswer(request.buttons);

    QMessageBox box(parent_);
    box.setWindowTitle(ToQString(request.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(request.text));
    box.setIcon(QtIcon(request.icon));

    const auto buttons = ButtonsOf(request.buttons);
    std::vector<QPushButton*> made;
    for (const auto& [standard, answer] : buttons) made.push_back(box.addButton(standard));
    // The request counts buttons from 1: for Yes/No, 2 gives index 1, which is No. A number
    // outside the box's buttons, such as 0 or 4, falls back to the first button.
    int defaultIndex = request.defaultButton - 1;
    if (defaultIndex < 0 || defaultIndex >= static_cast<int>(made.size())) defaultIndex = 0;
    box.setDefaultButton(made[static_cast<std::size_t>(defaultIndex)]);

    AnswerRequired guard;
    if (request.buttons == MbButtons::YesNo)
        box.installEventFilter(&guard);
    else
        box.setEscapeButton(made.back());  // OK, or Cancel

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // If clickedButton returned null, nothing matches here and the loop falls through to NoAnswer.
    for (std::size_t i = 0; i < made.size(); ++i)
        if (clicked == made[i]) return buttons[i].second;
    return NoAnswer(request.buttons);
}

}  // namespace korvane::platform::qt
