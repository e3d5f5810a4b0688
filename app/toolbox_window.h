#pragma once
// The floating toolbox: a child window of the client area with the caption "ToolBox",
// 80 x 264 pixels, that the user moves by its caption within the main window. Below the
// caption is its client area of 80 x 244 pixels with the tools (shell/tools.h), painted into
// a backing image through a drawing context; presses there go to the toolbox's behaviour
// (shell/toolproc.h), and while a drag of the chart runs, the pointer's moves and release go
// on to the chart.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/geometry.h"

namespace korvane {

struct AppState;

class ToolboxWindow : public QWidget {
  public:
    static constexpr int kWidth = 80;
    static constexpr int kHeight = 264;
    static constexpr const char* kTitle = "ToolBox";
    // The caption's height: the client area below it is 244 pixels high.
    static constexpr int kCaptionHeight = 20;

    explicit ToolboxWindow(QWidget* clientArea);

    // The chart whose tools the toolbox shows and sets.
    void attachChart(AppState& app) { app_ = &app; }

    // The caption bar, in the toolbox's own coordinates.
    QRect captionRect() const;
    // The area below the caption where the tools are drawn: the toolbox's client area.
    QRect toolRect() const;
    // Marks a rectangle of the tools (client coordinates; nullopt: all of them) for repainting.
    void invalidateTools(std::optional<platform::Rect> rect);
    // The tools as last painted.
    const QImage& toolImage() const { return tools_; }

    // Told the toolbox's new position (client coordinates of the main window) on every move.
    using MoveHandler = std::function<void(QPoint topLeft)>;
    void setMoveHandler(MoveHandler handler) { moved_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void paintTools(const QRect& update);
    bool toolPress(QMouseEvent* event, bool doubleClick);

    AppState* app_ = nullptr;
    QImage tools_;
    MoveHandler moved_;
    bool dragging_ = false;
    QPoint grabOffset_;
};

}  // namespace korvane
