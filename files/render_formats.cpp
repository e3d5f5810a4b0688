/*
 * Answers by going through the kRenderFormats table, so a row added there reaches the lookup and
 * both text lists without a change here.
 */
#include "files/render_formats.h"

#include <vector>

#include "files/batch_options.h"
#include "platform/paths.h"

namespace korvane {

std::optional<RenderFormat> RenderFormatOf(const std::string& path) {
    // The first matching row wins, so an extension may stand in one row only.
    for (const RenderFormatRow& row : kRenderFormats)
        if (platform::ExtensionIs(path, std::string(row.extension))) return row.format;
    return std::nullopt;
}

std::string RenderExtensionList() {
    std::vector<std::string> extensions;
    for (const RenderFormatRow& row : kRenderFormats) extensions.emplace_back(row.extension);
    return ListWithOr(extensions);
}

std::string RenderFormatHelp() {
    std::vector<std::string> formats;
    for (const RenderFormatRow& row : kRenderFormats) formats.emplace_back(row.help);
    return ListWithOr(formats);
}

}  // namespace korvane
