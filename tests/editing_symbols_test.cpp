// Adding, sorting, moving, shifting, deleting and clearing symbols, and joining them by
// clicks: every connector and task link follows its symbol or goes with it.
#include "editing_fixture.h"
#include "resources/message_table.h"
#include "shell/connect.h"
#include "shell/delsym.h"
#include "timescale/grafcalc.h"

namespace korvane::editing_test {
namespace {

// Checks edits of single symbols by calling the gesture's functions directly or by sending
// commands. The helpers turn days into pointer positions, because adding and moving take their
// date from the pointer. Add follows the required order: get a record, set line and pointer, add,
// sort. Connectors and links are then checked either by slot, where the new position matters, or
// as References, whose record numbers don't change when symbols trade slots.
class EditSymbolsTest : public EditTest {
  protected:
    EditSymbolsTest() { Show(); }

    // The pointer x of `day` days after the chart's start.
    int XOfDay(int day) {
        // Finds the first x whose date is on or after the day, so the date there may be later than
        // the one asked for. Tests therefore work out the expected date from this x again. A day
        // right of the graph gives -1.
        for (int x = WX(app.geometry.GRAPH_LEFT); x < WX(app.geometry.GRAPH_RT); ++x)
            if (DayKey(app, DateRec{PointerToDate(app, x).month, PointerToDate(app, x).day,
                                    PointerToDate(app, x).year, 0}) >= day)
                return x;
        return -1;
    }
    // Takes the first slot on exactly that day, which matters where two symbols share it, and -1
    // if there is none.
    int SlotOfDay(int line, int day) {
        for (int s = 0; s <= Last(line); ++s)
            if (DayAt(line, s) == day) return s;
        return -1;
    }
    // The add gesture's work: a new record, the symbol at the pointer, the sort.
    int Add(int line, int day) {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and can't
        // be used in a function returning int.
        EXPECT_EQ(GetMoreSymMemory(app), 1);
        app.view.Select_LineNo = static_cast<std::int16_t>(line);
        app.view.gesture.GlobMousex = static_cast<std::int16_t>(XOfDay(day));
        int added = 0;
        Locked([&] {
            added = AddNewSymbol(app, 0, 0);
            SortSym(app, line);
        });
        return added;
    }
};

TEST_F(EditSymbolsTest, AddedSymbolTakesThePointersDateAndItsPlaceInTheLine) {
    Put(1, 100);
    Put(1, 200);
    Connect(1, 0, 1);
    Put(0, 10);
    LinkTo(0, 0, 1, 0);
    app.view.tools.SelectedSymbol = 5;

    ASSERT_EQ(Add(1, 300), 1);  // after the last: the line stays as it is
    EXPECT_EQ(Last(1), 2);
    EXPECT_EQ(SymAt(1, 2).Sym_Type, 5);
    const WorkDate at = PointerToDate(app, XOfDay(300));
    EXPECT_EQ(SymAt(1, 2).Sym_Date, (DateRec{at.month, at.day, at.year, at.cum}));
    EXPECT_EQ(SymAt(1, 2).Sym_Hour, at.hour);  // noon unless hourly detail is on

    // The new symbol takes slot 0 and pushes the others up by one: the connector from 0 to 1 now
    // runs from 1 to 2, and the link into slot 0 points to slot 1.
    ASSERT_EQ(Add(1, 50), 1);  // before the first: to slot 0, the references follow
    EXPECT_EQ(DayAt(1, 0), DayKey(app, DateRec{PointerToDate(app, XOfDay(50)).month,
                                               PointerToDate(app, XOfDay(50)).day,
                                               PointerToDate(app, XOfDay(50)).year, 0}));
    EXPECT_EQ(LinkAt(1, 1).Conn1_To, 2);
    EXPECT_EQ(LinkAt(0, 0).Link1_Sym, 1);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, AddingFromTheSelectedSymbolConnectsUnlessTheNewOneIsEarlier) {
    Put(2, 100);
    app.view.tools.SelectedConn = 4;
    struct Case {
        int day;
        int conn1, conn2;  // the first symbol's targets afterwards (by day order)
    };
    // The same day still connects and an earlier one does not. After the second add the order is
    // 99, 100, 100, so the connector's target has moved from slot 1 to 2.
    for (const Case c : {Case{100, 1, -1}, Case{99, 2, -1}, Case{150, 2, 4}}) {
        // Picks the first day-100 symbol each time, even when a second one follows it, so all
        // three adds start from the same symbol.
        SelectSymbol(2, SlotOfDay(2, 100));
        app.view.bConnect = true;
        ASSERT_EQ(Add(2, c.day), 1) << c.day;
    }
    // Days 99, 100, 100, 150: the first day-100 symbol has connector 1 to the other day-100
    // one and, replaced by the third add, connector 2 to day 150.
    ASSERT_EQ(Last(2), 3);
    const SymLinkRec& first = LinkAt(2, 1);
    EXPECT_EQ(first.Conn1_To, 2);
    EXPECT_EQ(first.Conn1_Type, 4);
    EXPECT_EQ(first.Conn2_To, 3);
    EXPECT_EQ(LinkAt(2, 0).Conn1_To, -1);  // the earlier one was added unconnected
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, TheThreeHundredthSymbolIsTheLast) {
    // Fills slots 0 to 298, leaving just the last one free.
    for (int i = 0; i < kSlotsPerLine - 1; ++i) Put(3, i);
    ASSERT_EQ(Add(3, 10), 1);  // the 300th
    EXPECT_EQ(Last(3), kSlotsPerLine - 1);
    const std::int32_t numbers = app.stores.LastSym;
    app.view.bAddSym = true;
    // Add gets the record before AddNewSymbol finds the line full, so a number is used up although
    // no symbol appears. The refusal also ends add mode.
    EXPECT_EQ(Add(3, 20), 0);
    EXPECT_EQ(Last(3), kSlotsPerLine - 1);
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    EXPECT_FALSE(app.view.bAddSym);
    EXPECT_EQ(app.stores.LastSym, numbers + 1);  // the number taken is not handed out again
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, SortKeepsSameDayOrderAndEveryReferenceFollowsItsSymbol) {
    for (const int day : {30, 10, 20, 10, 5}) Put(1, day);
    Connect(1, 1, 3);  // the two day-10 symbols
    Connect(1, 0, 2);
    Put(0, 1);
    LinkTo(0, 0, 1, 3);
    SelectSymbol(1, 0);
    // The set names symbols by record number, so it has to be equal after the sort although the
    // slots stored in the links change, such as 3 to 2 for the task link's target.
    const auto before = References(app.stores);
    const std::int32_t firstTen = No(1, 1);
    Locked([&] { SortSym(app, 1); });
    EXPECT_EQ(No(1, 1), firstTen);  // 5, 10, 10, 20, 30: the day-10 symbols keep their order
    EXPECT_EQ(References(app.stores), before);
    EXPECT_EQ(app.view.Select_KvnNo, 4);  // the selection followed day 30
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, MovingPastTheNeighboursResorts) {
    for (const int day : {10, 20, 30, 40}) Put(1, day);
    Connect(1, 0, 1);
    Connect(1, 1, 3);
    const auto before = References(app.stores);
    const std::int32_t moved = No(1, 0);
    SelectSymbol(1, 0);
    // Day 35 falls between 30 and 40, so the symbol goes from slot 0 to slot 2.
    app.view.gesture.rDate = PointerToDate(app, XOfDay(35));
    Locked([&] {
        SetDateInfo(app);
        SortSym(app, 1);
    });
    EXPECT_EQ(No(1, 2), moved);
    EXPECT_EQ(app.view.Select_KvnNo, 2);
    // SetDateInfo keeps the date from before the move here.
    EXPECT_EQ(app.view.edit.olddate, DayN(10));
    EXPECT_EQ(References(app.stores), before);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, DependencyShiftFollowsFirstTaskLinksDownTheChain) {
    for (const int day : {10, 20, 30}) Put(1, day);
    for (const int day : {5, 25, 35}) Put(3, day);
    for (const int day : {40, 50}) Put(5, day);
    Put(0, 15);
    LinkTo(1, 2, 3, 1);  // followed: the first link on line 1 after the moved symbol
    LinkTo(3, 2, 5, 1);  // followed from line 3's shifted part
    LinkTo(0, 0, 1, 0);  // not followed: line 0 is not shifted
    SelectSymbol(1, 1);
    app.view.savelin = 1;
    app.view.savekvn = 1;
    app.view.gesture.rDate = PointerToDate(app, XOfDay(25));
    Locked([&] {
        SetDateInfo(app);
        SlipLine(app);
    });
    // The shift is read from the result, because the pointer's date may be later than day 25. The
    // other symbols must have moved by the same number of days.
    const int d = DayAt(1, 1) - 20;
    ASSERT_GT(d, 0);
    EXPECT_EQ(DayAt(1, 0), 10);
    EXPECT_EQ(DayAt(1, 2), 30 + d);
    EXPECT_EQ(DayAt(3, 0), 5);
    EXPECT_EQ(DayAt(3, 1), 25 + d);
    EXPECT_EQ(DayAt(3, 2), 35 + d);
    EXPECT_EQ(DayAt(5, 0), 40);
    EXPECT_EQ(DayAt(5, 1), 50 + d);
    EXPECT_EQ(DayAt(0, 0), 15);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, DependencyShiftEarlierPutsTheLinesBackInOrder) {
    for (const int day : {10, 20, 30}) Put(1, day);
    SelectSymbol(1, 2);
    app.view.savelin = 1;
    app.view.savekvn = 2;
    const std::int32_t moved = No(1, 2);
    app.view.gesture.rDate = PointerToDate(app, XOfDay(5));
    Locked([&] {
        SetDateInfo(app);
        SlipLine(app);
    });
    EXPECT_EQ(No(1, 0), moved);
    // The saved slot follows the moved symbol from 2 to 0, so code that reads it afterwards still
    // finds the same symbol.
    EXPECT_EQ(app.view.savekvn, 0);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, DeletingASymbolRenumbersWhatPointsPastIt) {
    for (int day = 0; day < 6; ++day) Put(4, day * 10);
    Connect(4, 0, 4);
    Connect(4, 1, 2);
    Put(1, 1);
    LinkTo(1, 0, 4, 2);
    LinkTo(1, 0, 4, 5);
    // Slot 2 goes: targets past it drop by one, 4 to 3 and 5 to 4, while the connector and the
    // link that ended in it are cleared.
    Locked([&] { DeleteSym(app, 4, 2); });
    EXPECT_EQ(Last(4), 4);
    EXPECT_EQ(LinkAt(4, 0).Conn1_To, 3);
    EXPECT_EQ(LinkAt(4, 1).Conn1_To, -1);
    EXPECT_EQ(LinkAt(1, 0).Link1_Line, -1);
    EXPECT_EQ(LinkAt(1, 0).Link2_Sym, 4);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, DeletingTheSelectedSymbolsTakesEachOnceFromTheTopSlotDown) {
    for (int day = 0; day < 5; ++day) Put(2, day);
    const std::int32_t kept = No(2, 2);
    ViewState& v = app.view;
    v.Select_Flag = select_kind::kSymbol;
    v.NumSelectedSymbols = 3;
    v.sel.SelectedSymbolsLine = {2, 2, 2, 2};
    // Four entries name three symbols, as slot 1 comes twice. Deleting 1 first would turn slot 4
    // into 3, so the work has to go from the top down. Old slots 2 and 3 remain as 0 and 1.
    v.sel.SelectedSymbols = {1, 4, 1, 0};
    Command(kCmdDelete);
    ASSERT_EQ(Last(2), 1);
    EXPECT_EQ(No(2, 0), kept);
    EXPECT_EQ(v.Select_Flag, -1);
}

TEST_F(EditSymbolsTest, ClearingSymbolsDropsTheLinksIntoThemSoNoNewSymbolTakesThemOver) {
    Put(3, 10);
    Put(0, 5);
    LinkTo(0, 0, 3, 0);
    SelectLines({3});
    Command(kCmdClearSymbols);
    EXPECT_EQ(Last(3), -1);
    EXPECT_EQ(LinkAt(0, 0).Link1_Line, -1);
    Put(3, 20);
    EXPECT_EQ(References(app.stores).size(), 0u);
    EXPECT_EQ(app.view.Select_LineNo, 3);
}

TEST_F(EditSymbolsTest, ClearingConnectorsAndTaskLinksOfASymbolOrOfItsLine) {
    struct Case {
        int command;
        bool symbolSelected;
        int connectorsLeft, linksLeft;
    };
    // Each case starts with two connectors and two links, one of each from slots 0 and 1. A
    // selected symbol loses only its own, a selected line loses both, and the other kind is left
    // alone.
    for (const Case c :
         {Case{kCmdClearHorzConns, true, 1, 2}, Case{kCmdClearHorzConns, false, 0, 2},
          Case{kCmdClearVertConns, true, 2, 1}, Case{kCmdClearVertConns, false, 2, 0}}) {
        // Empties both lines by hand, so every case builds the same symbols and references anew.
        for (int line : {1, 2}) Locked([&] { Line(app.stores, line).last_sym = -1; });
        for (int day : {1, 2, 3}) Put(1, day);
        Put(2, 1);
        Connect(1, 0, 2);
        Connect(1, 1, 2);
        LinkTo(1, 0, 2, 0);
        LinkTo(1, 1, 2, 0);
        if (c.symbolSelected) {
            SelectSymbol(1, 0);
        } else {
            app.view.Select_Flag = select_kind::kLine;
            app.view.Select_LineNo = 1;
        }
        Command(c.command);
        int conns = 0;
        int links = 0;
        // Kind 0 is a connector; other kinds count as task links.
        for (const auto& [kind, from, to] : References(app.stores)) (kind == 0 ? conns : links)++;
        EXPECT_EQ(conns, c.connectorsLeft) << c.command << c.symbolSelected;
        EXPECT_EQ(links, c.linksLeft) << c.command << c.symbolSelected;
        EXPECT_EQ(LinkAt(1, 0).Link1_Type, 0);  // link types stay
    }
}

TEST_F(EditSymbolsTest, ClickingTheSecondSymbolJoinsOrRefuses) {
    for (int day : {10, 20}) Put(1, day);
    Put(2, 15);
    app.view.tools.SelectedConn = 3;
    app.view.tools.SelectedVConn = 2;
    struct Case {
        bool link;
        int toLine, toSlot;
        bool made;
    };
    // A connector needs one line and a task link two, so each kind is tried once where it fits and
    // once where it doesn't. The cases share one chart, so the checks after the loop also show
    // that a refusal leaves earlier joins intact.
    for (const Case c : {Case{false, 1, 1, true}, Case{false, 2, 0, false}, Case{true, 2, 0, true},
                         Case{true, 1, 1, false}}) {
        tp.messageBoxes.shown.clear();
        // Names the first symbol again for each case, since finishing a join ends the mode and
        // clears the selection, whether or not it was made.
        app.view.savelin = 1;
        app.view.savekvn = 0;
        app.view.bConnect = true;
        app.view.tools.bVertConnecting = c.link;
        ASSERT_TRUE(Connecting(app));
        SelectSymbol(c.toLine, c.toSlot);
        FinishConnection(app);
        EXPECT_EQ(tp.messageBoxes.shown.empty(), c.made) << c.link << c.toLine;
        EXPECT_FALSE(Connecting(app));
        EXPECT_EQ(app.view.Select_Flag, -1);
    }
    EXPECT_EQ(LinkAt(1, 0).Conn1_To, 1);
    EXPECT_EQ(LinkAt(1, 0).Conn1_Type, 3);
    EXPECT_EQ(LinkAt(1, 0).Link1_Line, 2);
    EXPECT_EQ(LinkAt(1, 0).Link1_Type, 2);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditSymbolsTest, TaskLinksOfTheLineWidenTheRepaint) {
    Put(1, 1);
    Put(3, 1);
    EXPECT_FALSE(IsVertConnection(app, 1, 0));
    LinkTo(1, 0, 3, 0);
    EXPECT_TRUE(IsVertConnection(app, 1, 0));  // a link from the line
    EXPECT_TRUE(IsVertConnection(app, 3, 0));  // a link into it
    EXPECT_TRUE(IsVertConnection(app, 99, 0));
}

}  // namespace
}  // namespace korvane::editing_test
