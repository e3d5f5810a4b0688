/*
 * Finds and loads the template named in TemplateName. TemplateSearchDirs supplies the directories,
 * TemplateSearchOrder turns them into a list of candidates, and GetTemplate2 reads the first whose
 * file opens. When none opens or its contents fail, initvars puts the settings back.
 */
#include "files/gettemplate.h"

#include <cstdint>

#include "files/file_bytes.h"
#include "files/readfil.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "shell/init.h"

namespace korvane {

std::vector<TemplateCandidate> TemplateSearchOrder(const AppState& app,
                                                   const std::vector<std::string>& systemDirs) {
    std::vector<TemplateCandidate> order;
    const std::string name = platform::FileNameOnly(app.files.TemplateName);
    // An empty name leaves DEFAULT.KTP as the only candidate; a name with two search directories
    // gives four.
    if (!name.empty()) {
        for (const std::string& dir : systemDirs) order.push_back({dir, name, false});
        order.push_back({app.env.KorvaPath, name, false});
    }
    order.push_back({app.env.KorvaPath, kDefaultTemplateName, true});
    return order;
}

int GetTemplate2(AppState& app, const std::vector<std::string>& systemDirs) {
    std::vector<std::uint8_t> bytes;
    bool found = false;
    for (const TemplateCandidate& c : TemplateSearchOrder(app, systemDirs)) {
        const std::string path = FindFileNoCase(c.dir, c.name);
        if (path.empty() || !ReadFileBytes(path, kMaxTemplateFileBytes, bytes)) continue;
        if (c.isDefault) app.files.TemplateName = kDefaultTemplateName;
        found = true;
        break;
    }
    // The search has ended at the first file that opened: if its contents are bad, later
    // candidates, DEFAULT.KTP included, are not tried.
    if (!found || ReadTemplateBytes(app, bytes) < 0) {
        initvars(app);
        return 0;
    }
    app.files.bNamedTemplate = true;
    return 1;
}

std::vector<std::string> TemplateSearchDirs(const AppState& app) {
    const FileState& files = app.files;
    // The last alternative is a temporary, so the expression yields a copy, which the const
    // reference keeps alive.
    const std::string& chart = !files.szReadingChart.empty() ? files.szReadingChart
                               : files.bNamedFile            ? files.kvnFileName
                                                             : std::string();
    std::vector<std::string> dirs;
    const std::string beside = chart.empty() ? std::string() : platform::DirectoryOf(chart);
    if (!beside.empty()) dirs.push_back(beside);
    dirs.emplace_back();  // the current directory
    return dirs;
}

int GetTemplate2(AppState& app) {
    return GetTemplate2(app, TemplateSearchDirs(app));
}

}  // namespace korvane
