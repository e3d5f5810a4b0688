#include "drawing/makeobjs.h"

#include <cstddef>

#include "drawing/makefnts.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::HatchStyle;
using platform::Pen;
using platform::PenStyle;

constexpr int kMaxPenWidth = 32767;

// trunc(v), kept within 1 .. kMaxPenWidth so that absurd scales or thicknesses still give a
// pen (a NaN gives 1).
int PenWidth(double v) {
    if (!(v >= 1.0)) return 1;
    if (v >= kMaxPenWidth) return kMaxPenWidth;
    return static_cast<int>(v);
}

int ClampWidth(long long w) {
    if (w < 1) return 1;
    if (w > kMaxPenWidth) return kMaxPenWidth;
    return static_cast<int>(w);
}

platform::Color Black(const ChartFormat& f) {
    return PaletteColor(f, f.black_index);
}
platform::Color White(const ChartFormat& f) {
    return PaletteColor(f, f.white_index);
}

// The colour tables with a solid pen width w and a thick pen width 3 x w.
void MakeColorTables(AppState& app, int w) {
    DrawingObjects& o = app.objects;
    for (int i = 0; i < kPaletteSize; ++i) {
        const platform::Color c = PaletteColor(app.format, i);
        const auto k = static_cast<std::size_t>(i);
        o.hColorPen[k] = Pen{PenStyle::Solid, w, c};
        o.hDottedColorPen[k] = Pen{PenStyle::Dot, 1, c};
        o.hDashedColorPen[k] = Pen{PenStyle::Dash, 1, c};
        o.hColorBrush[k] = Brush{BrushStyle::Solid, c};
        o.hThickColorPen[k] = Pen{PenStyle::Solid, ClampWidth(3LL * w), c};
    }
}

}  // namespace

bool ValidColorIndex(int index) {
    return index >= 0 && index < kPaletteSize;
}

int ColorIndexOrBlack(const ChartFormat& format, int index) {
    if (ValidColorIndex(index)) return index;
    return ValidColorIndex(format.black_index) ? format.black_index : kBlackIndex;
}

platform::Color PaletteColor(const ChartFormat& format, int index) {
    if (!ValidColorIndex(index)) {
        index = ColorIndexOrBlack(format, index);
        // A broken palette index of black itself still has to give black.
        if (!ValidColorIndex(index)) return platform::kBlack;
    }
    const auto k = static_cast<std::size_t>(index);
    const auto low = [](std::int16_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    return platform::Color{low(format.redval[k]), low(format.greenval[k]), low(format.blueval[k])};
}

bool IsMonochrome(const OutputDevice& device) {
    return device.Num_Colors <= 2;
}

int DrawColorIndex(const AppState& app, int index) {
    index = ColorIndexOrBlack(app.format, index);
    if (app.device.hdctyp == kOutPrinter && app.format.bGrayScale == 0 &&
        app.device.Num_Colors < 3 && index > 0) {
        index = ColorIndexOrBlack(app.format, app.format.black_index);
    }
    return index;
}

int DevicePenWidth(const OutputDevice& device, int ly) {
    int w = PenWidth(device.scaley * 10.0);
    if (w == 1 && ly > 600) w = 2;
    if (w == 2 && ly > 1000) w = 3;
    if (device.device_pixinch_x > 500.0 && w <= 1) w = 2;
    return w;
}

int MakeHatchBrushes(AppState& app) {
    DrawingObjects& o = app.objects;
    for (int i = 0; i < kPaletteSize; ++i) {
        const platform::Color c = PaletteColor(app.format, i);
        for (int s = 0; s < kHatchStyles; ++s) {
            o.hHatchBrush[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] =
                Brush{BrushStyle::Hatched, c, static_cast<HatchStyle>(s)};
        }
    }
    return 1;
}

int MakeScreenPens(AppState& app) {
    if (MakeHatchBrushes(app) == 0) return 0;
    MakeColorTables(app, 1);
    return 1;
}

int MakeDevicePens(AppState& app) {
    const int w = DevicePenWidth(app.device, app.objects.ly);
    if (MakeHatchBrushes(app) == 0) return 0;
    MakeColorTables(app, w);
    return 1;
}

void ElimPens(DrawingObjects& o) {
    for (int i = 0; i < kPaletteSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        o.hColorPen[k].reset();
        o.hDottedColorPen[k].reset();
        o.hDashedColorPen[k].reset();
        o.hColorBrush[k].reset();
        o.hThickColorPen[k].reset();
        for (auto& row : o.hHatchBrush) row[k].reset();
    }
}

int MakeObjects(AppState& app) {
    ChartFormat& f = app.format;
    OutputDevice& dev = app.device;
    DrawingObjects& o = app.objects;
    const bool mono = IsMonochrome(dev);

    if (dev.hdctyp == kOutPrinter) {
        ElimPens(o);
        if (MakeDevicePens(app) == 0) return 0;
    } else {
        // The screen, a metafile and the clipboard's picture draw with the screen's pens and
        // brushes, made here from the chart's palette as it is now: the tables left from
        // start-up or from the last pass may predate the chart or its colours (or, in a run
        // without a window, not exist), and selecting a missing one would leave the last pen
        // in place.
        ElimPens(o);
        if (MakeScreenPens(app) == 0) return 0;
    }

    // The edit control shows the chart background; an invalid background counts as white.
    const int background = ValidColorIndex(f.Background_Color)
                               ? f.Background_Color
                               : ColorIndexOrBlack(f, f.white_index);
    o.hEditBrush = Brush{BrushStyle::Solid, PaletteColor(f, background)};

    if (MakeAllFonts(app) == 0) return 0;

    // Frame pens: F device units per frame thickness step, f = F / 2 for the thin lines.
    if (!ValidColorIndex(f.Frame_Color)) f.Frame_Color = ColorIndexOrBlack(f, f.black_index);
    const platform::Color frame = mono ? Black(f) : PaletteColor(f, f.Frame_Color);
    const int unit = PenWidth(dev.scalex * 10.0);
    const int thick = ClampWidth(static_cast<long long>(unit) * f.Frame_Thickness);
    const int thin = ClampWidth(thick / 2);
    o.hThickFramePen = Pen{PenStyle::Solid, thick, frame};
    o.hThinFramePen = Pen{PenStyle::Solid, thin, frame};

    if (dev.Dev_Type == static_cast<int>(platform::Technology::Plotter)) {
        o.hBackgroundBrushG = Brush{BrushStyle::Hollow, platform::kWhite};
    } else {
        o.hBackgroundBrushG = Brush{BrushStyle::Solid, PaletteColor(f, background)};
    }

    o.hBlackPenG = Pen{PenStyle::Solid, thin, Black(f)};
    o.hWhitePenG = Pen{PenStyle::Solid, thin, White(f)};
    o.hWhiteBrushG = Brush{BrushStyle::Solid, platform::kWhite};

    // The current-date line: dotted and dashed pens are one unit wide; the pass draws their
    // thickness as further strokes.
    const platform::Color curd = mono ? Black(f) : PaletteColor(f, f.CurdLine_Color);
    if (f.CurdLine_Pattern < 0 || f.CurdLine_Pattern > 2) f.CurdLine_Pattern = 0;
    switch (f.CurdLine_Pattern) {
        case 1:
            o.hCurdLinePen = Pen{PenStyle::Dot, 1, curd};
            break;
        case 2:
            o.hCurdLinePen = Pen{PenStyle::Dash, 1, curd};
            break;
        default:
            o.hCurdLinePen =
                Pen{PenStyle::Solid, PenWidth(f.CurdLine_Thickness * 10.0 * dev.scalex), curd};
            break;
    }
    return 1;
}

void EliminateObjects(AppState& app) {
    DrawingObjects& o = app.objects;
    ElimPens(o);
    ElimAllFonts(app);
    if (MakeScreenPens(app) == 0) ShowMessage(app, kMsgMemoryProblems, kStopMessage);
    NullObjects(o);
    o.hColHead1Font.reset();
    o.hColHead2Font.reset();
    o.hColHead3Font.reset();
}

void NullObjects(DrawingObjects& o) {
    o.hThickFramePen.reset();
    o.hThinFramePen.reset();
    o.hBackgroundBrushG.reset();
    o.hBlackPenG.reset();
    o.hWhitePenG.reset();
    o.hWhiteBrushG.reset();
    o.hCurdLinePen.reset();
}

PenHandle GetPen(const AppState& app, int code, int colour) {
    if (code < kLineSolid || code > kLineThick) code = kLineSolid;
    const auto k = static_cast<std::size_t>(ColorIndexOrBlack(app.format, colour));
    const DrawingObjects& o = app.objects;
    switch (code) {
        case kLineDotted:
            return o.hDottedColorPen[k];
        case kLineDashed:
            return o.hDashedColorPen[k];
        case kLineThick:
            return o.hThickColorPen[k];
        default:
            return o.hColorPen[k];
    }
}

}  // namespace korvane
