#pragma once
// Modal message boxes. Results use the old values: 1 OK, 2 Cancel, 6 Yes, 7 No.
#include <string>

namespace korvane::platform {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

enum class MbButtons { Ok, YesNo, YesNoCancel };
enum class MbIcon { None, Stop, Question, Exclamation };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MbButtons buttons = MbButtons::Ok;
    MbIcon icon = MbIcon::None;
    int defaultButton = 1;  // 1-based position of the default button
    friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const MessageBoxRequest& request) = 0;
};

}  // namespace korvane::platform
