#pragma once
// Small services of the platform: today's date and the time, the user's locale defaults,
// cursors, the clipboard, the help viewer and starting another program. The core never reads
// a clock or a locale by itself, so every test decides what "today", "now" and the user's
// habits are.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace korvane::platform {

struct CivilDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// A date with the time of day, as the user's clock shows it.
struct CivilDateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual CivilDate today() const = 0;
    // Milliseconds since 1970-01-01 00:00 UTC by the system's clock, which may be set back.
    virtual std::int64_t wallMs() const = 0;
    // Milliseconds of a clock that never goes back, for measuring intervals.
    virtual std::int64_t steadyMs() const = 0;
    // A time of wallMs() as the user's local date and time.
    virtual CivilDateTime localTime(std::int64_t wallMs) const = 0;
};

// What the user's locale says when the settings file names no international settings.
struct LocaleDefaults {
    int dateOrder = 0;  // 0 month-day-year, 1 day-month-year, 2 year-month-day
    char dateSeparator = '/';
    bool metric = false;
};

class UserLocale {
  public:
    virtual ~UserLocale() = default;
    virtual LocaleDefaults defaults() const = 0;
};

enum class CursorShape { Arrow, IBeam, Cross, HourGlass, Add, Paste, Connect, Insert };

class Cursors {
  public:
    virtual ~Cursors() = default;
    virtual void setCursor(CursorShape shape) = 0;
    virtual CursorShape cursor() const = 0;
};

// One representation of a clipboard picture: a Windows metafile picture (its bytes and its
// size in hundredths of a millimetre), SVG text, or an image encoded as PNG.
struct ClipboardPicture {
    std::vector<std::uint8_t> metafile;
    Size sizeHiMetric;
    std::string svg;
    std::vector<std::uint8_t> png;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // False when the clipboard refused the data.
    virtual bool setPicture(const ClipboardPicture& picture) = 0;
    virtual bool setBitmapPng(const std::vector<std::uint8_t>& png) = 0;
    virtual bool getPicture(ClipboardPicture& picture) const = 0;
};

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens the help file at its index; false when it cannot be shown.
    virtual bool showIndex(const std::string& helpFile) = 0;
};

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts the program with the given arguments (no shell); 0 when it started, else an
    // error code.
    virtual int exec(const std::string& program, const std::vector<std::string>& args) = 0;
};

}  // namespace korvane::platform
