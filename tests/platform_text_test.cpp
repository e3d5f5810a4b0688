#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

using korvane::platform::CharacterCount;
using korvane::platform::FirstCharacters;

// "é" is two bytes and "€" three: a cut never ends inside either, and each counts once.
TEST(FirstCharacters, CountsCharactersAndNeverSplitsASequence) {
    struct Case {
        std::string text;
        int count;
        std::string kept;
    };
    const Case cases[] = {
        {"Monday", 3, "Mon"},
        {"Monday", 6, "Monday"},
        {"Monday", 60, "Monday"},
        {"Monday", 0, ""},
        {"Monday", -1, "Monday"},  // no limit
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9"},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
        {"5 \xE2\x82\xAC net", 3, "5 \xE2\x82\xAC"},
        // A stray continuation byte starts no character, so it stays with the one before.
        {"a\x80"
         "bc",
         1, "a\x80"},
        {"", 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.count));
        EXPECT_EQ(FirstCharacters(c.text, c.count), c.kept);
        if (c.count >= 0 && c.kept.size() < c.text.size()) {
            EXPECT_EQ(CharacterCount(c.kept), c.count);
        }
    }
}

TEST(CharacterCount, CountsEachSequenceOnce) {
    EXPECT_EQ(CharacterCount(""), 0);
    EXPECT_EQ(CharacterCount("plan"), 4);
    EXPECT_EQ(CharacterCount("\xC3\xA9t\xC3\xA9"), 3);
    EXPECT_EQ(CharacterCount("\xE2\x82\xAC\xF0\x9F\x93\x85"), 2);
}

}  // namespace
