#pragma once
// The in-place edit field: a multi-line text field that is moved over a description cell or
// a free-form text box while the user types in it. It starts hidden at 10,10, 200 x 105, with
// a caret 2 pixels wide. What the user types is held to the text limit (1999 characters),
// counting a line break as the two characters it takes in the chart's text stores; text the
// program puts in with setText is taken whole, as on the old platform.
#include <QPlainTextEdit>
#include <string>

namespace korvane {

class ChartEdit : public QPlainTextEdit {
  public:
    static constexpr int kDefaultLimit = 1999;

    explicit ChartEdit(QWidget* clientArea);

    void limitText(int limit);
    int textLimit() const { return limit_; }

    void setText(const std::string& text);
    std::string text() const;
    // The length as the text stores count it: a line break is two characters.
    int storedLength() const;

  private:
    void noteChange(int position, int added);
    void enforceLimit();

    int limit_ = kDefaultLimit;
    bool programSetting_ = false;
    bool cutting_ = false;
    int lastPosition_ = 0;
    int lastAdded_ = 0;
};

}  // namespace korvane
