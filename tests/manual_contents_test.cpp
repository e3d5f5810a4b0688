// The user's manual (docs/manual/) against the program: every menu and menu item is named in
// it, every option of the command line too, every picture it shows is there (and every
// picture there is shown), and every link leads to a page and a place that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "files/batch_options.h"
#include "files/metafile_export_dialog.h"
#include "resources/about_dialog.h"
#include "resources/csv_dialogs.h"
#include "resources/file_dialogs.h"
#include "resources/grid_dialogs.h"
#include "resources/heading_dialogs.h"
#include "resources/intl_dialogs.h"
#include "resources/layout_dialogs.h"
#include "resources/legend_dialogs.h"
#include "resources/main_menu.h"
#include "resources/print_dialogs.h"
#include "resources/span_dialogs.h"
#include "resources/style_dialogs.h"
#include "resources/symtext_dialogs.h"
#include "resources/title_dialogs.h"
#include "resources/tool_style_dialogs.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path kManual = fs::path(KORVANE_SOURCE_DIR) / "docs" / "manual";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The manual's pages, by file name.
std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    for (const auto& entry : fs::directory_iterator(kManual))
        if (entry.path().extension() == ".html") pages.push_back(entry.path().filename().string());
    return pages;
}

// The values of one attribute of the page's tags, in order.
std::vector<std::string> Attributes(const std::string& html, const std::string& tag,
                                    const std::string& attribute) {
    std::vector<std::string> values;
    const std::regex pattern("<" + tag + "\\b[^>]*\\b" + attribute + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern);
         it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1].str());
    return values;
}

// What a reader sees of the manual's pages: the text without its tags, "&amp;", "&gt;" and
// "&lt;" as the characters they stand for, every run of white space one blank.
std::string ReadableText() {
    std::string html;
    for (const std::string& page : Pages()) html += ReadFile(kManual / page) + " ";
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    text = std::regex_replace(text, std::regex("&gt;"), ">");
    text = std::regex_replace(text, std::regex("&lt;"), "<");
    text = std::regex_replace(text, std::regex("&amp;"), "&");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// A menu text as the menu shows it: a single "&" marks the mnemonic, "&&" is an "&"; the key
// after a tab or after a run of blanks is not part of the name.
std::string Shown(const std::string& item) {
    std::string out;
    for (std::size_t i = 0; i < item.size(); ++i) {
        if (item[i] == '\t' || item.compare(i, 2, "  ") == 0) break;
        if (item[i] == '&' && i + 1 < item.size() && item[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (item[i] != '&') {
            out += item[i];
        }
    }
    const auto first = out.find_first_not_of(' ');
    const auto last = out.find_last_not_of(' ');
    return first == std::string::npos ? "" : out.substr(first, last - first + 1);
}

void CollectTexts(const std::vector<platform::MenuItem>& items, std::vector<std::string>& out) {
    for (const auto& item : items) {
        if (item.separator) continue;
        out.push_back(Shown(item.text));
        CollectTexts(item.children, out);
    }
}

TEST(ManualContents, NamesEveryMenuAndEveryMenuItem) {
    EXPECT_EQ(Shown(" &Edit"), "Edit");
    EXPECT_EQ(Shown("Symbol Date && Text Display..."), "Symbol Date & Text Display...");
    EXPECT_EQ(Shown("Redraw Screen     F9"), "Redraw Screen");
    EXPECT_EQ(Shown("&Undo\tCtrl+Z"), "Undo");

    const std::string text = ReadableText();
    ASSERT_FALSE(text.empty());
    std::vector<std::string> items;
    CollectTexts(MainMenuTemplate().popups, items);
    ASSERT_GT(items.size(), 100u);
    for (const std::string& item : items)
        EXPECT_NE(text.find(item), std::string::npos) << "the manual does not name " << item;
}

TEST(ManualContents, NamesEveryCommandLineOption) {
    const std::string text = ReadableText();
    for (const BatchCommandRow& command : BatchCommands()) {
        EXPECT_NE(text.find(std::string(command.option)), std::string::npos) << command.option;
        for (const BatchOptionRow& option : command.options)
            EXPECT_NE(text.find(std::string(option.name)), std::string::npos)
                << command.option << " " << option.name;
    }
    for (const char* option : {"--help", "--version"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

TEST(ManualContents, ShowsEveryPictureItHas) {
    std::set<std::string> shown;
    for (const std::string& page : Pages())
        for (const std::string& src : Attributes(ReadFile(kManual / page), "img", "src"))
            shown.insert(src);
    ASSERT_FALSE(shown.empty());
    for (const std::string& src : shown)
        EXPECT_TRUE(fs::exists(kManual / src)) << src << " is shown but missing";
    for (const auto& entry : fs::directory_iterator(kManual / "images"))
        EXPECT_TRUE(shown.contains("images/" + entry.path().filename().string()))
            << entry.path().filename() << " is never shown";
}

// Every dialog's caption and every text it shows beside its fields (labels, group boxes, check
// boxes, radio buttons and buttons), as the dialog shows them: the dialogs' page speaks in
// their words, and a renamed field shows up here.
TEST(ManualContents, NamesEveryDialogAndTheTextsOfItsFields) {
    const std::string text = ReadableText();
    const std::vector<const platform::DialogTemplate*> dialogs = {&AboutDialogTemplate(),
                                                                  &ColHeadTemplate(),
                                                                  &ConnSelTemplate(),
                                                                  &CurDateTemplate(),
                                                                  &DSymTextTemplate(),
                                                                  &DateHeadTemplate(),
                                                                  &DefText2Template(),
                                                                  &DefTextTemplate(),
                                                                  &ExportCsvTemplate(),
                                                                  &ExportMetafileTemplate(),
                                                                  &FontSetTemplate(),
                                                                  &FrameTemplate(),
                                                                  &FreeTextTemplate(),
                                                                  &GoToPageTemplate(),
                                                                  &HorzGridLineTemplate(),
                                                                  &HorzGridTemplate(),
                                                                  &ImportTemplate(),
                                                                  &LayoutTemplate(),
                                                                  &LegEditTemplate(),
                                                                  &LegOptsTemplate(),
                                                                  &MonthEditTemplate(),
                                                                  &OffsetTemplate(),
                                                                  &file_dialog::OpenTempTemplate(),
                                                                  &OtherEditTemplate(),
                                                                  &PageRangeTemplate(),
                                                                  &PrintProgressTemplate(),
                                                                  &PrinterSetupTemplate(),
                                                                  &file_dialog::SaveTempTemplate(),
                                                                  &ShiftTemplate(),
                                                                  &SizeSet2Template(),
                                                                  &SizeSetTemplate(),
                                                                  &StEndTemplate(),
                                                                  &SymDOptsTemplate(),
                                                                  &SymSelTemplate(),
                                                                  &SymTextTemplate(),
                                                                  &TitleScreenTemplate(),
                                                                  &VertConnSelTemplate(),
                                                                  &VertGridTemplate(),
                                                                  &WeekEditTemplate()};
    for (const platform::DialogTemplate* dialog : dialogs) {
        EXPECT_NE(text.find(Shown(dialog->caption)), std::string::npos)
            << "the manual does not name the dialog " << dialog->caption;
        for (const platform::ControlTemplate& control : dialog->controls) {
            const std::string shown = Shown(control.text);
            const bool digits = shown.find_first_not_of("0123456789") == std::string::npos;
            if (control.kind == platform::ControlKind::Icon || digits) continue;
            EXPECT_NE(text.find(shown), std::string::npos)
                << dialog->caption << ": the manual does not name " << control.text;
        }
    }
}

// A link names a page of the manual, an id on it, or both; every one must be there, so that a
// reader never lands on nothing. Ids are unique on their page.
TEST(ManualContents, EveryLinkLeadsSomewhere) {
    std::map<std::string, std::set<std::string>> ids;
    for (const std::string& page : Pages()) {
        std::set<std::string>& own = ids[page];
        for (const std::string& id : Attributes(ReadFile(kManual / page), "[a-z0-9]+", "id"))
            EXPECT_TRUE(own.insert(id).second) << page << " has id " << id << " twice";
    }
    ASSERT_TRUE(ids.contains("index.html"));
    for (const std::string& page : Pages()) {
        for (const std::string& href : Attributes(ReadFile(kManual / page), "a", "href")) {
            const auto hash = href.find('#');
            const std::string target = hash == 0 ? page : href.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : href.substr(hash + 1);
            ASSERT_TRUE(ids.contains(target)) << page << " links to a missing page: " << href;
            if (!anchor.empty()) {
                EXPECT_TRUE(ids[target].contains(anchor)) << page << " links to nothing: " << href;
            }
        }
    }
}

}  // namespace
}  // namespace korvane
