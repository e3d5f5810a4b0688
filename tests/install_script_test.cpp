// The installation script: the block it is read into, fields, sections and references.
#include <gtest/gtest.h>

#include <string>

#include "install/script.h"

namespace korvane::install {
namespace {

using namespace std::string_literals;

// Each kept line ends in one NUL, and NUL NUL 0x1A closes the block, so "k=v" becomes k=v, three
// NULs and 0x1A, while an empty script gives just the closing three bytes.
TEST(InstallScript, TransformKeepsQuotedTextAndDropsTheRest) {
    struct Case {
        const char* what;
        std::string text;
        // The block holds NULs, so expected values need the s suffix; a plain literal would be cut
        // at its first NUL. Text after \0 must not begin with an octal digit, which would join the
        // escape.
        std::string block;
    };
    const Case cases[] = {
        {"blanks and tabs go outside quotes, stay inside", "a = \"b \tc\" , d\n",
         "a=\"b \tc\",d\0\0\0\x1a"s},
        {"carriage returns and blank lines go", "a\r\n\r\n  \n\tb\r\n", "a\0b\0\0\0\x1a"s},
        {"a comment ends at the line end; inside quotes it is text", "a;note\n\"x;y\" ; z\n",
         "a\0\"x;y\"\0\0\0\x1a"s},
        {"a section header gets an empty line before it", "[one]\nk=v\n[Two]\n",
         "\0[one]\0k=v\0\0[Two]\0\0\0\x1a"s},
        {"the last line needs no line end", "k=v", "k=v\0\0\0\x1a"s},
        {"an open quote ends with its line", "a=\"x ; y\nb = c\n", "a=\"x ; y\0b=c\0\0\0\x1a"s},
        {"an empty script", "", "\0\0\x1a"s},
    };
    for (const Case& c : cases) EXPECT_EQ(TransformScript(c.text), c.block) << c.what;
}

// Field 0 is the key before an unquoted "="; the comma-separated values count from 1 whether or
// not there is a key.
TEST(InstallScript, FieldsByNumber) {
    struct Case {
        std::string line;
        int n;
        // No value means the field is absent, an empty string that it is there but blank: "a,,c"
        // has an empty field 2.
        std::optional<std::string> field;
    };
    const Case cases[] = {
        {"key=one,two", 0, "key"},
        {"key=one,two", 1, "one"},
        {"key=one,two", 2, "two"},
        {"key=one,two", 3, std::nullopt},
        {"one,two", 0, std::nullopt},
        {"one,two", 1, "one"},
        {"\"a, b = c\",d", 1, "a, b = c"},
        {"\"k=x\"=v", 0, "k=x"},
        {"a,,c", 2, ""},
        {"a,\"two  \"", 2, "two"},
        {"", 1, ""},
        {"a", -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptField(c.line, c.n), c.field) << c.line << " " << c.n;
}

TEST(InstallScript, SectionsAndReferences) {
    const Script script(
        TransformScript("[Needed.Space]\nMinSpace = 1200\n[data]\n"
                        "defdir=\"/opt/k\"\nother\n[needed.space]\nx=2\n"
                        "[\"My group\"]\nitem\n"));
    EXPECT_EQ(script.lookup("needed.space.minspace"), "1200");  // split at the last "."
    EXPECT_EQ(script.lookup("needed.space.x"), "2");            // a section read twice is one
    EXPECT_EQ(script.lookup("data.defdir"), "/opt/k");
    EXPECT_EQ(script.lookup("data.none"), std::nullopt);
    EXPECT_EQ(script.lookup("nodot"), std::nullopt);
    // Section names match in any case. A section's lines keep their quotes, which lookup takes off
    // the value.
    EXPECT_EQ(script.section("DATA"), (std::vector<std::string>{"defdir=\"/opt/k\"", "other"}));
    EXPECT_TRUE(script.section("missing").empty());
    EXPECT_EQ(script.section("my group"), std::vector<std::string>{"item"});  // quotes dropped
}

}  // namespace
}  // namespace korvane::install
