#pragma once
// What `--render` writes, by the output file's extension: one row a format. The writer of
// each format is the caller's (the drawing surfaces are the toolkit's), found by its format.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class RenderFormat { Png, Pdf, Svg, Wmf };

struct RenderFormatRow {
    RenderFormat format;
    std::string_view extension;  // lower case, with its dot
    std::string_view help;       // how the usage text names it
};

inline constexpr std::array kRenderFormats = {
    RenderFormatRow{RenderFormat::Png, ".png", "OUT.png (--dpi D pixels per inch, default 150)"},
    RenderFormatRow{RenderFormat::Pdf, ".pdf", "OUT.pdf"},
    RenderFormatRow{RenderFormat::Svg, ".svg", "OUT.svg"},
    RenderFormatRow{RenderFormat::Wmf, ".wmf", "OUT.wmf"},
};

// The render format an output name asks for, by its extension (any case); nullopt for any
// other.
std::optional<RenderFormat> RenderFormatOf(const std::string& path);

// ".png, .pdf, .svg or .wmf".
std::string RenderExtensionList();

// The formats as the usage text names them.
std::string RenderFormatHelp();

}  // namespace korvane
