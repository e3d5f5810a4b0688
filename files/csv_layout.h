#pragma once
// The layouts of comma-separated task files, numbered as the import's format list shows them.
// The export writes the first four; PROJECT-CSV, the task list of a project-management
// program, is only read.
namespace korvane {

enum class CsvLayout {
    Basic = 0,          // "BASIC": description, then the symbol dates
    BasicOptCol1 = 1,   // "BASIC+Opt Col 1": also optional text column 1
    BasicOptCol12 = 2,  // "BASIC+Opt Col 1&2": also both optional text columns
    Expanded = 3,       // "EXPANDED": every line's texts, then one record per symbol
    ProjectCsv = 4,     // "PROJECT-CSV": one task per record, two dates per task
};

inline constexpr int kCsvLayoutCount = 5;
inline constexpr int kCsvExportLayoutCount = 4;

// The layout numbered `index`, or Basic for a number outside the list.
inline CsvLayout CsvLayoutFromIndex(int index) {
    return index >= 0 && index < kCsvLayoutCount ? static_cast<CsvLayout>(index) : CsvLayout::Basic;
}

}  // namespace korvane
