// Printing from the real main window: File > Print... with the page-range dialog answered,
// the job running with the window held, and the window given back afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "event_loop.h"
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

TEST(MainWindowPrint, PrintFromTheFileMenuWritesThePagesAskedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::testing::MemorySettings settings;
    MainWindowSetup setup;
    setup.settings = &settings;
    setup.commandLine = std::string(KORVANE_SOURCE_DIR) + "/examples/multi-page.kv3";
    setup.home = "/nonexistent-home";
    auto window = std::make_unique<KorvaneMainWindow>(setup);
    window->showMaximized();
    ASSERT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));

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

}  // namespace
}  // namespace korvane
