#pragma once
// The places where the drawing pass and the main window's paint, scroll and key handling call
// work that lives elsewhere and is connected at start-up. Every hook starts as a no-op (a
// start that reports failure, for the clipboard output), so the pass runs, and its tests run,
// with any of them left unconnected.
#include <functional>

namespace korvane {

struct AppState;

// Called by the drawing pass.
struct PassHooks {
    // Clipboard output: opens the clipboard metafile as the pass's output and prepares it
    // (1), or fails (0).
    std::function<int(AppState&)> StartClipMeta = [](AppState&) { return 0; };
    // Ends metafile output (a file or the clipboard) before the pass lets go of its context:
    // completes the file or keeps the finished clipboard picture.
    std::function<void(AppState&)> CloseMetafile = [](AppState&) {};
};

// Called by the main window's handlers around painting, scrolling, paging and zoom.
struct WindowHooks {
    // Stores the text being typed in the in-place edit box and hides the box.
    std::function<void(AppState&)> PickUpText = [](AppState&) {};
    // Removes every selection highlight.
    std::function<void(AppState&)> DeHiliteStuff = [](AppState&) {};
    // Brings the menu up to date with the selection.
    std::function<void(AppState&)> GrayMenuItems = [](AppState&) {};
    // After a paint: brings the toolbox to the top.
    std::function<void(AppState&)> RaiseToolbox = [](AppState&) {};
    // After a paint: opens again the description that was being edited across the redraw.
    std::function<void(AppState&)> ReopenDescription = [](AppState&) {};
    // After a paint: highlights the selected symbol again when it is on the page, else
    // empties the selection lists.
    std::function<void(AppState&)> RestoreHighlight = [](AppState&) {};
};

}  // namespace korvane
