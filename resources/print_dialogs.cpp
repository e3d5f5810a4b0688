#include "resources/print_dialogs.h"

#include <cstdint>
#include <string>

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;

constexpr int kLabelId = -1;  // labels are never addressed

ControlTemplate Label(const std::string& text, Rect pos, std::uint32_t align) {
    return {kLabelId, ControlKind::Static, text, pos, 0, align};
}

ControlTemplate Field(int id, Rect pos) {
    return {id, ControlKind::Edit, "", pos, 0, style::kTabStop};
}

ControlTemplate Button(int id, const std::string& text, Rect pos, bool isDefault) {
    return {id,   ControlKind::PushButton,
            text, pos,
            0,    isDefault ? (style::kDefault | style::kTabStop) : style::kTabStop};
}

DialogTemplate BuildPageRange() {
    using namespace pagerange_dialog;
    DialogTemplate t{"PAGERANG", "Specify Page Range", {168, 100}, {}};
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
    t.controls.push_back({kPrinterList, ControlKind::ListBox, "", Rect{6, 16, 156, 98}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back(Button(kOk, "Ok", Rect{164, 16, 210, 30}, true));
    t.controls.push_back(Button(kCancel, "Cancel", Rect{164, 36, 210, 50}, false));
    t.controls.push_back(Button(kSetup, "&Setup...", Rect{164, 56, 210, 70}, false));
    return t;
}

}  // namespace

const platform::DialogTemplate& PageRangeTemplate() {
    static const DialogTemplate t = BuildPageRange();
    return t;
}

const platform::DialogTemplate& PrintProgressTemplate() {
    static const DialogTemplate t = BuildPrintProgress();
    return t;
}

const platform::DialogTemplate& PrinterSetupTemplate() {
    static const DialogTemplate t = BuildPrinterSetup();
    return t;
}

}  // namespace korvane
