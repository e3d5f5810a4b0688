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
        int dpi = 0;
        std::vector<DrawOp> ops;
    };

    // "<svg width=W height=H>" followed by each text drawn, one per line, and "</svg>".
    std::string renderSvg(Size size, int dpi, const Draw& draw) override {
        if (fail) return {};
        Render r = run(size, dpi, draw);
        std::string svg =
            "<svg width=" + std::to_string(size.cx) + " height=" + std::to_string(size.cy) + ">\n";
        for (const DrawOp& op : r.ops)
            if (const TextOp* t = std::get_if<TextOp>(&op)) svg += t->text + "\n";
        svgRenders.push_back(std::move(r));
        return svg + "</svg>";
    }
    // A PNG signature followed by "WxH".
    std::vector<std::uint8_t> renderPng(Size size, int dpi, const Draw& draw) override {
        if (fail) return {};
        pngRenders.push_back(run(size, dpi, draw));
        std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        for (char c : std::to_string(size.cx) + "x" + std::to_string(size.cy))
            png.push_back(static_cast<std::uint8_t>(c));
        return png;
    }

    bool fail = false;  // every render fails
    std::vector<Render> svgRenders;
    std::vector<Render> pngRenders;

  private:
    static Render run(Size size, int dpi, const Draw& draw) {
        RecordingContext dc;
        DeviceCaps caps;
        caps.technology = Technology::RasterDisplay;
        caps.logPixelsX = caps.logPixelsY = dpi;
        caps.horzRes = size.cx;
        caps.vertRes = size.cy;
        dc.setCaps(caps);
        draw(dc);
        return Render{size, dpi, dc.all()};
    }
};

}  // namespace korvane::platform::testing
