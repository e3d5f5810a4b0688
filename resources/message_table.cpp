/*
 * Holds the message texts in a table fixed at compile time and finds them by number with a binary
 * search. The search relies on ascending, distinct numbers, which a static_assert checks during
 * the build, so a misplaced entry stops compilation instead of making a lookup fail. MessageText()
 * returns a view of the stored text, and LoadMessageText() builds on it to return an owned,
 * length-limited copy. There is no state that changes, so calls may come in any order and from
 * several threads.
 */
#include "resources/message_table.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

// Pairs a number with a view of a string literal. Both members can be used in constant
// expressions, which lets the whole table be constexpr. The array takes its length from the
// entries listed, so adding a message needs no count to be updated, only the right place in the
// order.
struct Entry {
    int id;
    std::string_view text;
};

// Ordered by number; numbers missing here have no text.
constexpr std::array kMessages = {
    Entry{kMsgJanuary, "January"},
    Entry{kMsgFebruary, "February"},
    Entry{kMsgMarch, "March"},
    Entry{kMsgApril, "April"},
    Entry{kMsgMay, "May"},
    Entry{kMsgJune, "June"},
    Entry{kMsgJuly, "July"},
    Entry{kMsgAugust, "August"},
    Entry{kMsgSeptember, "September"},
    Entry{kMsgOctober, "October"},
    Entry{kMsgNovember, "November"},
    Entry{kMsgDecember, "December"},
    // Quarter numerals: the quarterly headings take the first four characters.
    Entry{kMsgQuarterI, "  I "},
    Entry{kMsgQuarterII, " II "},
    Entry{kMsgQuarterIII, " III"},
    Entry{kMsgQuarterIV, " IV "},
    Entry{kMsgMemoryProblems, "Memory Problems"},
    Entry{kMsgProgramError01, "Program Error 01 - Contact Technical Support"},
    Entry{kMsgMaxSymbolsOnLine, "Maximum # of symbols on a line is 300"},
    Entry{kMsgMaxLegendEntries, "Maximum # of legend entries is 15"},
    Entry{kMsgProgramError02, "Program Error 02 - Contact Technical Support"},
    Entry{kMsgProgramError03, "Program Error 03 - Contact Technical Support"},
    Entry{kMsgMaxLines, "Maximum # of lines is 3000"},
    Entry{kMsgSaveCurrentTemplate, "Save Current Template? "},
    Entry{kMsgUntitled, "(Untitled)"},
    Entry{kMsgMessageFromKorvane, "Message from Korvane"},
    Entry{kMsgProgramError04, "Program Error 04 - Contact Technical Support"},
    Entry{kMsgReplaceExisting, "Replace existing "},
    Entry{kMsgFileProblem, "File Problem.  Possibly insufficient disk space"},
    Entry{kMsgUnanticipatedFileError, "Unanticipated File Error"},
    Entry{kMsgProgramError05, "Program Error 05 - Contact Technical Support"},
    Entry{kMsgTemplateMustBeKtp, "Template must have file type of KTP"},
    Entry{kMsgMustBeCsv, "Must have file type of CSV"},
    Entry{kMsgMustBeWmf, "Must have file type of WMF for metafiles"},
    Entry{kMsgInvalidPath, "Invalid file or path name"},
    Entry{kMsgProgramError06, "Program Error 06 - Contact Technical Support"},
    Entry{kMsgProgramError07, "Program Error 07 - Contact Technical Support"},
    Entry{kMsgFontProblems, "Font Problems - Contact Technical Support"},
    Entry{kMsgTooManyDays, "Too many days in schedule to show daily time headings."},
    Entry{kMsgTooManyHours, "Too many hours in schedule to show hourly headings."},
    Entry{kMsgMaxMonths, "Max 200 months in month headings"},
    Entry{kMsgMaxQuarters, "Max # of quarters is 200"},
    Entry{kMsgNoRoomForWeeks, "Not enough space to show weekly headings. (Change time span)"},
    Entry{kMsgMaxYears, "Max # of years is 200"},
    Entry{kMsgProblemAllocatingMemory, "Problem allocating memory"},
    Entry{kMsgCannotOpenFile, "Can not open file"},
    Entry{kMsgProblemReadingFile, "Problem reading file"},
    Entry{kMsgProblemAccessingClipboard, "Problem accessing clipboard"},
    Entry{kMsgSaveCurrentChanges, "Save Current Changes: "},
    Entry{kMsgSaveUntitledChanges, "Save Current Changes (untitled)"},
    Entry{kMsgProgramError08, "Program Error 08 - Contact Technical Support"},
    Entry{kMsgProgramFontLimitation, "Program Font Limitation - Contact Technical Support"},
    Entry{kMsgKeepChartFormat, "Keep current chart format?"},
    Entry{kMsgNoFontMemory, "Problems allocating memory for fonts"},
    Entry{kMsgNoScreenFontMemory, "Problems allocating memory for screen fonts"},
    Entry{kMsgNoPrinterFontMemory, "Problems allocating memory for printer fonts"},
    Entry{kMsgInitializationProblem, "Initialization Problem"},
    Entry{kMsgProgramError08Please, "Program Error 08 - Please Contact Technical Support"},
    Entry{kMsgNoMemoryToPasteLines, "Unable to get memory to paste line(s)"},
    Entry{kMsgNoMemoryForSymbol, "Unable to get memory for symbol"},
    Entry{kMsgProgramError09, "Program Error 09 - Please Contact Technical Support"},
    Entry{kMsgProgramError10, "Program Error 10 - Please Contact Technical Support"},
    Entry{kMsgCannotInitPrinter, "Can not initialize printer/plotter"},
    Entry{kMsgCannotPrintRange, "Can not print this range"},
    Entry{kMsgPlotTooLarge, "Plot too large for device / possibly wrong orientation"},
    Entry{kMsgPageNumberingProblem, "Page numbering problem"},
    Entry{kMsgProgramError11, "Program Error 11 - Please Contact Technical Support"},
    Entry{kMsgConnectionNotPossible, "Connection Not Possible. "},
    Entry{kMsgProblemProcessingSymbol, "Problem Processing Symbol"},
    Entry{kMsgReduceColumnWidths, "Reduce column widths / not enough room for schedule"},
    Entry{kMsgErrorInPrinterSetup, "Error in printer setup"},
    Entry{kMsgDeviceDriverTrouble, "Trouble accessing selected device driver."},
    Entry{kMsgNotAllLinesRead, "Warning ... Not all lines read in"},
    Entry{kMsgProgramErrorEncountered,
          "Program Error Encountered - Please Contact Technical Support"},
    Entry{kMsgDateRangeNotPossible, "Date Range is not Possible.  Please Revise."},
    Entry{kMsgDaysBetween20And28, "Number of days must be between 20 - 28"},
    Entry{kMsgCannotExcludeWeekends, "Can not exclude weekends when using even length months"},
    Entry{kMsgProgramError13, "Program Error 13 - Contact Technical Support"},
    Entry{kMsgNoMemoryToPasteLine, "Problem allocating memory to paste line"},
    Entry{kMsgNoMemoryToAddSymbol, "Problem allocating memory to add symbol"},
    Entry{kMsgNotEnoughMemoryToRun, "Not enough memory to run.  Close other applications"},
    Entry{kMsgSaveTemplateFile, "Save Template File"},
    Entry{kMsgSaveScheduleFile, "Save Schedule File"},
    Entry{kMsgMustBeKv3, "File must have type of KV3"},
    Entry{kMsgPossibleDataLoss, "Memory Problems... Possible data loss"},
    Entry{kMsgChartLargerThanPaper, "Chart size must be less than paper size"},
    Entry{kMsgLegendTooHigh, "Legend must be less than half the chart height"},
    Entry{kMsgMaxDaysPerShift, "Max of 365 days for each shift"},
    Entry{kMsgNoHelpFile, "Unable to locate help file.  Possible installation problem."},
    Entry{kMsgTypedTextTooLong, "The text is full: what did not fit was left out"},
    Entry{kMsgCharacterNotInChartSet, "Characters the chart cannot hold were left out"},
    Entry{kMsgHeadingsMightNotShow,
          "Some date headings might not show. (Please Reduce the text size)"},
    Entry{kMsgBlank98, "   "},
    Entry{kMsgBlank99, "   "},
    Entry{kMsgBlank100, "   "},
};

// Runs at compile time in the static_assert below, so the check costs nothing when the program
// runs.
constexpr bool IsOrdered() {
    // Starts at 1 because each entry is compared with the one before it; a table of a single entry
    // would pass without a comparison.
    for (std::size_t i = 1; i < kMessages.size(); ++i) {
        // Using >= rejects equal numbers as well as descending ones. Gaps are allowed: 20, 21, 23
        // passes, while 20, 21, 21 or 20, 23, 21 fails.
        if (kMessages[i - 1].id >= kMessages[i].id) return false;
    }
    return true;
}
// Without this guarantee the binary search could step past an entry that is in the table, and of
// two entries with the same number only the first could ever be found.
static_assert(IsOrdered(), "message numbers must be ascending and distinct");

}  // namespace

// The view points into string literals, so it stays valid for the whole run and the caller has
// nothing to free. No range check is needed first: a negative number or one above the table's last
// simply finds no match.
std::string_view MessageText(int id) {
    // Finds the first entry whose number is not less than `id`, which is the wanted entry only if
    // the number exists. The comparison takes an Entry on the left and a plain int on the right,
    // as lower_bound calls it, so no dummy Entry has to be made for the search.
    auto it = std::lower_bound(kMessages.begin(), kMessages.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    // Both tests are needed, and in this order. For 101 the search ends at end(), which must not
    // be dereferenced; for 22 it stops at the entry for 23, whose number differs. Either way the
    // result is an empty view.
    if (it == kMessages.end() || it->id != id) return {};
    // A found text is not always visible: 98 to 100 give three spaces, so testing the result for
    // emptiness tells a missing number from these blank ones.
    return it->text;
}

std::string LoadMessageText(int id) {
    // substr(0, n) takes at most n characters and accepts an empty view, so an unknown number
    // gives "" and does not throw. The longest text now in the table, number 95, has 64 characters
    // and passes the limit of 70 whole; a text of 75 would lose its last 5.
    return std::string(MessageText(id).substr(0, kMaxMessageChars));
}

}  // namespace korvane
