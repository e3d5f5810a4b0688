#pragma once
// What the installer may write. Everything goes under the destination directory the user
// chose or the user's own XDG folders. Names from the script are paths relative to those
// places: a name that is absolute, holds "..", or leads through a symbolic link to
// somewhere outside is refused before anything is written.
#include <optional>
#include <string>
#include <string_view>

namespace korvane::install {

// The destination the user typed, made absolute ("~" and "~/..." stand for home), or
// nullopt with *problem set to a message naming what is wrong: a relative path, a ".."
// component, or characters that cannot stand in a menu entry's command line (blanks,
// quotes, commas, brackets, "$", "%", "`", "\\" and control characters).
std::optional<std::string> CheckedDestination(std::string_view typed, const std::string& home,
                                              std::string* problem);

// A relative name from the script, with backslashes taken as separators and "." parts and
// repeated separators dropped; nullopt when it is absolute, names a drive or holds "..".
// An empty name gives "".
std::optional<std::string> RelativeName(std::string_view name);

// Whether root/relative stays inside root: every part of it that exists already is a real
// directory or file, or a symbolic link whose target lies inside root.
bool StaysInside(const std::string& root, const std::string& relative);

// root + "/" + relative (relative may be empty).
std::string Under(const std::string& root, const std::string& relative);

}  // namespace korvane::install
