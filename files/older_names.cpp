/*
 * Tells by extension alone whether a path names an older chart.
 */
#include "files/older_names.h"

#include "platform/paths.h"

namespace korvane {

bool IsOlderChartName(const std::string& path) {
    return platform::ExtensionIs(path, kOlderChartExtension);
}

}  // namespace korvane
