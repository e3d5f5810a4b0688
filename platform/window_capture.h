#pragma once
// What the bitmap copy of the main window needs: the client area as an image, and the
// warning sound when no image can be had.
#include <cstdint>
#include <vector>

namespace korvane::platform {

class WindowCapture {
  public:
    virtual ~WindowCapture() = default;
    // The client area as it shows now, encoded as PNG; empty when no image could be made.
    virtual std::vector<std::uint8_t> clientAreaPng() = 0;
    // The system's warning sound.
    virtual void beep() = 0;
};

}  // namespace korvane::platform
