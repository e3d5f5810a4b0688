// The month-name, weekday-name and page-word dialogs: their templates, and each driven
// headless from the menu entry point through OK and Cancel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "resources/intl_dialogs.h"
#include "shell/app_state.h"
#include "timescale/internat.h"
#include "timescale/intldlg.h"

namespace korvane {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
namespace style = platform::control_style;

// The platform is declared before the application state because app is built from tp.services, and
// members are constructed in the order of their declaration. The constructor then fills in the
// English names, so each test starts from the same texts whatever another test stored.
struct IntlDialogs : ::testing::Test {
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
    IntlDialogs() { InitNameTables(app.names); }
    platform::testing::TestDialogHost& host() { return *tp.dialogs; }
    // Expects exactly one dialog run so far, so a test that shows a second dialog must call this
    // before it. The count is asserted first because the other checks read runs[0]; a failed
    // assertion leaves this helper but not the test that called it.
    void expectCleanRun() {
        ASSERT_EQ(host().runs.size(), 1u);
        EXPECT_TRUE(host().runs[0].closedByScript);
        EXPECT_EQ(host().runs[0].actionsLeft, 0);
        EXPECT_TRUE(host().runs[0].problems.empty());
    }
};

TEST_F(IntlDialogs, MonthNamesOkStoresEveryField) {
    std::string january, december;
    // The script is queued before the dialog is opened and is played while RunMonthEdit runs. The
    // two reads come before the typing to catch the texts the dialog was filled with, and they
    // write through pointers to locals that must live until the run ends.
    host()
        .expect("MONTHEDIT")
        .readText(1, &january)
        .readText(12, &december)
        .type(1, "Januar")
        .type(2, "Februar")  // an edit change of field 2 is not the Escape command
        .type(12, "Dezember und noch viel mehr")
        .click(199);
    // The Run functions return 1 for OK, 0 for Cancel and -1 when the dialog could not be shown.
    EXPECT_EQ(RunMonthEdit(app), 1);
    expectCleanRun();
    EXPECT_EQ(january, "January");
    EXPECT_EQ(december, "December");
    // Field numbers start at 1 and table entries at 0, so field 12 is stored in entry 11.
    EXPECT_EQ(app.names.IntlData[0].MonthName, "Januar");
    EXPECT_EQ(app.names.IntlData[1].MonthName, "Februar");
    EXPECT_EQ(app.names.IntlData[11].MonthName, "Dezember und noch v");  // 19 characters
    // OK stores all twelve fields, so a month that was not typed over must come back with the text
    // it was filled with.
    EXPECT_EQ(app.names.IntlData[5].MonthName, "June");
    EXPECT_EQ(app.names.IntlData[0].MonthAbbr, "Jan");  // abbreviations are not edited here
}

// Typed texts stay in the dialog's fields until OK. Cancel drops them, so no name may be written
// to the tables while the user is still typing.
TEST_F(IntlDialogs, MonthNamesCancelKeepsTheOldTexts) {
    host().expect("MONTHEDIT").type(1, "Januar").type(7, "Juli").click(200);
    EXPECT_EQ(RunMonthEdit(app), 0);
    expectCleanRun();
    EXPECT_EQ(app.names.IntlData[0].MonthName, "January");
    EXPECT_EQ(app.names.IntlData[6].MonthName, "July");
}

TEST_F(IntlDialogs, WeekdayNamesOkAndCancel) {
    std::string saturday;
    host()
        .expect("WEEKEDIT")
        .readText(7, &saturday)
        .type(1, "Sonntag")
        .type(7, "Samstag")
        .click(199);
    EXPECT_EQ(RunWeekEdit(app), 1);
    expectCleanRun();
    EXPECT_EQ(saturday, "Saturday");
    EXPECT_EQ(app.names.IntlData[0].DayName, "Sonntag");
    EXPECT_EQ(app.names.IntlData[3].DayName, "Wednesday");
    EXPECT_EQ(app.names.IntlData[6].DayName, "Samstag");
    // The table has twelve entries because it also holds the months, so the weekday dialog must
    // stop after seven.
    EXPECT_EQ(app.names.IntlData[7].DayName, "");  // entries past Saturday hold no weekday

    // The tables keep the names stored by the first run, and Cancel must leave Monday alone
    // although field 2 was changed. expectCleanRun is not repeated because the host has now
    // recorded two runs.
    host().expect("WEEKEDIT").type(2, "Montag").click(200);
    EXPECT_EQ(RunWeekEdit(app), 0);
    EXPECT_EQ(app.names.IntlData[1].DayName, "Monday");
}

TEST_F(IntlDialogs, PageWordsOkAndCancel) {
    std::string page, of;
    host()
        .expect("OTHEREDIT")
        .readText(1, &page)
        .readText(2, &of)
        .type(1, "Seitenzahlen")
        .type(2, "von")
        .click(199);
    EXPECT_EQ(RunOtherEdit(app), 1);
    expectCleanRun();
    EXPECT_EQ(page, "Page");
    EXPECT_EQ(of, "of");
    EXPECT_EQ(app.names.Page_Word, "Seitenzah");  // 9 characters
    EXPECT_EQ(app.names.Of_Word, "von");

    // This run starts from the shortened "Seitenzah" that the first one stored, and Cancel must
    // keep that text rather than go back to the initial "Page".
    host().expect("OTHEREDIT").type(1, "Blatt").click(200);
    EXPECT_EQ(RunOtherEdit(app), 0);
    EXPECT_EQ(app.names.Page_Word, "Seitenzah");
}

TEST_F(IntlDialogs, OkCutsTextsItselfWhenTheFieldHasNoLimit) {
    // Some edit fields do not enforce their limit; the dialog still keeps only what fits,
    // counting characters and never splitting one.
    DialogTemplate unlimited = OtherEditTemplate();
    // The limits are cleared in a local copy, so the template the other tests use keeps its limit
    // of 9.
    for (ControlTemplate& c : unlimited.controls) c.limit = 0;
    // Each \xC3\xA9 is one character in two UTF-8 bytes. The second text keeps nine characters,
    // which take 11 bytes; a cut after nine bytes would lose two more letters, and a cut at some
    // other byte could split a character.
    host()
        .expect("OTHEREDIT")
        .type(1, "Seitennummer")
        .type(2, "\xC3\xA9t\xC3\xA9s encore")
        .click(199);
    // RunOtherEdit takes no template, so the changed one is handed to the host directly together
    // with the dialog's procedure.
    OtherEditProc proc(app.names);
    EXPECT_EQ(host().runModal(unlimited, proc), 1);
    EXPECT_EQ(app.names.Page_Word, "Seitennum");
    EXPECT_EQ(app.names.Of_Word, "\xC3\xA9t\xC3\xA9s enco");
}

TEST_F(IntlDialogs, DialogThatCannotBeShownChangesNothing) {
    host().expect("MONTHEDIT").cannotShow();
    // The result -1 differs from the 0 of Cancel, so a caller can tell a dialog that never
    // appeared from one the user dismissed.
    EXPECT_EQ(RunMonthEdit(app), -1);
    EXPECT_EQ(app.names.IntlData[0].MonthName, "January");
}

// A context that only records how the dialog ended, for commands no scripted control sends.
class EndOnlyContext : public platform::DialogContext {
  public:
    void setItemText(int, const std::string&) override {}
    // Every field claims to hold a new text. If Escape stored the fields by mistake, the names
    // would turn into "changed" and the checks at the end of the test would fail.
    std::string itemText(int) const override { return "changed"; }
    void setItemInt(int, int) override {}
    int itemInt(int, bool* ok) const override {
        // The caller may pass no flag, so the pointer is tested before it is written.
        if (ok) *ok = false;
        return 0;
    }
    void limitText(int, int) override {}
    void checkButton(int, int) override {}
    int isButtonChecked(int) const override { return 0; }
    void checkRadioButton(int, int, int) override {}
    void resetContent(int) override {}
    int addString(int, const std::string&) override { return 0; }
    int itemCount(int) const override { return 0; }
    std::string itemString(int, int) const override { return {}; }
    void setCurSel(int, int) override {}
    int curSel(int) const override { return -1; }
    void setItemData(int, int, long) override {}
    long itemData(int, int) const override { return 0; }
    void enableItem(int, bool) override {}
    bool isItemEnabled(int) const override { return true; }
    void showItem(int, bool) override {}
    void setFocus(int) override {}
    void invalidateItem(int) override {}
    void setCaption(const std::string&) override {}
    void endDialog(int r) override { result = r; }
    // Differs from the results 1, 0 and -1, so finding it after a command means that endDialog was
    // never called.
    int result = -99;
};

// Command 2 is both Escape and the number of the second edit field, and the notification code
// tells them apart. A click code cancels, while a text change in field 2 must leave the dialog
// open, as the month test shows by typing there.
TEST_F(IntlDialogs, EscapeCancelsEveryDialog) {
    MonthEditProc month(app.names);
    WeekEditProc week(app.names);
    OtherEditProc other(app.names);
    for (platform::DialogProc* proc : std::vector<platform::DialogProc*>{&month, &week, &other}) {
        // A new context for each dialog, so a result left by the one before cannot hide a missing
        // endDialog call.
        EndOnlyContext dlg;
        EXPECT_TRUE(proc->onCommand(dlg, 2, platform::notify::kClicked));
        EXPECT_EQ(dlg.result, 0);
    }
    EXPECT_EQ(app.names.IntlData[1].MonthName, "February");
    EXPECT_EQ(app.names.IntlData[1].DayName, "Monday");
    EXPECT_EQ(app.names.Of_Word, "of");
}

// The pointers lead into the template, so they are valid only while it exists and its control list
// is unchanged. Labels come back in the order of the controls, which the callers rely on when they
// pair labels[i] with a field.
std::vector<const ControlTemplate*> Labels(const DialogTemplate& t) {
    std::vector<const ControlTemplate*> labels;
    for (const ControlTemplate& c : t.controls)
        if (c.kind == ControlKind::Static) labels.push_back(&c);
    return labels;
}

TEST(IntlDialogTemplates, NamesCaptionsButtonsAndFields) {
    struct Case {
        const DialogTemplate& tmpl;
        std::string name, caption;
        int fields, limit;
    };
    for (const Case& c :
         std::vector<Case>{{MonthEditTemplate(), "MONTHEDIT", "Edit Month Names", 12, 19},
                           {WeekEditTemplate(), "WEEKEDIT", "Edit Weekday Names", 7, 19},
                           {OtherEditTemplate(), "OTHEREDIT", "Edit Other", 2, 9}}) {
        SCOPED_TRACE(c.name);
        const DialogTemplate& t = c.tmpl;
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.caption, c.caption);
        // Missing buttons stop the test here, before the lines below read through the pointers.
        ASSERT_NE(t.find(199), nullptr);
        ASSERT_NE(t.find(200), nullptr);
        EXPECT_EQ(t.find(199)->text, "OK");
        EXPECT_TRUE(t.find(199)->style & style::kDefault);
        EXPECT_EQ(t.find(200)->text, "Cancel");
        for (int id = 1; id <= c.fields; ++id) {
            ASSERT_NE(t.find(id), nullptr) << id;
            EXPECT_EQ(t.find(id)->kind, ControlKind::Edit);
            EXPECT_EQ(t.find(id)->limit, c.limit);
        }
        // The number after the last field must be free, which fixes the field count from above: a
        // weekday dialog with a field 8 would fail here.
        EXPECT_EQ(t.find(c.fields + 1), nullptr);

        std::set<int> ids;
        for (const ControlTemplate& ctl : t.controls) {
            // Negative numbers are left out because controls that are never addressed may share
            // one. A number from 0 up must be unique, or find could return the wrong control.
            if (ctl.id >= 0) {
                EXPECT_TRUE(ids.insert(ctl.id).second) << "number " << ctl.id;
            }
            EXPECT_GE(ctl.pos.left, 0);
            EXPECT_GE(ctl.pos.top, 0);
            EXPECT_LE(ctl.pos.right, t.size.cx);
            EXPECT_LE(ctl.pos.bottom, t.size.cy);
            EXPECT_FALSE(ctl.pos.empty());
        }
    }
}

TEST(IntlDialogTemplates, MonthFieldsStandInTwoNumberedColumns) {
    const DialogTemplate& t = MonthEditTemplate();
    const auto labels = Labels(t);
    ASSERT_EQ(labels.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(labels[i]->text, std::to_string(i + 1));
        const ControlTemplate& field = *t.find(i + 1);
        // Entries 0 to 5 are fields 1 to 6 in the left column; entry 6 is field 7, which starts
        // the right one.
        const bool firstColumn = i < 6;
        // Each label sits left of its field, on the field's row.
        EXPECT_LT(labels[i]->pos.right, field.pos.left + 1);
        // The two must overlap in height but need not have equal tops, so a label may be shorter
        // than its field or sit slightly lower.
        EXPECT_LT(labels[i]->pos.top, field.pos.bottom);
        EXPECT_GT(labels[i]->pos.bottom, field.pos.top);
        EXPECT_EQ(field.pos.left, t.find(firstColumn ? 1 : 7)->pos.left);
    }
    // The right column starts strictly past the right edge of the left one and at the same height,
    // so the columns neither touch nor stand staggered.
    EXPECT_GT(t.find(7)->pos.left, t.find(1)->pos.right);
    EXPECT_EQ(t.find(7)->pos.top, t.find(1)->pos.top);
}

TEST(IntlDialogTemplates, PageWordsUnderTheirGroupWithTheirLabels) {
    const DialogTemplate& t = OtherEditTemplate();
    const ControlTemplate* group = nullptr;
    for (const ControlTemplate& c : t.controls)
        if (c.kind == ControlKind::GroupBox) group = &c;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, "Page Numbers");
    for (int id : {1, 2}) {
        // Each field must overlap the group box and stay within its left and right edges; its top
        // and bottom are not compared with the box.
        EXPECT_TRUE(group->pos.intersects(t.find(id)->pos));
        EXPECT_GE(t.find(id)->pos.left, group->pos.left);
        EXPECT_LE(t.find(id)->pos.right, group->pos.right);
    }
    const auto labels = Labels(t);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "1");
    EXPECT_EQ(labels[1]->text, "n");
    // Read left to right: field 1, "1", field 2, "n" (Page 1 of n).
    EXPECT_LT(t.find(1)->pos.right, labels[0]->pos.left + 1);
    // Right edge below left edge plus one means at most equal in whole units, so neighbours may
    // touch but not overlap.
    EXPECT_LT(labels[0]->pos.right, t.find(2)->pos.left + 1);
    EXPECT_LT(t.find(2)->pos.right, labels[1]->pos.left + 1);
}

}  // namespace
}  // namespace korvane
