#include "files/older_template_fields.h"

#include <algorithm>
#include <optional>

#include "files/older_chart.h"
#include "files/rdtmp30b.h"

namespace korvane {

namespace {

constexpr int kMenuPageNumbers = 610;
constexpr double kChartMargin = 0.7;
constexpr std::int16_t kMinLinesPerPage = 2;
constexpr double kSmallestLegend = 0.1;

}  // namespace

bool ReadZoomField(AppState& app, FieldReader& in) {
    const int zoom = in.GetNum();
    if (zoom < 0) return false;
    app.view.Mag_Factor = Word(zoom);
    CheckZoomMenuItem(app, zoom);
    return true;
}

bool ReadDisplaySwitches(AppState& app, FieldReader& in) {
    ChartFormat& f = app.format;
    for (std::int16_t* flag : {&f.bPageNo, &f.bCurDate, &f.bSymDateSens, &f.bConnDateSens}) {
        const int value = in.GetNum();
        if (value < -1) return false;
        *flag = Word(value);
    }
    if (app.sys.menu) app.sys.menu->checkItem(kMenuPageNumbers, f.bPageNo != 0);
    return true;
}

bool ReadPaperAndSizes(ChartFormat& f, FieldReader& in) {
    for (double* length : {&f.xuser_inch, &f.yuser_inch}) {
        const double value = in.GetNumFP();
        if (value < -1.0) return false;
        *length = value;
    }
    f.Chart_Horz = f.xuser_inch - kChartMargin;
    f.Chart_Vert = f.yuser_inch - kChartMargin;
    for (float* width : {&f.Col1_Width, &f.OptCol1_Width, &f.OptCol2_Width}) {
        const double value = in.GetNumFP();
        if (value < -1.0) return false;
        *width = static_cast<float>(value);
    }
    const double size = in.GetNumFP();
    if (size < -1.0) return false;
    f.Sym_Size = size;
    return true;
}

void ReadSymbolDefaults(ChartFormat& f, FieldReader& in) {
    for (std::int16_t* word :
         {&f.DefaultSym1, &f.DefaultMark, &f.DefaultConn, &f.DefaultSymDate_Just,
          &f.DefaultSymDate_Disp, &f.DefaultSymText_Just, &f.DefaultSymText_Disp,
          &f.DefaultSymDate_Type, &f.bFrame_Rounded, &f.Frame_Thickness}) {
        *word = Word(in.GetNum());
    }
}

void SetBackgroundColor(AppState& app, int color) {
    ChartFormat& f = app.format;
    f.Background_Color = Word(color);
    if (app.view.bNewSession != 0) return;  // start-up makes the window's background itself
    const bool outside = color < 0 || color >= kPaletteSize;
    if (outside || app.device.Num_Colors < 3) f.Background_Color = f.white_index;
    if (app.sys.window) app.sys.window->invalidate(std::nullopt, true);
}

bool ReadLinesPerPage(ChartFormat& f, FieldReader& in) {
    const int lines = in.GetNum();
    if (lines < kMinLinesPerPage) {
        f.Lines_Per_Page = kMinLinesPerPage;
        return false;
    }
    f.Lines_Per_Page = Word(lines);
    return true;
}

bool ReadLegendHeight(ChartFormat& f, FieldReader& in) {
    const double legend = in.GetNumFP();
    if (legend < 0.0) {
        f.Legend_Ht = 0.0;
        return false;
    }
    f.Legend_Ht = legend < kSmallestLegend ? 0.0 : std::min(legend, f.yuser_inch / 2.0);
    return true;
}

std::optional<int> OptionalFields::Num() {
    if (in_.remaining() < kFieldBytes) return std::nullopt;
    return in_.GetNum();
}

std::optional<double> OptionalFields::Real() {
    if (in_.remaining() < kFieldBytes) return std::nullopt;
    return in_.GetNumFP();
}

std::optional<std::string> OptionalFields::Text(int limit, std::size_t keep, bool& refused) {
    std::string text;
    switch (in_.ReadString(text, limit)) {
        case FieldReader::StringRead::Ok:
            text = text.substr(0, text.find('\0'));
            if (text.size() > keep) text.resize(keep);
            return text;
        case FieldReader::StringRead::Refused:
            refused = true;
            return std::nullopt;
        case FieldReader::StringRead::RanOut:
            break;
    }
    return std::nullopt;
}

}  // namespace korvane
