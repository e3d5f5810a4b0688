#pragma once
// Every command number of the program, by name: the items of the main menu ("MainMenu",
// resources/main_menu.cpp), the commands the toolbox sends the main window, the commands the
// main window sends the toolbox, and the print job's band notice. The menu resource, the
// dispatcher and everything that checks, grays or renames a menu item use these names; a
// number is written only here. Numbers without a handler yet are listed all the same, so a new
// command adds its handler, not its number.

namespace korvane {

// "&File".
inline constexpr int kCmdNew = 101;
inline constexpr int kCmdOpenChart = 102;
inline constexpr int kCmdSaveChart = 103;
inline constexpr int kCmdSaveAsChart = 104;
inline constexpr int kCmdPrint = 105;
inline constexpr int kCmdExit = 106;
inline constexpr int kCmdControlPanel = 108;
inline constexpr int kCmdExportCsv = 110;
inline constexpr int kCmdImport = 111;
inline constexpr int kCmdOpenTemplate = 113;
inline constexpr int kCmdSaveTemplate = 114;
inline constexpr int kCmdSaveAsTemplate = 115;
inline constexpr int kCmdPrinterSetup = 116;
inline constexpr int kCmdExportMetafile = 8119;

// " &Edit".
inline constexpr int kCmdCut = 201;
inline constexpr int kCmdClipMetafile = 202;
inline constexpr int kCmdPasteLine = 203;
inline constexpr int kCmdClearHorzConns = 205;
inline constexpr int kCmdClearSymbols = 206;
inline constexpr int kCmdGridLine = 207;
inline constexpr int kCmdSymDepMode = 208;
inline constexpr int kCmdDateOffset = 213;
inline constexpr int kCmdSymbolText = 217;
inline constexpr int kCmdShiftAllDates = 218;
inline constexpr int kCmdClipBitmap = 219;
inline constexpr int kCmdClearVertConns = 220;
inline constexpr int kCmdCopy = 8111;
inline constexpr int kCmdDelete = 8112;
inline constexpr int kCmdUndo = 8130;  // Ctrl+Z
inline constexpr int kCmdRedo = 8131;  // Ctrl+Y, Ctrl+Shift+Z

// " &Setup".
inline constexpr int kCmdPageLayout = 601;
inline constexpr int kCmdVertGrid = 604;
inline constexpr int kCmdFrame = 605;
inline constexpr int kCmdTitle = 606;
inline constexpr int kCmdColumnHeadings = 607;
inline constexpr int kCmdCurrentDate = 609;
inline constexpr int kCmdPageNumbers = 610;
inline constexpr int kCmdLegendOptions = 611;
inline constexpr int kCmdHorzGrid = 623;
inline constexpr int kCmdDateHeadings = 624;
inline constexpr int kCmdScheduleDetails = 625;
inline constexpr int kCmdSymDateSensitive = 626;
inline constexpr int kCmdConnDateSensitive = 627;
inline constexpr int kCmdLegendEntry = 307;
inline constexpr int kCmdMonthNames = 2003;
inline constexpr int kCmdWeekdayNames = 2004;
inline constexpr int kCmdPageWords = 2005;  // "&Page n of n..."
inline constexpr int kCmdSymDateTextDisplay = 2009;
inline constexpr int kCmdSymDateFormat = 2010;
// "Symbol Size": 0.5 to 1.5 are 801-805, 1.75 to 2.25 are 706-708.
inline constexpr int kCmdSymSize050 = 801;
inline constexpr int kCmdSymSize075 = 802;
inline constexpr int kCmdSymSize100 = 803;
inline constexpr int kCmdSymSize125 = 804;
inline constexpr int kCmdSymSize150 = 805;
inline constexpr int kCmdSymSize175 = 706;
inline constexpr int kCmdSymSize200 = 707;
inline constexpr int kCmdSymSize225 = 708;

// " &Text".
inline constexpr int kCmdDefaultChartText = 5000;
inline constexpr int kCmdDefaultDescText = 5001;
inline constexpr int kCmdDefaultLegendText = 5002;
inline constexpr int kCmdDefaultSymText = 5003;
inline constexpr int kCmdDefaultSymMarkText = 5005;
inline constexpr int kCmdDefaultFreeText = 5006;
inline constexpr int kCmdRasterScreenFonts = 5007;
inline constexpr int kCmdTextStyle = 702;
inline constexpr int kCmdIndivTextSize = 704;
inline constexpr int kCmdFreeTextOptions = 7061;

// " &View". The zoom items 430-435 run in this order.
inline constexpr int kCmdViewActual = 430;
inline constexpr int kCmdView75 = 431;
inline constexpr int kCmdView50 = 432;
inline constexpr int kCmdViewFit = 433;
inline constexpr int kCmdView200 = 434;
inline constexpr int kCmdView400 = 435;
inline constexpr int kCmdPreviousPage = 436;
inline constexpr int kCmdNextPage = 437;
inline constexpr int kCmdGoToPage = 438;
inline constexpr int kCmdHideTaskLinks = 439;
inline constexpr int kCmdToolbox = 440;  // "Hide ToolBox" / "Show Toolbox"
inline constexpr int kCmdHideLineGuides = 441;
inline constexpr int kCmdRedraw = 442;
inline constexpr int kCmdHideBorder = 443;

// "&Help".
inline constexpr int kCmdHelpIndex = 3;
inline constexpr int kCmdUsingHelp = 2023;
inline constexpr int kCmdAbout = 107;

// From the toolbox to the main window.
inline constexpr int kCmdSymbolStyle = 204;        // the symbol style dialog
inline constexpr int kCmdConnectorStyle = 7003;    // the connector style dialog
inline constexpr int kCmdTaskLinkStyle = 7004;     // the task-link style dialog
inline constexpr int kCmdConnectFromSymbol = 309;  // connect from the selected symbol

// From the main window to the toolbox.
inline constexpr int kCmdToolboxNextMode = 100;  // the middle button and F12
inline constexpr int kCmdToolboxModeRow = 200;   // repaint the mode row (the Insert key)

// Printing: the job tells the main window after each band, and the main window hands the
// progress dialog its own command for it.
inline constexpr int kCmdBandSent = 2222;
inline constexpr int kCmdDialogBandSent = 199;

}  // namespace korvane
