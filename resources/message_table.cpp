#include "resources/message_table.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

struct Entry {
    int id;
    std::string_view text;
};

// Ordered by number; numbers missing here have no text.
constexpr std::array kMessages = {
    Entry{0, "January"},
    Entry{1, "February"},
    Entry{2, "March"},
    Entry{3, "April"},
    Entry{4, "May"},
    Entry{5, "June"},
    Entry{6, "July"},
    Entry{7, "August"},
    Entry{8, "September"},
    Entry{9, "October"},
    Entry{10, "November"},
    Entry{11, "December"},
    // Quarter numerals: the quarterly headings take the first four characters.
    Entry{12, "  I "},
    Entry{13, " II "},
    Entry{14, " III"},
    Entry{15, " IV "},
    Entry{16, "Memory Problems"},
    Entry{17, "Program Error 01 - Contact Technical Support"},
    Entry{18, "Maximum # of symbols on a line is 300"},
    Entry{19, "Maximum # of legend entries is 15"},
    Entry{20, "Program Error 02 - Contact Technical Support"},
    Entry{21, "Program Error 03 - Contact Technical Support"},
    Entry{23, "Maximum # of lines is 3000"},
    Entry{24, "Save Current Template? "},
    Entry{25, "(Untitled)"},
    Entry{26, "Message from Korvane"},
    Entry{27, "Program Error 04 - Contact Technical Support"},
    Entry{28, "Replace existing "},
    Entry{29, "File Problem.  Possibly insufficient disk space"},
    Entry{30, "Unanticipated File Error"},
    Entry{31, "Program Error 05 - Contact Technical Support"},
    Entry{32, "Template must have file type of KTP"},
    Entry{33, "Must have file type of CSV"},
    Entry{34, "Must have file type of WMF for metafiles"},
    Entry{35, "Invalid file or path name"},
    Entry{36, "Program Error 06 - Contact Technical Support"},
    Entry{37, "Program Error 07 - Contact Technical Support"},
    Entry{38, "Font Problems - Contact Technical Support"},
    Entry{39, "Too many days in schedule to show daily time headings."},
    Entry{40, "Too many hours in schedule to show hourly headings."},
    Entry{41, "Max 200 months in month headings"},
    Entry{42, "Max # of quarters is 200"},
    Entry{43, "Not enough space to show weekly headings. (Change time span)"},
    Entry{44, "Max # of years is 200"},
    Entry{45, "Problem allocating memory"},
    Entry{46, "Can not open file"},
    Entry{47, "Problem reading file"},
    Entry{48, "Problem accessing clipboard"},
    Entry{49, "Save Current Changes: "},
    Entry{50, "Save Current Changes (untitled)"},
    Entry{51, "Program Error 08 - Contact Technical Support"},
    Entry{52, "Program Font Limitation - Contact Technical Support"},
    Entry{53, "Keep current chart format?"},
    Entry{54, "Problems allocating memory for fonts"},
    Entry{55, "Problems allocating memory for screen fonts"},
    Entry{56, "Problems allocating memory for printer fonts"},
    Entry{57, "Initialization Problem"},
    Entry{58, "Program Error 08 - Please Contact Technical Support"},
    Entry{59, "Unable to get memory to paste line(s)"},
    Entry{60, "Unable to get memory for symbol"},
    Entry{61, "Program Error 09 - Please Contact Technical Support"},
    Entry{62, "Program Error 10 - Please Contact Technical Support"},
    Entry{63, "Can not initialize printer/plotter"},
    Entry{64, "Can not print this range"},
    Entry{65, "Plot too large for device / possibly wrong orientation"},
    Entry{66, "Page numbering problem"},
    Entry{67, "Program Error 11 - Please Contact Technical Support"},
    Entry{68, "Connection Not Possible. "},
    Entry{69, "Problem Processing Symbol"},
    Entry{70, "Reduce column widths / not enough room for schedule"},
    Entry{71, "Error in printer setup"},
    Entry{72, "Trouble accessing selected device driver."},
    Entry{74, "Warning ... Not all lines read in"},
    Entry{75, "Program Error Encountered - Please Contact Technical Support"},
    Entry{76, "Date Range is not Possible.  Please Revise."},
    Entry{77, "Number of days must be between 20 - 28"},
    Entry{78, "Can not exclude weekends when using even length months"},
    Entry{79, "Program Error 13 - Contact Technical Support"},
    Entry{80, "Problem allocating memory to paste line"},
    Entry{81, "Problem allocating memory to add symbol"},
    Entry{82, "Not enough memory to run.  Close other applications"},
    Entry{83, "Save Template File"},
    Entry{84, "Save Schedule File"},
    Entry{85, "File must have type of KV3"},
    Entry{86, "Memory Problems... Possible data loss"},
    Entry{87, "Chart size must be less than paper size"},
    Entry{88, "Legend must be less than half the chart height"},
    Entry{89, "Max of 365 days for each shift"},
    Entry{90, "Unable to locate help file.  Possible installation problem."},
    Entry{95, "Some date headings might not show. (Please Reduce the text size)"},
    Entry{98, "   "},
    Entry{99, "   "},
    Entry{100, "   "},
};

constexpr bool IsOrdered() {
    for (std::size_t i = 1; i < kMessages.size(); ++i) {
        if (kMessages[i - 1].id >= kMessages[i].id) return false;
    }
    return true;
}
static_assert(IsOrdered(), "message numbers must be ascending and distinct");

}  // namespace

std::string_view MessageText(int id) {
    auto it = std::lower_bound(kMessages.begin(), kMessages.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    if (it == kMessages.end() || it->id != id) return {};
    return it->text;
}

std::string LoadMessageText(int id) {
    return std::string(MessageText(id).substr(0, kMaxMessageChars));
}

}  // namespace korvane
