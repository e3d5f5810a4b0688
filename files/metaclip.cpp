#include "files/metaclip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "drawing/makeobjs.h"
#include "drawing/outdev.h"
#include "files/metafile_export_dialog.h"
#include "files/metafile_pass.h"
#include "files/page.h"
#include "files/wait_cursor.h"
#include "platform/atomic_write.h"
#include "platform/metafile_context.h"
#include "platform/wmf_records.h"
#include "resources/message_table.h"
#include "shell/draw.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr double kDefaultPaperWidth = 11.0;
constexpr double kDefaultPaperHeight = 8.5;
constexpr std::int16_t kMetafileColours = 3;

int Truncated(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, -kMax, kMax));
}

double PaperOr(double inches, double fallback) {
    return (!std::isfinite(inches) || inches <= 0.0) ? fallback : inches;
}

// Steps 3 to 5 of the clipboard set-up on an output whose text is measured on `measure`:
// three colours, the measuring device's resolution without zoom or scrolling, the drawing
// objects and Dev_Type 5. False when the drawing objects cannot be made.
bool PrepareClipOutput(AppState& app, const platform::DrawingContext& measure) {
    OutputDevice& dev = app.device;
    const platform::DeviceCaps caps = measure.caps();
    const ChartFormat& f = app.format;
    dev.Num_Colors = kMetafileColours;
    dev.device_pixinch_x = MetafilePixelsPerInch(caps.logPixelsX, f.xuser_inch, f.yuser_inch);
    dev.device_pixinch_y = MetafilePixelsPerInch(caps.logPixelsY, f.xuser_inch, f.yuser_inch);
    dev.logical_pixinch_x = 10000.0 / PaperOr(f.xuser_inch, kDefaultPaperWidth);
    dev.logical_pixinch_y = 10000.0 / PaperOr(f.yuser_inch, kDefaultPaperHeight);
    dev.scalex = dev.device_pixinch_x / dev.logical_pixinch_x;
    dev.scaley = dev.device_pixinch_y / dev.logical_pixinch_y;
    // The integer parts, as the printer set-up keeps them for the drawing code's mapping.
    dev.factimx = Truncated(dev.device_pixinch_x);
    dev.factimy = Truncated(dev.device_pixinch_y);
    dev.facdivx = std::max(1, Truncated(dev.logical_pixinch_x));
    dev.facdivy = std::max(1, Truncated(dev.logical_pixinch_y));
    if (MakeObjects(app) == 0) return false;
    dev.scalex_ptr = dev.scalex;
    dev.scaley_ptr = dev.scaley;
    dev.Dev_Type = static_cast<std::int16_t>(platform::Technology::Metafile);
    return true;
}

// The picture's SVG and PNG forms, drawn by the same pass at the metafile's resolution, so
// that they are laid out exactly as the metafile is; the PNG is scaled to screen resolution.
// A form that cannot be made is left out.
void AddOtherForms(AppState& app, platform::ClipboardPicture& picture, const RecordedPage& page) {
    platform::PictureRenderer* renderer = app.sys.pictures;
    if (renderer == nullptr) return;
    auto draw = [&app](platform::DrawingContext& surface) { DrawPageOnSurface(app, surface); };
    picture.svg = renderer->renderSvg(page.extent, page.unitsPerInch, draw);
    picture.png = renderer->renderPng(page.extent, page.unitsPerInch, kClipboardImageDpi, draw);
}

}  // namespace

platform::Size ClipboardPictureSize(const ChartFormat& format) {
    return platform::Size{Truncated(format.xuser_inch * kHiMetricPerInch),
                          Truncated(format.yuser_inch * kHiMetricPerInch)};
}

int StartClipMeta(AppState& app, platform::MetafileRecorder* metafile) {
    if (!OpenMetafileOutput(app, metafile)) return 0;
    OutputDevice& dev = app.device;
    metafile->setMapMode(platform::wmf::kMapAnisotropic);
    if (!PrepareClipOutput(app, *dev.hDCdum)) return 0;
    metafile->setWindowExt(
        platform::Size{Truncated(dev.scalex * 10000.0), Truncated(10000.0 * dev.scaley)});
    return 1;
}

int StartClipSurface(AppState& app, platform::DrawingContext* surface) {
    OutputDevice& dev = app.device;
    dev.hDCTmp = surface;
    dev.hDCdum = surface;
    if (surface == nullptr) return 0;
    return PrepareClipOutput(app, *surface) ? 1 : 0;
}

int RenderMetafile(AppState& app, const std::string& path, const platform::SinkWrapper& wrap) {
    int result = 0;
    {
        WaitCursor wait(app);
        app.view.bPmaker = true;
        const RecordedPage page = RecordCurrentPage(app, kOutMetafile);
        if (!page.drawn) {
            // No metafile came out of the pass, so there is no file to open again.
            ShowMessage(app, kMsgProgramError09, kStopMessage);
        } else if (!platform::CheckMetafile(page.bits)) {
            ShowMessage(app, kMsgProgramError10, kStopMessage);
        } else {
            // Written once, behind its placeable header: the older file is replaced only by
            // the whole new one.
            result = SaveMF(app, path, page.bits, page.placeable, wrap);
        }
    }
    app.device.hdctyp = kOutScreen;
    if (app.sys.window != nullptr) RefreshScreen(app);
    return result;
}

int ExportMetafileCommand(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    app.files.FileOutputType = kMetafileOutput;
    std::string path;
    if (ChooseMetafileExportFile(app, path) != 1) return 0;
    return RenderMetafile(app, path);
}

int MetaClip(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    int result = 0;
    {
        WaitCursor wait(app);
        RecordedPage page = RecordCurrentPage(app, kOutClipboard);
        if (!page.drawn) {
            ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
        } else {
            try {
                platform::ClipboardPicture picture;
                picture.metafile = std::move(page.bits);
                picture.sizeHiMetric = ClipboardPictureSize(app.format);
                AddOtherForms(app, picture, page);
                if (app.sys.clipboard != nullptr && app.sys.clipboard->setPicture(picture))
                    result = 1;
                else
                    ShowMessage(app, kMsgProblemAccessingClipboard, kStopMessage);
            } catch (const std::bad_alloc&) {
                ShowMessage(app, kMsgProblemAllocatingMemory, kStopMessage);
            }
        }
    }
    app.device.hdctyp = kOutScreen;
    RefreshWholeWindow(app);
    return result;
}

int PUTCLIP(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    platform::WindowCapture* capture = app.sys.capture;
    const std::vector<std::uint8_t> png =
        capture != nullptr ? capture->clientAreaPng() : std::vector<std::uint8_t>{};
    if (!png.empty() && app.sys.clipboard != nullptr && app.sys.clipboard->setBitmapPng(png))
        return 1;
    if (capture != nullptr) capture->beep();
    return 0;
}

}  // namespace korvane
