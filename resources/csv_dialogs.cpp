#include "resources/csv_dialogs.h"

#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

constexpr int kLabelId = -1;  // labels and group boxes are never addressed

ControlTemplate Label(const std::string& text, Rect pos) {
    return {kLabelId, ControlKind::Static, text, pos, 0, 0};
}

// What both dialogs share: the name field, the listed directory, the two lists, OK and Cancel.
void AddFileControls(DialogTemplate& t) {
    t.controls.push_back(Label("File &Name:", Rect{8, 6, 80, 14}));
    t.controls.push_back({csv_dialog::kFileName, ControlKind::Edit, "", Rect{8, 16, 192, 28},
                          csv_dialog::kNameLimit, style::kTabStop});
    t.controls.push_back(Label("Directory:", Rect{8, 33, 46, 41}));
    t.controls.push_back(
        {csv_dialog::kDirectory, ControlKind::Static, "", Rect{48, 33, 292, 41}, 0, 0});
    t.controls.push_back(Label("&Files:", Rect{8, 45, 96, 53}));
    t.controls.push_back({csv_dialog::kFileList, ControlKind::ListBox, "", Rect{8, 55, 96, 150}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back(Label("&Directories:", Rect{104, 45, 192, 53}));
    t.controls.push_back({csv_dialog::kDirList, ControlKind::ListBox, "", Rect{104, 55, 192, 150},
                          0, style::kTabStop | style::kVScroll});
    t.controls.push_back({csv_dialog::kOk, ControlKind::PushButton, "Ok", Rect{240, 14, 292, 28}, 0,
                          style::kDefault | style::kTabStop});
    t.controls.push_back({csv_dialog::kCancel, ControlKind::PushButton, "Cancel",
                          Rect{240, 32, 292, 46}, 0, style::kTabStop});
}

DialogTemplate BuildImport() {
    DialogTemplate t{"IMPORT", "Import CSV File", {300, 180}, {}};
    AddFileControls(t);
    t.controls.push_back(Label("Format:", Rect{8, 160, 40, 168}));
    t.controls.push_back({csv_dialog::kFormatList, ControlKind::ComboBox, "",
                          Rect{42, 158, 192, 218}, 0, style::kTabStop});
    t.controls.push_back({kLabelId, ControlKind::GroupBox, "Options for BASIC Format",
                          Rect{200, 56, 296, 150}, 0, 0});
    constexpr const char* kOptions[] = {"Autoconnect", "Alt SymTypes(1,2,1,2)",
                                        "Alt SymTypes(1,2,2...)", "Read Opt Col 1",
                                        "Read Opt Col 2"};
    int id = csv_dialog::kAutoConn;
    int top = 68;
    for (const char* text : kOptions) {
        t.controls.push_back(
            {id++, ControlKind::CheckBox, text, Rect{206, top, 292, top + 12}, 0, style::kTabStop});
        top += 16;
    }
    return t;
}

DialogTemplate BuildExportCsv() {
    DialogTemplate t{"EXPCSV", "Export Comma Delimited (CSV) File", {300, 160}, {}};
    AddFileControls(t);
    t.controls.push_back(Label("CSV Options", Rect{200, 56, 292, 64}));
    t.controls.push_back({csv_dialog::kFormatList, ControlKind::ListBox, "",
                          Rect{200, 66, 292, 118}, 0, style::kTabStop});
    return t;
}

}  // namespace

const platform::DialogTemplate& ImportTemplate() {
    return dialog_builder::BuiltOnce<BuildImport>();
}

const platform::DialogTemplate& ExportCsvTemplate() {
    return dialog_builder::BuiltOnce<BuildExportCsv>();
}

}  // namespace korvane
