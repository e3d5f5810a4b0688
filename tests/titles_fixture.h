#pragma once
// Shared set-up of the title-block tests: a program state over the test platform, a device
// whose logical and device units are the same, page areas at round numbers, and the fonts of
// the title block made at known heights (the recording context makes a character half its
// font's height wide).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/recording_context.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "timescale/internat.h"

namespace korvane::titles_test {

inline platform::Font FontOf(int height) {
    return platform::Font{"Roman", height};
}

class TitlesTest : public ::testing::Test {
  protected:
    TitlesTest() {
        InitNameTables(app.names);
        OutputDevice& dev = app.device;
        dev.factimx = dev.facdivx = dev.factimy = dev.facdivy = 1;
        dev.scalex = dev.scaley = 1.0;

        PageGeometry& g = app.geometry;
        g.CHART_LEFT = 500;
        g.CHART_RT = 9500;
        g.OPTCOL1_LEFT = 500;
        g.OPTCOL1_RT = 1500;
        g.COL1_LEFT = 1500;
        g.COL1_RT = 3500;
        g.GRAPH_LEFT = 3500;
        g.GRAPH_RT = 8500;
        g.OPTCOL2_LEFT = 8500;
        g.OPTCOL2_RT = 9500;
        g.MAJ_TOP = 1000;
        g.THRD_BOT = 1500;
        g.Titl3_Ypos = 1000;

        DrawingObjects& o = app.objects;
        o.hPnumFont = FontOf(10);
        o.hCurdFont = FontOf(12);
        o.hTitl1Font = FontOf(30);
        o.hTitl2Font = FontOf(20);
        o.hTitl3Font = FontOf(16);
        o.hColHead1Font = FontOf(10);
        o.hColHead2Font = FontOf(10);
        o.hColHead3Font = FontOf(10);

        app.stores.Num_Lines = 6;
        app.format.Lines_Per_Page = 7;
    }

    // The texts drawn, in order.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const auto& t : dc.texts()) out.push_back(t.text);
        return out;
    }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
    platform::testing::RecordingContext dc;
};

}  // namespace korvane::titles_test
