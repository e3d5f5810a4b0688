/*
 * Turns the script's group sections into bracketed command strings and passes them to the menu one
 * at a time. Each line of the groups section names a group, and that name is in turn the section
 * listing its items. A first pass makes the groups and their items, a second sends the commands on
 * how they are shown, and the progress dialog is closed at the end.
 */
#include "install/progman.h"

#include <optional>

#include "install/messages.h"
#include "install/safe_paths.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace korvane::install {

namespace {

// The pattern must hold a "%s": without one, find gives npos and replace throws std::out_of_range.
std::string Format(const char* pattern, const std::string& value) {
    std::string text = pattern;
    return text.replace(text.find("%s"), 2, value);
}

// The window the old program manager was given: a tenth of the screen in from each side,
// two tenths up from the bottom.
std::string ProgmanWindow(platform::Size screen) {
    // Whole-number division: a 1024 by 768 screen gives "102 76 922 616 1".
    const int w = screen.cx, h = screen.cy;
    return std::to_string(w / 10) + " " + std::to_string(h / 10) + " " +
           std::to_string(w - w / 10) + " " + std::to_string(h - 2 * (h / 10)) + " 1";
}

std::string AddItemCommand(const std::string& line, const std::string& destDir) {
    std::string commandLine = ItemFile(FieldOrEmpty(line, 2), destDir);
    const std::string document = platform::FileNameOnly(FieldOrEmpty(line, 3));
    if (!document.empty()) commandLine += " " + Under(destDir, document);
    // An empty icon field stays empty, and its comma is still written, so the index keeps its
    // place: title Chart with no icon ends in ,"Chart",,0)].
    const std::string iconField = FieldOrEmpty(line, 4);
    const std::string icon = iconField.empty() ? "" : ItemFile(iconField, destDir);
    const int index = platform::ParseLeadingInt(FieldOrEmpty(line, 5), 0);
    return "[additem(" + commandLine + ",\"" + FieldOrEmpty(line, 1) + "\"," + icon + "," +
           std::to_string(index) + ")]";
}

}  // namespace

std::string ItemFile(const std::string& field, const std::string& destDir) {
    // Any directory in the script's field is dropped before the prefix is tested, so it reaches
    // neither form of the result.
    const std::string name = platform::FileNameOnly(field);
    if (platform::StartsWithNoCase(name, "not")) return name;
    return Under(destDir, "system/" + name);
}

void BuildProgramGroups(InstallState& state, DesktopMenu& menu) {
    platform::IniFile progman(Under(state.env.configHome, "korvane/progman.ini"));
    progman.writeString("Settings", "Window", ProgmanWindow(state.env.screen));

    const std::vector<std::string> groups = state.script.section(InstallString(kNameGroups));
    if (state.progress) {
        state.progress->setStatus(kIdStatus1, InstallString(kMsgBuildingGroups));
        state.progress->setRange(static_cast<int>(groups.size()));
        state.progress->setPosition(0);
    }
    for (const std::string& groupLine : groups) {
        const std::string group = FieldOrEmpty(groupLine, 1);
        if (state.progress) state.progress->setStatus(kIdStatus2, group);
        // Deleting first keeps items of an earlier group with this name from mixing with the new
        // ones. The additem commands carry no group name, so they must directly follow their
        // creategroup.
        menu.execute(Format("[deletegroup(%s)]", group));
        menu.execute(Format("[creategroup(%s)]", group));
        for (const std::string& item : state.script.section(group)) {
            if (state.progress) state.progress->setStatus(kIdStatus3, FieldOrEmpty(item, 1));
            menu.execute(AddItemCommand(item, state.DestDir));
        }
        if (state.progress) state.progress->advance(1);
        state.env.dialogs->processEvents();
    }
    std::optional<std::string> active;
    for (const std::string& groupLine : groups) {
        // With Main (field 2 filled), Tools (empty) and Extra (filled), Tools gets showgroup, Main
        // becomes active and Extra gets no command. The command for Main is sent after the loop,
        // behind every showgroup.
        if (FieldOrEmpty(groupLine, 2).empty())
            menu.execute(Format("[showgroup(%s,2)]", FieldOrEmpty(groupLine, 1)));
        else if (!active)
            active = FieldOrEmpty(groupLine, 1);
    }
    if (active) menu.execute(Format("[creategroup(%s)]", *active));
    menu.execute("[exitprogman(1)]");
    CloseProgress(state);
}

}  // namespace korvane::install
