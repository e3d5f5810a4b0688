#pragma once
// Headless dialog runner. A test queues a script for a dialog by its resource name; when the
// program runs that dialog, the runner builds an in-memory model of its controls from the
// DialogTemplate, calls the procedure's onInit, then plays the script's actions one by one
// (each action changes the model as a user would and sends the matching notification), until
// the procedure ends the dialog or the script runs out.
//
// How the model behaves (the Qt backend follows the same rules):
// - Edit fields: type() replaces the whole text, cut to the edit's limit (counted in
//   characters; the template's limit or limitText, 0 = none). setItemText from the procedure
//   is not cut, as with a real edit field.
// - Check boxes toggle on click. Radio buttons check on click and clear the other radio
//   buttons of their group: a group runs from a control with kGroup (or the first control) up
//   to the next control with kGroup, in template order. checkRadioButton(first, last, id)
//   works on the id range, as the old interface did.
// - Lists and combos: kSort inserts in case-insensitive order (the selection follows its
//   item). Selecting in a combo shows the item's text as the combo's text; typing in a combo
//   edit selects the item with exactly that text (case-insensitive), else nothing.
// - select() always notifies kSelChange; doubleClick() notifies kSelChange, then
//   kDoubleClick, as a real double click does.
// - itemInt: optional spaces, an optional sign, digits, optional spaces; anything else is
//   not a number (ok false, result 0).
// - A scripted action on a control that is missing, of the wrong kind, disabled or hidden is
//   not performed (a user could not do it) and is noted in the run's problems; so are calls of
//   the procedure on controls the template does not have.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drawing_context.h"

namespace korvane::platform::testing {

// One scripted visit of a dialog: the actions run in order after onInit.
class DialogScript {
  public:
    DialogScript& type(int id, std::string text);  // set the edit's text, then kEditChange
    DialogScript& click(int id);  // check boxes toggle, radio buttons check within their
                                  // group, then kClicked (push buttons too)
    DialogScript& select(int id, int index);           // list/combo selection, then kSelChange
    DialogScript& doubleClick(int id, int index);      // select, then kDoubleClick
    DialogScript& readText(int id, std::string* out);  // capture the item's text at this point
    DialogScript& readChecked(int id, int* out);
    DialogScript& readEnabled(int id, bool* out);
    DialogScript& readShown(int id, bool* out);
    DialogScript& readList(int id, std::vector<std::string>* out);
    DialogScript& readSel(int id, int* out);
    // Asks the procedure to paint an owner-drawn item into dc (index -1 with inEditArea: the
    // closed combo's face). The item's rectangle is one item high (onMeasureItem, default 16
    // pixels) and as wide as the control, at two pixels per dialog unit.
    DialogScript& drawItem(int id, int index, DrawingContext* dc, bool selected = false,
                           bool inEditArea = false);
    // Presses the function key F<number>: the command the template gives it, if any.
    DialogScript& pressFunctionKey(int number);
    // The dialog cannot be shown: runModal returns -1 without calling the procedure.
    DialogScript& cannotShow();

    enum class ActionKind {
        Type,
        Click,
        Select,
        DoubleClick,
        ReadText,
        ReadChecked,
        ReadEnabled,
        ReadShown,
        ReadList,
        ReadSel,
        DrawItem,
        FunctionKey
    };
    struct Action {
        ActionKind kind = ActionKind::Click;
        int id = -1;
        int index = -1;
        std::string text;
        std::string* textOut = nullptr;
        int* intOut = nullptr;
        bool* boolOut = nullptr;
        std::vector<std::string>* listOut = nullptr;
        DrawingContext* dc = nullptr;
        bool selected = false;
        bool inEditArea = false;
    };
    const std::vector<Action>& actions() const { return actions_; }
    bool refusesToShow() const { return cannotShow_; }

  private:
    DialogScript& add(Action a);
    std::vector<Action> actions_;
    bool cannotShow_ = false;
};

class ScriptedModeless;

// A modeless dialog plays one action of its script each time the program lets events
// through (processEvents); its run is complete when the dialog closes.
class TestDialogHost : public DialogHost {
  public:
    // Queue the script for the next runModal of the dialog with this resource name (names
    // compare without regard to case; scripts of one name are used in the order queued).
    DialogScript& expect(const std::string& resourceName);
    int runModal(const DialogTemplate& tmpl, DialogProc& proc) override;
    std::unique_ptr<ModelessDialog> openModeless(const DialogTemplate& tmpl,
                                                 DialogProc& proc) override;
    // Plays the next action of every open modeless dialog's script.
    void processEvents() override;

    struct Run {
        std::string name;
        int result = 0;
        bool closedByScript = false;        // the procedure called endDialog
        bool scripted = false;              // a queued script was used
        std::string caption;                // the caption when the dialog ended
        int actionsLeft = 0;                // actions not played because the dialog had ended
        std::vector<std::string> problems;  // actions that could not be done, bad control ids
        bool modeless = false;
        std::map<int, std::string> texts;  // every control's text when the dialog ended
    };
    // A dialog with no queued script, or whose script ends while it is still open, ends with
    // result 0 (closedByScript false) so a test can see it; it never hangs. Runs are listed in
    // the order the dialogs were opened (a dialog opened from another comes after it).
    std::vector<Run> runs;

    // Scripts queued but not used yet.
    int pendingScripts() const;

  private:
    std::unique_ptr<DialogScript> takeScript(const std::string& resourceName);
    friend class ScriptedModeless;
    std::vector<ScriptedModeless*> open_;  // the modeless dialogs now open
    std::map<std::string, std::deque<std::unique_ptr<DialogScript>>> queued_;
};

}  // namespace korvane::platform::testing
