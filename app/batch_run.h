#pragma once
// What every batch run of the command line shares: its one-line problems on standard error,
// the toolkit kept quiet, and the services of a run without a window (the settings file,
// message boxes whose texts are kept, the clock and the locale).
#include <memory>
#include <string>

#include "files/batch.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_services.h"
#include "platform/services.h"
#include "shell/app_state.h"

namespace korvane {

inline constexpr int kBatchExitOk = 0;
inline constexpr int kBatchExitProblem = 2;
inline constexpr const char* kBatchProgramName = "korvav3";

// "korvav3: <problem>" on standard error.
void SayBatchProblem(const std::string& problem);

// Lets only the toolkit's real errors reach standard error: a batch run answers in one line.
void QuietToolkitMessages();

// The services of a batch run; a run adds fonts, printers or printing as it needs them.
struct BatchPlatform {
    BatchPlatform();
    BatchPlatform(const BatchPlatform&) = delete;
    BatchPlatform& operator=(const BatchPlatform&) = delete;

    // A state over these services with the start-up values and the program settings.
    std::unique_ptr<AppState> prepareState();

    platform::IniFile settings;
    BatchMessages messages;
    platform::qt::QtClock clock;
    platform::qt::QtLocale locale;
    platform::Services services;
};

}  // namespace korvane
