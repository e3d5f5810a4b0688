/*
 * Runs the date heading dialog, which edits the unit, format, frequency and start value of the
 * heading levels and whether headings show at top and bottom. onInit fills the controls from the
 * chart format, and HeadingListIndex and HeadingFromListIndex translate between a unit with its
 * format and one position in a flat list. The two check boxes change the chart format as soon as
 * they are clicked, while the other controls are written by store on OK; Cancel therefore puts
 * back only the two saved flags.
 */
#include "timescale/griddlg.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "resources/heading_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"

namespace korvane {

namespace {

// The first list entry of each unit (unit 1 yearly to 6 hourly) and its number of formats.
struct UnitEntries {
    int first;
    int formats;
};
// Entry 0 of the list means no heading. The ranges follow one another without gaps up to entry 29
// and must agree with the order of HeadingFormatNames.
constexpr std::array<UnitEntries, 6> kUnitEntries = {{
    {1, 5},   // yearly
    {6, 7},   // quarterly
    {13, 5},  // monthly
    {18, 4},  // weekly
    {22, 3},  // daily
    {25, 5},  // hourly
}};

std::int16_t ToInt16(int v) {
    // Values beyond 16 bits stop at the limit instead of wrapping: 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

int ReadNumber(const platform::DialogContext& dlg, int id) {
    bool ok = false;
    const int value = dlg.itemInt(id, &ok);
    // An unreadable number counts as 0, which the generators treat as 1 when it is a frequency.
    return ok ? value : 0;
}

}  // namespace

int HeadingListIndex(int unit, int format) {
    if (unit == 0) return 0;
    if (unit < 1 || unit > static_cast<int>(kUnitEntries.size())) return -1;
    const UnitEntries& e = kUnitEntries[static_cast<std::size_t>(unit - 1)];
    if (format < 1 || format > e.formats) return -1;
    // Monthly format 2 gives 13 + 2 - 1 = 14; HeadingFromListIndex(14) leads back to unit 3,
    // format 2.
    return e.first + format - 1;
}

bool HeadingFromListIndex(int index, int& unit, int& format) {
    if (index == 0) {
        unit = 0;
        format = 0;
        return true;
    }
    for (std::size_t u = 0; u < kUnitEntries.size(); ++u) {
        const UnitEntries& e = kUnitEntries[u];
        if (index >= e.first && index < e.first + e.formats) {
            unit = static_cast<int>(u) + 1;
            format = index - e.first + 1;
            return true;
        }
    }
    // Reached for -1 as well; unit and format are left as the caller set them.
    return false;
}

bool DATEHEAD::onInit(platform::DialogContext& dlg) {
    using namespace datehead_dialog;
    const ChartFormat& f = app_.format;
    // Saved before any click can change them, for Cancel to restore.
    savedTop_ = f.Date_Heading_Top;
    savedBottom_ = f.Date_Heading_Bottom;
    for (int level = 0; level < kHeadingLevels; ++level) {
        const auto k = static_cast<std::size_t>(level);
        // Control ids run consecutively by level, so the level is added to the first id of each
        // group.
        const int list = kFirstLevelList + level;
        dlg.resetContent(list);
        for (const std::string_view name : HeadingFormatNames())
            dlg.addString(list, std::string(name));
        // A unit and format without a list entry pass -1 here.
        dlg.setCurSel(list, HeadingListIndex(f.HeadType[k], f.HeadSubType[k]));
        dlg.setItemInt(kFirstFrequency + level, f.HeadFreq[k]);
        dlg.setItemInt(kFirstStart + level, f.StartVal[k]);
    }
    dlg.checkButton(kShowAtTop, f.Date_Heading_Top != 0 ? 1 : 0);
    dlg.checkButton(kShowAtBottom, f.Date_Heading_Bottom != 0 ? 1 : 0);
    return true;
}

void DATEHEAD::store(platform::DialogContext& dlg) {
    using namespace datehead_dialog;
    ChartFormat& f = app_.format;
    for (int level = 0; level < kHeadingLevels; ++level) {
        const auto k = static_cast<std::size_t>(level);
        int unit = 0;
        int format = 0;
        // With no valid selection the level keeps its unit and format, but its frequency and start
        // value are still stored below.
        if (HeadingFromListIndex(dlg.curSel(kFirstLevelList + level), unit, format)) {
            f.HeadType[k] = ToInt16(unit);
            f.HeadSubType[k] = ToInt16(format);
        }
        f.HeadFreq[k] = ToInt16(ReadNumber(dlg, kFirstFrequency + level));
        f.StartVal[k] = ToInt16(ReadNumber(dlg, kFirstStart + level));
    }
}

bool DATEHEAD::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace datehead_dialog;
    // Other notifications, such as those from the lists and number fields, are left unhandled;
    // their contents are read only on OK.
    if (notifyCode != platform::notify::kClicked) return false;
    ChartFormat& f = app_.format;
    switch (id) {
        case kShowAtTop:
            f.Date_Heading_Top = ToInt16(dlg.isButtonChecked(kShowAtTop));
            return true;
        case kShowAtBottom:
            f.Date_Heading_Bottom = ToInt16(dlg.isButtonChecked(kShowAtBottom));
            return true;
        case kOk:
            // The controls must be read before the dialog ends.
            store(dlg);
            dlg.endDialog(1);
            return true;
        case kCancel:
            // Levels need no restoring, because store has not run when the dialog is cancelled.
            f.Date_Heading_Top = savedTop_;
            f.Date_Heading_Bottom = savedBottom_;
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int RunDateHeadDialog(AppState& app) {
    return RunDialog<DATEHEAD>(app, DateHeadTemplate, {.templ = true, .repaint = RefreshScreen});
}

}  // namespace korvane
