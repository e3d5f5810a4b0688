/*
 * Turns the pages of a chart into PNG, PDF, SVG or metafile output. RenderChart finds the format's
 * writer in a table, loads the chart, checks the page number, sets the font resolution and builds
 * the font catalogues, and then calls the writer. PNG, SVG and PDF pages are drawn by
 * DrawChartPage into memory, and PutInPlace puts the finished bytes on the disk; metafiles come
 * from RenderMetafile, which takes the page from the state. In a run with one file a page, the
 * files already written stay when a later page fails.
 */
#include "batch_render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageLogContext>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "files/batch.h"
#include "files/metaclip.h"
#include "platform/atomic_write.h"
#include "platform/ini_file.h"
#include "platform/qt/qpainter_context.h"
#include "platform/qt/qt_font_enumerator.h"
#include "platform/qt/qt_services.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

// Describes a surface of the given size as a raster printer. The millimetres follow from size and
// resolution: 2550 units at 300 dpi are 2550 * 25.4 / 300 = 215.9, rounded to 216. dpi must not be
// zero.
platform::DeviceCaps VectorCaps(int width, int height, int dpi) {
    platform::DeviceCaps caps;
    caps.technology = platform::Technology::RasterPrinter;
    caps.logPixelsX = dpi;
    caps.logPixelsY = dpi;
    caps.horzRes = width;
    caps.vertRes = height;
    caps.horzSizeMM = static_cast<int>(std::lround(width * 25.4 / dpi));
    caps.vertSizeMM = static_cast<int>(std::lround(height * 25.4 / dpi));
    return caps;
}

// A small image a painter stays open on, for measuring text.
struct MeasuringImage {
    MeasuringImage() : image(16, 16, QImage::Format_RGB32) {
        // Set before the painter opens, so that the painter finds the resolution in place when it
        // begins.
        platform::qt::SetImageDpi(image, kVectorDpi, kVectorDpi);
        image.fill(Qt::white);
        painter.begin(&image);
    }
    ~MeasuringImage() {
        if (painter.isActive()) painter.end();
    }
    // Declared before the painter and so destroyed after it: a painter must not outlive the image
    // it draws on.
    QImage image;
    QPainter painter;
};

// The image base has to stay first in the list. Bases are constructed in that order, and
// QPainterContext is given the painter that MeasuringImage has already opened; on destruction the
// context goes before the painter.
class MeasuringContext : private MeasuringImage, public platform::qt::QPainterContext {
  public:
    MeasuringContext()
        : MeasuringImage(), QPainterContext(painter, VectorCaps(16, 16, kVectorDpi)) {}
};

// The installed fonts, with the printer (for which the pages are drawn) at the resolution
// of the output, so that text takes its point size on the page whatever the resolution.
class ResolutionFontContext : public platform::FontInfoContext {
  public:
    ResolutionFontContext(std::unique_ptr<platform::FontInfoContext> inner, int dpi)
        : inner_(std::move(inner)), dpi_(dpi) {}
    // Only the two resolution fields change; the technology and the extents stay those of the
    // wrapped context.
    platform::DeviceCaps caps() const override {
        platform::DeviceCaps caps = inner_->caps();
        caps.logPixelsX = dpi_;
        caps.logPixelsY = dpi_;
        return caps;
    }
    std::vector<platform::FontFace> faces() override { return inner_->faces(); }
    std::vector<platform::FontFaceSize> sizes(const std::string& face) override {
        return inner_->sizes(face);
    }

  private:
    std::unique_ptr<platform::FontInfoContext> inner_;
    int dpi_;
};

// The pages a render draws.
std::vector<int> PagesToDraw(const BatchCommand& cmd, int pages) {
    std::vector<int> list;
    if (cmd.allPages) {
        for (int p = 1; p <= pages; ++p) list.push_back(p);
    } else {
        // Taken as it stands: RenderChart has already turned down a number above the page count.
        list.push_back(cmd.page);
    }
    return list;
}

// With allPages the name goes through PageFileName even when the chart has a single page.
std::string OutputFor(const BatchCommand& cmd, int page) {
    return cmd.allPages ? PageFileName(cmd.output, page) : cmd.output;
}

// A finished file, put in place through the atomic writer: the older file stays as it was
// unless every byte of the new one is on the disk.
bool PutInPlace(const std::string& file, const QByteArray& bytes, const platform::SinkWrapper& wrap,
                std::string& problem) {
    // A view of the caller's bytes, not a copy, so they must stay unchanged until the write
    // returns.
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    if (platform::WriteFileAtomically(file, data, wrap)) return true;
    problem = BatchWriteProblem(file, "cannot be written");
    return false;
}

std::string NotDrawn(const BatchCommand& cmd, int page) {
    return cmd.chart + ": page " + std::to_string(page) + " could not be drawn";
}

bool RenderPng(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               const platform::SinkWrapper& wrap, std::string& problem) {
    // Checked before any image is allocated; an empty string means that the size is accepted.
    problem = PngSizeProblem(cmd.output, PaperWidthInches(app), PaperHeightInches(app), cmd.dpi);
    if (!problem.empty()) return false;
    const int w = PixelsAcross(PaperWidthInches(app), cmd.dpi);
    const int h = PixelsAcross(PaperHeightInches(app), cmd.dpi);
    for (int page : pages) {
        QImage image(w, h, QImage::Format_RGB32);
        // QImage reports a failed allocation by being null; it does not throw.
        if (image.isNull()) {
            problem = cmd.output + ": no memory for the image";
            return false;
        }
        // The pixels of a new QImage are uninitialised, so the paper has to be painted first.
        image.fill(Qt::white);
        {
            // The inner block destroys the context, and its painter with it, before the image is
            // changed and saved below.
            std::unique_ptr<platform::DrawingContext> dc =
                platform::qt::MakeImageContext(image, cmd.dpi);
            if (!dc || !DrawChartPage(app, *dc, page)) {
                problem = NotDrawn(cmd, page);
                return false;
            }
        }
        // Drawn at the image's own pixel sizes; the file then gives readers the resolution.
        platform::qt::SetImageDpi(image, cmd.dpi, cmd.dpi);
        const std::string file = OutputFor(cmd, page);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // Encoded in memory first, so a failed encoding never touches the file.
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            problem = file + ": cannot be written";
            return false;
        }
        if (!PutInPlace(file, bytes, wrap, problem)) return false;
    }
    return true;
}

bool RenderSvg(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               const platform::SinkWrapper& wrap, std::string& problem) {
    const int w = PixelsAcross(PaperWidthInches(app), kVectorDpi);
    const int h = PixelsAcross(PaperHeightInches(app), kVectorDpi);
    for (int page : pages) {
        const std::string file = OutputFor(cmd, page);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator generator;
        // The buffer is handed over closed; the generator opens it when painting begins.
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(w, h));
        generator.setViewBox(QRect(0, 0, w, h));
        generator.setResolution(kVectorDpi);
        generator.setTitle(QStringLiteral("Korvane chart"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            problem = file + ": cannot be written";
            return false;
        }
        // An SVG has no background of its own: without this rectangle the page would be
        // transparent.
        painter.fillRect(QRect(0, 0, w, h), Qt::white);
        bool drawn = false;
        {
            platform::qt::QPainterContext dc(painter, VectorCaps(w, h, kVectorDpi));
            drawn = DrawChartPage(app, dc, page);
        }
        // Ended whether or not the page was drawn, because the generator writes the document to
        // the buffer at this point and `bytes` is incomplete before it. A page that failed to draw
        // is reported ahead of a failed end.
        const bool ended = painter.end();
        if (!drawn) {
            problem = NotDrawn(cmd, page);
            return false;
        }
        if (!ended) {
            problem = file + ": cannot be written";
            return false;
        }
        if (!PutInPlace(file, bytes, wrap, problem)) return false;
    }
    return true;
}

// All pages share one document under cmd.output, also with allPages. It is put in place after the
// last page, so one failing page means that no new file is written.
bool RenderPdf(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               const platform::SinkWrapper& wrap, std::string& problem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        problem = cmd.output + ": cannot be written";
        return false;
    }
    {
        // The writer and its painter live in this block only, so the document is complete before
        // `bytes` is read below it.
        QPdfWriter writer(&buffer);
        writer.setResolution(kVectorDpi);
        // Page size and margins must be set before the painter begins, or they would miss the
        // first page. ExactMatch keeps the chart's own size instead of snapping it to a standard
        // size close to it, and zero margins make width() and height() cover the whole sheet.
        writer.setPageSize(QPageSize(QSizeF(PaperWidthInches(app), PaperHeightInches(app)),
                                     QPageSize::Inch, QStringLiteral("Chart"),
                                     QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Korvane chart"));
        writer.setCreator(QStringLiteral("Korvane"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            problem = cmd.output + ": cannot be written";
            return false;
        }
        bool first = true;
        for (int page : pages) {
            // painter.begin has already opened the first page, so three pages call newPage twice.
            if (!first && !writer.newPage()) {
                problem = cmd.output + ": cannot be written";
                painter.end();
                return false;
            }
            first = false;
            platform::qt::QPainterContext dc(
                painter, VectorCaps(writer.width(), writer.height(), kVectorDpi));
            if (!DrawChartPage(app, dc, page)) {
                problem = NotDrawn(cmd, page);
                painter.end();
                return false;
            }
        }
        if (!painter.end()) {
            problem = cmd.output + ": cannot be written";
            return false;
        }
    }
    return PutInPlace(cmd.output, bytes, wrap, problem);
}

bool RenderWmf(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               const platform::SinkWrapper& wrap, std::string& problem) {
    for (int page : pages) {
        // RenderMetafile has no page argument: it draws the state's current page, so this must be
        // set before each call. The state is left on the last page drawn.
        app.view.CUR_PAGE = static_cast<std::int16_t>(page);
        const std::string file = OutputFor(cmd, page);
        // 1 is the only result taken as success.
        if (RenderMetafile(app, file, wrap) != 1) {
            problem = BatchWriteProblem(file, "the metafile could not be written");
            return false;
        }
    }
    return true;
}

// The writer of each render format, by the format's row.
struct FormatWriter {
    RenderFormat format;
    bool (*write)(AppState&, const BatchCommand&, const std::vector<int>&,
                  const platform::SinkWrapper&, std::string&);
    bool atOutputDpi;  // text is measured at --dpi, not at the vector resolution
    // Drawn for the chart's printer and measured on it, as the window's export is.
    bool onPrinter;
};

// WriterOf searches by the format field, so the order of the rows does not matter.
constexpr std::array kWriters = {
    FormatWriter{RenderFormat::Png, RenderPng, true, false},
    FormatWriter{RenderFormat::Pdf, RenderPdf, false, false},
    FormatWriter{RenderFormat::Svg, RenderSvg, false, false},
    FormatWriter{RenderFormat::Wmf, RenderWmf, false, true},
};
// Compares the counts, so a format added to kRenderFormats without a row here stops the build.
static_assert(kWriters.size() == kRenderFormats.size(), "every render format has its writer");

// Null for a format without a row; the pointer otherwise leads into the constant table and stays
// valid for the whole run.
const FormatWriter* WriterOf(RenderFormat format) {
    for (const FormatWriter& w : kWriters)
        if (w.format == format) return &w;
    return nullptr;
}

}  // namespace

// Whatever printer is named, there is no area to give, and the empty optional says so.
std::optional<platform::PrintableArea> BatchPrinterInfo::printableArea(const std::string&) {
    return std::nullopt;
}

// Each call makes a context with its own image and painter, owned by the caller.
std::unique_ptr<platform::DrawingContext> BatchPrinterInfo::measuringContext(const std::string&) {
    return std::make_unique<MeasuringContext>();
}

// Both devices start from the screen's fonts, and the printer's name is ignored. For the printer
// the context is wrapped and copies printerDpi as it is now, so a later change does not reach a
// context already open. A failed open is passed on as null.
std::unique_ptr<platform::FontInfoContext> BatchFontEnumerator::open(platform::FontDevice device,
                                                                     const std::string&) {
    std::unique_ptr<platform::FontInfoContext> screen =
        qt_.open(platform::FontDevice::Screen, std::string());
    if (!screen || device == platform::FontDevice::Screen) return screen;
    return std::make_unique<ResolutionFontContext>(std::move(screen), printerDpi);
}

bool RendersForThePrinter(RenderFormat format) {
    const FormatWriter* writer = WriterOf(format);
    return writer != nullptr && writer->onPrinter;
}

bool RenderChart(AppState& app, const BatchCommand& cmd, BatchFontEnumerator& fonts,
                 std::string& problem, const platform::SinkWrapper& wrap) {
    const FormatWriter* writer = WriterOf(cmd.format);
    if (writer == nullptr) return false;
    if (!LoadBatchChart(app, cmd.chart, cmd.templatePath, problem)) return false;
    const int pages = BatchPageCount(app);
    // Page 4 of a chart with 3 pages gives "there is no page 4 (the chart has 3 pages)". With
    // allPages the number in cmd.page is not looked at.
    if (!cmd.allPages && cmd.page > pages) {
        problem = cmd.chart + ": there is no page " + std::to_string(cmd.page) +
                  " (the chart has " + std::to_string(pages) + (pages == 1 ? " page)" : " pages)");
        return false;
    }
    // Set before the catalogues are built, since an open font context keeps the value it was
    // given. A PNG at --dpi 96 gets 96; a PDF gets 300 whatever --dpi says.
    fonts.printerDpi = writer->atOutputDpi ? cmd.dpi : kVectorDpi;
    BuildBatchFontCatalogues(app);
    return writer->write(app, cmd, PagesToDraw(cmd, pages), wrap, problem);
}

}  // namespace korvane
