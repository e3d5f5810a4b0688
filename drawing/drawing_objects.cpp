/*
 * Selects optional pens, brushes and fonts into a context, and keeps the fonts that records name
 * by 16-bit handle words. StoreFont reuses the first empty slot from FontTableFirstFree on or
 * appends one, while FontOfHandle and ReleaseFont turn a word into a slot through Entry and then
 * check its owner. Releasing empties a slot instead of erasing it, since erasing would shift later
 * fonts under words that records still hold.
 */
#include "drawing/drawing_objects.h"

#include <cstddef>

namespace korvane {

namespace {

// Handle words are 16 bits and 0 means none, so the table holds at most 32767 fonts.
constexpr std::size_t kMaxTableFonts = 32767;

// Drops free slots at the end so the table does not keep the size of its busiest pass.
void TrimTable(DrawingObjects& objects) {
    auto& table = objects.FontTable;
    while (!table.empty() && !table.back()) table.pop_back();
    // Slots below the hint must all be in use, so it cannot stay beyond the shortened table.
    if (objects.FontTableFirstFree > table.size()) objects.FontTableFirstFree = table.size();
}

const std::optional<TableFont>* Entry(const DrawingObjects& objects, std::int16_t handle) {
    // Word 1 is slot 0, so a word of 0 must be turned away before the subtraction below.
    if (handle <= 0 || static_cast<std::size_t>(handle) > objects.FontTable.size()) return nullptr;
    return &objects.FontTable[static_cast<std::size_t>(handle) - 1];
}

}  // namespace

void SelectObj(platform::DrawingContext& dc, const PenHandle& pen) {
    if (pen) dc.selectPen(*pen);
}

void SelectObj(platform::DrawingContext& dc, const BrushHandle& brush) {
    if (brush) dc.selectBrush(*brush);
}

void SelectObj(platform::DrawingContext& dc, const FontHandle& font) {
    if (font) dc.selectFont(*font);
}

std::int16_t StoreFont(DrawingObjects& objects, FontOwner owner, const platform::Font& font) {
    auto& table = objects.FontTable;
    for (std::size_t i = objects.FontTableFirstFree; i < table.size(); ++i) {
        if (!table[i]) {
            table[i] = TableFont{font, owner};
            // With slots 0 and 2 in use and the hint at 1, the font goes into slot 1, the hint
            // becomes 2 and the word returned is 2.
            objects.FontTableFirstFree = i + 1;
            return static_cast<std::int16_t>(i + 1);
        }
    }
    if (table.size() >= kMaxTableFonts) return 0;
    table.push_back(TableFont{font, owner});
    objects.FontTableFirstFree = table.size();
    return static_cast<std::int16_t>(table.size());
}

FontHandle FontOfHandle(const DrawingObjects& objects, FontOwner owner, std::int16_t handle) {
    const std::optional<TableFont>* entry = Entry(objects, handle);
    if (entry == nullptr || !*entry || (*entry)->owner != owner) return std::nullopt;
    return (*entry)->font;
}

void ReleaseFont(DrawingObjects& objects, FontOwner owner, std::int16_t& handle) {
    const std::optional<TableFont>* entry = Entry(objects, handle);
    if (entry != nullptr && *entry && (*entry)->owner == owner) {
        const auto slot = static_cast<std::size_t>(handle) - 1;
        objects.FontTable[slot].reset();
        // The hint only moves down here; raising it would hide empty slots from StoreFont.
        if (slot < objects.FontTableFirstFree) objects.FontTableFirstFree = slot;
        TrimTable(objects);
    }
    handle = 0;
}

void ReleaseAllFonts(DrawingObjects& objects, FontOwner owner) {
    for (auto& entry : objects.FontTable) {
        if (entry && entry->owner == owner) entry.reset();
    }
    objects.FontTableFirstFree = 0;
    TrimTable(objects);
}

}  // namespace korvane
