#pragma once
// The edit box of the headless tests: it holds its text and lays it out at its line breaks
// only (no word wrap); the caret stands where a test puts it. type() stands for the user's
// typing: it keeps to the limit and reports a refusal as the real box does.
#include "platform/edit_box.h"

namespace korvane::platform::testing {

class TestEditBox : public EditBox {
  public:
    void place(const Rect& r) override { where = r; }
    void show(bool s) override { isShown = s; }
    bool shown() const override { return isShown; }
    Rect rect() const override { return where; }
    void setFont(const std::optional<Font>& f) override { font = f; }
    void setText(const std::string& stored) override;
    std::string text() const override { return content; }
    void limitText(int l) override { limit = l; }
    std::vector<std::string> lines() const override;
    int caretLine() const override { return caret; }
    bool caretAtLineStart() const override { return caretAtStart; }
    void setCaretLine(int line) override {
        caret = line;
        caretAtStart = true;
    }
    void focus() override { ++focused; }

    // Appends typed text (CR LF for a new line), cut at the limit; the caret goes to the end.
    void type(const std::string& typed);
    // A key pressed in the box: what the chart answers, and the key's own effect when the
    // chart lets the box have it (Enter: a line break at the end).
    bool press(EditKey key);

    Rect where{-100, -100, 0, 0};
    bool isShown = false;
    std::optional<Font> font;
    std::string content;
    int limit = 1999;
    int caret = 0;
    bool caretAtStart = false;
    int focused = 0;
};

}  // namespace korvane::platform::testing
