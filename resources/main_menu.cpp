/*
 * Builds the menu bar as a tree of plain MenuItem values and hands it out as one shared, read-only
 * template. Three small helpers make the nodes: a command, a popup with children, and a separator.
 * One function for each top-level menu nests calls to these helpers, and MainMenuTemplate() joins
 * the six results in bar order on its first call. Nothing here runs a command or changes an item;
 * the command number in a node is what ties a menu text to its action.
 */
#include "resources/main_menu.h"

#include <string>
#include <utility>
#include <vector>

#include "resources/command_ids.h"

namespace korvane {

namespace {

using platform::MenuItem;
using platform::MenuTemplate;

// Makes a leaf: the separator flag is false and the child list stays empty. The text comes in by
// value, so a literal is turned into a string once and then moved into the node.
MenuItem item(int id, std::string text) {
    return MenuItem{id, std::move(text), false, {}};
}
// A popup gets number 0 because only the entries below it stand for commands, so code that looks
// up an item by number must not take 0 for one. The braced lists at the call sites become the
// vector `children`, which is moved into the node so that the subtree is not copied again here.
MenuItem popup(std::string text, std::vector<MenuItem> children) {
    return MenuItem{0, std::move(text), false, std::move(children)};
}
// Shares number 0 with the popups and an empty child list with the commands, so the flag set to
// true here is what tells a separator from other nodes.
MenuItem separator() {
    return MenuItem{0, "", true, {}};
}

MenuItem fileMenu() {
    // The same wording occurs under several popups, so the number and not the text identifies an
    // entry: "&Chart..." is kCmdOpenChart under "Open" but kCmdSaveAsChart under "Save As". In
    // these texts "&" precedes the access key letter, as in Windows menus.
    return popup(
        "&File",
        {
            item(kCmdNew, "&New"),
            popup("Open",
                  {item(kCmdOpenChart, "&Chart..."), item(kCmdOpenTemplate, "&Template...")}),
            popup("Save", {item(kCmdSaveChart, "&Chart"), item(kCmdSaveTemplate, "&Template")}),
            popup("Save As",
                  {item(kCmdSaveAsChart, "&Chart..."), item(kCmdSaveAsTemplate, "&Template...")}),
            popup("Export",
                  {item(kCmdExportCsv, "&CSV File..."), item(kCmdExportMetafile, "&Metafile...")}),
            item(kCmdImport, "&Import..."),
            item(kCmdPrint, "&Print..."),
            item(kCmdPrinterSetup, "P&rinter Setup..."),
            item(kCmdControlPanel, "&Control Panel..."),
            separator(),
            item(kCmdExit, "E&xit"),
        });
}

MenuItem editMenu() {
    // The "\t" in a text splits the label from the shortcut shown beside it, by the Windows menu
    // convention. "Ctrl+Z" and "Ctrl+Y" are only display text here; changing them does not change
    // which keys work.
    return popup(
        " &Edit",
        {
            item(kCmdUndo, "&Undo\tCtrl+Z"),
            item(kCmdRedo, "&Redo\tCtrl+Y"),
            separator(),
            item(kCmdCut, "&Cut"),
            popup("Cut to C&lipboard", {item(kCmdClipMetafile, "Cut &Metafile to Clipboard"),
                                        item(kCmdClipBitmap, "Cut &Bitmap to Clipboard")}),
            item(kCmdCopy, "Copy"),
            item(kCmdDelete, "Delete"),
            popup("Clear Lines", {item(kCmdClearHorzConns, "C&lear Horz. Connections"),
                                  item(kCmdClearVertConns, "Cl&ear Vert. Connections"),
                                  item(kCmdClearSymbols, "Cle&ar Symbols")}),
            separator(),
            item(kCmdPasteLine, "&Paste Line "),
            item(kCmdDateOffset, "&Date Offset..."),
            item(kCmdGridLine, "&Grid Line..."),
            separator(),
            item(kCmdSymbolText, "Symbol Text..."),
            item(kCmdSymDepMode, "Symbo&l/Task Dependency Mode"),
            item(kCmdShiftAllDates, "Shift All Dates..."),
        });
}

MenuItem setupMenu() {
    // The doubled "&&" in "Symbol Date && Text Display..." yields one visible ampersand, whereas a
    // single one would mark an access key. Each symbol size is a command of its own, eight in
    // steps of 0.25 from 0.5 to 2.25, so a further size needs both a new command number and a new
    // entry here.
    return popup(
        " &Setup",
        {
            popup("Dates", {item(kCmdScheduleDetails, "&Schedule Details..."),
                            item(kCmdDateHeadings, "&Headings..."),
                            item(kCmdCurrentDate, "Cu&rrent Date..."),
                            item(kCmdSymDateSensitive, "Symbols - Date Sensitive"),
                            item(kCmdConnDateSensitive, "Connectors - Date Sensitive")}),
            item(kCmdPageLayout, "&Page Layout..."),
            popup("Grid Lines",
                  {item(kCmdVertGrid, "&Vertical..."), item(kCmdHorzGrid, "&Horizontal...")}),
            popup("&International", {item(kCmdMonthNames, "&Month Names..."),
                                     item(kCmdWeekdayNames, "&Weekday Names..."),
                                     item(kCmdPageWords, "&Page n of n...")}),
            item(kCmdFrame, "&Frame/Background..."),
            separator(),
            item(kCmdTitle, "&Title..."),
            item(kCmdColumnHeadings, "&Column Headings..."),
            item(kCmdPageNumbers, "Page &Numbers"),
            popup("Legend", {item(kCmdLegendEntry, "Legend &Entry..."),
                             item(kCmdLegendOptions, "&Legend Options...")}),
            item(kCmdSymDateTextDisplay, "Symbol Date && Text Display..."),
            item(kCmdSymDateFormat, "Symbol Date Format..."),
            popup("Symbol Size", {item(kCmdSymSize050, "0.5"), item(kCmdSymSize075, "0.75"),
                                  item(kCmdSymSize100, "1.0"), item(kCmdSymSize125, "1.25"),
                                  item(kCmdSymSize150, "1.50"), item(kCmdSymSize175, "1.75"),
                                  item(kCmdSymSize200, "2.00"), item(kCmdSymSize225, "2.25")}),
        });
}

MenuItem textMenu() {
    // The entries of "Default Text Styles" have numbers separate from those of the single-text
    // commands below them, so "&Freeform Text..." (kCmdDefaultFreeText) and "&Free Form Text
    // Options..." (kCmdFreeTextOptions) must not be swapped.
    return popup(" &Text",
                 {
                     popup("Default Text Styles", {item(kCmdDefaultChartText, "&Chart..."),
                                                   item(kCmdDefaultDescText, "&Description..."),
                                                   item(kCmdDefaultLegendText, "&Legend..."),
                                                   item(kCmdDefaultSymText, "&Symbol Text..."),
                                                   item(kCmdDefaultSymMarkText, "Symbol &Mark..."),
                                                   item(kCmdDefaultFreeText, "&Freeform Text...")}),
                     item(kCmdTextStyle, "Text &Style/Size..."),
                     item(kCmdIndivTextSize, "&Indiv. Text Size..."),
                     item(kCmdFreeTextOptions, "&Free Form Text Options..."),
                     item(kCmdRasterScreenFonts, "Substitute &Raster Screen Fonts"),
                 });
}

MenuItem viewMenu() {
    // Each zoom step has its own command number; the percentage in the text is not parsed here, so
    // a changed text alone leaves the command as it was.
    return popup(" &View", {
                               item(kCmdViewActual, "&Actual"),
                               item(kCmdView75, "&75 %"),
                               item(kCmdView50, "&50 %"),
                               item(kCmdViewFit, "&Fit in Window"),
                               item(kCmdView200, "&200 %"),
                               item(kCmdView400, "&400 %"),
                               separator(),
                               item(kCmdNextPage, "&Next Page"),
                               item(kCmdPreviousPage, "&Previous Page"),
                               item(kCmdGoToPage, "&Go To Page..."),
                               separator(),
                               item(kCmdToolbox, "Hide ToolBox"),
                               item(kCmdHideTaskLinks, "Hide Task Links"),
                               item(kCmdHideLineGuides, "Hide Line Guides"),
                               item(kCmdHideBorder, "Hide Border"),
                               separator(),
                               item(kCmdRedraw, "Redraw Screen     F9"),
                           });
}

MenuItem helpMenu() {
    // Top-level menus have the same shape as nested ones: a popup node with number 0 whose
    // children hold the commands.
    return popup("&Help", {
                              item(kCmdHelpIndex, "Help Index..."),
                              item(kCmdUsingHelp, "Using Help..."),
                              separator(),
                              item(kCmdAbout, "A&bout Korvane.."),
                          });
}

}  // namespace

const MenuTemplate& MainMenuTemplate() {
    // A function-local static is built on the first call, and C++ makes that safe when several
    // threads arrive together. The braces are evaluated left to right, and their order is the
    // order of the menus in the template.
    static const MenuTemplate menu{
        "MainMenu", {fileMenu(), editMenu(), setupMenu(), textMenu(), viewMenu(), helpMenu()}};
    // The reference stays valid until static objects are destroyed at program exit. Every caller
    // gets the same object, so whoever needs a changed menu has to work on a copy.
    return menu;
}

}  // namespace korvane
