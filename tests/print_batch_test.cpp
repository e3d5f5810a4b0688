// Printing from the command line: the arguments of --print, the printer they choose, the page
// checks, and the job's problems as one line.
#include <gtest/gtest.h>

#include "files/print_batch.h"
#include "print_fixture.h"

namespace korvane::print_test {
namespace {

TEST(PrintArguments, NameTheChartThePrinterThePagesAndTheCopies) {
    const PrintBatchParse p =
        ParsePrintArguments({"--print", "plan.kv3", "--printer", "pdf:/tmp/out.pdf", "--from", "2",
                             "--to", "3", "--copies", "4"});
    // Stops the test here on failure, since the lines below dereference the command.
    ASSERT_TRUE(p.command) << p.problem;
    EXPECT_EQ(p.command->chart, "plan.kv3");
    // The pdf: prefix is cut off and the rest becomes the file to write; the printer's name stays
    // empty, so only one of the two is set.
    EXPECT_EQ(p.command->pdfFile, "/tmp/out.pdf");
    EXPECT_EQ(p.command->printer, "");
    EXPECT_EQ(p.command->from, 2);
    EXPECT_EQ(p.command->to, 3);
    EXPECT_EQ(p.command->copies, 4);

    // After -- an argument is no longer read as an option, which lets a chart's name begin with a
    // dash. Pages not given stay unset instead of becoming 0, so that they can later mean the
    // whole chart.
    const PrintBatchParse q =
        ParsePrintArguments({"--print", "--printer", "Office Laser", "--", "-odd.kv3"});
    ASSERT_TRUE(q.command) << q.problem;
    EXPECT_EQ(q.command->chart, "-odd.kv3");
    EXPECT_EQ(q.command->printer, "Office Laser");
    EXPECT_FALSE(q.command->from);
    EXPECT_FALSE(q.command->to);
    EXPECT_EQ(q.command->copies, 1);
}

TEST(PrintArguments, BadArgumentsGiveOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    // An option without its value and one with a bad value get different lines, and the second
    // repeats what was typed. Copies are tried just outside both limits, at 0 and 100. Whether the
    // pages exist is not settled here but by PrintChartBatch, which has the chart.
    const std::vector<Case> cases = {
        {{"--print"}, "--print needs a chart to print"},
        {{"--print", "a.kv3", "b.kv3"}, "--print takes one chart, not a.kv3 and b.kv3"},
        {{"--print", "a.kv3", "--printer"}, "--printer needs a printer's name"},
        {{"--print", "a.kv3", "--printer", "pdf:"}, "--printer pdf: needs the file to write"},
        {{"--print", "a.kv3", "--from", "two"}, "--from two: not a number"},
        {{"--print", "a.kv3", "--to"}, "--to needs a number"},
        {{"--print", "a.kv3", "--copies", "0"}, "--copies 0: not a number of copies from 1 to 99"},
        {{"--print", "a.kv3", "--copies", "100"},
         "--copies 100: not a number of copies from 1 to 99"},
        {{"--print", "a.kv3", "--pages", "2"}, "unknown option --pages"},
    };
    for (const Case& c : cases) {
        const PrintBatchParse p = ParsePrintArguments(c.args);
        EXPECT_FALSE(p.command);
        EXPECT_EQ(p.problem, c.problem);
        EXPECT_EQ(p.problem.find('\n'), std::string::npos);
    }
}

class PrintBatchTest : public PrintTest {
  protected:
    // Sets only the chart and the pages; each test adds the printer, PDF file or copies it needs.
    PrintBatchCommand Command(std::optional<int> from = std::nullopt,
                              std::optional<int> to = std::nullopt) {
        PrintBatchCommand cmd;
        cmd.chart = "plan.kv3";
        cmd.from = from;
        cmd.to = to;
        return cmd;
    }
    // Receives the reason when PrintChartBatch fails; runs within one test share it.
    std::string problem;
};

TEST_F(PrintBatchTest, PagesGoToThePdfFileNamedWithoutAnyDialog) {
    PrintBatchCommand cmd = Command(2, 3);
    cmd.pdfFile = "/tmp/plan.pdf";
    cmd.copies = 2;
    ASSERT_TRUE(PrintChartBatch(app, cmd, problem)) << problem;
    ASSERT_EQ(printing.jobs.size(), 1u);
    const auto& job = printing.jobs[0];
    // Naming a PDF file is enough to choose this printer.
    EXPECT_EQ(job.target.printer, "PDF File");
    EXPECT_EQ(job.target.outputFile, "/tmp/plan.pdf");
    EXPECT_EQ(job.copiesAsked, 2);
    // Two pages although two copies were asked for: the copies are passed on as a number and the
    // pages are not drawn twice. The job holds only what was printed, so pages[0] is page 2 of the
    // chart.
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_TRUE(Has(TaskTexts(job.pages[0]), "Task 8"));
    EXPECT_TRUE(Has(TaskTexts(job.pages[1]), "Task 21"));
    EXPECT_TRUE(tp.dialogs->runs.empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PrintBatchTest, WithoutPagesEveryPagePrintsOnTheNamedOrDefaultPrinter) {
    PrintBatchCommand cmd = Command();
    cmd.printer = kLaser;
    ASSERT_TRUE(PrintChartBatch(app, cmd, problem)) << problem;
    EXPECT_EQ(printing.jobs[0].target.printer, kLaser);
    EXPECT_EQ(printing.jobs[0].pages.size(), 3u);

    // The current printer does not exist and the command names none, so the default is used. Only
    // the first page is given; the last defaults to the chart's end, so 3 to 3 is one page.
    app.env.CurPrinter = "Somewhere Else";
    ASSERT_TRUE(PrintChartBatch(app, Command(3), problem)) << problem;
    EXPECT_EQ(printing.jobs[1].target.printer, kLaser);  // the system's default
    EXPECT_EQ(printing.jobs[1].pages.size(), 1u);
}

TEST_F(PrintBatchTest, PrinterAndPageProblemsAreOneLineAndPrintNothing) {
    struct Case {
        std::string printer;
        std::optional<int> from;
        std::optional<int> to;
        bool noPrinters;
        const char* problem;
    };
    // A missing end is filled in before the check, which is why 0 alone is reported as 0 to 3. The
    // PDF printer is refused by name because it would have no file to write to.
    const std::vector<Case> cases = {
        {"Nowhere", {}, {}, false, "Nowhere: no such printer"},
        {"PDF File", {}, {}, false, "PDF File: name the file it writes with --printer pdf:PATH"},
        {kLaser, 2, 4, false, "plan.kv3: can not print pages 2 to 4 (the chart has 3 pages)"},
        {kLaser, 0, {}, false, "plan.kv3: can not print pages 0 to 3 (the chart has 3 pages)"},
        {kLaser, 3, 2, false, "plan.kv3: can not print pages 3 to 2 (the chart has 3 pages)"},
        // Last: a system without printers.
        {"", {}, {}, true, "no printer is installed; print to a file with --printer pdf:PATH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // The list stays empty for any row after this one, so such a row must come last.
        if (c.noPrinters) printing.devices.clear();
        PrintBatchCommand cmd = Command(c.from, c.to);
        cmd.printer = c.printer;
        EXPECT_FALSE(PrintChartBatch(app, cmd, problem));
        EXPECT_EQ(problem, c.problem);
    }
    // Checked after all rows: a refused command must not even have begun a job.
    EXPECT_TRUE(printing.jobs.empty());
}

TEST_F(PrintBatchTest, AJobThatFailsSaysWhy) {
    Laser().caps.horzSizeMM = 150;  // far too narrow for the chart
    PrintBatchCommand cmd = Command();
    cmd.printer = kLaser;
    EXPECT_FALSE(PrintChartBatch(app, cmd, problem));
    EXPECT_EQ(problem, "Office Laser: Plot too large for device / possibly wrong orientation");
    EXPECT_TRUE(Shown().empty());  // kept for the line, not shown

    // Counted from the escapes made so far, so the next one fails however many the first job used.
    printing.failEscape = printing.escapes + 1;  // the document is refused
    cmd.printer.clear();
    cmd.pdfFile = "/tmp/plan.pdf";
    EXPECT_FALSE(PrintChartBatch(app, cmd, problem));
    // For a PDF the line starts with the file's path; for a printer, as above, with the printer's
    // name.
    EXPECT_EQ(problem, "/tmp/plan.pdf: cannot be written");
}

}  // namespace
}  // namespace korvane::print_test
