#pragma once
// Painting one symbol shape with its mark and letter: the colours of its style corrected for
// the output, the pens and brushes of each role, and the parts of its geometry
// (drawing/symbol_geometry.h) drawn in order. Used by the chart symbols (drawing/plotsym.h),
// the legend, the toolbox and the symbol dialog.
#include <cstdint>

#include "drawing/drawing_objects.h"
#include "platform/drawing_context.h"

namespace korvane {

struct AppState;
struct ChartFormat;

// What a symbol style says about the look of a symbol.
struct SymbolLook {
    std::int16_t type = 0;  // shape type 0-36
    std::int16_t fillColor = kBlackIndex;
    std::int16_t mark = 0;  // 0-8
    std::int16_t outColor = kBlackIndex;
    std::int16_t markColor = kBlackIndex;
    std::int16_t fillPatt = 0;  // 0 solid, 1-6 hatch styles 0-5, 7 white
    char letter = ' ';          // a code up to 32 means none
    friend bool operator==(const SymbolLook&, const SymbolLook&) = default;
};

inline constexpr int kSymbolFillWhite = 7;
inline constexpr int kHighestSymbolFill = 12;

// The look of toolbox symbol style `style` (0-15); an unknown style gives the default look.
SymbolLook ToolSymbolLook(const ChartFormat& format, int style);

// A letter code above 32 is drawn.
bool HasLetter(char letter);

// The pens and brushes a symbol is drawn with, by role.
struct SymbolObjects {
    PenHandle outline;
    PenHandle mark;
    PenHandle thickFill;
    PenHandle thickMark;
    PenHandle dottedFill;
    PenHandle whitePen;
    BrushHandle fill;
    BrushHandle white;
};

// The look with every colour corrected for the output (an invalid colour black; every
// non-white colour black when printing in colour on a printer of fewer than 3 colours) and a
// fill pattern outside 0-12 as 0.
SymbolLook CorrectedLook(const AppState& app, const SymbolLook& look);

// The objects of a corrected look. A hollow symbol fills with the chart background. Fill
// patterns 8-12 fill solid like 0.
SymbolObjects SymObjects(const AppState& app, const SymbolLook& look, bool hollow);

// Draws the symbol shape centred at logical (X, Y) (in dialogs, bDialog set: pixels) with its
// mark and letter. afterCurDate: the symbol lies after the line's current date, so it is drawn
// hollow when bSymDateSens is set. Legend samples pass false, so they are never hollow.
void ShowSym(AppState& app, platform::DrawingContext& dc, std::int32_t X, std::int32_t Y,
             bool afterCurDate, const SymbolLook& look);

}  // namespace korvane
