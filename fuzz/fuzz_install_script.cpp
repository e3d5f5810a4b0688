// Fuzzing the installer's script reader. Whatever the bytes, the block ends with its marker,
// no line is empty or holds a carriage return, every field and reference can be read, and no
// name the copy list gives passes as relative while it could lead out of its directory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "install/copy_list.h"
#include "install/safe_paths.h"
#include "install/script.h"

namespace {

using namespace korvane::install;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckRelative(const std::string& name) {
    const std::optional<std::string> relative = RelativeName(name);
    if (!relative) return;
    Require(relative->empty() || relative->front() != '/');
    std::size_t start = 0;
    while (start <= relative->size()) {
        std::size_t end = relative->find('/', start);
        if (end == std::string::npos) end = relative->size();
        Require(relative->substr(start, end - start) != "..");
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string block = TransformScript(text);
    Require(block.size() >= 3 && block.substr(block.size() - 3) == std::string_view("\0\0\x1a", 3));
    const Script script(block);
    for (const std::string& line : script.lines()) {
        Require(!line.empty() && line.find('\r') == std::string::npos);
        for (int n = 0; n < 6; ++n) ScriptField(line, n);
        if (const std::optional<std::string> key = ScriptField(line, 0)) script.lookup("x." + *key);
        if (!line.empty() && line.front() == '[') script.section(line.substr(1));
    }
    const auto lists = CopyLists(script);
    std::size_t entries = 0;
    for (const auto& list : lists) {
        entries += list.size();
        for (const CopyEntry& entry : list) {
            CheckRelative(entry.file);
            if (const std::optional<std::string> dest = DestinationPath(entry.destination))
                CheckRelative(*dest);
            FindDisk(script, entry.label);
            DiskDirectory("/dist", FindDisk(script, entry.label).value_or(DiskLine{}).path);
        }
    }
    Require(static_cast<std::size_t>(CountEntries(lists)) == entries);
    return 0;
}
