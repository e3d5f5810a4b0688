#pragma once
// Program-wide settings read at start-up (chart and help directories, the default printer)
// and the names of the chart and template in use.
#include <string>

namespace korvane {

struct ProgramEnv {
    std::string KorvaPath;  // chart directory
    std::string HelpPath;   // help file
};

struct FileState {
    std::string kvnFileName;
    std::string TemplateName = "DEFAULT.KTP";
    std::string szUntitled = "(untitled)";
    bool bNamedFile = false;
    bool bNamedTemplate = false;
    bool bTemplate = false;
    bool bNeedSaveTemplate = false;
};

}  // namespace korvane
