// A chart made from scratch the way a user makes it, only through the window's menus, the
// toolbox, the mouse and the keyboard, on the offscreen platform: a new chart, its span, five
// task descriptions typed in place, two symbols dragged onto each line and joined by a
// connector, two lines joined by a task link, a title, room for the legend and an entry in it,
// the chart saved under a new name with its template, the program ended and started again and
// the chart opened; then the saved chart read back by the program's own command line, as JSON
// and as a picture of its first page.
//
// The test is a script of the user's steps. The fixture's helpers are the user's hands (a
// menu item, a drag along a line, keys) and eyes (where a line or a symbol stands).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart_edit.h"
#include "chart_view.h"
#include "platform/testing/test_services.h"
#include "program_run.h"
#include "resources/file_dialogs.h"
#include "resources/layout_dialogs.h"
#include "resources/legend_dialogs.h"
#include "resources/span_dialogs.h"
#include "resources/title_dialogs.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/window_pos.h"
#include "shown_window.h"
#include "user_steps.h"

namespace korvane {
namespace {

using namespace gui_testing;

constexpr const char* kQuestion = "Message from Korvane";

class ChartFromScratchTest : public ::testing::Test {
  protected:
    ChartFromScratchTest() {
        EXPECT_TRUE(dir.isValid());
        // The user's settings: the chart directory, dates written month/day/year, lengths in
        // inches.
        const std::string charts = dir.path().toStdString();
        settings.writeString("Korvane", "charts", charts);
        settings.writeString("intl", "idate", "0");
        settings.writeString("intl", "sdate", "/");
        settings.writeString("intl", "iMeasure", "1");
        std::ofstream(Path("win.ini"))
            << "[Korvane]\ncharts=" << charts << "\n[intl]\nidate=0\nsdate=/\niMeasure=1\n";
    }

    std::string Path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    AppState& app() { return window->state(); }

    // --- The program and its menus -------------------------------------------------------

    void StartProgram() {
        bool started = false;
        window = StartMainWindow(settings, started);
        ASSERT_TRUE(started);
        BackToTheWindow(*window);
    }
    void Menu(const std::vector<QString>& path) { Choose(*window, path); }

    void NewChart() {
        dialogs.expect(kQuestion, Answer("Yes"));  // keep the chart format in use
        Menu({"File", "New"});
    }
    void SetSpan(const QString& start, const QString& end) {
        dialogs.expect("Start, End, Fiscal Year Dates", [=](QWidget* d) {
            Fill(d, stend_dialog::kStart, start);
            Fill(d, stend_dialog::kEnd, end);
            Press(d, "OK");
        });
        Menu({"Setup", "Dates", "Schedule Details..."});
    }
    void SetTitle(const QString& first, const QString& second) {
        dialogs.expect("Specify Title", [=](QWidget* d) {
            Fill(d, title_dialog::kFirstLine, first);
            Fill(d, title_dialog::kFirstLine + 1, second);
            Press(d, "OK");
        });
        Menu({"Setup", "Title..."});
    }
    // The legend band's height is part of the page layout; without it there is no legend.
    void MakeRoomForTheLegend(const QString& inches) {
        dialogs.expect("Page Layout", [=](QWidget* d) {
            Fill(d, layout_dialog::kLegendHeight, inches);
            Press(d, "OK");
        });
        Menu({"Setup", "Page Layout..."});
    }
    // An entry showing the first symbol style (the list's first entry) and a text.
    void AddLegendEntry(const QString& text) {
        dialogs.expect("Legend Entry Edit", [=](QWidget* d) {
            Fill(d, legedit_dialog::kFirstLine, text);
            Control<QCheckBox>(d, legedit_dialog::kSymbol1)->click();
            Press(d, "OK");
        });
        Menu({"Setup", "Legend", "Legend Entry..."});
    }
    // Save As Chart asks first whether to save the changed format; Yes saves the template
    // under the same name, then the chart.
    void SaveChartAndTemplateAs(const QString& name) {
        dialogs.expect(kQuestion, Answer("Yes", &templateQuestion));
        dialogs.expect("Save Template File", TypeFileName(name));
        dialogs.expect("Save Schedule File", TypeFileName(name));
        Menu({"File", "Save As", "Chart..."});
    }
    void OpenChart(const QString& name) {
        dialogs.expect("Open Chart File", TypeFileName(name));
        Menu({"File", "Open", "Chart..."});
    }
    static DialogsToCome::Visit TypeFileName(const QString& name) {
        return [name](QWidget* d) {
            Fill(d, file_dialog::kFileName, name);
            Press(d, "Ok");
        };
    }

    // --- The toolbox and the mouse on the chart ------------------------------------------

    void AddAndConnectMode() { ClickTool(*window, ToolArea::ModeRow, 0); }
    void TypeTextMode() { ClickTool(*window, ToolArea::ModeRow, 2); }

    void Click(QPoint at) { ClickOnChart(*window, at); }

    // Where things stand on the screen: a line's middle, a point some percent of the way
    // across the schedule, a line's description, a symbol.
    int LineY(int line) { return Line(app().stores, line).line_top; }
    QPoint OnSchedule(int line, int percent) {
        const PageGeometry& g = app().geometry;
        return {WinX(app(), g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) * percent / 100),
                LineY(line)};
    }
    QPoint OnDescription(int line) {
        return {WinX(app(), app().geometry.COL1_LEFT + 120), LineY(line)};
    }
    QPoint OnSymbol(int line, int slot) {
        return {SymLink(app().stores, SymbolAt(app().stores, line, slot)).Win_X, LineY(line)};
    }

    // --- The user's steps on the chart ---------------------------------------------------

    // In text mode a click on a line's description opens it for typing, and the keys go to
    // the field that has the keyboard. (Enter would move on to the next line, but on a line
    // tall enough for two text lines it opens a second one first.)
    void TypeDescription(int line, const QString& text) {
        Click(OnDescription(line));
        ASSERT_TRUE(window->editControl()->isVisible());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, window->editControl()) << "the keyboard is not the field's";
        QTest::keyClicks(focus, text);
        Settle();
    }
    // In add-and-connect mode: a drag from an empty place on the line to the symbol's date.
    void DragSymbol(int line, int fromPercent, int toPercent) {
        DragOnChart(*window, OnSchedule(line, fromPercent), OnSchedule(line, toPercent));
    }
    // A click on the first symbol, one on a connector tool, one on the second symbol.
    void ConnectSymbols(int line, int connectorTool) {
        Click(OnSymbol(line, 0));
        ClickTool(*window, ToolArea::Connectors, connectorTool);
        Click(OnSymbol(line, 1));
    }
    // A click on a symbol of one line, one on a task-link tool, one on a symbol of the other.
    void LinkLines(int fromLine, int fromSlot, int toLine, int toSlot, int linkTool) {
        Click(OnSymbol(fromLine, fromSlot));
        ClickTool(*window, ToolArea::TaskLinks, linkTool);
        Click(OnSymbol(toLine, toSlot));
    }

    QTemporaryDir dir;
    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window;
    DialogsToCome dialogs;
    QString templateQuestion;
};

// What the command line gives back, read as another program reads it: the JSON of --dump;
// the texts of an SVG picture and how many of its elements are filled with a colour.
QJsonObject Json(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}
struct SvgContents {
    std::vector<QString> texts;
    std::map<QString, int> fills;
    bool holds(const QString& text) const {
        for (const QString& t : texts)
            if (t.contains(text)) return true;
        return false;
    }
};
SvgContents ReadSvg(const std::string& svg) {
    SvgContents out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.attributes().hasAttribute("fill"))
            ++out.fills[xml.attributes().value("fill").toString()];
        if (xml.name() == QLatin1String("text"))
            out.texts.push_back(
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    return out;
}
QJsonArray At(const QJsonValue& v, const char* key) {
    return v.toObject()[key].toArray();
}

TEST_F(ChartFromScratchTest, AChartMadeSavedAndOpenedAgain) {
    const std::vector<QString> tasks = {"Survey the site", "Draw the plans", "Order materials",
                                        "Build the walls", "Hand over"};
    const int kLines = static_cast<int>(tasks.size());
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    NewChart();
    SetSpan("3/1/27", "8/31/27");

    TypeTextMode();
    for (int line = 0; line < kLines; ++line)
        ASSERT_NO_FATAL_FAILURE(TypeDescription(line, tasks[static_cast<std::size_t>(line)]));

    // Two symbols of the first symbol tool on each line, each pair joined by connector 1.
    AddAndConnectMode();
    ClickTool(*window, ToolArea::Symbols, 0);
    for (int line = 0; line < kLines; ++line) {
        DragSymbol(line, 10 + 5 * line, 15 + 5 * line);
        DragSymbol(line, 55, 40 + 5 * line);
        ConnectSymbols(line, 1);
    }
    // The end of "Draw the plans" holds up "Order materials": a task link of style 2.
    LinkLines(1, 1, 2, 0, 2);

    SetTitle("Garden Shed", "Spring plan");
    MakeRoomForTheLegend("1");
    AddLegendEntry("Milestone");

    SaveChartAndTemplateAs("shed");
    EXPECT_TRUE(templateQuestion.startsWith("Save Current Template?"))
        << templateQuestion.toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("shed.KTP"))));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("shed.KV3"))));

    // Everything is saved: the program ends without a question.
    Menu({"File", "Exit"});
    EXPECT_TRUE(WaitFor([&] { return !window->isVisible(); }));
    window.reset();

    ASSERT_NO_FATAL_FAILURE(StartProgram());
    OpenChart("shed");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(window->windowTitle().contains("shed.KV3")) << window->windowTitle().toStdString();
    std::string first;
    GetColumnInfo(app(), 1, 0, first);
    EXPECT_EQ(first, "Survey the site");
    EXPECT_EQ(app().format.EachLeg_Text[0], "Milestone");  // from the chart's own template

    // The saved chart as the command line dumps it.
    const ProgramRun dump =
        RunProgram({"--dump", Path("shed.KV3")}, Path("win.ini"), Path("stderr.txt"));
    ASSERT_EQ(dump.status, 0) << dump.err;
    const QJsonObject json = Json(dump.out);
    EXPECT_EQ(json["template"].toString(), "shed.KTP");
    EXPECT_EQ(json["start"].toArray(), (QJsonArray{3, 1, 2027}));
    EXPECT_EQ(json["end"].toArray(), (QJsonArray{8, 31, 2027}));
    EXPECT_EQ(json["titles"].toArray(), (QJsonArray{"Garden Shed", "Spring plan", ""}));
    const QJsonArray lines = json["lines"].toArray();
    ASSERT_EQ(lines.size(), kLines);
    for (int line = 0; line < kLines; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(At(lines[line], "texts")[0].toString(), tasks[static_cast<std::size_t>(line)]);
        const QJsonArray symbols = At(lines[line], "symbols");
        ASSERT_EQ(symbols.size(), 2);
        for (const QJsonValue& s : symbols) {
            EXPECT_EQ(s.toObject()["type"].toInt(), 0);  // the first symbol tool
            const QJsonArray date = At(s, "date");
            EXPECT_EQ(date[2].toInt(), 2027);
            EXPECT_GE(date[0].toInt(), 3);
            EXPECT_LE(date[0].toInt(), 8);
        }
        // In date order, and the first symbol's connector 1 goes to the second in style 1.
        const QJsonArray d0 = At(symbols[0], "date"), d1 = At(symbols[1], "date");
        EXPECT_LT(d0[0].toInt() * 40 + d0[1].toInt(), d1[0].toInt() * 40 + d1[1].toInt());
        EXPECT_EQ(At(symbols[0], "conn")[0].toArray(), (QJsonArray{1, 1}));
    }
    // The task link: from the second symbol of line 1 to the first of line 2, in style 2.
    EXPECT_EQ(At(At(lines[1], "symbols")[1], "links")[0].toArray(), (QJsonArray{2, 0, 2}));

    // Page 1 drawn as an SVG picture: the texts, the symbols in the first tool's green and
    // the connectors in connector 1's red.
    const ProgramRun render = RunProgram({"--render", Path("shed.svg"), Path("shed.KV3")},
                                         Path("win.ini"), Path("stderr.txt"));
    ASSERT_EQ(render.status, 0) << render.err;
    const SvgContents svg = ReadSvg(ReadAll(Path("shed.svg")));
    for (const QString& text : tasks) EXPECT_TRUE(svg.holds(text)) << text.toStdString();
    for (const char* text : {"Garden Shed", "Spring plan", "Milestone"})
        EXPECT_TRUE(svg.holds(text)) << text;
    EXPECT_GE(svg.fills.count("#00ff00") ? svg.fills.at("#00ff00") : 0, 2 * kLines + 1);
    EXPECT_GE(svg.fills.count("#ff0000") ? svg.fills.at("#ff0000") : 0, kLines);
}

}  // namespace
}  // namespace korvane
