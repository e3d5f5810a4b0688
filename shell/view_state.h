#pragma once
// The view and interaction state of the main window: page, zoom, scrolling, selection, modes.
//
// InteractionDefaults and ModeFlags hold their start-up values as default member
// initialisers; initvars and initBoolvars (shell/init.h) reset them by assigning a fresh
// group. The rest of ViewState is set where the main window is created and used.
#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/system_services.h"

namespace korvane {

// Reset by initvars whenever the chart's settings go back to their start-up values.
struct InteractionDefaults {
    bool bHideBorder = false;
    bool bInsertKeyOn = false;
    std::int16_t bHideTaskLinks = 0;  // saved with the template
    bool bCutLine = false;            // the cut buffer holds lines
    std::int16_t RedrawType = 0;
    std::int16_t ActiveWindow = -1;
    std::int16_t nFocus = -1;
    std::int16_t Previous = -1;
    std::int16_t Select_Flag = -1;  // -1 nothing, 1 lines, 2 symbols, 3 legend, ...
    std::int16_t Select_KvnNo = -1;
    std::int16_t Select_LineNo = -1;
    std::int16_t savelin = -1;
    std::int16_t savekvn = -1;
    std::int16_t LegEnts = -1;       // index of the last legend entry in use
    std::int16_t Select_LegNo = -1;  // the selected legend entry
    std::int16_t CHG_FLAG = 0;  // the entry dialog edits an existing entry (1) or a new one (0)
    std::int16_t Select_Diff = 9999;
    std::int16_t CUR_PAGE = 1;
    friend bool operator==(const InteractionDefaults&, const InteractionDefaults&) = default;
};

// The gesture modes of the main window (initBoolvars).
struct ModeFlags {
    bool bAddSym = false;
    bool bConnect = false;
    bool bDatePos = false;
    bool bDescSel = false;
    bool bMoving = false;
    bool bPasteLine = false;
    bool bPmaker = false;
    bool bUserAbort = false;
    friend bool operator==(const ModeFlags&, const ModeFlags&) = default;
};

inline constexpr int kMaxSelectedLines = 40;
inline constexpr int kMaxSelectedSymbols = 50;

// The multiple selections beyond Select_Flag, Select_LineNo and Select_KvnNo: lines and
// symbols (SelectedSymbolsLine[i], SelectedSymbols[i]), in the order of selection.
struct SelectionState {
    std::array<std::int16_t, kMaxSelectedLines> SelectedLines{};
    std::array<std::int16_t, kMaxSelectedSymbols> SelectedSymbolsLine{};
    std::array<std::int16_t, kMaxSelectedSymbols> SelectedSymbols{};
    friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

inline constexpr int kToolboxWidth = 80;
inline constexpr int kToolboxHeight = 264;

struct ViewState : InteractionDefaults, ModeFlags {
    SelectionState sel;

    std::int16_t Mag_Factor = 100;  // 0 fit in window, else percent
    std::int16_t nHscrollPos = 0;
    std::int16_t nVscrollPos = 0;
    std::int16_t xChar = 8;  // system font cell
    std::int16_t yChar = 16;
    std::int16_t bNewSession = 1;  // until the first menu command

    // The toolbox's top-left corner in client coordinates of the main window.
    int ToolX = 0;
    int ToolY = 5;
    bool bToolboxShown = true;

    int xClient = 0;  // client size
    int yClient = 0;
    platform::Rect WinRect;  // client rectangle when the window was created
    platform::CursorShape CurCursor = platform::CursorShape::Arrow;

    std::int16_t HilitedWindow = -1;
    // The index of the last entry of each selection list (sel), -1 = empty.
    std::int16_t NumSelectedLines = -1;
    std::int16_t NumSelectedSymbols = -1;

    // What the next grid, connector or text-style dialog edits: the chart's default
    // (bSettingDefault, bSettingDefaultStyle) or the selection; DefaultTextType names the
    // default text kind (0 chart, 1 descriptions, 2 legend, 3 symbol text, 4 symbol marks,
    // 5 free-form text).
    std::int16_t bSettingDefault = 0;
    std::int16_t bSettingDefaultStyle = 0;
    std::int16_t DefaultTextType = 0;
    bool bLeftButtonDown = false;
    bool bMovingExist = false;
    bool bChildWindow = false;    // a drag or child operation holds the window
    bool bShiftBackward = false;  // the last direction chosen for shifting all dates
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

}  // namespace korvane
