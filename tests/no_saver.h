#pragma once
// A save-question answerer that saves nothing: for tests in which a Yes must not write files.
#include "shell/checksave.h"

namespace korvane::test_support {

class NoSaver : public ChartSaver {
  public:
    bool SaveChart(AppState&) override { return false; }
    bool SaveChartAs(AppState&) override { return false; }
    bool SaveTemplate(AppState&) override { return false; }
    bool SaveTemplateAs(AppState&) override { return false; }
};

}  // namespace korvane::test_support
