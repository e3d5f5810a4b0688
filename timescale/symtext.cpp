/*
 * Edits the dates, hours, texts and label placements of chart symbols through three modal dialogs.
 * In two of them the placement buttons work on a private copy of four codes: ShowPlacements checks
 * the buttons for it, ClickPlacement changes it, and OK writes it out. Those two need the
 * TaskStoreLock that their Run functions take, as onInit otherwise ends the dialog at once. The
 * date form dialog has no such copy: a click goes straight into the format. Each Run function then
 * uses the dialog's result to decide what still has to be marked for saving and redrawn.
 */
#include "timescale/symtext.h"

#include <algorithm>
#include <string>

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/hilite.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/select.h"
#include "timescale/convert.h"
#include "timescale/titl.h"

namespace korvane {

namespace {

constexpr int kMaxHour = 24;
constexpr const char* kDateProblem = "Problem converting date -#SYMD-01";
constexpr const char* kDateProblemCaption = "Message From Korvane";

// The symbol number of the current symbol, -1 when the selection names none.
std::int32_t CurrentSymbol(const AppState& app) {
    const ChartStores& st = app.stores;
    const int line = app.view.Select_LineNo;
    const int slot = app.view.Select_KvnNo;
    // last_sym is the last slot in use, itself included, so a slot past it counts as no selection.
    if (!ValidSlot(st, line, slot) || slot > Line(st, line).last_sym) return -1;
    const std::int32_t s = SymbolAt(st, line, slot);
    return ValidSymbol(st, s) ? s : -1;
}

// A stored code of the current symbol, -1 (the default) when there is no current symbol.
std::int16_t CurrentCode(const AppState& app, std::int16_t SymRec::*code) {
    // The result -1 has two sources, no current symbol or a stored code that is itself -1, and a
    // caller cannot tell them apart.
    const std::int32_t s = CurrentSymbol(app);
    return s < 0 ? std::int16_t{-1} : Sym(app.stores, s).*code;
}

void WriteCodes(SymRec& sym, const SymbolLabelCodes& c) {
    sym.Date_Disp = c.Date_Disp;
    sym.Date_Just = c.Date_Just;
    sym.Text_Disp = c.Text_Disp;
    sym.Text_Just = c.Text_Just;
}

// The radio button of `code` in a row starting at `first`; none checked for a code outside
// the row.
void ShowCode(platform::DialogContext& dlg, int first, int count, int code) {
    // Codes count from 0 within their row: with first 200 and count 3, code 2 checks 202, while -1
    // or 3 checks none.
    dlg.checkRadioButton(first, first + count - 1, code >= 0 && code < count ? first + code : -1);
}

bool InRow(int id, int first, int count) {
    return id >= first && id < first + count;
}

// The number typed in the time field as an hour: 0 unless it is a number from 0 to 24.
std::int16_t HourField(const platform::DialogContext& dlg) {
    bool ok = false;
    const int hour = dlg.itemInt(symtext_dialog::kTime, &ok);
    // 24 stays 24, while 25, -1 or a word give 0 without any message.
    return ok && hour >= 0 && hour <= kMaxHour ? static_cast<std::int16_t>(hour) : 0;
}

// cum is left out, so dates that differ only in it count as the same day and cause no sorting.
bool SameDay(const DateRec& a, const DateRec& b) {
    return a.month == b.month && a.day == b.day && a.year == b.year;
}

// The dialogs act only on a locked line group.
bool LineGroupLocked(AppState& app, platform::DialogContext& dlg) {
    if (app.stores.bTaskLocked) return true;
    ShowMessage(app, kMsgProgramError11, kStopMessage);
    dlg.endDialog(0);
    return false;
}

}  // namespace

void ShowPlacements(platform::DialogContext& dlg, const PlacementButtons& b,
                    const SymbolLabelCodes& c) {
    ShowCode(dlg, b.dateDisp, kPlacementChoices, c.Date_Disp);
    ShowCode(dlg, b.dateJust, kJustificationChoices, c.Date_Just);
    ShowCode(dlg, b.textDisp, kPlacementChoices, c.Text_Disp);
    ShowCode(dlg, b.textJust, kJustificationChoices, c.Text_Just);
}

bool ClickPlacement(const PlacementButtons& b, int id, SymbolLabelCodes& c) {
    struct Row {
        int first;
        int count;
        std::int16_t* code;
    };
    // Each row holds a pointer into c, so the store below changes the caller's codes and nothing
    // else. With first 200, a click on 202 stores 2. The id ranges must not overlap, as the first
    // matching row wins.
    const Row rows[] = {{b.dateDisp, kPlacementChoices, &c.Date_Disp},
                        {b.dateJust, kJustificationChoices, &c.Date_Just},
                        {b.textDisp, kPlacementChoices, &c.Text_Disp},
                        {b.textJust, kJustificationChoices, &c.Text_Just}};
    for (const Row& row : rows) {
        if (!InRow(id, row.first, row.count)) continue;
        *row.code = static_cast<std::int16_t>(id - row.first);
        return true;
    }
    return false;
}

std::string SetTheText(const AppState& app) {
    std::string text;
    if (const std::int32_t s = CurrentSymbol(app); s >= 0) GetSymText(app, s, text);
    return text;
}

std::int16_t GetSymTextJust(const AppState& app) {
    return CurrentCode(app, &SymRec::Text_Just);
}
std::int16_t GetSymDateJust(const AppState& app) {
    return CurrentCode(app, &SymRec::Date_Just);
}
std::int16_t GetSymDateDisp(const AppState& app) {
    return CurrentCode(app, &SymRec::Date_Disp);
}
std::int16_t GetSymTextDisp(const AppState& app) {
    return CurrentCode(app, &SymRec::Text_Disp);
}

// ---- Symbol/Date Text ----

bool SYMTEXT::onInit(platform::DialogContext& dlg) {
    using namespace symtext_dialog;
    if (!LineGroupLocked(app_, dlg)) return true;
    // NumSelectedSymbols is the index of the last list entry, not a count: -1 is an empty list, 0
    // one symbol, 1 two.
    multiple_ = app_.view.NumSelectedSymbols > 0;
    symbol_ = CurrentSymbol(app_);
    dlg.setItemText(kOrder, DateFormatLabel(app_.intl.DateFmt));
    // This also runs for a list: the buttons then start from the current symbol's codes, and OK
    // gives the whole set to every listed symbol, including codes the user did not touch.
    if (symbol_ >= 0) codes_ = LabelCodes(app_.format, Sym(app_.stores, symbol_));
    if (multiple_) {
        // Only the placements are edited for a list of symbols.
        for (int id : {kDate, kTime, kText}) dlg.enableItem(id, false);
    } else if (symbol_ < 0) {
        // Past this test symbol_ is valid whenever multiple_ is false. InitSYMDATE and SYMTEXTOK
        // rely on that and index with it unchecked.
        ShowMessage(app_, kMsgProblemProcessingSymbol, kStopMessage);
        dlg.endDialog(0);
        return true;
    } else {
        dlg.limitText(kText, kTextLimit);
        dlg.setItemText(kText, SetTheText(app_));
        InitSYMDATE(dlg);
    }
    ShowPlacements(dlg, kButtons, codes_);
    return true;
}

void SYMTEXT::InitSYMDATE(platform::DialogContext& dlg) {
    using namespace symtext_dialog;
    const SymRec& sym = Sym(app_.stores, symbol_);
    shown_ = sym.Sym_Date;
    if (sym.Sym_Date.month <= 0) {
        dlg.setItemText(kDate, std::string(MessageText(kMsgProblemProcessingSymbol)));
        return;
    }
    const DateRec& d = sym.Sym_Date;
    dlg.setItemText(kDate, DateToString(WorkDate{d.month, d.day, d.year, d.cum, 0}, app_.intl));
    dlg.setItemInt(kTime, sym.Sym_Hour);
}

// The date is converted before anything is written, so a failure leaves text, date, codes and hour
// alone. The return value becomes the dialog's result, which means that a bad date also closes the
// dialog.
int SYMTEXT::SYMTEXTOK(platform::DialogContext& dlg) {
    using namespace symtext_dialog;
    DateRec date{};
    if (Cvt_Date(app_.calendar, app_.intl, dlg.itemText(kDate), date, false) != 0) {
        KvnErrorMsg(app_, kDateProblem, kDateProblemCaption);
        return 0;
    }
    PutSymText(app_, symbol_, dlg.itemText(kText));
    SymRec& sym = Sym(app_.stores, symbol_);
    sym.Sym_Date = date;
    WriteCodes(sym, codes_);
    sym.Sym_Hour = HourField(dlg);
    dateChanged_ = !SameDay(date, shown_);
    app_.stores.bNeedSave = true;
    // Sorting comes after all writes through sym: it needs the new date in place, and afterwards
    // Select_KvnNo may name a different symbol on the line.
    if (dateChanged_) app_.input.SortSym(app_, app_.view.Select_LineNo);
    return 1;
}

void SYMTEXT::StoreForSelected() {
    ViewState& v = app_.view;
    ChartStores& st = app_.stores;
    int lowest = -1;
    int highest = -1;
    // The bound is inclusive because NumSelectedSymbols is an index; the second test keeps the
    // loop inside the arrays.
    for (int i = 0; i <= v.NumSelectedSymbols && i < kMaxSelectedSymbols; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int line = v.sel.SelectedSymbolsLine[at];
        const int slot = v.sel.SelectedSymbols[at];
        if (!ValidSlot(st, line, slot) || slot > Line(st, line).last_sym) continue;
        const std::int32_t s = SymbolAt(st, line, slot);
        if (!ValidSymbol(st, s)) continue;
        WriteCodes(Sym(st, s), codes_);
        lowest = lowest < 0 ? line : std::min(lowest, line);
        highest = std::max(highest, line);
    }
    st.bNeedSave = true;
    // RefreshSchedLine is passed no line number, so Select_LineNo is borrowed for the loop and put
    // back afterwards. Every line from lowest to highest is redrawn, even one without a listed
    // symbol. With no valid entry lowest stays -1 and the loop does not run.
    const std::int16_t keep = v.Select_LineNo;
    for (int line = lowest; lowest >= 0 && line <= highest; ++line) {
        v.Select_LineNo = static_cast<std::int16_t>(line);
        RefreshSchedLine(app_);
    }
    v.Select_LineNo = keep;
    v.NumSelectedSymbols = -1;
}

bool SYMTEXT::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace symtext_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    if (id == kOk) {
        if (multiple_) {
            StoreForSelected();
            dlg.endDialog(1);
        } else {
            dlg.endDialog(SYMTEXTOK(dlg));
        }
        return true;
    }
    // codes_ belongs to the dialog object, so placement clicks made before Cancel vanish with it
    // and need no undoing.
    if (id == kCancel) {
        dlg.endDialog(0);
        return true;
    }
    return ClickPlacement(kButtons, id, codes_);
}

int RunSymTextDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    // Held until the function returns, so the dialog, the sorting and the redraw all happen under
    // the lock.
    TaskStoreLock lock(app);
    ViewState& v = app.view;
    const std::int16_t line = v.Select_LineNo;
    const std::int16_t slot = v.Select_KvnNo;
    // Asked before a changed date moves the symbol to another slot.
    const bool linked = app.input.IsVertConnection(app, line, slot);
    SYMTEXT proc(app);
    const int result = app.sys.dialogs->runModal(SymTextTemplate(), proc);
    // For a list there is nothing left to do: StoreForSelected has already marked the chart and
    // redrawn the lines.
    if (result != 1 || proc.multiple()) return result;
    app.stores.bNeedSave = true;
    v.Select_LineNo = line;
    // A task link to or from the symbol follows its new date across other lines.
    if (proc.dateChanged() && linked)
        RefreshSchedArea(app);
    else
        RefreshSchedLine(app);
    return result;
}

void OpenSymText(AppState& app) {
    ViewState& v = app.view;
    v.bConnect = false;
    v.tools.bVertConnecting = false;
    RunSymTextDialog(app);
    // The highlight goes off while Select_KvnNo still names the symbol, as HiliteSym receives only
    // app. The menu is updated last, when the selection is already cleared. All this happens
    // whatever the dialog returned.
    HiliteSym(app, kHiliteOff);
    v.Select_Flag = select_kind::kNothing;
    v.Select_KvnNo = -1;
    v.NumSelectedSymbols = -1;
    GrayMenuItems(app);
}

// ---- Default placements ----

void SetDateData(AppState& app) {
    const ChartFormat& f = app.format;
    const SymbolLabelCodes defaults{f.DefaultSymDate_Disp, f.DefaultSymDate_Just,
                                    f.DefaultSymText_Disp, f.DefaultSymText_Just};
    for (SymRec& sym : app.stores.SymData) WriteCodes(sym, defaults);
}

bool DSYMTEXT::onInit(platform::DialogContext& dlg) {
    if (!LineGroupLocked(app_, dlg)) return true;
    const ChartFormat& f = app_.format;
    codes_ = {f.DefaultSymDate_Disp, f.DefaultSymDate_Just, f.DefaultSymText_Disp,
              f.DefaultSymText_Just};
    ShowPlacements(dlg, dsymtext_dialog::kButtons, codes_);
    return true;
}

bool DSYMTEXT::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace dsymtext_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    if (id == kOk) {
        ChartFormat& f = app_.format;
        f.DefaultSymDate_Disp = codes_.Date_Disp;
        f.DefaultSymDate_Just = codes_.Date_Just;
        f.DefaultSymText_Disp = codes_.Text_Disp;
        f.DefaultSymText_Just = codes_.Text_Just;
        // The codes every symbol takes are those the chart is drawn with: a shared placement
        // above or beside is parted here as the drawing pass parts it.
        SeparateSymbolLabels(f);
        // Must follow SeparateSymbolLabels: SetDateData reads the defaults from the format again,
        // not from codes_, so the symbols get the parted codes even where these differ from the
        // buttons clicked.
        SetDateData(app_);
        dlg.endDialog(1);
        return true;
    }
    if (id == kCancel) {
        dlg.endDialog(0);
        return true;
    }
    return ClickPlacement(kButtons, id, codes_);
}

int RunDSymTextDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    TaskStoreLock lock(app);
    DSYMTEXT proc(app);
    const int result = app.sys.dialogs->runModal(DSymTextTemplate(), proc);
    if (result == 1) {
        app.files.bNeedSaveTemplate = true;
        // Every symbol's own codes were replaced: the chart holds them.
        app.stores.bNeedSave = true;
        RefreshScreen(app);
    }
    return result;
}

// ---- Date display form ----

bool SYMDOPTS::onInit(platform::DialogContext& dlg) {
    using namespace symdopts_dialog;
    int form = app_.format.DefaultSymDate_Type;
    // Only the local form is replaced; the stored value stays out of range until the user clicks a
    // form.
    if (form < kFirst - kFormBase || form > kLast - kFormBase) form = kDateFormMonthDay;
    dlg.checkRadioButton(kFirst, kLast, kFormBase + form);
    return true;
}

bool SYMDOPTS::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace symdopts_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    if (id >= kFirst && id <= kLast) {
        app_.format.DefaultSymDate_Type = static_cast<std::int16_t>(id - kFormBase);
        return true;
    }
    if (id == kOk || id == kCancel) {
        dlg.endDialog(id == kOk ? 1 : 0);
        return true;
    }
    return false;
}

int RunSymDOptsDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    // Taken before the dialog because a click overwrites the format at once. After Cancel, the
    // comparison below is the only sign of a choice: going from form 1 to 3 counts as a change,
    // going to 3 and back to 1 does not.
    const std::int16_t before = app.format.DefaultSymDate_Type;
    SYMDOPTS proc(app);
    const int result = app.sys.dialogs->runModal(SymDOptsTemplate(), proc);
    // A choice stays after Cancel too: then it counts as a change all the same.
    if (result > 0 || app.format.DefaultSymDate_Type != before) {
        app.files.bNeedSaveTemplate = true;
        RefreshScreen(app);
    }
    return result;
}

void InstallSymTextHooks(AppState& app) {
    app.input.OpenSymbolDialog = [](AppState& a) { OpenSymText(a); };
}

}  // namespace korvane
