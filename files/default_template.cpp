/*
 * Builds a template from the start-up format with a few settings changed, and puts it into a chart
 * directory that lacks one. Installing looks for an existing template first, makes the directory
 * if need be, and then writes. The writing works on a scratch state of its own, so the format of
 * the running program is left alone.
 */
#include "files/default_template.h"

#include "files/file_bytes.h"
#include "files/gettemplate.h"
#include "files/wrtemp.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "shell/init.h"

namespace korvane {

namespace {

constexpr std::int16_t kDefaultLinesPerPage = 12;

platform::FileSystem& FileSystemOf(const AppState& app) {
    return app.sys.fileSystem ? *app.sys.fileSystem : platform::DefaultFileSystem();
}

}  // namespace

void ApplyDefaultLook(AppState& app) {
    ChartFormat& f = app.format;
    f.Lines_Per_Page = kDefaultLinesPerPage;
    f.bVertMonthly = 1;
    f.VertMonthly_Freq = 1;
    f.bHorzGraph = 1;
    f.bHorzDesc = 1;
    f.ColHead1A = "Task";
}

int WriteDefaultTemplate(platform::Services& services, const std::string& path) {
    // Only what a template write can ask for: no window, menu or dialogs to disturb.
    platform::Services quiet;
    quiet.messageBoxes = services.messageBoxes;
    quiet.clock = services.clock;
    AppState scratch(quiet);
    initvars(scratch);
    ApplyDefaultLook(scratch);
    return WriteTemplateFile(scratch, path);
}

std::string ChartDirectoryDefaultTemplate(const AppState& app) {
    if (app.env.KorvaPath.empty()) return {};
    return FindFileNoCase(app.env.KorvaPath, kDefaultTemplateName);
}

bool InstallDefaultTemplate(AppState& app) {
    const std::string& dir = app.env.KorvaPath;
    if (dir.empty()) return false;
    // A template found under any mix of upper and lower case counts as installed and is left as it
    // is.
    if (!ChartDirectoryDefaultTemplate(app).empty()) return true;
    platform::FileSystem& fs = FileSystemOf(app);
    // At most the last level is created: for a/b/c with a/b missing, nothing is made and the
    // result is false.
    if (!fs.isDirectory(dir)) {
        const std::string parent = platform::DirectoryOf(dir);
        if (parent.empty() || !fs.isDirectory(parent) || !fs.makeDirectories(dir)) return false;
    }
    // A directory that takes no file is no reason to trouble the start with a message.
    platform::Services silent;
    silent.clock = app.sys.clock;
    return WriteDefaultTemplate(silent, platform::JoinPath(dir, kDefaultTemplateName)) == 1;
}

}  // namespace korvane
