/*
 * Works through a source list in disk order and turns each outcome into a Step, which decides
 * whether the same entry is tried again, the next one follows or the installation ends. For each
 * entry the destination directory is settled first; then CopyEntryFiles loops over finding the
 * disk's directory, copying and asking the user. A directory typed in the disk dialog is kept in
 * state.diskSources under the disk's label, so the loop's next round and later entries of that
 * disk use it too.
 */
#include "install/copier.h"

#include <filesystem>

#include "install/copy_files.h"
#include "install/install_dialogs.h"
#include "install/messages.h"
#include "install/safe_paths.h"
#include "platform/text.h"

namespace korvane::install {

namespace fs = std::filesystem;

namespace {

// Next also stands for success. Retry stays within CopyEntryFiles, so its callers see only Next or
// End.
enum class Step { Next, Retry, End };

// A free-space function set in the environment takes precedence over asking the file system. An
// empty result only means that the error text gets no disk space hint.
std::optional<std::uint64_t> FreeBytes(InstallState& state) {
    return state.env.freeSpace ? state.env.freeSpace(state.DestDir) : FreeSpaceAt(state.DestDir);
}

// The error dialog: Retry, Ignore (the next entry) or Exit.
Step AskAboutError(InstallState& state, const CopyFailure& failure) {
    WsErrorDlg proc(ErrorText(failure, FreeBytes(state)));
    switch (state.env.dialogs->runModal(ErrorDialogTemplate(), proc)) {
        case kErrorRetry:
            return Step::Retry;
        case kErrorIgnore:
            return Step::Next;
        default:
            return Step::End;
    }
}

// The key for diskSources and FindDisk. An entry without a label belongs to disk 1, and lower case
// makes labels that differ only in case share one typed directory.
std::string LabelOf(const CopyEntry& entry) {
    return platform::LoweredAscii(entry.label.empty() ? DiskLabel(1) : entry.label);
}

// The directory where the entry's disk is sought.
std::string DiskDirectoryOf(InstallState& state, const CopyEntry& entry) {
    const std::optional<DiskLine> disk = FindDisk(state.script, LabelOf(entry));
    const auto typed = state.diskSources.find(LabelOf(entry));
    // A typed directory replaces SourceDir as the starting point; the disk's own path from the
    // script is applied to either one.
    const std::string& source = typed != state.diskSources.end() ? typed->second : state.SourceDir;
    return DiskDirectory(source, disk ? disk->path : "");
}

// The disk dialog for the entry's disk; Retry with the typed directory as that disk's
// source.
Step AskForDisk(InstallState& state, const CopyEntry& entry, const std::string& diskDir) {
    const std::optional<DiskLine> disk = FindDisk(state.script, LabelOf(entry));
    WsDiskDlg proc(state.script, disk ? disk->description : std::string(), diskDir);
    if (state.env.dialogs->runModal(DiskDialogTemplate(), proc) != kDiskRetry) return Step::End;
    state.diskSources[LabelOf(entry)] = proc.directory();
    return Step::Retry;
}

// The destination directory of an entry, made when missing.
std::optional<std::string> DestinationDirectory(InstallState& state, const CopyEntry& entry) {
    const std::optional<std::string> relative = DestinationPath(entry.destination);
    // Both checks come before create_directories, so a refused destination leaves nothing behind
    // on the disk.
    if (!relative || !StaysInside(state.DestDir, *relative)) return std::nullopt;
    const std::string dir = Under(state.DestDir, *relative);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // This test decides, not the error code above: a directory that already exists is fine, while
    // a plain file in its place is not.
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    return dir;
}

Step CopyEntryFiles(InstallState& state, const CopyEntry& entry, const std::string& destDir) {
    for (;;) {
        // Worked out anew in each round, because AskForDisk may just have changed the disk's
        // source. A retry copies the whole name again, including files of a wildcard that had
        // already succeeded.
        const std::string diskDir = DiskDirectoryOf(state, entry);
        const std::optional<CopyFailure> failure =
            CopyNamedFiles(diskDir, entry.file, destDir, state.buffer);
        if (!failure) return Step::Next;
        const Step step = (failure->code == kErrFileNotFound || failure->code == kErrPathNotFound)
                              ? AskForDisk(state, entry, diskDir)
                              : AskAboutError(state, *failure);
        if (step != Step::Retry) return step;
    }
}

bool OnDisk(const CopyEntry& entry, int k) {
    return platform::EqualNoCase(entry.label, DiskLabel(k)) || (k == 1 && entry.label.empty());
}

}  // namespace

bool CopySourceList(InstallState& state, const std::vector<CopyEntry>& entries) {
    // Entries labelled for disks 1, 2 and 1 are copied in the order first, third, second, so each
    // disk is needed once. `done` is set before the copying, so an entry the user chose to ignore
    // is not taken up again, and `remaining` ends the loop once no entry is left.
    std::vector<bool> done(entries.size(), false);
    std::size_t remaining = entries.size();
    for (int k = 1; k <= kLastDisk && remaining > 0; ++k) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CopyEntry& entry = entries[i];
            if (done[i] || !OnDisk(entry, k)) continue;
            done[i] = true;
            --remaining;
            // An entry whose file name begins with '*' counts as done without any copying, status
            // line or progress step.
            if (!entry.file.empty() && entry.file.front() == '*') continue;
            if (state.progress)
                state.progress->setStatus(kIdStatus2, FormatString(kMsgCopying, entry.destination));
            if (!LetEventsThrough(state)) return false;
            const std::optional<std::string> destDir = DestinationDirectory(state, entry);
            if (!destDir) {
                // The dialog only informs here: whatever the answer, the installation ends.
                AskAboutError(
                    state, CopyFailure{kErrPathNotFound, Under(state.DestDir, entry.destination)});
                return false;
            }
            if (CopyEntryFiles(state, entry, *destDir) == Step::End) return false;
            // Progress counts entries, not files: a wildcard entry moves it by one, and so does an
            // ignored one.
            if (state.progress) state.progress->advance(1);
            if (!LetEventsThrough(state)) return false;
        }
    }
    return true;
}

}  // namespace korvane::install
