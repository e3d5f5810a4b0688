/*
 * Builds the installer's four dialogs and handles their commands. Each template function gives the
 * layout; the class of the same dialog fills in its texts in onInit and answers buttons in
 * onCommand. The install, disk and error dialogs end with a result code, and the first two leave
 * the user's input in a member. The progress dialog differs: it stays open while other code sets
 * its status and bar and polls it for a request to exit.
 */
#include "install/install_dialogs.h"

#include "install/messages.h"
#include "platform/text.h"

namespace korvane::install {

using namespace platform;
using namespace platform::control_style;

namespace {

// A key to look up in the script, not a text to show; ReplaceScriptTexts swaps in the script's
// value.
constexpr const char* kCaptionReference = "dialog.caption";

ControlTemplate Label(int id, std::string text, Rect pos) {
    return ControlTemplate{id, ControlKind::Static, std::move(text), pos, 0, 0};
}

ControlTemplate Button(int id, std::string text, Rect pos, std::uint32_t style = kTabStop) {
    return ControlTemplate{id, ControlKind::PushButton, std::move(text), pos, 0, style};
}

ControlTemplate Field(int id, Rect pos, int limit) {
    return ControlTemplate{id, ControlKind::Edit, "", pos, limit, kTabStop};
}

// A dot only makes a text a candidate. An ordinary sentence ending in a full stop passes too, but
// is left as it is when the script has no value for it.
bool HoldsReference(const std::string& text) {
    return text.find('.') != std::string::npos;
}

// Every dialog of the installer stands on the screen, not over a window.
DialogTemplate OnScreen(DialogTemplate t) {
    t.placedOnScreen = true;
    return t;
}

}  // namespace

DialogTemplate InstallDialogTemplate() {
    DialogTemplate t{"INSTALL", kCaptionReference, Size{240, 132}, {}, {}};
    t.controls = {
        Label(-1, "Installing Korvane:", Rect{8, 6, 232, 16}),
        Label(-1,
              "Install will copy the Korvane program, help files, and example charts into "
              "the directory shown below.",
              Rect{8, 18, 232, 38}),
        Label(-1,
              "If you wish to use a different drive/directory, please key over the directory "
              "shown.",
              Rect{8, 42, 232, 62}),
        Label(-1, "Click Continue to begin the installation.", Rect{8, 66, 232, 76}),
        Label(-1, "Copy to:", Rect{8, 86, 44, 96}),
        Field(kIdCopyTo, Rect{46, 84, 232, 96}, kDestinationLimit),
        Button(kIdContinue, "Continue", Rect{60, 110, 110, 124}, kTabStop | kDefault),
        Button(kIdCancel, "Cancel", Rect{130, 110, 180, 124}),
    };
    return OnScreen(std::move(t));
}

DialogTemplate ProgressDialogTemplate() {
    DialogTemplate t{"PROGRESS", kCaptionReference, Size{220, 112}, {}, {}};
    t.controls = {
        Label(kIdStatus1, "", Rect{8, 6, 212, 16}),
        Label(kIdStatus2, "", Rect{8, 18, 212, 28}),
        Label(kIdStatus3, "", Rect{8, 30, 212, 40}),
        Label(kIdStatus4, "", Rect{8, 42, 212, 52}),
        ControlTemplate{kIdBar, ControlKind::Custom, "", Rect{8, 56, 212, 70}, 0, 0},
        Label(-1, "Press F3 to exit Install.", Rect{8, 76, 212, 86}),
        Button(kIdCancel, "Cancel", Rect{85, 92, 135, 106}, kTabStop | kDefault),
    };
    // F3 sends the same command as the Cancel button, so both take one path through onCommand.
    t.functionKeys = {FunctionKeyCommand{3, kIdCancel}};
    return OnScreen(std::move(t));
}

DialogTemplate DiskDialogTemplate() {
    DialogTemplate t{"DISK", kCaptionReference, Size{220, 84}, {}, {}};
    t.controls = {
        Label(-1, "Install needs the following disk", Rect{8, 6, 212, 16}),
        Label(kIdDiskName, "", Rect{8, 20, 212, 30}),
        Field(kIdDiskPath, Rect{8, 36, 212, 48}, 0),
        Button(IDOK, "OK", Rect{50, 62, 100, 76}, kTabStop | kDefault),
        Button(IDCANCEL, "Cancel", Rect{120, 62, 170, 76}),
    };
    return OnScreen(std::move(t));
}

DialogTemplate ErrorDialogTemplate() {
    DialogTemplate t{"FILECOPYERROR", "File Copy Error", Size{220, 84}, {}, {}};
    // The three buttons are 50 wide with gaps of 21 and margins of 14: 14 + 50 + 21 + 50 + 21 + 50
    // + 14 fills the width of 220.
    t.controls = {
        Label(kIdErrorText, "", Rect{8, 6, 212, 52}),
        Button(kIdRetry, "&Retry", Rect{14, 62, 64, 76}, kTabStop | kDefault),
        Button(kIdIgnore, "&Ignore", Rect{85, 62, 135, 76}),
        Button(kIdExit, "&Exit", Rect{156, 62, 206, 76}),
    };
    return OnScreen(std::move(t));
}

void ReplaceScriptTexts(DialogContext& dlg, const DialogTemplate& tmpl, const Script& script) {
    if (HoldsReference(tmpl.caption))
        if (std::optional<std::string> value = script.lookup(tmpl.caption)) dlg.setCaption(*value);
    // Labels with id -1 are passed over: several controls share that id, so it cannot single one
    // out.
    for (const ControlTemplate& c : tmpl.controls)
        if (c.id != -1 && HoldsReference(dlg.itemText(c.id)))
            if (std::optional<std::string> value = script.lookup(dlg.itemText(c.id)))
                dlg.setItemText(c.id, *value);
}

// Any answer but Yes means that the user stays.
bool AskExit(MessageBoxes& boxes) {
    MessageBoxRequest request{kExitQuestion, InstallString(kMsgInstallError), MbButtons::YesNo,
                              MbIcon::None, 2};
    return boxes.show(request) == IDYES;
}

// --- the install dialog ---

bool WsInstallDlg::onInit(DialogContext& dlg) {
    // Has to come before the destination is filled in: it looks up the current text of each
    // control, and a path with a dot in it would be taken for a script key.
    ReplaceScriptTexts(dlg, InstallDialogTemplate(), script_);
    dlg.setItemText(kIdCopyTo, destination_);
    dlg.setFocus(kIdCopyTo);
    return false;
}

bool WsInstallDlg::onCommand(DialogContext& dlg, int id, int) {
    if (id == kIdContinue) {
        // At most as many characters as the destination holds.
        destination_ = FirstCharacters(dlg.itemText(kIdCopyTo), kDestinationLimit);
        dlg.endDialog(1);
        return true;
    }
    if (id == kIdCancel) {
        // When the user declines, the dialog stays open with its text as it was; the command
        // counts as handled either way.
        if (AskExit(boxes_)) dlg.endDialog(0);
        return true;
    }
    return false;
}

// --- the progress dialog ---

bool ProDlgProc::onInit(DialogContext& dlg) {
    // Kept so that the setters below, called from outside the dialog's own handlers, can reach its
    // controls.
    dlg_ = &dlg;
    ReplaceScriptTexts(dlg, ProgressDialogTemplate(), script_);
    return true;
}

bool ProDlgProc::onCommand(DialogContext&, int id, int) {
    if (id != kIdCancel) return false;
    // Only notes the wish and does not end the dialog, so the running work can stop at a point of
    // its own choosing.
    exitRequested_ = true;
    return true;
}

void ProDlgProc::onDrawItem(DialogContext&, const OwnerDrawItem& item, DrawingContext& dc) {
    if (item.controlId != kIdBar) return;
    PaintProgressBar(dc, LayOutProgressBar(bar_, item.rect, dc.caps().numColors == 2));
}

// Before onInit there is no dialog, and the text is dropped; range and position are stored in bar_
// even then and show at the first painting.
void ProDlgProc::setStatus(int id, const std::string& text) {
    if (dlg_) dlg_->setItemText(id, text);
}

void ProDlgProc::setRange(int range) {
    bar_.range = range;
    // Changing bar_ draws nothing by itself; marking the control invalid leads to onDrawItem,
    // which paints from the stored values.
    if (dlg_) dlg_->invalidateItem(kIdBar);
}

void ProDlgProc::setPosition(int position) {
    bar_.position = position;
    if (dlg_) dlg_->invalidateItem(kIdBar);
}

void ProDlgProc::advance(int by) {
    setPosition(bar_.position + by);
}

// Reading clears the flag, so one press is reported once, and several presses between two calls
// count as one.
bool ProDlgProc::takeExitRequest() {
    const bool requested = exitRequested_;
    exitRequested_ = false;
    return requested;
}

// --- the disk dialog ---

bool WsDiskDlg::onInit(DialogContext& dlg) {
    ReplaceScriptTexts(dlg, DiskDialogTemplate(), script_);
    // Set after the script texts are replaced, because a description or directory may hold a dot.
    dlg.setItemText(kIdDiskName, description_);
    dlg.setItemText(kIdDiskPath, directory_);
    return true;
}

bool WsDiskDlg::onCommand(DialogContext& dlg, int id, int) {
    if (id == IDOK) {
        // The edited path is taken over only on OK; Cancel leaves directory_ as it was.
        directory_ = dlg.itemText(kIdDiskPath);
        dlg.endDialog(kDiskRetry);
        return true;
    }
    if (id == IDCANCEL) {
        dlg.endDialog(kDiskCancel);
        return true;
    }
    return false;
}

// --- the error dialog ---

bool WsErrorDlg::onInit(DialogContext& dlg) {
    // No script texts are looked up here: the template's texts are literal, and the message may
    // hold a file name with a dot.
    dlg.setItemText(kIdErrorText, text_);
    return true;
}

bool WsErrorDlg::onCommand(DialogContext& dlg, int id, int) {
    switch (id) {
        case kIdRetry:
            dlg.endDialog(kErrorRetry);
            return true;
        case kIdIgnore:
            dlg.endDialog(kErrorIgnore);
            return true;
        case kIdExit:
        // The template has no button with this id; a cancel arriving by another way is treated as
        // Exit, not as Ignore.
        case IDCANCEL:
            dlg.endDialog(kErrorExit);
            return true;
        default:
            return false;
    }
}

}  // namespace korvane::install
