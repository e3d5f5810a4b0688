/*
 * Builds the program's message boxes and hands them to the message box service in app.sys. The
 * public functions differ in where the text comes from (message table, formatted value or literal)
 * and in the icon; they meet in Show, which adds the single OK button. FormatOneValue does its own
 * scan of the format, so that snprintf only ever sees one checked integer conversion.
 */
#include "shell/okmessag.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/text.h"
#include "resources/message_table.h"

namespace korvane {

namespace {

using platform::MbButtons;
using platform::MbIcon;
using platform::MessageBoxRequest;

int Show(AppState& app, std::string text, std::string caption, MbIcon icon) {
    // Without a message box service the call does nothing and returns 0, so callers need no check
    // of their own.
    if (app.sys.messageBoxes == nullptr) return 0;
    MessageBoxRequest request;
    request.text = std::move(text);
    request.caption = std::move(caption);
    request.buttons = MbButtons::Ok;
    request.icon = icon;
    return app.sys.messageBoxes->show(request);
}

std::string Caption() {
    return LoadMessageText(kMsgMessageFromKorvane);
}

bool IsFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '0' || c == '#';
}
using platform::IsDigit;
// Length modifiers, '*', 's' and 'n' are not accepted, so a conversion that passes always matches
// the one int handed to snprintf.
bool IsIntegerConversion(char c) {
    return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X';
}

// Formats the value by one conversion whose text (flags, width, letter) has been checked.
std::string FormatConversion(std::string_view conversion, int value) {
    const std::string fmt(conversion);
    const char letter = conversion.back();
    char out[64];
    int written = 0;
    if (letter == 'd' || letter == 'i') {
        written = std::snprintf(out, sizeof out, fmt.c_str(), value);
    } else {
        // The value is a 16-bit quantity: a negative one shows as its 16-bit pattern.
        const unsigned int bits = (value < 0 && value >= INT16_MIN)
                                      ? static_cast<std::uint16_t>(value)
                                      : static_cast<unsigned int>(value);
        written = std::snprintf(out, sizeof out, fmt.c_str(), bits);
    }
    if (written < 0) return fmt;
    // snprintf returns the length it wanted, not what it wrote: a width of 99 reports 99 while out
    // holds 63 characters, hence the minimum.
    return std::string(out,
                       std::min<std::size_t>(static_cast<std::size_t>(written), sizeof out - 1));
}

}  // namespace

int ShowMessage(AppState& app, int id, int kind) {
    // Checked before the table is read, so a bad number shows no box at all.
    if (id < 0 || id > kMaxMessageId) return 0;
    return Show(app, LoadMessageText(id), Caption(),
                kind == kPlainMessage ? MbIcon::None : MbIcon::Stop);
}

std::string FormatOneValue(std::string_view format, int value) {
    std::string result;
    bool used = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            i += 2;
            continue;
        }
        // Scan flags and a width of at most two digits, then the conversion letter.
        std::size_t j = i + 1;
        while (j < format.size() && IsFlag(format[j])) ++j;
        std::size_t digits = 0;
        // A third digit ends the scan without a conversion letter, so "%123d" is shown as written.
        while (j < format.size() && IsDigit(format[j]) && digits < 2) {
            ++j;
            ++digits;
        }
        if (!used && j < format.size() && IsIntegerConversion(format[j])) {
            // For "%05d" at i = 0, j stops at 3 and the four characters go on; 42 becomes "00042".
            // Once used is set, "%d of %d" with 5 gives "5 of %d".
            result += FormatConversion(format.substr(i, j - i + 1), value);
            used = true;
            i = j + 1;
            continue;
        }
        result += c;  // not the one conversion: shown as written
        ++i;
    }
    return result;
}

int OkMessageBox(AppState& app, const char* format, int value) {
    // A null format still shows a box, with empty text.
    const std::string text = format == nullptr ? std::string() : FormatOneValue(format, value);
    return Show(app, text, Caption(), MbIcon::Question);
}

int ProblemMessageBox(AppState& app, std::string_view text) {
    return Show(app, std::string(text), Caption(), MbIcon::Stop);
}

int KvnErrorMsg(AppState& app, std::string_view text, std::string_view caption) {
    return Show(app, std::string(text), std::string(caption), MbIcon::Stop);
}

int MemoryErrMsg(AppState& app) {
    return Show(app, "Can't display dialog box", Caption(), MbIcon::Exclamation);
}

}  // namespace korvane
