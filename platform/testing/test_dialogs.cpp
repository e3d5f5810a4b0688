/*
 * Plays queued scripts against dialog procedures without showing a window. A test queues a script
 * under a dialog's name; when the program opens that dialog, the host takes the script, builds a
 * ScriptedDialog from the template, calls onInit and feeds the actions to the procedure. A modal
 * dialog plays its script in one go inside runModal, a modeless one plays an action per
 * processEvents call. Calls and actions aimed at missing or unsuitable controls are collected as
 * problem texts instead of stopping the run, and Finish puts the outcome into the host's runs.
 */
#include "platform/testing/test_dialogs.h"

#include "platform/dialog_rules.h"
#include "platform/text.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

namespace korvane::platform::testing {

namespace {

// Cuts text to at most limit characters (UTF-8 code points); 0 means no limit.
std::string cutToLimit(const std::string& text, int limit) {
    if (limit <= 0) return text;
    return FirstCharacters(text, limit);
}

// Spaces, an optional sign, digits, spaces; anything else is not a number.
bool isButtonKind(ControlKind k) {
    return k == ControlKind::PushButton || k == ControlKind::CheckBox ||
           k == ControlKind::RadioButton;
}

// ComboEdit counts as a list here and as an edit control below, so a script may both select in it
// and type into it.
bool isListKind(ControlKind k) {
    return k == ControlKind::ListBox || k == ControlKind::ComboBox || k == ControlKind::ComboEdit;
}

bool isEditKind(ControlKind k) {
    return k == ControlKind::Edit || k == ControlKind::ComboEdit;
}

// For these kinds selectItem and resetContent keep the text in step with the selection; a plain
// list box keeps its text apart from it.
bool showsSelectionAsText(ControlKind k) {
    return k == ControlKind::ComboBox || k == ControlKind::ComboEdit;
}

// Stands in when the procedure's onMeasureItem answers 0 or less.
constexpr int kDefaultItemHeight = 16;
// Scales template sizes to pixels for owner drawing: a control 50 units wide is drawn 100 pixels
// wide.
constexpr int kPixelsPerDialogUnit = 2;

// Text and data sit together, so the data stays with its item when a sorted insertion moves the
// item to another index.
struct ListItem {
    std::string text;
    long data = 0;
};

// The live state of one control. What the procedure and the script change is kept here; the
// template itself is only read.
struct ControlState {
    // Points into the template's controls, which must outlive the dialog and must not be
    // reallocated meanwhile.
    const ControlTemplate* tmpl = nullptr;
    int radioGroup = -1;  // index of the group's first control in template order
    std::string text;
    int checked = 0;
    std::vector<ListItem> items;
    // -1 means nothing is selected; otherwise an index into items.
    int sel = -1;
    bool enabled = true;
    bool shown = true;
    int limit = 0;
};

// The model of one open dialog, and the DialogContext the procedure talks to.
class ScriptedDialog : public DialogContext {
  public:
    // Keeps pointers into tmpl and a reference to problems, so both must live as long as this
    // object. The procedure is not called here: the owner calls onInit once construction is
    // complete.
    ScriptedDialog(const DialogTemplate& tmpl, std::vector<std::string>& problems)
        : functionKeys_(tmpl.functionKeys), caption_(tmpl.caption), problems_(problems) {
        int group = 0;
        for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
            const ControlTemplate& c = tmpl.controls[i];
            // A control with the group style starts a new group, and those after it belong to it
            // until the next such control. With the style on controls 0 and 3 of five, the groups
            // are 0, 0, 0, 3, 3.
            if (c.style & control_style::kGroup) group = static_cast<int>(i);
            ControlState s;
            s.tmpl = &c;
            s.radioGroup = group;
            // A list box or plain combo box starts with no text, since its text comes from a
            // selection; a ComboEdit keeps the template's.
            s.text = (isListKind(c.kind) && c.kind != ControlKind::ComboEdit) ? "" : c.text;
            s.enabled = !(c.style & control_style::kDisabled);
            s.shown = !(c.style & control_style::kHidden);
            s.limit = c.limit;
            controls_.push_back(std::move(s));
        }
    }

    bool ended() const { return ended_; }
    int result() const { return result_; }
    std::map<int, std::string> texts() const {
        std::map<int, std::string> all;
        // The map has one entry per id, so where controls share an id the last one in template
        // order gives the text.
        for (const ControlState& c : controls_) all[c.tmpl->id] = c.text;
        return all;
    }
    const std::string& caption() const { return caption_; }

    // --- what the procedure may do ---
    void setItemText(int id, const std::string& text) override {
        // The typing limit is not applied here; it binds only what the script types.
        if (ControlState* c = control(id, "setItemText")) c->text = text;
    }
    std::string itemText(int id) const override {
        const ControlState* c = control(id, "itemText");
        return c ? c->text : std::string();
    }
    void setItemInt(int id, int value) override { setItemText(id, std::to_string(value)); }
    // Gives 0 when the control is missing or its text does not parse, so only ok tells that from a
    // real 0. ok may be null.
    int itemInt(int id, bool* ok) const override {
        int value = 0;
        bool parsed = false;
        if (const ControlState* c = control(id, "itemInt"))
            parsed = ParseDialogInt(c->text, &value);
        if (ok) *ok = parsed;
        return parsed ? value : 0;
    }
    void limitText(int id, int limit) override {
        // A negative limit is stored as 0, which means none. Text already in the control is not
        // shortened.
        if (ControlState* c = control(id, "limitText")) c->limit = std::max(0, limit);
    }

    void checkButton(int id, int state) override {
        if (ControlState* c = button(id, "checkButton")) c->checked = state;
    }
    int isButtonChecked(int id) const override {
        const ControlState* c = control(id, "isButtonChecked");
        return c ? c->checked : 0;
    }
    // Works by id range, not by radio group: the buttons from firstId to lastId are cleared except
    // checkId. With a checkId outside the range all of them end up cleared, and a problem is
    // noted.
    void checkRadioButton(int firstId, int lastId, int checkId) override {
        for (ControlState& c : controls_) {
            int id = c.tmpl->id;
            if (id >= firstId && id <= lastId && isButtonKind(c.tmpl->kind))
                c.checked = id == checkId ? 1 : 0;
        }
        if (checkId < firstId || checkId > lastId) note("checkRadioButton: id out of range");
    }

    // Dropping the items also drops the selection, as its index would point at nothing.
    void resetContent(int id) override {
        ControlState* c = list(id, "resetContent");
        if (!c) return;
        c->items.clear();
        c->sel = -1;
        if (showsSelectionAsText(c->tmpl->kind)) c->text.clear();
    }
    // Returns the index at which the item was put, or -1 when the control is missing or no list.
    // Without the sort style that is the end of the list.
    int addString(int id, const std::string& text) override {
        ControlState* c = list(id, "addString");
        if (!c) return -1;
        std::size_t at = c->items.size();
        if (c->tmpl->style & control_style::kSort) {
            // Sorted lists compare without regard to ASCII case, and an equal text goes after
            // those already there: "pear" added to "Apple", "Pear", "Plum" lands at index 2.
            std::string key = LoweredAscii(text);
            at = 0;
            while (at < c->items.size() && LoweredAscii(c->items[at].text) <= key) ++at;
        }
        c->items.insert(c->items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, 0});
        // An insertion at or before the selected item pushes that item down by one, so the index
        // follows it. With nothing selected, -1 is below every position and stays.
        if (c->sel >= static_cast<int>(at)) ++c->sel;
        return static_cast<int>(at);
    }
    int itemCount(int id) const override {
        const ControlState* c = list(id, "itemCount");
        return c ? static_cast<int>(c->items.size()) : 0;
    }
    std::string itemString(int id, int index) const override {
        const ControlState* c = list(id, "itemString");
        if (!c || !inRange(*c, index)) return std::string();
        return c->items[static_cast<std::size_t>(index)].text;
    }
    // An index outside the list clears the selection, which is how a procedure deselects with -1.
    // The procedure gets no notification, unlike a selection made by the script.
    void setCurSel(int id, int index) override {
        if (ControlState* c = list(id, "setCurSel")) selectItem(*c, index);
    }
    int curSel(int id) const override {
        const ControlState* c = list(id, "curSel");
        return c ? c->sel : -1;
    }
    void setItemData(int id, int index, long data) override {
        ControlState* c = list(id, "setItemData");
        if (c && inRange(*c, index)) c->items[static_cast<std::size_t>(index)].data = data;
    }
    long itemData(int id, int index) const override {
        const ControlState* c = list(id, "itemData");
        // -1 stands for no such item, so a caller cannot tell it from stored data of -1. A bad
        // index adds no problem note; a bad id does.
        if (!c || !inRange(*c, index)) return -1;
        return c->items[static_cast<std::size_t>(index)].data;
    }

    void enableItem(int id, bool enabled) override {
        if (ControlState* c = control(id, "enableItem")) c->enabled = enabled;
    }
    bool isItemEnabled(int id) const override {
        const ControlState* c = control(id, "isItemEnabled");
        return c && c->enabled;
    }
    void showItem(int id, bool shown) override {
        if (ControlState* c = control(id, "showItem")) c->shown = shown;
    }
    void setFocus(int id) override {
        if (control(id, "setFocus")) focus_ = id;
    }
    // Nothing is repainted; the lookup is made only for the note it leaves when the id is unknown.
    void invalidateItem(int id) override { control(id, "invalidateItem"); }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    // Only marks the dialog as ended. The procedure's current call runs on to its end, and the
    // players check ended() before the next action. A second call replaces the result.
    void endDialog(int result) override {
        ended_ = true;
        result_ = result;
    }

    // --- what the script does, as a user would ---
    void play(const DialogScript::Action& a, DialogProc& proc) {
        using Kind = DialogScript::ActionKind;
        // State changes caused by user actions are made before the procedure is told, so it reads
        // the new state from within onCommand.
        switch (a.kind) {
            case Kind::Type:
                return userType(a, proc);
            case Kind::Click:
                return userClick(a, proc);
            case Kind::Select:
            case Kind::DoubleClick:
                return userSelect(a, proc);
            case Kind::DrawItem:
                return userDraw(a, proc);
            case Kind::FunctionKey:
                return userFunctionKey(a.index, proc);
            // The remaining kinds only read state for the test and do not call the procedure.
            default:
                return read(a);
        }
    }

  private:
    // Can be const although it appends: problems_ is a reference, and the vector it names belongs
    // to the owner of the dialog.
    void note(std::string what) const { problems_.push_back(std::move(what)); }

    // Silent on failure, unlike control(), which adds a note naming the call. Where controls share
    // an id, the first in template order is found.
    const ControlState* find(int id) const {
        for (const ControlState& c : controls_)
            if (c.tmpl->id == id) return &c;
        return nullptr;
    }
    // The cast only takes away the const added by as_const for the shared lookup; the object
    // itself is not const in this overload.
    ControlState* find(int id) { return const_cast<ControlState*>(std::as_const(*this).find(id)); }
    const ControlState* control(int id, const char* call) const {
        const ControlState* c = find(id);
        if (!c) note(std::string(call) + ": no control " + std::to_string(id));
        return c;
    }
    ControlState* control(int id, const char* call) {
        return const_cast<ControlState*>(std::as_const(*this).control(id, call));
    }
    // Builds on control(), so a null result has already been noted, either as a missing control or
    // as one of the wrong kind. Callers just return their fallback value.
    const ControlState* list(int id, const char* call) const {
        const ControlState* c = control(id, call);
        if (c && !isListKind(c->tmpl->kind)) {
            note(std::string(call) + ": control " + std::to_string(id) + " is not a list");
            return nullptr;
        }
        return c;
    }
    ControlState* list(int id, const char* call) {
        return const_cast<ControlState*>(std::as_const(*this).list(id, call));
    }
    ControlState* button(int id, const char* call) {
        ControlState* c = control(id, call);
        if (c && !isButtonKind(c->tmpl->kind)) {
            note(std::string(call) + ": control " + std::to_string(id) + " is not a button");
            return nullptr;
        }
        return c;
    }
    static bool inRange(const ControlState& c, int index) {
        return index >= 0 && index < static_cast<int>(c.items.size());
    }
    // Shared by setCurSel and the script's selection. An index out of range gives -1 and empties
    // the text of a combo box.
    static void selectItem(ControlState& c, int index) {
        c.sel = inRange(c, index) ? index : -1;
        if (showsSelectionAsText(c.tmpl->kind))
            c.text = c.sel >= 0 ? c.items[static_cast<std::size_t>(c.sel)].text : std::string();
    }

    // The control a user action goes to, or nullptr (noted) when the user could not reach it.
    ControlState* reachable(const DialogScript::Action& a, const char* action,
                            bool (*kindOk)(ControlKind)) {
        // The tests run from existence to visibility and the first that fails gives the note, so
        // an action leaves at most one note here. Such an action is skipped and the script goes on
        // with the next.
        ControlState* c = find(a.id);
        std::string where = std::string(action) + " " + std::to_string(a.id) + ": ";
        if (!c)
            note(where + "no such control");
        else if (!kindOk(c->tmpl->kind))
            note(where + "wrong kind of control");
        else if (!c->enabled)
            note(where + "control is disabled");
        else if (!c->shown)
            note(where + "control is hidden");
        else
            return c;
        return nullptr;
    }

    void userType(const DialogScript::Action& a, DialogProc& proc) {
        ControlState* c = reachable(a, "type", isEditKind);
        if (!c) return;
        // Typing replaces the whole text and does not add to it. The cut comes before the search
        // below, so items are matched against what really fits: "January" with a limit of 3 is
        // looked up as "Jan".
        c->text = cutToLimit(a.text, c->limit);
        // Typed text selects the first item equal to it apart from case, and otherwise nothing.
        // selectItem is not used, since it would overwrite the text with the item's spelling or,
        // without a match, clear it.
        if (c->tmpl->kind == ControlKind::ComboEdit) {
            c->sel = -1;
            for (std::size_t i = 0; i < c->items.size(); ++i)
                if (EqualNoCase(c->items[i].text, c->text)) {
                    c->sel = static_cast<int>(i);
                    break;
                }
        }
        proc.onCommand(*this, a.id, notify::kEditChange);
    }

    void userClick(const DialogScript::Action& a, DialogProc& proc) {
        ControlState* c = reachable(a, "click", isButtonKind);
        if (!c) return;
        // Toggles between 0 and 1; any other nonzero state set by checkButton also goes to 0.
        if (c->tmpl->kind == ControlKind::CheckBox) c->checked = c->checked ? 0 : 1;
        if (c->tmpl->kind == ControlKind::RadioButton) {
            // Clears the whole group, the clicked button included, before checking that one, so
            // exactly one radio button in the group is left checked.
            for (ControlState& other : controls_)
                if (other.radioGroup == c->radioGroup &&
                    other.tmpl->kind == ControlKind::RadioButton)
                    other.checked = 0;
            c->checked = 1;
        }
        proc.onCommand(*this, a.id, notify::kClicked);
    }

    void userSelect(const DialogScript::Action& a, DialogProc& proc) {
        bool dbl = a.kind == DialogScript::ActionKind::DoubleClick;
        ControlState* c = reachable(a, dbl ? "doubleClick" : "select", isListKind);
        if (!c) return;
        // A script may select only items that exist; unlike setCurSel, a bad index changes nothing
        // and the procedure hears nothing.
        if (!inRange(*c, a.index)) {
            note(std::string(dbl ? "doubleClick " : "select ") + std::to_string(a.id) +
                 ": no item " + std::to_string(a.index));
            return;
        }
        selectItem(*c, a.index);
        proc.onCommand(*this, a.id, notify::kSelChange);
        // A double click first selects, as a user's would. If the procedure ends the dialog on
        // that selection change, the second notification is left out.
        if (dbl && !ended_) proc.onCommand(*this, a.id, notify::kDoubleClick);
    }

    // The key reaches the procedure as a click with the key's command id. The first entry with the
    // number wins, and a number without an entry does nothing and leaves no note.
    void userFunctionKey(int number, DialogProc& proc) {
        for (const FunctionKeyCommand& key : functionKeys_)
            if (key.number == number) {
                proc.onCommand(*this, key.command, notify::kClicked);
                return;
            }
    }

    // Asks the procedure to draw one item, which needs no reachable control: disabled and hidden
    // ones can be drawn too. Only the control, its kind or style, the context and the item index
    // are checked.
    void userDraw(const DialogScript::Action& a, DialogProc& proc) {
        ControlState* c = find(a.id);
        std::string where = "drawItem " + std::to_string(a.id) + ": ";
        if (!c) return note(where + "no such control");
        if (!(c->tmpl->style & control_style::kOwnerDraw) && c->tmpl->kind != ControlKind::Custom)
            return note(where + "not owner-drawn");
        if (!a.dc) return note(where + "no drawing context");
        const int w = c->tmpl->pos.width() * kPixelsPerDialogUnit;
        Rect rect;
        if (isButtonKind(c->tmpl->kind) || c->tmpl->kind == ControlKind::Custom) {
            // An owner-drawn button paints its whole face, a custom control all of itself.
            rect = Rect{0, 0, w, c->tmpl->pos.height() * kPixelsPerDialogUnit};
        } else {
            // Index -1 in the edit area draws the closed box with nothing selected; other items
            // must exist.
            bool face = a.inEditArea && a.index == -1;
            if (!face && !inRange(*c, a.index))
                return note(where + "no item " + std::to_string(a.index));
            int h = proc.onMeasureItem(a.id);
            if (h <= 0) h = kDefaultItemHeight;
            // List items are stacked by height: index 2 at 16 pixels gives a top of 32 and a
            // bottom of 48. The edit area starts at 0 whatever the index.
            int top = (a.inEditArea || a.index < 0) ? 0 : a.index * h;
            rect = Rect{0, top, w, top + h};
        }
        OwnerDrawItem item;
        item.controlId = a.id;
        item.index = a.index;
        item.rect = rect;
        item.selected = a.selected;
        // The script has one flag for both, so a selected item is also drawn as focused.
        item.focused = a.selected;
        item.inEditArea = a.inEditArea;
        proc.onDrawItem(*this, item, *a.dc);
    }

    // Copies state out through the pointer stored with the action. A null pointer skips the copy,
    // and disabled or hidden controls can be read as well.
    void read(const DialogScript::Action& a) {
        using Kind = DialogScript::ActionKind;
        const ControlState* c = find(a.id);
        if (!c) return note("read " + std::to_string(a.id) + ": no such control");
        switch (a.kind) {
            case Kind::ReadText:
                if (a.textOut) *a.textOut = c->text;
                break;
            case Kind::ReadChecked:
                if (a.intOut) *a.intOut = c->checked;
                break;
            case Kind::ReadEnabled:
                if (a.boolOut) *a.boolOut = c->enabled;
                break;
            case Kind::ReadShown:
                if (a.boolOut) *a.boolOut = c->shown;
                break;
            case Kind::ReadList:
                if (a.listOut) {
                    // The target list is replaced, so a vector reused for several reads holds only
                    // the latest.
                    a.listOut->clear();
                    for (const ListItem& item : c->items) a.listOut->push_back(item.text);
                }
                break;
            case Kind::ReadSel:
                if (a.intOut) *a.intOut = c->sel;
                break;
            default:
                break;
        }
    }

    std::vector<ControlState> controls_;
    std::vector<FunctionKeyCommand> functionKeys_;
    std::string caption_;
    std::vector<std::string>& problems_;
    int focus_ = -1;
    bool ended_ = false;
    int result_ = 0;
};

// Fills in the run record after the last action. A dialog that never ended reports result 0 with
// closedByScript false, which sets it apart from one ended with result 0.
void Finish(TestDialogHost::Run& run, const ScriptedDialog& dialog, int actionsLeft,
            std::vector<std::string> problems) {
    run.result = dialog.ended() ? dialog.result() : 0;
    run.closedByScript = dialog.ended();
    run.caption = dialog.caption();
    run.actionsLeft = actionsLeft;
    run.problems = std::move(problems);
    run.texts = dialog.texts();
}

}  // namespace

// A modeless dialog: its own copy of the template, and the script played step by step.
class ScriptedModeless : public ModelessDialog {
  public:
    // tmpl_ and problems_ are declared before dialog_ because dialog_ keeps pointers into the one
    // and a reference to the other. The host and the procedure are only referenced and must
    // outlive this object.
    ScriptedModeless(TestDialogHost& host, std::size_t runIndex, const DialogTemplate& tmpl,
                     DialogProc& proc, std::unique_ptr<DialogScript> script)
        : host_(host),
          runIndex_(runIndex),
          tmpl_(tmpl),
          proc_(proc),
          script_(std::move(script)),
          dialog_(tmpl_, problems_) {
        proc_.onInit(dialog_);
        // Registered after onInit, so a processEvents call made from within onInit does not yet
        // play this dialog's script.
        host_.open_.push_back(this);
    }
    ~ScriptedModeless() override {
        // Leaves the open list first, so processEvents no longer finds the pointer. The run record
        // is completed only here: until the owner destroys the dialog, its texts and result in
        // runs are not final.
        std::erase(host_.open_, this);
        const std::size_t total = script_ ? script_->actions().size() : 0;
        Finish(host_.runs[runIndex_], dialog_, static_cast<int>(total - next_),
               std::move(problems_));
    }
    ScriptedModeless(const ScriptedModeless&) = delete;
    ScriptedModeless& operator=(const ScriptedModeless&) = delete;

    void command(int id) override {
        // After endDialog the object may live on in its owner's hands; commands that arrive then
        // are ignored.
        if (!dialog_.ended()) proc_.onCommand(dialog_, id, notify::kClicked);
    }
    bool isOpen() const override { return !dialog_.ended(); }
    // The next action of the script.
    void playNext() {
        if (!script_ || dialog_.ended() || next_ >= script_->actions().size()) return;
        // next_ moves on before the action is played. If the procedure calls processEvents
        // meanwhile, the following action is played and not the same one again.
        dialog_.play(script_->actions()[next_++], proc_);
    }

  private:
    TestDialogHost& host_;
    // An index rather than a reference, since dialogs opened later append to runs.
    std::size_t runIndex_;
    DialogTemplate tmpl_;
    DialogProc& proc_;
    std::unique_ptr<DialogScript> script_;
    std::vector<std::string> problems_;
    ScriptedDialog dialog_;
    std::size_t next_ = 0;
};

// Returns the script itself, so calls can be chained; the actions are played in the order they
// were added.
DialogScript& DialogScript::add(Action a) {
    actions_.push_back(std::move(a));
    return *this;
}

DialogScript& DialogScript::type(int id, std::string text) {
    Action a{ActionKind::Type, id};
    a.text = std::move(text);
    return add(std::move(a));
}

DialogScript& DialogScript::click(int id) {
    return add(Action{ActionKind::Click, id});
}

DialogScript& DialogScript::select(int id, int index) {
    return add(Action{ActionKind::Select, id, index});
}

DialogScript& DialogScript::doubleClick(int id, int index) {
    return add(Action{ActionKind::DoubleClick, id, index});
}

// Only the pointer is stored here and the value is written when the action is played, so the
// target must live until then. The same goes for the other read actions.
DialogScript& DialogScript::readText(int id, std::string* out) {
    Action a{ActionKind::ReadText, id};
    a.textOut = out;
    return add(std::move(a));
}

DialogScript& DialogScript::readChecked(int id, int* out) {
    Action a{ActionKind::ReadChecked, id};
    a.intOut = out;
    return add(std::move(a));
}

DialogScript& DialogScript::readEnabled(int id, bool* out) {
    Action a{ActionKind::ReadEnabled, id};
    a.boolOut = out;
    return add(std::move(a));
}

DialogScript& DialogScript::readShown(int id, bool* out) {
    Action a{ActionKind::ReadShown, id};
    a.boolOut = out;
    return add(std::move(a));
}

DialogScript& DialogScript::readList(int id, std::vector<std::string>* out) {
    Action a{ActionKind::ReadList, id};
    a.listOut = out;
    return add(std::move(a));
}

DialogScript& DialogScript::readSel(int id, int* out) {
    Action a{ActionKind::ReadSel, id};
    a.intOut = out;
    return add(std::move(a));
}

DialogScript& DialogScript::drawItem(int id, int index, DrawingContext* dc, bool selected,
                                     bool inEditArea) {
    Action a{ActionKind::DrawItem, id, index};
    a.dc = dc;
    a.selected = selected;
    a.inEditArea = inEditArea;
    return add(std::move(a));
}

DialogScript& DialogScript::pressFunctionKey(int number) {
    // The key number travels in the index field, and -1 fills the unused control id.
    return add(Action{ActionKind::FunctionKey, -1, number});
}

DialogScript& DialogScript::cannotShow() {
    cannotShow_ = true;
    return *this;
}

// Scripts for one name form a queue, and names match without regard to ASCII case. The returned
// reference survives later expect calls because each script has its own allocation, but ends once
// the dialog that took the script is finished.
DialogScript& TestDialogHost::expect(const std::string& resourceName) {
    auto& queue = queued_[LoweredAscii(resourceName)];
    queue.push_back(std::make_unique<DialogScript>());
    return *queue.back();
}

// Counts the scripts no dialog has taken yet, so a test can check that everything it expected was
// opened.
int TestDialogHost::pendingScripts() const {
    std::size_t n = 0;
    for (const auto& [name, queue] : queued_) n += queue.size();
    return static_cast<int>(n);
}

std::unique_ptr<DialogScript> TestDialogHost::takeScript(const std::string& resourceName) {
    std::unique_ptr<DialogScript> script;
    auto it = queued_.find(LoweredAscii(resourceName));
    // A name stays in the map after its last script is gone, so the queue has to be tested too.
    // Null means the dialog opens without a script.
    if (it != queued_.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    }
    return script;
}

std::unique_ptr<ModelessDialog> TestDialogHost::openModeless(const DialogTemplate& tmpl,
                                                             DialogProc& proc) {
    std::unique_ptr<DialogScript> script = takeScript(tmpl.name);
    // Recorded before the dialog is built, because its onInit may open further dialogs and add
    // their runs after this one.
    runs.push_back(Run{tmpl.name, 0, false, script != nullptr, tmpl.caption, 0, {}, true, {}});
    if (script && script->refusesToShow()) {
        // A refusal uses up its script and leaves a record with -1, and the procedure is never
        // called.
        runs.back().result = -1;
        return nullptr;
    }
    return std::make_unique<ScriptedModeless>(*this, runs.size() - 1, tmpl, proc,
                                              std::move(script));
}

void TestDialogHost::processEvents() {
    // A played action may close a dialog (and so change the list).
    const std::vector<ScriptedModeless*> open = open_;
    for (ScriptedModeless* dialog : open)
        if (std::find(open_.begin(), open_.end(), dialog) != open_.end()) dialog->playNext();
}

int TestDialogHost::runModal(const DialogTemplate& tmpl, DialogProc& proc) {
    // Take the script out of the queue first: the procedure may open further dialogs.
    std::unique_ptr<DialogScript> script = takeScript(tmpl.name);
    // Nested dialogs may add runs while this one plays, so its record is found again by index.
    const std::size_t runIndex = runs.size();
    runs.push_back(Run{tmpl.name, 0, false, script != nullptr, tmpl.caption, 0, {}, false, {}});

    if (script && script->refusesToShow()) {
        runs[runIndex].result = -1;
        return -1;
    }

    std::vector<std::string> problems;
    ScriptedDialog dialog(tmpl, problems);
    proc.onInit(dialog);
    int left = 0;
    // Without a script the dialog is only initialised and its state recorded; unless onInit ends
    // it, the result is 0.
    if (script) {
        const auto& actions = script->actions();
        std::size_t next = 0;
        // Stops as soon as the dialog has ended. If the third of five actions ends it, next is 3
        // and two actions are reported as left; if onInit ends it, all five are.
        for (; next < actions.size() && !dialog.ended(); ++next) dialog.play(actions[next], proc);
        left = static_cast<int>(actions.size() - next);
    }

    Finish(runs[runIndex], dialog, left, std::move(problems));
    return runs[runIndex].result;
}

}  // namespace korvane::platform::testing
