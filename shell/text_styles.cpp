/*
 * Looks up where ChartFormat keeps the style of a text element. A switch picks the five fields and
 * returns their addresses, not their values, so a caller reads and writes the format through the
 * same result. ChartText, like a value outside the enumeration, ends at the global text style, so
 * no returned pointer is null. The pointers hold only while the ChartFormat passed in lives and
 * stays where it is.
 */
#include "shell/text_styles.h"

#include "shell/chart_format.h"

namespace korvane {

// Each braced list must follow the member order of StyleFields: face, style, size, under, colour.
// The last four are pointers of one type, so a swapped pair would still compile.
StyleFields TextStyleFields(ChartFormat& f, TextElement element) {
    using E = TextElement;
    switch (element) {
        case E::Title1:
            return {&f.Titl1_Font, &f.Titl1_BoldItal, &f.Titl1_Size, &f.Titl1_Under,
                    &f.Titl1_Color};
        case E::Title2:
            return {&f.Titl2_Font, &f.Titl2_BoldItal, &f.Titl2_Size, &f.Titl2_Under,
                    &f.Titl2_Color};
        case E::Title3:
            return {&f.Titl3_Font, &f.Titl3_BoldItal, &f.Titl3_Size, &f.Titl3_Under,
                    &f.Titl3_Color};
        case E::ColumnHeading1:
            return {&f.ColHead1_Font, &f.ColHead1_BoldItal, &f.ColHead1_Size, &f.ColHead1_Under,
                    &f.ColHead1_Color};
        case E::ColumnHeading2:
            return {&f.ColHead2_Font, &f.ColHead2_BoldItal, &f.ColHead2_Size, &f.ColHead2_Under,
                    &f.ColHead2_Color};
        case E::ColumnHeading3:
            return {&f.ColHead3_Font, &f.ColHead3_BoldItal, &f.ColHead3_Size, &f.ColHead3_Under,
                    &f.ColHead3_Color};
        case E::DateRow1:
        case E::DateRow2:
        case E::DateRow3:
        case E::DateRow4: {
            // The four rows share arrays, and the distance from DateRow1 is the index: DateRow3
            // gives k = 2. This needs the four enumerators to stay consecutive.
            const auto k =
                static_cast<std::size_t>(element) - static_cast<std::size_t>(E::DateRow1);
            return {&f.DateLab_Font[k], &f.DateLab_BoldItal[k], &f.DateLab_Size[k],
                    &f.DateLab_Under[k], &f.DateLab_Color[k]};
        }
        case E::PageNumber:
            return {&f.Pnum_Font, &f.Pnum_BoldItal, &f.Pnum_Size, &f.Pnum_Under, &f.PnumText_Color};
        case E::CurrentDate:
            return {&f.Curd_Font, &f.Curd_BoldItal, &f.Curd_Size, &f.Curd_Under, &f.CurdText_Color};
        case E::Description:
            return {&f.Desc_Font, &f.Desc_BoldItal, &f.Desc_Size, &f.Desc_Under, &f.GlobDesc_Color};
        case E::Legend:
            return {&f.Leg_Font, &f.Leg_BoldItal, &f.Leg_Size, &f.Leg_Under, &f.LegText_Color};
        case E::SymbolText:
            return {&f.SymText_Font, &f.SymText_BoldItal, &f.SymText_Size, &f.SymText_Under,
                    &f.GlobSymText_Color};
        case E::SymbolDate:
            return {&f.SymDate_Font, &f.SymDate_BoldItal, &f.SymDate_Size, &f.SymDate_Under,
                    &f.GlobSymDate_Color};
        case E::SymbolMark:
            return {&f.SymMark_Font, &f.SymMark_BoldItal, &f.SymMark_Size, &f.SymMark_Under,
                    &f.GlobSymMark_Color};
        case E::FreeText:
            return {&f.FreeText_Font, &f.FreeText_BoldItal, &f.FreeText_Size, &f.FreeText_Underline,
                    &f.FreeText_Color};
        case E::ChartText:
            break;
    }
    return {&f.GlobalText_Font, &f.GlobalText_BoldItal, &f.GlobalText_Size, &f.GlobalText_Underline,
            &f.GlobalText_Color};
}

}  // namespace korvane
