#pragma once
// The small date window that follows a drag on the chart: a hidden child of the client area,
// 120 x 50 pixels at 0,0, with a dialog frame. It shows two lines of text (the weekday and the
// date under the guide line) at its left edge and swallows clicks.
#include <QString>
#include <QWidget>

namespace korvane {

class MovingWindow : public QWidget {
  public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 50;

    explicit MovingWindow(QWidget* clientArea);

    void setLines(const QString& first, const QString& second);
    QString firstLine() const { return first_; }
    QString secondLine() const { return second_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    static constexpr int kFrame = 3;
    QString first_;
    QString second_;
};

}  // namespace korvane
