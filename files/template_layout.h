#pragma once
// The layout of the current template file ("KV30B") that its writer and its reader share:
// the text-style groups in file order and the byte limits of the string fields.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/app_state.h"
#include "shell/text_styles.h"

namespace korvane {

inline constexpr char kTemplateTag[] = "KV30B";

inline constexpr int kStyleFaceWriteLimit = 30;   // faces are written with their first 30
inline constexpr int kStyleFaceReadLimit = 55;    // longer names make the file damaged
inline constexpr int kDateRowFaceReadLimit = 60;  // the date-heading rows allow 60
inline constexpr int kColumnHeadingLimit = 60;
inline constexpr int kTodayStringLimit = 30;
inline constexpr int kLegendTextLimit = 50;
inline constexpr int kMonthNameLimit = 19;
inline constexpr int kMonthAbbrLimit = 7;
inline constexpr int kDayAbbrLimit = 8;
inline constexpr int kLetterLimit = 3;
inline constexpr int kPageWordLimit = 9;
inline constexpr std::size_t kMaxNameChars = 18;  // month and weekday names keep 18
inline constexpr std::size_t kMaxDayAbbrChars = 7;
inline constexpr std::size_t kMaxFaceChars = kFaceNameBytes - 1;

// The kinds of style group whose reading rules differ from the rest.
enum class StyleKind { Plain, Title1, GlobalText, DateRow };

// One text style as the template holds it: face, size, style word, colour, underline; the
// column headings carry their two heading lines in front.
struct StyleGroup {
    std::string* font;
    std::int16_t* size;
    std::int16_t* boldItal;
    std::int16_t* color;
    std::int16_t* under;
    StyleKind kind = StyleKind::Plain;
    std::string* headingA = nullptr;
    std::string* headingB = nullptr;
};

// The group of one text element as the templates of every version hold it: a column heading
// carries its two heading lines in front, and the kind follows the element.
StyleGroup StyleGroupOf(ChartFormat& f, TextElement element);
// The same without the underline word, which the older versions do not hold.
StyleGroup StyleGroupWithoutUnderline(ChartFormat& f, TextElement element);

// The sixteen style groups (the date-heading rows counting four) in file order.
std::vector<StyleGroup> TemplateStyleGroups(AppState& app);

}  // namespace korvane
