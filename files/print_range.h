#pragma once
// The page-range dialog of a print job ("PAGERANG", "Specify Page Range"): the first and the
// last page, the number of copies, and printing colours as shades of gray.
#include <string_view>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

inline constexpr int kMaxCopies = 99;

// The chart's pages as the dialog counts them: ceil((Num_Lines + 1) / Lines_Per_Page), at
// least 1 (1 when Lines_Per_Page is not above 0).
int PrintPageCount(const AppState& app);

// A page-range field as the dialog reads it: its first two characters as a decimal number
// (leading blanks and a sign allowed, reading stops at the first other character); 0 when
// they hold no number.
int ReadTwoDigits(std::string_view text);

// Opens with pages 1 to the page count, one copy and the check box showing bGrayScale; the
// check box sets bGrayScale at once. OK reads the fields (copies outside 1-99 become 1); a
// first page below 1, a last page below the first or a page beyond the chart shows message
// 64 and keeps the dialog open; otherwise Print_From, Print_To and copies are set and the
// dialog closes with 1. Cancel closes it with 0.
class PAGERANG : public platform::DialogProc {
  public:
    explicit PAGERANG(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
    int pages_ = 1;
};

// Runs the dialog: 1 after OK, 0 after Cancel, -1 when it could not be shown.
int RunPageRange(AppState& app);

}  // namespace korvane
