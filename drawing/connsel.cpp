/*
 * Runs the two modal dialogs that set the look of a connector tool and of a task link tool.
 * Opening a dialog copies the tool's settings into work_, corrects them and selects the matching
 * list entries. From then on the lists are the source: each change of selection repaints the
 * sample, which reads them back into work_. OK reads them once more and stores them in the chart's
 * format, and a positive result makes the command repaint the chart and the toolbox. When
 * vertical_ is set, the type and fill lists are left out throughout.
 */
#include "drawing/connsel.h"

#include <cstddef>

#include "drawing/makeobjs.h"
#include "resources/tool_style_dialogs.h"
#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/tools.h"
#include "timescale/sample_lists.h"

namespace korvane {

namespace {

constexpr int kSampleMargin = 20;      // pixels a sample keeps from its button's sides
constexpr int kTypeRise = 5;           // a type entry's band stands this far above the middle
constexpr int kPatternMargin = 2;      // a line pattern keeps this far from the item's sides
constexpr double kTypeBand = 0.4;      // band unit of a type entry
constexpr double kSampleBand = 0.5;    // band unit of the sample
constexpr double kSampleScaleY = 0.5;  // the sample's vertical scale
constexpr int kHighestFillPattern = 11;

bool IsColourList(int id) {
    return id == connsel_dialog::kLineColour || id == connsel_dialog::kFillColour;
}

// The selected entry's code (a colour list's palette index); -1 without a selection.
std::int16_t Selected(const platform::DialogContext& dlg, int id) {
    // A negative number means no selection and is caught before the colour base is taken off, so
    // the result cannot be mistaken for a palette index.
    const long data = SelectedNumber(dlg, id);
    if (data < 0) return -1;
    return static_cast<std::int16_t>(IsColourList(id) ? data - kColourEntryBase : data);
}

// The upper bound is inclusive, and the -1 of an empty selection falls to the substitute.
std::int16_t InRangeOr(std::int16_t value, int highest, std::int16_t otherwise) {
    return value >= 0 && value <= highest ? value : otherwise;
}

// Returns a reference to one of its arguments' brushes, so the fallback must outlive the use of
// the result.
const platform::Brush& BrushOr(const BrushHandle& brush, const platform::Brush& otherwise) {
    return brush ? *brush : otherwise;
}

}  // namespace

// Needed after loading from the format as well as after reading the lists, because the colours
// later index palette arrays. A missing fill pattern becomes 0, a missing colour the chart's black
// index.
void ConnSelProc::correct() {
    const std::int16_t black = app_.format.black_index;
    work_.fillPatt = InRangeOr(work_.fillPatt, kHighestFillPattern, 0);
    work_.linePatt = InRangeOr(work_.linePatt, kLineThick, 0);
    work_.fillColor = InRangeOr(work_.fillColor, kPaletteSize - 1, black);
    work_.lineColor = InRangeOr(work_.lineColor, kPaletteSize - 1, black);
}

// With vertical_ set, the type and fill fields of work_ keep the values they had.
void ConnSelProc::readLists(const platform::DialogContext& dlg) {
    using namespace connsel_dialog;
    if (!vertical_) {
        work_.type = Selected(dlg, kType);
        work_.fillColor = Selected(dlg, kFillColour);
        work_.fillPatt = Selected(dlg, kFillPattern);
    }
    work_.lineColor = Selected(dlg, kLineColour);
    work_.linePatt = Selected(dlg, kLinePattern);
    correct();
}

// Colour entries carry their palette index plus kColourEntryBase. Selected and DRAWCONN subtract
// the same base, so all three must agree.
void ConnSelProc::fillLists(platform::DialogContext& dlg) {
    using namespace connsel_dialog;
    if (!vertical_) {
        FillNumberList(dlg, kType, kTypes, work_.type);
        FillNumberList(dlg, kFillPattern, kFillPatterns, work_.fillPatt);
        FillNumberList(dlg, kFillColour, kPaletteSize, work_.fillColor, kColourEntryBase);
    }
    FillNumberList(dlg, kLinePattern, kLinePatterns, work_.linePatt);
    FillNumberList(dlg, kLineColour, kPaletteSize, work_.lineColor, kColourEntryBase);
}

void ConnSelProc::RedrawSampleConn(platform::DialogContext& dlg) {
    readLists(dlg);
    // Only the sample is marked for repainting. Clearing firstPaint_ lets that repaint, and later
    // ones, take their values from the lists.
    dlg.invalidateItem(connsel_dialog::kSample);
    firstPaint_ = false;
}

int ConnSelProc::onMeasureItem(int controlId) {
    using namespace connsel_dialog;
    if (controlId == kType) return kTypeItemHeight;
    if (controlId == kSample) return kOtherItemHeight;
    return kItemHeight;
}

void ConnSelProc::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                             platform::DrawingContext& dc) {
    DRAWCONN(dlg, item, dc, kSampleInset);
}

void ConnSelProc::DRAWCONN(const platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                           platform::DrawingContext& dc, int inset) {
    using namespace connsel_dialog;
    const bool sample = item.controlId == kSample;
    // The sample is a single item without list entries, so the existence check applies to the
    // lists alone.
    if (!sample && !ListItemExists(dlg, item)) return;
    const DrawingObjects& o = app_.objects;
    const std::int16_t black = app_.format.black_index;
    const platform::Rect r{item.rect.left + inset, item.rect.top + inset, item.rect.right - inset,
                           item.rect.bottom - inset};
    // The selection background uses the chart's own white where that brush exists, otherwise the
    // stock white one.
    if (item.selected)
        dc.fillRect(r, BrushOr(o.hColorBrush[static_cast<std::size_t>(
                                   ColorIndexOrBlack(app_.format, app_.format.white_index))],
                               o.hWhiteBrushD));
    const int middle = (r.top + r.bottom) / 2;
    ConnectorSpan span;
    span.sample = true;
    span.x1 = r.left + kSampleMargin;
    span.x2 = r.right - kSampleMargin;
    span.endMode = 0;
    if (sample) {
        // The first paint shows work_ as onInit prepared it; reading the lists is left until a
        // selection has changed.
        if (!firstPaint_) readLists(dlg);
        if (vertical_) {
            // A task link is drawn from corner to corner of the button, unlike the connectors
            // below, which run level, so it needs no span.
            ShowVconn(app_, dc, r.left + kSampleMargin, r.top + kSampleMargin,
                      r.right - kSampleMargin, r.bottom - kSampleMargin, true, work_.linePatt,
                      work_.lineColor);
            return;
        }
        span.y = middle;
        // The sample geometry multiplies y by this scale: a middle of 40 puts the band's top at
        // 20, and 30 units of 0.5 end it at 35.
        span.scaley = kSampleScaleY;
        span.h = kSampleBand;
        ShowConn(app_, dc, work_, span);
        return;
    }
    const long data = dlg.itemData(item.controlId, item.index);
    const auto k = static_cast<int>(data);
    switch (item.controlId) {
        case kType:
            // An item from 10 to 40 has its middle at 25, so the band starts at 20.
            span.y = static_cast<int>((r.top + r.bottom) * 0.5) - kTypeRise;
            span.h = kTypeBand;
            // Only the type differs between entries; the fixed black and zero settings keep the
            // shapes comparable.
            ShowConn(app_, dc, ConnectorLook{static_cast<std::int16_t>(k), black, 0, 0, black},
                     span);
            return;
        case kLinePattern: {
            // The pen may be missing, in which case the stock black pen draws the line.
            const PenHandle pen = GetPen(app_, k, black);
            dc.selectPen(pen ? *pen : o.hBlackPenD);
            dc.moveTo({r.left + kPatternMargin, middle});
            dc.lineTo({r.right - kPatternMargin, middle});
            return;
        }
        case kFillPattern: {
            const auto ink = static_cast<std::size_t>(ColorIndexOrBlack(app_.format, black));
            // Codes from 1 to kHatchStyles pick a hatch, stored from index 0, so code 1 uses entry
            // 0. Other codes, 0 among them, show the solid brush.
            const BrushHandle& brush = k >= 1 && k <= kHatchStyles
                                           ? o.hHatchBrush[static_cast<std::size_t>(k - 1)][ink]
                                           : o.hColorBrush[ink];
            dc.selectPen(o.hBlackPenD);
            dc.selectBrush(BrushOr(brush, o.hBlackBrushD));
            dc.rectangle(r);
            return;
        }
        default:
            // The colour lists end up here. The item's full rectangle is passed along with the
            // inset, not the already reduced r.
            DrawSampleItem(app_, dc, item.rect, data - kColourEntryBase, false, inset);
            return;
    }
}

bool CONNSEL::onInit(platform::DialogContext& dlg) {
    app_.files.bNeedSaveTemplate = true;
    app_.device.bDialog = 1;
    firstPaint_ = true;
    const std::int16_t style = app_.view.tools.SelectedConn;
    // Without a selected style, work_ keeps its initial look.
    if (style >= 0) work_ = ToolConnectorLook(app_.format, style);
    // Correction comes before filling, since the lists select their entries by the values in
    // work_.
    correct();
    fillLists(dlg);
    return true;
}

bool ConnSelProc::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace connsel_dialog;
    if (notifyCode == platform::notify::kSelChange) {
        RedrawSampleConn(dlg);
        return true;
    }
    // Other controls and notifications are reported as not handled.
    if (notifyCode != platform::notify::kClicked || (id != kOk && id != kCancel)) return false;
    if (id == kOk) {
        firstPaint_ = false;
        store(dlg);
    }
    app_.device.bDialog = 0;
    // The commands below treat a result above 0 as accepted, so OK must end with 1 and Cancel with
    // 0.
    dlg.endDialog(id == kOk ? 1 : 0);
    return true;
}

void CONNSEL::store(platform::DialogContext& dlg) {
    app_.files.bNeedSaveTemplate = true;
    // Reads the lists again so that what is stored is the selection at the moment of OK, even if
    // the sample has not been repainted since.
    readLists(dlg);
    const std::int16_t style = app_.view.tools.SelectedConn;
    // The style indexes the tool arrays, so one outside them stores nothing.
    if (style >= 0 && style < kConnectorTools) {
        const auto s = static_cast<std::size_t>(style);
        ChartFormat& f = app_.format;
        f.Tool_Conn_FillColor[s] = work_.fillColor;
        f.Tool_Conn_Type[s] = work_.type;
        f.Tool_Conn_FillPatt[s] = work_.fillPatt;
        f.Tool_Conn_LinePatt[s] = work_.linePatt;
        f.Tool_Conn_OutColor[s] = work_.lineColor;
        InvalidateToolbox(app_);
    }
    // Drops the selected style, so a later dialog loads a tool's look only after a style has been
    // selected again.
    app_.view.tools.SelectedConn = -1;
    app_.view.bSettingDefault = 0;
}

bool VERTCONNSEL::onInit(platform::DialogContext& dlg) {
    // A reference, so replacing an invalid style by 0 also changes the selection kept in the
    // application's state.
    std::int16_t& style = app_.view.tools.SelectedVConn;
    if (style < 0 || style >= kTaskLinkTools) style = 0;
    app_.device.bDialog = 1;
    firstPaint_ = true;
    const auto s = static_cast<std::size_t>(style);
    work_.lineColor = app_.format.Tool_Vconn_Color[s];
    work_.linePatt = app_.format.Tool_Vconn_LinePatt[s];
    correct();
    fillLists(dlg);
    return true;
}

void VERTCONNSEL::store(platform::DialogContext& dlg) {
    // The range is checked again before indexing. Unlike the connector dialog, this one keeps its
    // style selected afterwards.
    std::int16_t& style = app_.view.tools.SelectedVConn;
    if (style < 0 || style >= kTaskLinkTools) style = 0;
    readLists(dlg);
    const auto s = static_cast<std::size_t>(style);
    app_.format.Tool_Vconn_Color[s] = work_.lineColor;
    app_.format.Tool_Vconn_LinePatt[s] = work_.linePatt;
    InvalidateToolbox(app_);
}

namespace {

// What both commands do before their dialog.
void BeforeConnectorDialog(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    app.files.bNeedSaveTemplate = true;
    app.view.bSettingDefault = 1;
    app.device.bDialog = 1;
}

}  // namespace

int RunConnSelCommand(AppState& app) {
    // Leaves before any flag is changed, so -1 means that nothing was touched.
    if (app.sys.dialogs == nullptr) return -1;
    BeforeConnectorDialog(app);
    CONNSEL proc(app);
    const int result = app.sys.dialogs->runModal(ConnSelTemplate(), proc);
    if (result > 0) {
        app.files.bNeedSaveTemplate = true;
        RefreshSchedArea(app);
        InvalidateToolbox(app);
    }
    // BeforeConnectorDialog set this flag, so it is cleared here whatever the result, even if the
    // dialog ended without passing through onCommand.
    app.device.bDialog = 0;
    return result;
}

int RunVertConnSelCommand(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    BeforeConnectorDialog(app);
    VERTCONNSEL proc(app);
    const int result = app.sys.dialogs->runModal(VertConnSelTemplate(), proc);
    if (result > 0) {
        app.files.bNeedSaveTemplate = true;
        // Num_Lines is the index of the last line, so 0 still means one line to redraw and a
        // negative value an empty chart.
        if (app.stores.Num_Lines >= 0) RefreshScreen(app);
        InvalidateToolbox(app);
    }
    app.device.bDialog = 0;
    return result;
}

}  // namespace korvane
