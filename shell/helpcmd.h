#pragma once
// The Help menu's manual pages and the File menu's Control Panel, through the platform's help
// viewer and program launcher.
#include <array>
#include <string>
#include <string_view>

namespace korvane {

struct AppState;

// The desktop settings programs that Control Panel tries, in this order, by name on the
// search path. Only these are ever started.
inline constexpr std::array<std::string_view, 6> kDesktopSettingsPrograms{
    "gnome-control-center", "systemsettings",    "xfce4-settings-manager",
    "mate-control-center",  "cinnamon-settings", "lxqt-config"};

// The page of the manual on using the manual, beside its contents page.
inline constexpr std::string_view kUsingHelpPage = "using.html";

// The manual's page `page` in the folder of the help file `helpPath`.
std::string ManualPage(std::string_view helpPath, std::string_view page);

// Help Index: the manual (HelpPath) at its contents; message 90 when it cannot be shown.
void HelpIndexCommand(AppState& app);
// Using Help: the manual's page on using it; message 90 when it cannot be shown.
void UsingHelpCommand(AppState& app);
// Control Panel: starts the first desktop settings program found, without arguments; a
// message when none is.
void ControlPanelCommand(AppState& app);

}  // namespace korvane
