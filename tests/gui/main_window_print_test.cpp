// Printing from the real main window: File > Print... with the page-range dialog answered,
// the job running with the window held, and the window given back afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "event_loop.h"
#include "files/print.h"
#include "main_window.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_printing.h"
#include "platform/testing/test_services.h"
#include "tests/gui/modal_watchdog.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using platform::qt::QtDialogWindow;

using gui_testing::WaitFor;

// Answers the next modal dialog with `answer` once it is on screen.
void AnswerNextDialog(std::function<void(QtDialogWindow&)> answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = dynamic_cast<QtDialogWindow*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start(10);
}

int PdfPages(const QByteArray& pdf) {
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++pages;
    return pages;
}

// The main window on the multi-page example with the settings, shown and ready.
std::unique_ptr<KorvaneMainWindow> ShownWindow(platform::testing::MemorySettings& settings) {
    MainWindowSetup setup;
    setup.settings = &settings;
    setup.commandLine = std::string(KORVANE_SOURCE_DIR) + "/examples/multi-page.kv3";
    setup.home = "/nonexistent-home";
    auto window = std::make_unique<KorvaneMainWindow>(setup);
    window->showMaximized();
    WaitFor([&] { return window->toolbox()->isVisible(); });
    return window;
}

TEST(MainWindowPrint, PrintFromTheFileMenuWritesThePagesAskedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::testing::MemorySettings settings;
    const std::unique_ptr<KorvaneMainWindow> window = ShownWindow(settings);
    ASSERT_TRUE(window->toolbox()->isVisible());

    AppState& app = window->state();
    app.env.CurPrinter = std::string(platform::kPdfPrinterName);
    app.env.CurPort = std::string(platform::kPdfPrinterPort);
    auto* printing = dynamic_cast<platform::qt::QtPrinting*>(window->services().printing);
    ASSERT_NE(printing, nullptr);
    // Printable areas are the printing service's, as that printer is set up.
    ASSERT_NE(window->services().printers, nullptr);
    const std::string pdfPrinter(platform::kPdfPrinterName);
    EXPECT_EQ(window->services().printers->printableArea(pdfPrinter),
              printing->printableArea(pdfPrinter));
    const std::string pdf = dir.filePath("menu.pdf").toStdString();
    printing->askPdfFile = [&](const std::string&) { return pdf; };

    AnswerNextDialog([](QtDialogWindow& range) {
        qobject_cast<QLineEdit*>(range.controlWidget(1706))->setText("2");
        qobject_cast<QLineEdit*>(range.controlWidget(1707))->setText("3");
        qobject_cast<QPushButton*>(range.controlWidget(1))->click();
    });
    // While the job runs, the window is held.
    bool heldDuringJob = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (app.print.bPrinterOpen && !window->isEnabled() && app.view.bChildWindow)
            heldDuringJob = true;
    });
    watcher.start(0);
    gui_testing::ModalWatchdog watchdog;
    window->onCommand(105);
    watcher.stop();

    EXPECT_TRUE(heldDuringJob);
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPages(file.readAll()), 2);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(app.view.bChildWindow);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    EXPECT_FALSE(app.print.job);
    EXPECT_FALSE(app.print.hDlgPrint);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
}

// The PDF-file printer nobody has set up: its page is the chart's paper, turned as the chart
// is, and a chart that cannot fit is refused before any file name is asked.
TEST(MainWindowPrint, ThePdfFilePrinterTakesTheChartsPaperUnlessItWasSetUp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::testing::MemorySettings settings;
    const std::unique_ptr<KorvaneMainWindow> window = ShownWindow(settings);
    ASSERT_TRUE(window->toolbox()->isVisible());
    platform::testing::TestMessageBoxes boxes;
    window->services().messageBoxes = &boxes;

    AppState& app = window->state();
    ASSERT_EQ(app.env.CurPrinter, "");  // the default set-up: no system printer here
    auto* printing = dynamic_cast<platform::qt::QtPrinting*>(window->services().printing);
    ASSERT_NE(printing, nullptr);
    ASSERT_TRUE(platform::IsPdfPrinter(printing->defaultPrinter().name));
    int asked = 0;
    const std::string pdf = dir.filePath("chart.pdf").toStdString();
    printing->askPdfFile = [&](const std::string&) {
        ++asked;
        return pdf;
    };

    struct Case {
        double width, height;
    };
    for (const Case c : {Case{11.0, 8.5}, Case{8.5, 11.0}, Case{17.0, 11.0}, Case{34.0, 22.0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        app.format.xuser_inch = c.width;
        app.format.yuser_inch = c.height;
        app.print.Print_From = 1;
        app.print.Print_To = 1;
        asked = 0;
        boxes.shown.clear();
        EXPECT_EQ(PrintPages(app), 1);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(asked, 1);
        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QByteArray box = "/MediaBox [0 0 " + QByteArray::number(c.width * 72, 'f', 6) + " " +
                               QByteArray::number(c.height * 72, 'f', 6) + "]";
        EXPECT_TRUE(bytes.contains(box)) << box.toStdString();
    }

    // Paper chosen by the user holds, and a chart too large for it is refused before the
    // file name is asked.
    printing->choosePdfPaper(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    app.format.xuser_inch = 11.0;
    app.format.yuser_inch = 8.5;
    asked = 0;
    boxes.shown.clear();
    EXPECT_EQ(PrintPages(app), 0);
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Plot too large for device / possibly wrong orientation");
}

}  // namespace
}  // namespace korvane
