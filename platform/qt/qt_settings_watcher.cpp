#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

namespace {

// Events of one save come in bursts (truncate, write, rename); they are taken together.
constexpr int kSettleMs = 50;
// A settings file is small; a larger one is compared by size and time only.
constexpr qint64 kMaxCompared = 4 * 1024 * 1024;

}  // namespace

SettingsWatcher::SettingsWatcher(const std::string& path, std::function<void()> onChange)
    : path_(QFileInfo(ToQString(path)).absoluteFilePath()),
      onChange_(std::move(onChange)),
      watcher_(std::make_unique<QFileSystemWatcher>()),
      settle_(std::make_unique<QTimer>()) {
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    QObject::connect(settle_.get(), &QTimer::timeout, [this] { check(); });
    QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged,
                     [this](const QString&) { settle_->start(); });
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged,
                     [this](const QString&) { settle_->start(); });
    last_ = read();
    // The directory tells when an editor replaces or recreates the file.
    const QString dir = QFileInfo(path_).absolutePath();
    if (QFileInfo(dir).isDir()) watcher_->addPath(dir);
    watch();
}

SettingsWatcher::~SettingsWatcher() = default;

SettingsWatcher::Snapshot SettingsWatcher::read() const {
    Snapshot s;
    QFileInfo info(path_);
    s.exists = info.isFile();
    if (!s.exists) return s;
    if (info.size() > kMaxCompared) {
        s.contents = QByteArray::number(info.size()) + ' ' +
                     QByteArray::number(info.lastModified().toMSecsSinceEpoch());
        return s;
    }
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) s.contents = file.readAll();
    return s;
}

void SettingsWatcher::watch() {
    // A file that was replaced is a new file: the watch on the old one has gone with it.
    if (QFileInfo(path_).isFile() && !watcher_->files().contains(path_)) watcher_->addPath(path_);
}

void SettingsWatcher::check() {
    watch();
    Snapshot now = read();
    if (now == last_) return;
    last_ = std::move(now);
    if (onChange_) onChange_();
}

}  // namespace korvane::platform::qt
