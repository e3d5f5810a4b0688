#pragma once
// File names and directories. Names read from chart and template files were written on the
// old platform (backslashes, drive letters); they are reduced to a plain file name before
// they are used, so that a file can never send the program into another directory.
#include <string>

namespace korvane::platform {

inline constexpr char kPathSeparator = '/';

// dir + separator + name. A name with backslashes (from an old file) is reduced to its plain
// file name first; leading separators of name are dropped so the result stays under dir.
// An empty dir gives name, an empty name gives dir.
std::string JoinPath(const std::string& dir, const std::string& name);

// The last component of a name that came from a file: no directories (either separator), no
// drive letter, surrounding blanks removed, nothing after a NUL. "." , ".." and other names
// made only of dots give "", as does a name that ends in a separator. "" means no usable name.
std::string FileNameOnly(const std::string& text);

// Whether the file name in path ends in "." + ext, without regard to case; ext may be given
// with or without its dot. A name that is only the extension (".kv3") has none.
bool ExtensionIs(const std::string& path, const std::string& ext);

// The chart directory when the settings name none: home + "/Korvane".
std::string DefaultChartDirectory(const std::string& home);

}  // namespace korvane::platform
