/*
 * Builds the font catalogues of the screen and the printer and finds the printer's printable area.
 * For one device the faces are listed first, then each face gets a run of sizes in the shared
 * FontData list: raster faces the sizes the device reports, other faces a fixed set of point
 * sizes. The resolution, the last size index and the flag for a full size block are kept in
 * app.objects and reset or overwritten by each run, so they describe the latest catalogue only.
 * The device type in hdctyp decides which catalogue is built.
 */
#include "drawing/graffont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/font.h"
#include "platform/font_enumerator.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

std::int16_t ToInt16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The catalogue being built and what it is built from.
struct Enumeration {
    // Holds references to the application, the catalogue and the open context, so it must not
    // outlive the FontList call that creates it.
    AppState& app;
    FontCatalogue& cat;
    bool screen;
    std::int32_t entryBytes;
    platform::FontInfoContext& dc;
    std::vector<std::string> reportedNames;  // as reported, for asking the sizes
};

// A printer that cannot be opened falls back to the screen, so the printer catalogue may then hold
// screen faces and the screen's resolution. Null comes back without an enumerator or when the
// screen fails too.
std::unique_ptr<platform::FontInfoContext> OpenInfoContext(AppState& app, bool screen) {
    platform::FontEnumerator* fonts = app.sys.fonts;
    if (fonts == nullptr) return nullptr;
    if (!screen) {
        if (auto dc = fonts->open(platform::FontDevice::Printer, app.env.CurPrinter)) return dc;
    }
    return fonts->open(platform::FontDevice::Screen, std::string());
}

// Room in the size block for `entries` more entries (GetMoreScrFontMemory and
// GetMorePrtFontMemory as a count of bytes).
bool GrowSizeBlock(Enumeration& e, int entries) {
    // Summed in 64 bits so that the limit test cannot overflow; when the entries do not fit, the
    // count stays as it was.
    const long long bytes = static_cast<long long>(e.cat.dwBytesFontData) +
                            static_cast<long long>(e.entryBytes) * entries;
    if (bytes > kFontBlockMaxBytes) return false;
    e.cat.dwBytesFontData = static_cast<std::int32_t>(bytes);
    return true;
}

// ENUMALLFACES: each face once, at most 40; a face reported when the list is full takes the
// place of the 40th.
void ListFaces(Enumeration& e, const std::vector<platform::FontFace>& faces) {
    FontCatalogue& cat = e.cat;
    for (const platform::FontFace& face : faces) {
        // Names are cut before they are compared, so two long names that differ only after
        // kFaceNameChars characters count as one face.
        const std::string name =
            face.name.substr(0, std::min<std::size_t>(face.name.size(), kFaceNameChars));
        const int listed = cat.nfaces;
        bool known = false;
        for (int i = 0; i <= listed && !known; ++i)
            known = cat.Faces[static_cast<std::size_t>(i)] == name;
        if (known) continue;
        if (face.name.size() > kFaceNameChars) KvnErrorMsg(e.app, "Error #FO-01", "Program Error");
        // nfaces is the index of the last face, not a count: at 39 the next index is held at 39,
        // which overwrites that entry.
        cat.nfaces = static_cast<std::int16_t>(std::min(listed + 1, kMaxFaces - 1));
        const auto k = static_cast<std::size_t>(cat.nfaces);
        cat.Faces[k] = name;
        cat.FontType[k] = face.type;
        cat.lf_face[k] = face.logFont;
        cat.tm_face[k] = face.metrics;
        // Kept at the same index as the face in the catalogue but uncut, because the sizes must be
        // asked for under the full reported name.
        if (e.reportedNames.size() <= k) e.reportedNames.resize(k + 1);
        e.reportedNames[k] = face.name;
    }
}

// ENUMALLFONTS: the sizes of one raster face; two sizes that round to the same point size
// keep the first.
void ListRasterSizes(Enumeration& e, int face) {
    DrawingObjects& o = e.app.objects;
    FontCatalogue& cat = e.cat;
    const int first = cat.nfirst[static_cast<std::size_t>(face)];
    for (const platform::FontFaceSize& size :
         e.dc.sizes(e.reportedNames[static_cast<std::size_t>(face)])) {
        if (o.bTooManyFonts) {
            ShowMessage(e.app, kMsgNoFontMemory, kPlainMessage);
            return;
        }
        const double textHeight = size.metrics.height - size.metrics.internalLeading;
        // The height without internal leading is the type size. A height of 16 with leading 3 at
        // 96 units per inch gives 13 / 96 * 72 + 0.5 = 10.25, so 10 points. A resolution of 0
        // gives 0 points instead of a division by zero.
        const std::int16_t point =
            o.ly > 0 ? ToInt16(static_cast<long long>(textHeight / o.ly * 72.0 + 0.5)) : 0;
        bool known = false;
        // Starts at this face's first entry, since other faces may have the same point size.
        for (int k = first; k <= o.nfonts && !known; ++k) {
            known = cat.FontData[static_cast<std::size_t>(k)].point == point;
        }
        if (known) continue;
        if (!GrowSizeBlock(e, 1)) {
            ShowMessage(e.app, e.screen ? kMsgNoScreenFontMemory : kMsgNoPrinterFontMemory,
                        kPlainMessage);
            // The flag also makes FontList stop; sizes already entered for this face stay.
            o.bTooManyFonts = true;
            return;
        }
        cat.FontData.push_back({point, ToInt16(size.logFont.height), ToInt16(size.logFont.width)});
        // nfonts is the index of the last entry in FontData and must move with every push_back,
        // since the faces' ranges are taken from it.
        ++o.nfonts;
    }
}

// MakeGDIFonts: the 24 standard sizes of a scalable or device face, with the width in the
// proportion of the face's reported record.
int MakeGDIFonts(Enumeration& e, int face) {
    DrawingObjects& o = e.app.objects;
    // Room is asked for the whole set at once, so a face gets all standard sizes or none.
    if (!GrowSizeBlock(e, static_cast<int>(kStandardSizes.size()))) {
        o.bTooManyFonts = true;
        return 0;
    }
    const platform::Font& reported = e.cat.lf_face[static_cast<std::size_t>(face)];
    // A reported height may be negative, so its size alone is used for the proportion; a height of
    // 0 gives width 0.
    const long long reportedHeight = std::llabs(reported.height);
    for (std::int16_t points : kStandardSizes) {
        // Whole-number division cuts the fraction: 10 points at 96 per inch is 960 / 72 = 13. With
        // a reported height of 40 and width of 16 the width becomes 13 * 16 / 40 = 5.
        const long long height = points * o.ly / 72;
        const long long w = points * o.lx / 72;
        const long long width = reportedHeight != 0 ? w * reported.width / reportedHeight : 0;
        e.cat.FontData.push_back({points, ToInt16(height), ToInt16(width)});
        ++o.nfonts;
    }
    return 1;
}

}  // namespace

// For 0 to 7 this is true just when the lowest bit is set; any value outside that range also
// counts as raster.
bool IsRasterFontType(int type) {
    return type != 0 && type != 2 && type != 4 && type != 6;
}

// Returns 1 when every face has been handled. A 0 with bTooManyFonts set means the size block
// filled up; a 0 without it means no context could be opened.
int FontList(AppState& app) {
    DrawingObjects& o = app.objects;
    const bool screen = app.device.hdctyp == kOutScreen;
    FontCatalogue& cat = screen ? o.fonts_scr : o.fonts_prt;

    o.bTooManyFonts = false;
    // Cleared before the context is opened, so a failure leaves an empty catalogue and not the
    // previous one.
    cat = FontCatalogue{};
    o.nfonts = -1;

    std::unique_ptr<platform::FontInfoContext> dc = OpenInfoContext(app, screen);
    if (!dc) return 0;
    const platform::DeviceCaps caps = dc->caps();
    // Needed before any sizes are listed, as both size routines compute with o.lx and o.ly.
    o.lx = ToInt16(caps.logPixelsX);
    o.ly = ToInt16(caps.logPixelsY);
    cat.lx = o.lx;
    cat.ly = o.ly;

    Enumeration e{app, cat, screen, screen ? kScrFontEntryBytes : kPrtFontEntryBytes, *dc, {}};
    ListFaces(e, dc->faces());

    for (int i = 0; i <= cat.nfaces; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Each face owns the entries nfirst to nlast. If nfonts is 2 after one face, a scalable
        // face after it takes 3 to 26; a face with no sizes ends up with nlast one below nfirst.
        cat.nfirst[k] = static_cast<std::int16_t>(o.nfonts + 1);
        if (IsRasterFontType(cat.FontType[k])) {
            ListRasterSizes(e, i);
        } else {
            MakeGDIFonts(e, i);
        }
        cat.nlast[k] = o.nfonts;
        if (o.bTooManyFonts) {
            // The faces not reached keep no sizes.
            for (int j = i + 1; j <= cat.nfaces; ++j) {
                // From 0 to -1 is an empty range, so a loop over these faces' sizes does not run.
                cat.nfirst[static_cast<std::size_t>(j)] = 0;
                cat.nlast[static_cast<std::size_t>(j)] = -1;
            }
            return 0;
        }
    }
    return 1;
}

void GetPrinterSize(AppState& app) {
    OutputDevice& dev = app.device;
    std::optional<platform::PrintableArea> area;
    if (app.sys.printers != nullptr) area = app.sys.printers->printableArea(app.env.CurPrinter);
    const auto usable = [](double inches) { return std::isfinite(inches) && inches > 0.0; };
    // Both sides must be finite and above 0; one bad side discards the reported pair, so that
    // measured and assumed sides never mix.
    if (area && usable(area->widthInches) && usable(area->heightInches)) {
        dev.xptr_inch = area->widthInches;
        dev.yptr_inch = area->heightInches;
        return;
    }
    // The orientation counts only for this letter-size fallback; equal sides are taken as
    // portrait.
    const bool landscape = app.format.xuser_inch > app.format.yuser_inch;
    dev.xptr_inch = landscape ? kLetterPrintableLong : kLetterPrintableShort;
    dev.yptr_inch = landscape ? kLetterPrintableShort : kLetterPrintableLong;
}

// Switches hdctyp for each run because FontList chooses its catalogue by it, then restores the
// caller's value. True means that at least one catalogue ran out of room for sizes.
bool BuildFontCatalogues(AppState& app) {
    const std::int16_t keep = app.device.hdctyp;
    app.device.hdctyp = kOutScreen;
    FontList(app);
    // Saved now because the second FontList call clears the flag.
    bool tooMany = app.objects.bTooManyFonts;
    GetPrinterSize(app);
    app.device.hdctyp = kOutPrinter;
    FontList(app);
    tooMany = tooMany || app.objects.bTooManyFonts;
    app.device.hdctyp = keep;
    return tooMany;
}

}  // namespace korvane
