/*
 * Puts a picture on the system clipboard in several formats at once, or a plain bitmap, and reads
 * a picture back. Writing skips empty formats, then looks at the clipboard again to learn whether
 * the data arrived. Reading gathers into a local picture and hands it over only if some format had
 * content. Without a GUI application object, all three methods return false.
 */
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt/qt_services.h"

namespace korvane::platform::qt {

namespace {

QByteArray ToBytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

std::vector<std::uint8_t> FromBytes(const QByteArray& bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// QGuiApplication::clipboard() needs a GUI application, so a console application object, or none
// at all, gives null here.
QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

}  // namespace

bool QtClipboard::setPicture(const ClipboardPicture& picture) {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return false;
    if (picture.metafile.empty() && picture.svg.empty() && picture.png.empty()) return false;
    auto data = std::make_unique<QMimeData>();
    if (!picture.metafile.empty()) {
        data->setData(kWmfMimeType, ToBytes(picture.metafile));
        // The size travels as decimal text in its own format, for example "2540 1200"; getPicture
        // splits it at the space.
        data->setData(kPictureSizeMimeType, QByteArray::number(picture.sizeHiMetric.cx) + ' ' +
                                                QByteArray::number(picture.sizeHiMetric.cy));
    }
    if (!picture.svg.empty()) data->setData(kSvgMimeType, QByteArray::fromStdString(picture.svg));
    if (!picture.png.empty()) data->setData(kPngMimeType, ToBytes(picture.png));
    // The names are copied first because setMimeData takes ownership of the data object, which
    // must not be touched afterwards.
    const QStringList offered = data->formats();
    clipboard->setMimeData(data.release());
    const QMimeData* now = clipboard->mimeData();
    if (!now) return false;
    for (const QString& format : offered)
        if (!now->hasFormat(format)) return false;
    return true;
}

bool QtClipboard::setBitmapPng(const std::vector<std::uint8_t>& png) {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard || png.empty()) return false;
    QImage image = QImage::fromData(ToBytes(png), "PNG");
    if (image.isNull()) return false;
    clipboard->setImage(image);
    const QMimeData* now = clipboard->mimeData();
    return now && now->hasImage();
}

bool QtClipboard::getPicture(ClipboardPicture& picture) const {
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data) return false;
    ClipboardPicture got;
    if (data->hasFormat(kWmfMimeType)) {
        got.metafile = FromBytes(data->data(kWmfMimeType));
        const QList<QByteArray> size = data->data(kPictureSizeMimeType).split(' ');
        // Anything but two parts, including a missing size format, leaves the default size in
        // place.
        if (size.size() == 2) got.sizeHiMetric = Size{size[0].toInt(), size[1].toInt()};
    }
    if (data->hasFormat(kSvgMimeType)) got.svg = data->data(kSvgMimeType).toStdString();
    if (data->hasFormat(kPngMimeType)) {
        got.png = FromBytes(data->data(kPngMimeType));
    } else if (data->hasImage()) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        // Other programs may offer only a decoded image; it is encoded as PNG in memory, and a
        // failed save leaves png empty.
        if (qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG"))
            got.png = FromBytes(encoded);
    }
    if (got.metafile.empty() && got.svg.empty() && got.png.empty()) return false;
    picture = std::move(got);
    return true;
}

}  // namespace korvane::platform::qt
