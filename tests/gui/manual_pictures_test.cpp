// The pictures of the user's manual, made by the program itself on the offscreen platform:
// the window with an example chart, the toolbox in each of its modes, each menu opened, every
// dialog a menu item or a tool opens, a symbol being dragged, a connected pair, a task link,
// the legend and a description being typed. Skipped unless
// KORVANE_MANUAL_IMAGES names the directory to write them into (tools/make-manual-images.sh
// does that for docs/manual/images/); every picture is checked to have been written.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart_edit.h"
#include "chart_view.h"
#include "platform/testing/test_services.h"
#include "resources/layout_dialogs.h"
#include "resources/legend_dialogs.h"
#include "shell/chart_access.h"
#include "shell/hittest.h"
#include "shell/select_kinds.h"
#include "shell/window_pos.h"
#include "user_steps.h"

namespace korvane {
namespace {

using namespace gui_testing;

class ManualPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        out = qEnvironmentVariable("KORVANE_MANUAL_IMAGES");
        if (out.isEmpty()) GTEST_SKIP() << "set KORVANE_MANUAL_IMAGES to a directory";
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(charts.isValid());
        // The chart directory holds the example charts, for the file dialog to list.
        const QDir examples(QStringLiteral(KORVANE_SOURCE_DIR "/examples"));
        for (const QString& name : examples.entryList(QDir::Files))
            QFile::copy(examples.filePath(name), charts.filePath(name));
        settings.writeString("Korvane", "charts", charts.path().toStdString());
        settings.writeString("intl", "idate", "0");
        settings.writeString("intl", "sdate", "/");
        settings.writeString("intl", "iMeasure", "1");  // lengths in inches
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.home = "/nonexistent-home";
        setup.commandLine = charts.filePath("project-plan.kv3").toStdString();
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->resize(1100, 780);
        window->show();
        ASSERT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));
        BackToTheWindow(*window);
        Settle();
    }
    void TearDown() override {
        if (window) window->state().stores.bNeedSave = false;  // no question at the end
        if (window) window->state().files.bNeedSaveTemplate = false;
    }

    void Save(QWidget* widget, const QString& name) {
        widget->repaint();
        Settle();
        EXPECT_TRUE(widget->grab().save(out + "/" + name)) << name.toStdString();
    }
    // The dialog a menu item opens, pictured and cancelled.
    void PictureDialog(const std::vector<QString>& path, const QString& caption,
                       const QString& name, const QString& cancel = "Cancel") {
        dialogs.expect(caption, [this, name, cancel](QWidget* d) {
            Save(d, name);
            Press(d, cancel);
        });
        Choose(*window, path);
        EXPECT_TRUE(dialogs.allSeen()) << name.toStdString();
    }
    // The dialog a double click on a toolbox tool opens, pictured and cancelled.
    void PictureToolDialog(ToolArea area, int tool, const QString& caption, const QString& name) {
        dialogs.expect(caption, [this, name](QWidget* d) {
            Save(d, name);
            Press(d, "Cancel");
        });
        const platform::Rect cell = ToolCellRect({area, tool});
        const QPoint at((cell.left + cell.right) / 2,
                        (cell.top + cell.bottom) / 2 + ToolboxWindow::kCaptionHeight);
        QTest::mouseDClick(window->toolbox(), Qt::LeftButton, {}, at);
        Settle();
        EXPECT_TRUE(dialogs.allSeen()) << name.toStdString();
    }
    // The part of the window from the description column to the right of the schedule, over
    // the lines `first` to `last`.
    void SaveLines(int first, int last, const QString& name) {
        AppState& a = window->state();
        const int pitch = Line(a.stores, first + 1).line_top - Line(a.stores, first).line_top;
        const int top = Line(a.stores, first).line_top - pitch / 2;
        const int bottom = Line(a.stores, last).line_top + pitch / 2;
        QWidget* chart = window->chartView()->clientArea();
        // Left of the toolbox, which floats over the right of the chart.
        const int toolbox = chart->mapFromGlobal(window->toolbox()->mapToGlobal(QPoint())).x();
        const QRect area(QPoint(WinX(a, a.geometry.COL1_LEFT), top),
                         QPoint(std::min(WinX(a, a.geometry.GRAPH_RT), toolbox - 2), bottom));
        chart->repaint();
        Settle();
        EXPECT_TRUE(chart->grab(area).save(out + "/" + name)) << name.toStdString();
    }
    // File, New keeping the format in use, and two tasks typed in place.
    void NewChartWithTwoTasks() {
        dialogs.expect("Message from Korvane", Answer("Yes"));
        Choose(*window, {"File", "New"});
        ClickTool(*window, ToolArea::ModeRow, 2);
        AppState& a = window->state();
        for (const auto& [line, text] : {std::pair{0, "Design"}, std::pair{1, "Build"}}) {
            ClickOnChart(*window,
                         {WinX(a, a.geometry.COL1_LEFT + 120), Line(a.stores, line).line_top});
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        ClickTool(*window, ToolArea::ModeRow, 1);  // takes the typed text over
        EXPECT_TRUE(dialogs.allSeen());
    }
    QPoint OnSchedule(int line, int percent) {
        AppState& a = window->state();
        const PageGeometry& g = a.geometry;
        return {WinX(a, g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) * percent / 100),
                Line(a.stores, line).line_top};
    }

    QString out;
    QTemporaryDir charts{QDir::tempPath() + "/Charts-XXXXXX"};
    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window;
    DialogsToCome dialogs;
};

TEST_F(ManualPictures, TheWindowAndTheToolbox) {
    Save(window.get(), "main-window.png");
    Save(window->toolbox(), "toolbox.png");
}

TEST_F(ManualPictures, TheToolboxInEachMode) {
    const QString names[] = {"toolbox-add.png", "toolbox-select.png", "toolbox-text.png"};
    for (int mode = 0; mode < 3; ++mode) {
        ClickTool(*window, ToolArea::ModeRow, mode);
        Save(window->toolbox(), names[mode]);
    }
}

TEST_F(ManualPictures, EachMenuOpened) {
    const std::vector<std::pair<QString, QString>> menus = {
        {"File", "menu-file.png"}, {"Edit", "menu-edit.png"}, {"Setup", "menu-setup.png"},
        {"Text", "menu-text.png"}, {"View", "menu-view.png"}, {"Help", "menu-help.png"}};
    for (const auto& [title, name] : menus) {
        QMenu* menu = OpenMenu(*window, {title});
        ASSERT_NE(menu, nullptr);
        Save(menu, name);
        menu->close();
        Settle();
    }
}

TEST_F(ManualPictures, TheDialogsOfAFirstChart) {
    PictureDialog({"Setup", "Dates", "Schedule Details..."}, "Start, End, Fiscal Year Dates",
                  "dialog-schedule-details.png");
    PictureDialog({"Setup", "Title..."}, "Specify Title", "dialog-title.png");
    PictureDialog({"Setup", "Legend", "Legend Entry..."}, "Legend Entry Edit",
                  "dialog-legend-entry.png");
    PictureDialog({"Setup", "Page Layout..."}, "Page Layout", "dialog-page-layout.png");
    // Page Layout counts as a change of the format, whatever its outcome: Save As asks about
    // the template first.
    dialogs.expect("Message from Korvane", Answer("No"));
    PictureDialog({"File", "Save As", "Chart..."}, "Save Schedule File", "dialog-save-chart.png");
}

// Every other dialog a menu item opens with the example chart and nothing selected.
TEST_F(ManualPictures, TheDialogsOfEachMenu) {
    struct Row {
        std::vector<QString> path;
        QString caption;
        QString name;
    };
    const std::vector<Row> rows = {
        {{"File", "Open", "Chart..."}, "Open Chart File", "dialog-open-chart.png"},
        {{"File", "Export", "CSV File..."},
         "Export Comma Delimited (CSV) File",
         "dialog-export-csv.png"},
        {{"File", "Export", "Metafile..."},
         "Export Windows Metafile",
         "dialog-export-metafile.png"},
        {{"File", "Import..."}, "Import CSV File", "dialog-import-csv.png"},
        {{"File", "Print..."}, "Specify Page Range", "dialog-print.png"},
        {{"File", "Printer Setup..."}, "Printer Setup", "dialog-printer-setup.png"},
        {{"Edit", "Shift All Dates..."}, "Shift all Dates", "dialog-shift.png"},
        {{"Setup", "Dates", "Headings..."}, "Date Headings", "dialog-date-headings.png"},
        {{"Setup", "Dates", "Current Date..."}, "Current Date Options", "dialog-current-date.png"},
        {{"Setup", "Grid Lines", "Vertical..."},
         "Vertical Grid Options",
         "dialog-vertical-grid.png"},
        {{"Setup", "Grid Lines", "Horizontal..."},
         "Horizontal Grid Options",
         "dialog-horizontal-grid.png"},
        {{"Setup", "International", "Month Names..."},
         "Edit Month Names",
         "dialog-month-names.png"},
        {{"Setup", "International", "Weekday Names..."},
         "Edit Weekday Names",
         "dialog-weekday-names.png"},
        {{"Setup", "International", "Page n of n..."}, "Edit Other", "dialog-page-words.png"},
        {{"Setup", "Frame/Background..."}, "Frame/Background Options", "dialog-frame.png"},
        {{"Setup", "Column Headings..."}, "Column Headings", "dialog-column-headings.png"},
        {{"Setup", "Legend", "Legend Options..."}, "Legend Options", "dialog-legend-options.png"},
        {{"Setup", "Symbol Date  Text Display..."},  // the menu's "&&" shown as "&"
         "Default Symbol/Date Text Placement",
         "dialog-symbol-placement.png"},
        {{"Setup", "Symbol Date Format..."}, "Set Symbol Date Display", "dialog-symbol-date.png"},
        {{"Text", "Default Text Styles", "Chart..."},
         "Set Default Chart Type Style and Size",
         "dialog-default-chart-text.png"},
        {{"Text", "Default Text Styles", "Description..."},
         "Set Default Type Style and Size",
         "dialog-default-text.png"},
        {{"Help", "About Korvane.."}, "About Korvane", "dialog-about.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        PictureDialog(row.path, row.caption, row.name,
                      row.name == "dialog-about.png" ? "OK" : "Cancel");
    }
}

// The dialogs that need a selection: a line, a symbol.
TEST_F(ManualPictures, TheDialogsOfASelection) {
    AppState& a = window->state();
    ClickTool(*window, ToolArea::ModeRow, 1);
    ClickOnChart(*window, {WinX(a, a.geometry.COL1_LEFT + 120), Line(a.stores, 3).line_top});
    ASSERT_EQ(a.view.Select_Flag, 1);
    PictureDialog({"Edit", "Date Offset..."}, "Task Line Current Date Offset",
                  "dialog-date-offset.png");
    PictureDialog({"Edit", "Grid Line..."}, "Set Task Line Grid Options", "dialog-grid-line.png");
    PictureDialog({"Text", "Indiv. Text Size..."}, "Set Individual Text Size",
                  "dialog-individual-size.png");
    ClickOnChart(*window,
                 {SymLink(a.stores, SymbolAt(a.stores, 3, 0)).Win_X, Line(a.stores, 3).line_top});
    ASSERT_EQ(a.view.Select_Flag, 2);
    PictureDialog({"Edit", "Symbol Text..."}, "Symbol/Date Text", "dialog-symbol-text.png");
}

// The dialogs of a selected text box, and Go To Page once the chart has pages enough.
TEST_F(ManualPictures, TheDialogsOfATextBoxAndOfPages) {
    AppState& a = window->state();
    ASSERT_GE(a.stores.nWindows, 0);
    ClickTool(*window, ToolArea::ModeRow, 1);
    const platform::Rect box = TextBoxWindowRect(a, 0);
    ClickOnChart(*window, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    ASSERT_EQ(a.view.Select_Flag, select_kind::kTextBox);
    PictureDialog({"Text", "Free Form Text Options..."}, "Freeform Text Options",
                  "dialog-freetext.png");
    PictureDialog({"Text", "Text Style/Size..."}, "Set Type Style and Size",
                  "dialog-text-style.png");

    dialogs.expect("Page Layout", [](QWidget* d) {
        Fill(d, layout_dialog::kLinesPerPage, "4");
        Press(d, "OK");
    });
    Choose(*window, {"Setup", "Page Layout..."});
    PictureDialog({"View", "Go To Page..."}, "Go To Page #", "dialog-go-to-page.png");
}

TEST_F(ManualPictures, TheStyleDialogsOfTheTools) {
    PictureToolDialog(ToolArea::Symbols, 0, "Symbol Options", "dialog-symbol-options.png");
    PictureToolDialog(ToolArea::Connectors, 1, "Connector Options", "dialog-connector-options.png");
    PictureToolDialog(ToolArea::TaskLinks, 0, "Vertical Connector Options",
                      "dialog-task-link-options.png");
}

// On a new chart: two lines described, two symbols added on the first and joined by a
// connector; then a symbol on the second line, and a task link from the pair's end to it.
TEST_F(ManualPictures, AConnectedPairAndATaskLink) {
    NewChartWithTwoTasks();
    AppState& a = window->state();
    ClickTool(*window, ToolArea::ModeRow, 0);
    ClickTool(*window, ToolArea::Symbols, 0);
    DragOnChart(*window, OnSchedule(0, 15), OnSchedule(0, 20));
    DragOnChart(*window, OnSchedule(0, 60), OnSchedule(0, 55));
    ASSERT_EQ(Line(a.stores, 0).last_sym, 1);
    const auto onSymbol = [&](int line, int slot) {
        return QPoint(SymLink(a.stores, SymbolAt(a.stores, line, slot)).Win_X,
                      Line(a.stores, line).line_top);
    };
    ClickOnChart(*window, onSymbol(0, 0));
    ClickTool(*window, ToolArea::Connectors, 1);
    ClickOnChart(*window, onSymbol(0, 1));
    ASSERT_EQ(SymLink(a.stores, SymbolAt(a.stores, 0, 0)).Conn1_To, 1);
    SaveLines(0, 1, "connected-pair.png");

    ClickTool(*window, ToolArea::Symbols, 1);
    DragOnChart(*window, OnSchedule(1, 85), OnSchedule(1, 80));
    ASSERT_EQ(Line(a.stores, 1).last_sym, 0);
    ClickOnChart(*window, onSymbol(0, 1));
    ClickTool(*window, ToolArea::TaskLinks, 2);
    ClickOnChart(*window, onSymbol(1, 0));
    ASSERT_EQ(SymLink(a.stores, SymbolAt(a.stores, 0, 1)).Link1_Line, 1);
    SaveLines(0, 1, "task-link.png");
}

// On a new chart: room for the legend in the page layout, two entries, and the legend band.
TEST_F(ManualPictures, TheLegend) {
    NewChartWithTwoTasks();
    dialogs.expect("Page Layout", [](QWidget* d) {
        Fill(d, layout_dialog::kLegendHeight, "1");
        Press(d, "OK");
    });
    Choose(*window, {"Setup", "Page Layout..."});
    const auto entry = [this](const QString& text, std::vector<int> shown) {
        dialogs.expect("Legend Entry Edit", [text, shown](QWidget* d) {
            Fill(d, legedit_dialog::kFirstLine, text);
            Control<QComboBox>(d, legedit_dialog::kConnectorStyle)->setCurrentIndex(1);
            Control<QComboBox>(d, legedit_dialog::kSymbol2Style)->setCurrentIndex(1);
            for (int id : shown) Control<QCheckBox>(d, id)->click();
            Press(d, "OK");
        });
        Choose(*window, {"Setup", "Legend", "Legend Entry..."});
    };
    entry("Start of a task", {legedit_dialog::kSymbol1});
    entry("Task from start to end",
          {legedit_dialog::kSymbol1, legedit_dialog::kConnector, legedit_dialog::kSymbol2});
    EXPECT_TRUE(dialogs.allSeen());
    window->resize(1100, 1000);  // the whole page, down to the legend's bottom
    Settle();
    AppState& a = window->state();
    QWidget* chart = window->chartView()->clientArea();
    chart->repaint();
    Settle();
    const QRect legend(QPoint(WinX(a, a.geometry.CHART_LEFT) - 4, WinY(a, a.geometry.LEG_TOP) - 4),
                       QPoint(WinX(a, a.geometry.CHART_RT) + 4, WinY(a, a.geometry.LEG_BOT) + 4));
    EXPECT_TRUE(chart->grab(legend).save(out + "/legend.png"));
}

TEST_F(ManualPictures, ASymbolDraggedAlongItsLine) {
    ClickTool(*window, ToolArea::ModeRow, 0);
    const QPoint from = OnSchedule(6, 20);
    const QPoint to = OnSchedule(6, 45);
    MouseOnChart(*window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 12; ++i)
        MouseOnChart(*window, QEvent::MouseMove, from + (to - from) * i / 12, Qt::LeftButton);
    Settle();
    // The guide line and the date window are drawn straight onto the window's picture.
    Save(window.get(), "drag-symbol.png");
    MouseOnChart(*window, QEvent::MouseButtonRelease, to, Qt::NoButton);
    Settle();
}

TEST_F(ManualPictures, ADescriptionBeingTyped) {
    ClickTool(*window, ToolArea::ModeRow, 2);
    AppState& a = window->state();
    ClickOnChart(*window, {WinX(a, a.geometry.COL1_LEFT + 120), Line(a.stores, 10).line_top});
    ASSERT_TRUE(window->editControl()->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "Unpack the crates");
    Save(window.get(), "typing.png");
}

}  // namespace
}  // namespace korvane
