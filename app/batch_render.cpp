#include "batch_render.h"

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
#include "files/batch_csv.h"
#include "files/metaclip.h"
#include "platform/ini_file.h"
#include "platform/qt/qpainter_context.h"
#include "platform/qt/qt_font_enumerator.h"
#include "platform/qt/qt_services.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

constexpr const char* kProgramName = kBatchProgramName;
constexpr int kVectorDpi = 300;       // device units per inch of PDF, SVG and measuring
constexpr int kMaxImageSide = 20000;  // pixels; larger pages are refused, not attempted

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
        image.setDotsPerMeterX(static_cast<int>(std::lround(kVectorDpi / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(kVectorDpi / 0.0254)));
        image.fill(Qt::white);
        painter.begin(&image);
    }
    ~MeasuringImage() {
        if (painter.isActive()) painter.end();
    }
    QImage image;
    QPainter painter;
};

class MeasuringContext : private MeasuringImage, public platform::qt::QPainterContext {
  public:
    MeasuringContext()
        : MeasuringImage(), QPainterContext(painter, VectorCaps(16, 16, kVectorDpi)) {}
};

// Metafile output measures its text on a printer; a run without printers measures on an
// image at a printer's resolution.
class BatchPrinterInfo : public platform::PrinterInfo {
  public:
    std::optional<platform::PrintableArea> printableArea(const std::string&) override {
        return std::nullopt;
    }
    std::unique_ptr<platform::DrawingContext> measuringContext(const std::string&) override {
        return std::make_unique<MeasuringContext>();
    }
};

// The installed fonts, with the printer (for which the pages are drawn) at the resolution
// of the output, so that text takes its point size on the page whatever the resolution.
class ResolutionFontContext : public platform::FontInfoContext {
  public:
    ResolutionFontContext(std::unique_ptr<platform::FontInfoContext> inner, int dpi)
        : inner_(std::move(inner)), dpi_(dpi) {}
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

class BatchFontEnumerator : public platform::FontEnumerator {
  public:
    std::unique_ptr<platform::FontInfoContext> open(platform::FontDevice device,
                                                    const std::string&) override {
        std::unique_ptr<platform::FontInfoContext> screen =
            qt_.open(platform::FontDevice::Screen, std::string());
        if (!screen || device == platform::FontDevice::Screen) return screen;
        return std::make_unique<ResolutionFontContext>(std::move(screen), printerDpi);
    }
    int printerDpi = kVectorDpi;

  private:
    platform::qt::QtFontEnumerator qt_;
};

// The pages a render draws.
std::vector<int> PagesToDraw(const BatchCommand& cmd, int pages) {
    std::vector<int> list;
    if (cmd.allPages) {
        for (int p = 1; p <= pages; ++p) list.push_back(p);
    } else {
        list.push_back(cmd.page);
    }
    return list;
}

std::string OutputFor(const BatchCommand& cmd, int page) {
    return cmd.allPages ? PageFileName(cmd.output, page) : cmd.output;
}

int PixelsFor(double inches, int dpi) {
    return static_cast<int>(std::lround(inches * dpi));
}

bool RenderPng(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               std::string& problem) {
    const int w = PixelsFor(PaperWidthInches(app), cmd.dpi);
    const int h = PixelsFor(PaperHeightInches(app), cmd.dpi);
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
        problem = cmd.output + ": a page of " + std::to_string(w) + " x " + std::to_string(h) +
                  " pixels is too large; ask for a lower --dpi";
        return false;
    }
    for (int page : pages) {
        QImage image(w, h, QImage::Format_RGB32);
        if (image.isNull()) {
            problem = cmd.output + ": no memory for the image";
            return false;
        }
        image.fill(Qt::white);
        {
            std::unique_ptr<platform::DrawingContext> dc =
                platform::qt::MakeImageContext(image, cmd.dpi);
            if (!dc || !DrawChartPage(app, *dc, page)) {
                problem = cmd.chart + ": page " + std::to_string(page) + " could not be drawn";
                return false;
            }
        }
        const std::string file = OutputFor(cmd, page);
        if (!image.save(QString::fromStdString(file), "PNG")) {
            problem = file + ": cannot be written";
            return false;
        }
    }
    return true;
}

bool RenderSvg(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               std::string& problem) {
    const int w = PixelsFor(PaperWidthInches(app), kVectorDpi);
    const int h = PixelsFor(PaperHeightInches(app), kVectorDpi);
    for (int page : pages) {
        const std::string file = OutputFor(cmd, page);
        QSvgGenerator generator;
        generator.setFileName(QString::fromStdString(file));
        generator.setSize(QSize(w, h));
        generator.setViewBox(QRect(0, 0, w, h));
        generator.setResolution(kVectorDpi);
        generator.setTitle(QStringLiteral("Korvane chart"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            problem = file + ": cannot be written";
            return false;
        }
        painter.fillRect(QRect(0, 0, w, h), Qt::white);
        bool drawn = false;
        {
            platform::qt::QPainterContext dc(painter, VectorCaps(w, h, kVectorDpi));
            drawn = DrawChartPage(app, dc, page);
        }
        painter.end();
        if (!drawn) {
            problem = cmd.chart + ": page " + std::to_string(page) + " could not be drawn";
            return false;
        }
    }
    return true;
}

bool RenderPdf(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               std::string& problem) {
    QPdfWriter writer(QString::fromStdString(cmd.output));
    writer.setResolution(kVectorDpi);
    writer.setPageSize(QPageSize(QSizeF(PaperWidthInches(app), PaperHeightInches(app)),
                                 QPageSize::Inch, QStringLiteral("Chart"), QPageSize::ExactMatch));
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
        if (!first) writer.newPage();
        first = false;
        platform::qt::QPainterContext dc(painter,
                                         VectorCaps(writer.width(), writer.height(), kVectorDpi));
        if (!DrawChartPage(app, dc, page)) {
            problem = cmd.chart + ": page " + std::to_string(page) + " could not be drawn";
            painter.end();
            return false;
        }
    }
    if (!painter.end()) {
        problem = cmd.output + ": cannot be written";
        return false;
    }
    return true;
}

bool RenderWmf(AppState& app, const BatchCommand& cmd, const std::vector<int>& pages,
               std::string& problem) {
    for (int page : pages) {
        app.view.CUR_PAGE = static_cast<std::int16_t>(page);
        const std::string file = OutputFor(cmd, page);
        if (RenderMetafile(app, file) != 1) {
            problem = file + ": the metafile could not be written";
            return false;
        }
    }
    return true;
}

bool Render(AppState& app, const BatchCommand& cmd, BatchFontEnumerator& fonts,
            std::string& problem) {
    if (!LoadBatchChart(app, cmd.chart, cmd.templatePath, problem)) return false;
    const int pages = BatchPageCount(app);
    if (!cmd.allPages && cmd.page > pages) {
        problem = cmd.chart + ": there is no page " + std::to_string(cmd.page) +
                  " (the chart has " + std::to_string(pages) + (pages == 1 ? " page)" : " pages)");
        return false;
    }
    fonts.printerDpi = cmd.format == RenderFormat::Png ? cmd.dpi : kVectorDpi;
    BuildBatchFontCatalogues(app);
    const std::vector<int> list = PagesToDraw(cmd, pages);
    switch (cmd.format) {
        case RenderFormat::Png:
            return RenderPng(app, cmd, list, problem);
        case RenderFormat::Svg:
            return RenderSvg(app, cmd, list, problem);
        case RenderFormat::Pdf:
            return RenderPdf(app, cmd, list, problem);
        case RenderFormat::Wmf:
            return RenderWmf(app, cmd, list, problem);
    }
    return false;
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, int& argc, char** argv) {
    // The CSV exchange shares this run's set-up; it draws nothing.
    std::optional<CsvBatchCommand> csv;
    BatchParse parse;
    if (IsCsvBatchOption(args.front())) {
        CsvBatchParse csvParse = ParseCsvBatchArguments(args);
        if (!csvParse.command) {
            SayBatchProblem(csvParse.problem + " (see " + kProgramName + " --help)");
            return kBatchExitProblem;
        }
        csv = std::move(csvParse.command);
        parse.command = BatchCommand{};
    } else {
        parse = ParseBatchArguments(args);
    }
    if (!parse.command) {
        SayBatchProblem(parse.problem + " (see " + kProgramName + " --help)");
        return kBatchExitProblem;
    }
    const BatchCommand& cmd = *parse.command;

    // Drawing needs the toolkit's fonts, never a display.
    std::optional<QGuiApplication> gui;
    QuietToolkitMessages();
    if (cmd.kind == BatchKind::Render) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        gui.emplace(argc, argv);
    }

    BatchPlatform batch;
    BatchFontEnumerator fonts;
    BatchPrinterInfo printers;
    if (gui) {
        batch.services.fonts = &fonts;
        batch.services.printers = &printers;
    }
    auto app = batch.prepareState();

    std::string problem;
    bool ok = false;
    if (csv) {
        ok = RunCsvBatch(*app, *csv, problem);
    } else {
        switch (cmd.kind) {
            case BatchKind::Dump:
                ok = DumpChart(*app, cmd.chart, std::cout, problem);
                break;
            case BatchKind::Convert:
                ok = ConvertChart(*app, cmd.chart, cmd.output, problem);
                break;
            case BatchKind::Render:
                ok = Render(*app, cmd, fonts, problem);
                break;
        }
    }
    if (!ok) {
        SayBatchProblem(problem);
        return kBatchExitProblem;
    }
    return kBatchExitOk;
}

}  // namespace korvane
