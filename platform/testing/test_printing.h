#pragma once
// Test backend of printing: printers described by their capabilities, jobs that record every
// page (and every band of a banding device) on recording contexts, a PDF-file printer that
// records like the others, and a progress dialog a test can read and click.
//
// Escapes call the job's abort procedure first, as a printing system does while it works;
// when it answers "stop" the escape fails with kJobCancelled. `onProcessEvents` runs each time
// the program lets its events through (the abort procedure does so), which is where a test
// presses Cancel during a job.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/printing.h"
#include "platform/testing/recording_context.h"

namespace korvane::platform::testing {

// A printer of the test system.
struct TestPrinterDevice {
    PrinterEntry entry;
    // A 300 pixels-per-inch black-and-white laser on letter paper in landscape, a quarter inch
    // of margin on every side.
    DeviceCaps caps{Technology::RasterPrinter, 300, 300, 3150, 2400, 267, 203, 2, false};
    // The bands of every page when caps.banding is set, in device pixels.
    std::vector<Rect> bands;
    int maxCopies = 99;  // copies the device makes itself
    bool canOpen = true;
    bool hasSettingsDialog = true;
};

class TestPrinting;

// A modeless dialog held as a model of its controls' texts.
class TestModelessDialog : public ModelessDialog, public DialogContext {
  public:
    TestModelessDialog(const DialogTemplate& tmpl, DialogProc& proc, TestPrinting* owner);
    ~TestModelessDialog() override;
    TestModelessDialog(const TestModelessDialog&) = delete;
    TestModelessDialog& operator=(const TestModelessDialog&) = delete;

    // What a user does: clicks a button (nothing when the dialog is closed).
    void click(int id);
    std::string text(int id) const { return itemText(id); }
    const std::string& caption() const { return caption_; }
    const std::string& name() const { return name_; }
    int result() const { return result_; }

    // ModelessDialog
    void command(int id) override { click(id); }
    bool isOpen() const override { return open_; }

    // DialogContext
    void setItemText(int id, const std::string& text) override;
    std::string itemText(int id) const override;
    void setItemInt(int id, int value) override { setItemText(id, std::to_string(value)); }
    int itemInt(int id, bool* ok) const override;
    void limitText(int, int) override {}
    void checkButton(int id, int state) override { checked_[id] = state; }
    int isButtonChecked(int id) const override;
    void checkRadioButton(int, int, int checkId) override { checked_[checkId] = 1; }
    void resetContent(int) override {}
    int addString(int, const std::string&) override { return -1; }
    int itemCount(int) const override { return 0; }
    std::string itemString(int, int) const override { return {}; }
    void setCurSel(int, int) override {}
    int curSel(int) const override { return -1; }
    void setItemData(int, int, long) override {}
    long itemData(int, int) const override { return 0; }
    void enableItem(int id, bool enabled) override { enabled_[id] = enabled; }
    bool isItemEnabled(int id) const override;
    void showItem(int, bool) override {}
    void setFocus(int) override {}
    void invalidateItem(int) override {}
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void endDialog(int result) override;

  private:
    DialogProc& proc_;
    TestPrinting* owner_;
    std::string name_;
    std::string caption_;
    std::map<int, std::string> texts_;
    std::map<int, int> checked_;
    std::map<int, bool> enabled_;
    bool open_ = true;
    int result_ = 0;
};

class TestPrinting : public Printing {
  public:
    TestPrinting();

    // One band of a banding device and what was drawn while it was the current band.
    struct Band {
        Rect rect;
        std::vector<DrawOp> ops;
    };
    // One page: everything drawn on it, and its bands (none on a device that prints pages).
    struct Page {
        std::vector<DrawOp> ops;
        std::vector<Band> bands;
        std::optional<Point> origin;  // the window origin when the page ended
        std::vector<TextOp> texts() const;
    };
    // One job, from open to its end.
    struct Job {
        PrintTarget target;
        DeviceCaps caps;
        std::string docName;
        int copiesAsked = 0;
        int copiesMade = 0;
        bool started = false;
        bool ended = false;    // endDoc
        bool aborted = false;  // abortDoc
        bool open = true;      // the job object still exists
        std::vector<Page> pages;
    };

    // The system's printers; the PDF-file printer is listed after them.
    std::vector<TestPrinterDevice> devices;
    TestPrinterDevice pdf;
    std::string defaultName;  // "" = the first device (or the PDF printer when there is none)

    // Runs each time the program lets its events through.
    std::function<void()> onProcessEvents;
    // The escape with this number (counted over the run, from 1) fails; 0 = none.
    int failEscape = 0;
    // The user declines to name the PDF file.
    bool declinePdfFile = false;
    // The settings dialog: runs each time a printer's settings dialog is asked for.
    std::function<void(const PrinterEntry&)> onSettingsDialog;
    bool canShowModeless = true;

    std::vector<Job> jobs;
    std::vector<PrinterEntry> settingsShown;
    int eventRounds = 0;
    int escapes = 0;

    // The dialog opened last while it is open, else nullptr.
    TestModelessDialog* openDialog() const;
    int modelessOpened = 0;
    // Every text a modeless dialog's procedure set: control and text, in order.
    std::vector<std::pair<int, std::string>> dialogTexts;

    std::vector<PrinterEntry> printers() override;
    PrinterEntry defaultPrinter() override;
    std::unique_ptr<PrintJob> open(const PrintTarget& target, bool* cancelled) override;
    std::optional<DeviceCaps> pageCaps(const PrintTarget& target) override;
    bool settingsDialog(const PrinterEntry& printer) override;
    std::unique_ptr<ModelessDialog> openModeless(const DialogTemplate& tmpl,
                                                 DialogProc& proc) override;
    void processEvents() override;

    // Counts an escape; false when it is the one that fails.
    bool escapeWorks();
    // Forgets a dialog that is being destroyed.
    void dialogGone(const TestModelessDialog* dialog);

  private:
    const TestPrinterDevice* find(const std::string& name) const;
    TestModelessDialog* lastDialog_ = nullptr;
};

}  // namespace korvane::platform::testing
