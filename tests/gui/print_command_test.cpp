// `korvav3 --print` run as a user runs it, without any display: pages of an example chart
// into a PDF file, and its problems as one line on standard error with exit status 2.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command_line.h"
#include "files/print_batch.h"
#include "program_run.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

using gui_testing::ProgramPath;
using gui_testing::ProgramRun;
using gui_testing::Quoted;
using gui_testing::ReadAll;

std::string Example(const std::string& name) {
    return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name;
}

// Gives each test its own scratch directory with a settings file, and runs the program against
// them. The directory goes away with the fixture, and with it the PDFs and the captured error
// text.
class PrintCommandTest : public ::testing::Test {
  protected:
    PrintCommandTest() {
        EXPECT_TRUE(dir.isValid());
        // Written before any test body runs, because every call of Program passes this file on.
        std::ofstream(File("win.ini")) << "[Korvane]\ncharts=" << File("charts") << "\n";
    }

    std::string File(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // The program with `args`, with no display in its environment and its settings here.
    ProgramRun Program(const std::vector<std::string>& args) const {
        // The failure names the missing program but does not stop here: RunProgram then returns
        // status -1, which the status checks of the tests refuse as well.
        if (!fs::exists(ProgramPath())) ADD_FAILURE() << ProgramPath() << " is not built";
        return gui_testing::RunProgram(args, File("win.ini"), File("stderr.txt"));
    }

    QTemporaryDir dir;
};

// Counts the page objects by searching the raw bytes. The key also matches "/Type /Pages", the
// node that lists the pages, so a match followed by "s" is left out. Two pages under one such node
// give three matches and a count of 2.
int PdfPages(const std::string& pdf) {
    int pages = 0;
    const std::string key = "/Type /Page";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
        if (pdf.compare(at + key.size(), 1, "s") != 0) ++pages;
    return pages;
}

TEST(PrintLaunch, PrintIsBatchWorkWhereverItStands) {
    const Launch first = ParseLaunchArguments({"--print", "plan.kv3", "--from", "2"});
    EXPECT_EQ(first.action, LaunchAction::Batch);
    EXPECT_EQ(first.batchArgs, (std::vector<std::string>{"--print", "plan.kv3", "--from", "2"}));
    // With --print in second place the chart still ends up behind it, so the batch arguments start
    // with the option in either order.
    const Launch later = ParseLaunchArguments({"plan.kv3", "--print"});
    EXPECT_EQ(later.batchArgs, (std::vector<std::string>{"--print", "plan.kv3"}));
    EXPECT_NE(UsageText("korvav3").find("--print CHART [--printer NAME|pdf:PATH]"),
              std::string::npos);
}

TEST_F(PrintCommandTest, PagesTwoToThreeOfTheMultiPageExampleBecomeATwoPagePdf) {
    const std::string pdf = File("pages.pdf");
    const ProgramRun run = Program({"--print", Example("multi-page.kv3"), "--printer", "pdf:" + pdf,
                                    "--from", "2", "--to", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string bytes = ReadAll(pdf);
    ASSERT_TRUE(bytes.starts_with("%PDF")) << run.err;
    EXPECT_EQ(PdfPages(bytes), 2);

    // The checks above need no outside tool and have already run; only the look at the page text
    // is skipped without pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    // The final "-" makes pdftotext write to its standard output, which the pipe reads.
    FILE* pipe = popen(("pdftotext " + Quoted(pdf) + " -").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
    EXPECT_NE(text.find("Page 2 of 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 3 of 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Page 1 of 3"), std::string::npos) << text;
}

TEST_F(PrintCommandTest, ThePdfKeepsAnOlderFilesModeAndANewOneTakesTheUmask) {
    const auto modeOf = [](const std::string& path) {
        struct stat st {};
        // The mask drops the file type bits and keeps the permissions. A missing file gives 0,
        // which matches neither of the modes expected below.
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    // The mask belongs to the whole process and is inherited by the program run from it, so it is
    // fixed here and put back at the end. The checks between are EXPECTs, which do not leave the
    // test early and so cannot skip the restoring.
    const mode_t umask = ::umask(022);
    std::ofstream(File("older.pdf")) << "old";
    // 0640 differs from the 0644 that a new file gets under this mask (0666 without 022), so a PDF
    // that lost the older file's mode would be noticed.
    fs::permissions(File("older.pdf"), fs::perms(0640));
    for (const char* name : {"older.pdf", "new.pdf"}) {
        const ProgramRun run =
            Program({"--print", Example("multi-page.kv3"), "--printer", "pdf:" + File(name)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(ReadAll(File(name)).starts_with("%PDF")) << name;
    }
    EXPECT_EQ(modeOf(File("older.pdf")), 0640u);
    EXPECT_EQ(modeOf(File("new.pdf")), 0644u);
    ::umask(umask);
}

TEST_F(PrintCommandTest, ProblemsEndWithStatus2AndOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // In the third case --to is left out and the last page stands in for it, which is why the
    // message speaks of pages 4 to 3.
    const std::vector<Case> cases = {
        {{"--print"}, "--print needs a chart to print"},
        {{"--print", File("missing.kv3"), "--printer", "pdf:" + File("x.pdf")},
         File("missing.kv3") + ": cannot open the file"},
        {{"--print", Example("multi-page.kv3"), "--printer", "pdf:" + File("x.pdf"), "--from", "4"},
         "can not print pages 4 to 3 (the chart has 3 pages)"},
        {{"--print", Example("multi-page.kv3"), "--printer", "No Such Printer"},
         "No Such Printer: no such printer"},
        {{"--print", Example("multi-page.kv3"), "--printer",
          "pdf:" + File("no-such-directory/x.pdf")},
         File("no-such-directory/x.pdf") + ": cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ProgramRun run = Program(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.starts_with("korvav3: ")) << run.err;
        // This has to come before the next check: for an empty text find gives npos and size() - 1
        // wraps round to the same value, so the two would compare as equal.
        ASSERT_FALSE(run.err.empty());
        // The first newline must also be the last character, which rules out a second line as well
        // as a line without an end.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
    // The cases with a missing chart and with a bad page range both name x.pdf, and neither may
    // leave a file behind.
    EXPECT_FALSE(fs::exists(File("x.pdf")));
}

}  // namespace
}  // namespace korvane
