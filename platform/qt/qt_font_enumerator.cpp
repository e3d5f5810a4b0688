/*
 * Describes a screen or a printer as a DeviceCaps and lists the fonts measured for it. The open
 * method picks the device; OpenScreen and PrinterContext fill the caps, and the QtInfoContext
 * built from them keeps that copy and no link to the QScreen or QPrinter. Its faces and sizes
 * methods both measure through Measure, in pixels, so the one device value that affects a
 * measurement is logPixelsY, which turns point sizes into ems. Without a running QGuiApplication
 * the result is null.
 */
#include "platform/qt/qt_font_enumerator.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/font_faces.h"
#include "platform/printing.h"
#include "platform/qt/qt_printing.h"

namespace korvane::platform::qt {

namespace {

// The reference em of the record reported for a scalable face.
constexpr int kReferenceEm = 32;

// The faces every installation of the old platform offered, by their classic names.
constexpr std::array<std::string_view, 7> kClassicFaces = {"Roman",   "Modern",  "Script", "Helv",
                                                           "Tms Rmn", "Courier", "System"};

// Both halves are filled from the same QFontMetrics, so the height and width in logFont agree with
// those in metrics.
struct Measured {
    Font logFont;
    TextMetrics metrics;
};

// Metrics of a face at an em of the given pixels. Pixel sizes keep the result independent
// of the resolution Qt assumes for the paint device.
Measured Measure(const QString& family, int emPixels) {
    QFont qf(family);
    // Qt rejects a pixel size of 0 or less, so a tiny point size that rounds down to 0 is measured
    // at 1.
    qf.setPixelSize(std::max(1, emPixels));
    QFontMetrics fm(qf);
    Measured m;
    m.metrics.height = fm.height();
    m.metrics.ascent = fm.ascent();
    m.metrics.descent = fm.descent();
    // The part of the cell beyond the em: a 37 pixel cell at em 32 gives 5. A cell shorter than
    // its em gives 0, not a negative leading.
    m.metrics.internalLeading = std::max(0, fm.height() - emPixels);
    m.metrics.externalLeading = std::max(0, fm.leading());
    m.metrics.aveCharWidth = fm.averageCharWidth();
    m.metrics.maxCharWidth = fm.maxWidth();
    m.logFont.face = family.toStdString();
    // A positive height means the cell height, not the em. ToQFont reads it the same way and
    // searches for the em that gives this cell.
    m.logFont.height = fm.height();
    m.logFont.width = fm.averageCharWidth();
    return m;
}

// Nothing is cached here: each call to faces or sizes asks the font database again and measures
// anew.
class QtInfoContext : public FontInfoContext {
  public:
    explicit QtInfoContext(DeviceCaps caps) : caps_(caps) {}

    DeviceCaps caps() const override { return caps_; }

    std::vector<FontFace> faces() override {
        std::vector<FontFace> out;
        // The classic faces come first: charts and templates name them, and the drawing
        // backends map them to installed faces of the same metrics.
        for (std::string_view classic : kClassicFaces) {
            // The resolved name serves the measuring only. The entry carries the classic name in
            // both name and logFont.face, and sizes resolves it again when it is passed back.
            const QString installed = QString::fromStdString(ResolveFaceName(classic));
            Measured m = Measure(installed, kReferenceEm);
            FontFace face;
            face.name = std::string(classic);
            face.type = kScalableFontType;
            face.logFont = m.logFont;
            face.logFont.face = face.name;
            face.metrics = m.metrics;
            out.push_back(std::move(face));
        }
        const QStringList families = QFontDatabase::families();
        for (const QString& family : families) {
            // Private families, such as the system interface fonts on macOS, are not meant to be
            // chosen by the user.
            if (QFontDatabase::isPrivateFamily(family)) continue;
            FontFace face;
            face.name = family.toStdString();
            const bool scalable = QFontDatabase::isSmoothlyScalable(family);
            face.type = scalable ? kScalableFontType : kRasterFontType;
            // A raster face is measured at the first size Qt lists for it, since it may not exist
            // at the reference em. With 10 points at 96 dpi the em is 13. If no size is listed,
            // the reference em stays.
            int em = kReferenceEm;
            if (!scalable) {
                const QList<int> points = QFontDatabase::pointSizes(family);
                if (!points.isEmpty()) em = EmOf(points.front());
            }
            Measured m = Measure(family, em);
            face.logFont = m.logFont;
            face.metrics = m.metrics;
            out.push_back(std::move(face));
        }
        return out;
    }

    // Accepts classic and installed names alike, as both pass through ResolveFaceName. The result
    // is empty when Qt lists no sizes for the family.
    std::vector<FontFaceSize> sizes(const std::string& face) override {
        std::vector<FontFaceSize> out;
        const QString family = QString::fromStdString(ResolveFaceName(face));
        for (int points : QFontDatabase::pointSizes(family)) {
            if (points <= 0) continue;
            Measured m = Measure(family, EmOf(points));
            out.push_back({m.logFont, m.metrics});
        }
        return out;
    }

  private:
    // A point is 1/72 inch, so 12 points give an em of 16 pixels at 96 dpi and 100 at 600 dpi.
    int EmOf(int points) const {
        return static_cast<int>(std::lround(points * caps_.logPixelsY / 72.0));
    }

    DeviceCaps caps_;
};

int Rounded(double v) {
    return static_cast<int>(std::lround(v));
}

std::unique_ptr<FontInfoContext> OpenScreen() {
    // QScreen data exists only while a QGuiApplication does, so this test has to come before
    // primaryScreen.
    if (QGuiApplication::instance() == nullptr) return nullptr;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return nullptr;
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    // At least 1, because EmOf multiplies by the resolution and a 0 would collapse all sizes to
    // one.
    caps.logPixelsX = std::max(1, Rounded(screen->logicalDotsPerInchX()));
    caps.logPixelsY = std::max(1, Rounded(screen->logicalDotsPerInchY()));
    caps.horzRes = screen->geometry().width();
    caps.vertRes = screen->geometry().height();
    caps.horzSizeMM = Rounded(screen->physicalSize().width());
    caps.vertSizeMM = Rounded(screen->physicalSize().height());
    // The cap keeps the shift within an int: a depth of 32 counts as 24 and gives 16777216
    // colours, a depth of 1 gives 2.
    caps.numColors = 1 << std::min(24, screen->depth());
    return std::make_unique<QtInfoContext>(caps);
}

// Declared ahead because OpenPrinter calls it before its definition.
std::unique_ptr<FontInfoContext> PrinterContext(QPrinter& printer);

// The printer the chart is printed and measured on (the PDF-file printer, with the fonts of
// its resolution, when the system has no default).
std::unique_ptr<FontInfoContext> OpenPrinter(const std::string& name) {
    if (QGuiApplication::instance() == nullptr) return nullptr;
    // The printer lives only until this function returns, so PrinterContext must copy what it
    // needs and not keep the reference.
    const std::unique_ptr<QPrinter> printer = MakeQPrinter(name);
    if (printer == nullptr) return nullptr;
    return PrinterContext(*printer);
}

std::unique_ptr<FontInfoContext> PrinterContext(QPrinter& printer) {
    DeviceCaps caps;
    caps.technology = Technology::RasterPrinter;
    caps.logPixelsX = std::max(1, printer.logicalDpiX());
    caps.logPixelsY = std::max(1, printer.logicalDpiY());
    // The printable area inside the margins, not the whole sheet. The millimetre size below is
    // taken from the same area, so the two stay in proportion: 8 inches at 300 dpi are 2400 pixels
    // and 203 mm.
    const QRect pagePixels = printer.pageLayout().paintRectPixels(printer.resolution());
    caps.horzRes = pagePixels.width();
    caps.vertRes = pagePixels.height();
    const QRectF pageMM = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    caps.horzSizeMM = Rounded(pageMM.width());
    caps.vertSizeMM = Rounded(pageMM.height());
    // The colour value equals the 24 bit cap used for screens; any other mode, greyscale included,
    // reports 2.
    caps.numColors = printer.colorMode() == QPrinter::Color ? 16777216 : 2;
    return std::make_unique<QtInfoContext>(caps);
}

}  // namespace

std::unique_ptr<FontInfoContext> QtFontEnumerator::open(FontDevice device,
                                                        const std::string& printer) {
    // The printer name is ignored for the screen.
    return device == FontDevice::Screen ? OpenScreen() : OpenPrinter(printer);
}

}  // namespace korvane::platform::qt
