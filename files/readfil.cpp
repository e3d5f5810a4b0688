/*
 * Picks a reader by the first five bytes of a chart or template and runs it with the steps all
 * versions share. ReadChartFile and ReadTemplateFile load the bytes; ReadChartBytes and
 * ReadTemplateBytes look up the tag and call the reader through its function pointer. A chart is
 * refused before anything changes, and once its reader has started, what was read stays. A
 * template is read straight into the live settings, so ReadTemplateFile keeps a copy in
 * TemplateSettings to put back on failure.
 */
#include "files/readfil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "files/file_bytes.h"
#include "files/rdfilev2.h"
#include "files/rdtmp30b.h"
#include "files/rdv30a.h"
#include "files/rdv30b.h"
#include "files/rdv30c.h"
#include "files/readtmp.h"
#include "files/wait_cursor.h"
#include "platform/text.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "shell/init.h"
#include "shell/okmessag.h"
#include "shell/packline.h"

namespace korvane {

namespace {

// Templates have their own numbering: the current template is KV30B with 32, the current chart
// KV30C with 33.
constexpr int kCurrentTemplateVersion = 32;

// Every version has its reader; a version without one would be reported as unreadable.
constexpr std::array<ChartVersion, 7> kChartVersions = {{
    {"KORVA", 10, &RdFileV2},
    {"KV2C ", 21, &RdFileV2},
    {"KV214", 21, &RdFileV2},
    {"KV30 ", 30, &RdFileV3},
    {"KV30A", 31, &RdFileV30A},
    {"KV30B", 32, &RdFileV30B},
    {"KV30C", 33, &RdFileV30C},
}};

constexpr TemplateVersion kOlderTemplate = {"KV30 ", 30, &RdTmp};
constexpr TemplateVersion kCurrentTemplate = {"KV30B", kCurrentTemplateVersion, &RdTmpV30B};

bool SameTag(std::string_view a, std::string_view b) {
    return platform::EqualNoCase(a, b);
}

std::string_view TagOf(std::span<const std::uint8_t> bytes) {
    // Too few bytes give an empty tag, which is in no row of kChartVersions but falls to the
    // current version for templates. The view points into `bytes` and lasts only as long as they
    // do.
    if (bytes.size() < kTagBytes) return {};
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), kTagBytes);
}

void ShowOlderVersion(AppState& app, std::string_view tag) {
    // Tags are padded to five bytes, so "KV30 " is shown as "KV30".
    std::string name(tag);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    ProblemMessageBox(app, "Files of the older version \"" + name + "\" can not be read yet");
}

// Every setting a template holds, kept so that a template that can't be read changes nothing.
struct TemplateSettings {
    explicit TemplateSettings(const AppState& app)
        : format(app.format),
          calendar(app.calendar),
          names(app.names),
          Mag_Factor(app.view.Mag_Factor),
          LegEnts(app.view.LegEnts),
          bHideTaskLinks(app.view.bHideTaskLinks) {}

    void Restore(AppState& app) const {
        app.format = format;
        app.calendar = calendar;
        app.names = names;
        app.view.Mag_Factor = Mag_Factor;
        app.view.LegEnts = LegEnts;
        app.view.bHideTaskLinks = bHideTaskLinks;
        // Putting the values back doesn't alter what is on screen, so the menu checks and the
        // window are brought into line here. Menu and window may be absent.
        CheckZoomMenuItem(app, Mag_Factor);
        if (app.sys.menu) app.sys.menu->checkItem(kCmdPageNumbers, format.bPageNo != 0);
        if (app.sys.window) app.sys.window->invalidate(std::nullopt, true);
    }

    ChartFormat format;
    Calendar calendar;
    NameTables names;
    std::int16_t Mag_Factor;
    std::int16_t LegEnts;
    std::int16_t bHideTaskLinks;
};

}  // namespace

// The pointer leads into a constant table, so callers may keep it and never free it.
const ChartVersion* ChartVersionOfTag(std::string_view tag) {
    for (const ChartVersion& v : kChartVersions) {
        if (SameTag(v.tag, tag)) return &v;
    }
    return nullptr;
}

const TemplateVersion& TemplateVersionOfTag(std::string_view tag) {
    return SameTag(kOlderTemplate.tag, tag) ? kOlderTemplate : kCurrentTemplate;
}

int ReadChartBytes(AppState& app, std::span<const std::uint8_t> bytes, bool merge) {
    // The tag decides before anything changes: a file no reader takes leaves the chart and its
    // settings as they were.
    const std::string_view tag = TagOf(bytes);
    const ChartVersion* version = ChartVersionOfTag(tag);
    if (!version) {
        ShowMessage(app, kMsgProblemReadingFile, kStopMessage);
        return -2;
    }
    if (!version->reader) {
        ShowOlderVersion(app, version->tag);
        return -2;
    }
    // A version-2 chart brings its own format and toolbox: it opens, but never merges.
    if (merge && IsVersion2Chart(version->versno)) return RefuseVersion2Merge(app);

    // Comes after every refusal above, since from here on the old settings are gone.
    if (!merge) initvars(app);
    FieldReader in(bytes);
    // TagOf only looked at the tag; this moves the reader past it to the first field.
    in.GetTag();
    int result = 0;
    {
        WaitCursor wait(app);
        PackLines(app, 0);
        result = version->reader(app, in, merge);
    }
    // The chart's version, not that of the template its reader loaded.
    app.files.versno = version->versno;
    if (result < 0) ShowMessage(app, kMsgProblemReadingFile, kStopMessage);
    // Runs whatever the result, because lines read before a failure remain in the chart.
    PackLines(app, 1);
    return result;
}

int ReadChartFile(AppState& app, const std::string& path, bool merge) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxChartFileBytes, bytes)) return 0;
    // Only -2 left the chart untouched. After -1 it already holds part of the file, so the caller
    // is told 1.
    return ReadChartBytes(app, bytes, merge) == -2 ? 0 : 1;
}

int ReadTemplateBytes(AppState& app, std::span<const std::uint8_t> bytes) {
    const TemplateVersion& version = TemplateVersionOfTag(TagOf(bytes));
    if (!version.reader) {
        ShowOlderVersion(app, version.tag);
        return -2;
    }
    FieldReader in(bytes);
    in.GetTag();
    app.files.versno = version.versno;
    // Stops a file too short to hold a tag, which the lookup took for the current version.
    if (in.ranOut()) return -1;
    return version.reader(app, in) < 0 ? -1 : 0;
}

int ReadTemplateFile(AppState& app, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxTemplateFileBytes, bytes)) return 0;
    // Must be taken before ReadTemplateBytes, whose reader changes settings as it goes.
    const TemplateSettings before(app);
    int result = 0;
    {
        WaitCursor wait(app);
        result = ReadTemplateBytes(app, bytes);
    }
    if (result < 0) {
        before.Restore(app);
        // For -2 the message has been shown already.
        if (result == -1) ShowMessage(app, kMsgProblemReadingFile, kStopMessage);
        return 1;
    }
    app.files.TemplateName = path;
    app.files.bNamedTemplate = true;
    app.files.bNeedSaveTemplate = false;
    return 1;
}

}  // namespace korvane
