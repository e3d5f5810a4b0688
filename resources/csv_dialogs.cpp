/*
 * Lays out the CSV import and export dialogs. Both start from the file controls shared with the
 * open and save dialogs and add their own list of layouts; import also gets the check boxes for
 * the BASIC layout. Each template is built when first asked for and then reused.
 */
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

using dialog_builder::Group;
using dialog_builder::Label;

DialogTemplate BuildImport() {
    DialogTemplate t{"IMPORT", "Import CSV File", {300, 180}, {}};
    file_dialog::AddFileControls(t);
    t.controls.push_back(Label("Format:", Rect{8, 160, 40, 168}));
    t.controls.push_back({csv_dialog::kFormatList, ControlKind::ComboBox, "",
                          Rect{42, 158, 192, 218}, 0, style::kTabStop});
    t.controls.push_back(Group("Options for BASIC Format", Rect{200, 56, 296, 150}));
    // The order must match the ids from kAutoConn to kOptCol2, because the loop numbers the boxes
    // by counting up: the first text gets 206, the last 210.
    constexpr const char* kOptions[] = {"Autoconnect", "Alt SymTypes(1,2,1,2)",
                                        "Alt SymTypes(1,2,2...)", "Read Opt Col 1",
                                        "Read Opt Col 2"};
    int id = csv_dialog::kAutoConn;
    int top = 68;
    for (const char* text : kOptions) {
        t.controls.push_back(
            {id++, ControlKind::CheckBox, text, Rect{206, top, 292, top + 12}, 0, style::kTabStop});
        // Tops run 68, 84, 100, 116, 132; the last box ends at 144, inside the group's bottom edge
        // at 150. A sixth would not fit.
        top += 16;
    }
    return t;
}

DialogTemplate BuildExportCsv() {
    DialogTemplate t{"EXPCSV", "Export Comma Delimited (CSV) File", {300, 160}, {}};
    file_dialog::AddFileControls(t);
    t.controls.push_back(Label("CSV Options", Rect{200, 56, 292, 64}));
    t.controls.push_back({csv_dialog::kFormatList, ControlKind::ListBox, "",
                          Rect{200, 66, 292, 118}, 0, style::kTabStop});
    return t;
}

}  // namespace

const platform::DialogTemplate& ImportTemplate() {
    // Each builder passed as the template argument has its own static, so the two dialogs never
    // share one.
    return dialog_builder::BuiltOnce<BuildImport>();
}

const platform::DialogTemplate& ExportCsvTemplate() {
    return dialog_builder::BuiltOnce<BuildExportCsv>();
}

}  // namespace korvane
