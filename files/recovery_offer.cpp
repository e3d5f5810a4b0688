#include "files/recovery_offer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/file_bytes.h"
#include "files/files.h"
#include "files/readfil.h"
#include "files/recovery_keeper.h"
#include "files/scratch_state.h"
#include "platform/file_system.h"
#include "resources/message_table.h"
#include "shell/draw.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/packline.h"
#include "shell/undo.h"
#include "shell/view.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

// More than any copy the program writes: the largest chart and a template, and the header.
constexpr std::size_t kMaxRecoveryFileBytes = kMaxChartFileBytes + kMaxTemplateFileBytes + 65536;

// The stems of the copies in `dir`: regular files (not links) named "<stem>.kvr", without
// the hidden files the atomic writer leaves while it writes.
std::vector<std::string> CopyStems(const std::string& dir) {
    std::vector<std::string> stems;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string ext = kRecoveryCopyExtension;
        if (name.size() <= ext.size() || name.front() == '.' || !name.ends_with(ext)) continue;
        std::error_code sec;
        if (!fs::is_regular_file(it->symlink_status(sec))) continue;
        stems.push_back(name.substr(0, name.size() - ext.size()));
    }
    std::sort(stems.begin(), stems.end());
    return stems;
}

std::string ChartNameOf(const RecoveryCopy& copy) {
    return copy.chartPath.empty() ? "an untitled chart" : copy.chartPath;
}

void Tell(AppState& app, const std::string& text) {
    ProblemMessageBox(app, text);
}

int Ask(AppState& app, const std::string& text) {
    if (app.sys.messageBoxes == nullptr) return platform::IDNO;
    platform::MessageBoxRequest request;
    request.text = text;
    request.caption = LoadMessageText(kMsgMessageFromKorvane);
    request.buttons = platform::MbButtons::YesNo;
    request.icon = platform::MbIcon::Question;
    request.defaultButton = 1;
    return app.sys.messageBoxes->show(request);
}

// Reads the copy into `a` as Open Chart reads a chart, then its format; the names and flags
// as the window had them. False when either part cannot be read.
bool ReadCopyInto(AppState& a, const RecoveryCopy& copy) {
    if (ReadChartBytes(a, copy.chart, false) != 1) return false;
    if (ReadTemplateBytes(a, copy.templ) != 0) return false;
    // The lines fill whole pages of the format's size.
    PackLines(a, 0);
    PackLines(a, 1);
    FileState& f = a.files;
    f.kvnFileName = copy.chartPath;
    f.bNamedFile = !copy.chartPath.empty();
    f.TemplateName = copy.templateName;
    f.bNamedTemplate = copy.namedTemplate;
    f.bNeedSaveTemplate = copy.templateChanged;
    a.stores.bNeedSave = true;
    return true;
}

// The window's message boxes answer OK without showing anything while this lives.
class SilencedMessages {
  public:
    explicit SilencedMessages(AppState& app) : sys_(app.sys), saved_(app.sys.messageBoxes) {
        sys_.messageBoxes = &boxes_;
    }
    ~SilencedMessages() { sys_.messageBoxes = saved_; }
    SilencedMessages(const SilencedMessages&) = delete;
    SilencedMessages& operator=(const SilencedMessages&) = delete;

  private:
    platform::Services& sys_;
    platform::MessageBoxes* saved_;
    SilentMessageBoxes boxes_;
};

std::string Kept(const platform::CivilDateTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.date.year, t.date.month,
                  t.date.day, t.hour, t.minute);
    return text;
}

}  // namespace

std::vector<FoundRecoveryCopy> FindRecoveryCopies(const std::string& dir,
                                                  const std::string& ownStem) {
    std::vector<FoundRecoveryCopy> found;
    for (const std::string& stem : CopyStems(dir)) {
        if (stem == ownStem) continue;
        FoundRecoveryCopy f;
        f.stem = stem;
        f.lock = platform::TakeFileLock(RecoveryLockPath(dir, stem));
        if (f.lock) {
            std::vector<std::uint8_t> bytes;
            if (ReadFileBytes(RecoveryCopyPath(dir, stem), kMaxRecoveryFileBytes, bytes))
                f.copy = DecodeRecoveryCopy(bytes);
        }
        const std::string chartPath = f.copy ? f.copy->chartPath : std::string();
        f.verdict =
            JudgeRecoveryCopy(!f.lock, f.copy.has_value(), chartPath, f.copy ? f.copy->keptMs : 0,
                              platform::ModifiedTimeMs(chartPath));
        found.push_back(std::move(f));
    }
    // What is offered comes last, newest first.
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundRecoveryCopy& a, const FoundRecoveryCopy& b) {
                         const bool aOffer = a.verdict == RecoveryVerdict::Offer;
                         const bool bOffer = b.verdict == RecoveryVerdict::Offer;
                         if (aOffer != bOffer) return bOffer;
                         return aOffer && a.copy->keptMs > b.copy->keptMs;
                     });
    return found;
}

std::string RecoveryQuestion(const RecoveryCopy& copy, const platform::CivilDateTime& kept) {
    return "Korvane ended before the changes to " + ChartNameOf(copy) +
           " were saved. A recovery copy of them was kept at " + Kept(kept) +
           ".\n\nRestore it? Yes opens it as a changed chart; No deletes the copy.";
}

bool RestoreRecoveryCopy(AppState& app, const RecoveryCopy& copy) {
    // Read aside first, so that a copy that cannot be read leaves the window's chart alone.
    {
        ScratchState trial(app);
        AllocCharMemory(trial.app);
        if (AllocMinMemory(trial.app) == 0 || !ReadCopyInto(trial.app, copy)) return false;
    }
    {
        // What the reads say of the chart's own template (missing, say) is no news: the
        // copy's format takes its place.
        SilencedMessages silenced(app);
        ResetScroll(app);
        app.view.bInsertKeyOn = false;
        if (!ReadCopyInto(app, copy)) return false;
    }
    app.view.CUR_PAGE = 1;
    ClearUndoHistory(app);
    SetTheWindowText(app);
    RefreshScreen(app);
    return true;
}

void OfferRecoveryCopies(AppState& app) {
    const std::string& dir = app.recovery.dir;
    if (dir.empty()) return;
    bool restored = false;
    for (FoundRecoveryCopy& f : FindRecoveryCopies(dir, app.recovery.stem)) {
        switch (f.verdict) {
            case RecoveryVerdict::Live:
                break;
            case RecoveryVerdict::Stale:
                RemoveRecoveryFiles(dir, f.stem);
                break;
            case RecoveryVerdict::Damaged:
                RemoveRecoveryFiles(dir, f.stem);
                Tell(app, "A recovery copy that cannot be read (" + RecoveryCopyPath(dir, f.stem) +
                              ") was found and has been removed.");
                break;
            case RecoveryVerdict::Offer: {
                if (restored) break;
                const platform::CivilDateTime kept = app.sys.clock
                                                         ? app.sys.clock->localTime(f.copy->keptMs)
                                                         : platform::CivilDateTime{};
                if (Ask(app, RecoveryQuestion(*f.copy, kept)) != platform::IDYES) {
                    RemoveRecoveryFiles(dir, f.stem);
                    break;
                }
                if (!RestoreRecoveryCopy(app, *f.copy)) {
                    RemoveRecoveryFiles(dir, f.stem);
                    Tell(app, "The recovery copy of " + ChartNameOf(*f.copy) +
                                  " cannot be read and has been removed.");
                    break;
                }
                // The window keeps a copy of its own before the old one goes.
                restored = true;
                WriteRecoveryCopy(app);
                RemoveRecoveryFiles(dir, f.stem);
                break;
            }
        }
    }
}

}  // namespace korvane
