/*
 * Checks the numbered message texts and the boxes that show them. A number is looked up in a fixed
 * table, the loaded text is cut to 70 characters, and ShowMessage puts it into a box whose icon
 * depends on the kind. The other box functions take their text from the caller, and OkMessageBox
 * first puts one value into it. The test platform records each request, so the tests compare
 * complete boxes and answers without a screen. An AppState without a message box service must also
 * work, with 0 as the answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_platform.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/okmessag.h"

namespace korvane {
namespace {

using platform::MbButtons;
using platform::MbIcon;
using platform::MessageBoxRequest;

// Numbers are array-like but with gaps: a gap, a negative number and a number past the end all
// give an empty text. Messages 98 and 100 hold three blanks, which is a real text and must not be
// trimmed to look like a gap. The blanks around the Roman numerals count too.
TEST(MessageTable, HoldsTheTextsByNumber) {
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {0, "January"},
        {11, "December"},
        {12, "  I "},
        {14, " III"},
        {15, " IV "},
        {16, "Memory Problems"},
        {21, "Program Error 03 - Contact Technical Support"},
        {26, "Message from Korvane"},
        {45, "Problem allocating memory"},
        {59, "Unable to get memory to paste line(s)"},
        {86, "Memory Problems... Possible data loss"},
        {95, "Some date headings might not show. (Please Reduce the text size)"},
        {98, "   "},
        {100, "   "},
        // Numbers the table does not hold.
        {22, ""},
        {73, ""},
        {101, ""},
        {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageText(c.id), c.text) << "message " << c.id;
    EXPECT_FALSE(MessageText(18).empty());
}

TEST(MessageTable, LoadedTextsAreAtMostSeventyCharacters) {
    for (int id = 0; id <= kMaxMessageId; ++id) {
        // The loop also runs over the gaps in the table. There substr(0, 70) of an empty text is
        // valid and gives an empty text, so no special case is needed.
        const std::string loaded = LoadMessageText(id);
        EXPECT_LE(loaded.size(), 70u) << "message " << id;
        EXPECT_EQ(loaded, MessageText(id).substr(0, 70)) << "message " << id;
    }
}

class MessageBoxesTest : public ::testing::Test {
  protected:
    // Call this only after a box has been shown, because back() on an empty list is undefined.
    const MessageBoxRequest& Last() const { return tp.messageBoxes.shown.back(); }
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

TEST_F(MessageBoxesTest, ShowMessageKindOneIsPlainAndOtherKindsCarryTheStopIcon) {
    tp.messageBoxes.queueAnswer(platform::IDOK);
    EXPECT_EQ(ShowMessage(app, 23, 1), platform::IDOK);
    EXPECT_EQ(Last(), (MessageBoxRequest{"Maximum # of lines is 3000", "Message from Korvane",
                                         MbButtons::Ok, MbIcon::None, 1}));
    // Kind 1 is the exception and not the first of a range: 0, 2 and even -1 all get the Stop
    // icon.
    for (int kind : {0, 2, -1}) {
        ShowMessage(app, 45, kind);
        EXPECT_EQ(Last().text, "Problem allocating memory");
        EXPECT_EQ(Last().caption, "Message from Korvane");
        EXPECT_EQ(Last().buttons, MbButtons::Ok);
        EXPECT_EQ(Last().icon, MbIcon::Stop) << "kind " << kind;
    }
}

TEST_F(MessageBoxesTest, ShowMessageShowsNothingOutsideTheTable) {
    // The result 0 differs from IDOK, so a caller can tell that no box was shown. 101 is the first
    // number after the last text.
    EXPECT_EQ(ShowMessage(app, 101, 1), 0);
    EXPECT_EQ(ShowMessage(app, 5000, 0), 0);
    EXPECT_EQ(ShowMessage(app, -3, 1), 0);
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
}

TEST_F(MessageBoxesTest, OkMessageBoxFormatsOneValueWithTheQuestionIcon) {
    OkMessageBox(app, "Line %d holds no symbols", 12);
    EXPECT_EQ(Last(), (MessageBoxRequest{"Line 12 holds no symbols", "Message from Korvane",
                                         MbButtons::Ok, MbIcon::Question, 1}));
}

// The first integer conversion takes the value and anything after it stays as written, so "%d and
// %d" with 3 gives "3 and %d". A "%s" is left alone but does not stop the search for a later "%d".
// The value is treated as 16 bits wide, which turns -1 into 65535 under "%u". Conversions such as
// "%n" must never reach a printf call, since no matching argument exists.
TEST(FormatOneValue, UsesOnlyOneIntegerConversionAndShowsEverythingElseAsWritten) {
    struct Case {
        const char* format;
        int value;
        const char* shown;
    };
    const Case cases[] = {
        {"%d%% done", 5, "5% done"},
        {"%i", -7, "-7"},
        {"[%5d]", 42, "[   42]"},
        {"[%-3d]", 7, "[7  ]"},
        {"%x", 255, "ff"},
        {"%u", -1, "65535"},  // a 16-bit value
        {"%d and %d", 3, "3 and %d"},
        {"%s at %d", 9, "%s at 9"},
        {"%n%p", 1, "%n%p"},
        {"%123d", 1, "%123d"},  // no width beyond two digits
        {"100%", 1, "100%"},
        {"no value", 1, "no value"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatOneValue(c.format, c.value), c.shown) << c.format;
}

TEST_F(MessageBoxesTest, OtherBoxesHaveTheirCaptionsAndIcons) {
    ProblemMessageBox(app, "Symbol date lies outside the chart");
    EXPECT_EQ(Last(), (MessageBoxRequest{"Symbol date lies outside the chart",
                                         "Message from Korvane", MbButtons::Ok, MbIcon::Stop, 1}));
    KvnErrorMsg(app, "Error #GR-03", "Program Error");
    EXPECT_EQ(Last(),
              (MessageBoxRequest{"Error #GR-03", "Program Error", MbButtons::Ok, MbIcon::Stop, 1}));
    MemoryErrMsg(app);
    EXPECT_EQ(Last(), (MessageBoxRequest{"Can't display dialog box", "Message from Korvane",
                                         MbButtons::Ok, MbIcon::Exclamation, 1}));
    // A null format still shows a box, with an empty text. The box before it had a text, so the
    // empty one must belong to this call.
    OkMessageBox(app, nullptr, 1);
    EXPECT_EQ(Last().text, "");
}

// Default-made Services have no message box service. The functions must notice that and answer 0,
// so their callers need no check of their own.
TEST(MessageBoxesWithoutService, ShowNothingAndReturnZero) {
    platform::Services none;
    AppState app(none);
    EXPECT_EQ(ShowMessage(app, 16, 1), 0);
    EXPECT_EQ(ProblemMessageBox(app, "x"), 0);
    EXPECT_EQ(MemoryErrMsg(app), 0);
}

}  // namespace
}  // namespace korvane
