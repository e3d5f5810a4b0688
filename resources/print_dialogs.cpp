/*
 * Describes the three printing dialogs as data: each builder fills a DialogTemplate with a name,
 * caption, size and list of controls. The public functions pass a builder to
 * dialog_builder::BuiltOnce and return the template by const reference. No printing or input
 * checking happens here; other code reaches the controls through the numbers in the header.
 */
#include "resources/print_dialogs.h"

#include <cstdint>
#include <string>

#include "resources/dialog_builder.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

using dialog_builder::Button;
using dialog_builder::Field;
using dialog_builder::kLabelId;
using dialog_builder::Label;

// The using-directive stays inside the function because the dialogs reuse names such as kOk and
// kCancel; at file level those names would be ambiguous.
DialogTemplate BuildPageRange() {
    using namespace pagerange_dialog;
    DialogTemplate t{"PAGERANG", "Specify Page Range", {168, 100}, {}};
    // Rectangles are left, top, right, bottom. Rows lie 16 units apart, and each 8-unit label
    // starts 2 units below the top of its 12-unit field, which centres it: 10 to 18 beside 8 to
    // 20.
    t.controls.push_back(Label("Print From Page # =>", Rect{6, 10, 110, 18}, style::kStaticRight));
    t.controls.push_back(Field(kFrom, Rect{114, 8, 144, 20}));
    t.controls.push_back(Label("To Page # =>", Rect{6, 26, 110, 34}, style::kStaticRight));
    t.controls.push_back(Field(kTo, Rect{114, 24, 144, 36}));
    t.controls.push_back(Label("# of copies =>", Rect{6, 42, 110, 50}, style::kStaticRight));
    t.controls.push_back(Field(kCopies, Rect{114, 40, 144, 52}));
    t.controls.push_back({kGrayScale, ControlKind::CheckBox, "Shades of Gray (for Colors)",
                          Rect{20, 58, 150, 70}, 0, style::kTabStop});
    t.controls.push_back(Button(kOk, "OK", Rect{28, 78, 76, 92}, true));
    t.controls.push_back(Button(kCancel, "Cancel", Rect{92, 78, 140, 92}, false));
    return t;
}

DialogTemplate BuildPrintProgress() {
    using namespace printprogress_dialog;
    DialogTemplate t{"PrintDlgBox", "Korvane", {140, 76}, {}};
    // Written out in full because this text has a number of its own, kStatus, by which it can be
    // addressed; the two lines below it are plain labels.
    t.controls.push_back({kStatus, ControlKind::Static, "Sending Chart to Printer",
                          Rect{4, 6, 136, 14}, 0, style::kStaticCenter});
    t.controls.push_back(Label("Press Button to", Rect{4, 20, 136, 28}, style::kStaticCenter));
    t.controls.push_back(Label("Cancel Printing", Rect{4, 30, 136, 38}, style::kStaticCenter));
    t.controls.push_back(Button(kCancel, "Cancel", Rect{46, 52, 94, 66}, true));
    return t;
}

DialogTemplate BuildPrinterSetup() {
    using namespace prsetup_dialog;
    DialogTemplate t{"PRSETUP", "Printer Setup", {216, 104}, {}};
    t.controls.push_back(Label("&Printer:", Rect{6, 6, 60, 14}, 0));
    // The list starts empty, so the printer names have to be added after the dialog is created.
    t.controls.push_back({kPrinterList, ControlKind::ListBox, "", Rect{6, 16, 156, 98}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back(Button(kOk, "Ok", Rect{164, 16, 210, 30}, true));
    t.controls.push_back(Button(kCancel, "Cancel", Rect{164, 36, 210, 50}, false));
    t.controls.push_back(Button(kSetup, "&Setup...", Rect{164, 56, 210, 70}, false));
    return t;
}

}  // namespace

// The builder is a template argument, so each dialog has its own instantiation of BuiltOnce, and
// statics in one are not shared with another.
const platform::DialogTemplate& PageRangeTemplate() {
    return dialog_builder::BuiltOnce<BuildPageRange>();
}

const platform::DialogTemplate& PrintProgressTemplate() {
    return dialog_builder::BuiltOnce<BuildPrintProgress>();
}

const platform::DialogTemplate& PrinterSetupTemplate() {
    return dialog_builder::BuiltOnce<BuildPrinterSetup>();
}

}  // namespace korvane
