#include "platform/font_faces.h"
#include "platform/text.h"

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

}  // namespace

std::string ResolveFaceName(std::string_view classic) {
    for (const FaceMapping& m : kFaceTable)
        if (EqualNoCase(m.classic, classic)) return std::string(m.installed);
    return std::string(classic);
}

}  // namespace korvane::platform
