#pragma once
// The installer's dialogs: the install dialog (where to copy), the progress dialog, the disk
// dialog (a file was not found where its disk should be) and the file copy error dialog.
// Texts holding a "." are section-and-key references into the script and are replaced by
// the script's value when the dialog opens.
#include <string>

#include "install/progress_bar.h"
#include "install/script.h"
#include "platform/dialogs.h"
#include "platform/message_boxes.h"

namespace korvane::install {

// Control numbers.
inline constexpr int kIdContinue = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdCopyTo = 200;
inline constexpr int kIdStatus1 = 4001;  // the progress dialog's four status lines
inline constexpr int kIdStatus2 = 4002;
inline constexpr int kIdStatus3 = 4003;
inline constexpr int kIdStatus4 = 4004;
inline constexpr int kIdBar = 401;
inline constexpr int kIdDiskPath = 11;
inline constexpr int kIdDiskName = 12;
inline constexpr int kIdErrorText = 4001;
inline constexpr int kIdExit = 4;
inline constexpr int kIdRetry = 5;
inline constexpr int kIdIgnore = 6;

// What the destination holds at most.
inline constexpr int kDestinationLimit = 64;

// Results of the disk and error dialogs.
inline constexpr int kDiskRetry = 2;
inline constexpr int kDiskCancel = 1;
inline constexpr int kErrorRetry = 2;
inline constexpr int kErrorIgnore = 1;
inline constexpr int kErrorExit = 0;

platform::DialogTemplate InstallDialogTemplate();
platform::DialogTemplate ProgressDialogTemplate();
platform::DialogTemplate DiskDialogTemplate();
platform::DialogTemplate ErrorDialogTemplate();

// Replaces every text of the dialog (its caption and its controls' texts) that holds a "."
// with the script's value for it, when the script has one.
void ReplaceScriptTexts(platform::DialogContext& dlg, const platform::DialogTemplate& tmpl,
                        const Script& script);

// The exit question; true when the user answers Yes.
bool AskExit(platform::MessageBoxes& boxes);

// The install dialog: the destination, at first the script's default directory.
class WsInstallDlg : public platform::DialogProc {
  public:
    WsInstallDlg(const Script& script, platform::MessageBoxes& boxes, std::string destination)
        : script_(script), boxes_(boxes), destination_(std::move(destination)) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    const std::string& destination() const { return destination_; }

  private:
    const Script& script_;
    platform::MessageBoxes& boxes_;
    std::string destination_;
};

// The progress dialog: its status lines and bar. Cancel and F3 ask to end the installation;
// the copying sees the request between files.
class ProDlgProc : public platform::DialogProc {
  public:
    explicit ProDlgProc(const Script& script) : script_(script) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

    void setStatus(int id, const std::string& text);
    void setRange(int range);
    void setPosition(int position);
    void advance(int by);
    const ProgressBarState& bar() const { return bar_; }
    // Takes the exit request made since the last call.
    bool takeExitRequest();

  private:
    const Script& script_;
    platform::DialogContext* dlg_ = nullptr;
    ProgressBarState bar_;
    bool exitRequested_ = false;
};

// The disk dialog: the disk's description and the directory where the file was sought; OK
// gives the typed directory.
class WsDiskDlg : public platform::DialogProc {
  public:
    WsDiskDlg(const Script& script, std::string description, std::string directory)
        : script_(script), description_(std::move(description)), directory_(std::move(directory)) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    const std::string& directory() const { return directory_; }

  private:
    const Script& script_;
    std::string description_;
    std::string directory_;
};

// The file copy error dialog: Retry, Ignore or Exit.
class WsErrorDlg : public platform::DialogProc {
  public:
    explicit WsErrorDlg(std::string text) : text_(std::move(text)) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    std::string text_;
};

}  // namespace korvane::install
