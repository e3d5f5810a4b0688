// The built program's batch work, run as a user runs it: without a display (neither
// QT_QPA_PLATFORM nor DISPLAY nor WAYLAND_DISPLAY set), with its results in files or on
// standard output and its problems as one line on standard error with exit status 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../wmf_test_reader.h"
#include "command_line.h"
#include "files/wrtemp.h"
#include "platform/testing/test_platform.h"
#include "platform/wmf_records.h"
#include "program_run.h"
#include "shell/app_state.h"
#include "shell/init.h"

// Starts the built program as a child process for each check and judges it by exit status, output
// streams and the files it leaves. A fixture gives every test a scratch directory that serves as
// working directory, output place and home of the settings file. Its Program method runs one
// command line and returns what was collected, and ExpectOneLineProblem checks the shape of a
// failure. A few checks call the argument parser directly, and the legend test first builds a
// template in this process for the child to read. The full-disk test runs its commands twice,
// before and after filling a small file system.
extern char** environ;

namespace korvane {
namespace {

namespace fs = std::filesystem;

using gui_testing::ProgramPath;
using gui_testing::ProgramRun;
using gui_testing::ReadAll;

// The child changes into the scratch directory before it starts, so example charts are named from
// the source tree rather than relative to the test's working directory.
std::string Examples(const std::string& name) {
    return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name;
}

// The settings file has to be in place before Program is called, because the child is pointed at
// it through KORVANE_WININI. A test may append to it first, as the date test does.
class BatchCommandTest : public ::testing::Test {
  protected:
    BatchCommandTest() {
        // mkdtemp replaces the six X characters in place, so afterwards the pattern itself is the
        // directory's name. If it fails, dir_ stays empty.
        std::string pattern = (fs::temp_directory_path() / "korvane-batch-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a child can read it.
        std::ofstream(File("win.ini")) << "[Korvane]\ncharts=" << File("charts") << "\n";
    }
    ~BatchCommandTest() override {
        // The overload with an error code does not throw when a removal fails, which matters
        // inside a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string File(const std::string& name) const { return dir_ + "/" + name; }

    // Runs the program with `args`, without any display, its settings in the scratch
    // directory, and collects what it writes.
    ProgramRun Program(const std::vector<std::string>& args) const {
        ProgramRun run;
        const std::string program = ProgramPath();
        if (!fs::exists(program)) {
            ADD_FAILURE() << program << " is not built";
            return run;
        }
        std::vector<std::string> env;
        // An inherited KORVANE_WININI is dropped along with the display variables, so the child
        // sees one value for it, the one added below, and the developer's own settings cannot
        // affect a result.
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("DISPLAY=") ||
                entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("KORVANE_WININI="))
                continue;
            env.push_back(entry);
        }
        env.push_back("KORVANE_WININI=" + File("win.ini"));
        // The pointers refer into the strings of env, so they are taken only once env is complete;
        // a later push_back could move the strings and leave them dangling. execve needs the
        // closing null.
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // By convention the first argument is the program's own path, and the caller's arguments
        // follow it.
        std::vector<std::string> argStore{program};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);

        int outPipe[2], errPipe[2];
        if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return run;
        // The argument and environment arrays are built before the fork, so the child only
        // redirects, changes directory and executes. If execve fails, _exit ends it with 127
        // without running the test process's exit handlers.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(outPipe[1], 1);
            ::dup2(errPipe[1], 2);
            ::close(outPipe[0]);
            ::close(errPipe[0]);
            ::chdir(dir_.c_str());
            ::execve(program.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        // Both pipes are watched together. Reading one to its end before the other could deadlock:
        // the child would block on a full second pipe and never close the first.
        std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
        std::string* sinks[2] = {&run.out, &run.err};
        int open = 2;
        // Ends when both pipes are closed, or when poll fails or sees nothing for 60 seconds.
        while (open > 0 && ::poll(fds.data(), fds.size(), 60000) > 0) {
            for (std::size_t i = 0; i < fds.size(); ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                char buffer[4096];
                // A read of 0 means that every write end is closed. That is why the parent closed
                // its own copies above; with them open the end would never be seen.
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    sinks[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    ::close(fds[i].fd);
                    // poll ignores a negative descriptor, so the entry can stay in the array and
                    // the index still matches sinks.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child killed by a signal has no exit status. It is given -1, which no normal exit can
        // produce, so a crash cannot pass for an expected status.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // A problem is one line on standard error that names the file, nothing on standard output.
    static void ExpectOneLineProblem(const ProgramRun& run, const std::string& named) {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        // This has to stop the helper on empty text: find would return npos, size() - 1 would wrap
        // round to the same value, and the newline check below would pass.
        ASSERT_FALSE(run.err.empty());
        // The first newline is also the last character, so there is exactly one line and it is
        // terminated.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    }

    std::string dir_;
};

TEST(BatchLaunch, ABatchOptionTakesTheArgumentsAlong) {
    Launch launch = ParseLaunchArguments({"--dump", "plan.kv3"});
    EXPECT_EQ(launch.action, LaunchAction::Batch);
    EXPECT_EQ(launch.batchArgs, (std::vector<std::string>{"--dump", "plan.kv3"}));
    // What stood before the option follows it.
    launch = ParseLaunchArguments({"plan.kv3", "--render", "out.png"});
    EXPECT_EQ(launch.batchArgs, (std::vector<std::string>{"--render", "out.png", "plan.kv3"}));
    // Help asked for before the batch option wins over it.
    EXPECT_EQ(ParseLaunchArguments({"--help", "--dump"}).action, LaunchAction::PrintHelp);
    // After a bare -- the rest are not options, so --dump no longer starts batch work.
    EXPECT_EQ(ParseLaunchArguments({"--", "--dump"}).action, LaunchAction::RunGui);
    EXPECT_NE(UsageText("korvav3").find("--render OUT"), std::string::npos);
}

TEST_F(BatchCommandTest, RendersAPngWithoutADisplay) {
    const ProgramRun run = Program({"--render", File("plan.png"), Examples("project-plan.kv3")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QImage image(QString::fromStdString(File("plan.png")));
    ASSERT_FALSE(image.isNull());
    // Letter paper across at 150 pixels an inch, and the file says so: a reader sizes the
    // picture to the paper.
    EXPECT_EQ(image.width(), 1650);
    // Letter paper is 11 by 8.5 inches: 11 x 150 = 1650 across and 8.5 x 150 = 1275 down.
    EXPECT_EQ(image.height(), 1275);
    EXPECT_EQ(image.dotsPerMeterX(), 5906);  // 150 / 0.0254
    EXPECT_EQ(image.dotsPerMeterY(), 5906);
    // The page is drawn on: not every pixel is white.
    bool marked = false;
    // Looks at every seventh pixel in both directions and stops at the first that is not white,
    // which is enough to tell a drawn page from a blank one.
    for (int y = 0; y < image.height() && !marked; y += 7)
        for (int x = 0; x < image.width() && !marked; x += 7)
            marked = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(marked);
}

TEST_F(BatchCommandTest, EveryPageGoesIntoOnePdfOrOneSvgEach) {
    ProgramRun run =
        Program({"--render", File("all.pdf"), "--page", "all", Examples("multi-page.kv3")});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string pdf = ReadAll(File("all.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // The [^s] keeps the page tree's /Type /Pages entry out of the count, so only single page
    // objects match.
    const std::regex page("/Type\\s*/Page[^s]");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()),
        3);

    run = Program({"--render", File("p.svg"), "--page", "all", Examples("multi-page.kv3")});
    EXPECT_EQ(run.status, 0) << run.err;
    // With several pages the number goes before the extension: p.svg becomes p-1.svg, p-2.svg and
    // p-3.svg. The chart has three pages, so a p-4.svg must not appear.
    for (int p = 1; p <= 3; ++p) {
        const std::string svg = ReadAll(File("p-" + std::to_string(p) + ".svg"));
        EXPECT_NE(svg.find("<svg"), std::string::npos) << p;
    }
    EXPECT_FALSE(fs::exists(File("p-4.svg")));

    run = Program(
        {"--render", File("two.png"), "--page", "2", "--dpi", "50", Examples("multi-page.kv3")});
    EXPECT_EQ(run.status, 0) << run.err;
    const QImage two(QString::fromStdString(File("two.png")));
    // 11 inches x 50 = 550 pixels. The density is 1968.5 dots per metre, rounded up to 1969.
    EXPECT_EQ(two.width(), 550);
    EXPECT_EQ(two.dotsPerMeterX(), 1969);  // 50 / 0.0254
}

// A template with a legend of two entries: a blue symbol with a red
// bar and a yellow symbol, and a symbol alone; texts in colour 12.
void WriteLegendTemplate(const std::string& path) {
    // The template is written by the program's own code on a test platform. The ASSERT at the end
    // leaves only this function, so after a failed write the calling test still goes on.
    platform::testing::TestPlatform tp;
    AppState app(tp.services);
    initvars(app);
    ChartFormat& f = app.format;
    f.Legend_Ht = 1.0;
    f.LegAccross = 3;
    f.LegText_Color = 12;
    // The value is 1 although entries 0 and 1 are both filled in, and the tests expect the second
    // entry's text to be drawn as well; it is not a plain count of entries.
    app.view.LegEnts = 1;
    f.EachLeg_Text[0] = "Phase of work";
    f.EachLegLine2_Text[0] = "start to end";
    f.EachLeg_SymType1[0] = 5;  // fill colour 6, blue
    f.EachLeg_ConnType[0] = 1;  // a bar in colour 2, red
    f.EachLeg_SymType2[0] = 2;
    // The flags choose which parts of an entry are shown: entry 0 has both symbols and the bar
    // between them, entry 1 just its second symbol.
    f.bLegSym1[0] = f.bLegConn[0] = f.bLegSym2[0] = 1;
    f.EachLeg_Text[1] = "Milestone reached";
    f.EachLeg_SymType2[1] = 5;
    f.bLegSym2[1] = 1;
    ASSERT_EQ(WriteTemplateFile(app, path), 1);
}

TEST_F(BatchCommandTest, TheTemplatesLegendShowsInEveryFormat) {
    // The example chart names DEFAULT.KTP, which it finds beside it.
    const std::string chart = File("plan.kv3");
    // The chart is copied into the scratch directory so that the template found beside it is the
    // one written here.
    fs::copy_file(Examples("project-plan.kv3"), chart);
    WriteLegendTemplate(File("DEFAULT.KTP"));
    for (const char* out : {"legend.png", "legend.pdf", "legend.svg", "legend.wmf"}) {
        const ProgramRun run = Program({"--render", File(out), chart});
        ASSERT_EQ(run.status, 0) << out << ": " << run.err;
    }

    // The legend band, the lowest tenth of the page above the margin, holds the blue symbol.
    const QImage png(QString::fromStdString(File("legend.png")));
    ASSERT_FALSE(png.isNull());
    bool blue = false;
    // At the default height of 1275 pixels this scans rows 1058 to 1184. The search is limited to
    // the band so that blue elsewhere on the page does not count.
    for (int y = png.height() * 83 / 100; y < png.height() * 93 / 100 && !blue; ++y)
        for (int x = 0; x < png.width() && !blue; ++x) blue = png.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_TRUE(blue);

    const std::string svg = ReadAll(File("legend.svg"));
    for (const char* text : {"Phase of work", "start to end", "Milestone reached"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;

    const std::string pdfText = File("legend.txt");
    // Needs the pdftotext tool on the machine; a missing tool gives a nonzero result and stops the
    // test here.
    ASSERT_EQ(std::system(("pdftotext " + File("legend.pdf") + " " + pdfText).c_str()), 0);
    EXPECT_NE(ReadAll(pdfText).find("Milestone reached"), std::string::npos);

    // The metafile: the texts in the legend's text colour, the symbol and the bar in theirs.
    const std::string wmf = ReadAll(File("legend.wmf"));
    const std::vector<std::uint8_t> bytes(wmf.begin(), wmf.end());
    bool text = false, symbol = false, bar = false;
    // Each played record carries the text and brush colours that go with it, so colours set by
    // earlier records can be checked at the record that draws.
    for (const testing::PlayedRecord& p : testing::Played(testing::Records(bytes, 22))) {
        const std::uint16_t fn = p.record.function;
        if (fn == platform::wmf::kTextOut &&
            testing::TextOutString(p.record).find("Milestone reached") != std::string::npos)
            text = p.textColor == testing::ColorRefOf(255, 0, 128);
        // Any record other than text counts for the blue symbol, since its shape is not fixed
        // here, while the red bar must be a rectangle.
        if (fn != platform::wmf::kTextOut && p.brushColor == testing::ColorRefOf(0, 0, 255))
            symbol = true;
        if (fn == platform::wmf::kRectangle && p.brushColor == testing::ColorRefOf(255, 0, 0))
            bar = true;
    }
    EXPECT_TRUE(text) << "the legend text in colour 12";
    EXPECT_TRUE(symbol) << "the legend symbol in its blue fill";
    EXPECT_TRUE(bar) << "the legend's connector bar in red";
}

TEST_F(BatchCommandTest, DumpWritesTheChartAsJson) {
    const ProgramRun run = Program({"--dump", Examples("all-styles.kv3")});
    EXPECT_EQ(run.status, 0) << run.err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject chart = doc.object();
    EXPECT_EQ(chart["tag"].toString(), "KV30C");
    EXPECT_EQ(chart["template"].toString(), "DEFAULT.KTP");
    const QJsonArray lines = chart["lines"].toArray();
    // Stops the test on a wrong count, because lines[11] below needs all twelve lines to exist.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[11].toObject()["texts"].toArray()[0].toString(), "Connector style 9");
    EXPECT_EQ(lines[0].toObject()["symbols"].toArray().size(), 8);
}

TEST_F(BatchCommandTest, ConvertWritesTheChartAgain) {
    const ProgramRun run = Program({"--convert", Examples("project-plan.kv3"), File("copy.kv3")});
    EXPECT_EQ(run.status, 0) << run.err;
    // Compares the whole contents, so reading a chart and writing it again must lose or reorder
    // nothing.
    EXPECT_EQ(ReadAll(File("copy.kv3")), ReadAll(Examples("project-plan.kv3")));
}

TEST_F(BatchCommandTest, AMissingFileEndsWithStatusTwoAndOneLine) {
    ExpectOneLineProblem(Program({"--dump", File("missing.kv3")}), File("missing.kv3"));
    ExpectOneLineProblem(Program({"--render", File("x.png"), File("missing.kv3")}),
                         File("missing.kv3"));
    // A failed read must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(File("x.png")));
    // This file exists but does not hold a chart, so the failure comes from its contents and not
    // from opening it.
    std::ofstream(File("junk.kv3")) << "not a chart";
    ExpectOneLineProblem(Program({"--convert", File("junk.kv3"), File("out.kv3")}),
                         File("junk.kv3"));
    EXPECT_FALSE(fs::exists(File("out.kv3")));
}

TEST_F(BatchCommandTest, BadArgumentsEndWithStatusTwoAndOneLine) {
    // The name in the message depends on what is wrong: the output for an unusable extension, the
    // chart for a page it does not have, and the option itself when no file was given.
    ExpectOneLineProblem(Program({"--render", File("x.gif"), Examples("project-plan.kv3")}),
                         "x.gif");
    ExpectOneLineProblem(
        Program({"--render", File("x.png"), "--page", "4", Examples("project-plan.kv3")}),
        "project-plan.kv3");
    ExpectOneLineProblem(Program({"--dump"}), "--dump");
}

TEST_F(BatchCommandTest, AFailedWriteKeepsTheProgramsMessageAndAddsTheSystemsReason) {
    const std::string chart = Examples("project-plan.kv3");
    // A directory standing where the output should go makes the write fail for root too, which a
    // file without write permission would not.
    fs::create_directory(File("taken.kv3"));
    fs::create_directory(File("taken.pdf"));
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // The directory "no" is never created, so a file below it cannot be made and the system's
    // reason is a missing path.
    const std::string missing = File("no/such");
    const Case cases[] = {
        {{"--convert", chart, missing + ".kv3"},
         missing +
             ".kv3: File Problem.  Possibly insufficient disk space (No such file or directory)"},
        {{"--export-csv", missing + ".csv", "--layout", "basic", chart},
         missing + ".csv: Unanticipated File Error (No such file or directory)"},
        {{"--render", missing + ".png", chart},
         missing + ".png: cannot be written (No such file or directory)"},
        {{"--convert", chart, File("taken.kv3")},
         File("taken.kv3") + ": File Problem.  Possibly insufficient disk space (Is a directory)"},
        {{"--print", chart, "--printer", "pdf:" + File("taken.pdf")},
         File("taken.pdf") + ": Can not initialize printer/plotter (Is a directory)"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Program(c.args);
        EXPECT_EQ(run.status, 2);
        // Compares all of standard error, so an extra line or a changed wording from the toolkit
        // or the program fails the test.
        EXPECT_EQ(run.err, "korvav3: " + c.line + "\n");
    }
}

TEST_F(BatchCommandTest, AnUnknownOptionIsReportedBeforeTheToolkitSaysAnything) {
    const std::string said = "korvav3: unknown option --frobnicate\nTry 'korvav3 --help'.\n";
    // In the second list -platform takes offscreen as its value and plan.kv3 is a file, so the
    // option to be reported is still --frobnicate.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frobnicate"},
          std::vector<std::string>{"-platform", "offscreen", "plan.kv3", "--frobnicate"}}) {
        const ProgramRun run = Program(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, said);
    }
    // An empty result means nothing unknown was found. Toolkit options pass with the value
    // attached or without one; in the next call -style takes fusion as its value, and -x is
    // reported.
    EXPECT_EQ(UnknownOptionBeforeToolkit({"-style=fusion", "-reverse", "--render"}), "");
    EXPECT_EQ(UnknownOptionBeforeToolkit({"-style", "fusion", "-x"}), "-x");
}

TEST_F(BatchCommandTest, ARenderWritesDatesInTheOrderAndWithTheSeparatorOfTheSettingsFile) {
    // Opened for appending, so the section the fixture wrote stays in the file.
    std::ofstream(File("win.ini"), std::ios::app) << "[intl]\nidate=1\nsdate=.\n";
    const ProgramRun run = Program({"--render", File("plan.svg"), Examples("project-plan.kv3")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The current-date label: 15 March 2027, day first.
    const std::string svg = ReadAll(File("plan.svg"));
    EXPECT_NE(svg.find("15.3.2027"), std::string::npos);
    EXPECT_EQ(svg.find("3/15/2027"), std::string::npos);
}

// A small file system of its own (a tmpfs, which needs root), filled to the last byte once
// the older outputs are in it.
class FullFileSystem {
  public:
    explicit FullFileSystem(const std::string& dir) : dir_(dir) {
        fs::create_directory(dir_);
        // The user is checked first, so mount is not even tried without root. On failure mounted_
        // stays false and the test can skip itself.
        mounted_ =
            ::getuid() == 0 && ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=4m,mode=0755") == 0;
    }
    ~FullFileSystem() {
        // A detached unmount succeeds even while something is still open there. The object lives
        // in the test body, so this happens before the fixture removes the scratch directory.
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    void fill() const {
        const int fd = ::open((dir_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string chunk(4096, 'x');
        // Writes whole chunks until one fails. A short write still counts as progress and goes
        // round again; the single byte afterwards tries for any space that is left.
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ::write(fd, chunk.data(), 1);
        ::close(fd);
    }

  private:
    std::string dir_;
    bool mounted_ = false;
};

// Maps each file's name to its contents, so two results compare equal only if names and bytes both
// match. The filler is left out because it appears between the two snapshots.
std::map<std::string, std::string> FilesIn(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != "filler")
            files[entry.path().filename().string()] = ReadAll(entry.path().string());
    return files;
}

TEST_F(BatchCommandTest, EveryWriterIntoAFullDiskLeavesTheOlderFileAndSaysSoInOneLine) {
    const FullFileSystem full(File("full"));
    if (!full.mounted()) GTEST_SKIP() << "a tmpfs of its own needs root";
    const std::string chart = Examples("multi-page.kv3");
    const auto in = [&](const std::string& name) { return File("full/" + name); };
    // The CSV to be imported lies outside the small file system, so on the second round the import
    // can still read its input and fails only on its output.
    ASSERT_EQ(Program({"--export-csv", File("lines.csv"), "--layout", "basic", chart}).status, 0);
    const std::vector<std::vector<std::string>> writers = {
        {"--render", in("page.png"), "--dpi", "20", chart},
        {"--render", in("pages.pdf"), "--page", "all", chart},
        {"--render", in("page.svg"), chart},
        {"--render", in("page.wmf"), chart},
        {"--convert", chart, in("copy.kv3")},
        {"--export-csv", in("lines.csv"), "--layout", "expanded", chart},
        {"--import-csv", File("lines.csv"), "--layout", "basic", "--output", in("imported.kv3")},
        {"--print", chart, "--printer", "pdf:" + in("printed.pdf")},
    };
    // The first round, with space free, creates the older files and proves that each command
    // works, so a failure in the second round comes from the full disk.
    for (const auto& args : writers) {
        const ProgramRun run = Program(args);
        ASSERT_EQ(run.status, 0) << args.front() << ": " << run.err;
    }
    const std::map<std::string, std::string> older = FilesIn(File("full"));
    // Each command writes one file under its own name, so the count must match; a leftover
    // temporary file would raise it.
    ASSERT_EQ(older.size(), writers.size());
    full.fill();

    for (const auto& args : writers) {
        const ProgramRun run = Program(args);
        // Where the output's name stands depends on the option: last for --convert and
        // --import-csv, last behind the four characters "pdf:" for --print, and second for the
        // others.
        const std::string& output = args.front() == "--print" ? args.back().substr(4)
                                    : args.front() == "--convert" || args.front() == "--import-csv"
                                        ? args.back()
                                        : args[1];
        ExpectOneLineProblem(run, output);
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    }
    // Equal maps mean that no older file was cut short or replaced and that no partial file was
    // left beside them.
    EXPECT_EQ(FilesIn(File("full")), older);
}

}  // namespace
}  // namespace korvane
