#pragma once
// The file names of older charts: they commonly bear the extension ".KVN" instead of ".KV3".
#include <string>

namespace korvane {

inline constexpr char kOlderChartExtension[] = "KVN";

// Whether the file name in `path` ends in ".KVN", without regard to case: a chart of an
// older version, which Open Chart lists and reads like any chart (its tag decides how).
bool IsOlderChartName(const std::string& path);

}  // namespace korvane
