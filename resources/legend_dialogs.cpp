/*
 * Builds the Legend Entry Edit and Legend Options dialogs. The entry dialog sets two text fields
 * above three columns, each a check box with its style list beneath; the options dialog needs only
 * one number field and one check box.
 */
#include "resources/legend_dialogs.h"

#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Check;
using dialog_builder::Field;
using dialog_builder::Group;
using dialog_builder::SampleList;

DialogTemplate BuildLegEdit() {
    using namespace legedit_dialog;
    DialogTemplate t{"LEGEDIT", "Legend Entry Edit", {232, 148}, {}};
    t.controls.push_back(Group("Legend Text", Rect{6, 4, 226, 50}));
    t.controls.push_back(Field(kFirstLine, Rect{14, 16, 218, 28}, kLineLimit));
    t.controls.push_back(Field(kSecondLine, Rect{14, 32, 218, 44}, kLineLimit));
    // Listed from left to right as an entry is drawn: symbol, connector, symbol. Each line pairs a
    // check box with the list it belongs to, so the two numbers must stay together.
    const struct {
        int check;
        int list;
        const char* text;
    } columns[] = {{kSymbol1, kSymbol1Style, "Symbol 1"},
                   {kConnector, kConnectorStyle, "Connector"},
                   {kSymbol2, kSymbol2Style, "Symbol 2"}};
    // Columns are 68 wide and 74 apart, starting at 8, 82 and 156; the last ends at 224 within the
    // width of 232.
    int left = 8;
    for (const auto& c : columns) {
        t.controls.push_back(Check(c.check, c.text, Rect{left, 58, left + 68, 68}));
        // Reaches down to 170, past the buttons at 126 and the dialog's height of 148, so the
        // rectangle has to count the opened list.
        t.controls.push_back(SampleList(c.list, Rect{left, 72, left + 68, 170}));
        left += 74;
    }
    dialog_builder::AddOkCancel(t, 126, kOk, kCancel);
    return t;
}

DialogTemplate BuildLegOpts() {
    using namespace legopts_dialog;
    DialogTemplate t{"LEGOPTS", "Legend Options", {152, 72}, {}};
    t.controls.push_back(
        dialog_builder::Label("# Entries/row=>", Rect{8, 10, 84, 18}, style::kStaticRight));
    // Two characters limit the entries per row to 99.
    t.controls.push_back(Field(kPerRow, Rect{88, 8, 112, 20}, kPerRowLimit));
    t.controls.push_back(Check(kFrame, "Legend Frame", Rect{8, 28, 112, 38}));
    dialog_builder::AddOkCancel(t, 50, kOk, kCancel);
    return t;
}

}  // namespace

const platform::DialogTemplate& LegEditTemplate() {
    return dialog_builder::BuiltOnce<BuildLegEdit>();
}

const platform::DialogTemplate& LegOptsTemplate() {
    return dialog_builder::BuiltOnce<BuildLegOpts>();
}

}  // namespace korvane
