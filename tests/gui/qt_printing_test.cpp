// The Qt printing service: a real PDF of pages 2 to 3 of a three-page chart, Cancel in the
// real progress dialog, the printer list, and the PDF printer's area, fonts and measuring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <string>

#include "platform/qt/qt_font_enumerator.h"
#include "platform/qt/qt_printing.h"
#include "tests/gui/modal_watchdog.h"
#include "tests/print_fixture.h"

namespace korvane::print_test {
namespace {

using platform::qt::QtFontEnumerator;
using platform::qt::QtPrinting;

// The output of a command, or nullopt when it could not be run.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // A command that fails or that the shell cannot find ends with a non-zero status, and what it
    // wrote is then dropped.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

bool HasTool(const char* tool) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// Pages of a PDF as its page objects count them.
int PdfPages(const QByteArray& pdf) {
    int pages = 0;
    // The search text also matches the page tree's "/Type /Pages", so the character after its 11
    // is looked at, and a match followed by "s" is not counted.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++pages;
    return pages;
}

// Whether the text names "Task n" (not "Task n0" or the like).
bool NamesTask(const std::string& text, int n) {
    const std::string word = "Task " + std::to_string(n);
    // In "Task 12 Task 1" the search for 1 first hits position 0, sees the digit 2 and goes on to
    // position 8, where the text ends and the name counts.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if (end >= text.size() || !std::isdigit(static_cast<unsigned char>(text[end]))) return true;
    }
    return false;
}

class QtPrintingTest : public PrintTest {
  protected:
    // The Qt services and the PDF printer's name are set before the font lists are built, first
    // for the screen and then for the printer. hdctyp goes back to the screen at the end, where
    // the tests start from.
    QtPrintingTest() {
        tp.services.printing = &qt;
        tp.services.printers = &qt;
        tp.services.fonts = &fonts;
        app.env.CurPrinter = std::string(platform::kPdfPrinterName);
        app.env.CurPort = std::string(platform::kPdfPrinterPort);
        app.env.CurDriver = std::string(platform::kPdfPrinterDriver);
        app.device.hdctyp = kOutScreen;
        FontList(app);
        app.device.hdctyp = kOutPrinter;
        FontList(app);
        app.device.hdctyp = kOutScreen;
        EXPECT_TRUE(dir.isValid());
    }

    std::string File(const char* name) const {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }

    QtPrinting qt;
    QtFontEnumerator fonts;
    QTemporaryDir dir;
};

TEST_F(QtPrintingTest, PagesTwoToThreeMakeATwoPagePdfOfTheirLines) {
    const std::string pdf = File("chart.pdf");
    app.print.pdfOutputFile = pdf;
    app.print.Print_From = 2;
    app.print.Print_To = 3;
    app.print.copies = 1;
    ASSERT_EQ(PrintPages(app), 1);
    EXPECT_TRUE(Shown().empty());

    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(PdfPages(bytes), 2);
    // Only the finished file is left in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});

    // The checks above need no tools. Skipping returns from the test here, but a failure already
    // recorded still counts.
    if (!HasTool("pdftotext") || !HasTool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
    const auto info = Output("pdfinfo '" + pdf + "'");
    ASSERT_TRUE(info.has_value());
    const std::size_t pages = info->find("Pages:");
    ASSERT_NE(pages, std::string::npos) << *info;
    // The 6 steps over "Pages:", and stoi skips the blanks before the number.
    EXPECT_EQ(std::stoi(info->substr(pages + 6)), 2) << *info;
    // PDF points are 72 to the inch: 11 x 72 = 792 and 8.5 x 72 = 612.
    EXPECT_NE(info->find("792 x 612 pts"), std::string::npos) << *info;  // 11 x 8.5 inches
    for (int page = 1; page <= 2; ++page) {
        const auto text = Output("pdftotext -f " + std::to_string(page) + " -l " +
                                 std::to_string(page) + " '" + pdf + "' -");
        ASSERT_TRUE(text.has_value());
        const int first = page == 1 ? 8 : 15;
        for (int line = first; line < first + 7; ++line)
            EXPECT_TRUE(NamesTask(*text, line)) << "page " << page << " line " << line << ":\n"
                                                << *text;
        EXPECT_FALSE(NamesTask(*text, first - 1));
        EXPECT_FALSE(NamesTask(*text, first + 7));
        EXPECT_FALSE(NamesTask(*text, 1));
    }
}

TEST_F(QtPrintingTest, CancelInTheProgressDialogLeavesTheOldFileAndNothingElse) {
    const std::string pdf = File("chart.pdf");
    {
        // The block closes the file, so that "old" is on disk before the job starts.
        QFile old(QString::fromStdString(pdf));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    app.print.pdfOutputFile = pdf;
    app.print.Print_From = 1;
    app.print.Print_To = 3;

    // The user presses Cancel in the progress dialog as soon as it shows.
    QString status;
    bool clicked = false;
    // Queued before PrintPages, which handles events while it prints; the lambda runs during that
    // call, so the locals it refers to are still alive.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowTitle() != "Korvane") continue;
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->text().startsWith("Sending")) status = label->text();
            for (QPushButton* button : w->findChildren<QPushButton*>()) {
                if (button->text() == "Cancel") {
                    button->click();
                    clicked = true;
                }
            }
        }
    });
    EXPECT_EQ(PrintPages(app), 0);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(status, "Sending Chart to Printer");
    // bUserAbort stays set after the job, while the window, the job, the dialog and the device
    // must be back as they were.
    EXPECT_TRUE(app.view.bUserAbort);
    EXPECT_TRUE(tp.window.enabled);
    EXPECT_FALSE(app.view.bChildWindow);
    EXPECT_FALSE(app.print.job);
    EXPECT_FALSE(app.print.hDlgPrint);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Korvane");

    // The old contents, and a directory with nothing else in it, show that a cancelled job neither
    // overwrites the file nor leaves a partial one, hidden or not.
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});
}

TEST_F(QtPrintingTest, APdfFileThatCannotBeWrittenEndsTheJobEarly) {
    // The directory is never made, so the file cannot be opened; the job ends with the same flags
    // as a cancelled one though nobody pressed Cancel.
    app.print.pdfOutputFile = File("no-such-directory/chart.pdf");
    app.print.Print_From = 1;
    app.print.Print_To = 1;
    EXPECT_EQ(PrintPages(app), 0);
    EXPECT_TRUE(app.view.bUserAbort);
    EXPECT_FALSE(app.print.job);
    EXPECT_TRUE(tp.window.enabled);
}

TEST_F(QtPrintingTest, ThePdfPrinterIsAlwaysListedAndAsksForItsFile) {
    const std::vector<platform::PrinterEntry> list = qt.printers();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), (platform::PrinterEntry{"PDF File", "FILE:", "PDF"}));
    for (const auto& p : list) EXPECT_EQ(p.name.find(" on "), std::string::npos);

    // Without a file named, the printer asks; declining opens nothing.
    std::string suggested = "?";
    qt.askPdfFile = [&](const std::string& suggestion) {
        suggested = suggestion;
        return std::string();
    };
    bool cancelled = false;
    platform::PrintTarget target;
    target.printer = "PDF File";
    EXPECT_EQ(qt.open(target, &cancelled), nullptr);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(suggested, "");

    const std::string pdf = File("asked.pdf");
    qt.askPdfFile = [&](const std::string&) { return pdf; };
    target.paperWidthInches = 8.5;
    target.paperHeightInches = 14.0;
    // cancelled is still true from the call before, so open has to clear it for the check below.
    auto job = qt.open(target, &cancelled);
    ASSERT_NE(job, nullptr);
    EXPECT_FALSE(cancelled);
    // The PDF takes the chart's paper whole, at its resolution.
    const platform::DeviceCaps caps = job->caps();
    EXPECT_EQ(caps.logPixelsX, platform::qt::kPdfPrinterResolution);
    EXPECT_EQ(caps.horzRes, 10200);  // 8.5 x 1200
    EXPECT_EQ(caps.vertRes, 16800);  // 14 x 1200
    // Rounded to whole millimetres: 8.5 x 25.4 = 215.9 gives 216, and 14 x 25.4 = 355.6 gives 356.
    EXPECT_EQ(caps.horzSizeMM, 216);
    EXPECT_EQ(caps.vertSizeMM, 356);
    // Opening a job and dropping it without a page must not create the file.
    job.reset();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST_F(QtPrintingTest, ThePdfPrinterMeasuresAndListsFontsAtItsResolution) {
    auto info = fonts.open(platform::FontDevice::Printer, "PDF File");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->caps().logPixelsY, platform::qt::kPdfPrinterResolution);
    EXPECT_EQ(app.objects.fonts_prt.ly, platform::qt::kPdfPrinterResolution);

    auto dc = qt.measuringContext("PDF File");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->caps().logPixelsY, platform::qt::kPdfPrinterResolution);
    dc->selectFont(platform::Font{"Arial", -100});
    // Only a lower bound, because the exact width depends on the font the machine has for Arial.
    EXPECT_GT(dc->textExtent("AAAA").cx, 100);

    const auto area = qt.printableArea("PDF File");
    ASSERT_TRUE(area.has_value());
    // 100 inches is far wider than paper such as the 8.5 x 14 used for the job above, so the area
    // puts no real limit on the chart.
    EXPECT_GE(area->widthInches, 100.0);
}

TEST_F(QtPrintingTest, SetupOpensThePageSetupOfAKnownPrinterOnly) {
    EXPECT_FALSE(qt.settingsDialog({"No Such Printer", "CUPS:", "CUPS"}));
    bool shown = false;
    // Queued first, since settingsDialog blocks while its dialog is up.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    gui_testing::ModalWatchdog watchdog;
    // The result is true although the dialog was rejected: it tells that the printer was known,
    // not that settings were accepted.
    EXPECT_TRUE(qt.settingsDialog({"PDF File", "FILE:", "PDF"}));
    EXPECT_TRUE(shown);
    // Declined: the PDF keeps taking the chart's paper.
    EXPECT_GE(qt.printableArea("PDF File")->widthInches, 100.0);
}

}  // namespace
}  // namespace korvane::print_test
