#pragma once
// What the core asks of the main window and its child windows: title, repaint regions,
// client size, scroll bars, the toolbox, the class icon and closing.
#include <optional>
#include <string>

#include "platform/drawing_context.h"
#include "platform/geometry.h"

namespace korvane::platform {

enum class ScrollBar { Horizontal, Vertical };

class MainWindow {
  public:
    virtual ~MainWindow() = default;
    virtual void setTitle(const std::string& title) = 0;
    virtual std::string title() const = 0;
    // Marks a window rectangle (nullopt: the whole client area) for repainting.
    virtual void invalidate(std::optional<Rect> rect, bool erase) = 0;
    virtual Size clientSize() const = 0;
    virtual void setScrollRange(ScrollBar bar, int minPos, int maxPos) = 0;
    virtual void setScrollPos(ScrollBar bar, int pos) = 0;
    // The toolbox child window, in client coordinates of the main window.
    virtual void moveToolbox(Point topLeft) = 0;
    virtual void showToolbox(bool shown) = 0;
    // Marks a rectangle of the toolbox's tools (the toolbox's own client coordinates; nullopt:
    // all of them) for repainting.
    virtual void invalidateToolbox(std::optional<Rect> rect) = 0;
    // One of the nine program icons: 0 = "KORVA", 1..8 = "KORVA1".."KORVA8".
    virtual void setIcon(int iconIndex) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Asks the window to close (it runs the close questions first).
    virtual void requestClose() = 0;
    // The main window's system font: average character width and height plus leading.
    virtual Size systemCharCell() const = 0;

    // A context on the window's picture, in client coordinates, for the feedback drawn
    // outside a repaint (highlights, the guide line, rubber bands): what is drawn shows at
    // once and stays until that part is repainted. During a repaint it is the repaint's own
    // context. Each get is matched by a release; gets inside gets share one context.
    // nullptr when none can be had.
    virtual DrawingContext* getWindowDC() = 0;
    virtual void releaseWindowDC(DrawingContext* dc) = 0;

    // The small date window that follows a drag: shown at `at` (client coordinates) with two
    // lines of text, moved and given new text while shown, or hidden.
    virtual void showDateWindow(Point at, const std::string& first, const std::string& second) = 0;
    virtual void hideDateWindow() = 0;

    // Gives the chart the keyboard focus.
    virtual void takeFocus() = 0;
};

}  // namespace korvane::platform
