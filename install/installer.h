#pragma once
// The installer from start to finish: read the script, ask where to copy, check the space,
// copy disk by disk with the progress dialog, build the program groups as menu entries,
// write the settings entries and say that the installation is complete.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "install/install_dialogs.h"
#include "install/script.h"
#include "platform/dialogs.h"
#include "platform/message_boxes.h"
#include "platform/settings_file.h"
#include "platform/system_services.h"

namespace korvane::install {

class DesktopMenu;

// Runs a helper program to its end: its exit status, or -1 when it cannot be started.
using ToolRunner =
    std::function<int(const std::string& program, const std::vector<std::string>& args)>;
using FreeSpaceProbe = std::function<std::optional<std::uint64_t>(const std::string& path)>;

// What the installer works with; tests give their own.
struct InstallerEnv {
    platform::MessageBoxes* boxes = nullptr;
    platform::DialogHost* dialogs = nullptr;
    platform::Cursors* cursors = nullptr;        // may be null
    platform::SettingsFile* settings = nullptr;  // the chart program's settings file
    std::string startDir;      // the directory the installer starts from: the first disk
    std::string home;          // the user's home directory
    std::string dataHome;      // $XDG_DATA_HOME or ~/.local/share
    std::string configHome;    // $XDG_CONFIG_HOME or ~/.config
    FreeSpaceProbe freeSpace;  // bytes free where a path is; empty: the file system's
    ToolRunner runTool;        // empty: no helper program can be run
    platform::Size screen{1024, 768};
    DesktopMenu* menu = nullptr;  // where the group commands go; null: a menu in the user's
                                  // XDG folders
};

// The state of one run.
struct InstallState {
    explicit InstallState(InstallerEnv& e) : env(e) {}
    InstallerEnv& env;
    Script script;
    std::string SourceDir;  // where the disks are sought
    // The directory typed in the disk dialog for a disk (by label in lower case), which then
    // stands in the place of SourceDir for that disk.
    std::map<std::string, std::string> diskSources;
    std::string DestDir;  // the directory the user chose
    ProDlgProc* progress = nullptr;
    std::unique_ptr<ProDlgProc> progressProc;
    std::unique_ptr<platform::ModelessDialog> progressDialog;
    int progressNesting = 0;
    std::vector<char> buffer;
};

inline constexpr int kInstallComplete = 0;
inline constexpr int kInstallStopped = 1;

// The whole installation; kInstallComplete when it ran to its end.
int RunInstaller(InstallerEnv& env);

// Reads the script from dir (its name without regard to case); false after the message that
// says why it could not be read.
bool LoadScript(InstallState& state);

// The progress dialog: a second open only counts; it closes with the last close.
void OpenProgress(InstallState& state);
void CloseProgress(InstallState& state);

// Lets waiting input through; false when the user asked to end and confirmed it.
bool LetEventsThrough(InstallState& state);

}  // namespace korvane::install
