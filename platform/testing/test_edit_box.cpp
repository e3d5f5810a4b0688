/*
 * Keeps the box's text as one CR LF separated string and works out lines and caret from it, with
 * key presses ending up as typed text.
 */
#include "platform/testing/test_edit_box.h"

#include <algorithm>

namespace korvane::platform::testing {

void TestEditBox::setText(const std::string& stored) {
    content = stored;
    caret = 0;
    caretAtStart = true;
}

// Empty text gives no lines, but a trailing CR LF gives a last empty one: "a\r\n" yields "a" and
// "".
std::vector<std::string> TestEditBox::lines() const {
    std::vector<std::string> out;
    if (content.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t br = content.find("\r\n", start);
        if (br == std::string::npos) {
            out.push_back(content.substr(start));
            return out;
        }
        out.push_back(content.substr(start, br - start));
        start = br + 2;
    }
}

void TestEditBox::type(const std::string& typed) {
    const std::size_t room =
        static_cast<std::size_t>(std::max(0, limit - static_cast<int>(content.size())));
    content += typed.substr(0, room);
    caret = std::max(0, static_cast<int>(lines().size()) - 1);
    // Tested after the append, so a cut text counts by what was kept.
    caretAtStart = content.empty() || content.ends_with("\r\n");
    if (typed.size() > room && onRefused) onRefused(EditRefusal::TooLong);
}

bool TestEditBox::press(EditKey key) {
    // Without a handler the box gets the key.
    const bool passedOn = onKey ? onKey(key) : true;
    if (passedOn && key == EditKey::Enter) type("\r\n");
    return passedOn;
}

}  // namespace korvane::platform::testing
