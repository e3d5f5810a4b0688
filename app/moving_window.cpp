/*
 * Paints two lines of text in a small framed child widget that starts out hidden. setLines stores
 * the text and asks for a repaint, and paintEvent draws everything from the stored strings. Mouse
 * presses, releases and double clicks are accepted here, so Qt does not pass them on to the client
 * area.
 */
#include "moving_window.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvane {

MovingWindow::MovingWindow(QWidget* clientArea) : QWidget(clientArea) {
    setObjectName("MovingWin");
    setGeometry(0, 0, kWidth, kHeight);
    // Qt does not erase the background first, so paintEvent has to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    hide();
}

void MovingWindow::setLines(const QString& first, const QString& second) {
    first_ = first;
    second_ = second;
    update();
}

void MovingWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A dialog frame: a dark outline around a band of the window face colour.
    p.fillRect(rect(), palette().color(QPalette::Window));
    // At 120 x 50 with kFrame 3 this fills 114 x 44 pixels from (3, 3).
    p.fillRect(rect().adjusted(kFrame, kFrame, -kFrame, -kFrame), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int lineHeight = fontMetrics().height();
    const QRect text = rect().adjusted(kFrame + 1, kFrame, -kFrame, -kFrame);
    p.drawText(QRect(text.left(), text.top(), text.width(), lineHeight),
               Qt::AlignLeft | Qt::AlignVCenter, first_);
    p.drawText(QRect(text.left(), text.top() + lineHeight, text.width(), lineHeight),
               Qt::AlignLeft | Qt::AlignVCenter, second_);
}

void MovingWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void MovingWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void MovingWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace korvane
