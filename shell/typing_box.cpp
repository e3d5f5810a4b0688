/*
 * Gives the typing code its edit box, measures text on a window device context and takes the box
 * off the screen when an edit ends.
 */
#include "shell/typing_box.h"

#include <algorithm>

#include "shell/app_state.h"
#include "shell/window_dc.h"

namespace korvane {

namespace {
constexpr int kRepaintMargin = 5;
}

platform::EditBox* TypingBox(AppState& app) {
    return app.sys.editBox;
}

platform::Size MeasureInFont(AppState& app, const std::optional<platform::Font>& font,
                             std::string_view text) {
    WindowDC dc(app);
    if (!dc) return {};
    // The context's font is put back after measuring; without a font argument the text is measured
    // in the one already selected.
    const platform::Font before = dc->font();
    if (font) dc->selectFont(*font);
    const platform::Size size = dc->textExtent(text);
    dc->selectFont(before);
    return size;
}

void HideTypingBox(AppState& app, const platform::Rect& alsoRepaint) {
    platform::EditBox* box = TypingBox(app);
    app.view.text.bTextActive = false;
    if (box != nullptr && box->shown()) {
        // Read before the box is moved away, since this is the area to repaint.
        const platform::Rect was = box->rect();
        box->show(false);
        box->place(platform::Rect{-100, -100, 0, 0});
        if (app.sys.window != nullptr) {
            const platform::Rect r{std::min(was.left, alsoRepaint.left) - kRepaintMargin,
                                   std::min(was.top, alsoRepaint.top) - kRepaintMargin,
                                   std::max(was.right, alsoRepaint.right) + kRepaintMargin,
                                   std::max(was.bottom, alsoRepaint.bottom) + kRepaintMargin};
            app.sys.window->invalidate(r, true);
        }
    }
    // The focus goes to the main window even when the box was not showing.
    if (app.sys.window != nullptr) app.sys.window->takeFocus();
}

}  // namespace korvane
