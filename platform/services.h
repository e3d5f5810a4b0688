#pragma once
// The platform services the core is given. Each is an interface with a Qt backend
// (platform/qt) and a test backend (platform/testing).
#include "platform/dialogs.h"
#include "platform/edit_box.h"
#include "platform/file_system.h"
#include "platform/font_enumerator.h"
#include "platform/main_window.h"
#include "platform/menus.h"
#include "platform/message_boxes.h"
#include "platform/picture_renderer.h"
#include "platform/printer_info.h"
#include "platform/printing.h"
#include "platform/settings_file.h"
#include "platform/system_services.h"
#include "platform/window_capture.h"

namespace korvane::platform {

struct Services {
    SettingsFile* settings = nullptr;
    MessageBoxes* messageBoxes = nullptr;
    DialogHost* dialogs = nullptr;
    MenuModel* menu = nullptr;
    MainWindow* window = nullptr;
    Cursors* cursors = nullptr;
    Clipboard* clipboard = nullptr;
    HelpViewer* help = nullptr;
    ProgramLauncher* launcher = nullptr;
    Clock* clock = nullptr;
    UserLocale* locale = nullptr;
    FontEnumerator* fonts = nullptr;   // the installed fonts of screen and printer
    PrinterInfo* printers = nullptr;   // printable areas and measuring contexts of printers
    FileSystem* fileSystem = nullptr;  // directory listings of the file dialogs; nullptr: the
                                       // machine's own (DefaultFileSystem)
    // The client area as an image, for the bitmap copy to the clipboard.
    WindowCapture* capture = nullptr;
    // The SVG and PNG forms of the clipboard picture.
    PictureRenderer* pictures = nullptr;
    // The printers and print jobs.
    Printing* printing = nullptr;
    // The in-place edit box of the main window.
    EditBox* editBox = nullptr;
};

}  // namespace korvane::platform
