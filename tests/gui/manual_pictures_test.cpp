// The pictures of the user's manual, made by the program itself on the offscreen platform:
// the window with an example chart, the toolbox, each menu opened, the dialogs the manual
// walks through, a symbol being dragged and a description being typed. Skipped unless
// KORVANE_MANUAL_IMAGES names the directory to write them into (tools/make-manual-images.sh
// does that for docs/manual/images/); every picture is checked to have been written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "chart_edit.h"
#include "chart_view.h"
#include "platform/testing/test_services.h"
#include "shell/chart_access.h"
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
