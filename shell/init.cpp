/*
 * Puts the chart's settings back to their start-up values by assigning freshly constructed groups
 * over the matching parts of the state, and by setting single fields where no group is used.
 * initvars is the full reset and calls the smaller functions in turn; initvars2 sets a shorter
 * list of fields and leaves most of the format as it was. Both end by passing the drawing objects
 * to NullObjects.
 */
#include "shell/init.h"

#include <optional>

#include "drawing/makeobjs.h"
#include "timescale/internat.h"

namespace korvane {

namespace {

// The toolbox sits this far from the right edge of the client area after a reset.
constexpr int kToolboxResetRightGap = 90;
constexpr int kToolboxResetTop = 5;

// Each assignment replaces just one base part of the format with its defaults. The palette and
// toolbox parts are left to initcolors and inittools, so a caller wanting a full reset must run
// those too.
void resetFormatGroups(ChartFormat& f) {
    static_cast<DateSensitivityFormat&>(f) = DateSensitivityFormat{};
    static_cast<DateHeadingFormat&>(f) = DateHeadingFormat{};
    static_cast<GridFormat&>(f) = GridFormat{};
    static_cast<PageLayoutFormat&>(f) = PageLayoutFormat{};
    static_cast<TitleFormat&>(f) = TitleFormat{};
    static_cast<TextStyleFormat&>(f) = TextStyleFormat{};
    static_cast<ColourFormat&>(f) = ColourFormat{};
    static_cast<SymbolLegendFormat&>(f) = SymbolLegendFormat{};
}

// The page areas that have start-up values; the drawing pass recomputes them all.
void resetPageAreas(PageGeometry& g) {
    g.CHART_LEFT = 800;
    g.CHART_RT = 9250;
    g.COL1_LEFT = g.CHART_LEFT;
    g.COL1_RT = 2500;
    g.GRAPH_LEFT = 2500;
    g.MIN_BOT = 2500;
    g.GRAPH_RT = 9250;
    g.GRAPH_BOT = 9250;
    g.LEG_TOP = 9250;
    g.LEG_BOT = 9250;
    g.MAJ_TOP = 1800;
    g.MAJ_BOT = 2000;
    // Both sizes copy CHART_RT, so they come after it is set and start at 9250.
    g.logical_pix_x = g.CHART_RT;
    g.logical_pix_y = g.CHART_RT;
    g.OPTCOL1_LEFT = 0;
    g.OPTCOL1_RT = 0;
    g.OPTCOL2_LEFT = 0;
    g.OPTCOL2_RT = 0;
}

// The value -1 means none: nWindows, for example, is used as the index of the last text item, so 0
// would already stand for one item.
void resetStoreCounters(ChartStores& st) {
    st.nWindows = -1;
    st.LastSym = -1;
    st.desclen = -1;
    st.symtextlen = -1;
}

}  // namespace

void initBoolvars(AppState& app) {
    static_cast<ModeFlags&>(app.view) = ModeFlags{};
}

void initcolors(ChartFormat& format) {
    static_cast<PaletteFormat&>(format) = PaletteFormat{};
}

void inittools(ChartFormat& format) {
    static_cast<ToolboxFormat&>(format) = ToolboxFormat{};
}

void initvars(AppState& app) {
    // Must be read before resetFormatGroups overwrites it, or the comparison at the end could
    // never see a change.
    const std::int16_t oldBackground = app.format.Background_Color;

    static_cast<InteractionDefaults&>(app.view) = InteractionDefaults{};
    // Comes after the defaults are assigned, which would otherwise overwrite the position. A
    // client area 800 wide puts the toolbox at 710; without a window the default position stays.
    if (app.sys.window) {
        app.view.ToolX = app.sys.window->clientSize().cx - kToolboxResetRightGap;
        app.view.ToolY = kToolboxResetTop;
    }
    resetStoreCounters(app.stores);
    initBoolvars(app);

    // Without a clock the calendar starts from a default-constructed date.
    InitCalendar(app.calendar, app.sys.clock ? app.sys.clock->today() : platform::CivilDate{});
    app.calendar.Cum_Start = 0;
    InitNameTables(app.names);

    resetFormatGroups(app.format);
    initcolors(app.format);
    inittools(app.format);
    app.stores.Num_Lines = 6;
    resetPageAreas(app.geometry);

    app.files.TemplateName = "DEFAULT.KTP";
    app.files.szUntitled = "(untitled)";

    // The window paints its background in the chart's background colour: when that was
    // another colour, the whole window is painted again in white.
    if (oldBackground != app.format.Background_Color && app.sys.window)
        app.sys.window->invalidate(std::nullopt, true);

    NullObjects(app.objects);
}

// Unlike initvars it leaves Num_Lines, the template name, the palette and the toolbox styles
// alone, but it does clear the three titles and the rounded frame. The toolbox position and the
// calendar's other settings also stay.
void initvars2(AppState& app) {
    app.view.bInsertKeyOn = false;
    app.view.ActiveWindow = -1;
    app.view.nFocus = -1;
    app.view.Previous = -1;
    app.stores.nWindows = -1;
    initBoolvars(app);
    app.format.black_index = kBlackIndex;
    app.format.white_index = kWhiteIndex;
    app.calendar.mdays = kOrdinaryMonthDays;
    app.stores.LastSym = -1;
    app.stores.desclen = -1;
    app.stores.symtextlen = -1;
    // The same "nothing selected" state that GetLine leaves on a miss, completed by the
    // Select_Diff of 9999 below.
    app.view.Select_Flag = -1;
    app.view.savelin = -1;
    app.view.savekvn = -1;
    app.view.Select_KvnNo = -1;
    app.view.Select_LineNo = -1;
    app.files.szUntitled = "(untitled)";
    app.format.Titl1.clear();
    app.format.Titl2.clear();
    app.format.Titl3.clear();
    app.view.CUR_PAGE = 1;
    app.geometry.CHART_LEFT = 800;
    app.geometry.CHART_RT = 9250;
    app.calendar.Cum_Start = 0;
    app.geometry.OPTCOL1_LEFT = 0;
    app.format.bFrame_Rounded = 0;
    app.view.Select_Diff = 9999;
    NullObjects(app.objects);
}

}  // namespace korvane
