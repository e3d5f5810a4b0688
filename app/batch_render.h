#pragma once
// `--render`: the drawing surfaces of the rendered pages (PNG images, a PDF document, SVG
// files, metafiles), one writer a format, found through the table of render formats.
#include <memory>
#include <optional>
#include <string>

#include "files/batch.h"
#include "platform/atomic_write.h"
#include "platform/font_enumerator.h"
#include "platform/printer_info.h"
#include "platform/qt/qt_font_enumerator.h"
#include "shell/app_state.h"

namespace korvane {

// Device units per inch of PDF, SVG and of measuring text.
inline constexpr int kVectorDpi = 300;

// Metafile output measures its text on a printer; a run without printers measures on an
// image at a printer's resolution.
class BatchPrinterInfo : public platform::PrinterInfo {
  public:
    std::optional<platform::PrintableArea> printableArea(const std::string&) override;
    std::unique_ptr<platform::DrawingContext> measuringContext(const std::string&) override;
};

// The installed fonts, with the printer (for which the pages are drawn) at the resolution of
// the output, so that text takes its point size on the page whatever the resolution.
class BatchFontEnumerator : public platform::FontEnumerator {
  public:
    std::unique_ptr<platform::FontInfoContext> open(platform::FontDevice device,
                                                    const std::string&) override;
    int printerDpi = kVectorDpi;

  private:
    platform::qt::QtFontEnumerator qt_;
};

// Whether the format is drawn for the chart's printer (the default printer of the settings
// file, or the system's, or the PDF-file printer) and its text measured there, as the window
// draws it: the metafile, which then has the same bytes as the window's export of the page.
// The others are drawn at their own resolution (BatchPrinterInfo, BatchFontEnumerator).
bool RendersForThePrinter(RenderFormat format);

// Reads the chart of the command and writes its pages with the writer of the command's
// format, each file through the atomic writer (`wrap` lets a test put a failing sink in
// between). False with a one-line problem naming the file; an older file stays as it was.
bool RenderChart(AppState& app, const BatchCommand& cmd, BatchFontEnumerator& fonts,
                 std::string& problem, const platform::SinkWrapper& wrap = {});

}  // namespace korvane
