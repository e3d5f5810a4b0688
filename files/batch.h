#pragma once
// The command line's batch work, done without a window: a chart drawn to picture or
// document files (--render), shown as JSON (--dump) or written again as a current chart file
// (--convert). Parsing the arguments, reading the chart and the work on the stores are here;
// the drawing surfaces (PNG, PDF, SVG) belong to the caller, which hands each page's drawing
// context to DrawChartPage.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "files/render_formats.h"
#include "platform/drawing_context.h"
#include "shell/app_state.h"
#include "shell/startup.h"

namespace korvane {

enum class BatchKind { Render, Dump, Convert };

struct BatchCommand {
    BatchKind kind = BatchKind::Dump;
    std::string chart;   // the chart read (CHART, IN)
    std::string output;  // the file written (OUT, OUT.kv3)
    RenderFormat format = RenderFormat::Png;
    int page = 1;              // the page drawn
    bool allPages = false;     // --page all
    int dpi = 150;             // pixels per inch of a PNG
    std::string templatePath;  // --template: applied after the chart is read
    bool force = false;        // --convert --force
};

inline constexpr int kBatchDefaultDpi = 150;
inline constexpr int kBatchMinDpi = 10;
inline constexpr int kBatchMaxDpi = 600;

// Whether an argument starts batch work.
bool IsBatchOption(std::string_view arg);

// The batch command the arguments (after the program name) ask for, or a one-line problem:
// `korvav3 --render OUT [--page N|all] [--dpi D] [--template T.ktp] CHART`,
// `korvav3 --dump CHART`, `korvav3 --convert IN OUT.kv3`.
struct BatchParse {
    std::optional<BatchCommand> command;
    std::string problem;
};
BatchParse ParseBatchArguments(const std::vector<std::string>& args);

// The file of one page when every page goes to a file of its own: the page number before the
// extension ("plan.png", 2 -> "plan-2.png").
std::string PageFileName(const std::string& output, int page);

// Message boxes of a run without a window: every text is kept, none is shown; questions
// are answered No.
class BatchMessages : public platform::MessageBoxes {
  public:
    int show(const platform::MessageBoxRequest& request) override;
    std::vector<std::string> texts;
};

// A state for batch work: start-up values, program settings (the chart directory and the
// international settings from the settings file, as the window reads them), empty chart
// stores.
void PrepareBatchState(AppState& app, const StartupDefaults& defaults);

// Reads the chart at `path`. Its template is the one at `templatePath` when given, else the
// one the chart names when it lies beside the chart, else the one the chart's reader found.
// False, with a one-line problem naming the file, when a file can't be read or its reader
// failed (a chart read only in part counts as failed).
bool LoadBatchChart(AppState& app, const std::string& path, const std::string& templatePath,
                    std::string& problem);

// Applies the template at `path` to the chart in hand (lines padded to its page size). False,
// with a one-line problem naming the file, when it cannot be read.
bool ApplyBatchTemplate(AppState& app, const std::string& path, std::string& problem);

// The number of pages of the chart as read.
int BatchPageCount(const AppState& app);

// --dump: the chart read from `path` as JSON on `out`.
bool DumpChart(AppState& app, const std::string& path, std::ostream& out, std::string& problem);

// How --convert treats the template it writes for a version-2 chart.
struct ConvertOptions {
    bool force = false;            // --force: an existing template of that name is replaced
    std::ostream* said = nullptr;  // where the line naming the written template goes
};

// The template that holds a version-2 chart's own format when it is converted to `output`:
// OUT's name with ".KTP" in place of its extension ("plan.kv3" -> "plan.KTP").
std::string FormatTemplateFor(const std::string& output);

// --convert: the chart read from `path` written as a current chart file at `output` (its
// template name kept as the file gave it). A version-2 chart names no template but holds its
// own format: that is written as the template FormatTemplateFor(output) (an existing file of
// that name only with `force`), the converted chart names it, and one line on `said` says so.
bool ConvertChart(AppState& app, const std::string& path, const std::string& output,
                  std::string& problem, const ConvertOptions& options = {});

// A PNG page is held whole in memory while it is drawn: no side above kMaxPngSide pixels and
// no more than kMaxPngPixels in all (about 256 MB).
inline constexpr int kMaxPngSide = 20000;
inline constexpr long long kMaxPngPixels = 64'000'000;

// The pixels across `inches` of paper at `dpi`.
int PixelsAcross(double inches, int dpi);

// "" when a PNG of paper `widthInches` x `heightInches` at `dpi` fits in the limits above;
// else the one-line problem for `output`, naming the largest --dpi that fits.
std::string PngSizeProblem(const std::string& output, double widthInches, double heightInches,
                           int dpi);

// "FILE: what" for a file that could not be written, with the system's reason in the same
// line when it gives one ("FILE: what (No space left on device)"): the cause of the last
// failed write, else what a trial write beside the file says.
std::string BatchWriteProblem(const std::string& file, const std::string& what);

// The paper of the chart in inches (11 x 8.5 when the template gives none).
double PaperWidthInches(const AppState& app);
double PaperHeightInches(const AppState& app);

// Draws page `page` of the chart on `dc` as a printed page: the printer's drawing pass over
// the whole page, mapped to the context's resolution, the page filling the paper. The
// drawing objects are made for the pass and deleted after it. Needs the font catalogues
// (BuildBatchFontCatalogues). False when the output could not be started.
bool DrawChartPage(AppState& app, platform::DrawingContext& dc, int page);

// Builds the screen and printer font catalogues from the installed fonts.
void BuildBatchFontCatalogues(AppState& app);

}  // namespace korvane
