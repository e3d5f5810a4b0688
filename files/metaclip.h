#pragma once
// Handing the chart to other programs. "Export" / "&Metafile..." (command 8119) writes the
// current page as a Windows metafile file with a placeable header; "Cut &Metafile to
// Clipboard" (202) puts the current page on the clipboard as a metafile picture, together
// with SVG and PNG forms of it for programs that take those; "Cut &Bitmap to Clipboard" (219)
// puts a copy of the main window's client area there as a bitmap.
#include <string>

#include "platform/atomic_write.h"
#include "platform/drawing_context.h"
#include "platform/geometry.h"
#include "shell/app_state.h"

namespace korvane::platform {
class MetafileRecorder;
}

namespace korvane {

inline constexpr int kHiMetricPerInch = 2540;
inline constexpr int kClipboardImageDpi = 96;  // resolution of the picture's PNG form

// Command 8119: the export dialog "EXPTEMP" and the replace question, then the current page
// into the chosen file (RenderMetafile). 1 when the file was written; 0 when cancelled, not to
// be replaced, or failed (with the failure's message). The window is repainted in every case
// in which something was drawn.
int ExportMetafileCommand(AppState& app);

// The export without dialog or question, as the command line asks for it: the current page
// drawn as a metafile (bPmaker set), checked as LoadMF checks a file, and written under `path`
// behind the placeable header (SaveMF). A file of that name is replaced, and only by a
// complete one. 1, or 0 after message 61 or 62.
int RenderMetafile(AppState& app, const std::string& path, const platform::SinkWrapper& wrap = {});

// Command 202: the current page drawn as a clipboard metafile (hdctyp 4) and put on the
// clipboard as a picture of ClipboardPictureSize. No picture: message 45; the clipboard
// refusing it: message 48. hdctyp is 1 again and the window repainted afterwards. 1 when the
// picture is on the clipboard.
int MetaClip(AppState& app);

// The clipboard metafile's device set-up, run by the pass (its StartClipMeta hook) while
// MetaClip draws: `metafile` as the output, the current printer's measuring context as
// hDCdum, the anisotropic mapping mode, three colours, the printer's resolution, the drawing
// objects, Dev_Type 5 and the window extent (trunc(scalex x 10000), trunc(10000 x scaley)).
// 1, or 0 when there is no metafile, no measuring context or no drawing objects.
int StartClipMeta(AppState& app, platform::MetafileRecorder* metafile);

// The same set-up on a surface that measures its own text (the picture's SVG and PNG forms),
// at the surface's resolution.
int StartClipSurface(AppState& app, platform::DrawingContext* surface);

// Command 219: the client area's image on the clipboard as a bitmap. When no image can be had
// or the clipboard does not take it, the warning sound instead. 1 when it is on the clipboard.
int PUTCLIP(AppState& app);

// The clipboard picture's size in hundredths of a millimetre: trunc(xuser_inch x 2540) by
// trunc(yuser_inch x 2540).
platform::Size ClipboardPictureSize(const ChartFormat& format);

}  // namespace korvane
