#pragma once
// Measuring text in a drawing pass. On the screen and the printer text is measured on the
// output itself; a metafile cannot measure, so on the two metafile outputs (hdctyp 3 and 4)
// text is measured on the pass's reference context (hDCdum) with the same font selected.
//
// FontTextHeights gives the page layout (timescale/grafcalc.h) the heights of "AAAA" in the
// fonts of the title lines, the page-number and current-date labels, the date-heading levels
// and the column headings, measured with the fonts of the pass.
#include "drawing/drawing_objects.h"
#include "platform/drawing_context.h"
#include "timescale/grafcalc.h"

namespace korvane {

struct AppState;

// The context to measure on for a pass that draws on `dc`.
platform::DrawingContext& TextMeasuringContext(const AppState& app, platform::DrawingContext& dc);

// Selects a font on `dc` and, on the metafile outputs, on the measuring context as well. An
// empty font changes nothing.
void SelectTextFont(const AppState& app, platform::DrawingContext& dc, const FontHandle& font);

// The height and width of a text in the font selected on the measuring context.
platform::Size MeasureText(const AppState& app, platform::DrawingContext& dc,
                           std::string_view text);

// Heights of "AAAA" for the layout. Each kind is measured in the font the pass made for it
// (DrawingObjects); a kind whose font has not been made gets one from its text style with
// DoFont. The measuring context's own font is put back after every measurement.
class FontTextHeights : public TextHeightSource {
  public:
    // `dc` is the output of the pass; the measuring follows TextMeasuringContext.
    FontTextHeights(AppState& app, platform::DrawingContext& dc);

    int titleHeight(int line) override;
    int pageNumberHeight() override;
    int curDateHeight() override;
    int headingHeight(int level) override;
    int columnHeadingHeight(int column) override;

  private:
    // The height in the font of a text kind (makefnts.h); 0 for a code that names none.
    int kindHeight(int kind);
    int heightIn(const FontHandle& made, const std::string& face, int style, int size,
                 int underline);
    AppState& app_;
    platform::DrawingContext& measure_;
};

}  // namespace korvane
