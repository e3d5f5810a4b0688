#pragma once
// The metafile file of the metafile export: the placeable header that tells other programs
// where the picture sits, reading back the metafile the drawing pass wrote, and writing it
// again behind that header.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/atomic_write.h"
#include "platform/placeable_metafile.h"
#include "shell/app_state.h"

namespace korvane {

// Far beyond any page the pass can record; a larger file is not read.
inline constexpr std::size_t kMaxMetafileBytes = 64u * 1024u * 1024u;

// The header of the page the metafile output was set up for: the box (0, 0) to
// (trunc(10000 x scalex), trunc(10000 x scaley)), the logical page in metafile units, and
// trunc(device_pixinch_x) units per inch.
platform::PlaceableHeader PlaceableOfPass(const OutputDevice& device);

// Reads the metafile file at `path` back whole. A file that cannot be opened (or is no regular
// file) shows message 61; one that reads short, is larger than kMaxMetafileBytes or is no
// complete metafile of type 1 shows message 62. 1 with the bytes in `bits`, else 0.
int LoadMF(AppState& app, const std::string& path, std::vector<std::uint8_t>& bits);

// Writes the file at `path` anew as the placeable header followed by `bits`. The old file is
// replaced only once the whole new one is written; any failure shows message 62 and leaves
// it as it was. 1, or 0. `wrap` lets a test put a failing sink under the writing.
int SaveMF(AppState& app, const std::string& path, std::span<const std::uint8_t> bits,
           const platform::PlaceableHeader& header, const platform::SinkWrapper& wrap = {});

}  // namespace korvane
