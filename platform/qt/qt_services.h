#pragma once
// The small platform services over Qt: clipboard, help viewer, starting programs, today's
// date, the user's locale, cursors, and the watcher that reports changes of the settings file.
#include <QByteArray>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system_services.h"

class QFileSystemWatcher;
class QTimer;

namespace korvane::platform::qt {

// MIME types of the clipboard picture. The size in hundredths of a millimetre travels as
// "cx cy" text under a type of the program's own.
inline constexpr const char* kWmfMimeType = "image/x-wmf";
inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kPngMimeType = "image/png";
inline constexpr const char* kPictureSizeMimeType = "application/x-korvane-picture-size";

// The system clipboard. setPicture offers every representation the picture has in one
// QMimeData; false when there is nothing to offer or the clipboard did not take it.
class QtClipboard : public Clipboard {
  public:
    bool setPicture(const ClipboardPicture& picture) override;
    bool setBitmapPng(const std::vector<std::uint8_t>& png) override;
    // Any of the three representations; an image of another program counts as PNG.
    bool getPicture(ClipboardPicture& picture) const override;
};

// Shows an HTML help file in a non-modal browser window, one window reused for every call.
class QtHelpViewer : public HelpViewer {
  public:
    explicit QtHelpViewer(QWidget* parent = nullptr);
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;
    // False when the file does not exist or cannot be read.
    bool showIndex(const std::string& helpFile) override;
    QTextBrowser* window() const { return browser_; }

  private:
    QPointer<QWidget> parent_;
    QPointer<QTextBrowser> browser_;
};

// Starts a program detached with an argument list, never through a shell. 0 when it
// started, 2 when the program cannot be found, 1 when it could not be started.
class QtLauncher : public ProgramLauncher {
  public:
    int exec(const std::string& program, const std::vector<std::string>& args) override;
};

class QtClock : public Clock {
  public:
    CivilDate today() const override;
    std::int64_t wallMs() const override;
    std::int64_t steadyMs() const override;
    CivilDateTime localTime(std::int64_t wallMs) const override;
};

// The system locale's habits: the date order and separator of its short date format, and
// the metric measure unless it measures in US units.
class QtLocale : public UserLocale {
  public:
    LocaleDefaults defaults() const override;
};
LocaleDefaults LocaleDefaultsOf(const QLocale& locale);

// The eight cursor shapes on one widget. The hourglass is shown over the whole program
// (an override cursor) until another shape is set. The four chart cursors are drawn here.
class QtCursors : public Cursors {
  public:
    explicit QtCursors(QWidget* widget);
    ~QtCursors() override;
    QtCursors(const QtCursors&) = delete;
    QtCursors& operator=(const QtCursors&) = delete;
    void setCursor(CursorShape shape) override;
    CursorShape cursor() const override { return shape_; }

  private:
    QPointer<QWidget> widget_;
    CursorShape shape_ = CursorShape::Arrow;
    bool waiting_ = false;
};

// Calls onChange when the settings file's contents change: written in place, replaced by
// an editor (written elsewhere and renamed over it), removed or created again. A burst of
// file events gives one call; events that leave the contents as they were give none.
class SettingsWatcher {
  public:
    SettingsWatcher(const std::string& path, std::function<void()> onChange);
    ~SettingsWatcher();
    SettingsWatcher(const SettingsWatcher&) = delete;
    SettingsWatcher& operator=(const SettingsWatcher&) = delete;

  private:
    struct Snapshot {
        bool exists = false;
        QByteArray contents;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot read() const;
    void watch();
    void check();

    QString path_;
    std::function<void()> onChange_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    std::unique_ptr<QTimer> settle_;
    Snapshot last_;
};

}  // namespace korvane::platform::qt
