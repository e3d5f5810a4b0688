#pragma once
// Text and geometry conversions between the platform's plain values and Qt's.
#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace korvane::platform::qt {

// The program's strings are UTF-8; a stored chart text may hold bytes of the chart's 8-bit
// character set instead (platform/ansi_text.h).
QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);

// The text a control shows for a label with mnemonics when nothing takes the mnemonic:
// "&&" becomes "&" and a single "&" is dropped.
QString StripMnemonics(const QString& text);

inline QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}
inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}
inline Rect ToRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace korvane::platform::qt
