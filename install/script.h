#pragma once
// The installation script. Its text is read whole and turned into a block of lines: every
// line a NUL-terminated string, with an empty string before each section header, the block
// ending in two NULs and the byte 26. Outside double quotes, carriage returns, tabs and
// blanks are dropped and ";" starts a comment; quotes are kept in the block and dropped
// when a field is read. Blank lines disappear.
//
//   [disks]
//   1 = ., "Korvane Disk 1"
//
// The script comes from outside the program: every read is bounded by the block, and a
// malformed line only gives missing fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::install {

// The block made from the script's text.
std::string TransformScript(std::string_view text);

class Script {
  public:
    Script() = default;
    // The lines of a block made by TransformScript (or any other text, read the same way).
    explicit Script(std::string_view block);

    // The lines of the section (its header left out), in order; empty when there is none.
    // Names compare without regard to case.
    std::vector<std::string> section(std::string_view name) const;
    // The value of a section-and-key reference ("data.defdir": key "defdir" of section
    // "data"): field 1 of the section's first line with that key.
    std::optional<std::string> lookup(std::string_view reference) const;

    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

// Field n of a line: 0 the key before "=" (only when the line has one), 1 the first value,
// and so on; quotes dropped and blanks trimmed. nullopt when the line has no such field.
std::optional<std::string> ScriptField(std::string_view line, int n);

// Field n, or "" when the line has none.
std::string FieldOrEmpty(std::string_view line, int n);

}  // namespace korvane::install
