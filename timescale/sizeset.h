#pragma once
// The individual text style dialogs (menu "&Indiv. Text Size..."): Set Individual Text Size
// for the descriptions of the selected task lines and Set Individual Symbol Text Size for the
// texts of the selected symbols. They work in the default description or symbol-text face and
// set the style, size and underline (and, for lines, the colour) of the selection alone.
#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// The style code, underline flag and size of the selected line's description (Select_Flag 1,
// line Select_LineNo) or the selected symbol's text (Select_Flag 2, Select_LineNo and
// Select_KvnNo); 0 for any other selection or one that names nothing.
std::int16_t GetBoldItal(const AppState& app);
std::int16_t GetUnder(const AppState& app);
std::int16_t GetSize(const AppState& app);

// The individual style the dialog writes: style code (-1 plain, 1 bold, 2 italic, 3 both),
// size, underline and colour (written only when `withColour`).
struct IndividualStyle {
    std::int16_t style = -1;
    std::int16_t size = -1;
    std::int16_t under = -1;
    std::int16_t colour = -1;
    bool withColour = false;
};

// Writes the style into every line of the multiple line selection (or the line
// Select_LineNo) for a line selection, or every symbol of the multiple symbol selection (or
// the symbol Select_LineNo, Select_KvnNo) for a symbol selection. Entries that name no line
// or symbol are passed by. The line and text stores are locked meanwhile.
void FontOK(AppState& app, const IndividualStyle& style);

// The procedure of "SIZESET" and "SIZESET2". The size list holds the sizes of the default
// description (or symbol-text) face in the printer catalogue, or of Default_Font when that
// face is not listed. OK writes the style (FontOK; all -1 with "Reset to Default"), marks the
// chart changed and ends with 1; Cancel ends with 0.
class SIZESET : public platform::DialogProc {
  public:
    explicit SIZESET(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    void InitSizeDlg(platform::DialogContext& dlg);
    AppState& app_;
    bool lines_ = true;  // task lines (with a colour list) or symbols
    std::string CUR_FONT;
    int face_ = -1;  // CUR_FONT's entry in the printer catalogue
    std::int16_t CUR_SIZE = 0;
    std::int16_t CUR_BOLD = 0;
    std::int16_t CUR_ITALIC = 0;  // 0 or 1
    std::int16_t under_ = 0;
    bool colourUsed_ = false;
    std::int16_t reset_ = 0;
};

// Command 704 after the typed text has been taken over: the dialog for a selected symbol or
// line; after OK the chart is marked changed and the selection redrawn. The format is marked
// changed in every outcome, also when the selection is of another kind and nothing opens.
int RunSizeSetCommand(AppState& app);

}  // namespace korvane
