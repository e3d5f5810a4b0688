#pragma once
// Test backends of the platform services: scripted answers in, a log of what was shown out.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/testing/recording_context.h"

namespace korvane::platform::testing {

// Answers message boxes from a queue (IDOK when the queue is empty) and logs each box.
class TestMessageBoxes : public MessageBoxes {
  public:
    int show(const MessageBoxRequest& request) override;
    void queueAnswer(int answer) { answers.push_back(answer); }
    // The texts of the boxes shown so far, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const MessageBoxRequest& box : shown) out.push_back(box.text);
        return out;
    }

    std::deque<int> answers;
    std::vector<MessageBoxRequest> shown;
};

class TestMainWindow : public MainWindow {
  public:
    void setTitle(const std::string& t) override { titleText = t; }
    std::string title() const override { return titleText; }
    void invalidate(std::optional<Rect> rect, bool erase) override {
        invalidated.push_back({rect, erase});
    }
    Size clientSize() const override { return client; }
    void setScrollRange(ScrollBar bar, int minPos, int maxPos) override;
    void setScrollPos(ScrollBar bar, int pos) override;
    void moveToolbox(Point p) override { toolboxPos = p; }
    void showToolbox(bool shown) override { toolboxShown = shown; }
    void invalidateToolbox(std::optional<Rect> rect) override {
        toolboxInvalidated.push_back(rect);
    }
    void setIcon(int index) override { icon = index; }
    void setEnabled(bool e) override { enabled = e; }
    void requestClose() override { ++closeRequests; }
    Size systemCharCell() const override { return charCell; }
    DrawingContext* getWindowDC() override;
    void releaseWindowDC(DrawingContext* dc) override;
    void showDateWindow(Point at, const std::string& first, const std::string& second) override;
    void hideDateWindow() override { dateWindowShown = false; }
    void takeFocus() override { ++focusTaken; }

    struct Invalidation {
        std::optional<Rect> rect;
        bool erase;
    };
    std::string titleText;
    std::vector<Invalidation> invalidated;
    Size client{1000, 700};
    Size charCell{8, 16};
    int hRangeMax = 0, vRangeMax = 0, hPos = 0, vPos = 0;
    Point toolboxPos;
    bool toolboxShown = false;
    std::vector<std::optional<Rect>> toolboxInvalidated;  // in the order asked
    int icon = 0;
    bool enabled = true;
    int closeRequests = 0;

    // What was drawn on the window outside repaints; windowDcHeld counts open gets, and
    // refuseWindowDC makes every get fail.
    RecordingContext windowDc;
    int windowDcHeld = 0;
    bool refuseWindowDC = false;
    // The date window.
    bool dateWindowShown = false;
    Point dateWindowAt;
    std::string dateWindowFirst;
    std::string dateWindowSecond;
    int focusTaken = 0;
};

class TestCursors : public Cursors {
  public:
    void setCursor(CursorShape s) override { shape = s; }
    CursorShape cursor() const override { return shape; }
    CursorShape shape = CursorShape::Arrow;
};

class TestClipboard : public Clipboard {
  public:
    bool setPicture(const ClipboardPicture& p) override;
    bool setBitmapPng(const std::vector<std::uint8_t>& png) override;
    bool getPicture(ClipboardPicture& p) const override;
    bool refuse = false;
    std::optional<ClipboardPicture> picture;
    std::vector<std::uint8_t> bitmap;
};

class TestHelpViewer : public HelpViewer {
  public:
    bool showIndex(const std::string& file) override {
        opened.push_back(file);
        return available;
    }
    bool available = true;
    std::vector<std::string> opened;
};

class TestLauncher : public ProgramLauncher {
  public:
    int exec(const std::string& program, const std::vector<std::string>& args) override {
        started.push_back({program, args});
        return result;
    }
    struct Start {
        std::string program;
        std::vector<std::string> args;
    };
    int result = 0;
    std::vector<Start> started;
};

// The date and the two clocks are whatever the test sets; local time is UTC.
class TestClock : public Clock {
  public:
    CivilDate today() const override { return date; }
    std::int64_t wallMs() const override { return wall; }
    std::int64_t steadyMs() const override { return steady; }
    CivilDateTime localTime(std::int64_t ms) const override;
    CivilDate date{2026, 12, 22};
    std::int64_t wall = 1798243200000;  // 2026-12-26 00:00 UTC
    std::int64_t steady = 0;
};

class TestLocale : public UserLocale {
  public:
    LocaleDefaults defaults() const override { return values; }
    LocaleDefaults values;
};

// A settings file held in memory: sections and keys without regard to case.
class MemorySettings : public SettingsFile {
  public:
    std::string getString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override;
    int getInt(const std::string& section, const std::string& key, int defaultValue) const override;
    bool has(const std::string& section, const std::string& key) const override;
    bool writeString(const std::string& section, const std::string& key,
                     const std::string& value) override;
    void reload() override {}

    std::map<std::string, std::string> values;  // "section\nkey" in lower case
};

}  // namespace korvane::platform::testing
