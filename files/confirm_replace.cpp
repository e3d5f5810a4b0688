/*
 * Tells whether a path is taken and asks the user before it is replaced; ConfirmReplace doesn't
 * look at the disk itself.
 */
#include "files/confirm_replace.h"

#include <filesystem>
#include <system_error>

#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane {

bool PathExists(const std::string& path) {
    std::error_code ec;
    // Following the link, as status does, would report a dangling one as missing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool ConfirmReplace(AppState& app, const std::string& path) {
    if (app.sys.messageBoxes == nullptr) return false;
    platform::MessageBoxRequest request;
    request.text = LoadMessageText(kMsgReplaceExisting) + path;
    request.caption = LoadMessageText(kMsgMessageFromKorvane);
    request.buttons = platform::MbButtons::YesNo;
    request.icon = platform::MbIcon::Question;
    // Buttons count from 1, so 2 is No.
    request.defaultButton = 2;
    return app.sys.messageBoxes->show(request) == platform::IDYES;
}

}  // namespace korvane
