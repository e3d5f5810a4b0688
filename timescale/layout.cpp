/*
 * Edits the chart's page measurements and handles jumps to a page number. Lengths are kept in
 * inches in the application's format settings; one unit factor multiplies them for display and
 * divides them again on reading. OK in the layout dialog writes the fields into the settings,
 * corrects them there and only then tests them, so a refused layout is already in effect while the
 * dialog stays open. A changed line count goes through ChangeLinesPerPage, which also brings the
 * current page into range and repacks the lines.
 */
#include "timescale/layout.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "resources/layout_dialogs.h"
#include "resources/message_table.h"
#include "shell/dialog_run.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/packline.h"
#include "timescale/convert.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

constexpr int kEscape = 2;  // the command the platform sends for the Escape key
constexpr double kCmPerInch = 2.54;
constexpr double kDefaultPaperWidth = 11.0;
constexpr double kDefaultPaperHeight = 8.5;
constexpr int kDefaultLinesPerPage = 7;
constexpr int kMinLinesPerPage = 2;
constexpr double kMinPaper = 1.0;
constexpr double kMaxPaper = 300.0;

// The decimal number at the start of the text: leading blanks, an optional sign, digits with
// at most one decimal point; whatever follows is ignored and a text without digits reads as 0.
double ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0.0;
    double scale = 0.0;  // 0 before the decimal point, else the weight of the next digit
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A second point finds scale no longer 0, fails the digit test below and ends the number,
        // so "1.2.3" reads as 1.2.
        if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (scale == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                // For "12.5" the whole-number branch has built 12; this adds 5 * 0.1, and scale
                // drops to 0.01 for the next digit.
                value += (c - '0') * scale;
                scale /= 10.0;
            }
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

// A whole number: optional blanks, an optional sign, digits, optional blanks; anything else is
// not a number and reads as 0.
int ParseInteger(std::string_view text) {
    const platform::SignedDigits d = platform::ReadSignedDigits(text, platform::IsSpace, INT_MAX);
    std::size_t i = d.end;
    while (i < text.size() && text[i] == ' ') ++i;
    // Text left over after the digits voids the number: "12 " gives 12, "12a" gives 0. Both
    // callers treat 0 as below their smallest accepted value.
    if (!d.any() || i != text.size()) return 0;
    return static_cast<int>(d.signedValue());
}

// Display units per inch. onInit multiplies by it and readFields divides by it, so both must use
// the same setting or lengths would change on each OK.
double UnitFactor(const AppState& app) {
    return app.intl.bMetric ? kCmPerInch : 1.0;
}

bool IsClicked(int notifyCode) {
    return notifyCode == platform::notify::kClicked;
}

}  // namespace

bool LAYOUT::onInit(platform::DialogContext& dlg) {
    using namespace layout_dialog;
    const ChartFormat& f = app_.format;
    const double unit = UnitFactor(app_);
    auto show = [&](int id, double inches) { dlg.setItemText(id, NumFPtoString(inches * unit)); };
    show(kPaperWidth, f.xuser_inch);
    show(kPaperHeight, f.yuser_inch);
    show(kChartWidth, f.Chart_Horz);
    show(kChartHeight, f.Chart_Vert);
    show(kDescWidth, f.Col1_Width);
    show(kOptCol1Width, f.OptCol1_Width);
    show(kOptCol2Width, f.OptCol2_Width);
    show(kLegendHeight, f.Legend_Ht);
    dlg.setItemText(kLinesPerPage, std::to_string(f.Lines_Per_Page));
    dlg.setFocus(kPaperWidth);
    return false;
}

void LAYOUT::readFields(platform::DialogContext& dlg) {
    using namespace layout_dialog;
    ChartFormat& f = app_.format;
    const double unit = UnitFactor(app_);
    // A field's text as far as it is read; nullopt when the field is empty.
    auto field = [&](int id, std::size_t limit) -> std::optional<std::string> {
        const std::string text = dlg.itemText(id);
        if (text.empty()) return std::nullopt;
        return platform::CutTo(text, limit);
    };
    // The default is already in inches and skips the division: with metric units a typed 27.94
    // becomes 11, and an empty paper width is 11 too.
    auto length = [&](int id, double emptyInches) {
        const auto text = field(id, kLengthLimit);
        return text ? ParseDecimal(*text) / unit : emptyInches;
    };

    // In the order of the dialog's table: each default may use a value just read.
    f.xuser_inch = length(kPaperWidth, kDefaultPaperWidth);
    f.yuser_inch = length(kPaperHeight, kDefaultPaperHeight);
    // With 14 typed as the paper width, an empty chart width becomes 13 and an empty description
    // width 7. Reading the paper size later would base these defaults on the old paper.
    f.Chart_Horz = length(kChartWidth, f.xuser_inch - 1.0);
    f.Chart_Vert = length(kChartHeight, f.yuser_inch - 1.0);
    f.Col1_Width = static_cast<float>(length(kDescWidth, f.xuser_inch / 2.0));
    f.OptCol1_Width = static_cast<float>(length(kOptCol1Width, 0.0));
    f.OptCol2_Width = static_cast<float>(length(kOptCol2Width, 0.0));
    f.Legend_Ht = length(kLegendHeight, 0.0);
    const auto linesText = field(kLinesPerPage, kLinesLimit);
    int lines = linesText ? ParseInteger(*linesText) : kDefaultLinesPerPage;

    // Written as a negated range so that a value which compares false with everything (NaN) also
    // falls back to the default.
    if (!(f.xuser_inch >= kMinPaper && f.xuser_inch <= kMaxPaper))
        f.xuser_inch = kDefaultPaperWidth;
    if (!(f.yuser_inch >= kMinPaper && f.yuser_inch <= kMaxPaper))
        f.yuser_inch = kDefaultPaperHeight;
    if (f.Col1_Width < 0.0f) f.Col1_Width = 0.0f;
    // Must follow the correction of the paper height, which sets the cap: 8.5 inches allow a
    // legend of 3.4.
    if (f.Legend_Ht > 0.4 * f.yuser_inch) f.Legend_Ht = 0.4 * f.yuser_inch;
    if (f.Legend_Ht < 0.0) f.Legend_Ht = 0.0;
    // Also catches text that is no whole number, which ParseInteger turned into 0; it ends up as 2
    // lines.
    if (lines < kMinLinesPerPage) lines = kMinLinesPerPage;
    // Skipped when the number is unchanged, since the call repacks all the lines.
    if (lines != f.Lines_Per_Page) ChangeLinesPerPage(app_, lines);
}

// Tests the settings, not the fields, so readFields must have run. The first failing test decides
// the one message shown; 0 stands for no failure. A chart 10 inches wide allows 7.5 inches for the
// three columns together, and one 6 inches high allows a legend of 3.
bool LAYOUT::checksPass() {
    const ChartFormat& f = app_.format;
    const double columns =
        static_cast<double>(f.OptCol1_Width) + f.Col1_Width + static_cast<double>(f.OptCol2_Width);
    int failed = 0;
    if (columns > 0.75 * f.Chart_Horz) {
        failed = kMsgReduceColumnWidths;
    } else if (f.Chart_Horz > f.xuser_inch || f.Chart_Vert > f.yuser_inch) {
        failed = kMsgChartLargerThanPaper;
    } else if (f.Legend_Ht > 0.5 * f.Chart_Vert) {
        failed = kMsgLegendTooHigh;
    }
    if (failed == 0) return true;
    ShowMessage(app_, failed, kPlainMessage);
    return false;
}

bool LAYOUT::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    if (!IsClicked(notifyCode)) return false;
    if (id == layout_dialog::kOk) {
        // Marked before the checks because the values read remain in the settings even when a
        // check fails.
        app_.stores.bNeedSave = true;
        readFields(dlg);
        if (checksPass()) dlg.endDialog(1);
        return true;
    }
    if (id == layout_dialog::kCancel || id == kEscape) {
        dlg.endDialog(0);
        return true;
    }
    return false;
}

bool GOTOPAGE::onInit(platform::DialogContext& dlg) {
    dlg.setFocus(gotopage_dialog::kPage);
    return false;
}

bool GOTOPAGE::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    if (!IsClicked(notifyCode)) return false;
    if (id == gotopage_dialog::kCancel) {
        dlg.endDialog(0);
        return true;
    }
    if (id != gotopage_dialog::kOk) return false;
    const std::string text = dlg.itemText(gotopage_dialog::kPage);
    if (text.empty()) {
        dlg.endDialog(0);
        return true;
    }
    const int page =
        ParseInteger(platform::CutTo(text, static_cast<std::size_t>(gotopage_dialog::kPageLimit)));
    // An entry that is no number arrives as 0 and fails the lower bound, so it gets the same
    // message as a page past the end.
    if (page >= 1 && page <= PageCount(app_)) {
        app_.view.CUR_PAGE = static_cast<std::int16_t>(page);
        dlg.endDialog(1);
    } else {
        ShowMessage(app_, kMsgPageNumberingProblem, kPlainMessage);
    }
    return true;
}

void ChangeLinesPerPage(AppState& app, int linesPerPage) {
    // Stored before PageCount is called, so that the count and the steps after it work with the
    // new page size.
    app.format.Lines_Per_Page = static_cast<std::int16_t>(linesPerPage);
    const int pages = PageCount(app);
    if (app.view.CUR_PAGE > pages) app.view.CUR_PAGE = static_cast<std::int16_t>(pages);
    // Num_Lines is the index of the last line, hence the + 1: with Num_Lines at 6 the chart has
    // seven lines, so 7 per page needs no extension and 10 does.
    if (linesPerPage > app.stores.Num_Lines + 1) GetMemoryPage(app);
    PackLines(app, 1);
}

int PutLayoutBox(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    LAYOUT proc(app);
    const int result = app.sys.dialogs->runModal(LayoutTemplate(), proc);
    // Reached with a positive result only, so neither Cancel (0) nor a dialog that failed to open
    // (-1) causes a redraw.
    if (result > 0 && app.sys.window != nullptr) app.sys.window->invalidate(std::nullopt, true);
    return result;
}

int RunGoToPage(AppState& app) {
    return RunDialog<GOTOPAGE>(app, GoToPageTemplate, {});
}

}  // namespace korvane
