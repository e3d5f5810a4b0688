/*
 * Builds the JSON text of a loaded chart by appending to strings, and reads the tag and template
 * name straight from a chart file's bytes. ChartToJson writes the outer object and calls LineJson
 * for the lines, which calls SymbolJson for the slots, and FreeTextJson for the free texts. Texts
 * pass through JsonString, the one place where characters are converted and escaped, so a new text
 * field has to go through it too. The chart state is only read. The head comes in as an argument
 * because it holds the names as stored in the file, so ReadChartFileHead has to run on the file's
 * bytes first.
 */
#include "files/chart_json.h"

#include <array>
#include <cstdint>
#include <span>

#include "files/file_fields.h"
#include "files/rdfilev2.h"
#include "files/readfil.h"
#include "platform/ansi_text.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

constexpr int kTemplateNameLimit = 100;

void AppendEscaped(std::string& out, char32_t c) {
    static const char* const kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(c >> 4) & 0xF];
    out += kHex[c & 0xF];
}

std::string Triple(std::int16_t a, std::int16_t b, std::int16_t c) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "]";
}

std::string DateJson(const DateRec& d) {
    return Triple(d.month, d.day, d.year);
}

std::string Pair(std::int16_t a, std::int16_t b) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

std::string SymbolJson(const AppState& app, std::int32_t s) {
    const ChartStores& st = app.stores;
    // A slot that names no symbol still yields an entry, so a symbol's position in the array stays
    // equal to its slot number and the slots given in "links" can be looked up. The test also has
    // to come before Sym and SymLink use the index.
    if (!ValidSymbol(st, s)) return "null";
    const SymRec& sym = Sym(st, s);
    const SymLinkRec& link = SymLink(st, s);
    std::string text;
    GetSymText(app, s, text);
    std::string out = "{\"type\":" + std::to_string(sym.Sym_Type);
    out += ",\"date\":" + DateJson(sym.Sym_Date);
    out += ",\"hour\":" + std::to_string(sym.Sym_Hour);
    out += ",\"text\":" + JsonString(text);
    out += ",\"conn\":[" + Pair(link.Conn1_To, link.Conn1_Type) + "," +
           Pair(link.Conn2_To, link.Conn2_Type) + "]";
    out += ",\"links\":[" + Triple(link.Link1_Line, link.Link1_Sym, link.Link1_Type) + "," +
           Triple(link.Link2_Line, link.Link2_Sym, link.Link2_Type) + "]}";
    return out;
}

std::string LineJson(const AppState& app, int line) {
    const ChartStores& st = app.stores;
    const LineRec& rec = Line(st, line);
    std::string out = "{\"texts\":[";
    for (int col = 1; col <= 3; ++col) {
        std::string text;
        GetColumnInfo(app, col, line, text);
        if (col > 1) out += ",";
        out += JsonString(text);
    }
    out += "],\"offset\":" + Pair(rec.offset_type, rec.offset_days) + ",\"symbols\":[";
    // last_sym is the index of the last slot, not a count: 2 gives three entries, slots 0, 1 and
    // 2.
    for (int slot = 0; HasSymbols(rec) && slot <= rec.last_sym; ++slot) {
        if (slot > 0) out += ",";
        out += SymbolJson(app, SymbolAt(st, line, slot));
    }
    return out + "]}";
}

std::string FreeTextJson(const AppState& app, int index) {
    const ChartStores& st = app.stores;
    const TextRec& t = st.TextData[static_cast<std::size_t>(index)];
    std::string face(t.Face_Name.data(), t.Face_Name.size());
    // Face_Name is a fixed array that may be filled to its end without a zero byte. find then
    // returns npos, and substr keeps the whole name.
    face = face.substr(0, face.find('\0'));
    std::string text;
    // The item's text is a slice of the shared CharData. The signs are tested first because a
    // negative value cast to size_t would turn huge. A slice at 10 with length 5 needs at least 15
    // characters in the store; one that doesn't fit leaves the text empty.
    if (t.Char_Len > 0 && t.Char_Pos >= 0 &&
        static_cast<std::size_t>(t.Char_Pos) + static_cast<std::size_t>(t.Char_Len) <=
            st.CharData.size())
        text.assign(st.CharData.data() + t.Char_Pos, static_cast<std::size_t>(t.Char_Len));
    std::string out = "{\"box\":[" + std::to_string(t.Box_Left) + "," + std::to_string(t.Box_Top) +
                      "," + std::to_string(t.Box_Right) + "," + std::to_string(t.Box_Bottom) + "]";
    out += ",\"page\":" + std::to_string(t.Show_Page);
    out += ",\"border\":" + std::to_string(t.Draw_Border);
    out += ",\"back\":" + std::to_string(t.Back_Color);
    out += ",\"color\":" + std::to_string(t.Text_Color);
    out += ",\"face\":" + JsonString(face);
    out += ",\"size\":" + std::to_string(t.Font_Size);
    out += ",\"style\":" + std::to_string(t.Font_BoldItal);
    out += ",\"under\":" + std::to_string(t.Font_Under);
    out += ",\"text\":" + JsonString(text) + "}";
    return out;
}

int LastUsedLine(const ChartStores& st) {
    // Walks back from the smaller of the two line numbers, with ValidLine ahead of each read of a
    // line. Empty lines before the last used one stay in, so array positions match line numbers.
    // With no used line the result is -1 and "lines" becomes an empty array.
    int last = std::min<int>(st.Num_Lines, st.Memory_Lines);
    while (last >= 0 && (!ValidLine(st, last) || IsEmptyLine(Line(st, last)))) --last;
    return last;
}

}  // namespace

std::string JsonString(std::string_view stored) {
    // Bytes of the chart's 8-bit set become their characters; UTF-8 stays as it is.
    const std::string text = platform::StoredTextToUtf8(stored);
    std::string out = "\"";
    for (const char c : text) {
        // As a plain char, a byte from 0x80 up may be negative and would pass the test for control
        // characters below. Unsigned, the bytes of a multibyte UTF-8 character reach the output
        // unchanged.
        const auto b = static_cast<unsigned char>(c);
        switch (b) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (b < 0x20 || b == 0x7F) {
                    AppendEscaped(out, b);
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

ChartFileHead ReadChartFileHead(std::string_view bytes) {
    ChartFileHead head;
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    FieldReader in(span);
    head.tag = in.GetTag();
    // A version-2 chart holds its own format and names no template.
    const ChartVersion* version = ChartVersionOfTag(head.tag);
    // An unknown tag has no version entry and is not treated as version 2, so its name field is
    // still read.
    if (version != nullptr && IsVersion2Chart(version->versno)) return head;
    if (!in.ranOut()) in.GetString(head.templateName, kTemplateNameLimit);
    return head;
}

std::string ChartToJson(const AppState& app, const ChartFileHead& head) {
    const ChartStores& st = app.stores;
    const Calendar& cal = app.calendar;
    const ChartFormat& f = app.format;
    std::string out = "{\"tag\":" + JsonString(head.tag);
    out += ",\"template\":" + JsonString(head.templateName);
    out += ",\"start\":" + DateJson(cal.StartDate);
    out += ",\"end\":" + DateJson(cal.EndDate);
    out += ",\"current\":" + DateJson(cal.CurDate);
    // The std::string is needed here: two character pointers can't be joined with +. The value is
    // a bare JSON true or false, without quotes.
    out += std::string(",\"fixed_current\":") + (cal.bCurdkey != 0 ? "true" : "false");
    out += ",\"titles\":[" + JsonString(f.Titl1) + "," + JsonString(f.Titl2) + "," +
           JsonString(f.Titl3) + "]";
    out += ",\"lines_per_page\":" + std::to_string(f.Lines_Per_Page);
    out += ",\"pages\":" + std::to_string(PageCount(app));
    out += ",\"lines\":[";
    const int last = LastUsedLine(st);
    for (int line = 0; line <= last; ++line) {
        if (line > 0) out += ",";
        out += LineJson(app, line);
    }
    out += "],\"free_texts\":[";
    // nWindows is the index of the last item, so 2 means three items and -1 none. The size test
    // keeps FreeTextJson, which doesn't check its index, inside TextData.
    for (int i = 0; i <= st.nWindows && i < static_cast<int>(st.TextData.size()); ++i) {
        if (i > 0) out += ",";
        out += FreeTextJson(app, i);
    }
    return out + "]}\n";
}

}  // namespace korvane
