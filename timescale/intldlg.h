#pragma once
// The dialogs that edit the chart's month names, weekday names and page-label words
// (menu Setup, International). OK stores the fields, cut to the width the names are kept in;
// Cancel (or Escape) keeps the old texts. Both end the dialog: OK with 1, Cancel with 0.
#include "platform/dialogs.h"
#include "shell/app_state.h"
#include "timescale/intl_types.h"

namespace korvane {

class MonthEditProc : public platform::DialogProc {
  public:
    explicit MonthEditProc(NameTables& names) : names_(names) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    NameTables& names_;
};

class WeekEditProc : public platform::DialogProc {
  public:
    explicit WeekEditProc(NameTables& names) : names_(names) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    NameTables& names_;
};

class OtherEditProc : public platform::DialogProc {
  public:
    explicit OtherEditProc(NameTables& names) : names_(names) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    NameTables& names_;
};

// Menu commands 2003 ("&Month Names..."), 2004 ("&Weekday Names...") and 2005 ("&Page n of
// n..."): run the dialog over app.names and return its result (1 OK, 0 Cancel, -1 when the
// dialog could not be shown).
int RunMonthEdit(AppState& app);
int RunWeekEdit(AppState& app);
int RunOtherEdit(AppState& app);

}  // namespace korvane
