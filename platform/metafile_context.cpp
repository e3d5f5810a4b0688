/*
 * Turns drawing calls into the records of a Windows metafile, appended to bytes_. want_ and
 * wantClip_ hold the state asked for, inForce_ and clipInForce_ the state a player will have at
 * this point of the stream; before a primitive, forLines, forShapes or forText writes records for
 * the differences only. Pens, brushes and fonts go through small caches whose slot numbers have to
 * match the player's own object table. The constructor reserves the header, and finish closes the
 * stream and fills that header in, so it comes last.
 */
#include "platform/metafile_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/ansi_text.h"
#include "platform/text.h"
#include "platform/wmf_records.h"

namespace korvane::platform {

namespace {

// Objects of one kind kept in the table for reuse before the oldest is deleted.
constexpr std::size_t kPenObjects = 4;
constexpr std::size_t kBrushObjects = 4;
constexpr std::size_t kFontObjects = 3;

// A polyline record holds at most this many points; a longer one goes out in pieces that
// share their end points. A polygon cannot be split and is cut at the format's count limit.
constexpr std::size_t kPolylinePoints = 8000;
constexpr std::size_t kPolygonPoints = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kTextBytes = std::numeric_limits<std::int16_t>::max();

constexpr int kDefaultFontHeight = 16;  // the estimate without a reference context

// Coordinates are stored as signed 16-bit words. Clamping keeps a point that is too far out on its
// own side: 40000 becomes 32767, where plain truncation would give -25536.
std::uint16_t Word(int value) {
    const int clamped =
        std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                   static_cast<int>(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped));
}

std::uint16_t PenStyleCode(PenStyle style) {
    switch (style) {
        case PenStyle::Solid:
            return wmf::kPenSolid;
        case PenStyle::Dot:
            return wmf::kPenDot;
        case PenStyle::Dash:
            return wmf::kPenDash;
        case PenStyle::Null:
            return wmf::kPenNull;
    }
    return wmf::kPenSolid;
}

std::uint16_t BrushStyleCode(BrushStyle style) {
    switch (style) {
        case BrushStyle::Solid:
            return wmf::kBrushSolid;
        case BrushStyle::Hollow:
            return wmf::kBrushNull;
        case BrushStyle::Hatched:
            return wmf::kBrushHatched;
    }
    return wmf::kBrushSolid;
}

std::uint16_t RopCode(RasterOp op) {
    switch (op) {
        case RasterOp::CopyPen:
            return wmf::kRopCopyPen;
        case RasterOp::NotXorPen:
            return wmf::kRopNotXorPen;
        case RasterOp::Invert:
            return wmf::kRopNot;
    }
    return wmf::kRopCopyPen;
}

int EstimatedHeight(const Font& font) {
    const int h = std::abs(font.height);
    return h == 0 ? kDefaultFontHeight : h;
}

}  // namespace

// The header's bytes are reserved as zeros, so records can follow at once. reference may be null;
// otherwise later measuring calls use it, and it has to live as long as those are made.
MetafileRecorder::MetafileRecorder(DrawingContext* reference) : reference_(reference) {
    bytes_.assign(static_cast<std::size_t>(wmf::kHeaderWords) * 2, 0);
}

DeviceCaps MetafileRecorder::caps() const {
    DeviceCaps c = reference_ ? reference_->caps() : DeviceCaps{};
    c.technology = Technology::Metafile;
    return c;
}

// The reference gets the recorder's font first, as it may have another one selected. Without a
// reference the figures are estimates: height 16 gives ascent 13 (12.8 rounded), descent 3 and
// width 8. Taking descent as the remainder makes the two add up to the height.
TextMetrics MetafileRecorder::textMetrics() {
    if (reference_) {
        reference_->selectFont(font_);
        return reference_->textMetrics();
    }
    const int h = EstimatedHeight(font_);
    TextMetrics m;
    m.height = h;
    m.ascent = static_cast<int>(std::lround(0.8 * h));
    m.descent = h - m.ascent;
    m.aveCharWidth = font_.width > 0 ? font_.width : (h + 1) / 2;
    m.maxCharWidth = m.aveCharWidth;
    return m;
}

Size MetafileRecorder::textExtent(std::string_view text) {
    if (reference_) {
        reference_->selectFont(font_);
        return reference_->textExtent(text);
    }
    const int h = EstimatedHeight(font_);
    // The same width rule as in textMetrics, so that both estimates agree: four characters at
    // height 16 measure 32 by 16.
    const int w = font_.width > 0 ? font_.width : (h + 1) / 2;
    return Size{CharacterCount(text) * w, h};
}

// ----- records -----

void MetafileRecorder::beginRecord(std::uint16_t function) {
    // There is one recordStart_, so records cannot nest: state records must be finished before a
    // primitive's own record begins.
    recordStart_ = bytes_.size();
    wmf::PutU32(bytes_, 0);  // size, filled in by endRecord
    wmf::PutU16(bytes_, function);
}

void MetafileRecorder::putWord(int value) {
    wmf::PutU16(bytes_, Word(value));
}

void MetafileRecorder::putWord16(std::uint16_t value) {
    wmf::PutU16(bytes_, value);
}

// A COLORREF: red, green, blue, 0.
void MetafileRecorder::putColor(Color c) {
    wmf::PutU16(bytes_, static_cast<std::uint16_t>(c.r | (c.g << 8)));
    wmf::PutU16(bytes_, c.b);
}

// The format stores these parameters last to first: bottom, right, top, left, and y before x in
// putPointWords.
void MetafileRecorder::putRectWords(const Rect& r) {
    putWord(r.bottom);
    putWord(r.right);
    putWord(r.top);
    putWord(r.left);
}

void MetafileRecorder::putPointWords(Point p) {
    putWord(p.y);
    putWord(p.x);
}

void MetafileRecorder::endRecord() {
    // The size counts 16-bit words and includes the size and function fields themselves: a LineTo
    // has 4 + 2 + 4 bytes and so 5 words. A record must therefore have an even number of bytes.
    const auto words = static_cast<std::uint32_t>((bytes_.size() - recordStart_) / 2);
    wmf::SetU32(bytes_, recordStart_, words);
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

void MetafileRecorder::simpleRecord(std::uint16_t function, std::initializer_list<int> words) {
    beginRecord(function);
    for (int w : words) putWord(w);
    endRecord();
}

// ----- state in force -----

void MetafileRecorder::syncClip() {
    if (wantClip_ == clipInForce_) return;
    // IntersectClipRect can only shrink the region, so a new clip first goes back to the state
    // saved before the old one. The player then also has the earlier pen, colours and origin
    // again, which is why inForce_ is taken from saved_ and later syncs write what differs.
    if (clipInForce_) {
        simpleRecord(wmf::kRestoreDC, {-1});
        inForce_ = saved_.back();
        saved_.pop_back();
        // Players differ on whether the current position is part of the saved state.
        inForce_.position.reset();
        clipInForce_.reset();
    }
    if (wantClip_) {
        // The clip is given in device units; the record takes logical ones.
        syncOrigin();
        simpleRecord(wmf::kSaveDC, {});
        saved_.push_back(inForce_);
        // Logical is device plus origin: a device clip with left 10 and right 110 under an origin
        // x of 5 is written as 15 and 115.
        const Point o = want_.origin;
        const Rect& r = *wantClip_;
        simpleRecord(wmf::kIntersectClipRect,
                     {r.bottom + o.y, r.right + o.x, r.top + o.y, r.left + o.x});
        clipInForce_ = wantClip_;
    }
}

void MetafileRecorder::syncOrigin() {
    if (inForce_.origin == want_.origin) return;
    simpleRecord(wmf::kSetWindowOrg, {want_.origin.y, want_.origin.x});
    inForce_.origin = want_.origin;
    // The stored position was relative to the old origin; forgetting it forces the next line to
    // write its own MoveTo.
    inForce_.position.reset();
}

void MetafileRecorder::syncRop(RasterOp op) {
    if (inForce_.rop == op) return;
    simpleRecord(wmf::kSetRop2, {RopCode(op)});
    inForce_.rop = op;
}

void MetafileRecorder::syncBackground() {
    if (inForce_.bkMode != want_.bkMode) {
        simpleRecord(wmf::kSetBkMode, {static_cast<int>(want_.bkMode)});
        inForce_.bkMode = want_.bkMode;
    }
    if (inForce_.bkColor != want_.bkColor) {
        beginRecord(wmf::kSetBkColor);
        putColor(want_.bkColor);
        endRecord();
        inForce_.bkColor = want_.bkColor;
    }
}

void MetafileRecorder::syncTextSettings() {
    if (inForce_.textColor != want_.textColor) {
        beginRecord(wmf::kSetTextColor);
        putColor(want_.textColor);
        endRecord();
        inForce_.textColor = want_.textColor;
    }
    if (inForce_.textAlign != want_.textAlign) {
        simpleRecord(wmf::kSetTextAlign, {static_cast<int>(want_.textAlign & 0xFFFF)});
        inForce_.textAlign = want_.textAlign;
    }
}

void MetafileRecorder::syncPen(const Pen& pen) {
    const int slot = objectFor(pens_, pen, kPenObjects);
    // Comparing slots is enough: a slot held by the current state is not reused, so the same
    // number still means the same object.
    if (inForce_.pen == slot) return;
    simpleRecord(wmf::kSelectObject, {slot});
    inForce_.pen = slot;
}

void MetafileRecorder::syncBrush(const Brush& brush) {
    const int slot = objectFor(brushes_, brush, kBrushObjects);
    if (inForce_.brush == slot) return;
    simpleRecord(wmf::kSelectObject, {slot});
    inForce_.brush = slot;
}

void MetafileRecorder::syncFont(const Font& font) {
    const int slot = objectFor(fonts_, font, kFontObjects);
    if (inForce_.font == slot) return;
    simpleRecord(wmf::kSelectObject, {slot});
    inForce_.font = slot;
}

// The clip comes first because its RestoreDC can undo the origin, pen and modes; synced in another
// order, those would be lost again before the drawing record.
void MetafileRecorder::forLines() {
    syncClip();
    syncOrigin();
    syncPen(pen_);
    syncRop(want_.rop);
    syncBackground();  // the gaps of dotted and dashed lines
}

void MetafileRecorder::forShapes(const Pen& pen, const Brush& brush, RasterOp op) {
    syncClip();
    syncOrigin();
    syncPen(pen);
    syncBrush(brush);
    syncRop(op);
    syncBackground();  // the gaps of hatches and styled outlines
}

void MetafileRecorder::forText() {
    syncClip();
    syncOrigin();
    syncFont(font_);
    syncTextSettings();
    syncBackground();
}

// ----- the object table -----

int MetafileRecorder::allocateSlot() {
    // Pens, brushes and fonts share one numbering, and the lowest free number is taken, as a
    // player does. With 0 to 2 in use and 1 deleted, the next object gets 1 and tableSize_ stays
    // 3.
    auto free = std::find(slotUsed_.begin(), slotUsed_.end(), false);
    const auto slot = static_cast<int>(free - slotUsed_.begin());
    if (free == slotUsed_.end())
        slotUsed_.push_back(true);
    else
        *free = true;
    tableSize_ = std::max(tableSize_, static_cast<int>(slotUsed_.size()));
    return slot;
}

void MetafileRecorder::deleteSlot(int slot) {
    simpleRecord(wmf::kDeleteObject, {slot});
    slotUsed_[static_cast<std::size_t>(slot)] = false;
}

// Saved states count too: RestoreDC selects their objects again, so they must still exist.
bool MetafileRecorder::slotHeld(int slot) const {
    auto holds = [slot](const InForce& s) {
        return s.pen == slot || s.brush == slot || s.font == slot;
    };
    return holds(inForce_) || std::any_of(saved_.begin(), saved_.end(), holds);
}

// Returns the slot of an object equal to value, creating it when the cache has none. A full cache
// gives up its least recently used entry that is not held: with pens in slots 0 to 3 last used in
// that order and slot 3 selected, a fifth pen replaces the one in slot 0. When every entry is
// held, nothing is deleted and the cache grows past capacity.
template <class T>
int MetafileRecorder::objectFor(std::vector<CachedObject<T>>& cache, const T& value,
                                std::size_t capacity) {
    ++useCounter_;
    for (CachedObject<T>& entry : cache) {
        if (entry.value == value) {
            entry.lastUse = useCounter_;
            return entry.slot;
        }
    }
    if (cache.size() >= capacity) {
        auto victim = cache.end();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (!slotHeld(it->slot) && (victim == cache.end() || it->lastUse < victim->lastUse))
                victim = it;
        if (victim != cache.end()) {
            deleteSlot(victim->slot);
            cache.erase(victim);
        }
    }
    // A player puts the new object in the lowest free slot, which is the one allocated.
    createObject(value);
    const int slot = allocateSlot();
    cache.push_back({value, slot, useCounter_});
    return slot;
}

void MetafileRecorder::createObject(const Pen& pen) {
    beginRecord(wmf::kCreatePenIndirect);
    putWord16(PenStyleCode(pen.style));
    putWord(std::max(0, pen.width));  // width as a point: x is the width, y unused
    putWord(0);
    putColor(pen.color);
    endRecord();
}

void MetafileRecorder::createObject(const Brush& brush) {
    beginRecord(wmf::kCreateBrushIndirect);
    putWord16(BrushStyleCode(brush.style));
    putColor(brush.style == BrushStyle::Hollow ? kBlack : brush.color);
    putWord16(brush.style == BrushStyle::Hatched ? static_cast<std::uint16_t>(brush.hatch) : 0);
    endRecord();
}

void MetafileRecorder::createObject(const Font& font) {
    beginRecord(wmf::kCreateFontIndirect);
    putWord(font.height);
    putWord(font.width);
    putWord(font.escapement);
    putWord(font.escapement);  // orientation follows the escapement
    putWord(font.weight);
    bytes_.push_back(font.italic ? 1 : 0);
    bytes_.push_back(font.underline ? 1 : 0);
    bytes_.push_back(0);  // strike-out
    bytes_.push_back(wmf::kAnsiCharset);
    bytes_.push_back(0);  // output precision: default
    bytes_.push_back(0);  // clip precision: default
    bytes_.push_back(0);  // quality: default
    bytes_.push_back(0);  // pitch and family: any
    std::string face = ToWindows1252(font.face);
    // Cutting to one byte less than the field and then padding with zeros keeps a closing zero
    // byte even for a long name.
    face.resize(std::min(face.size(), wmf::kFaceNameBytes - 1));
    face.resize(wmf::kFaceNameBytes, '\0');
    bytes_.insert(bytes_.end(), face.begin(), face.end());
    endRecord();
}

// ----- the metafile's mapping -----

void MetafileRecorder::setMapMode(std::uint16_t mode) {
    // The mode is written at once and tracked in neither want_ nor inForce_, so the RestoreDC at
    // the end of a clip brings back the mapping that was set when the clip began. The position is
    // forgotten, as it was in the old mapping's units.
    if (!recording()) return;
    simpleRecord(wmf::kSetMapMode, {mode});
    inForce_.position.reset();
}

void MetafileRecorder::setWindowExt(Size extent) {
    if (!recording()) return;
    simpleRecord(wmf::kSetWindowExt, {extent.cy, extent.cx});
    inForce_.position.reset();
}

// ----- primitives -----

void MetafileRecorder::lineTo(Point p) {
    if (recording()) {
        forLines();
        // A MoveTo is needed only when the player's position is unknown or elsewhere; for (0,0) to
        // (10,0) to (10,5) one MoveTo serves both lines.
        if (inForce_.position != current_) simpleRecord(wmf::kMoveTo, {current_.y, current_.x});
        simpleRecord(wmf::kLineTo, {p.y, p.x});
        inForce_.position = p;
    }
    current_ = p;
}

void MetafileRecorder::pointsRecord(std::uint16_t function, std::span<const Point> points) {
    beginRecord(function);
    putWord(static_cast<int>(points.size()));
    for (const Point& p : points) {
        putWord(p.x);
        putWord(p.y);
    }
    endRecord();
}

void MetafileRecorder::polyline(std::span<const Point> points) {
    if (!recording() || points.size() < 2) return;
    forLines();
    std::size_t first = 0;
    while (first + 1 < points.size()) {
        const std::size_t count = std::min(kPolylinePoints, points.size() - first);
        pointsRecord(wmf::kPolyline, points.subspan(first, count));
        // The last point of a piece starts the next one. 10000 points go out as 0 to 7999 and 7999
        // to 9999; the loop test leaves no piece of a single point.
        first += count - 1;
    }
}

void MetafileRecorder::polygon(std::span<const Point> points) {
    if (!recording() || points.size() < 2) return;
    forShapes(pen_, brush_, want_.rop);
    pointsRecord(wmf::kPolygon, points.first(std::min(points.size(), kPolygonPoints)));
}

void MetafileRecorder::rectangle(const Rect& r) {
    if (!recording()) return;
    forShapes(pen_, brush_, want_.rop);
    beginRecord(wmf::kRectangle);
    putRectWords(r);
    endRecord();
}

void MetafileRecorder::roundRect(const Rect& r, int cornerWidth, int cornerHeight) {
    if (!recording()) return;
    forShapes(pen_, brush_, want_.rop);
    beginRecord(wmf::kRoundRect);
    putWord(cornerHeight);
    putWord(cornerWidth);
    putRectWords(r);
    endRecord();
}

void MetafileRecorder::ellipse(const Rect& r) {
    if (!recording()) return;
    forShapes(pen_, brush_, want_.rop);
    beginRecord(wmf::kEllipse);
    putRectWords(r);
    endRecord();
}

void MetafileRecorder::boxWithRadials(std::uint16_t function, const Rect& r, Point start,
                                      Point end) {
    beginRecord(function);
    putPointWords(end);
    putPointWords(start);
    putRectWords(r);
    endRecord();
}

void MetafileRecorder::arc(const Rect& r, Point start, Point end) {
    if (!recording()) return;
    forLines();
    boxWithRadials(wmf::kArc, r, start, end);
}

void MetafileRecorder::pie(const Rect& r, Point start, Point end) {
    if (!recording()) return;
    forShapes(pen_, brush_, want_.rop);
    boxWithRadials(wmf::kPie, r, start, end);
}

void MetafileRecorder::chord(const Rect& r, Point start, Point end) {
    if (!recording()) return;
    forShapes(pen_, brush_, want_.rop);
    boxWithRadials(wmf::kChord, r, start, end);
}

// A rectangle in the brush without outline. With the null pen a player leaves out the last
// column and row, so the rectangle is written one unit larger each way to cover all of r.
// The raster operation does not apply: filling is a plain copy.
void MetafileRecorder::fillRect(const Rect& r, const Brush& brush) {
    if (!recording() || r.empty()) return;
    forShapes(Pen{PenStyle::Null, 0, kBlack}, brush, RasterOp::CopyPen);
    beginRecord(wmf::kRectangle);
    // For r from 10 to 20 the record says 21; column 20 is then the one that the null pen leaves
    // out, and 10 to 19 are filled.
    putRectWords(Rect{r.left, r.top, r.right + 1, r.bottom + 1});
    endRecord();
}

void MetafileRecorder::textOut(Point p, std::string_view text) {
    if (!recording() || text.empty()) return;
    forText();
    // The count is taken after the conversion, in single-byte characters, and excludes the pad
    // byte: "abc" has count 3 but fills two words.
    std::string bytes = ToWindows1252(text);
    bytes.resize(std::min(bytes.size(), kTextBytes));
    beginRecord(wmf::kTextOut);
    putWord(static_cast<int>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    if (bytes.size() % 2 != 0) bytes_.push_back(0);
    putPointWords(p);
    endRecord();
}

// ----- the end -----

std::vector<std::uint8_t> MetafileRecorder::finish() {
    if (finished_) return bytes_;
    // Clearing the wanted clip makes syncClip write the RestoreDC that pairs with an open SaveDC.
    wantClip_.reset();
    syncClip();
    simpleRecord(wmf::kEof, {});
    finished_ = true;

    // The header is filled in last, as the total size, object count and longest record are known
    // only now. The span must be taken after the last append, which could move bytes_ to new
    // storage.
    std::span<std::uint8_t> header(bytes_.data(), static_cast<std::size_t>(wmf::kHeaderWords) * 2);
    wmf::SetU16(header, 0, wmf::kMemoryMetafile);
    wmf::SetU16(header, 2, wmf::kHeaderWords);
    wmf::SetU16(header, 4, wmf::kVersion300);
    wmf::SetU32(header, 6, static_cast<std::uint32_t>(bytes_.size() / 2));
    wmf::SetU16(header, 10, static_cast<std::uint16_t>(tableSize_));
    wmf::SetU32(header, 12, maxRecordWords_);
    wmf::SetU16(header, 16, 0);  // no parameters
    return bytes_;
}

}  // namespace korvane::platform
