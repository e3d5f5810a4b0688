#pragma once
// Reads metafile bytes back into records for tests: the function and the parameter words of
// each record after the 18-byte header, in order. Independent of the recorder's own code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace korvane::testing {

struct WmfRecord {
    std::uint16_t function = 0;
    std::vector<std::int16_t> words;
    friend bool operator==(const WmfRecord&, const WmfRecord&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const WmfRecord& r) {
    char name[8];
    std::snprintf(name, sizeof name, "%04X", r.function);
    os << "{0x" << name << ":";
    for (std::int16_t w : r.words) os << ' ' << w;
    return os << '}';
}

inline WmfRecord Rec(std::uint16_t function, std::initializer_list<int> words = {}) {
    WmfRecord r{function, {}};
    for (int w : words) r.words.push_back(static_cast<std::int16_t>(w));
    return r;
}

inline std::uint16_t Word16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::uint32_t Word32(std::span<const std::uint8_t> b, std::size_t at) {
    return Word16(b, at) | (static_cast<std::uint32_t>(Word16(b, at + 2)) << 16);
}

// The records of a metafile whose header starts at `offset` (22 for a placeable file).
// Stops at the first record that does not fit.
inline std::vector<WmfRecord> Records(std::span<const std::uint8_t> bytes, std::size_t offset = 0) {
    std::vector<WmfRecord> out;
    std::size_t at = offset + 18;
    while (at + 6 <= bytes.size()) {
        const std::uint32_t size = Word32(bytes, at);
        if (size < 3 || at + 2 * static_cast<std::size_t>(size) > bytes.size()) break;
        WmfRecord r{Word16(bytes, at + 4), {}};
        for (std::uint32_t i = 3; i < size; ++i)
            r.words.push_back(static_cast<std::int16_t>(Word16(bytes, at + 2 * i)));
        out.push_back(r);
        at += 2 * static_cast<std::size_t>(size);
    }
    return out;
}

// The records with one of the functions.
inline std::vector<WmfRecord> OfFunction(const std::vector<WmfRecord>& records,
                                         std::uint16_t function) {
    std::vector<WmfRecord> out;
    for (const WmfRecord& r : records)
        if (r.function == function) out.push_back(r);
    return out;
}

// The bytes of a TextOut record's string.
inline std::string TextOutString(const WmfRecord& r) {
    std::string s;
    const auto count = static_cast<std::size_t>(r.words.at(0));
    for (std::size_t i = 0; i < count; ++i) {
        const auto w = static_cast<std::uint16_t>(r.words.at(1 + i / 2));
        s.push_back(static_cast<char>(i % 2 == 0 ? (w & 0xFF) : (w >> 8)));
    }
    return s;
}

// Whether libwmf's wmf2svg is on PATH.
inline bool HaveWmf2Svg() {
    return std::system("command -v wmf2svg >/dev/null 2>&1") == 0;
}

// libwmf draws text with the 13 standard PostScript faces and finds their files through a
// font map. Debian installs those Type 1 files only as a recommendation of the library, so
// the tests map the faces to the TrueType fonts the program's setup installs (Liberation,
// else DejaVu), which libwmf's FreeType reads as well. "" when neither is there.
inline std::string WriteFontmap(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    struct Face {
        const char* ps;
        const char* liberation;
        const char* dejavu;
    };
    const Face faces[] = {
        {"Helvetica", "LiberationSans-Regular", "DejaVuSans"},
        {"Helvetica-Bold", "LiberationSans-Bold", "DejaVuSans-Bold"},
        {"Helvetica-Oblique", "LiberationSans-Italic", "DejaVuSans-Oblique"},
        {"Helvetica-BoldOblique", "LiberationSans-BoldItalic", "DejaVuSans-BoldOblique"},
        {"Times-Roman", "LiberationSerif-Regular", "DejaVuSerif"},
        {"Times-Bold", "LiberationSerif-Bold", "DejaVuSerif-Bold"},
        {"Times-Italic", "LiberationSerif-Italic", "DejaVuSerif-Italic"},
        {"Times-BoldItalic", "LiberationSerif-BoldItalic", "DejaVuSerif-BoldItalic"},
        {"Courier", "LiberationMono-Regular", "DejaVuSansMono"},
        {"Courier-Bold", "LiberationMono-Bold", "DejaVuSansMono-Bold"},
        {"Courier-Oblique", "LiberationMono-Italic", "DejaVuSansMono-Oblique"},
        {"Courier-BoldOblique", "LiberationMono-BoldItalic", "DejaVuSansMono-BoldOblique"},
        {"Symbol", "LiberationSans-Regular", "DejaVuSans"},
    };
    const fs::path liberation = "/usr/share/fonts/truetype/liberation2";
    const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
    std::string map;
    for (const Face& f : faces) {
        fs::path file = liberation / (std::string(f.liberation) + ".ttf");
        if (!fs::exists(file)) file = dejavu / (std::string(f.dejavu) + ".ttf");
        if (!fs::exists(file)) return {};
        map += "/" + std::string(f.ps) + " (" + file.string() + ") ;\n";
    }
    const fs::path path = dir / "Fontmap";
    std::ofstream(path) << map;
    return path.string();
}

// Runs wmf2svg over the bytes; the SVG text, or "" with `failure` telling why. Anything
// wmf2svg says on its outputs counts as a complaint.
inline std::string ConvertWithWmf2Svg(std::span<const std::uint8_t> bytes, const std::string& tag,
                                      std::string& failure) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("korvane_wmf2svg_" + tag + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "chart.wmf";
    const fs::path out = dir / "chart.svg";
    const fs::path log = dir / "wmf2svg.log";
    const std::string fontmap = WriteFontmap(dir);
    if (fontmap.empty()) {
        failure = "no TrueType fonts for wmf2svg's font map";
        return {};
    }
    {
        std::ofstream f(in, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    fs::remove(out);
    const std::string cmd = "wmf2svg --wmf-gs-fontmap='" + fontmap + "' -o '" + out.string() +
                            "' '" + in.string() + "' >'" + log.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream logFile(log);
    std::string logText((std::istreambuf_iterator<char>(logFile)),
                        std::istreambuf_iterator<char>());
    if (rc != 0 || !logText.empty()) {
        failure = "wmf2svg exit " + std::to_string(rc) + ": " + logText;
        return {};
    }
    std::ifstream svgFile(out);
    std::string svg((std::istreambuf_iterator<char>(svgFile)), std::istreambuf_iterator<char>());
    if (svg.empty()) failure = "wmf2svg wrote no SVG";
    return svg;
}

}  // namespace korvane::testing
