// Long seeded random sequences of every line and symbol edit, over charts from empty to near
// the limits: after each step the stores keep their rules, no reference between two symbols
// that both stay is lost or made without an edit that makes one, and the chart writes the
// same bytes after it is read back.
#include <random>

#include "editing_fixture.h"
#include "files/readfil.h"
#include "files_fixture.h"
#include "shell/connect.h"
#include "shell/delsym.h"
#include "shell/line.h"
#include "shell/linecut.h"
#include "shell/linepaste.h"
#include "timescale/grafcalc.h"

namespace korvane::editing_test {
namespace {

// Drives random edits through the same commands and calls as the hand-written tests and checks the
// whole chart after each one. Run clears and fills the chart, then repeats one cycle: note the
// references, let Step draw an Op and carry it out, ask Broken for violations and compare the
// references before and after. References are matched by symbol record number, so they stay
// comparable when lines and slots shift. At the end the chart is written, read into a second
// session and written again.
enum class Op {
    Add,
    Move,
    Delete,
    ClearSyms,
    ClearConns,
    ClearLinks,
    Join,
    Cut,
    Copy,
    Remove,
    Paste,
    Insert,
    Text
};
// Must equal the number of Op values, because Step casts a number from 0 to kOps - 1 to Op. A
// value added after Text is not drawn until this grows.
constexpr int kOps = 13;

class EditPropertyTest : public EditTest {
  protected:
    EditPropertyTest() { Show(); }

    // Gives 0 to n - 1, or 0 without drawing when n is not positive. The standard leaves the
    // distribution's algorithm open, so a seed repeats the same run only with the same library.
    int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    int AnyLine() { return Pick(app.stores.Num_Lines + 1); }
    int ScheduleX() {
        const PageGeometry& g = app.geometry;
        // Stays strictly inside both edges: with edges at 100 and 110 it gives 101 to 109.
        return WX(g.GRAPH_LEFT) + 1 + Pick(WX(g.GRAPH_RT) - WX(g.GRAPH_LEFT) - 1);
    }
    // A filled slot, or false.
    bool AnySymbol(int& line, int& slot) {
        // Bounded, because a chart can have few symbols or none. On false, line holds the last one
        // tried, so the callers skip the edit or choose lines instead.
        for (int tries = 0; tries < 20; ++tries) {
            line = AnyLine();
            if (Last(line) >= 0) {
                slot = Pick(Last(line) + 1);
                return true;
            }
        }
        return false;
    }
    void PickLines() {
        ViewState& v = app.view;
        v.Select_Flag = select_kind::kLine;
        // The index of the last selected line, so one to three are selected. The same line can
        // come up twice and in any order, which the commands have to cope with.
        v.NumSelectedLines = static_cast<std::int16_t>(Pick(3));
        for (int i = 0; i <= v.NumSelectedLines; ++i)
            v.sel.SelectedLines[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(AnyLine());
        v.Select_LineNo = v.sel.SelectedLines[0];
    }

    // One random edit; returns it.
    Op Step() {
        ViewState& v = app.view;
        ChartStores& st = app.stores;
        const auto op = static_cast<Op>(Pick(kOps));
        int line = 0;
        int slot = 0;
        // Clears what the step before left selected, so each edit sees only the selection it makes
        // itself.
        v.Select_Flag = select_kind::kNothing;
        v.NumSelectedLines = v.NumSelectedSymbols = -1;
        v.bConnect = false;
        switch (op) {
            case Op::Add:
                v.Select_KvnNo = -1;
                line = AnyLine();
                // Half of the adds, where the line has a symbol, start from a selected one, which
                // asks for a connector to the new symbol.
                if (Pick(2) == 0 && Last(line) >= 0) {
                    SelectSymbol(line, Pick(Last(line) + 1));
                    v.bConnect = true;
                }
                v.tools.SelectedConn = static_cast<std::int16_t>(Pick(11) - 1);
                // The record has to exist before AddNewSymbol fills it; without memory the step
                // changes nothing.
                if (GetMoreSymMemory(app) != 1) break;
                v.Select_LineNo = static_cast<std::int16_t>(line);
                v.gesture.GlobMousex = static_cast<std::int16_t>(ScheduleX());
                Locked([&] {
                    // The new symbol takes its place by date only through the sort, which is
                    // skipped when the add is refused.
                    if (AddNewSymbol(app, 0, 0) == 1) SortSym(app, line);
                });
                break;
            case Op::Move:
                if (!AnySymbol(line, slot)) break;
                SelectSymbol(line, slot);
                v.gesture.rDate = PointerToDate(app, ScheduleX());
                v.edit.bSymDepMode = Pick(2) == 0;
                Locked([&] {
                    SetDateInfo(app);
                    if (v.edit.bSymDepMode) {
                        // SlipLine starts from the symbol named here, so both are set before the
                        // call.
                        v.savelin = v.Select_LineNo;
                        v.savekvn = v.Select_KvnNo;
                        SlipLine(app);
                    } else {
                        SortSym(app, line);
                    }
                });
                break;
            case Op::Delete:
                v.NumSelectedSymbols = -1;
                // The limit is drawn afresh on each pass: the first always goes on if a symbol is
                // found, and a fourth is impossible. One to three entries result, perhaps naming
                // one symbol twice.
                for (int i = 0; i < 1 + Pick(3) && AnySymbol(line, slot); ++i) {
                    v.Select_Flag = select_kind::kSymbol;
                    const auto at = static_cast<std::size_t>(++v.NumSelectedSymbols);
                    v.sel.SelectedSymbolsLine[at] = static_cast<std::int16_t>(line);
                    v.sel.SelectedSymbols[at] = static_cast<std::int16_t>(slot);
                }
                Command(kCmdDelete);
                break;
            case Op::ClearSyms:
                PickLines();
                Command(kCmdClearSymbols);
                break;
            case Op::ClearConns:
            case Op::ClearLinks:
                if (Pick(2) == 0 && AnySymbol(line, slot)) {
                    SelectSymbol(line, slot);
                } else {
                    PickLines();
                }
                Command(op == Op::ClearConns ? kCmdClearHorzConns : kCmdClearVertConns);
                break;
            case Op::Join: {
                int toLine = 0;
                int toSlot = 0;
                if (!AnySymbol(line, slot) || !AnySymbol(toLine, toSlot)) break;
                if (Pick(2) == 0 && Last(line) > slot) {  // most often a possible connector
                    toLine = line;
                    // A later slot on the same line: from slot 2 with last slot 5 it gives 3 to 5.
                    toSlot = slot + 1 + Pick(Last(line) - slot);
                }
                v.savelin = static_cast<std::int16_t>(line);
                v.savekvn = static_cast<std::int16_t>(slot);
                v.bConnect = true;
                // Two lines ask for a task link, one line for a connector. The first symbol is
                // kept in savelin and savekvn, the second becomes the selection.
                v.tools.bVertConnecting = toLine != line;
                SelectSymbol(toLine, toSlot);
                FinishConnection(app);
                break;
            }
            case Op::Cut:
            case Op::Copy:
                PickLines();
                Command(op == Op::Cut ? kCmdCut : kCmdCopy);
                break;
            case Op::Remove:
                PickLines();
                Command(kCmdDelete);
                break;
            case Op::Paste:
                // Both numbers are last indexes, so their sum plus 1 is the last index after the
                // paste: 2997 and 1 give 2999, the highest allowed when kMaxLines is 3000.
                if (!v.bCutLine || st.Num_Lines + st.Num_CutLines + 1 > kMaxLines - 1) break;
                if (Pick(2) == 0) {
                    v.Select_Flag = select_kind::kLine;
                    v.Select_LineNo = static_cast<std::int16_t>(AnyLine());
                }
                app.input.PasteCutLine(app, 0, Pick(tp.window.client.cy));
                break;
            case Op::Insert:
                if (st.Num_Lines >= kMaxLines - 1) break;
                // Memory_Lines is the last line with storage, so more is needed only when the
                // chart has used it up.
                if (st.Num_Lines == st.Memory_Lines && GetMoreMemory(app) != 1) break;
                // InsertLine expects its caller to have counted and cleared the new last line, so
                // this comes first. The selected line can then be the new one itself.
                ++st.Num_Lines;
                Locked([&] {
                    clrentry(app, st.Num_Lines);
                    v.Select_LineNo = static_cast<std::int16_t>(AnyLine());
                    InsertLine(app, Pick(2) == 0 ? -1 : 1);
                });
                break;
            case Op::Text:
                if (!AnySymbol(line, slot)) break;
                Locked([&] {
                    // Lengths run from 0 to 69 here and from 0 to 198 for the columns, so empty
                    // texts are written too.
                    PutSymText(app, No(line, slot),
                               std::string(static_cast<std::size_t>(Pick(70)), 't'));
                    PutColumnInfo(app, 1 + Pick(3), line,
                                  std::string(static_cast<std::size_t>(Pick(199)), 'c'));
                });
                break;
        }
        // A refused edit may show a message, which is no failure here.
        tp.messageBoxes.shown.clear();
        return op;
    }

    // Runs `steps` random edits, checking after each.
    void Run(unsigned seed, int steps, int linesAtStart, int symbolsPerLine) {
        rng.seed(seed);
        Locked([&] {
            // Clears every line in memory, not just those in use, because one test calls Run for
            // several seeds on the same chart.
            for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
        });
        Lines(linesAtStart);
        for (int line = 0; line < linesAtStart; ++line)
            for (int i = 0; i < symbolsPerLine; ++i) Put(line, i * 3);
        for (int i = 0; i < steps; ++i) {
            const auto before = References(app.stores);
            // Symbols made in the coming step get higher numbers than this, which tells them from
            // the old ones.
            const std::int32_t lastBefore = app.stores.LastSym;
            const Op op = Step();
            const std::string broken = Broken(app);
            ASSERT_EQ(broken, "") << "seed " << seed << " step " << i << " op " << int(op);
            // The symbols still on a line after the edit; a reference may vanish only if one of
            // its ends is not among them, or if the edit clears references.
            std::set<std::int32_t> kept;
            for (int line = 0; line <= app.stores.Num_Lines; ++line)
                for (int slot = 0; slot <= Last(line); ++slot) kept.insert(No(line, slot));
            const auto after = References(app.stores);
            const bool clears = op == Op::ClearConns || op == Op::ClearLinks;
            for (const Ref& r : before) {
                if (!clears && kept.count(std::get<1>(r)) && kept.count(std::get<2>(r))) {
                    ASSERT_TRUE(after.count(r))
                        << "lost, seed " << seed << " step " << i << " op " << int(op);
                }
            }
            for (const Ref& r : after) {
                if (!before.count(r) && op != Op::Join) {
                    // Outside Join, a new reference must lead to a symbol made in this step. With
                    // 40 as the last number before, a pasted connector to 41 passes and one to 40
                    // fails.
                    ASSERT_TRUE(std::get<2>(r) > lastBefore)
                        << "made, seed " << seed << " step " << i << " op " << int(op);
                }
            }
        }
        ExpectSameBytesAfterReading();
    }

    void ExpectSameBytesAfterReading() {
        LockTaskData(app);
        const files_test::Bytes first = files_test::ChartBytes(app);
        // Declared before the session that uses it, so the directory is destroyed after that
        // session.
        files_test::ScratchDir dir;
        files_test::Session b{dir.path()};
        ASSERT_EQ(ReadChartBytes(b.app, first, false), 1);
        LockTaskData(b.app);
        EXPECT_EQ(files_test::ChartBytes(b.app), first);
    }

    std::mt19937 rng;
};

TEST_F(EditPropertyTest, RandomEditsOfASmallChartKeepTheRules) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        Run(seed, 1500, 7, 0);
        // An ASSERT that fails in Run returns only from Run, so without this the next seed would
        // start on the failed chart.
        if (HasFatalFailure()) return;
    }
}

TEST_F(EditPropertyTest, RandomEditsOfAFullerChartKeepTheRules) {
    Run(11, 1500, 60, 12);
}

TEST_F(EditPropertyTest, RandomEditsNearTheLineLimitKeepTheRules) {
    // Starts with 2992 lines, leaving room for eight, so inserts and pastes can soon reach the
    // limit.
    Run(21, 300, kMaxLines - 8, 1);
}

}  // namespace
}  // namespace korvane::editing_test
