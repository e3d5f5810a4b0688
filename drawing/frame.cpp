/*
 * Draws the page background, the chart's outline, its column separators and the page guide on
 * hDCTmp, turning logical page positions into device ones with getx and gety. DrawFrame selects
 * the thick pen and the frame brush first, because the rectangle calls carry no pen or brush of
 * their own, and the thin pen takes over from DrawFrame2 on. The layout must have filled the page
 * geometry, and hDCTmp must be set, before either public function is called.
 */
#include "drawing/frame.h"

#include <algorithm>
#include <array>

#include "drawing/drawing_objects.h"
#include "drawing/makeobjs.h"
#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

using platform::Point;
using platform::Rect;

constexpr int kMinFrameAngle = 5;

// A line between two logical points.
void LogicalLine(AppState& app, int x1, int y1, int x2, int y2) {
    platform::DrawingContext& dc = *app.device.hDCTmp;
    dc.moveTo(Point{getx(app, x1), gety(app, y1)});
    dc.lineTo(Point{getx(app, x2), gety(app, y2)});
}

// The brush of the page and the chart frame: a black-and-white printer printing in colour
// fills white, every other output with the chart background.
BrushHandle FrameBrush(const AppState& app) {
    const OutputDevice& dev = app.device;
    if (dev.hdctyp == kOutPrinter && dev.Num_Colors < 3 && app.format.bGrayScale == 0) {
        // The index comes from the chart's format, so it passes through ColorIndexOrBlack before
        // it subscripts the brush table.
        const int white = ColorIndexOrBlack(app.format, app.format.white_index);
        return app.objects.hColorBrush[static_cast<std::size_t>(white)];
    }
    // This may be empty; SelectObj then leaves the context's current brush selected.
    return app.objects.hBackgroundBrushG;
}

bool IsMetafileOutput(const OutputDevice& dev) {
    return dev.hdctyp == kOutMetafile || dev.hdctyp == kOutClipboard;
}

void DrawBackground(AppState& app, const Rect& page) {
    platform::DrawingContext& dc = *app.device.hDCTmp;
    const OutputDevice& dev = app.device;
    if (IsMetafileOutput(dev) && app.format.Background_Color != kWhiteIndex) dc.rectangle(page);
    // Dev_Type is the device's technology and hdctyp the kind of output, so this test is separate
    // from the one above. A device with two colours gets no fill.
    const bool fills = dev.Dev_Type != static_cast<int>(platform::Technology::Plotter) &&
                       dev.Dev_Type != static_cast<int>(platform::Technology::Metafile) &&
                       dev.Num_Colors > 2;
    if (fills && app.objects.hBackgroundBrushG) dc.fillRect(page, *app.objects.hBackgroundBrushG);
}

void DrawChartFrame(AppState& app) {
    const PageGeometry& g = app.geometry;
    platform::DrawingContext& dc = *app.device.hDCTmp;
    const Rect frame{getx(app, g.CHART_LEFT), gety(app, g.MAJ_TOP), getx(app, g.CHART_RT),
                     gety(app, g.GRAPH_BOT)};
    // The corner size is a tenth of the frame's height in device units, but at least 5: a height
    // of 600 gives 60, one of 30 gives 5 instead of 3. The next line caps it so that it fits 16
    // bits.
    const int angle = std::max(kMinFrameAngle, gety(app, g.GRAPH_BOT - g.MAJ_TOP) / 10);
    app.pass.Frame_Angle = static_cast<std::int16_t>(std::min(angle, 32767));
    if (app.format.bFrame_Rounded != 0) {
        dc.roundRect(frame, app.pass.Frame_Angle, app.pass.Frame_Angle);
    } else {
        dc.rectangle(frame);
    }
}

// The dotted outline near the paper's edge that shows the page on the screen.
void DrawBorderGuide(AppState& app) {
    // The page runs from 0 to 10000 logical units each way. The first corner is repeated at the
    // end because a polyline does not close itself.
    const std::array<Point, 5> guide = {
        Point{getx(app, 10), gety(app, 10)}, Point{getx(app, 9990), gety(app, 10)},
        Point{getx(app, 9990), gety(app, 9990)}, Point{getx(app, 10), gety(app, 9990)},
        Point{getx(app, 10), gety(app, 10)}};
    app.device.hDCTmp->polyline(guide);
}

}  // namespace

void DrawFrame(AppState& app) {
    platform::DrawingContext& dc = *app.device.hDCTmp;
    const PageGeometry& g = app.geometry;
    SelectObj(dc, app.objects.hThickFramePen);
    dc.setBkMode(platform::BkMode::Opaque);
    SelectObj(dc, FrameBrush(app));

    // The order matters: the frame is filled with the brush selected above, so separators drawn
    // before it would be painted over.
    DrawBackground(app, Rect{0, 0, getx(app, 10000), gety(app, 10000)});
    DrawChartFrame(app);
    DrawFrame2(app);

    SelectObj(dc, app.objects.hThinFramePen);
    if (app.device.hdctyp == kOutScreen && !app.view.bHideBorder) DrawBorderGuide(app);
    if (app.format.MajorGrid >= 0)
        LogicalLine(app, g.GRAPH_LEFT, g.THRD_BOT, g.GRAPH_RT, g.THRD_BOT);
}

void DrawFrame2(AppState& app) {
    const PageGeometry& g = app.geometry;
    const ChartFormat& f = app.format;
    // The pen is selected here because DrawPageFurniture also calls this function by itself, after
    // the grid.
    SelectObj(*app.device.hDCTmp, app.objects.hThinFramePen);
    // Without heading rows THRD_BOT does not lie below MAJ_TOP, and the horizontal stretches are
    // left out.
    const bool headingRows = g.THRD_BOT > g.MAJ_TOP;

    LogicalLine(app, g.GRAPH_LEFT, g.MAJ_TOP, g.GRAPH_LEFT, g.GRAPH_BOT);
    if (headingRows) LogicalLine(app, g.COL1_LEFT, g.THRD_BOT, g.COL1_RT, g.THRD_BOT);

    if (f.OptCol1_Width > 0) {
        LogicalLine(app, g.COL1_LEFT, g.MAJ_TOP, g.COL1_LEFT, g.GRAPH_BOT);
        if (headingRows) LogicalLine(app, g.CHART_LEFT, g.THRD_BOT, g.OPTCOL1_RT, g.THRD_BOT);
    }
    if (f.OptCol2_Width > 0) {
        LogicalLine(app, g.OPTCOL2_LEFT, g.MAJ_TOP, g.OPTCOL2_LEFT, g.GRAPH_BOT);
        if (headingRows) LogicalLine(app, g.OPTCOL2_LEFT, g.THRD_BOT, g.CHART_RT, g.THRD_BOT);
    }
}

}  // namespace korvane
