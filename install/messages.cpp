/*
 * Holds the installer's texts in one table keyed by number. Messages for the user and the names
 * sought in the script share it, so changing a kName entry changes what is looked up, not what is
 * shown. FormatString builds on InstallString and fills in one value.
 */
#include "install/messages.h"

#include <map>

namespace korvane::install {

std::string InstallString(int id) {
    // Built once, on the first call. Numbers must differ, because a std::map made from a list
    // keeps a single entry for each key.
    static const std::map<int, const char*> kTable = {
        {kMsgNoScript,
         "Cannot find the KORVA.INF file necessary to run Install; check to ensure that the "
         "file is on the default path."},
        {kMsgNoMemory,
         "Insufficient memory to run Install; close one or more Windows applications to "
         "increase available memory and try again."},
        {kMsgCopying, "Copying %s"},
        {kMsgCopyingFiles, "Install is copying files..."},
        {kMsgDiskSpaceHint,
         "Insufficient disk space; exit Install and delete one or more files to increase "
         "available disk space.\n"},
        {kMsgBuildingGroups, "Building Program Manager Groups..."},
        {kMsgInstallError, "Install Error"},
        {kMsgTooLittleSpace, "Insufficent disk space on\nspecified destination drive."},
        {kMsgComplete, "Korvane installation complete."},
        {kNameDefaultDir, "data.defdir"},
        {kNameMinSpace, "needed.space.minspace"},
        {kNameCopyList, "app.copy.appstuff"},
        {kNameDisks, "disks"},
        {kNameGroups, "progman.groups"},
        {kNameScriptFile, "korva.inf"},
        {kMsgDosError, "DOS Error #%d"},
        {20002, "File not found; unable to copy file"},
        {20003, "Path not found; unable to copy file"},
        {20004, "Too many open files"},
        {20005, "Access denied; unable to copy file"},
        {20008, "Insufficient memory"},
        {20015, "Disk drive invalid"},
        {20029, "Write error; unable to copy file"},
        {kMsgNetworkError, "Network error; unable to copy file"},
    };
    const auto it = kTable.find(id);
    return it == kTable.end() ? std::string() : std::string(it->second);
}

std::string FormatString(int id, const std::string& value) {
    std::string text = InstallString(id);
    // Written as i + 1 < size because size() - 1 would wrap round for the empty text of an unknown
    // number.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'd'))
            return text.replace(i, 2, value);
    return text;
}

}  // namespace korvane::install
