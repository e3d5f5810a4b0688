#pragma once
// The program's numbered message texts. Numbers 0-11 are the month names and 12-15 the
// quarter numerals of the date headings; the others are the texts of the message boxes.
#include <string>
#include <string_view>

namespace korvane {

// The number of each message, named after what it says; the texts stand beside the same names
// in message_table.cpp. 22, 73, 93, 94, 96 and 97 hold no text.
inline constexpr int kMsgJanuary = 0;
inline constexpr int kMsgFebruary = 1;
inline constexpr int kMsgMarch = 2;
inline constexpr int kMsgApril = 3;
inline constexpr int kMsgMay = 4;
inline constexpr int kMsgJune = 5;
inline constexpr int kMsgJuly = 6;
inline constexpr int kMsgAugust = 7;
inline constexpr int kMsgSeptember = 8;
inline constexpr int kMsgOctober = 9;
inline constexpr int kMsgNovember = 10;
inline constexpr int kMsgDecember = 11;
inline constexpr int kMsgQuarterI = 12;
inline constexpr int kMsgQuarterII = 13;
inline constexpr int kMsgQuarterIII = 14;
inline constexpr int kMsgQuarterIV = 15;
inline constexpr int kMsgMemoryProblems = 16;
inline constexpr int kMsgProgramError01 = 17;
inline constexpr int kMsgMaxSymbolsOnLine = 18;
inline constexpr int kMsgMaxLegendEntries = 19;
inline constexpr int kMsgProgramError02 = 20;
inline constexpr int kMsgProgramError03 = 21;
inline constexpr int kMsgMaxLines = 23;
inline constexpr int kMsgSaveCurrentTemplate = 24;
inline constexpr int kMsgUntitled = 25;
inline constexpr int kMsgMessageFromKorvane = 26;
inline constexpr int kMsgProgramError04 = 27;
inline constexpr int kMsgReplaceExisting = 28;
inline constexpr int kMsgFileProblem = 29;
inline constexpr int kMsgUnanticipatedFileError = 30;
inline constexpr int kMsgProgramError05 = 31;
inline constexpr int kMsgTemplateMustBeKtp = 32;
inline constexpr int kMsgMustBeCsv = 33;
inline constexpr int kMsgMustBeWmf = 34;
inline constexpr int kMsgInvalidPath = 35;
inline constexpr int kMsgProgramError06 = 36;
inline constexpr int kMsgProgramError07 = 37;
inline constexpr int kMsgFontProblems = 38;
inline constexpr int kMsgTooManyDays = 39;
inline constexpr int kMsgTooManyHours = 40;
inline constexpr int kMsgMaxMonths = 41;
inline constexpr int kMsgMaxQuarters = 42;
inline constexpr int kMsgNoRoomForWeeks = 43;
inline constexpr int kMsgMaxYears = 44;
inline constexpr int kMsgProblemAllocatingMemory = 45;
inline constexpr int kMsgCannotOpenFile = 46;
inline constexpr int kMsgProblemReadingFile = 47;
inline constexpr int kMsgProblemAccessingClipboard = 48;
inline constexpr int kMsgSaveCurrentChanges = 49;
inline constexpr int kMsgSaveUntitledChanges = 50;
inline constexpr int kMsgProgramError08 = 51;
inline constexpr int kMsgProgramFontLimitation = 52;
inline constexpr int kMsgKeepChartFormat = 53;
inline constexpr int kMsgNoFontMemory = 54;
inline constexpr int kMsgNoScreenFontMemory = 55;
inline constexpr int kMsgNoPrinterFontMemory = 56;
inline constexpr int kMsgInitializationProblem = 57;
inline constexpr int kMsgProgramError08Please = 58;
inline constexpr int kMsgNoMemoryToPasteLines = 59;
inline constexpr int kMsgNoMemoryForSymbol = 60;
inline constexpr int kMsgProgramError09 = 61;
inline constexpr int kMsgProgramError10 = 62;
inline constexpr int kMsgCannotInitPrinter = 63;
inline constexpr int kMsgCannotPrintRange = 64;
inline constexpr int kMsgPlotTooLarge = 65;
inline constexpr int kMsgPageNumberingProblem = 66;
inline constexpr int kMsgProgramError11 = 67;
inline constexpr int kMsgConnectionNotPossible = 68;
inline constexpr int kMsgProblemProcessingSymbol = 69;
inline constexpr int kMsgReduceColumnWidths = 70;
inline constexpr int kMsgErrorInPrinterSetup = 71;
inline constexpr int kMsgDeviceDriverTrouble = 72;
inline constexpr int kMsgNotAllLinesRead = 74;
inline constexpr int kMsgProgramErrorEncountered = 75;
inline constexpr int kMsgDateRangeNotPossible = 76;
inline constexpr int kMsgDaysBetween20And28 = 77;
inline constexpr int kMsgCannotExcludeWeekends = 78;
inline constexpr int kMsgProgramError13 = 79;
inline constexpr int kMsgNoMemoryToPasteLine = 80;
inline constexpr int kMsgNoMemoryToAddSymbol = 81;
inline constexpr int kMsgNotEnoughMemoryToRun = 82;
inline constexpr int kMsgSaveTemplateFile = 83;
inline constexpr int kMsgSaveScheduleFile = 84;
inline constexpr int kMsgMustBeKv3 = 85;
inline constexpr int kMsgPossibleDataLoss = 86;
inline constexpr int kMsgChartLargerThanPaper = 87;
inline constexpr int kMsgLegendTooHigh = 88;
inline constexpr int kMsgMaxDaysPerShift = 89;
inline constexpr int kMsgNoHelpFile = 90;
// What the edit box refused of a paste or typing.
inline constexpr int kMsgTypedTextTooLong = 91;
inline constexpr int kMsgCharacterNotInChartSet = 92;
inline constexpr int kMsgHeadingsMightNotShow = 95;
inline constexpr int kMsgBlank98 = 98;
inline constexpr int kMsgBlank99 = 99;
inline constexpr int kMsgBlank100 = 100;

inline constexpr int kMaxMessageId = 100;    // the highest number the table holds
inline constexpr int kMaxMessageChars = 70;  // a text is cut to this length when loaded

// The stored text of message `id`; "" for a number the table does not hold.
std::string_view MessageText(int id);

// The text as loaded for display: at most kMaxMessageChars characters.
std::string LoadMessageText(int id);

}  // namespace korvane
