#pragma once
// One drawing pass of the current page onto something other than the screen or a printer:
// recorded as a metafile (for a metafile file, hdctyp 3, or the clipboard, hdctyp 4), or drawn
// onto a surface of the platform's (the clipboard's SVG and image forms). The pass's own
// set-up and CloseOut run as for every output; while the pass runs, its StartClipMeta and
// CloseMetafile hooks lead here, and afterwards they are as they were.
#include <cstdint>
#include <vector>

#include "platform/drawing_context.h"
#include "platform/placeable_metafile.h"
#include "shell/app_state.h"

namespace korvane {

struct RecordedPage {
    // The output was started and closed: `bits` hold the page's metafile.
    bool drawn = false;
    std::vector<std::uint8_t> bits;
    // Box and resolution of the output the page was drawn for.
    platform::PlaceableHeader placeable;
    // The logical page in output units (the window extent of a clipboard metafile) and the
    // output's units per inch across and down.
    platform::Size extent;
    platform::Size unitsPerInch;
};

// Draws the current page into a metafile recorder with hdctyp `kind` (kOutMetafile or
// kOutClipboard). The recorder measures text on a context of the current printer. hdctyp
// stays `kind`; the caller sets it back.
RecordedPage RecordCurrentPage(AppState& app, std::int16_t kind);

// Draws the current page with hdctyp kOutClipboard onto `surface`, which measures its own
// text. False when the output could not be started.
bool DrawPageOnSurface(AppState& app, platform::DrawingContext& surface);

}  // namespace korvane
