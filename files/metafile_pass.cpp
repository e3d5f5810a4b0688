/*
 * Runs PlotMC with its start and close hooks exchanged, so that the current page goes to a
 * metafile recorder or to a given surface. Both functions set the output kind and context before
 * the pass, clear the context pointers after it and judge the outcome by bMemoryLow. Neither puts
 * hdctyp back.
 */
#include "files/metafile_pass.h"

#include <functional>
#include <memory>
#include <utility>

#include "drawing/graf.h"
#include "drawing/outdev.h"
#include "files/metaclip.h"
#include "files/page.h"
#include "platform/metafile_context.h"

namespace korvane {

namespace {

// Puts a hook in place for one pass and the previous one back afterwards.
template <class Signature>
class ScopedHook {
  public:
    // Moves the old hook aside before the new one goes in; the hook is held by reference and must
    // outlive this object.
    ScopedHook(std::function<Signature>& hook, std::function<Signature> replacement)
        : hook_(hook), previous_(std::move(hook)) {
        hook_ = std::move(replacement);
    }
    // Being a destructor, this restores the hook on every way out of the scope, an exception
    // included.
    ~ScopedHook() { hook_ = std::move(previous_); }
    // A copy would put the previous hook back a second time.
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

  private:
    std::function<Signature>& hook_;
    std::function<Signature> previous_;
};

}  // namespace

RecordedPage RecordCurrentPage(AppState& app, std::int16_t kind) {
    RecordedPage page;
    bool closed = false;
    // The recorder's own measuring context, of the same printer as the pass's.
    const std::unique_ptr<platform::DrawingContext> measuring = GetDumPtrDC(app);
    // The recorder gets a bare pointer to `measuring`, which is declared first and so is destroyed
    // after it.
    platform::MetafileRecorder recorder(measuring.get());

    // Declared after the locals their lambdas capture, the two hooks are taken out before the
    // recorder goes.
    ScopedHook<int(AppState&)> start(app.pass.hooks.StartClipMeta, [&recorder](AppState& a) {
        return StartClipMeta(a, &recorder);
    });
    ScopedHook<void(AppState&)> close(app.pass.hooks.CloseMetafile, [&](AppState& a) {
        page.bits = recorder.finish();
        page.placeable = PlaceableOfPass(a.device);
        page.extent = platform::Size{page.placeable.bbox.right, page.placeable.bbox.bottom};
        page.unitsPerInch = platform::Size{static_cast<int>(a.device.device_pixinch_x),
                                           static_cast<int>(a.device.device_pixinch_y)};
        closed = true;
    });

    app.device.hdctyp = kind;
    // A metafile file's set-up takes its context from the caller; the clipboard's makes it.
    app.device.hDCTmp = kind == kOutMetafile ? &recorder : nullptr;
    app.pass.bMemoryLow = false;
    PlotMC(app);
    // The recorder is a local; its address must not stay behind in the device.
    app.device.hDCTmp = nullptr;
    app.device.hDCdum = nullptr;

    // A pass that never reaches the close hook leaves `closed` false and counts as not drawn, even
    // without low memory.
    page.drawn = closed && !app.pass.bMemoryLow;
    if (!page.drawn) page.bits.clear();
    return page;
}

bool DrawPageOnSurface(AppState& app, platform::DrawingContext& surface) {
    ScopedHook<int(AppState&)> start(app.pass.hooks.StartClipMeta, [&surface](AppState& a) {
        return StartClipSurface(a, &surface);
    });
    // A surface has nothing to finish, but the hook is still replaced to keep the previous one
    // from running.
    ScopedHook<void(AppState&)> close(app.pass.hooks.CloseMetafile, [](AppState&) {});
    app.device.hdctyp = kOutClipboard;
    app.device.hDCTmp = nullptr;
    app.pass.bMemoryLow = false;
    PlotMC(app);
    app.device.hDCTmp = nullptr;
    app.device.hDCdum = nullptr;
    return !app.pass.bMemoryLow;
}

}  // namespace korvane
