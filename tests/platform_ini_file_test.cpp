/*
 * Tests a reader and writer of sectioned key=value settings files against real files on disk, and
 * the choice of that file's path. Most tests put a file in place with write, change one key
 * through writeString and compare the whole file through contents, so a lost comment, blank line
 * or line end shows up. An IniFile answers reads from what it has loaded, so a second IniFile on
 * the same path is used to prove what reached the disk. ParseLeadingInt and SettingsFilePath touch
 * no files and are tested without the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;
using korvane::platform::EnvironmentLookup;
using korvane::platform::IniFile;
using korvane::platform::ParseLeadingInt;
using korvane::platform::SettingsFilePath;

// Each test gets a fresh directory of its own.
class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvane-ini-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so the string must be writable and holds the
        // real name only after this call. A failure here is fatal, and the test body is then not
        // run.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps CR LF exactly as given. The stream is a temporary, so the file is flushed
    // and closed before the path is returned. An existing file is truncated, which tests use to
    // imitate a change by another program.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    // An empty file and one that cannot be opened both give an empty string.
    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Returns only the permission bits, following symbolic links. A failed stat gives 0, which
    // matches none of the modes expected below.
    static unsigned mode(const fs::path& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777u : 0u;
    }
    // Counts the entries directly in d, links and subdirectories included, so a leftover temporary
    // file raises the count.
    int filesIn(const fs::path& d) {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
        return n;
    }

    fs::path dir;
};

// Holds the awkward cases on purpose: blanks round a key and its value, quotes guarding a final
// blank, an empty value, a repeated key, and a section that returns later in other case. Tests
// search for pieces of this text, so changing it means changing their offsets too.
const char* const kWinIni =
    "; settings of the chart program\n"
    "[windows]\n"
    "device=Laser,HPPCL,LPT1:\n"
    "\n"
    "[Korvane]\n"
    "  Charts = /home/ann/Korvane  \n"
    "help=\"/usr/share/korvane/help \"\n"
    "empty=\n"
    "charts=/second/occurrence\n"
    "\n"
    "; international settings\n"
    "[intl]\n"
    "iDate=1\n"
    "sDate=.\n"
    "[KORVANE]\n"
    "extra=merged\n";

TEST_F(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
    IniFile ini(write("win.ini", kWinIni));
    EXPECT_EQ(ini.getString("korvane", "CHARTS", "c:"),
              "/home/ann/Korvane");  // trimmed, first wins
    EXPECT_EQ(ini.getString("Korvane", "help", "c:"),
              "/usr/share/korvane/help ");                   // quotes dropped
    EXPECT_EQ(ini.getString("Korvane", "empty", "c:"), "");  // present but empty: not the default
    // This key stands under the later [KORVANE], so sections whose names differ only in case act
    // as one.
    EXPECT_EQ(ini.getString("Korvane", "extra", ""), "merged");
    EXPECT_EQ(ini.getString("Korvane", "missing", "c:"), "c:");
    EXPECT_EQ(ini.getString("nosection", "charts", "c:"), "c:");
    EXPECT_EQ(ini.getString("windows", "device", ""), "Laser,HPPCL,LPT1:");
    EXPECT_EQ(ini.getInt("INTL", "idate", 0), 1);
    // iMeasure is not in the file; the 1 is the default handed in.
    EXPECT_EQ(ini.getInt("intl", "iMeasure", 1), 1);
    EXPECT_TRUE(ini.has("intl", "SDATE"));
    EXPECT_FALSE(ini.has("intl", "settings of the chart program"));  // comments are no keys
}

TEST_F(IniFileTest, MissingFileOrEmptyPathGivesDefaults) {
    IniFile missing((dir / "none" / "win.ini").string());
    EXPECT_EQ(missing.getString("Korvane", "charts", "c:"), "c:");
    EXPECT_EQ(missing.getInt("intl", "idate", 2), 2);
    IniFile nowhere("");
    EXPECT_EQ(nowhere.getString("Korvane", "charts", "c:"), "c:");
    // An empty path leaves nowhere to write, so the write reports failure while reads still give
    // defaults.
    EXPECT_FALSE(nowhere.writeString("Korvane", "charts", "/x"));
}

TEST(ParseLeadingInt, ReadsLeadingDigitsWithAnOptionalSign) {
    struct Case {
        const char* text;
        int expected;
    };
    // The fallback -99 is told apart from a real 0: "0x10" stops at the x after reading 0, but
    // "abc" has no digit at all. A blank may come before the sign but not after it, and numbers
    // too large for an int are clamped to its limits.
    const Case cases[] = {{"12", 12},
                          {"-3", -3},
                          {"+4", 4},
                          {"12abc", 12},
                          {" 7", 7},
                          {"0x10", 0},
                          {"abc", -99},
                          {"", -99},
                          {"-", -99},
                          {"- 5", -99},
                          {"99999999999", INT_MAX},
                          {"-99999999999", INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(ParseLeadingInt(c.text, -99), c.expected) << c.text;
}

TEST_F(IniFileTest, ChangingAValueKeepsEveryOtherByte) {
    std::string path = write("win.ini", kWinIni);
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("KORVANE", "charts", "/data/charts"));
    std::string expected = kWinIni;
    // The 19 characters are the 17 of the old path and the two blanks after it, which go with the
    // old value. The blanks round the key stay, and so does the second charts line.
    expected.replace(expected.find("/home/ann/Korvane  "), 19, "/data/charts");
    EXPECT_EQ(contents(path), expected);
    EXPECT_EQ(ini.getString("Korvane", "charts", ""), "/data/charts");
    EXPECT_EQ(IniFile(path).getString("Korvane", "charts", ""), "/data/charts");
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSection) {
    std::string path = write("win.ini", kWinIni);
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("windows", "spooler", "yes"));
    ASSERT_TRUE(ini.writeString("intl", "iMeasure", "0"));
    std::string expected = kWinIni;
    // The + 1 steps past the line end of device=, so the new key lands before the blank line and
    // not after it.
    expected.insert(expected.find("\n\n[Korvane]") + 1, "spooler=yes\n");
    // "sDate=.\n" is 8 characters long, so this is the start of the next line, ahead of [KORVANE].
    expected.insert(expected.find("sDate=.\n") + 8, "iMeasure=0\n");
    EXPECT_EQ(contents(path), expected);
}

TEST_F(IniFileTest, MissingSectionIsAddedAtTheEndAfterABlankLine) {
    std::string path = write("win.ini", "[windows]\r\ndevice=Laser\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("Korvane", "charts", "/home/ann/Korvane"));
    // The file's CR LF line ends are kept for the new lines too.
    EXPECT_EQ(contents(path),
              "[windows]\r\ndevice=Laser\r\n\r\n[Korvane]\r\ncharts=/home/ann/Korvane\r\n");

    // The mark must not hide the first heading and must stay in front after a write. The last line
    // has to be ended before the blank line is added, or the new section would run on from x=1.
    std::string noEnd =
        write("other.ini", "\xEF\xBB\xBF[a]\nx=1");  // byte order mark, no final newline
    IniFile other(noEnd);
    EXPECT_EQ(other.getString("A", "x", ""), "1");
    ASSERT_TRUE(other.writeString("b", "y", "2"));
    EXPECT_EQ(contents(noEnd), "\xEF\xBB\xBF[a]\nx=1\n\n[b]\ny=2\n");
}

TEST_F(IniFileTest, WritingCreatesTheDirectoryAndAPrivateFile) {
    fs::path path = dir / "config" / "korvane" / "win.ini";
    // Neither config nor korvane exists yet, so the write has to make both. A new file starts with
    // the heading, without a blank line before it.
    IniFile ini(path.string());
    ASSERT_TRUE(ini.writeString("Korvane", "charts", "/home/ann/Korvane"));
    EXPECT_EQ(contents(path), "[Korvane]\ncharts=/home/ann/Korvane\n");
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(dir / "config"), 0700u);
    EXPECT_EQ(filesIn(path.parent_path()), 1);  // no temporary file left behind
}

TEST_F(IniFileTest, ReplacingKeepsPermissionsAndFollowsSymbolicLinks) {
    std::string real = write("real.ini", "[intl]\nidate=0\n");
    ::chmod(real.c_str(), 0644);
    // The link's target is relative to the link's own directory, so it finds real.ini whatever the
    // working directory is.
    fs::create_symlink("real.ini", dir / "link.ini");
    IniFile ini((dir / "link.ini").string());
    ASSERT_TRUE(ini.writeString("intl", "idate", "2"));
    // is_symlink looks at the link itself, so this fails if the write put a plain file in the
    // link's place.
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(contents(real), "[intl]\nidate=2\n");
    // 0644 differs from the 0600 of a newly created file, so it shows that the old mode was
    // carried over.
    EXPECT_EQ(mode(real), 0644u);
    EXPECT_EQ(filesIn(dir), 2);
}

TEST_F(IniFileTest, WritingStartsFromTheFileAsItIsNow) {
    std::string path = write("win.ini", "[intl]\nidate=0\n");
    IniFile ini(path);
    write("win.ini", "[intl]\nidate=0\nsdate=-\n");  // changed by someone else meanwhile
    // The loaded copy is still the old one; the write below reads the file again first, which
    // keeps the foreign sdate line and makes it visible here.
    EXPECT_FALSE(ini.has("intl", "sdate"));
    ASSERT_TRUE(ini.writeString("intl", "idate", "1"));
    EXPECT_EQ(contents(path), "[intl]\nidate=1\nsdate=-\n");
    EXPECT_EQ(ini.getString("intl", "sdate", ""), "-");

    write("win.ini", "[intl]\nidate=2\n");
    ini.reload();
    EXPECT_EQ(ini.getInt("intl", "idate", 0), 2);
}

TEST_F(IniFileTest, ValuesReadBackExactlyAsWritten) {
    std::string path = write("win.ini", "");
    IniFile ini(path);
    // All values go to the same key, so each write also replaces the form left by the one before.
    // Blanks and quotes are normally stripped on reading, so such values need a stored form that
    // survives it. The default tells a stored empty value from an absent key.
    for (const std::string value : {" padded ", "\"quoted\"", "'single'", "", "a=b;c", "\""}) {
        ASSERT_TRUE(ini.writeString("s", "k", value)) << value;
        EXPECT_EQ(IniFile(path).getString("s", "k", "default"), value);
    }
}

TEST_F(IniFileTest, RefusesWhatWouldBreakTheFileAndLeavesItUntouched) {
    std::string path = write("win.ini", kWinIni);
    IniFile ini(path);
    // A line break in a value would plant a section of its own.
    EXPECT_FALSE(ini.writeString("Korvane", "help", "x\n[Korvane]\ncharts=/etc"));
    EXPECT_FALSE(ini.writeString("Korvane", "help", "x\ry"));
    // These names would read back as something else: a=b as key a, [x as a heading, ;x as a
    // comment, and blanks as no name.
    EXPECT_FALSE(ini.writeString("Korvane", "a=b", "1"));
    EXPECT_FALSE(ini.writeString("Korvane", "  ", "1"));
    EXPECT_FALSE(ini.writeString("Korvane", "[x", "1"));
    EXPECT_FALSE(ini.writeString("Korvane", ";x", "1"));
    EXPECT_FALSE(ini.writeString("a]b", "k", "1"));
    EXPECT_FALSE(ini.writeString("", "k", "1"));
    // The length 3 is needed: without it the string would end at the NUL and become the valid key
    // k.
    EXPECT_FALSE(ini.writeString("Korvane", std::string("k\0x", 3), "1"));
    EXPECT_EQ(contents(path), kWinIni);
    EXPECT_EQ(ini.getString("Korvane", "charts", ""), "/home/ann/Korvane");
}

TEST_F(IniFileTest, AFileThatCannotBeReadOrReplacedIsNotOverwritten) {
    fs::create_directory(dir / "win.ini");  // the path names a directory
    IniFile notAFile((dir / "win.ini").string());
    EXPECT_EQ(notAFile.getString("Korvane", "charts", "c:"), "c:");
    // Reading falls back to the default, but writing must refuse, since what is there could not be
    // read.
    EXPECT_FALSE(notAFile.writeString("Korvane", "charts", "/x"));
    EXPECT_TRUE(fs::is_directory(dir / "win.ini"));

    write("plain", "not a directory");
    // A directory cannot be made below a plain file, so creating the parent fails and the file
    // must stay as it was.
    IniFile underAFile((dir / "plain" / "win.ini").string());
    EXPECT_FALSE(underAFile.writeString("Korvane", "charts", "/x"));
    EXPECT_EQ(contents(dir / "plain"), "not a directory");
}

TEST(SettingsFilePath, PrefersTheExplicitFileThenXdgThenHome) {
    using Env = std::map<std::string, std::string>;
    // The map is captured by value, so the returned function still works after a temporary map is
    // gone. An unset name gives an empty string, the same as one set to nothing.
    auto lookup = [](Env env) -> EnvironmentLookup {
        return [env](const std::string& name) {
            auto it = env.find(name);
            return it == env.end() ? std::string() : it->second;
        };
    };
    const Env all{{"KORVANE_WININI", "/tmp/my.ini"},
                  {"XDG_CONFIG_HOME", "/home/ann/.cfg"},
                  {"HOME", "/home/ann"}};
    EXPECT_EQ(SettingsFilePath(lookup(all)), "/tmp/my.ini");
    Env noExplicit = all;
    noExplicit["KORVANE_WININI"] = "";  // set but empty counts as not set
    EXPECT_EQ(SettingsFilePath(lookup(noExplicit)), "/home/ann/.cfg/korvane/win.ini");
    EXPECT_EQ(SettingsFilePath(lookup({{"HOME", "/home/ann"}})),
              "/home/ann/.config/korvane/win.ini");
    // A relative XDG_CONFIG_HOME is not a valid place.
    EXPECT_EQ(SettingsFilePath(lookup({{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/ann"}})),
              "/home/ann/.config/korvane/win.ini");
    // With no variable set there is no place at all; an IniFile given this empty path serves
    // defaults and refuses writes.
    EXPECT_EQ(SettingsFilePath(lookup({})), "");
}

}  // namespace
