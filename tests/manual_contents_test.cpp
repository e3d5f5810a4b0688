// The user's manual (docs/manual/) against the program: every menu and menu item is named in
// it, every option of the command line too, and every picture it shows is there (and every
// picture there is shown).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "files/batch_options.h"
#include "resources/main_menu.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path kManual = fs::path(KORVANE_SOURCE_DIR) / "docs" / "manual";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a reader sees of the manual's pages: the text without its tags, "&amp;" as "&", every
// run of white space one blank.
std::string ReadableText() {
    std::string html;
    for (const char* page : {"index.html", "using.html"}) html += ReadFile(kManual / page) + " ";
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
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
    for (const char* page : {"index.html", "using.html"}) {
        const std::string html = ReadFile(kManual / page);
        const std::regex img("<img[^>]*src=\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), img);
             it != std::sregex_iterator(); ++it)
            shown.insert((*it)[1].str());
    }
    ASSERT_FALSE(shown.empty());
    for (const std::string& src : shown)
        EXPECT_TRUE(fs::exists(kManual / src)) << src << " is shown but missing";
    for (const auto& entry : fs::directory_iterator(kManual / "images"))
        EXPECT_TRUE(shown.contains("images/" + entry.path().filename().string()))
            << entry.path().filename() << " is never shown";
}

}  // namespace
}  // namespace korvane
