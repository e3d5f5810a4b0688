#pragma once
// Program-wide settings read at start-up (chart and help directories, the default printer)
// and the names of the chart and template in use.
#include <cstdint>
#include <string>

namespace korvane {

struct ProgramEnv {
    std::string KorvaPath;   // chart directory (holds DEFAULT.KTP)
    std::string HelpPath;    // help file
    std::string CurPrinter;  // default printer: name, driver and port
    std::string CurDriver;
    std::string CurPort;
    // The drawing's glyph and shape stamps ("Korvane" "stamps"; 0 turns them off).
    bool bStamps = true;
    friend bool operator==(const ProgramEnv&, const ProgramEnv&) = default;
};

// The CSV import's option check boxes, kept for the program's run.
struct CsvImportOptions {
    bool bImpAutoConn = false;  // join each symbol of a line to the next one by a connector
    bool bImpAltSymT1 = false;  // symbol types 1, 2, 1, 2 ... along a line
    bool bImpAltSymT2 = false;  // symbol types 1, 2, 2 ... along a line
    bool bImpOptCol1 = false;   // BASIC records carry optional text column 1
    bool bImpOptCol2 = false;   // BASIC records carry optional text column 2
    friend bool operator==(const CsvImportOptions&, const CsvImportOptions&) = default;
};

struct FileState {
    std::string kvnFileName;
    std::string TemplateName = "DEFAULT.KTP";
    std::string szUntitled = "(untitled)";
    bool bNamedFile = false;
    bool bNamedTemplate = false;
    bool bTemplate = false;
    bool bNeedSaveTemplate = false;
    bool bMergeChart = false;  // the chart being opened is merged into the current one
    // The chart file being read, while it is read: the template it names is looked for beside
    // it first, in the directory the open dialog listed.
    std::string szReadingChart;
    int versno = 0;            // version number of the last chart or template file read
    // CSV import and export choices, kept for the program's run.
    std::string szImportFileName;
    std::int16_t ImportFormat = 0;  // 0-2 BASIC (optional columns by the options), 3 EXPANDED,
                                    // 4 PROJECT-CSV
    CsvImportOptions ImportOptions;
    std::int16_t ExportFormat = 0;    // 0 BASIC, 1 with optional column 1, 2 with both, 3 EXPANDED
    std::int16_t FileOutputType = 0;  // default extension of the name checks: 0 chart, 1 metafile,
                                      // 2 CSV
    friend bool operator==(const FileState&, const FileState&) = default;
};

}  // namespace korvane
