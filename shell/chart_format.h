#pragma once
// The chart's format settings: everything that gives a chart its look, kept in its template.
//
// The settings come in groups. Each group but the last is a base struct whose default member
// initialisers are the settings' start-up values; initvars (shell/init.h) resets a chart's
// format by assigning a fresh group, so the values live in one place. The last group,
// UnresetFormat, holds the settings that have no start-up value: they are 0 (or empty)
// when the program starts and keep whatever a template or a dialog gave them when initvars
// runs again. Calendar settings are in Calendar, month and weekday names in NameTables,
// page areas in PageGeometry.
//
// Colours are palette indices 0-13 (kBlackIndex, kWhiteIndex); a text colour of 99
// (kChartTextColor) means the chart's text colour. Strings carry their stored byte limits in
// a comment; the limit counts the terminating zero of the stored form.
#include <array>
#include <cstdint>
#include <string>

namespace korvane {

inline constexpr std::int16_t kWhiteIndex = 0;
inline constexpr std::int16_t kBlackIndex = 13;
inline constexpr std::int16_t kChartTextColor = 99;
inline constexpr int kPaletteSize = 14;
inline constexpr int kHeadingLevels = 4;
inline constexpr int kLegendEntries = 15;
inline constexpr int kSymbolTools = 16;
inline constexpr int kConnectorTools = 10;
inline constexpr int kTaskLinkTools = 4;

template <int N>
using Int16s = std::array<std::int16_t, N>;

// Drawing switches that follow the dates (Parts on symbols and connectors).
struct DateSensitivityFormat {
    std::int16_t bSymDateSens = 0;
    std::int16_t bConnDateSens = 0;
    friend bool operator==(const DateSensitivityFormat&, const DateSensitivityFormat&) = default;
};

// Date headings: up to four levels above and below the schedule.
struct DateHeadingFormat {
    std::int16_t NumHeadings = 1;  // index of the last level in use
    Int16s<kHeadingLevels> HeadType = {1, 2, 3, 0};
    Int16s<kHeadingLevels> HeadSubType = {1, 1, 1, 0};
    Int16s<kHeadingLevels> HeadFreq = {1, 1, 1, 1};
    Int16s<kHeadingLevels> StartVal = {1, 1, 1, 1};
    Int16s<kHeadingLevels> Date_Heading_Levels_Top = {1, 1, 1, 1};
    std::int16_t Date_Heading_Top = 1;
    Int16s<kHeadingLevels> Date_Heading_Levels_Bottom = {0, 0, 0, 0};
    std::int16_t Date_Heading_Bottom = 0;
    Int16s<2> DHFLAGS = {0, 4};
    friend bool operator==(const DateHeadingFormat&, const DateHeadingFormat&) = default;
};

// Vertical and horizontal grid lines (chart defaults).
struct GridFormat {
    std::int16_t VertYearly_Freq = 1;
    std::int16_t VertFYearly_Freq = 1;
    std::int16_t VertQuarterly_Freq = 1;
    std::int16_t VertMonthly_Freq = 1;
    std::int16_t VertWeekly_Freq = 1;
    std::int16_t VertDaily_Freq = 1;
    std::int16_t VertHourly_Freq = 1;
    std::int16_t VertYearly_Color = kBlackIndex;
    std::int16_t VertFYearly_Color = kBlackIndex;
    std::int16_t VertQuarterly_Color = kBlackIndex;
    std::int16_t VertMonthly_Color = kBlackIndex;
    std::int16_t VertWeekly_Color = kBlackIndex;
    std::int16_t VertDaily_Color = kBlackIndex;
    std::int16_t VertHourly_Color = kBlackIndex;
    std::int16_t bVertYearly = 0;
    std::int16_t bVertFYearly = 0;
    std::int16_t bVertQuarterly = 0;
    std::int16_t bVertMonthly = 0;
    std::int16_t bVertWeekly = 0;
    std::int16_t bVertDaily = 0;
    std::int16_t bHorzGraph = 0;
    std::int16_t bHorzDesc = 0;
    std::int16_t bHorzOptCol1 = 0;
    std::int16_t bHorzOptCol2 = 0;
    std::int16_t HorzGrid_Type = 0;
    std::int16_t HorzGrid_Color = kBlackIndex;
    std::int16_t MajorGrid = 1000;
    std::int16_t MinorGrid = 1006;
    std::int16_t ThrdGrid = -1;
    friend bool operator==(const GridFormat&, const GridFormat&) = default;
};

// Page layout (lengths in inches).
struct PageLayoutFormat {
    double xuser_inch = 11.0;  // paper width
    double yuser_inch = 8.5;   // paper height
    double Chart_Horz = 10.5;  // chart width
    double Chart_Vert = 8.0;   // chart height
    float Col1_Width = 3.0f;   // description column
    float OptCol1_Width = 0.0f;
    float OptCol2_Width = 0.0f;
    double Legend_Ht = 0.0;
    std::int16_t Lines_Per_Page = 7;
    friend bool operator==(const PageLayoutFormat&, const PageLayoutFormat&) = default;
};

// Title lines, column headings, page number and current-date line.
struct TitleFormat {
    std::string Titl1;           // 100 bytes
    std::string Titl2;           // 100 bytes
    std::string Titl3;           // 100 bytes
    std::int16_t Titl_Just = 1;  // 0 left, 1 centre, 2 right
    std::string ColHead1A;       // 60 bytes each
    std::string ColHead1B;
    std::string ColHead2A;
    std::string ColHead2B;
    std::string ColHead3A;
    std::string ColHead3B;
    std::int16_t bPageNo = 1;
    std::int16_t bCurDate = 1;
    std::int16_t bShowCurDateLine = 1;
    std::int16_t CurdLine_Color = kBlackIndex;
    std::int16_t CurdLine_Thickness = 1;
    std::int16_t CurdLine_Pattern = 1;
    friend bool operator==(const TitleFormat&, const TitleFormat&) = default;
};

// Text styles: faces (60 bytes each), sizes in points, style words 0-3.
struct TextStyleFormat {
    std::string Default_Font = "Roman";
    std::string GlobalText_Font = "Roman";
    std::string Titl1_Font = "Roman";
    std::string Titl2_Font = "Roman";
    std::string Titl3_Font = "Roman";
    std::string Desc_Font = "Roman";
    std::string Pnum_Font = "Roman";
    std::array<std::string, kHeadingLevels> DateLab_Font = {"Roman", "Roman", "Roman", "Roman"};
    std::string Curd_Font = "Roman";
    std::string FreeText_Font = "Roman";
    std::string SymText_Font = "Roman";
    std::string Leg_Font = "Roman";
    std::string ColHead1_Font = "Roman";
    std::string ColHead2_Font = "Roman";
    std::string ColHead3_Font = "Roman";
    std::int16_t Titl1_Size = 24;
    std::int16_t Titl2_Size = 18;
    std::int16_t Titl3_Size = 18;
    std::int16_t Desc_Size = 18;
    std::int16_t Pnum_Size = 12;
    std::int16_t Curd_Size = 12;
    std::int16_t SymText_Size = 12;
    Int16s<kHeadingLevels> DateLab_Size = {14, 14, 14, 14};
    std::int16_t Leg_Size = 14;
    std::int16_t ColHead1_Size = 10;
    std::int16_t ColHead2_Size = 10;
    std::int16_t ColHead3_Size = 10;
    std::int16_t Titl1_BoldItal = 0;
    std::int16_t Titl2_BoldItal = 0;
    std::int16_t Titl3_BoldItal = 0;
    std::int16_t Desc_BoldItal = 0;
    Int16s<kHeadingLevels> DateLab_BoldItal = {0, 0, 0, 0};
    std::int16_t Leg_BoldItal = 0;
    friend bool operator==(const TextStyleFormat&, const TextStyleFormat&) = default;
};

// Colours of the page furniture and the chart defaults.
struct ColourFormat {
    std::int16_t black_index = kBlackIndex;
    std::int16_t white_index = kWhiteIndex;
    std::int16_t Background_Color = kWhiteIndex;
    std::int16_t Frame_Color = kBlackIndex;
    std::int16_t Frame_Thickness = 2;
    std::int16_t bFrame_Rounded = 0;
    std::int16_t GlobalText_Color = kBlackIndex;
    std::int16_t Default_Color = kBlackIndex;
    std::int16_t GlobSym_Color = kBlackIndex;
    std::int16_t GlobSym2_Color = kBlackIndex;
    std::int16_t GlobConn_Color = kBlackIndex;
    std::int16_t DefaultSym1Out_Color = kBlackIndex;
    std::int16_t DefaultSym2Out_Color = kBlackIndex;
    std::int16_t DefaultSym1Mark_Color = kBlackIndex;
    std::int16_t DefaultSym2Mark_Color = kBlackIndex;
    std::int16_t LegSym_Color = kBlackIndex;
    std::int16_t LegConn_Color = kBlackIndex;
    std::int16_t GlobDesc_Color = kChartTextColor;
    std::int16_t GlobSymText_Color = kChartTextColor;
    std::int16_t ColHead1_Color = kChartTextColor;
    std::int16_t ColHead2_Color = kChartTextColor;
    std::int16_t ColHead3_Color = kChartTextColor;
    std::int16_t PnumText_Color = kChartTextColor;
    std::int16_t CurdText_Color = kChartTextColor;
    std::int16_t LegText_Color = kChartTextColor;
    std::int16_t Titl1_Color = kChartTextColor;
    std::int16_t Titl2_Color = kChartTextColor;
    std::int16_t Titl3_Color = kChartTextColor;
    Int16s<kHeadingLevels> DateLab_Color = {kChartTextColor, kChartTextColor, kChartTextColor,
                                            kChartTextColor};
    friend bool operator==(const ColourFormat&, const ColourFormat&) = default;
};

// Symbol defaults and the legend entries.
struct SymbolLegendFormat {
    std::int16_t DefaultSym1 = 3;
    std::int16_t DefaultSym2 = 1;
    std::int16_t DefaultConn = 8;
    std::int16_t DefaultSymDate_Disp = 2;
    std::int16_t DefaultSymDate_Type = 1;
    std::int16_t DefaultSymDate_Just = 1;
    std::int16_t DefaultSymText_Just = 1;
    std::int16_t DefaultSymText_Disp = 0;
    double Sym_Size = 1.0;
    std::int16_t LegOrient = 1;
    Int16s<kLegendEntries> EachLeg_Type = {-1, -1, -1, -1, -1, -1, -1, -1,
                                           -1, -1, -1, -1, -1, -1, -1};
    Int16s<kLegendEntries> EachLeg_Plotx = {-1, -1, -1, -1, -1, -1, -1, -1,
                                            -1, -1, -1, -1, -1, -1, -1};
    Int16s<kLegendEntries> EachLeg_Ploty = {-1, -1, -1, -1, -1, -1, -1, -1,
                                            -1, -1, -1, -1, -1, -1, -1};
    Int16s<kLegendEntries> EachLeg_Mark{};
    Int16s<kLegendEntries> EachLeg2_Mark{};
    Int16s<kLegendEntries> EachLeg_SymType1{};
    Int16s<kLegendEntries> EachLeg_SymType2{};
    Int16s<kLegendEntries> EachLeg_ConnType{};
    std::array<std::string, kLegendEntries> EachLeg_Text;       // 50 bytes each
    std::array<std::string, kLegendEntries> EachLegLine2_Text;  // 50 bytes each
    friend bool operator==(const SymbolLegendFormat&, const SymbolLegendFormat&) = default;
};

// The toolbox's styles: 16 symbol tools, 10 connector tools, 4 task-link tools (inittools).
// Some start-up fill colours (14 and above) lie outside the palette; drawing corrects them.
struct ToolboxFormat {
    Int16s<kSymbolTools> Tool_Sym_Type = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Int16s<kSymbolTools> Tool_Sym_FillColor = {4, 2,  3,  14, 5,  6,  7,  12,
                                               9, 10, 11, 12, 13, 14, 15, 16};
    Int16s<kSymbolTools> Tool_Sym_OutColor = {13, 13, 13, 13, 13, 13, 13, 13,
                                              13, 13, 13, 13, 13, 13, 13, 13};
    Int16s<kSymbolTools> Tool_Sym_MarkColor = {13, 13, 13, 13, 13, 13, 13, 13,
                                               13, 13, 13, 13, 13, 13, 13, 13};
    Int16s<kSymbolTools> Tool_Sym_FillPatt{};
    Int16s<kSymbolTools> Tool_Sym_Mark{};
    Int16s<kSymbolTools> Tool_Sym_Format{};
    std::array<char, kSymbolTools> Tool_Sym_MarkLet = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    Int16s<kConnectorTools> Tool_Conn_Type = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Int16s<kConnectorTools> Tool_Conn_FillColor = {6, 2, 12, 18, 5, 6, 7, 8, 9, 10};
    Int16s<kConnectorTools> Tool_Conn_OutColor = {13, 13, 12, 18, 13, 13, 13, 13, 13, 13};
    Int16s<kConnectorTools> Tool_Conn_FillPatt{};
    Int16s<kConnectorTools> Tool_Conn_LinePatt{};
    Int16s<kTaskLinkTools> Tool_Vconn_Color = {13, 13, 13, 13};
    Int16s<kTaskLinkTools> Tool_Vconn_LinePatt = {0, 1, 2, 3};
    Int16s<kTaskLinkTools> Tool_Vconn_Type{};
    friend bool operator==(const ToolboxFormat&, const ToolboxFormat&) = default;
};

// The fixed 14-colour palette (initcolors): red, green and blue of colours 0-13.
struct PaletteFormat {
    Int16s<kPaletteSize> redval = {255, 192, 255, 255, 0, 0, 0, 255, 255, 0, 128, 128, 255, 0};
    Int16s<kPaletteSize> greenval = {255, 192, 0, 255, 255, 255, 0, 0, 255, 255, 255, 128, 0, 0};
    Int16s<kPaletteSize> blueval = {255, 192, 0, 0, 0, 255, 255, 255, 128, 128, 255, 255, 128, 0};
    friend bool operator==(const PaletteFormat&, const PaletteFormat&) = default;
};

// Settings without a start-up value: 0 or empty when the program starts, then whatever a
// template or a dialog last gave them. initvars leaves them alone.
struct UnresetFormat {
    // Vertical grid: the hourly switch and the line types of every kind.
    std::int16_t bVertHourly = 0;
    std::int16_t VertYearly_Line = 0;
    std::int16_t VertFYearly_Line = 0;
    std::int16_t VertQuarterly_Line = 0;
    std::int16_t VertMonthly_Line = 0;
    std::int16_t VertWeekly_Line = 0;
    std::int16_t VertDaily_Line = 0;
    std::int16_t VertHourly_Line = 0;

    // Text style parts the start-up values do not name.
    std::int16_t GlobalText_Size = 0;
    std::int16_t GlobalText_BoldItal = 0;
    std::int16_t GlobalText_Underline = 0;
    std::int16_t FreeText_Size = 0;
    std::int16_t FreeText_BoldItal = 0;
    std::int16_t FreeText_Underline = 0;
    std::int16_t FreeText_Color = 0;
    std::int16_t Pnum_BoldItal = 0;
    std::int16_t Curd_BoldItal = 0;
    std::int16_t SymText_BoldItal = 0;
    std::int16_t ColHead1_BoldItal = 0;
    std::int16_t ColHead2_BoldItal = 0;
    std::int16_t ColHead3_BoldItal = 0;
    std::int16_t Titl1_Under = 0;
    std::int16_t Titl2_Under = 0;
    std::int16_t Titl3_Under = 0;
    std::int16_t Desc_Under = 0;
    std::int16_t Pnum_Under = 0;
    Int16s<kHeadingLevels> DateLab_Under{};
    std::int16_t Curd_Under = 0;
    std::int16_t SymText_Under = 0;
    std::int16_t Leg_Under = 0;
    std::int16_t ColHead1_Under = 0;
    std::int16_t ColHead2_Under = 0;
    std::int16_t ColHead3_Under = 0;
    std::string SymDate_Font;  // 60 bytes
    std::int16_t SymDate_Size = 0;
    std::int16_t SymDate_BoldItal = 0;
    std::int16_t SymDate_Under = 0;
    std::int16_t GlobSymDate_Color = 0;
    std::string SymMark_Font;  // 60 bytes
    std::int16_t SymMark_Size = 0;
    std::int16_t SymMark_BoldItal = 0;
    std::int16_t SymMark_Under = 0;
    std::int16_t GlobSymMark_Color = 0;

    std::string Today_String;  // 30 bytes: the current-date label
    std::int16_t DefaultMark = 0;

    // Legend layout and the entries' switches.
    std::int16_t LegDown = 0;
    std::int16_t LegAccross = 0;
    Int16s<kLegendEntries> bLegSym1{};
    Int16s<kLegendEntries> bLegSym2{};
    Int16s<kLegendEntries> bLegConn{};

    // Calendar switches saved with the template: weekends excluded (no dialog sets it) and
    // fiscal-year headings shown one year on.
    std::int16_t bWeekends = 0;
    std::int16_t Add_1_Year = 0;

    // Display switches saved with the template.
    std::int16_t bShowGuides = 0;
    std::int16_t bGrayScale = 0;
    std::int16_t bRasterGDI = 0;
    friend bool operator==(const UnresetFormat&, const UnresetFormat&) = default;
};

struct ChartFormat : DateSensitivityFormat,
                     DateHeadingFormat,
                     GridFormat,
                     PageLayoutFormat,
                     TitleFormat,
                     TextStyleFormat,
                     ColourFormat,
                     SymbolLegendFormat,
                     ToolboxFormat,
                     PaletteFormat,
                     UnresetFormat {
    friend bool operator==(const ChartFormat&, const ChartFormat&) = default;
};

}  // namespace korvane
