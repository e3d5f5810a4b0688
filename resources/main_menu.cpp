#include "resources/main_menu.h"

#include <string>
#include <utility>
#include <vector>

namespace korvane {

namespace {

using platform::MenuItem;
using platform::MenuTemplate;

MenuItem item(int id, std::string text) {
    return MenuItem{id, std::move(text), false, {}};
}
MenuItem popup(std::string text, std::vector<MenuItem> children) {
    return MenuItem{0, std::move(text), false, std::move(children)};
}
MenuItem separator() {
    return MenuItem{0, "", true, {}};
}

MenuItem fileMenu() {
    return popup("&File",
                 {
                     item(101, "&New"),
                     popup("Open", {item(102, "&Chart..."), item(113, "&Template...")}),
                     popup("Save", {item(103, "&Chart"), item(114, "&Template")}),
                     popup("Save As", {item(104, "&Chart..."), item(115, "&Template...")}),
                     popup("Export", {item(110, "&CSV File..."), item(8119, "&Metafile...")}),
                     item(111, "&Import..."),
                     item(105, "&Print..."),
                     item(116, "P&rinter Setup..."),
                     item(108, "&Control Panel..."),
                     separator(),
                     item(106, "E&xit"),
                 });
}

MenuItem editMenu() {
    return popup(" &Edit", {
                               item(201, "&Cut"),
                               popup("Cut to C&lipboard", {item(202, "Cut &Metafile to Clipboard"),
                                                           item(219, "Cut &Bitmap to Clipboard")}),
                               item(8111, "Copy"),
                               item(8112, "Delete"),
                               popup("Clear Lines", {item(205, "C&lear Horz. Connections"),
                                                     item(220, "Cl&ear Vert. Connections"),
                                                     item(206, "Cle&ar Symbols")}),
                               separator(),
                               item(203, "&Paste Line "),
                               item(213, "&Date Offset..."),
                               item(207, "&Grid Line..."),
                               separator(),
                               item(217, "Symbol Text..."),
                               item(208, "Symbo&l/Task Dependency Mode"),
                               item(218, "Shift All Dates..."),
                           });
}

MenuItem setupMenu() {
    return popup(
        " &Setup",
        {
            popup("Dates", {item(625, "&Schedule Details..."), item(624, "&Headings..."),
                            item(609, "Cu&rrent Date..."), item(626, "Symbols - Date Sensitive"),
                            item(627, "Connectors - Date Sensitive")}),
            item(601, "&Page Layout..."),
            popup("Grid Lines", {item(604, "&Vertical..."), item(623, "&Horizontal...")}),
            popup("&International", {item(2003, "&Month Names..."), item(2004, "&Weekday Names..."),
                                     item(2005, "&Page n of n...")}),
            item(605, "&Frame/Background..."),
            separator(),
            item(606, "&Title..."),
            item(607, "&Column Headings..."),
            item(610, "Page &Numbers"),
            popup("Legend", {item(307, "Legend &Entry..."), item(611, "&Legend Options...")}),
            item(2009, "Symbol Date && Text Display..."),
            item(2010, "Symbol Date Format..."),
            popup("Symbol Size",
                  {item(801, "0.5"), item(802, "0.75"), item(803, "1.0"), item(804, "1.25"),
                   item(805, "1.50"), item(706, "1.75"), item(707, "2.00"), item(708, "2.25")}),
        });
}

MenuItem textMenu() {
    return popup(" &Text",
                 {
                     popup("Default Text Styles",
                           {item(5000, "&Chart..."), item(5001, "&Description..."),
                            item(5002, "&Legend..."), item(5003, "&Symbol Text..."),
                            item(5005, "Symbol &Mark..."), item(5006, "&Freeform Text...")}),
                     item(702, "Text &Style/Size..."),
                     item(704, "&Indiv. Text Size..."),
                     item(7061, "&Free Form Text Options..."),
                     item(5007, "Substitute &Raster Screen Fonts"),
                 });
}

MenuItem viewMenu() {
    return popup(" &View", {
                               item(430, "&Actual"),
                               item(431, "&75 %"),
                               item(432, "&50 %"),
                               item(433, "&Fit in Window"),
                               item(434, "&200 %"),
                               item(435, "&400 %"),
                               separator(),
                               item(437, "&Next Page"),
                               item(436, "&Previous Page"),
                               item(438, "&Go To Page..."),
                               separator(),
                               item(440, "Hide ToolBox"),
                               item(439, "Hide Task Links"),
                               item(441, "Hide Line Guides"),
                               item(443, "Hide Border"),
                               separator(),
                               item(442, "Redraw Screen     F9"),
                           });
}

MenuItem helpMenu() {
    return popup("&Help", {
                              item(3, "Help Index..."),
                              item(2023, "Using Help..."),
                              separator(),
                              item(107, "A&bout Korvane.."),
                          });
}

}  // namespace

const MenuTemplate& MainMenuTemplate() {
    static const MenuTemplate menu{
        "MainMenu", {fileMenu(), editMenu(), setupMenu(), textMenu(), viewMenu(), helpMenu()}};
    return menu;
}

}  // namespace korvane
