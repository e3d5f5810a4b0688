// A crash after an unsaved change, for real: the program's window runs in a child process
// on a chart in a scratch directory, a symbol is added by a drag, the child is killed
// (SIGKILL) once its recovery copy is there, and the next start, answered Yes, shows the
// symbol, under the chart's name, as an unsaved change; saving it puts it in the chart file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "chart_view.h"
#include "event_loop.h"
#include "files/files.h"
#include "files/readfil.h"
#include "files/recovery.h"
#include "files/wrfile.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "platform/file_lock.h"
#include "platform/state_dir.h"
#include "platform/testing/test_platform.h"
#include "resources/command_ids.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"
#include "shell/window_pos.h"
#include "toolbox_window.h"

extern char** environ;

namespace korvane {
namespace {

namespace fs = std::filesystem;
using gui_testing::Settle;
using gui_testing::WaitFor;

// The child's cue: the scratch directory it works in.
constexpr const char* kChildVariable = "KORVANE_RECOVERY_CHILD";
constexpr int kLine = 1;

std::string ChartIn(const std::string& dir) {
    return dir + "/plan.kv3";
}

// The window on the chart in `dir`, its chart directory there too, shown and started.
std::unique_ptr<KorvaneMainWindow> StartWindow(const std::string& dir,
                                               platform::testing::MemorySettings& settings,
                                               const std::string& recoveryDir) {
    settings.writeString("Korvane", "charts", dir + "/charts");
    MainWindowSetup setup;
    setup.settings = &settings;
    setup.home = dir;
    setup.commandLine = ChartIn(dir);
    setup.recoveryDir = recoveryDir;
    auto window = std::make_unique<KorvaneMainWindow>(setup);
    window->resize(1280, 1000);
    window->show();
    EXPECT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));
    Settle();
    return window;
}

int LastSymbol(const AppState& app, int line) {
    return Line(app.stores, line).last_sym;
}

// The child: adds a symbol to the chart by a drag and waits to be killed.
TEST(RecoveryChild, AddsASymbolAndWaitsToBeKilled) {
    const char* dir = std::getenv(kChildVariable);
    if (dir == nullptr) GTEST_SKIP() << "started by RecoveryWindowTest only";
    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window =
        StartWindow(dir, settings, platform::RecoveryDirectory(platform::ProcessEnvironment()));
    AppState& app = window->state();
    ASSERT_EQ(app.files.kvnFileName, ChartIn(dir));
    window->toolbox()->hide();  // out of the way of the drag
    RefreshWholeWindow(app);
    QWidget* client = window->chartView()->clientArea();
    client->repaint();
    Settle();

    app.view.tools.SelectedSymbol = 3;
    const PageGeometry& g = app.geometry;
    const int y = Line(app.stores, kLine).line_top;
    const QPoint from(WinX(app, g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 4), y);
    const QPoint to(WinX(app, g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 2), y);
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), client->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        mouse(QEvent::MouseMove, from + (to - from) * i / 8, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    Settle();
    ASSERT_EQ(LastSymbol(app, kLine), 0);
    ASSERT_TRUE(app.stores.bNeedSave);

    // The event loop runs on (its timer keeps the copy) until the parent kills this process.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 100);
}

class RecoveryWindowTest : public ::testing::Test {
  protected:
    RecoveryWindowTest() {
        std::string pattern = (fs::temp_directory_path() / "korvane-recovery-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        fs::create_directories(dir_ + "/charts");
        recoveryDir_ = dir_ + "/state/korvane/recovery";
    }
    ~RecoveryWindowTest() override {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A chart of four described lines, saved.
    void WriteChart() {
        platform::testing::TestPlatform tp;
        AppState a(tp.services);
        initvars(a);
        AllocCharMemory(a);
        ASSERT_EQ(AllocMinMemory(a), 1);
        LockTaskData(a);
        for (int line = 0; line <= a.stores.Memory_Lines; ++line) clrentry(a, line);
        for (int line = 0; line < 4; ++line)
            PutColumnInfo(a, 1, line, "Task " + std::to_string(line));
        UnlockTaskData(a);
        ASSERT_EQ(WriteChartFile(a, ChartIn(dir_)), 1);
    }

    // This test program again, as the child, with the state directory in the scratch one.
    void StartChild() {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (entry.starts_with("XDG_STATE_HOME=") || entry.starts_with("QT_QPA_PLATFORM="))
                continue;
            env.push_back(entry);
        }
        env.push_back(std::string(kChildVariable) + "=" + dir_);
        env.push_back("XDG_STATE_HOME=" + dir_ + "/state");
        env.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=RecoveryChild.*";
        char* argv[] = {self.data(), filter.data(), nullptr};
        const std::string log = dir_ + "/child.log";
        child_ = ::fork();
        if (child_ == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            ::execve(self.c_str(), argv, envp.data());
            ::_exit(127);
        }
    }

    std::vector<std::string> Copies() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(recoveryDir_, ec))
            if (e.path().extension() == kRecoveryCopyExtension)
                names.push_back(e.path().stem().string());
        return names;
    }

    // Waits, without the event loop, until the child has a copy; false when it ended first
    // or none came in time.
    bool WaitForChildCopy() {
        for (int i = 0; i < 300; ++i) {
            if (!Copies().empty()) return true;
            if (::waitpid(child_, nullptr, WNOHANG) == child_) {
                child_ = -1;
                return false;
            }
            ::usleep(100 * 1000);
        }
        return false;
    }

    std::string ChildLog() const {
        std::ifstream in(dir_ + "/child.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string dir_;
    std::string recoveryDir_;
    pid_t child_ = -1;
};

TEST_F(RecoveryWindowTest, AKilledProgramsUnsavedSymbolIsRestoredAtTheNextStartOnYes) {
    ASSERT_FALSE(dir_.empty());
    WriteChart();
    StartChild();
    ASSERT_GT(child_, 0);
    ASSERT_TRUE(WaitForChildCopy()) << ChildLog();
    const std::vector<std::string> left = Copies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with("plan-" + std::to_string(child_) + "-")) << left[0];
    // While the child runs its copy is its own.
    EXPECT_FALSE(platform::TakeFileLock(recoveryDir_ + "/" + left[0] + ".lock"));
    ::kill(child_, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child_, &status, 0), child_);
    EXPECT_TRUE(WIFSIGNALED(status));
    child_ = -1;

    // The next start asks, naming the chart; Yes.
    std::string asked;
    gui_testing::VisitNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) return;
        asked = box->text().toStdString();
        box->button(QMessageBox::Yes)->click();
    });
    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window = StartWindow(dir_, settings, recoveryDir_);
    AppState& app = window->state();
    ASSERT_TRUE(WaitFor([&] { return LastSymbol(app, kLine) == 0; })) << asked;
    EXPECT_NE(asked.find(ChartIn(dir_)), std::string::npos) << asked;
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(app.files.kvnFileName, ChartIn(dir_));
    EXPECT_EQ(window->title(), WindowTitle(app.files));
    // The crashed window's copy is gone, this window keeps its own.
    const std::vector<std::string> now = Copies();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0], left[0]);

    // Saved: the symbol is in the chart file, and no copy is kept any more.
    window->onCommand(kCmdSaveChart);
    Settle();
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(Copies().empty());
    platform::testing::TestPlatform tp;
    AppState reader(tp.services);
    ASSERT_EQ(ReadChartFile(reader, ChartIn(dir_), false), 1);
    EXPECT_EQ(LastSymbol(reader, kLine), 0);
    EXPECT_EQ(LastSymbol(reader, kLine + 1), -1);
}

}  // namespace
}  // namespace korvane
