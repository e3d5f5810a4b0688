/*
 * Shows a local help file in a text browser window, created on the first successful request and
 * reused afterwards. An empty name or a file that cannot be read returns false before any window
 * is touched.
 */
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

QtHelpViewer::QtHelpViewer(QWidget* parent) : parent_(parent) {}

QtHelpViewer::~QtHelpViewer() {
    // A window of our own; one owned by the parent goes with it.
    if (browser_ && !browser_->parent()) delete browser_;
}

bool QtHelpViewer::showIndex(const std::string& helpFile) {
    const QFileInfo file(ToQString(helpFile));
    if (helpFile.empty() || !file.isFile() || !file.isReadable()) return false;
    if (!browser_) {
        browser_ = new QTextBrowser(parent_);
        // Without this flag a browser with a parent would be embedded in it instead of being its
        // own window.
        browser_->setWindowFlag(Qt::Window);
        browser_->setOpenExternalLinks(true);
        browser_->resize(720, 540);
    }
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    // The title belongs to the loaded document, so it is read after setSource.
    const QString title = browser_->documentTitle();
    browser_->setWindowTitle(title.isEmpty() ? file.fileName() : title);
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return true;
}

}  // namespace korvane::platform::qt
