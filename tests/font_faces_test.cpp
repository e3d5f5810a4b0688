/*
 * Checks how ResolveFaceName turns a requested font name into a face name: classic names become an
 * installed face, found by comparing the whole name without regard to case, and other names come
 * back as given.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/font_faces.h"

using korvane::platform::ResolveFaceName;

TEST(FontFaces, ClassicNamesMapToMetricCompatibleFaces) {
    struct Case {
        const char* classic;
        const char* installed;
    };
    const Case cases[] = {
        {"Roman", "Liberation Serif"},
        {"TMS RMN", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"Helv", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Swiss", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Modern", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"Script", "DejaVu Serif"},
    };
    // The streamed name tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(ResolveFaceName(c.classic), c.installed) << c.classic;
}

TEST(FontFaces, MatchIgnoresCaseButNotSpelling) {
    EXPECT_EQ(ResolveFaceName("ROMAN"), "Liberation Serif");
    EXPECT_EQ(ResolveFaceName("tms rmn"), "Liberation Serif");
    EXPECT_EQ(ResolveFaceName("cOURIER nEW"), "Liberation Mono");
    // Near misses are other faces: they pass through for the font system to resolve.
    EXPECT_EQ(ResolveFaceName("Roman "), "Roman ");
    EXPECT_EQ(ResolveFaceName("Helv2"), "Helv2");
    EXPECT_EQ(ResolveFaceName("Tms"), "Tms");
}

TEST(FontFaces, OtherNamesPassThroughUnchanged) {
    EXPECT_EQ(ResolveFaceName("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(ResolveFaceName("Liberation Serif"), "Liberation Serif");
    EXPECT_EQ(ResolveFaceName(""), "");
    // The explicit length of 11 keeps the zero byte and the x behind it. Built from the bare
    // literal, the string would end after the 9 letters of Wingdings and could not show that
    // nothing is cut.
    EXPECT_EQ(ResolveFaceName(std::string("Wingdings\0x", 11)), std::string("Wingdings\0x", 11));
}
