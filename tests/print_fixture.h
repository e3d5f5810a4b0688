#pragma once
// Shared set-up of the printing tests: a chart of three pages as the program starts one (the
// start-up settings, seven lines per page, 21 lines described "Task 1" to "Task 21", both font
// catalogues), a main window of 1000 x 700 pixels, and the test printing system with an office
// laser printer on LPT1: (300 pixels per inch, two colours, letter paper in landscape) beside
// the PDF-file printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "files/print.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "platform/testing/test_printer_info.h"
#include "platform/testing/test_printing.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"
#include "window_chart_fixture.h"

namespace korvane::print_test {

using platform::Rect;
using platform::testing::TestPrinterDevice;
using platform::testing::TestPrinting;

inline constexpr const char* kLaser = "Office Laser";

class PrintTest : public ::testing::Test {
  protected:
    PrintTest() {
        initvars(app);
        app.view.bNewSession = 0;
        tp.window.client = {1000, 700};
        app.view.xChar = 8;
        app.view.yChar = 16;
        tp.services.printing = &printing;
        tp.services.printers = &printerInfo;

        TestPrinterDevice laser;
        laser.entry = {kLaser, "LPT1:", "HPPCL"};
        printing.devices.push_back(laser);
        app.env.CurPrinter = kLaser;
        app.env.CurDriver = "HPPCL";
        app.env.CurPort = "LPT1:";

        EXPECT_EQ(AllocMinMemory(app), 1);
        MakeLines(21);
        window_chart::BuildCatalogues(app);
        MakeScreenPens(app);
    }

    // `count` lines described "Task 1" to "Task <count>".
    void MakeLines(int count) {
        while (app.stores.Memory_Lines < count - 1) ASSERT_EQ(GetMoreMemory(app), 1);
        app.stores.Num_Lines = static_cast<std::int16_t>(count - 1);
        LockTaskData(app);
        for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
        for (int line = 0; line < count; ++line)
            EXPECT_EQ(PutColumnInfo(app, 1, line, "Task " + std::to_string(line + 1)), 1);
        UnlockTaskData(app);
    }

    TestPrinterDevice& Laser() { return printing.devices.front(); }

    // The page-range dialog answered with these fields, then OK.
    void AnswerRange(const std::string& from, const std::string& to,
                     const std::string& copies = "1") {
        tp.dialogs->expect("PAGERANG").type(1706, from).type(1707, to).type(1708, copies).click(1);
    }

    // Every description text written on a page, in order.
    static std::vector<std::string> TaskTexts(const TestPrinting::Page& page) {
        std::vector<std::string> out;
        for (const auto& t : page.texts())
            if (t.text.rfind("Task ", 0) == 0) out.push_back(t.text);
        return out;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }

    // The texts of the message boxes shown, and the text of a numbered message.
    std::vector<std::string> Shown() const { return tp.messageBoxes.texts(); }
    static std::string Msg(int id) { return LoadMessageText(id); }

    // Nothing of a job is left: no device, no dialog, the window given back, the screen's
    // output and objects.
    void ExpectNothingOfTheJobLeft() {
        EXPECT_FALSE(app.print.job);
        EXPECT_FALSE(app.print.hDlgPrint);
        EXPECT_FALSE(app.print.progressProc);
        EXPECT_FALSE(app.print.bPrinterOpen);
        EXPECT_EQ(printing.openDialog(), nullptr);
        EXPECT_TRUE(tp.window.enabled);
        EXPECT_FALSE(app.view.bChildWindow);
        EXPECT_EQ(app.device.hdctyp, kOutScreen);
        EXPECT_EQ(app.device.hDCTmp, nullptr);
        EXPECT_FALSE(app.objects.hThickFramePen);
        EXPECT_FALSE(app.objects.hDescFont);
        ASSERT_TRUE(app.objects.hColorPen[13]);
        EXPECT_EQ(app.objects.hColorPen[13]->width, 1);  // the screen's pens again
        for (const auto& job : printing.jobs) EXPECT_FALSE(job.open);
    }

    platform::testing::TestPlatform tp;
    TestPrinting printing;
    platform::testing::TestPrinterInfo printerInfo;
    AppState app{tp.services};
};

}  // namespace korvane::print_test
