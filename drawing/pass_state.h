#pragma once
// What one drawing pass shares with the window that asks for it: the rectangle to repaint,
// whether the repaint comes from scrolling, whether the output could be started, the
// measuring context of metafile output, the corner size of the rounded frame, the
// magnification the free-text boxes were last fitted at, the last repaint region, and the
// hooks through which the pass and the window reach the work of other parts of the program.
#include <cstdint>
#include <memory>
#include <optional>

#include "drawing/pass_hooks.h"
#include "platform/drawing_context.h"

namespace korvane {

struct PassState {
    // The window rectangle to repaint, in window pixels (set by the paint handler or by a
    // printer band).
    platform::Rect UpdateRect;
    // The clip the caller gave the output, in device units; text confined to a column box is
    // clipped to the box within it. nullopt: no clip.
    std::optional<platform::Rect> passClip;
    bool bScrolling = false;        // the repaint comes from scrolling; cleared by CloseOut
    bool bMemoryLow = false;        // the output device could not be started
    bool bPainting = false;         // the paint handler is drawing
    bool bMemoryMessageUp = false;  // the out-of-memory notice of a paint is on the screen

    std::int16_t Frame_Angle = 5;    // corner size of the rounded frame (device units)
    std::int16_t FreeTextMag = 100;  // Mag_Factor at the previous free-text drawing

    // Metafile output measures text on a printer context; the pass owns it until CloseOut.
    std::unique_ptr<platform::DrawingContext> measuring;

    // The rectangle of the last repaint region (window positions), and whether the coming
    // repaint covers only a line band.
    platform::Rect invalrect;
    bool bRefreshingLine = false;

    PassHooks hooks;
    WindowHooks windowHooks;
};

}  // namespace korvane
