#pragma once
// The installed fonts through Qt's font database. The screen context reports the primary
// screen's resolution; a printer context reports the printer's. Both offer the classic faces
// first ("Roman", "Modern", "Script", "Helv", "Tms Rmn", "Courier", "System"; the drawing
// backends map them to installed faces), then the installed families. Families that Qt can
// scale smoothly are scalable; the others are raster faces with the sizes Qt lists for them.
#include <memory>
#include <string>

#include "platform/font_enumerator.h"

namespace korvane::platform::qt {

class QtFontEnumerator : public FontEnumerator {
  public:
    std::unique_ptr<FontInfoContext> open(FontDevice device, const std::string& printer) override;
};

}  // namespace korvane::platform::qt
