#pragma once
// Test backends of the window capture and of the picture renderer: fixed image bytes, and
// drawings run onto recording contexts whose texts make up a small stand-in SVG.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_renderer.h"
#include "platform/testing/recording_context.h"
#include "platform/window_capture.h"

namespace korvane::platform::testing {

class TestWindowCapture : public WindowCapture {
  public:
    std::vector<std::uint8_t> clientAreaPng() override {
        ++captures;
        return png;
    }
    void beep() override { ++beeps; }
    // Empty: the capture fails.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 'c', 'l', 'i'};
    int captures = 0;
    int beeps = 0;
};

class TestPictureRenderer : public PictureRenderer {
  public:
    struct Render {
        Size size;
        Size unitsPerInch;
        int imageDpi = 0;  // 0 for the SVG
        std::vector<DrawOp> ops;
    };

    // "<svg width=W height=H>" followed by each text drawn, one per line, and "</svg>".
    std::string renderSvg(Size size, Size unitsPerInch, const Draw& draw) override {
        if (fail) return {};
        Render r = run(size, unitsPerInch, draw);
        std::string svg =
            "<svg width=" + std::to_string(size.cx) + " height=" + std::to_string(size.cy) + ">\n";
        for (const DrawOp& op : r.ops)
            if (const TextOp* t = std::get_if<TextOp>(&op)) svg += t->text + "\n";
        svgRenders.push_back(std::move(r));
        return svg + "</svg>";
    }
    // A PNG signature followed by the image's "WxH".
    std::vector<std::uint8_t> renderPng(Size size, Size unitsPerInch, int imageDpi,
                                        const Draw& draw) override {
        if (fail || unitsPerInch.cx <= 0 || unitsPerInch.cy <= 0) return {};
        Render r = run(size, unitsPerInch, draw);
        r.imageDpi = imageDpi;
        pngRenders.push_back(std::move(r));
        std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        const std::string dims = std::to_string(size.cx * imageDpi / unitsPerInch.cx) + "x" +
                                 std::to_string(size.cy * imageDpi / unitsPerInch.cy);
        for (char c : dims) png.push_back(static_cast<std::uint8_t>(c));
        return png;
    }

    bool fail = false;  // every render fails
    std::vector<Render> svgRenders;
    std::vector<Render> pngRenders;

  private:
    static Render run(Size size, Size unitsPerInch, const Draw& draw) {
        RecordingContext dc;
        DeviceCaps caps;
        caps.technology = Technology::RasterDisplay;
        caps.logPixelsX = unitsPerInch.cx;
        caps.logPixelsY = unitsPerInch.cy;
        caps.horzRes = size.cx;
        caps.vertRes = size.cy;
        dc.setCaps(caps);
        draw(dc);
        return Render{size, unitsPerInch, 0, dc.all()};
    }
};

}  // namespace korvane::platform::testing
