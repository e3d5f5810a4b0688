#pragma once
// The checks the chart and template targets make of the bytes read, whichever version's tag
// the target puts in front of its input.
#include <cstdint>
#include <span>
#include <vector>

#include "files/readfil.h"
#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "fuzz_session.h"
#include "shell/packline.h"

namespace korvane::fuzz {

inline std::vector<std::uint8_t> SavedChart(AppState& app) {
    FieldWriter out;
    if (wrfile(app, out) != 0) Broken("write");
    PackLines(app, 1);
    return out.bytes();
}

// The chart read from `file` must come out usable, and it must survive a save and a new read
// unchanged: writing it, reading that file and writing again gives the same bytes. Merged
// into a chart that has lines of its own, the same bytes leave that chart usable too.
inline void CheckChartFile(std::span<const std::uint8_t> file) {
    Session first;
    ReadChartBytes(first.app, file, false);
    CheckUsableChart(first.app);
    const std::vector<std::uint8_t> saved = SavedChart(first.app);

    Session second;
    if (ReadChartBytes(second.app, saved, false) != 1) Broken("saved chart unreadable");
    CheckUsableChart(second.app);
    if (SavedChart(second.app) != saved) Broken("saved chart changed by a new read");

    Session merged;
    ReadChartBytes(merged.app, saved, false);
    ReadChartBytes(merged.app, file, true);
    CheckUsableChart(merged.app);
    SavedChart(merged.app);
}

inline std::vector<std::uint8_t> SavedTemplate(AppState& app) {
    FieldWriter out;
    if (wrtemp(app, out) != 0) Broken("write");
    return out.bytes();
}

inline std::vector<std::uint8_t> ReadAndSaveTemplate(const std::vector<std::uint8_t>& bytes) {
    Session s;
    if (ReadTemplateBytes(s.app, bytes) != 0) Broken("saved template unreadable");
    return SavedTemplate(s.app);
}

// The template written from the settings read from `file` must read back, and after one
// such save and read every further save gives the same bytes.
inline void CheckTemplateFile(std::span<const std::uint8_t> file) {
    Session first;
    ReadTemplateBytes(first.app, file);
    CheckUsableChart(first.app);
    const std::vector<std::uint8_t> once = ReadAndSaveTemplate(SavedTemplate(first.app));
    if (ReadAndSaveTemplate(once) != once) Broken("saved template changed by a new read");
}

}  // namespace korvane::fuzz
