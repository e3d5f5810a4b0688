#pragma once
// Loading the template a chart names, for a chart being read and for a new chart.
#include <string>
#include <vector>

#include "shell/app_state.h"

namespace korvane {

inline constexpr char kDefaultTemplateName[] = "DEFAULT.KTP";

// One place a template is looked for.
struct TemplateCandidate {
    std::string dir;   // "" = the current directory
    std::string name;  // a plain file name
    bool isDefault;    // the chart directory's DEFAULT.KTP, taken when the named one is missing
};

// The places the template TemplateName is looked for, in order: the name in each of the
// system's search directories (`systemDirs`, the current directory first), the name in the
// chart directory KorvaPath, and DEFAULT.KTP in the chart directory. The name is reduced to
// a plain file name first: it comes from a file.
std::vector<TemplateCandidate> TemplateSearchOrder(const AppState& app,
                                                   const std::vector<std::string>& systemDirs);

// Loads the first template of the search order that opens (names match without regard to
// case, as they did where the files were made); taking DEFAULT.KTP makes it TemplateName. A
// template that is found and read sets bNamedTemplate and gives 1; when none opens, or the
// one found can't be read, every setting takes its start-up value (initvars) and 0 is given.
int GetTemplate2(AppState& app, const std::vector<std::string>& systemDirs);

// The system's search directories for the chart in hand: the directory of the chart being
// read (else of the chart's own file), then the current directory. A chart opened from any
// directory thus finds the template beside it, as the command line's render does.
std::vector<std::string> TemplateSearchDirs(const AppState& app);

// The same with TemplateSearchDirs as the system's search directories.
int GetTemplate2(AppState& app);

}  // namespace korvane
