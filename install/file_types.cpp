/*
 * Registers the chart file types for the user and ties them to the installed program.
 * RegisterFileTypes writes the MIME package and the desktop entry first and then runs the database
 * tools, which read those files. Both files are built from kTypes, so a type added there appears
 * in each.
 */
#include "install/file_types.h"

#include <fstream>
#include <iterator>

#include "install/desktop_menu.h"
#include "install/file_beside.h"
#include "install/safe_paths.h"
#include "install/settings_entries.h"

namespace korvane::install {

namespace {

struct FileType {
    const char* type;
    const char* comment;
    const char* glob;
};

constexpr FileType kTypes[] = {
    {kChartType, "Korvane chart", "*.kv3"},
    {kOlderChartType, "Korvane chart of an older version", "*.kvn"},
    {kTemplateType, "Korvane chart template", "*.ktp"},
};

std::string HandlerEntry(const std::string& destDir) {
    std::string types;
    for (const FileType& t : kTypes) types += std::string(t.type) + ";";
    // %f stays outside ExecLine, which would double its percent sign and so turn the field code
    // into plain text. NoDisplay keeps the entry out of menus while it can still open files.
    return "[Desktop Entry]\nType=Application\nName=Korvane\nComment=Schedule charts\nExec=" +
           ExecLine({InstalledProgram(destDir)}) +
           " %f\nIcon=korvane-korvav3\nTerminal=false\n"
           "NoDisplay=true\nCategories=Office;\nMimeType=" +
           types + "\n";
}

}  // namespace

std::string MimePackage() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const FileType& t : kTypes)
        xml += std::string("  <mime-type type=\"") + t.type + "\">\n    <comment>" + t.comment +
               "</comment>\n    <glob pattern=\"" + t.glob + "\"/>\n  </mime-type>\n";
    return xml + "</mime-info>\n";
}

std::string RegisterFileTypes(const InstallerEnv& env, const std::string& destDir) {
    const std::string mime = Under(env.dataHome, "mime");
    const std::string applications = Under(env.dataHome, "applications");
    // The program's icon in the user's theme, when the distribution brought one.
    std::ifstream icon(Under(destDir, "system/korva.svg"), std::ios::binary);
    // The result is not checked: without the icon the types still work. The file's base name has
    // to match the Icon value in HandlerEntry.
    if (icon)
        ReplaceFile(Under(env.dataHome, "icons/hicolor/scalable/apps/korvane-korvav3.svg"),
                    std::string((std::istreambuf_iterator<char>(icon)), {}));
    // If either file cannot be written, the tools are not run, and the message names the data
    // folder.
    if (!ReplaceFile(Under(mime, "packages/korvane.xml"), MimePackage()) ||
        !ReplaceFile(Under(applications, "korvane-korvav3.desktop"), HandlerEntry(destDir)))
        return "Install could not register the Korvane file types in " + env.dataHome + ".";
    std::string missing;
    // The loop goes on after a failure, so that the warning can name both tools. An empty runTool
    // counts as a failure of each.
    for (const auto& [tool, folder] : {std::pair{"update-mime-database", mime},
                                       std::pair{"update-desktop-database", applications}})
        if (!env.runTool || env.runTool(tool, {folder}) != 0)
            missing += std::string(missing.empty() ? "" : " and ") + tool;
    if (missing.empty()) return "";
    return "The Korvane file types are registered, but " + missing +
           " could not be run (Debian packages shared-mime-info and desktop-file-utils); charts "
           "open in Korvane once the desktop's databases are brought up to date.";
}

}  // namespace korvane::install
