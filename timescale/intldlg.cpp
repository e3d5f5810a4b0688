/*
 * Lets the user edit the texts in app.names through three modal dialogs of the same build. Each
 * procedure copies the names into the edit fields on opening and back only on OK, so the fields
 * themselves hold the unsaved text and Cancel has nothing to undo. The shared button handler
 * decides when to store, and each dialog passes it the code that does so.
 */
#include "timescale/intldlg.h"

#include <cstddef>
#include <string>

#include "platform/text.h"
#include "resources/intl_dialogs.h"

namespace korvane {

namespace {

constexpr int kEscape = 2;  // the command the platform sends for the Escape key
constexpr std::size_t kMonths = 12;
constexpr std::size_t kWeekdays = 7;

// Relies on the name fields having consecutive ids: index 3 is kFirstName + 3, April in one dialog
// and Wednesday in the other.
int NameField(std::size_t index) {
    return intl_dialog::kFirstName + static_cast<int>(index);
}

// The buttons every one of these dialogs shares: OK stores and ends with 1, Cancel and Escape
// end with 0. Returns false for any other control.
template <typename Store>
bool HandleButtons(platform::DialogContext& dlg, int id, int notifyCode, Store store) {
    // Notifications other than clicks are left unhandled, so typing in a field changes no stored
    // name.
    if (notifyCode != platform::notify::kClicked) return false;
    if (id == intl_dialog::kOk) {
        // Runs before endDialog because the store step still reads the text out of the dialog's
        // fields.
        store();
        dlg.endDialog(1);
        return true;
    }
    if (id == intl_dialog::kCancel || id == kEscape) {
        dlg.endDialog(0);
        return true;
    }
    return false;
}

}  // namespace

bool MonthEditProc::onInit(platform::DialogContext& dlg) {
    for (std::size_t i = 0; i < kMonths; ++i)
        dlg.setItemText(NameField(i), names_.IntlData[i].MonthName);
    return true;
}

// Only full names are replaced; abbreviations and letters keep their old texts. Capturing by
// reference works because HandleButtons calls the lambda before it returns.
bool MonthEditProc::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    return HandleButtons(dlg, id, notifyCode, [&] {
        for (std::size_t i = 0; i < kMonths; ++i)
            names_.IntlData[i].MonthName =
                platform::FirstCharacters(dlg.itemText(NameField(i)), intl_dialog::kNameLimit);
    });
}

bool WeekEditProc::onInit(platform::DialogContext& dlg) {
    for (std::size_t i = 0; i < kWeekdays; ++i)
        dlg.setItemText(NameField(i), names_.IntlData[i].DayName);
    return true;
}

// Touches entries 0 to 6 only, the ones that hold weekdays in the twelve-entry table.
bool WeekEditProc::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    return HandleButtons(dlg, id, notifyCode, [&] {
        for (std::size_t i = 0; i < kWeekdays; ++i)
            names_.IntlData[i].DayName =
                platform::FirstCharacters(dlg.itemText(NameField(i)), intl_dialog::kNameLimit);
    });
}

bool OtherEditProc::onInit(platform::DialogContext& dlg) {
    dlg.setItemText(intl_dialog::kPageWord, names_.Page_Word);
    dlg.setItemText(intl_dialog::kOfWord, names_.Of_Word);
    return true;
}

// Both words are cut to kWordLimit, a limit separate from that of the names.
bool OtherEditProc::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    return HandleButtons(dlg, id, notifyCode, [&] {
        names_.Page_Word = platform::FirstCharacters(dlg.itemText(intl_dialog::kPageWord),
                                                     intl_dialog::kWordLimit);
        names_.Of_Word =
            platform::FirstCharacters(dlg.itemText(intl_dialog::kOfWord), intl_dialog::kWordLimit);
    });
}

namespace {

// Proc must be constructible from NameTables&. It keeps that reference, so OK writes directly into
// app.names while runModal is still running.
template <typename Proc>
int RunNamesDialog(AppState& app, const platform::DialogTemplate& tmpl) {
    if (app.sys.dialogs == nullptr) return -1;
    Proc proc(app.names);
    return app.sys.dialogs->runModal(tmpl, proc);
}

}  // namespace

// Like the two below, it passes the result on unchanged and does no redrawing or change marking
// itself.
int RunMonthEdit(AppState& app) {
    return RunNamesDialog<MonthEditProc>(app, MonthEditTemplate());
}
int RunWeekEdit(AppState& app) {
    return RunNamesDialog<WeekEditProc>(app, WeekEditTemplate());
}
int RunOtherEdit(AppState& app) {
    return RunNamesDialog<OtherEditProc>(app, OtherEditTemplate());
}

}  // namespace korvane
