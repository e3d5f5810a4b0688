#pragma once
// Shared set-up of the symbol and connector tests: a chart of two pages (14 lines, 7 a page)
// spanning January 2000, laid out for a colour screen whose device units are the logical
// units (so symbol units, band units and page units read alike), with the drawing objects of
// that screen made and a recording context as the output of the pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <variant>
#include <vector>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/testing/recording_context.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"
#include "timescale/grafcalc.h"

namespace korvane::symbols_test {

using platform::Brush;
using platform::BrushStyle;
using platform::Color;
using platform::HatchStyle;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::testing::RecordingContext;

inline DateRec Jan(int day) {
    return DateRec{1, static_cast<std::int16_t>(day), 2000, 0};
}

// Palette colours the tests name.
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kCyan{0, 255, 255};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kWhite = platform::kWhite;
inline constexpr Color kBlack = platform::kBlack;

// Every title, label and heading of the test page is 0 high: the task area starts at the
// title block's 500.
struct NoTextHeights : TextHeightSource {
    int titleHeight(int) override { return 0; }
    int pageNumberHeight() override { return 0; }
    int curDateHeight() override { return 0; }
    int headingHeight(int) override { return 0; }
    int columnHeadingHeight(int) override { return 0; }
};

// One drawn primitive without text, for comparisons: lines as their two ends, rectangles
// and ellipses as their two corners.
enum class PrimKind { Line, Polygon, Rect, Ellipse };

struct Prim {
    PrimKind kind = PrimKind::Line;
    std::vector<Point> points;
    Pen pen;
    Brush brush;  // white solid for lines, which have none
    friend bool operator==(const Prim&, const Prim&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Prim& p) {
    static const char* const kinds[] = {"line", "polygon", "rect", "ellipse"};
    os << kinds[static_cast<int>(p.kind)] << " {";
    for (Point q : p.points) os << '(' << q.x << ',' << q.y << ')';
    os << "} pen " << static_cast<int>(p.pen.style) << '/' << p.pen.width << " rgb("
       << int{p.pen.color.r} << ',' << int{p.pen.color.g} << ',' << int{p.pen.color.b} << ")";
    if (p.kind != PrimKind::Line) {
        os << " brush " << static_cast<int>(p.brush.style) << " rgb(" << int{p.brush.color.r} << ','
           << int{p.brush.color.g} << ',' << int{p.brush.color.b} << ") hatch "
           << static_cast<int>(p.brush.hatch);
    }
    return os;
}

// Every primitive the context recorded, in order, text left out.
inline std::vector<Prim> Prims(const RecordingContext& rc) {
    using namespace platform::testing;
    std::vector<Prim> out;
    for (const DrawOp& op : rc.all()) {
        if (const auto* l = std::get_if<LineOp>(&op)) {
            out.push_back(Prim{PrimKind::Line, {l->from, l->to}, l->pen, Brush{}});
        } else if (const auto* g = std::get_if<PolygonOp>(&op)) {
            out.push_back(Prim{PrimKind::Polygon, g->points, g->pen, g->brush});
        } else if (const auto* r = std::get_if<RectOp>(&op)) {
            out.push_back(
                Prim{PrimKind::Rect,
                     {Point{r->rect.left, r->rect.top}, Point{r->rect.right, r->rect.bottom}},
                     r->pen,
                     r->brush});
        } else if (const auto* e = std::get_if<EllipseOp>(&op)) {
            out.push_back(
                Prim{PrimKind::Ellipse,
                     {Point{e->rect.left, e->rect.top}, Point{e->rect.right, e->rect.bottom}},
                     e->pen,
                     e->brush});
        }
    }
    return out;
}

class ChartDrawingTest : public ::testing::Test {
  protected:
    ChartDrawingTest() {
        app.view.bNewSession = 0;
        MakeChart(14);
        app.calendar.StartDate = Jan(1);
        app.calendar.EndDate = Jan(31);
        app.calendar.CurDate = Jan(16);
        app.calendar.Time_Breakdown = 1;
        UseScreen();
        BuildObjects();
        Relayout();
    }

    // `lines` cleared lines with the line group locked.
    void MakeChart(int lines) {
        ChartStores& st = app.stores;
        ASSERT_EQ(AllocMinMemory(app), 1);
        while (st.Memory_Lines < lines - 1) ASSERT_EQ(GetMoreMemory(app), 1);
        st.LastSym = -1;
        st.symtextlen = -1;
        st.Num_Lines = static_cast<std::int16_t>(lines - 1);
        LockTaskData(app);
        for (int line = 0; line <= st.Memory_Lines; ++line) clrentry(app, line);
    }

    // A colour screen whose device units are the logical units.
    void UseScreen() {
        OutputDevice& dev = app.device;
        dev.hdctyp = kOutScreen;
        dev.Dev_Type = 1;
        dev.Num_Colors = 256;
        dev.device_pixinch_x = dev.device_pixinch_y = 96.0;
        dev.factimx = dev.facdivx = dev.factimy = dev.facdivy = 1;
        dev.scalex = dev.scaley = 1.0;
        dev.hDCTmp = &rc;
    }

    // The screen's font catalogue and the drawing objects of the pass.
    void BuildObjects() {
        FontList(app);
        MakeScreenPens(app);
        ASSERT_EQ(MakeObjects(app), 1);
    }

    // The page laid out as a drawing pass does, lines and symbols placed.
    void Relayout() {
        NoTextHeights heights;
        LayoutPage(app);
        CalcTitleArea(app, heights);
        CalcGrid(app, heights);
        ReCalc(app, app.geometry.first_kvn, app.geometry.last_kvn);
        CurrentDatePosition(app);
    }

    // Appends a symbol of `style` at a date and hour to the line; returns its slot.
    int AddSymbol(int line, DateRec date, int style, int hour = 12) {
        ChartStores& st = app.stores;
        EXPECT_EQ(GetMoreSymMemory(app), 1);
        LockTaskData(app);
        const std::int32_t s = ++st.LastSym;
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        SymRec& sym = Sym(st, s);
        sym.Sym_Type = static_cast<std::int16_t>(style);
        sym.Sym_Date = date;
        sym.Sym_Hour = static_cast<std::int16_t>(hour);
        return rec.last_sym;
    }

    SymRec& SymIn(int line, int slot) { return Sym(app.stores, SymbolAt(app.stores, line, slot)); }
    SymLinkRec& LinkIn(int line, int slot) {
        return SymLink(app.stores, SymbolAt(app.stores, line, slot));
    }

    // Dates and texts are left out unless a test asks for them.
    void HideLabels() {
        app.format.DefaultSymDate_Disp = 3;
        app.format.DefaultSymText_Disp = 3;
    }

    // Pens and brushes of the screen tables, by palette index.
    Pen ColorPen(int i) const { return *app.objects.hColorPen[static_cast<std::size_t>(i)]; }
    Pen ThickPen(int i) const { return *app.objects.hThickColorPen[static_cast<std::size_t>(i)]; }
    Pen DottedPen(int i) const { return *app.objects.hDottedColorPen[static_cast<std::size_t>(i)]; }
    Pen DashedPen(int i) const { return *app.objects.hDashedColorPen[static_cast<std::size_t>(i)]; }
    Brush ColorBrush(int i) const { return *app.objects.hColorBrush[static_cast<std::size_t>(i)]; }

    std::vector<std::string> ShownTexts() const { return tp.messageBoxes.texts(); }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
    RecordingContext rc;
};

}  // namespace korvane::symbols_test
