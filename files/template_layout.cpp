/*
 * Maps each text element to pointers into the live ChartFormat, so that one list of groups can
 * serve both writing and reading. The groups copy nothing: they are valid only as long as that
 * ChartFormat, and writing through them changes the chart.
 */
#include "files/template_layout.h"

namespace korvane {

namespace {

StyleKind KindOf(TextElement element) {
    switch (element) {
        case TextElement::Title1:
            return StyleKind::Title1;
        case TextElement::ChartText:
            return StyleKind::GlobalText;
        case TextElement::DateRow1:
        case TextElement::DateRow2:
        case TextElement::DateRow3:
        case TextElement::DateRow4:
            return StyleKind::DateRow;
        // Column headings are Plain too; what sets them apart is their heading pointers.
        default:
            return StyleKind::Plain;
    }
}

}  // namespace

StyleGroup StyleGroupOf(ChartFormat& f, TextElement element) {
    const StyleFields s = TextStyleFields(f, element);
    StyleGroup g{s.face, s.size, s.style, s.colour, s.under, KindOf(element)};
    switch (element) {
        case TextElement::ColumnHeading1:
            g.headingA = &f.ColHead1A;
            g.headingB = &f.ColHead1B;
            break;
        case TextElement::ColumnHeading2:
            g.headingA = &f.ColHead2A;
            g.headingB = &f.ColHead2B;
            break;
        case TextElement::ColumnHeading3:
            g.headingA = &f.ColHead3A;
            g.headingB = &f.ColHead3B;
            break;
        default:
            break;
    }
    return g;
}

// The null underline pointer stands for a word that is not in the file. PutStyles uses that
// pointer without a test, so these groups are not for it.
StyleGroup StyleGroupWithoutUnderline(ChartFormat& f, TextElement element) {
    StyleGroup g = StyleGroupOf(f, element);
    g.under = nullptr;
    return g;
}

std::vector<StyleGroup> TemplateStyleGroups(AppState& app) {
    ChartFormat& f = app.format;
    std::vector<StyleGroup> groups;
    // This order is the file order. PutStyles writes the groups one after another without naming
    // the element, so moving an entry would give its style to another element on reading.
    for (TextElement e :
         {TextElement::Title1, TextElement::FreeText, TextElement::ChartText, TextElement::Title2,
          TextElement::Title3, TextElement::ColumnHeading1, TextElement::ColumnHeading2,
          TextElement::ColumnHeading3, TextElement::Description, TextElement::PageNumber,
          TextElement::DateRow1, TextElement::DateRow2, TextElement::DateRow3,
          TextElement::DateRow4, TextElement::CurrentDate, TextElement::SymbolText,
          TextElement::SymbolDate, TextElement::SymbolMark, TextElement::Legend}) {
        groups.push_back(StyleGroupOf(f, e));
    }
    return groups;
}

}  // namespace korvane
