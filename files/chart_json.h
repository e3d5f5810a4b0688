#pragma once
// A chart as JSON, for scripts and tests that want to look into a chart file without the
// program's window: its tag and template name as the file holds them, dates, titles, page
// layout, every line up to the last used one with its symbols, and the free-text items.
#include <string>
#include <string_view>

#include "shell/app_state.h"

namespace korvane {

// What the chart file itself says, before the reader has looked for its template.
struct ChartFileHead {
    std::string tag;           // the first five bytes
    std::string templateName;  // as stored; "" for a version-2 chart, which names none
};

// The head of a chart file's bytes; a file too short for a field leaves it empty.
ChartFileHead ReadChartFileHead(std::string_view bytes);

// The chart in `app` as one JSON object (UTF-8; texts that are not UTF-8 are read as
// Windows-1252), ending in a line break:
// {"tag", "template", "start":[m,d,y], "end":[m,d,y], "current":[m,d,y], "fixed_current",
//  "titles":[3], "lines_per_page", "pages", "lines":[{"texts":[3], "offset":[type,days],
//  "symbols":[{"type", "date":[m,d,y], "hour", "text", "conn":[[to,type],[to,type]],
//  "links":[[line,slot,type],[line,slot,type]]}]}], "free_texts":[{"box":[l,t,r,b], "page",
//  "border", "back", "color", "face", "size", "style", "under", "text"}]}
std::string ChartToJson(const AppState& app, const ChartFileHead& head);

// A text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace korvane
