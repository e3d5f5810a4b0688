#pragma once
// A sink that passes the first bytes on to the real one and then fails, as a full disk does;
// it can also fail when the file is flushed.
#include <algorithm>
#include <cstddef>
#include <memory>

#include "platform/atomic_write.h"

namespace korvane::files_test {

using platform::ByteSink;
using platform::SinkWrapper;

class FailingSink : public ByteSink {
  public:
    FailingSink(std::unique_ptr<ByteSink> inner, std::size_t bytesAllowed, bool failFlush)
        : inner_(std::move(inner)), left_(bytesAllowed), failFlush_(failFlush) {}

    bool Write(std::span<const std::uint8_t> bytes) override {
        const std::size_t n = std::min(left_, bytes.size());
        if (n > 0 && !inner_->Write(bytes.first(n))) return false;
        left_ -= n;
        return n == bytes.size();
    }
    bool Flush() override { return !failFlush_ && inner_->Flush(); }

  private:
    std::unique_ptr<ByteSink> inner_;
    std::size_t left_;
    bool failFlush_;
};

// The wrapper that puts a FailingSink in front of the temporary file.
inline SinkWrapper FailAfter(std::size_t bytesAllowed, bool failFlush = false) {
    return [=](std::unique_ptr<ByteSink> real) -> std::unique_ptr<ByteSink> {
        return std::make_unique<FailingSink>(std::move(real), bytesAllowed, failFlush);
    };
}

}  // namespace korvane::files_test
