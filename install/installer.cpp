/*
 * Runs the installation as one fixed sequence over an InstallState that lives as long as
 * RunInstaller. Later steps read what earlier ones left there, the script first and then SourceDir
 * and DestDir, so the order of the calls matters. A step that returns failure ends the run with
 * kInstallStopped; only the file type registration merely warns. The environment's boxes, dialogs
 * and settings are used without a null test, so the caller must set them.
 */
#include "install/installer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "install/copier.h"
#include "install/copy_files.h"
#include "install/copy_list.h"
#include "install/desktop_menu.h"
#include "install/file_types.h"
#include "install/messages.h"
#include "install/progman.h"
#include "install/safe_paths.h"
#include "install/settings_entries.h"
#include "platform/text.h"

namespace korvane::install {

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A script larger than this is not taken into memory.
constexpr std::uintmax_t kLargestScript = 1 << 20;

void Say(InstallState& state, const std::string& text, const std::string& caption,
         MbIcon icon = MbIcon::None) {
    state.env.boxes->show(MessageBoxRequest{text, caption, MbButtons::Ok, icon, 1});
}

void SayError(InstallState& state, const std::string& text) {
    Say(state, text, InstallString(kMsgInstallError), MbIcon::Stop);
}

// The script's file in dir, its name compared without regard to case.
std::optional<fs::path> FindScriptFile(const std::string& dir) {
    const std::string name = InstallString(kNameScriptFile);
    std::error_code ec;
    // A directory that cannot be opened sets ec and gives an empty iteration, so the result is
    // nullopt. The name is compared first, so the file type is asked only for a match, and a
    // directory with the script's name is passed over.
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (platform::EqualNoCase(e.path().filename().string(), name) && e.is_regular_file(ec))
            return e.path();
    return std::nullopt;
}

// The leading decimal digits of text as a byte count (0 when there are none).
std::uint64_t ByteCount(const std::string& text) {
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so a number too large for 64 bits becomes UINT64_MAX and does
        // not wrap to a small one. "1440 KB" gives 1440, as the space ends the scan.
        if (n > (UINT64_MAX - digit) / 10) return UINT64_MAX;
        n = n * 10 + digit;
    }
    return n;
}

// The install dialog until a destination with room enough is chosen; false when the user
// ends the installation there.
bool ChooseDestination(InstallState& state) {
    std::string shown = state.script.lookup(InstallString(kNameDefaultDir)).value_or("");
    for (;;) {
        WsInstallDlg proc(state.script, *state.env.boxes, shown);
        if (state.env.dialogs->runModal(InstallDialogTemplate(), proc) != 1) return false;
        // Keeps the typed text, so that after a refusal the next dialog opens with it and not with
        // the script's default.
        shown = proc.destination();
        std::string problem;
        const std::optional<std::string> dest =
            CheckedDestination(proc.destination(), state.env.home, &problem);
        if (!dest) {
            SayError(state, problem);
            continue;
        }
        const std::uint64_t needed =
            ByteCount(state.script.lookup(InstallString(kNameMinSpace)).value_or(""));
        const std::optional<std::uint64_t> free =
            state.env.freeSpace ? state.env.freeSpace(*dest) : FreeSpaceAt(*dest);
        // Free space that cannot be told does not refuse the destination. A script without the
        // minimum gives needed = 0, which passes too.
        if (free && *free < needed) {
            Say(state, InstallString(kMsgTooLittleSpace), InstallString(kMsgInstallError));
            continue;
        }
        state.DestDir = *dest;
        return true;
    }
}

}  // namespace

bool LoadScript(InstallState& state) {
    if (state.env.cursors) state.env.cursors->setCursor(CursorShape::HourGlass);
    auto done = [&](bool ok) {
        if (state.env.cursors) state.env.cursors->setCursor(CursorShape::Arrow);
        return ok;
    };
    const std::optional<fs::path> file = FindScriptFile(state.env.startDir);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!file || !in) {
        Say(state, InstallString(kMsgNoScript), kInstallCaption);
        return done(false);
    }
    std::error_code ec;
    // On failure file_size returns the largest uintmax_t, so either half of the test refuses the
    // file. A script of exactly 1048576 bytes is still read.
    if (fs::file_size(*file, ec) > kLargestScript || ec) {
        Say(state, InstallString(kMsgNoMemory), kInstallCaption);
        return done(false);
    }
    std::ostringstream text;
    text << in.rdbuf();
    state.script = Script(TransformScript(text.str()));
    return done(true);
}

void OpenProgress(InstallState& state) {
    // Only the step from 0 to 1 builds the dialog. After two opens the count is 2: the first
    // CloseProgress lowers it to 1 and returns, the second takes the dialog down.
    if (state.progressNesting++ > 0) return;
    state.progressProc = std::make_unique<ProDlgProc>(state.script);
    state.progress = state.progressProc.get();
    state.progressDialog =
        state.env.dialogs->openModeless(ProgressDialogTemplate(), *state.progressProc);
}

void CloseProgress(InstallState& state) {
    if (state.progressNesting == 0 || --state.progressNesting > 0) return;
    // The dialog was opened on *progressProc, so it goes first and its procedure last. The pointer
    // is cleared between them because other code tests it to learn whether a dialog is open.
    state.progressDialog.reset();
    state.progress = nullptr;
    state.progressProc.reset();
}

bool LetEventsThrough(InstallState& state) {
    // Input must be processed before the request is taken, since a click on Cancel reaches the
    // dialog only here. Taking the request also clears it, so after a No the question returns only
    // on a new request.
    state.env.dialogs->processEvents();
    if (!state.progress || !state.progress->takeExitRequest()) return true;
    return !AskExit(*state.env.boxes);
}

int RunInstaller(InstallerEnv& env) {
    InstallState state(env);
    if (!LoadScript(state)) return kInstallStopped;
    state.SourceDir = env.startDir;
    if (!ChooseDestination(state)) return kInstallStopped;

    const std::vector<std::vector<CopyEntry>> lists = CopyLists(state.script);
    // Checked before the progress dialog opens and the first list is copied, so bad lists stop the
    // run early.
    if (const std::string problem = CheckCopyLists(lists, state.DestDir); !problem.empty()) {
        SayError(state, problem);
        return kInstallStopped;
    }
    OpenProgress(state);
    if (state.progress) {
        state.progress->setStatus(kIdStatus1, InstallString(kMsgCopyingFiles));
        state.progress->setRange(CountEntries(lists));
    }
    state.buffer = MakeCopyBuffer();
    for (const std::vector<CopyEntry>& list : lists)
        if (!CopySourceList(state, list)) {
            CloseProgress(state);
            return kInstallStopped;
        }
    DesktopMenu ownMenu(env.dataHome, env.configHome, env.runTool);
    // This call ends with CloseProgress, which matches the OpenProgress above; the failure path in
    // the copy loop has to close for itself.
    BuildProgramGroups(state, env.menu ? *env.menu : ownMenu);
    if (!WriteSettingsEntries(*env.settings, state.DestDir)) {
        SayError(state, "Install could not write its settings to the settings file.");
        return kInstallStopped;
    }
    if (const std::string warning = RegisterFileTypes(env, state.DestDir); !warning.empty())
        Say(state, warning, kInstallCaption, MbIcon::Exclamation);
    Say(state, InstallString(kMsgComplete), kInstallCaption);
    return kInstallComplete;
}

}  // namespace korvane::install
