#pragma once
// Reading chart and template files: the version each file's first five bytes name, the reader
// of that version, and what happens around it (settings reset, messages, line count).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane {

// A reader of one chart version: reads the file after its tag into the stores; the result is
// the reader's (a negative one makes the caller show message 47).
using ChartReader = int (*)(AppState& app, FieldReader& in, bool merge);
using TemplateReader = int (*)(AppState& app, FieldReader& in);

struct ChartVersion {
    std::string_view tag;  // five bytes, compared without regard to case
    int versno;
    ChartReader reader;  // nullptr: a version this program can't read yet
};

struct TemplateVersion {
    std::string_view tag;
    int versno;
    TemplateReader reader;  // nullptr: a version this program can't read yet
};

// The chart version a tag names; nullptr for a tag of no version.
const ChartVersion* ChartVersionOfTag(std::string_view tag);

// The template version a tag names: "KV30 " is the older version, every other tag is read as
// the current one.
const TemplateVersion& TemplateVersionOfTag(std::string_view tag);

// Reads a chart held in `bytes`. A tag this program can't read changes nothing and shows a
// message (47 for an unknown tag). Otherwise, unless merging, every setting goes back to its
// start-up value first; the reader's failure shows message 47; the line count ends rounded up
// to whole pages. The result: 1 read, 0 read in part (the line store ran out), -1 failed
// after a partial read (the chart holds what was read), -2 nothing read.
int ReadChartBytes(AppState& app, std::span<const std::uint8_t> bytes, bool merge);

// The chart file command's read (Open Chart, the command line): reads the file at `path`.
// 1 when the chart now comes from the file, whole or in part; 0 when nothing was read (the
// file can't be opened or is of a version this program can't read; the chart is unchanged).
// The chart's name and its flags are the caller's.
int ReadChartFile(AppState& app, const std::string& path, bool merge);

// Reads a template held in `bytes` by its version's reader, without messages of its own
// except for a version this program can't read. 0 when read, -1 when not, -2 for a version
// this program can't read (its message has been shown).
int ReadTemplateBytes(AppState& app, std::span<const std::uint8_t> bytes);

// Open Template: reads the template file at `path` and applies it to the current chart. On
// success TemplateName becomes `path`, bNamedTemplate is set and bNeedSaveTemplate cleared;
// a file that can't be read shows message 47 and leaves every setting as it was before.
// 1 when the file was read or its reading attempted, 0 when it can't be opened.
int ReadTemplateFile(AppState& app, const std::string& path);

}  // namespace korvane
