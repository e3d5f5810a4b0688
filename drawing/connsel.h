#pragma once
// The Connector Options and Vertical Connector Options dialogs: edit connector style
// SelectedConn (shape type, fill and line colours, fill and line patterns) and task-link style
// SelectedVConn (line colour and pattern), every list entry and the sample drawn by the
// chart's own connector and task-link code. Opened by the toolbox's double clicks (commands
// 7003 and 7004).
#include "drawing/showconn.h"
#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// What the two dialogs share: the working copy, the first-paint flag, the item painter and
// the sample's repaint. vertical_ tells the painter which dialog it serves.
class ConnSelProc : public platform::DialogProc {
  public:
    explicit ConnSelProc(AppState& app, bool vertical) : app_(app), vertical_(vertical) {}
    // A change in a list repaints the sample; OK stores the dialog's values (store) and ends
    // with 1, Cancel ends with 0.
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

    // The working copy, as the sample shows it.
    const ConnectorLook& working() const { return work_; }

  protected:
    // OK: the dialog's values into its style.
    virtual void store(platform::DialogContext& dlg) = 0;
    // Reads the lists of the dialog into the working copy, corrected: a fill pattern outside
    // 0-11 and a line pattern outside 0-3 as 0, a colour outside 0-13 as black.
    void readLists(const platform::DialogContext& dlg);
    void correct();
    // Fills the lists of the dialog, each selecting its working value.
    void fillLists(platform::DialogContext& dlg);
    // A change in a list: reads the lists and repaints the sample.
    void RedrawSampleConn(platform::DialogContext& dlg);
    // Paints one item: the rectangle shrunk by `inset`, a selected item filled white first.
    void DRAWCONN(const platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                  platform::DrawingContext& dc, int inset);

    AppState& app_;
    const bool vertical_;
    ConnectorLook work_;
    bool firstPaint_ = true;
};

// The procedure of "ConnSel". Opening marks the template changed, sets bDialog and, for a
// SelectedConn of 0-9, takes the style into the working copy (corrected). OK stores the
// corrected selections into the style, asks for the toolbox's repaint, sets SelectedConn to -1
// and clears bSettingDefault, and ends with 1; Cancel ends with 0.
class CONNSEL : public ConnSelProc {
  public:
    explicit CONNSEL(AppState& app) : ConnSelProc(app, false) {}
    bool onInit(platform::DialogContext& dlg) override;

  protected:
    void store(platform::DialogContext& dlg) override;
};

// The procedure of "VertConnSel" for SelectedVConn (outside 0-3: 0). OK stores the corrected
// colour and line pattern (the style's type stays), asks for the toolbox's repaint and ends
// with 1; Cancel ends with 0.
class VERTCONNSEL : public ConnSelProc {
  public:
    explicit VERTCONNSEL(AppState& app) : ConnSelProc(app, true) {}
    bool onInit(platform::DialogContext& dlg) override;

  protected:
    void store(platform::DialogContext& dlg) override;
};

// Commands 7003 and 7004: take over typed text, mark the template changed, set
// bSettingDefault and bDialog and run the dialog; after OK the template is marked changed, the
// schedule area (7003) or, when the chart has lines, the whole window (7004) redrawn and the
// toolbox repainted. bDialog is clear afterwards. Return the dialog's result (-1 when it
// could not be shown).
int RunConnSelCommand(AppState& app);
int RunVertConnSelCommand(AppState& app);

}  // namespace korvane
