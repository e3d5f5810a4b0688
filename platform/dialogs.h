#pragma once
// Dialogs as data. A DialogTemplate describes the controls (numbers, kinds, texts, positions
// in dialog units); a DialogProc holds the dialog's behaviour and talks to its controls only
// through DialogContext. The Qt backend builds real widgets from the template; the test
// backend runs the same procedure headless against scripted actions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing_context.h"
#include "platform/geometry.h"

namespace korvane::platform {

enum class ControlKind {
    Static,  // a label; style kStaticRight/kStaticCenter align it
    Edit,    // single- or multi-line text field
    PushButton,
    CheckBox,     // automatic check box
    RadioButton,  // automatic radio button; kGroup starts a new group
    GroupBox,
    ListBox,
    ComboBox,   // drop-down list (no typing)
    ComboEdit,  // drop-down with an edit field
    Icon,       // the program icon
    Custom,     // a control the procedure paints whole (onDrawItem, index -1)
};

namespace control_style {
inline constexpr std::uint32_t kDefault = 1u << 0;  // the default push button
inline constexpr std::uint32_t kGroup = 1u << 1;    // starts a radio group
inline constexpr std::uint32_t kTabStop = 1u << 2;
inline constexpr std::uint32_t kOwnerDraw = 1u << 3;  // list/combo items painted by the proc
inline constexpr std::uint32_t kSort = 1u << 4;
inline constexpr std::uint32_t kMultiline = 1u << 5;
inline constexpr std::uint32_t kDisabled = 1u << 6;
inline constexpr std::uint32_t kStaticRight = 1u << 7;
inline constexpr std::uint32_t kStaticCenter = 1u << 8;
inline constexpr std::uint32_t kPassword = 1u << 9;
inline constexpr std::uint32_t kHidden = 1u << 10;
inline constexpr std::uint32_t kVScroll = 1u << 11;
}  // namespace control_style

struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Static;
    std::string text;
    Rect pos;       // dialog units: left, top, right, bottom
    int limit = 0;  // edit text limit; 0 = none
    std::uint32_t style = control_style::kTabStop;
};

// A function key that works as a button: pressing F<number> sends command (kClicked).
struct FunctionKeyCommand {
    int number = 0;
    int command = 0;
};

struct DialogTemplate {
    std::string name;  // resource name, e.g. "MONTHEDIT"
    std::string caption;
    Size size;  // dialog units
    std::vector<ControlTemplate> controls;
    std::vector<FunctionKeyCommand> functionKeys;
    // Placed on the screen rather than over its owner: centred across, a third of the free
    // height down.
    bool placedOnScreen = false;

    const ControlTemplate* find(int id) const {
        for (const auto& c : controls)
            if (c.id == id) return &c;
        return nullptr;
    }
};

// Notification codes delivered with a command.
namespace notify {
inline constexpr int kClicked = 0;      // button clicked
inline constexpr int kSelChange = 1;    // list or combo selection changed
inline constexpr int kDoubleClick = 2;  // list item double-clicked
inline constexpr int kEditChange = 0x300;
inline constexpr int kKillFocus = 0x200;
}  // namespace notify

// What a dialog procedure may do with its dialog's controls.
class DialogContext {
  public:
    virtual ~DialogContext() = default;

    virtual void setItemText(int id, const std::string& text) = 0;
    virtual std::string itemText(int id) const = 0;
    virtual void setItemInt(int id, int value) = 0;
    // The item's text read as a signed decimal; ok tells whether it was one.
    virtual int itemInt(int id, bool* ok) const = 0;
    virtual void limitText(int id, int limit) = 0;

    virtual void checkButton(int id, int state) = 0;  // 0 clear, 1 checked
    virtual int isButtonChecked(int id) const = 0;
    virtual void checkRadioButton(int firstId, int lastId, int checkId) = 0;

    // List box, combo box and combo edit contents.
    virtual void resetContent(int id) = 0;
    virtual int addString(int id, const std::string& text) = 0;  // index of the new item
    virtual int itemCount(int id) const = 0;
    virtual std::string itemString(int id, int index) const = 0;
    virtual void setCurSel(int id, int index) = 0;  // -1 clears the selection
    virtual int curSel(int id) const = 0;           // -1 when nothing is selected
    virtual void setItemData(int id, int index, long data) = 0;
    virtual long itemData(int id, int index) const = 0;

    virtual void enableItem(int id, bool enabled) = 0;
    virtual bool isItemEnabled(int id) const = 0;
    virtual void showItem(int id, bool shown) = 0;
    virtual void setFocus(int id) = 0;
    virtual void invalidateItem(int id) = 0;  // repaint an owner-drawn control
    virtual void setCaption(const std::string& caption) = 0;
    virtual void endDialog(int result) = 0;
};

// State of an owner-drawn item being painted.
struct OwnerDrawItem {
    int controlId = -1;
    int index = -1;  // -1 for the closed combo's edit area when nothing is selected
    Rect rect;       // in the drawing context's units
    bool selected = false;
    bool focused = false;
    bool inEditArea = false;  // the closed combo box face
};

class DialogProc {
  public:
    virtual ~DialogProc() = default;
    // Called once after the controls exist; return true to let the default focus stand.
    virtual bool onInit(DialogContext& dlg) = 0;
    // A button click, a list/combo notification or an edit change.
    virtual bool onCommand(DialogContext& dlg, int id, int notifyCode) = 0;
    // Height in pixels of an owner-drawn item; 0 keeps the default.
    virtual int onMeasureItem(int /*controlId*/) { return 0; }
    virtual void onDrawItem(DialogContext& /*dlg*/, const OwnerDrawItem& /*item*/,
                            DrawingContext& /*dc*/) {}
};

// A dialog that stays open beside the program while it works (a progress window).
// Destroying it closes its window.
class ModelessDialog {
  public:
    virtual ~ModelessDialog() = default;
    // Hands the dialog's procedure a command, as if control `id` had been clicked.
    virtual void command(int id) = 0;
    // True until the procedure ends the dialog.
    virtual bool isOpen() const = 0;
};

class DialogHost {
  public:
    virtual ~DialogHost() = default;
    // Runs the dialog modally over the main window; returns the value given to endDialog,
    // or -1 when the dialog could not be shown.
    virtual int runModal(const DialogTemplate& tmpl, DialogProc& proc) = 0;
    // Shows the dialog and returns at once, after onInit; the procedure's onCommand runs
    // whenever the user acts on it while events are processed. nullptr when it cannot be
    // shown.
    virtual std::unique_ptr<ModelessDialog> openModeless(const DialogTemplate& /*tmpl*/,
                                                         DialogProc& /*proc*/) {
        return nullptr;
    }
    // Lets the user's waiting input through to the open modeless dialogs (clicks, keys,
    // repaints).
    virtual void processEvents() {}
};

}  // namespace korvane::platform
