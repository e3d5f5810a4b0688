#pragma once
// Reading a chart or template file whole into memory, where its readers work on it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// More than any chart the writer can make (3000 lines of 300 symbols); what a file holds
// beyond this is never read, like any bytes after the chart's last field.
inline constexpr std::size_t kMaxChartFileBytes = 256u * 1024u * 1024u;
// Far more than any template.
inline constexpr std::size_t kMaxTemplateFileBytes = 1024u * 1024u;

// Reads at most maxBytes bytes from the start of the regular file at `path` into `bytes`.
// False when there is no such regular file or it cannot be read.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);

// `name` in `dir` ("" = the current directory): the exact name when such a file exists, else
// the first entry whose name equals it without regard to case (names stored by the old
// platform ignored case), else "".
std::string FindFileNoCase(const std::string& dir, const std::string& name);

}  // namespace korvane
