#pragma once
// Shared set-up of the drawing-object tests: a program state over the test platform with the
// test fonts (screen 96 and printer 300 pixels per inch), both font catalogues built as at
// start-up, the screen tables made, a chart of a given number of empty lines with the line
// group locked, and helpers that turn the output into a screen or a printer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "window_chart_fixture.h"

namespace korvane::objects_test {

class ObjectsTest : public ::testing::Test {
  protected:
    ObjectsTest() {
        app.view.bNewSession = 0;
        MakeLines(14);
        BuildCatalogues();
        MakeScreenPens(app);
    }

    // Both catalogues, the screen's first, as the main window does when it is created.
    void BuildCatalogues() { window_chart::BuildCatalogues(app); }

    // n empty lines (0 to n - 1), each with its 300 empty slots.
    void MakeLines(int n) {
        ChartStores& st = app.stores;
        st.TaskData.assign(static_cast<std::size_t>(n), LineRec{});
        st.SymPtr.assign(static_cast<std::size_t>(n) * kSlotsPerLine, -1);
        st.Memory_Lines = static_cast<std::int16_t>(n - 1);
        st.Num_Lines = static_cast<std::int16_t>(n - 1);
        LockTaskData(app);
    }

    // Appends symbol records to a line; returns the new symbol's number.
    std::int32_t AddSymbol(int line) {
        ChartStores& st = app.stores;
        st.SymData.emplace_back();
        st.SymData2.emplace_back();
        const auto s = static_cast<std::int32_t>(st.SymData.size() - 1);
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        return s;
    }

    // A free-text item in the given style; returns its number.
    int AddTextItem(const std::string& face, int size) {
        ChartStores& st = app.stores;
        TextRec rec;
        face.copy(rec.Face_Name.data(), rec.Face_Name.size() - 1);
        rec.Font_Size = static_cast<std::int16_t>(size);
        st.TextData.push_back(rec);
        st.nWindows = static_cast<std::int16_t>(st.TextData.size() - 1);
        return st.nWindows;
    }

    // A colour screen at 96 pixels per inch and 100 percent.
    void UseScreen() {
        OutputDevice& dev = app.device;
        dev.hdctyp = kOutScreen;
        dev.Dev_Type = 1;
        dev.Num_Colors = 256;
        dev.device_pixinch_x = 96.0;
        dev.device_pixinch_y = 96.0;
    }

    // A printer with the given pixels per inch and device scale.
    void UsePrinter(double pixelsPerInch, double scale, int colours = 2) {
        OutputDevice& dev = app.device;
        dev.hdctyp = kOutPrinter;
        dev.Dev_Type = 2;
        dev.Num_Colors = static_cast<std::int16_t>(colours);
        dev.device_pixinch_x = pixelsPerInch;
        dev.device_pixinch_y = pixelsPerInch;
        dev.scalex = scale;
        dev.scaley = scale;
    }

    std::vector<std::string> ShownTexts() const { return tp.messageBoxes.texts(); }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

}  // namespace korvane::objects_test
