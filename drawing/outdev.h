#pragma once
// The output of one drawing pass: preparing the screen (the window's paint context) and a
// metafile, the printer context on which metafile text is measured, and closing the output
// at the end of every pass.
#include <cstdint>
#include <memory>

#include "platform/drawing_context.h"

namespace korvane {

struct AppState;

// The page is shown at 95 percent when the printer cannot print this share of the paper in
// either direction.
inline constexpr double kPrintableShareForFullSize = 0.916;
inline constexpr double kReducedScreenScale = 0.95;

// Prepares hDCTmp, the window's paint context opened by the caller, for a screen pass: the
// client size, the device's colours and resolution, the 100 percent mapping (on paper
// reduced to 95 percent when the printer's printable area is small against it), the scroll
// maxima, the zoom or "Fit in Window", the scroll bars and the window origin, and the drawing
// objects. 1, or 0 when there is no context or the drawing objects cannot be made.
int StartScreen(AppState& app);

// A scroll maximum in character cells: W = pixelsPerInch x paperInches / cell (the page in
// cells) and C = clientPixels / cell (the window in cells, integer division): trunc(W - C),
// or trunc(W) when W - C is below C. A cell that is not above 0 counts as 1.
std::int16_t ScrollMaximum(double pixelsPerInch, double paperInches, int cell, int clientPixels);

// Prepares `metafile` (the context a metafile file is recorded into; nullptr when it could
// not be created) as the pass's output: the measuring context of the current printer as
// hDCdum, three colours, the printer's resolution without zoom or scrolling, the drawing
// objects, Dev_Type 5. 1, or 0 on any failure (hDCTmp is then cleared).
int StartPmaker(AppState& app, platform::DrawingContext* metafile);

// The pixels per inch a metafile of the page is drawn at: the printer's (`reported`; 96 when
// it gives none), lowered where the page (`paperWidth` x `paperHeight` inches, the default
// paper when not positive) would not fit the metafile's 16-bit coordinates.
int MetafilePixelsPerInch(int reported, double paperWidth, double paperHeight);

// A new measuring context of the current printer (CurPrinter), or nullptr.
std::unique_ptr<platform::DrawingContext> GetDumPtrDC(AppState& app);

// Puts `metafile` as the pass's output (hDCTmp) with the current printer's measuring context
// beside it (hDCdum); false, with hDCTmp cleared, when either is missing.
bool OpenMetafileOutput(AppState& app, platform::DrawingContext* metafile);

// Ends the output of the pass: RedrawType 0; for metafile and clipboard output the metafile
// is closed (the CloseMetafile hook), the output and measuring contexts are let go and the
// drawing objects deleted; bScrolling cleared. Screen and printer contexts and objects belong
// to their callers. Returns 1.
int CloseOut(AppState& app);

}  // namespace korvane
