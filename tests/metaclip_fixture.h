#pragma once
// A chart to export and copy: the start-up settings (today 12/22/2026), seven lines, a title,
// both font catalogues, a main window of 1000 x 700 pixels, a 300 pixels-per-inch printer to
// measure metafile text on, the test backends of the window capture and the picture renderer,
// and a private directory as the chart directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_pictures.h"
#include "platform/testing/test_platform.h"
#include "platform/testing/test_printer_info.h"
#include "platform/wmf_records.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"
#include "window_chart_fixture.h"
#include "wmf_test_reader.h"

namespace korvane::metaclip_test {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A directory of its own for one test, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "korvane-metaclip-" + std::string(info->test_suite_name()) + "-" +
                           info->name() + "-" + std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const Bytes& content) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
    }
    Bytes Read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};

class MetafileChart : public ::testing::Test {
  protected:
    MetafileChart() {
        window_chart::StartChart(app, tp);

        tp.services.printers = &printers;
        tp.services.capture = &capture;
        tp.services.pictures = &pictures;
        app.env.KorvaPath = dir.path();
        app.format.Titl1 = "Harbour Works Schedule";
    }

    // Distinct palette colours, set after the start-up made its screen pens (as opening a
    // chart with its own palette does), for a symbol fill and outline, a connector bar, the
    // date headings and the descriptions.
    static constexpr int kFill = 3, kOutline = 5, kBar = 4, kHeading = 6, kDescription = 9;
    std::uint32_t Palette(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return testing::ColorRefOf(app.format.redval[k], app.format.greenval[k],
                                   app.format.blueval[k]);
    }
    void ColourTheChart() {
        ChartFormat& f = app.format;
        const int rgb[][4] = {{kFill, 10, 200, 30},
                              {kOutline, 90, 0, 160},
                              {kBar, 220, 120, 0},
                              {kHeading, 0, 90, 200},
                              {kDescription, 150, 40, 40}};
        for (const auto& c : rgb) {
            const auto k = static_cast<std::size_t>(c[0]);
            f.redval[k] = static_cast<std::int16_t>(c[1]);
            f.greenval[k] = static_cast<std::int16_t>(c[2]);
            f.blueval[k] = static_cast<std::int16_t>(c[3]);
        }
        f.Tool_Sym_Type[0] = 0;  // a triangle: one polygon
        f.Tool_Sym_FillColor[0] = kFill;
        f.Tool_Sym_OutColor[0] = kOutline;
        f.Tool_Sym_FillPatt[0] = 0;
        f.Tool_Conn_Type[0] = 1;  // a bar
        f.Tool_Conn_FillColor[0] = kBar;
        f.Tool_Conn_FillPatt[0] = 0;
        for (auto& c : f.DateLab_Color) c = kHeading;
        f.GlobDesc_Color = kDescription;
        SetDescription(0, "Dredge the inner basin");

        ChartStores& st = app.stores;
        LockTaskData(app);
        for (int month : {2, 4}) {
            EXPECT_EQ(GetMoreSymMemory(app), 1);
            const std::int32_t s = ++st.LastSym;
            LineRec& rec = Line(st, 0);
            SymbolSlot(st, 0, ++rec.last_sym) = s;
            SymRec& sym = Sym(st, s);
            sym.Sym_Type = 0;
            sym.Sym_Date =
                DateRec{static_cast<std::int16_t>(month), 10, app.calendar.StartDate.year, 0};
        }
        SymLink(st, SymbolAt(st, 0, 0)).Conn1_To = 1;
        SymLink(st, SymbolAt(st, 0, 0)).Conn1_Type = 0;
        UnlockTaskData(app);
    }

    // The metafile draws in the chart's colours: the symbol filled and outlined in its
    // style's colours, the connector bar in its fill, headings and descriptions in theirs.
    void ExpectChartColours(const Bytes& bytes, std::size_t offset) const {
        const std::vector<testing::PlayedRecord> played =
            testing::Played(testing::Records(bytes, offset));
        bool symbol = false, bar = false, heading = false, description = false;
        for (const testing::PlayedRecord& p : played) {
            const std::uint16_t fn = p.record.function;
            if (fn == platform::wmf::kPolygon && p.brushColor == Palette(kFill) &&
                p.penColor == Palette(kOutline))
                symbol = true;
            if (fn == platform::wmf::kRectangle && p.brushColor == Palette(kBar)) bar = true;
            if (fn == platform::wmf::kTextOut) {
                const std::string text = testing::TextOutString(p.record);
                if (text.find("Dredge") != std::string::npos)
                    description = p.textColor == Palette(kDescription);
                if (text.rfind("Jan", 0) == 0 && p.textColor == Palette(kHeading)) heading = true;
            }
        }
        EXPECT_TRUE(symbol) << "a symbol in its fill and outline colours";
        EXPECT_TRUE(bar) << "a connector bar in its fill colour";
        EXPECT_TRUE(heading) << "a date heading in its colour";
        EXPECT_TRUE(description) << "the description in its colour";
    }

    void SetDescription(int line, const std::string& text) {
        LockTaskData(app);
        EXPECT_EQ(PutColumnInfo(app, 1, line, text), 1);
        UnlockTaskData(app);
    }

    // The strings of every TextOut record of a metafile whose header starts at `offset`.
    static Strings MetafileTexts(const Bytes& bytes, std::size_t offset = 0) {
        Strings out;
        for (const testing::WmfRecord& r :
             testing::OfFunction(testing::Records(bytes, offset), platform::wmf::kTextOut))
            out.push_back(testing::TextOutString(r));
        return out;
    }

    static bool HasTextContaining(const Strings& texts, const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    Strings Messages() const { return tp.messageBoxes.texts(); }

    platform::testing::TestDialogHost& host() { return *tp.dialogs; }

    platform::testing::TestPlatform tp;
    platform::testing::TestPrinterInfo printers;
    platform::testing::TestWindowCapture capture;
    platform::testing::TestPictureRenderer pictures;
    ScratchDir dir;
    AppState app{tp.services};
};

}  // namespace korvane::metaclip_test
