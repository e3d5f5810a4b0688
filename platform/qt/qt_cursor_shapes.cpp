/*
 * Draws the cursors as vector paths on a 32 by 32 transparent pixmap. Each function builds its
 * path in pixel coordinates, lets Draw stroke it, and passes the hot spot in the same coordinates,
 * so moving a shape means moving its hot spot too.
 */
#include "platform/qt/qt_cursor_shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace korvane::platform::qt {

namespace {

constexpr int kSize = 32;

// Strokes the path twice: wide in white, then narrow in black.
QPixmap Draw(const QPainterPath& path, double width, const QPainterPath& filled = {}) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Two units more than the ink leaves a white rim one pixel wide on each side.
    QPen halo(Qt::white, width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    QPen ink(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.strokePath(path, halo);
    if (!filled.isEmpty()) {
        p.strokePath(filled, halo);
        // The sheet is filled after its halo and before its ink, since the fill would otherwise
        // cover its ruled lines.
        p.fillPath(filled, Qt::white);
        p.strokePath(filled, ink);
    }
    p.strokePath(path, ink);
    return pixmap;
}

}  // namespace

QCursor AddSymbolCursor() {
    QPainterPath plus;
    plus.moveTo(16, 7);
    plus.lineTo(16, 25);
    plus.moveTo(7, 16);
    plus.lineTo(25, 16);
    return QCursor(Draw(plus, 2), 16, 16);
}

QCursor PasteLinesCursor() {
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(9, 20);
    arrow.lineTo(11, 19);
    arrow.lineTo(8, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    QPainterPath sheet;
    sheet.addRect(16, 14, 12, 15);
    for (int y = 18; y <= 26; y += 4) {
        sheet.moveTo(19, y);
        sheet.lineTo(25, y);
    }
    return QCursor(Draw(arrow, 1, sheet), 1, 1);
}

QCursor ConnectCursor() {
    QPainterPath link;
    link.addRoundedRect(QRectF(-9, -4, 14, 8), 4, 4);
    link.addRoundedRect(QRectF(-5, -4, 14, 8), 4, 4);
    QTransform turn;
    // Points are turned first and moved second, so the link, centred on the origin from -9 to 9,
    // ends up centred on (16, 16).
    turn.translate(16, 16);
    turn.rotate(-45);
    return QCursor(Draw(turn.map(link), 2), 16, 16);
}

QCursor InsertCursor() {
    QPainterPath caret;
    caret.moveTo(8, 22);
    caret.lineTo(16, 8);
    caret.lineTo(24, 22);
    caret.moveTo(16, 8);
    caret.lineTo(16, 28);
    return QCursor(Draw(caret, 2), 16, 8);
}

}  // namespace korvane::platform::qt
