#pragma once
// The main window's mouse and key handling on the chart, in the order of its steps: a press
// (single or double click) goes by tool mode and area to a text box, a text to type in, the
// paste of cut lines, the legend, the title block, the labels, the headings, a line's texts or
// a symbol; moving with the button down arms the add, connect and move gestures and draws the
// inverting guide line with the date window; the release ends the gesture. The editing work a
// gesture ends in is called through app.input (shell/input_hooks.h). Positions are window
// coordinates of the client area; all state is in app.view.
#include <string>
#include <utility>

#include "platform/system_services.h"
#include "shell/input_hooks.h"

namespace korvane {

struct AppState;

struct MouseInput {
    int x = 0;
    int y = 0;
    bool shift = false;
    MouseKind kind = MouseKind::Press;
};

// Left button down and double click.
void OnLeftButtonDown(AppState& app, const MouseInput& in);
// Mouse move over the client area, with the left button down or not.
void OnMouseMove(AppState& app, int x, int y);
// Mouse move outside the client area (the pointer is over the frame).
void OnNonClientMove(AppState& app);
// Left button up over the client area.
void OnLeftButtonUp(AppState& app, int x, int y);
// Left button up outside the client area: as a release at the nearest point of the client
// area (client x 0..width-1, y 0..height-1).
void OnReleaseOutside(AppState& app, int x, int y, int clientWidth, int clientHeight);
// Middle button: takes over typed text and moves the toolbox to its next tool mode.
void OnMiddleButtonDown(AppState& app);

// The keys of the chart window.
enum class ChartKey { F9, F11, F12, Insert, Escape, PageUp, PageDown, Delete, CtrlS, Other };
// True when the key was one of the chart's.
bool OnKeyDown(AppState& app, ChartKey key, bool shift);

// The two lines of the date window for the date under the guide line (gesture.rDate): the
// weekday ("Sunday " ... "Saturday ", blanks before 1900) and the date in the user's order,
// with " h AM" or " h PM" under hourly detail.
std::pair<std::string, std::string> MovingWindowText(const AppState& app);

// The title after the first mouse move of a session: "Korvane" and the chart's name (below 60
// characters), two blanks and the template's name when both stay below 60; "Korvane
// (untitled) " for an unnamed chart.
std::string SessionTitle(const AppState& app);

// The cursor of the client area: shown and kept as CurCursor, unless it is the current one.
void ResetCursor(AppState& app, platform::CursorShape shape);

// Connects the selection to the window's paint and scroll handling (remove the highlights,
// highlight again after a paint), and the toolbox's next-mode command to the tool modes.
void ConnectInput(AppState& app);

}  // namespace korvane
