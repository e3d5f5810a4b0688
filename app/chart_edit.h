#pragma once
// The in-place edit field: a multi-line text field that is moved over a description cell or
// a free-form text box while the user types in it (platform::EditBox). It starts hidden, with
// a caret 2 pixels wide. What the user types or pastes is held to the text limit, counting a
// line break as the two characters it takes in the chart's text stores, and to the characters
// the chart's character set holds; what is left out is reported once the input is over. Text
// the program puts in with setText is taken whole.
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "platform/edit_box.h"

namespace korvane {

class ChartEdit : public QPlainTextEdit, public platform::EditBox {
  public:
    static constexpr int kDefaultLimit = 1999;

    explicit ChartEdit(QWidget* clientArea);

    // platform::EditBox
    void place(const platform::Rect& rect) override;
    void show(bool shown) override;
    bool shown() const override;
    platform::Rect rect() const override;
    void setFont(const std::optional<platform::Font>& font) override;
    void setText(const std::string& stored) override;
    std::string text() const override;
    void limitText(int limit) override;
    std::vector<std::string> lines() const override;
    int caretLine() const override;
    bool caretAtLineStart() const override;
    void setCaretLine(int line) override;
    void focus() override;

    int textLimit() const { return limit_; }
    // The length as the text stores count it: a line break is two characters.
    int storedLength() const;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Where each laid-out line starts in the text (positions of toPlainText()), with the
    // text's end last.
    std::vector<int> lineStarts() const;
    void noteChange(int position, int added);
    void enforceLimits();
    void report(platform::EditRefusal refusal);

    int limit_ = kDefaultLimit;
    bool programSetting_ = false;
    bool cutting_ = false;
    int lastPosition_ = 0;
    int lastAdded_ = 0;
};

}  // namespace korvane
