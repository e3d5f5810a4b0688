#pragma once
// The in-place edit box of the main window: one multi-line text field, hidden until it is
// placed over a description cell or a free-form text box, in which the user types. Texts go
// in and out in the chart's stored form: bytes of the chart's 8-bit character set, lines
// separated by CR LF.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing_context.h"
#include "platform/geometry.h"

namespace korvane::platform {

// Keys the chart handles itself while the box has the focus.
enum class EditKey { PageDown, PageUp, F9, Insert, Enter };

// What the box refused of an input: characters past its limit, or characters the chart's
// character set does not hold.
enum class EditRefusal { TooLong, NotInCharacterSet };

class EditBox {
  public:
    virtual ~EditBox() = default;

    // Moves the box to a rectangle in client coordinates; shows it or hides it (a hidden box
    // stands out of sight).
    virtual void place(const Rect& rect) = 0;
    virtual void show(bool shown) = 0;
    virtual bool shown() const = 0;
    virtual Rect rect() const = 0;
    // The font the box shows its text in; nullopt: the box's own.
    virtual void setFont(const std::optional<Font>& font) = 0;
    // The text, replaced whole (the limit does not apply), or as it stands now.
    virtual void setText(const std::string& stored) = 0;
    virtual std::string text() const = 0;
    // The most characters the user can type or paste in (a line break counts as two).
    virtual void limitText(int limit) = 0;
    // The lines as the box lays them out in its width: each line's stored text without its
    // line break.
    virtual std::vector<std::string> lines() const = 0;
    // The laid-out line the caret is on, and whether it stands at that line's start.
    virtual int caretLine() const = 0;
    virtual bool caretAtLineStart() const = 0;
    // Puts the caret at the start of a laid-out line.
    virtual void setCaretLine(int line) = 0;
    // Gives the box the keyboard focus.
    virtual void focus() = 0;

    // Connected by the chart: a key of EditKey pressed in the box, answered with whether the
    // box handles it as well (true) or the chart has swallowed it (false); and an input the
    // box refused, reported once the input is over.
    std::function<bool(EditKey)> onKey;
    std::function<void(EditRefusal)> onRefused;
    // The box lost the keyboard focus.
    std::function<void()> onFocusLost;
};

}  // namespace korvane::platform
