/*
 * Carries out program manager commands as desktop menu files. DesktopMenu::execute has
 * ParseGroupCommand split the text and then picks a handler by name and argument count.
 * createGroup sets the current group that addItem needs, so a group must be created before its
 * items. Files belonging together are tied by names built from NameSlug, and a submenu finds its
 * items through the category that GroupCategory derives from the group's name. exitprogman comes
 * last, when the entries it should make visible are written.
 */
#include "install/desktop_menu.h"

#include <filesystem>
#include <fstream>

#include "install/file_beside.h"
#include "install/safe_paths.h"
#include "platform/text.h"

namespace korvane::install {

namespace fs = std::filesystem;

namespace {

const std::string kPrefix = "korvane-";

// Both the menu's Include rule and each item's Categories line use this value; if the two
// differed, the submenu would stay empty.
std::string GroupCategory(const std::string& group) {
    return "X-Korvane-" + NameSlug(group);
}

// A value of a desktop entry: one line, with backslashes escaped.
std::string EntryValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Dropping control characters keeps a line break in a name from starting a new key in the
        // entry. The cast matters where char is signed: bytes of UTF-8 letters would be negative
        // there and be dropped too.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string XmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

// The program and the document of a command line: split at its first blank.
std::vector<std::string> CommandLineParts(const std::string& commandLine) {
    const std::string_view line = platform::Trimmed(commandLine);
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {std::string(line)};
    return {std::string(line.substr(0, blank)),
            std::string(platform::Trimmed(line.substr(blank + 1)))};
}

// A file that does not exist counts as removed, because fs::remove reports that without setting
// the error code.
bool Remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

}  // namespace

std::vector<std::string> ParseGroupCommand(const std::string& command) {
    const std::string_view text = platform::Trimmed(command);
    // Four characters are the least that leave two between the brackets, so inner is not empty
    // when back() is called below.
    if (text.size() < 4 || text.front() != '[' || text.back() != ']') return {};
    const std::string_view inner = text.substr(1, text.size() - 2);
    const std::size_t open = inner.find('(');
    if (open == std::string_view::npos || inner.back() != ')') return {};
    std::vector<std::string> parts{std::string(platform::Trimmed(inner.substr(0, open)))};
    // The "(" lies before the closing ")", so the length cannot fall below zero; for "f()" it is
    // 0, which yields one empty argument.
    const std::string_view args = inner.substr(open + 1, inner.size() - open - 2);
    std::string current;
    bool quoted = false;
    // Quotes switch the mode and are not kept: ("a,b",c) gives the arguments a,b and c. A quote
    // left open makes the whole command invalid.
    for (char c : args) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (quoted) return {};
    parts.push_back(current);
    return parts;
}

// "Korvane 3.0" becomes "korvane-3-0". A run of other characters gives one dash and none at the
// start, and names differing only in case or punctuation share a slug.
std::string NameSlug(const std::string& name) {
    std::string out;
    for (char c : name) {
        const char lower = platform::LowerAscii(c);
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9'))
            out += lower;
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "item" : out.substr(0, 60);
}

std::string ExecLine(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& arg : args) {
        if (!out.empty()) out += ' ';
        out += '"';
        for (char c : arg) {
            // Quotes, backticks, dollars and backslashes get a backslash, and a percent sign is
            // doubled because a single one starts a field code in Exec. The argument 5%$x becomes
            // "5%%\$x".
            if (static_cast<unsigned char>(c) < 0x20) continue;
            if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
            if (c == '%') out += '%';
            out += c;
        }
        out += '"';
    }
    return out;
}

// The command is recorded before it is parsed, so commands() also lists those that were refused.
bool DesktopMenu::execute(const std::string& command) {
    commands_.push_back(command);
    const std::vector<std::string> parts = ParseGroupCommand(command);
    if (parts.empty()) return false;
    const std::string& name = parts[0];
    const std::size_t args = parts.size() - 1;
    if (platform::EqualNoCase(name, "creategroup") && args >= 1) return createGroup(parts[1]);
    if (platform::EqualNoCase(name, "deletegroup") && args == 1) return deleteGroup(parts[1]);
    if (platform::EqualNoCase(name, "additem") && args >= 2)
        return addItem(std::vector<std::string>(parts.begin() + 1, parts.end()));
    if (platform::EqualNoCase(name, "showgroup") && args >= 1) return true;
    if (platform::EqualNoCase(name, "exitprogman")) return finish();
    return false;
}

bool DesktopMenu::createGroup(const std::string& name) {
    const std::string slug = NameSlug(name);
    // The group becomes current before its files are written, so later items go into it even when
    // writing them fails.
    group_ = name;
    const std::string directory = "[Desktop Entry]\nType=Directory\nName=" + EntryValue(name) +
                                  "\nIcon=" + kPrefix + "korvav3\n";
    const std::string menu = "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
                             XmlText(name) + "</Name>\n    <Directory>" + kPrefix + slug +
                             ".directory</Directory>\n    <Include><Category>" +
                             GroupCategory(name) + "</Category></Include>\n  </Menu>\n</Menu>\n";
    return ReplaceFile(Under(dataHome_, "desktop-directories/" + kPrefix + slug + ".directory"),
                       directory) &&
           ReplaceFile(Under(configHome_, "menus/applications-merged/" + kPrefix + slug + ".menu"),
                       menu);
}

bool DesktopMenu::deleteGroup(const std::string& name) {
    const std::string slug = NameSlug(name);
    bool ok = Remove(Under(dataHome_, "desktop-directories/" + kPrefix + slug + ".directory"));
    // Remove stands left of && so that it runs even after an earlier failure; the result still
    // remembers that failure.
    ok = Remove(Under(configHome_, "menus/applications-merged/" + kPrefix + slug + ".menu")) && ok;
    // The double dash marks the end of the group's slug: items of "tools" begin with
    // "korvane-tools--", which "korvane-tools-extra--chart.desktop" does not match.
    const std::string items = kPrefix + slug + "--";
    std::error_code ec;
    for (const fs::directory_entry& e :
         fs::directory_iterator(Under(dataHome_, "applications"), ec))
        if (e.path().filename().string().rfind(items, 0) == 0) ok = Remove(e.path().string()) && ok;
    if (group_ == name) group_.clear();
    return ok;
}

// execute passes at least two arguments, so args[0] and args[1] exist; the icon path is optional
// and a fourth argument is not used.
bool DesktopMenu::addItem(const std::vector<std::string>& args) {
    if (group_.empty()) return false;
    const std::vector<std::string> commandLine = CommandLineParts(args[0]);
    if (commandLine[0].empty()) return false;
    const std::string& title = args[1];
    const std::string id = kPrefix + NameSlug(group_) + "--" + NameSlug(title);

    std::string icon;
    const std::string iconPath = args.size() > 2 ? std::string(platform::Trimmed(args[2])) : "";
    std::error_code ec;
    if (!iconPath.empty() && fs::is_regular_file(iconPath, ec)) {
        const bool svg = platform::EndsWithNoCase(iconPath, ".svg");
        const std::string folder = svg ? "scalable" : "48x48";
        const std::string target =
            Under(dataHome_, "icons/hicolor/" + folder + "/apps/" + id + (svg ? ".svg" : ".png"));
        std::ifstream in(iconPath, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The icon is named only once its copy is in place; otherwise the item is written without
        // an Icon line. The name carries no extension, as the icon theme looks it up by name.
        if (ReplaceFile(target, bytes)) icon = id;
    }
    // Escaping happens twice because a desktop entry is read in two steps, first as a string and
    // then as a command line. An argument a$b is "a\$b" after ExecLine and "a\\$b" in the file.
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + EntryValue(title) +
                        "\nExec=" + EntryValue(ExecLine(commandLine)) + "\n";
    if (!icon.empty()) entry += "Icon=" + icon + "\n";
    entry += "Terminal=false\nCategories=Office;" + GroupCategory(group_) + ";\n";
    return ReplaceFile(Under(dataHome_, "applications/" + id + ".desktop"), entry);
}

// Succeeds even when the tool is absent or fails, since the entries are already written;
// cacheUpdated() tells which it was.
bool DesktopMenu::finish() {
    cacheUpdated_ =
        runTool_ && runTool_("update-desktop-database", {Under(dataHome_, "applications")}) == 0;
    return true;
}

}  // namespace korvane::install
