#pragma once
// The recovery file: a short text header that says what the copy is a copy of, then the chart
// as the chart writer writes it and the format as the template writer writes it. One file,
// replaced whole, so that a chart and its header always belong together.
//
//   KORVANE RECOVERY 1
//   chart /home/ann/plans/plan.kv3        (nothing after "chart" for an untitled chart)
//   template DEFAULT.KTP
//   named-template 1
//   template-changed 0
//   kept 1798243200000                   (milliseconds since 1970, UTC)
//   chart-bytes 5120 0123456789abcdef    (length and FNV-1a 64 sum of the chart)
//   template-bytes 2048 fedcba9876543210
//   (an empty line, then the chart's bytes and the template's bytes)
//
// Readers treat it as hostile: every line must be there in this order, lengths must add up to
// the file, the sums must match, and the chart must be named by an absolute path of a chart
// file (or be untitled).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

struct RecoveryCopy {
    std::string chartPath;     // the chart's file; "" for an untitled chart
    std::string templateName;  // TemplateName as the window held it
    bool namedTemplate = false;
    bool templateChanged = false;  // the format had unsaved changes
    std::int64_t keptMs = 0;       // when the copy was made, by the wall clock
    std::vector<std::uint8_t> chart;
    std::vector<std::uint8_t> templ;
};

// Longest name the header keeps.
inline constexpr std::size_t kRecoveryNameLimit = 4096;

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy);

// nullopt when the bytes are no whole, undamaged recovery file.
std::optional<RecoveryCopy> DecodeRecoveryCopy(std::span<const std::uint8_t> bytes);

}  // namespace korvane
