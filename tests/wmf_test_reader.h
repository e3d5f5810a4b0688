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
#include <optional>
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

// A drawing record with the objects and the text colour a player has in force for it.
struct PlayedRecord {
    WmfRecord record;
    std::uint32_t penColor = 0;  // COLORREF 0x00BBGGRR; 0 (black) until a pen is selected
    int penStyle = 0;
    std::uint32_t brushColor = 0xFFFFFF;  // white until a brush is selected
    int brushStyle = 0;
    std::uint32_t textColor = 0;
};

inline std::uint32_t ColorRef(const WmfRecord& r, std::size_t at) {
    return static_cast<std::uint16_t>(r.words.at(at)) |
           (static_cast<std::uint32_t>(static_cast<std::uint16_t>(r.words.at(at + 1))) << 16);
}

// Plays the records as a player keeps its object table (a new object takes the lowest free
// slot), its selections and its saved states, and gives every shape, line and text record
// with what it is drawn in.
inline std::vector<PlayedRecord> Played(const std::vector<WmfRecord>& records) {
    struct Object {
        std::uint16_t kind = 0;  // the create function
        int style = 0;
        std::uint32_t color = 0;
    };
    std::vector<std::optional<Object>> table;
    PlayedRecord state;
    std::vector<PlayedRecord> saved;
    std::vector<PlayedRecord> out;
    for (const WmfRecord& r : records) {
        switch (r.function) {
            case 0x02FA:  // CreatePenIndirect: style, width x, y, colour
            case 0x02FC:  // CreateBrushIndirect: style, colour, hatch
            case 0x02FB: {
                Object o{r.function, r.function == 0x02FB ? 0 : r.words.at(0), 0};
                if (r.function != 0x02FB) o.color = ColorRef(r, r.function == 0x02FA ? 3 : 1);
                std::size_t slot = 0;
                while (slot < table.size() && table[slot]) ++slot;
                if (slot == table.size()) table.emplace_back();
                table[slot] = o;
                break;
            }
            case 0x01F0:  // DeleteObject
                table.at(static_cast<std::size_t>(r.words.at(0))).reset();
                break;
            case 0x012D: {  // SelectObject
                const Object& o = table.at(static_cast<std::size_t>(r.words.at(0))).value();
                if (o.kind == 0x02FA) {
                    state.penColor = o.color;
                    state.penStyle = o.style;
                } else if (o.kind == 0x02FC) {
                    state.brushColor = o.color;
                    state.brushStyle = o.style;
                }
                break;
            }
            case 0x0209:  // SetTextColor
                state.textColor = ColorRef(r, 0);
                break;
            case 0x001E:  // SaveDC
                saved.push_back(state);
                break;
            case 0x0127:  // RestoreDC -1
                if (!saved.empty()) {
                    state = saved.back();
                    saved.pop_back();
                }
                break;
            case 0x0213:  // LineTo, Polygon, Polyline, Ellipse, Rectangle, TextOut, RoundRect
            case 0x0324:
            case 0x0325:
            case 0x0418:
            case 0x041B:
            case 0x0521:
            case 0x061C:
                out.push_back(state);
                out.back().record = r;
                break;
            default:
                break;
        }
    }
    return out;
}

// A palette colour as the metafile writes it.
inline std::uint32_t ColorRefOf(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
           (static_cast<std::uint32_t>(blue) << 16);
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
