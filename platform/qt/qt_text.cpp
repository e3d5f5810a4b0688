/*
 * Turns the program's 8-bit strings into Qt strings and back, and reduces labels with mnemonics to
 * the text that shows.
 */
#include "platform/qt/qt_text.h"

#include <algorithm>

#include "platform/ansi_text.h"

namespace korvane::platform::qt {

QString ToQString(std::string_view text) {
    // Pure ASCII is already valid UTF-8, so only text with a byte of 0x80 or more goes through
    // StoredTextToUtf8.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const std::string utf8 = StoredTextToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToStdString(const QString& text) {
    return text.toStdString();
}

QString StripMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    // "&Save && E&xit" gives "Save & Exit"; an "&" at the very end is dropped too.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace korvane::platform::qt
