#pragma once
// The program groups on a freedesktop desktop. The installer builds its groups with the old
// program manager's commands ("[creategroup(Korvane)]", "[additem(...)]", ...); this small
// interpreter carries them out as menu files in the user's XDG folders:
//
//   creategroup(name)        a submenu: $XDG_CONFIG_HOME/menus/applications-merged/
//                            korvane-<group>.menu and $XDG_DATA_HOME/desktop-directories/
//                            korvane-<group>.directory; later items go into it
//   deletegroup(name)        removes those and the group's items
//   additem(command line,title,icon path,icon index)
//                            $XDG_DATA_HOME/applications/korvane-<group>-<title>.desktop,
//                            its icon copied to $XDG_DATA_HOME/icons/hicolor/
//   showgroup(name,n)        accepted; a menu has no window to show or minimize
//   exitprogman(n)           the desktop's menu cache is brought up to date
//
// File names are made of the names' letters and digits only, so that no name can lead out
// of these folders; a file there that is a symbolic link is replaced, never followed.
#include <string>
#include <vector>

#include "install/installer.h"

namespace korvane::install {

class DesktopMenu {
  public:
    DesktopMenu(std::string dataHome, std::string configHome, ToolRunner runTool)
        : dataHome_(std::move(dataHome)),
          configHome_(std::move(configHome)),
          runTool_(std::move(runTool)) {}

    // Carries out one command; false when it is not one of the commands above, is malformed
    // or could not be carried out.
    bool execute(const std::string& command);

    // Every command given, in order.
    const std::vector<std::string>& commands() const { return commands_; }
    // Whether the menu cache tool could be run at the end.
    bool cacheUpdated() const { return cacheUpdated_; }

  private:
    bool createGroup(const std::string& name);
    bool deleteGroup(const std::string& name);
    bool addItem(const std::vector<std::string>& args);
    bool finish();

    std::string dataHome_;
    std::string configHome_;
    ToolRunner runTool_;
    std::string group_;  // the group items go into
    std::vector<std::string> commands_;
    bool cacheUpdated_ = false;
};

// The parts of a command "[name(arg,arg,...)]": the name, then the arguments (quotes
// dropped; commas inside quotes belong to the argument). Empty when it is no command.
std::vector<std::string> ParseGroupCommand(const std::string& command);

// A name reduced to lower-case letters, digits and single dashes ("item" when nothing is
// left).
std::string NameSlug(const std::string& name);

// A value for an Exec line: each argument in double quotes with the characters the desktop
// reserves escaped.
std::string ExecLine(const std::vector<std::string>& args);

}  // namespace korvane::install
