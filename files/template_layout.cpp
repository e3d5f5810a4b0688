#include "files/template_layout.h"

namespace korvane {

std::vector<StyleGroup> TemplateStyleGroups(AppState& app) {
    ChartFormat& f = app.format;
    std::vector<StyleGroup> groups = {
        {&f.Titl1_Font, &f.Titl1_Size, &f.Titl1_BoldItal, &f.Titl1_Color, &f.Titl1_Under,
         StyleKind::Title1},
        {&f.FreeText_Font, &f.FreeText_Size, &f.FreeText_BoldItal, &f.FreeText_Color,
         &f.FreeText_Underline},
        {&f.GlobalText_Font, &f.GlobalText_Size, &f.GlobalText_BoldItal, &f.GlobalText_Color,
         &f.GlobalText_Underline, StyleKind::GlobalText},
        {&f.Titl2_Font, &f.Titl2_Size, &f.Titl2_BoldItal, &f.Titl2_Color, &f.Titl2_Under},
        {&f.Titl3_Font, &f.Titl3_Size, &f.Titl3_BoldItal, &f.Titl3_Color, &f.Titl3_Under},
        {&f.ColHead1_Font, &f.ColHead1_Size, &f.ColHead1_BoldItal, &f.ColHead1_Color,
         &f.ColHead1_Under, StyleKind::Plain, &f.ColHead1A, &f.ColHead1B},
        {&f.ColHead2_Font, &f.ColHead2_Size, &f.ColHead2_BoldItal, &f.ColHead2_Color,
         &f.ColHead2_Under, StyleKind::Plain, &f.ColHead2A, &f.ColHead2B},
        {&f.ColHead3_Font, &f.ColHead3_Size, &f.ColHead3_BoldItal, &f.ColHead3_Color,
         &f.ColHead3_Under, StyleKind::Plain, &f.ColHead3A, &f.ColHead3B},
        {&f.Desc_Font, &f.Desc_Size, &f.Desc_BoldItal, &f.GlobDesc_Color, &f.Desc_Under},
        {&f.Pnum_Font, &f.Pnum_Size, &f.Pnum_BoldItal, &f.PnumText_Color, &f.Pnum_Under},
    };
    for (std::size_t row = 0; row < kHeadingLevels; ++row) {
        groups.push_back({&f.DateLab_Font[row], &f.DateLab_Size[row], &f.DateLab_BoldItal[row],
                          &f.DateLab_Color[row], &f.DateLab_Under[row], StyleKind::DateRow});
    }
    groups.push_back(
        {&f.Curd_Font, &f.Curd_Size, &f.Curd_BoldItal, &f.CurdText_Color, &f.Curd_Under});
    groups.push_back({&f.SymText_Font, &f.SymText_Size, &f.SymText_BoldItal, &f.GlobSymText_Color,
                      &f.SymText_Under});
    groups.push_back({&f.SymDate_Font, &f.SymDate_Size, &f.SymDate_BoldItal, &f.GlobSymDate_Color,
                      &f.SymDate_Under});
    groups.push_back({&f.SymMark_Font, &f.SymMark_Size, &f.SymMark_BoldItal, &f.GlobSymMark_Color,
                      &f.SymMark_Under});
    groups.push_back({&f.Leg_Font, &f.Leg_Size, &f.Leg_BoldItal, &f.LegText_Color, &f.Leg_Under});
    return groups;
}

}  // namespace korvane
