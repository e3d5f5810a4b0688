/*
 * Asks which pages and how many copies to print, and lets only a range inside the chart through.
 * The page count is taken once on opening, shown as the last page and kept in pages_ for the check
 * on OK. The pages and copies reach app.print only after that check, while the gray-scale choice
 * goes straight to app.format.
 */
#include "files/print_range.h"

#include <cctype>
#include <cstddef>
#include <string>

#include "platform/text.h"
#include "resources/message_table.h"
#include "resources/print_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr std::size_t kFieldDigits = 2;

}  // namespace

int PrintPageCount(const AppState& app) {
    const int perPage = app.format.Lines_Per_Page;
    if (perPage <= 0) return 1;
    // Num_Lines is the index of the last line, -1 for an empty chart, hence the 1 added. With 40
    // lines per page, Num_Lines 80 means 81 lines and (81 + 39) / 40 = 3 pages; an empty chart
    // gives 0, raised to 1 below.
    const long long lines = static_cast<long long>(app.stores.Num_Lines) + 1;
    const long long pages = (lines + perPage - 1) / perPage;
    return pages < 1 ? 1 : static_cast<int>(pages);
}

int ReadTwoDigits(std::string_view text) {
    const std::string_view field = text.substr(0, kFieldDigits);
    return static_cast<int>(
        platform::ReadSignedDigits(field, platform::IsSpace, INT_MAX).signedValue());
}

bool PAGERANG::onInit(platform::DialogContext& dlg) {
    using namespace pagerange_dialog;
    pages_ = PrintPageCount(app_);
    dlg.setItemInt(kFrom, 1);
    dlg.setItemInt(kTo, pages_);
    dlg.setItemInt(kCopies, 1);
    dlg.checkButton(kGrayScale, app_.format.bGrayScale != 0 ? 1 : 0);
    return true;
}

bool PAGERANG::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace pagerange_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    switch (id) {
        case kGrayScale:
            // Stored on the click itself, so a later Cancel does not take it back.
            app_.format.bGrayScale = dlg.isButtonChecked(kGrayScale) != 0 ? 1 : 0;
            return true;
        case kOk: {
            const int from = ReadTwoDigits(dlg.itemText(kFrom));
            const int to = ReadTwoDigits(dlg.itemText(kTo));
            int copies = ReadTwoDigits(dlg.itemText(kCopies));
            if (copies < 1 || copies > kMaxCopies) copies = 1;
            // Two characters hold 99 at most, so whatever passes this test fits the 16-bit fields
            // below.
            if (from <= 0 || to < from || from > pages_ || to > pages_) {
                ShowMessage(app_, kMsgCannotPrintRange, kStopMessage);
                return true;
            }
            PrintState& print = app_.print;
            print.Print_From = static_cast<std::int16_t>(from);
            print.Print_To = static_cast<std::int16_t>(to);
            print.copies = static_cast<std::int16_t>(copies);
            dlg.endDialog(1);
            return true;
        }
        case kCancel:
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int RunPageRange(AppState& app) {
    return RunDialog<PAGERANG>(app, PageRangeTemplate, {});
}

}  // namespace korvane
