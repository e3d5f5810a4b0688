// The command line's batch work in the core: its arguments, the chart as JSON, the
// conversion to a current chart file, and a chart page drawn as a printed page.
#include <array>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "filecmd_fixture.h"
#include "files/batch.h"
#include "files/batch_csv.h"
#include "files/chart_json.h"
#include "files_older_writer.h"
#include "platform/testing/recording_context.h"
#include "timescale/getxy.h"

namespace korvane::filecmd_test {
namespace {

// Tests the batch work without a window: arguments are parsed into commands or one-line problems,
// and charts are written to a scratch directory, then dumped, converted, drawn or exchanged as CSV
// and compared with exact text. The parser and name tests need no state. The BatchTest cases share
// the fixture's app, its message sink and the small plan that WriteSmallPlan puts on disk. Cases
// that must not profit from what app has already loaded use a BatchRun, which has a platform and
// state of its own. Most checks compare whole strings, so a changed wording or field order shows
// up here.
struct ParseCase {
    std::vector<std::string> args;
    bool ok;
    std::string problem;  // when not ok
};

// The chart may stand before or after the options: the first command has it last, the second has
// --page 2 behind it. The ending decides the format without regard to case, so out.PDF gives Pdf,
// while the output name keeps the spelling it was typed in.
TEST(BatchArguments, RenderDumpAndConvert) {
    const BatchParse render = ParseBatchArguments(
        {"--render", "out.PDF", "--page", "all", "--dpi", "300", "--template", "t.ktp", "c.kv3"});
    ASSERT_TRUE(render.command);
    EXPECT_EQ(render.command->kind, BatchKind::Render);
    EXPECT_EQ(render.command->format, RenderFormat::Pdf);
    EXPECT_EQ(render.command->output, "out.PDF");
    EXPECT_TRUE(render.command->allPages);
    EXPECT_EQ(render.command->dpi, 300);
    EXPECT_EQ(render.command->templatePath, "t.ktp");
    EXPECT_EQ(render.command->chart, "c.kv3");

    const BatchParse simple = ParseBatchArguments({"--render", "x.png", "c.kv3", "--page", "2"});
    ASSERT_TRUE(simple.command);
    EXPECT_EQ(simple.command->page, 2);
    EXPECT_EQ(simple.command->dpi, kBatchDefaultDpi);
    EXPECT_FALSE(simple.command->allPages);

    const BatchParse convert = ParseBatchArguments({"--convert", "old.kv3", "new.KV3"});
    ASSERT_TRUE(convert.command);
    EXPECT_EQ(convert.command->chart, "old.kv3");
    EXPECT_EQ(convert.command->output, "new.KV3");

    // After "--" nothing is read as an option any more, so a chart whose name begins with a dash
    // can still be named.
    const BatchParse dump = ParseBatchArguments({"--dump", "--", "-odd.kv3"});
    ASSERT_TRUE(dump.command);
    EXPECT_EQ(dump.command->chart, "-odd.kv3");
}

TEST(BatchArguments, ProblemsAreOneLineEach) {
    // Each case stops at a different check. Pages count from 1, so 0 is refused, and a number must
    // be the whole word, so 9x is no resolution even though it starts with a digit. An option that
    // ends the line, such as --page here, is reported as lacking its value.
    const ParseCase cases[] = {
        {{"--render"}, false, "--render needs an output file"},
        {{"--render", "x.gif", "c.kv3"},
         false,
         "x.gif: the output must end in .png, .pdf, .svg or .wmf"},
        {{"--render", "x.png"}, false, "--render needs a chart to draw"},
        {{"--render", "x.png", "--page", "0", "c.kv3"}, false, "--page 0: not a page number"},
        {{"--render", "x.png", "--page"}, false, "--page needs a page number or all"},
        {{"--render", "x.png", "--dpi", "5", "c.kv3"},
         false,
         "--dpi 5: not a resolution from 10 to 600"},
        {{"--render", "x.png", "--dpi", "9x", "c.kv3"},
         false,
         "--dpi 9x: not a resolution from 10 to 600"},
        {{"--render", "x.png", "--colour", "c.kv3"}, false, "unknown option --colour"},
        {{"--render", "x.png", "a.kv3", "b.kv3"},
         false,
         "--render takes one chart, not a.kv3 and b.kv3"},
        {{"--dump"}, false, "--dump needs one chart"},
        {{"--dump", "a.kv3", "b.kv3"}, false, "--dump needs one chart"},
        {{"--convert", "a.kv3"}, false, "--convert needs IN and OUT.kv3"},
        {{"--convert", "a.kv3", "b.ktp"}, false, "b.ktp: the converted chart must end in .kv3"},
    };
    for (const ParseCase& c : cases) {
        const BatchParse p = ParseBatchArguments(c.args);
        EXPECT_FALSE(p.command.has_value()) << c.args.front();
        EXPECT_EQ(p.problem, c.problem);
        EXPECT_EQ(p.problem.find('\n'), std::string::npos);
    }
}

// The number goes in front of the ending, which keeps its case. Only a dot in the last part of the
// path counts as an ending: in old.v2/plan the dot belongs to the directory, so -3 is simply
// appended.
TEST(BatchArguments, EveryPageGetsItsOwnFile) {
    EXPECT_EQ(PageFileName("out/plan.png", 2), "out/plan-2.png");
    EXPECT_EQ(PageFileName("plan.SVG", 11), "plan-11.SVG");
    EXPECT_EQ(PageFileName("old.v2/plan", 3), "old.v2/plan-3");
}

TEST(BatchArguments, APngPageTooLargeForMemoryIsRefusedNamingTheLargestDpiThatFits) {
    struct Case {
        double width, height;
        int dpi;
        std::string problem;
    };
    // Two limits apply, the pixels in all and the pixels a side. For 33 x 33 inches, 242 dpi gives
    // 7986 a side and about 63.8 million pixels, which fits, while 243 gives 8019 a side and about
    // 64.3 million, which does not. For 40 x 1 inches the side decides: 20000 / 40 = 500. For 4000
    // inches the side would allow only 5 dpi, below the 10 that --dpi accepts, so no resolution is
    // suggested.
    const Case cases[] = {
        {11, 8.5, 600, ""},
        {33, 33, 242, ""},
        {33, 33, 600,
         "x.png: a page of 19800 x 19800 pixels is too large for a PNG (at most 64 million "
         "pixels, 20000 a side); the largest --dpi that fits is 242"},
        // One side alone too long.
        {40, 1, 600,
         "x.png: a page of 24000 x 600 pixels is too large for a PNG (at most 64 million "
         "pixels, 20000 a side); the largest --dpi that fits is 500"},
        {4000, 1, 10, "x.png: a page of 40000 x 10 pixels is too large for a PNG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PngSizeProblem("x.png", c.width, c.height, c.dpi), c.problem) << c.dpi;
}

TEST(ChartJson, TextsAreEscapedAndAlwaysUtf8) {
    // The quote and the backslash are the two printable characters escaped here. The C++ literals
    // escape them once more, so the expected text is really "say \"hi\"\\now", with its outer
    // quotes as part of the result.
    EXPECT_EQ(JsonString("say \"hi\"\\now"), "\"say \\\"hi\\\"\\\\now\"");
    EXPECT_EQ(JsonString("one\r\ntwo\t\x01"), "\"one\\r\\ntwo\\t\\u0001\"");
    // UTF-8 stays as it is; a byte that is no UTF-8 is read as Windows-1252.
    EXPECT_EQ(JsonString("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
    // The byte e9 cannot stand alone in UTF-8, so it is taken as é and written as c3 a9. The byte
    // 80 becomes the euro sign, e2 82 ac, which is what tells Windows-1252 from Latin-1, where 80
    // is a control character.
    EXPECT_EQ(JsonString("caf\xe9 \x80"), "\"caf\xc3\xa9 \xe2\x82\xac\"");
}

// A state of its own prepared for batch work, as another run of the program has it; its
// settings file holds `settings` (section, key, value).
struct BatchRun {
    // The order matters: the message sink and the settings are in place before PrepareBatchState,
    // which takes the date order and separator from those settings. Writing them afterwards would
    // leave the state with the defaults.
    explicit BatchRun(const std::string& home,
                      const std::vector<std::array<std::string, 3>>& settings = {})
        : app(platform.services) {
        platform.services.messageBoxes = &messages;
        for (const auto& [section, key, value] : settings)
            platform.settings.writeString(section, key, value);
        PrepareBatchState(app, StartupDefaults{home, std::string()});
    }
    // Members are built in the order they are declared, and app is built from platform.services,
    // so platform must stay above app. The services also keep a pointer to messages, so a BatchRun
    // must stay where it was built and not be copied or moved.
    platform::testing::TestPlatform platform;
    BatchMessages messages;
    AppState app;
};

class BatchTest : public FileCommandsTest {
  protected:
    BatchTest() { tp.services.messageBoxes = &messages; }

    // Appends a symbol to the end of a line and returns its number in the whole chart, not its
    // place within the line. LastSym and last_sym both hold the last used index, so each is raised
    // first and then used as the new slot. The checks are EXPECT because the ASSERT macros of
    // GoogleTest return without a value and do not compile in a function that returns one.
    std::int32_t AddSymbol(AppState& a, int line, std::int16_t type, DateRec date,
                           std::int16_t hour, const std::string& text) {
        ChartStores& st = a.stores;
        EXPECT_EQ(GetMoreSymMemory(a), 1);
        LockTaskData(a);
        const std::int32_t s = ++st.LastSym;
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        SymRec sym;
        sym.Sym_Type = type;
        sym.Sym_Date = date;
        sym.Sym_Hour = hour;
        Sym(st, s) = sym;
        SymLink(st, s) = SymLinkRec{};
        EXPECT_EQ(PutSymText(a, s, text), 1);
        return s;
    }

    // A small plan: two-line description, quotes in a title, connectors, a task link, a free
    // text, an empty line between used ones.
    void WriteSmallPlan(const std::string& path) {
        // The plan is built in a state of its own and reaches the tests only through the file, so
        // what they find in app was really read from disk. An ASSERT that fails in this helper
        // leaves only the helper; the calling test runs on.
        platform::testing::TestPlatform otherPlatform;
        AppState other(otherPlatform.services);
        initvars(other);
        other.view.bNewSession = 0;
        AllocCharMemory(other);
        EmptyChart(other);
        // Dates are given as month, day, year and a running count, which is left at 0.
        other.calendar.StartDate = {1, 1, 2027, 0};
        other.calendar.EndDate = {6, 30, 2027, 0};
        other.calendar.CurDate = {3, 15, 2027, 0};
        // Marks the current date as fixed. Without it a dump shows today's date instead of 15
        // March 2027, as the test of a chart without a fixed date expects.
        other.calendar.bCurdkey = 1;
        other.format.Titl1 = "Plan 2027";
        other.format.Titl2 = "The \"Q\" line";
        Describe(other, 0, "Design\r\nphase");
        LockTaskData(other);
        PutColumnInfo(other, 2, 0, "Ann");
        Line(other.stores, 0).offset_type = 0;
        Line(other.stores, 0).offset_days = 3;
        Describe(other, 1, "Build");
        Describe(other, 3, "Ship");
        // The index is kept because the connector and the task link are set on this symbol
        // afterwards. They appear in the dump as "conn":[[1,2], and "links":[[1,0,1], that is
        // target and type, then line, symbol and type.
        const std::int32_t a = AddSymbol(other, 0, 1, {1, 10, 2027, 0}, 12, "Start");
        AddSymbol(other, 0, 3, {2, 1, 2027, 0}, 12, "");
        AddSymbol(other, 1, 5, {3, 1, 2027, 0}, 8, "Go");
        SymLink(other.stores, a).Conn1_To = 1;
        SymLink(other.stores, a).Conn1_Type = 2;
        SymLink(other.stores, a).Link1_Line = 1;
        SymLink(other.stores, a).Link1_Sym = 0;
        SymLink(other.stores, a).Link1_Type = 1;

        ChartStores& st = other.stores;
        ASSERT_EQ(GetMoreTextMemory(other), 1);
        TextRec item;
        item.Box_Left = 1000;
        item.Box_Top = 2000;
        item.Box_Right = 3000;
        item.Box_Bottom = 2500;
        item.Draw_Border = 1;
        std::memcpy(item.Face_Name.data(), "Roman", 5);
        const std::string note = "Note";
        // Room for the characters is obtained before they are copied into CharData. The box refers
        // to them by position and length, here 0 and 4, and LastTextPos moves to 4, behind the
        // last character in use.
        ASSERT_EQ(GetMoreCharMemory(other, static_cast<int>(note.size())), 1);
        std::memcpy(st.CharData.data(), note.data(), note.size());
        item.Char_Pos = 0;
        item.Char_Len = static_cast<std::int16_t>(note.size());
        item.Last_TextLine = 0;
        item.LineLens[0] = 3;
        st.LastTextPos = static_cast<std::int16_t>(note.size());
        st.TextData[0] = item;
        // This is the index of the last text box, not a count: 0 means that there is one.
        st.nWindows = 0;
        ASSERT_EQ(WriteChartFile(other, path), 1);
    }

    BatchMessages messages;
};

TEST_F(BatchTest, DumpShowsTheChartAsJson) {
    WriteSmallPlan(dir.File("plan.kv3"));
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(DumpChart(app, dir.File("plan.kv3"), out, problem)) << problem;
    // The whole output is compared, including the order of the fields and the final newline.
    // Values that WriteSmallPlan never sets, such as color 13, size 12 and the offset [-1,0], are
    // defaults, so changing a default means changing this text as well.
    const std::string expected =
        "{\"tag\":\"KV30C\",\"template\":\"DEFAULT.KTP\","
        "\"start\":[1,1,2027],\"end\":[6,30,2027],\"current\":[3,15,2027],"
        "\"fixed_current\":true,\"titles\":[\"Plan 2027\",\"The \\\"Q\\\" line\",\"\"],"
        "\"lines_per_page\":7,\"pages\":1,\"lines\":["
        "{\"texts\":[\"Design\\r\\nphase\",\"Ann\",\"\"],\"offset\":[0,3],\"symbols\":["
        "{\"type\":1,\"date\":[1,10,2027],\"hour\":12,\"text\":\"Start\","
        "\"conn\":[[1,2],[-1,-1]],\"links\":[[1,0,1],[-1,-1,0]]},"
        "{\"type\":3,\"date\":[2,1,2027],\"hour\":12,\"text\":\"\","
        "\"conn\":[[-1,-1],[-1,-1]],\"links\":[[-1,-1,0],[-1,-1,0]]}]},"
        "{\"texts\":[\"Build\",\"\",\"\"],\"offset\":[-1,0],\"symbols\":["
        "{\"type\":5,\"date\":[3,1,2027],\"hour\":8,\"text\":\"Go\","
        "\"conn\":[[-1,-1],[-1,-1]],\"links\":[[-1,-1,0],[-1,-1,0]]}]},"
        "{\"texts\":[\"\",\"\",\"\"],\"offset\":[-1,0],\"symbols\":[]},"
        "{\"texts\":[\"Ship\",\"\",\"\"],\"offset\":[-1,0],\"symbols\":[]}],"
        "\"free_texts\":[{\"box\":[1000,2000,3000,2500],\"page\":-1,\"border\":1,\"back\":-1,"
        "\"color\":13,\"face\":\"Roman\",\"size\":12,\"style\":0,\"under\":0,"
        "\"text\":\"Note\"}]}\n";
    EXPECT_EQ(out.str(), expected);
}

TEST_F(BatchTest, AChartWithoutAFixedCurrentDateShowsToday) {
    WriteChartWithLines(dir.File("today.kv3"), {"One"});
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(DumpChart(app, dir.File("today.kv3"), out, problem)) << problem;
    // The test depends on the test platform's clock standing at 22 December 2026. The date is
    // written as month, day, year, like the others in the dump.
    EXPECT_NE(out.str().find("\"current\":[12,22,2026],\"fixed_current\":false"), std::string::npos)
        << out.str();
}

TEST_F(BatchTest, ConvertWritesTheSameChartUnderTheCurrentTag) {
    WriteSmallPlan(dir.File("plan.kv3"));
    std::string bytes = ReadText(dir.File("plan.kv3"));
    // The new tag has the same five bytes in length, so everything behind it stays in place and
    // only the case differs. Since the result must equal plan.kv3 byte for byte, the test also
    // shows that reading and writing this plan again loses nothing.
    bytes.replace(0, 5, "kv30c");  // tags are read without regard to case
    WriteText(dir.File("lower.kv3"), bytes);
    std::string problem;
    ASSERT_TRUE(ConvertChart(app, dir.File("lower.kv3"), dir.File("out.kv3"), problem)) << problem;
    EXPECT_EQ(ReadText(dir.File("out.kv3")), ReadText(dir.File("plan.kv3")));
}

TEST_F(BatchTest, AFileThatCannotBeReadIsNamedInTheProblem) {
    std::string problem;
    EXPECT_FALSE(LoadBatchChart(app, dir.File("missing.kv3"), {}, problem));
    EXPECT_EQ(problem, dir.File("missing.kv3") + ": cannot open the file");
    WriteText(dir.File("junk.kv3"), "no chart");
    EXPECT_FALSE(LoadBatchChart(app, dir.File("junk.kv3"), {}, problem));
    EXPECT_EQ(problem, dir.File("junk.kv3") + ": Problem reading file");
    // Here the chart itself is good and only the template is missing, so the problem names the
    // template. Each failure replaces the text of the one before, which lets the three calls share
    // one string.
    WriteChartWithLines(dir.File("ok.kv3"), {"One"});
    EXPECT_FALSE(LoadBatchChart(app, dir.File("ok.kv3"), dir.File("none.ktp"), problem));
    EXPECT_EQ(problem, dir.File("none.ktp") + ": cannot open the template");
}

TEST_F(BatchTest, TheTemplateBesideTheChartFormatsIt) {
    WriteChartWithLines(dir.File("sub.kv3"), {"One"});
    // The chart names DEFAULT.KTP; the one beside it says 20 lines a page.
    WriteTemplateWithLines(dir.File("default.ktp"), 20);
    // The program's own directory is pointed at a place where the test has put no template, so the
    // 20 lines can only come from the file beside the chart. That file is found although its name
    // differs in case from the one in the chart.
    app.env.KorvaPath = dir.File("elsewhere");
    std::string problem;
    ASSERT_TRUE(LoadBatchChart(app, dir.File("sub.kv3"), {}, problem)) << problem;
    EXPECT_EQ(app.format.Lines_Per_Page, 20);
    // Num_Lines is the index of the last line. The chart has one described line but is filled up
    // to a full page of 20, hence 19.
    EXPECT_EQ(app.stores.Num_Lines, 19);
    WriteTemplateWithLines(dir.File("other.ktp"), 9);
    ASSERT_TRUE(LoadBatchChart(app, dir.File("sub.kv3"), dir.File("other.ktp"), problem));
    EXPECT_EQ(app.format.Lines_Per_Page, 9);
    EXPECT_EQ(BatchPageCount(app), 1);
}

TEST_F(BatchTest, APageIsDrawnAsAPrintedPageOfThePaper) {
    std::vector<std::string> lines;
    // Nine lines at seven a page give two pages: tasks 0 to 6 on the first, 7 and 8 on the second.
    for (int i = 0; i < 9; ++i) lines.push_back("Task " + std::to_string(i));
    WriteChartWithLines(dir.File("two.kv3"), lines);
    std::string problem;
    ASSERT_TRUE(LoadBatchChart(app, dir.File("two.kv3"), {}, problem)) << problem;
    ASSERT_EQ(BatchPageCount(app), 2);
    BuildBatchFontCatalogues(app);

    const auto drawnTexts = [&](int page) {
        // A new context for each page keeps the texts of one page from counting for the other. Its
        // 1100 x 850 pixels at 100 an inch stand for a sheet of 11 x 8.5 inches.
        platform::testing::RecordingContext dc;
        platform::DeviceCaps caps = dc.caps();
        caps.logPixelsX = caps.logPixelsY = 100;
        caps.horzRes = 1100;
        caps.vertRes = 850;
        dc.setCaps(caps);
        EXPECT_TRUE(DrawChartPage(app, dc, page));
        std::vector<std::string> texts;
        for (const auto& op : dc.texts()) texts.push_back(op.text);
        return texts;
    };
    // Looks for a part of a drawn text, not the whole. With more than ten lines "Task 1" would
    // also match "Task 10", so the names must stay distinct as parts of each other.
    const auto has = [](const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    };
    const std::vector<std::string> first = drawnTexts(1);
    EXPECT_TRUE(has(first, "Task 0"));
    EXPECT_TRUE(has(first, "Task 6"));
    EXPECT_FALSE(has(first, "Task 7"));
    const std::vector<std::string> second = drawnTexts(2);
    EXPECT_TRUE(has(second, "Task 8"));
    EXPECT_FALSE(has(second, "Task 0"));
    // The page maps the paper's 11 inches onto the context's 100 pixels an inch.
    EXPECT_EQ(getx(app, 10000), 1100);
    // Drawing a page must leave the device type set to the screen again, since the same state goes
    // on to be used.
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
}

TEST(CsvBatchArguments, ExportAndImportWithTheirOptions) {
    const CsvBatchParse exp =
        ParseCsvBatchArguments({"--export-csv", "out.CSV", "--layout", "opt12", "c.kv3"});
    ASSERT_TRUE(exp.command) << exp.problem;
    EXPECT_FALSE(exp.command->import);
    EXPECT_EQ(exp.command->layout, CsvLayout::BasicOptCol12);
    EXPECT_EQ(exp.command->chart, "c.kv3");

    const CsvBatchParse imp = ParseCsvBatchArguments(
        {"--import-csv", "in.csv", "--layout", "project", "--autoconnect", "--alt-1222",
         "--opt-col2", "--template", "t.ktp", "--output", "o.kv3"});
    ASSERT_TRUE(imp.command) << imp.problem;
    EXPECT_TRUE(imp.command->import);
    EXPECT_EQ(imp.command->layout, CsvLayout::ProjectCsv);
    EXPECT_TRUE(imp.command->options.bImpAutoConn);
    EXPECT_FALSE(imp.command->options.bImpAltSymT1);
    EXPECT_TRUE(imp.command->options.bImpAltSymT2);
    EXPECT_TRUE(imp.command->options.bImpOptCol2);
    EXPECT_EQ(imp.command->templatePath, "t.ktp");
    // For an import the chart is the file to be written, taken from --output; for an export it is
    // the file to be read, given without an option.
    EXPECT_EQ(imp.command->chart, "o.kv3");
}

TEST(CsvBatchArguments, ProblemsAreOneLineEach) {
    // The layouts allowed depend on the direction: project is accepted for an import but refused
    // for an export, and the message lists only the layouts that apply. The import options are
    // likewise unknown after --export-csv.
    const ParseCase cases[] = {
        {{"--export-csv"}, false, "--export-csv needs a CSV file"},
        {{"--export-csv", "out.txt", "--layout", "basic", "c.kv3"},
         false,
         "out.txt: the CSV file must end in .csv"},
        {{"--export-csv", "out.csv", "c.kv3"}, false, "--export-csv needs --layout"},
        {{"--export-csv", "out.csv", "--layout", "project", "c.kv3"},
         false,
         "--layout project: not a layout basic, opt1, opt12 or expanded"},
        {{"--export-csv", "out.csv", "--layout", "basic"}, false, "--export-csv needs one chart"},
        {{"--export-csv", "out.csv", "--layout", "basic", "--autoconnect", "c.kv3"},
         false,
         "unknown option --autoconnect after --export-csv"},
        {{"--import-csv", "in.csv", "--layout", "basic"},
         false,
         "--import-csv needs --output OUT.kv3"},
        {{"--import-csv", "in.csv", "--layout", "basic", "--output", "o.txt"},
         false,
         "o.txt: the chart must end in .kv3"},
        {{"--import-csv", "in.csv", "--layout", "odd", "--output", "o.kv3"},
         false,
         "--layout odd: not a layout basic, opt1, opt12, expanded or project"},
        // A value is never another option.
        {{"--import-csv", "in.csv", "--layout", "basic", "--output", "--autoconnect"},
         false,
         "--output needs a chart file"},
        {{"--export-csv", "--layout", "basic", "c.kv3"}, false, "--export-csv needs a CSV file"},
    };
    for (const ParseCase& c : cases) {
        const CsvBatchParse parse = ParseCsvBatchArguments(c.args);
        EXPECT_FALSE(parse.command) << c.args.front();
        EXPECT_EQ(parse.problem, c.problem);
    }
}

TEST_F(BatchTest, CsvExportThenImportGivesTheSameLinesInANewChart) {
    WriteSmallPlan(dir.File("plan.kv3"));
    CsvBatchCommand out;
    out.csv = dir.File("plan.csv");
    out.chart = dir.File("plan.kv3");
    out.layout = CsvLayout::Expanded;
    std::string problem;
    ASSERT_TRUE(RunCsvBatch(app, out, problem)) << problem;

    BatchRun other(dir.path());
    AppState& fresh = other.app;
    // The import takes over the CSV file and the layout of the export; only the direction and the
    // chart change. Both sides need the same layout, because it decides which columns the file
    // has.
    CsvBatchCommand in = out;
    in.import = true;
    in.chart = dir.File("back.kv3");
    ASSERT_TRUE(RunCsvBatch(fresh, in, problem)) << problem;

    std::ostringstream original, back;
    ASSERT_TRUE(DumpChart(app, dir.File("plan.kv3"), original, problem)) << problem;
    ASSERT_TRUE(DumpChart(app, dir.File("back.kv3"), back, problem)) << problem;
    // The lines' texts and symbols come back; a two-line description is joined by a carriage
    // return alone, and line offsets and symbol hours are not part of the exchange.
    const auto symbols = [](std::string json) {
        // Hours are cut out and the escaped line break \r\n, four characters in the JSON, is
        // shortened to \r. Both dumps go through this, so the differences that the exchange brings
        // with it do not count.
        json = std::regex_replace(json, std::regex("\"hour\":[0-9]+,"), "");
        for (std::size_t at; (at = json.find("\\r\\n")) != std::string::npos;)
            json.replace(at, 4, "\\r");
        std::string kept;
        // Each pass starts at the next line's "texts" and leaves out its offset. The opening quote
        // is part of the search, so "free_texts" does not match and the free texts stay out of the
        // comparison.
        for (std::size_t at = 0; (at = json.find("\"texts\"", at)) != std::string::npos;) {
            const std::size_t end = json.find("\"offset\"", at);
            kept += json.substr(at, end - at);
            const std::size_t sym = json.find("\"symbols\"", end);
            kept += json.substr(sym, json.find("]}", sym) - sym);
            at = sym;
        }
        return kept;
    };
    EXPECT_EQ(symbols(back.str()), symbols(original.str()));

    in.csv = dir.File("missing.csv");
    EXPECT_FALSE(RunCsvBatch(fresh, in, problem));
    EXPECT_EQ(problem, dir.File("missing.csv") + ": Can not open file");
}

TEST_F(BatchTest, BatchRunsTakeTheDateOrderAndSeparatorOfTheSettingsFile) {
    WriteSmallPlan(dir.File("plan.kv3"));
    const std::vector<std::array<std::string, 3>> dayFirst = {{"intl", "idate", "1"},
                                                              {"intl", "sdate", "."}};
    BatchRun run(dir.path(), dayFirst);
    AppState& batch = run.app;
    EXPECT_EQ(batch.intl.DateFmt, 1);
    EXPECT_EQ(batch.intl.DateSep, ".");

    CsvBatchCommand out;
    out.csv = dir.File("plan.csv");
    out.chart = dir.File("plan.kv3");
    out.layout = CsvLayout::Basic;
    std::string problem;
    ASSERT_TRUE(RunCsvBatch(batch, out, problem)) << problem;
    // The start date, 1 January, reads the same in either order, so this text speaks for the
    // separator; the order is covered by DateFmt above.
    EXPECT_NE(ReadText(dir.File("plan.csv")).find("1.1.2027"), std::string::npos)
        << ReadText(dir.File("plan.csv"));

    // The import gets the same settings as the export, so that the dates are read in the order in
    // which they were written.
    BatchRun again(dir.path(), dayFirst);
    CsvBatchCommand in = out;
    in.import = true;
    in.chart = dir.File("back.kv3");
    EXPECT_TRUE(RunCsvBatch(again.app, in, problem)) << problem;
    // GoogleTest evaluates the streamed part only when the check fails, which is when there is at
    // least one text, so front() is never called on an empty list.
    EXPECT_TRUE(again.messages.texts.empty()) << again.messages.texts.front();
}

TEST_F(BatchTest, AVersion2ChartNamesNoTemplateAndConvertsWithItsOwnFormatBesideIt) {
    older_test::V2Chart v2;
    v2.lines.resize(3);
    v2.lines[0].first[0] = "Old task";
    const auto bytes = older_test::WriteV2Chart(v2);
    {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before DumpChart opens it. Binary mode keeps the bytes from being changed on
        // the way.
        std::ofstream(dir.File("old.kvn"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::string problem;
    std::ostringstream json;
    ASSERT_TRUE(DumpChart(app, dir.File("old.kvn"), json, problem)) << problem;
    EXPECT_NE(json.str().find("\"template\":\"\","), std::string::npos) << json.str();

    std::ostringstream said;
    // The first option is the leave to overwrite, the second the stream that receives the notice.
    // The old chart carries its format inside, so the conversion writes that as a template named
    // after the output, new.kv3 giving new.KTP, and enters the name in the new chart.
    ASSERT_TRUE(ConvertChart(app, dir.File("old.kvn"), dir.File("new.kv3"), problem,
                             ConvertOptions{false, &said}))
        << problem;
    EXPECT_EQ(said.str(),
              dir.File("new.KTP") + ": the chart's own format, written as the template it names\n");
    EXPECT_EQ(ReadChartFileHead(ReadText(dir.File("new.kv3"))).templateName, "new.KTP");
    // The converted chart, read with the template it names, has the old chart's format.
    BatchRun run(dir.path());
    // A fresh state is used because app has already read the old chart and would have its format
    // in any case. Here the 10 lines and the 14 inches can only come from new.KTP.
    AppState& converted = run.app;
    ASSERT_TRUE(LoadBatchChart(converted, dir.File("new.kv3"), {}, problem)) << problem;
    EXPECT_EQ(converted.format.Lines_Per_Page, 10);
    EXPECT_EQ(PaperWidthInches(converted), 14.0);

    // A file of the template's name is replaced only with --force.
    std::ofstream(dir.File("new.KTP"), std::ios::trunc) << "keep";
    EXPECT_FALSE(ConvertChart(app, dir.File("old.kvn"), dir.File("new.kv3"), problem));
    EXPECT_EQ(problem,
              dir.File("new.KTP") +
                  ": the chart's own format is not written over this file without --force");
    EXPECT_EQ(ReadText(dir.File("new.KTP")), "keep");
    // With leave to overwrite, the same call succeeds and "keep" gives way to a real template. The
    // null stream shows that the notice is optional.
    EXPECT_TRUE(ConvertChart(app, dir.File("old.kvn"), dir.File("new.kv3"), problem,
                             ConvertOptions{true, nullptr}))
        << problem;
    EXPECT_TRUE(ReadText(dir.File("new.KTP")).starts_with("KV30B"));
}

}  // namespace
}  // namespace korvane::filecmd_test
