#pragma once
// Where the format keeps the text style of each part of the chart that has a style of its
// own. The one home of those fields: the style dialogs, the template files of every version
// and the fonts of the pass reach them through it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane {

struct ChartFormat;

enum class TextElement {
    Title1,
    Title2,
    Title3,
    ColumnHeading1,
    ColumnHeading2,
    ColumnHeading3,
    DateRow1,  // the date-heading rows, 1 to 4 in order
    DateRow2,
    DateRow3,
    DateRow4,
    PageNumber,
    CurrentDate,
    Description,
    Legend,
    SymbolText,
    SymbolDate,
    SymbolMark,
    FreeText,
    ChartText,  // the chart's default style, which every kind of text takes the face of
};

// The date-heading row `row` (0 to 3).
constexpr TextElement DateRowElement(std::size_t row) {
    return static_cast<TextElement>(static_cast<std::size_t>(TextElement::DateRow1) + row);
}

// Where a text style is kept: its face, style code (0-3), point size, underline flag and
// colour (a palette index, 99 the chart's text colour).
struct StyleFields {
    std::string* face = nullptr;
    std::int16_t* style = nullptr;
    std::int16_t* size = nullptr;
    std::int16_t* under = nullptr;
    std::int16_t* colour = nullptr;
};

StyleFields TextStyleFields(ChartFormat& f, TextElement element);

}  // namespace korvane
