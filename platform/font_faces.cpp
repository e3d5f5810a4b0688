#include "platform/font_faces.h"

#include <array>

namespace korvane::platform {

namespace {

struct FaceMapping {
    std::string_view classic;
    std::string_view installed;
};

constexpr std::array kFaceTable{
    // Serif faces, metric-compatible with Times.
    FaceMapping{"Roman", "Liberation Serif"},
    FaceMapping{"TMS RMN", "Liberation Serif"},
    FaceMapping{"Times New Roman", "Liberation Serif"},
    FaceMapping{"Times", "Liberation Serif"},
    // Sans-serif faces, metric-compatible with Helvetica and Arial.
    FaceMapping{"Helv", "Liberation Sans"},
    FaceMapping{"Helvetica", "Liberation Sans"},
    FaceMapping{"Arial", "Liberation Sans"},
    FaceMapping{"Swiss", "Liberation Sans"},
    FaceMapping{"MS Sans Serif", "Liberation Sans"},
    FaceMapping{"System", "Liberation Sans"},
    // Fixed-pitch faces, metric-compatible with Courier.
    FaceMapping{"Modern", "Liberation Mono"},
    FaceMapping{"Courier", "Liberation Mono"},
    FaceMapping{"Courier New", "Liberation Mono"},
    // The script face has no metric twin; a plain serif keeps it legible.
    FaceMapping{"Script", "DejaVu Serif"},
};

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace

std::string ResolveFaceName(std::string_view classic) {
    for (const FaceMapping& m : kFaceTable)
        if (EqualNoCase(m.classic, classic)) return std::string(m.installed);
    return std::string(classic);
}

}  // namespace korvane::platform
