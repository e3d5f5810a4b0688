#pragma once
// The floating toolbox: a child window of the client area with the caption "ToolBox",
// 80 x 264 pixels, that the user moves by its caption. Its tools and their painting come
// with the toolbox behaviour; here it is the window itself.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/geometry.h"

namespace korvane {

class ToolboxWindow : public QWidget {
  public:
    static constexpr int kWidth = 80;
    static constexpr int kHeight = 264;
    static constexpr const char* kTitle = "ToolBox";
    // The caption's height: the client area below it is 244 pixels high.
    static constexpr int kCaptionHeight = 20;

    explicit ToolboxWindow(QWidget* clientArea);

    // The caption bar, in the toolbox's own coordinates.
    QRect captionRect() const;
    // The area below the caption where the tools are drawn: the toolbox's client area.
    QRect toolRect() const;
    // Marks a rectangle of the tools (client coordinates; nullopt: all of them) for repainting.
    void invalidateTools(std::optional<platform::Rect> rect);

    // Told the toolbox's new position (client coordinates of the main window) on every move.
    using MoveHandler = std::function<void(QPoint topLeft)>;
    void setMoveHandler(MoveHandler handler) { moved_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    MoveHandler moved_;
    bool dragging_ = false;
    QPoint grabOffset_;
};

}  // namespace korvane
