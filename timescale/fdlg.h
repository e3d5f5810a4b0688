#pragma once
// The text style dialogs of the page furniture and the default kinds of text: Set Type Style
// and Size (menu "Text &Style/Size...", the selected title line, date-heading level, page
// number, current-date label, column heading or free-form text box), Set Default Type Style
// and Size (menu "Default Text Styles": descriptions, legend, symbol text, symbol marks,
// free-form text) and Set Default Chart Type Style and Size (the chart's default face, style,
// underline and colour, which every kind of text takes the face of).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "shell/text_styles.h"

namespace korvane {

struct AppState;
struct ChartFormat;

// The style of a default kind: 0 the chart, 1 descriptions, 2 legend, 3 symbol text, 4 symbol
// marks, 5 free-form text; any other number counts as 0.
StyleFields DefaultStyleFields(ChartFormat& format, int defaultTextType);

// The style of the page-furniture element a selection kind names (title lines 4, 5, 11;
// date-heading levels 6/21, 7/22, 10/23, 15/24; page number 8; current-date label 9; column
// headings 12, 13, 14); none for any other kind (free-form text boxes keep theirs in their
// records).
std::optional<StyleFields> ElementStyleFields(ChartFormat& format, int selectFlag);

// The procedure of "FONTSET", "DEFTEXT" and "DEFTEXT2". It works on the default kind
// DefaultTextType while bSettingDefaultStyle is set, else on the selected element. The face
// list holds the printer catalogue's faces; a face the catalogue lacks leaves it without a
// selection and the size list empty. OK takes the colour list's selection (99 without one),
// writes the style (SetFont), marks the chart changed and ends with 1; Cancel ends with 0.
class FONTSET : public platform::DialogProc {
  public:
    explicit FONTSET(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    void GetFont(platform::DialogContext& dlg);
    void InitFontDlg(platform::DialogContext& dlg);
    void FillSizes(platform::DialogContext& dlg, int face);
    void SetFont();
    void SetDefaultFont();
    void SetElementFont();
    std::int16_t StyleCode() const;
    int FreeTextBox() const;  // the highlighted box, or -1

    AppState& app_;
    bool hasSizes_ = true;
    std::string CUR_FONT;
    std::int16_t CUR_SIZE = 0;
    std::int16_t CUR_BOLD = 0;
    std::int16_t CUR_ITALIC = 0;  // 0 or 2
    std::int16_t under_ = 0;
    std::int16_t colour_ = 0;
    bool colourUsed_ = true;
    std::int16_t reset_ = 0;
};

// Fills a colour list with the 14 palette colours (item data 100 to 113) and selects
// `colour` (nothing for a colour outside 0-13).
void FillColourList(platform::DialogContext& dlg, int id, int colour);
// The palette colour of the colour list's selection, or 99 without one.
std::int16_t SelectedColour(const platform::DialogContext& dlg, int id);
// Paints an item of a colour list (its data minus 100) as a swatch 4 pixels inside the item.
void DRAWCOLORS(const AppState& app, platform::DialogContext& dlg,
                const platform::OwnerDrawItem& item, platform::DrawingContext& dc);

// The printer catalogue's face that is exactly `face` (the last such entry), or -1.
int FindPrinterFace(const AppState& app, const std::string& face);
// Fills a size list with the point sizes of face `face` of the printer catalogue, in
// catalogue order; returns the index of the first entry of `points`, or -1.
int FillSizeList(const AppState& app, platform::DialogContext& dlg, int id, int face, int points);
// The point size of entry `index` of face `face`'s sizes, or nothing.
std::optional<std::int16_t> PrinterSizeAt(const AppState& app, int face, int index);

// Runs the default-style dialog for DefaultTextType ("DEFTEXT2" for the chart, "DEFTEXT"
// for the others) with bSettingDefaultStyle set; after OK the chart is marked changed and
// redrawn. Returns the dialog's result (1 OK, 0 Cancel, -1 when it could not be shown).
int PutFontMenu(AppState& app);

// One of the commands of the default kinds (5000-5003, 5005, 5006).
bool IsDefaultTextCommand(int id);

// Commands 5000-5003, 5005 and 5006 after the typed text has been taken over: the default
// style of the chart, descriptions, legend, symbol text, symbol marks or free-form text; the
// format is marked changed in every outcome. False for any other number.
bool RunDefaultTextCommand(AppState& app, int id);

// Command 702 after the typed text has been taken over: with a selection, the style of the
// selected element; after OK the chart and its format are marked changed and the legend area
// (legend selected) or the whole window (page furniture, text box) redrawn.
int RunFontSetCommand(AppState& app);

// Command 5007: switches the substitution of raster screen fonts and its check mark and
// redraws the chart.
void ToggleRasterFonts(AppState& app);

}  // namespace korvane
