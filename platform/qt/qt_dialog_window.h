#pragma once
// One modal dialog built from a DialogTemplate, and the DialogContext its procedure talks to.
//
// Layout: dialog units become pixels with the dialog font's base units, as on the classic
// platform: x × cw / 4 and y × ch / 8, where cw is the average width of the 52 Latin letters
// and ch the font's height. Combo boxes take the template's width; their closed height is
// the style's, the template's height sizes the drop-down list.
//
// Behaviour (the headless test runner in platform/testing follows the same rules):
// - Only the user's actions notify the procedure: clicks (kClicked), list and combo choices
//   (kSelChange, and kDoubleClick after a list double click), typing (kEditChange) and an
//   edit field losing the focus inside the dialog (kKillFocus). Changes the procedure makes
//   through the context notify nothing. Once endDialog was called nothing more is sent.
// - Edit limits count characters and hold back what the user types beyond them; a text set
//   by the procedure is never cut.
// - Radio buttons form groups from a control with kGroup up to the next one (in template
//   order); clicking one clears the others of its group. checkRadioButton works on the id
//   range, as the old interface did.
// - Sorted lists insert in case-insensitive order; a selection follows its item. Typing in a
//   combo edit selects the item with exactly that text (case-insensitive), else none.
// - Enter clicks the default push button (or sends IDOK when the dialog has none); Escape and
//   the window's close button send command 2 (IDCANCEL). The dialog closes only when the
//   procedure calls endDialog. A mnemonic on a label moves the focus to the control after it.
#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "platform/dialogs.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QListWidget;

namespace korvane::platform::qt {

class QtDialogWindow : public QDialog, public DialogContext {
  public:
    QtDialogWindow(const DialogTemplate& tmpl, DialogProc& proc, QWidget* parent);
    ~QtDialogWindow() override;
    QtDialogWindow(const QtDialogWindow&) = delete;
    QtDialogWindow& operator=(const QtDialogWindow&) = delete;

    // Calls onInit, then runs the dialog modally. The result is the value given to endDialog;
    // 0 when the dialog was torn down without it.
    int run();
    // Calls onInit, then shows the dialog without waiting (a window that stays up while the
    // program works); false when the procedure ended it in onInit.
    bool start();
    // A command to the procedure as if control id had been clicked; whether the dialog is
    // still open.
    void command(int id) { notify(id, notify::kClicked); }
    bool isOpen() const { return !ended_; }

    // The widget made for a control (tests and owner-drawn painting), or nullptr.
    QWidget* controlWidget(int id) const;

    void setItemText(int id, const std::string& text) override;
    std::string itemText(int id) const override;
    void setItemInt(int id, int value) override;
    int itemInt(int id, bool* ok) const override;
    void limitText(int id, int limit) override;
    void checkButton(int id, int state) override;
    int isButtonChecked(int id) const override;
    void checkRadioButton(int firstId, int lastId, int checkId) override;
    void resetContent(int id) override;
    int addString(int id, const std::string& text) override;
    int itemCount(int id) const override;
    std::string itemString(int id, int index) const override;
    void setCurSel(int id, int index) override;
    int curSel(int id) const override;
    void setItemData(int id, int index, long data) override;
    long itemData(int id, int index) const override;
    void enableItem(int id, bool enabled) override;
    bool isItemEnabled(int id) const override;
    void showItem(int id, bool shown) override;
    void setFocus(int id) override;
    void invalidateItem(int id) override;
    void setCaption(const std::string& caption) override;
    void endDialog(int result) override;

    // Escape and the close button.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Control {
        int id = -1;
        ControlKind kind = ControlKind::Static;
        std::uint32_t style = 0;
        QWidget* widget = nullptr;
        int group = 0;        // radio group number
        QString text;         // labels and list boxes: their text as set
        QString lastText;     // edit fields: the text before the user's latest change
        int limit = 0;        // edit fields: 0 = none
        int sel = -1;         // combo edits: the selected item
        int itemHeight = -2;  // owner-drawn: measured once; -2 = not asked yet
    };

    void build(const DialogTemplate& tmpl);
    QWidget* makeWidget(Control& c, const ControlTemplate& t);
    QWidget* makeEdit(Control& c, const ControlTemplate& t);
    QWidget* makeCombo(Control& c, const ControlTemplate& t);
    QWidget* makeList(Control& c);
    void connectButton(Control& c, QAbstractButton* button);
    void placeControl(Control& c, const ControlTemplate& t);
    void linkLabelsToControls();
    void renderLabel(Control& c);
    void applyInitialFocus(bool defaultFocus);
    void placeOnScreen();

    QRect toPixels(const Rect& dialogUnits) const;
    int itemHeightOf(Control& c);
    void drawItem(QPainter& painter, const OwnerDrawItem& item);
    void userEdited(Control& c, const QString& now);
    void setEditText(Control& c, const QString& text);
    QString editText(const Control& c) const;
    void setChecked(QAbstractButton* button, bool checked);

    Control* find(int id);
    const Control* find(int id) const;
    static QListWidget* listOf(const Control* c);
    static QComboBox* comboOf(const Control* c);
    void notify(int id, int code);

    DialogProc& proc_;
    std::vector<FunctionKeyCommand> functionKeys_;
    std::vector<Control> controls_;
    std::vector<QButtonGroup*> radioGroups_;
    int baseX_ = 1;  // dialog base units in pixels
    int baseY_ = 1;
    int suppress_ = 0;  // > 0 while the procedure changes controls
    // The control the procedure gave the focus before the dialog showed (labels share -1).
    std::optional<int> pendingFocus_;
    bool running_ = false;
    bool modeless_ = false;
    bool placedOnScreen_ = false;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace korvane::platform::qt
