/*
 * Backs the test services with plain members: calls log or store what they are given and answer
 * from values the test has set. Settings share one key form for reading and writing, and the clock
 * works out dates by arithmetic alone, without the machine's time zone.
 */
#include "platform/testing/test_services.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace korvane::platform::testing {

CivilDateTime TestClock::localTime(std::int64_t ms) const {
    // Days since 1970-01-01 to the civil date (the proleptic Gregorian calendar).
    constexpr std::int64_t kMsPerDay = 86400000;
    std::int64_t days = ms / kMsPerDay;
    std::int64_t rest = ms % kMsPerDay;
    // Division truncates toward zero, so times before 1970 need a correction: -1 ms becomes day -1
    // with 86399999 ms, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    // Years are counted from 1 March, which puts the leap day last, in eras of 400 years or 146097
    // days.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Here mp is 0 for March. A doy of 306 gives mp 10, day 1 and month 1, and the year goes up by
    // one for January and February.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    const int seconds = static_cast<int>(rest / 1000);
    return CivilDateTime{CivilDate{year, month, day}, seconds / 3600, seconds / 60 % 60,
                         seconds % 60};
}

int TestMessageBoxes::show(const MessageBoxRequest& request) {
    shown.push_back(request);
    if (answers.empty()) return IDOK;
    int a = answers.front();
    answers.pop_front();
    return a;
}

void TestMainWindow::setScrollRange(ScrollBar bar, int, int maxPos) {
    (bar == ScrollBar::Horizontal ? hRangeMax : vRangeMax) = maxPos;
}

void TestMainWindow::setScrollPos(ScrollBar bar, int pos) {
    (bar == ScrollBar::Horizontal ? hPos : vPos) = pos;
}

DrawingContext* TestMainWindow::getWindowDC() {
    if (refuseWindowDC) return nullptr;
    ++windowDcHeld;
    return &windowDc;
}

void TestMainWindow::releaseWindowDC(DrawingContext* dc) {
    // A foreign pointer or a surplus release is ignored, so the count never drops below zero here.
    if (dc == &windowDc && windowDcHeld > 0) --windowDcHeld;
}

void TestMainWindow::showDateWindow(Point at, const std::string& first, const std::string& second) {
    dateWindowShown = true;
    dateWindowAt = at;
    dateWindowFirst = first;
    dateWindowSecond = second;
}

bool TestClipboard::setPicture(const ClipboardPicture& p) {
    // A refusal leaves the earlier content in place.
    if (refuse) return false;
    picture = p;
    return true;
}

bool TestClipboard::setBitmapPng(const std::vector<std::uint8_t>& png) {
    if (refuse) return false;
    bitmap = png;
    return true;
}

bool TestClipboard::getPicture(ClipboardPicture& p) const {
    if (!picture) return false;
    p = *picture;
    return true;
}

namespace {
std::string lowerKey(const std::string& section, const std::string& key) {
    // The newline keeps "ab" with "c" apart from "a" with "bc".
    std::string k = section + "\n" + key;
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}
}  // namespace

std::string MemorySettings::getString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
    auto it = values.find(lowerKey(section, key));
    return it == values.end() ? defaultValue : it->second;
}

int MemorySettings::getInt(const std::string& section, const std::string& key,
                           int defaultValue) const {
    auto it = values.find(lowerKey(section, key));
    if (it == values.end()) return defaultValue;
    const char* s = it->second.c_str();
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // Leading digits are enough: "12abc" reads as 12, while text with no number gives the default.
    return end == s ? defaultValue : static_cast<int>(v);
}

bool MemorySettings::has(const std::string& section, const std::string& key) const {
    return values.count(lowerKey(section, key)) != 0;
}

bool MemorySettings::writeString(const std::string& section, const std::string& key,
                                 const std::string& value) {
    values[lowerKey(section, key)] = value;
    return true;
}

}  // namespace korvane::platform::testing
