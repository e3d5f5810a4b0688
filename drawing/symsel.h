#pragma once
// The Symbol Options dialog: edits symbol style SelectedSymbol (its shape type, mark, fill
// pattern, fill, outline and mark colours and mark letter), every list entry and the sample
// drawn by the chart's own symbol code. Opened by the toolbox's double click (command 204).
#include "drawing/drawing_objects.h"
#include "drawing/showsym.h"
#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// The procedure of "SymSel". Opening makes the letter font of the samples, sets bDialog and
// corrects SelectedSymbol (outside 0-15: 0); the working copy takes the style, a negative mark
// or fill pattern as 0 and a negative colour as black. A change in a list or in the letter
// field reads the letter (the first character, a space when empty) and the six lists into the
// working copy and repaints the sample. OK marks the template changed, stores the working copy
// (a list without a selection stores -1) with Tool_Sym_Format 0, asks for the toolbox's
// repaint and ends with 1; Cancel ends with 0 and leaves the style as it was.
class SYMSEL : public platform::DialogProc {
  public:
    explicit SYMSEL(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

    // The working copy, as the sample shows it.
    const SymbolLook& working() const { return work_; }

  private:
    void close();
    void readLetter(const platform::DialogContext& dlg);
    void readLists(const platform::DialogContext& dlg);
    // Reads the lists into the working copy and repaints the sample.
    void RedrawSample(platform::DialogContext& dlg);
    // Paints one item: the rectangle shrunk by `inset`, a selected item filled white first.
    void DRAWENTIREITEM(const platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                        platform::DrawingContext& dc, int inset);

    AppState& app_;
    SymbolLook work_;
    bool firstPaint_ = true;
    FontHandle savedMarkFont_;
};

// Command 204: takes over typed text, holds the main window (bDialog, bChildWindow) and runs
// the dialog; after OK the template is marked changed, the toolbox repainted and, when the
// chart has lines, the whole window. Afterwards bChildWindow, bDialog and bToolSymClicked are
// clear. Returns the dialog's result (-1 when it could not be shown).
int RunSymSelCommand(AppState& app);

}  // namespace korvane
