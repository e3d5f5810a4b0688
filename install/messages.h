#pragma once
// The installer's string table: its messages, the names it looks up in the installation
// script, and the texts of its questions.
#include <string>

namespace korvane::install {

// Message and name numbers.
inline constexpr int kMsgNoScript = 372;
inline constexpr int kMsgNoMemory = 393;
inline constexpr int kMsgCopying = 317;
inline constexpr int kMsgCopyingFiles = 319;
inline constexpr int kMsgDiskSpaceHint = 359;
inline constexpr int kMsgBuildingGroups = 431;
inline constexpr int kMsgInstallError = 433;
inline constexpr int kMsgTooLittleSpace = 435;
inline constexpr int kMsgComplete = 438;
inline constexpr int kMsgDosError = 20000;
inline constexpr int kMsgNetworkError = 20032;

inline constexpr int kNameDefaultDir = 437;
inline constexpr int kNameMinSpace = 434;
inline constexpr int kNameCopyList = 332;
inline constexpr int kNameDisks = 329;
inline constexpr int kNameGroups = 354;
inline constexpr int kNameScriptFile = 436;

// The text of a numbered string; "" when the table has none.
std::string InstallString(int id);

// The string with its first "%s" or "%d" replaced by value.
std::string FormatString(int id, const std::string& value);

// The caption of the first and the last message.
inline constexpr const char* kInstallCaption = "Korvane Installation";

// The exit question (dialog 25).
inline constexpr const char* kExitQuestion =
    "Korvane installation is not yet complete.\nAre you sure you want to exit Install ?";

}  // namespace korvane::install
