/*
 * Records print jobs in memory: open finds a device by name, appends a Job to the system's list
 * and returns a job object that writes into that entry. Drawing goes to a recording context made
 * by startPage; newFrame, or the nextBand call after the last band, turns it into a Page.
 * startDoc, nextBand, newFrame and endDoc each pass through escape(), where a test can cancel or
 * fail the job. The modeless dialog keeps its controls in maps and reports texts and its own
 * destruction to the TestPrinting that opened it.
 */
#include "platform/testing/test_printing.h"

#include <cstddef>
#include <utility>

#include "platform/dialog_rules.h"

namespace korvane::platform::testing {

namespace {

// A job of the test system: a recording context per page, the device's bands in turn.
class TestPrintJob : public PrintJob {
  public:
    // The entry is found by index because a reference into the jobs vector could dangle once
    // another job is opened. The device is copied, so later edits to it don't reach this job. The
    // system must outlive the job, whose destructor still writes to the entry.
    TestPrintJob(TestPrinting& system, std::size_t index, const TestPrinterDevice& device)
        : system_(system), index_(index), device_(device) {}
    ~TestPrintJob() override { job().open = false; }
    TestPrintJob(const TestPrintJob&) = delete;
    TestPrintJob& operator=(const TestPrintJob&) = delete;

    DeviceCaps caps() const override { return device_.caps; }

    int setCopyCount(int copies) override {
        job().copiesAsked = copies;
        // With maxCopies at 99, asking for 0 makes 1 and asking for 120 makes 99; copiesAsked
        // keeps the raw number.
        job().copiesMade =
            copies < 1 ? 1 : (copies > device_.maxCopies ? device_.maxCopies : copies);
        return job().copiesMade;
    }

    void setAbortProc(std::function<bool()> proc) override { abortProc_ = std::move(proc); }

    int startDoc(const std::string& jobName) override {
        if (!escape()) return failure_;
        job().docName = jobName;
        job().started = true;
        return kEscapeDone;
    }

    DrawingContext* startPage() override {
        if (!job().started || finished_) return nullptr;
        // A second call before the page ends returns the same context and leaves the band position
        // alone.
        if (!page_) {
            page_ = std::make_unique<RecordingContext>();
            page_->setCaps(device_.caps);
            bands_.clear();
            nextBand_ = 0;
            bandStart_ = 0;
        }
        return page_.get();
    }

    int nextBand(Rect& band) override {
        if (!device_.caps.banding || !page_) return kEscapeFailed;
        if (!escape()) return failure_;
        // The drawing since the last call belongs to the previous band, so it is filed before a
        // new band moves bandStart_. With two bands a page takes three calls: two hand out
        // rectangles, the third gives an empty one and ends the page, after which nextBand fails
        // until startPage.
        closeBand();
        if (nextBand_ < device_.bands.size()) {
            band = device_.bands[nextBand_++];
            bands_.push_back(TestPrinting::Band{band, {}});
            // Whatever was drawn before the first band appears in the page's ops but in no band.
            bandStart_ = page_->all().size();
        } else {
            band = Rect{};
            endPage();
        }
        return kEscapeDone;
    }

    int newFrame() override {
        if (!page_) return kEscapeFailed;
        if (!escape()) return failure_;
        endPage();
        return kEscapeDone;
    }

    int endDoc() override {
        if (finished_) return kEscapeFailed;
        if (!escape()) return failure_;
        // Only pages already ended are in the record; endDoc adds none itself.
        finished_ = true;
        job().ended = true;
        return kEscapeDone;
    }

    void abortDoc() override {
        // Aborting is no escape: the abort procedure isn't run and nothing is counted. The
        // unfinished page is dropped, earlier pages stay in the record.
        finished_ = true;
        page_.reset();
        job().aborted = true;
    }

  private:
    TestPrinting::Job& job() { return system_.jobs[index_]; }

    // An escape lets the program's procedure run first; a "stop" from it fails the escape.
    bool escape() {
        // A stop returns before escapeWorks, so a cancelled escape doesn't advance the number that
        // failEscape is compared with.
        if (abortProc_ && !abortProc_()) {
            failure_ = kJobCancelled;
            return false;
        }
        if (!system_.escapeWorks()) {
            failure_ = kEscapeFailed;
            return false;
        }
        return true;
    }

    void closeBand() {
        if (bands_.empty() || !page_) return;
        const std::vector<DrawOp>& all = page_->all();
        std::vector<DrawOp>& ops = bands_.back().ops;
        for (std::size_t i = bandStart_; i < all.size(); ++i) ops.push_back(all[i]);
        bandStart_ = all.size();
    }

    void endPage() {
        TestPrinting::Page page;
        page.ops = page_->all();
        page.bands = std::move(bands_);
        // The origin has to be read before the context is released below.
        page.origin = page_->windowOrigin();
        job().pages.push_back(std::move(page));
        page_.reset();
        bands_.clear();
    }

    TestPrinting& system_;
    std::size_t index_;
    TestPrinterDevice device_;
    std::function<bool()> abortProc_;
    std::unique_ptr<RecordingContext> page_;
    std::vector<TestPrinting::Band> bands_;
    std::size_t nextBand_ = 0;
    std::size_t bandStart_ = 0;
    bool finished_ = false;
    int failure_ = kEscapeFailed;
};

}  // namespace

// --- TestModelessDialog ---

TestModelessDialog::TestModelessDialog(const DialogTemplate& tmpl, DialogProc& proc,
                                       TestPrinting* owner)
    : proc_(proc), owner_(owner), name_(tmpl.name), caption_(tmpl.caption) {
    for (const ControlTemplate& c : tmpl.controls) {
        // Controls with a negative id get no entry; looking one up gives an empty text and counts
        // as enabled.
        if (c.id < 0) continue;
        texts_[c.id] = c.text;
        enabled_[c.id] = (c.style & control_style::kDisabled) == 0;
    }
    // The maps must be filled by now, as onInit may read them. It runs before openModeless has
    // stored the pointer, so openDialog doesn't return this dialog yet, though texts set here are
    // already logged with the owner.
    proc_.onInit(*this);
}

TestModelessDialog::~TestModelessDialog() {
    if (owner_ != nullptr) owner_->dialogGone(this);
}

void TestModelessDialog::click(int id) {
    // An id the template doesn't have counts as enabled, so its click still reaches the procedure.
    if (!open_ || !isItemEnabled(id)) return;
    proc_.onCommand(*this, id, notify::kClicked);
}

void TestModelessDialog::setItemText(int id, const std::string& text) {
    texts_[id] = text;
    if (owner_ != nullptr) owner_->dialogTexts.emplace_back(id, text);
}

std::string TestModelessDialog::itemText(int id) const {
    const auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
}

int TestModelessDialog::itemInt(int id, bool* ok) const {
    int value = 0;
    const bool parsed = ParseDialogInt(itemText(id), &value);
    if (ok != nullptr) *ok = parsed;
    return parsed ? value : 0;
}

int TestModelessDialog::isButtonChecked(int id) const {
    const auto it = checked_.find(id);
    return it == checked_.end() ? 0 : it->second;
}

bool TestModelessDialog::isItemEnabled(int id) const {
    const auto it = enabled_.find(id);
    return it == enabled_.end() || it->second;
}

void TestModelessDialog::endDialog(int result) {
    // Only marks the dialog closed; the object and its texts stay readable until its holder
    // destroys it.
    open_ = false;
    result_ = result;
}

// --- TestPrinting ---

TestPrinting::TestPrinting() {
    pdf.entry = PrinterEntry{std::string(kPdfPrinterName), std::string(kPdfPrinterPort),
                             std::string(kPdfPrinterDriver)};
    // The PDF file takes the chart's paper whole, at 600 pixels per inch, in colour.
    pdf.caps =
        DeviceCaps{Technology::RasterPrinter, 600, 600, 6600, 5100, 279, 216, 16777216, false};
}

std::vector<TextOp> TestPrinting::Page::texts() const {
    std::vector<TextOp> out;
    for (const DrawOp& op : ops)
        if (const TextOp* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
}

std::vector<PrinterEntry> TestPrinting::printers() {
    std::vector<PrinterEntry> out;
    for (const TestPrinterDevice& d : devices) out.push_back(d.entry);
    out.push_back(pdf.entry);
    return out;
}

PrinterEntry TestPrinting::defaultPrinter() {
    // A defaultName that matches no printer falls through to the first device.
    if (!defaultName.empty())
        if (const TestPrinterDevice* d = find(defaultName)) return d->entry;
    return devices.empty() ? pdf.entry : devices.front().entry;
}

const TestPrinterDevice* TestPrinting::find(const std::string& name) const {
    // The PDF printer wins over a device of the same name. The pointer returned refers into this
    // object and may dangle once devices changes.
    if (name == pdf.entry.name) return &pdf;
    for (const TestPrinterDevice& d : devices)
        if (d.entry.name == name) return &d;
    return nullptr;
}

std::unique_ptr<PrintJob> TestPrinting::open(const PrintTarget& target, bool* cancelled) {
    if (cancelled != nullptr) *cancelled = false;
    const std::string name = target.printer.empty() ? defaultPrinter().name : target.printer;
    const TestPrinterDevice* device = find(name);
    if (device == nullptr || !device->canOpen) return nullptr;
    // Declining matters only when the target names no output file; the cancelled flag tells it
    // apart from a printer that can't be opened.
    if (device == &pdf && target.outputFile.empty() && declinePdfFile) {
        if (cancelled != nullptr) *cancelled = true;
        return nullptr;
    }
    Job job;
    job.target = target;
    job.caps = device->caps;
    jobs.push_back(std::move(job));
    return std::make_unique<TestPrintJob>(*this, jobs.size() - 1, *device);
}

std::optional<DeviceCaps> TestPrinting::pageCaps(const PrintTarget& target) {
    const TestPrinterDevice* device =
        find(target.printer.empty() ? defaultPrinter().name : target.printer);
    if (device == nullptr || !device->canOpen) return std::nullopt;
    return device->caps;
}

bool TestPrinting::settingsDialog(const PrinterEntry& printer) {
    const TestPrinterDevice* device = find(printer.name);
    if (device == nullptr || !device->hasSettingsDialog) return false;
    settingsShown.push_back(printer);
    if (onSettingsDialog) onSettingsDialog(printer);
    return true;
}

std::unique_ptr<ModelessDialog> TestPrinting::openModeless(const DialogTemplate& tmpl,
                                                           DialogProc& proc) {
    if (!canShowModeless) return nullptr;
    auto dialog = std::make_unique<TestModelessDialog>(tmpl, proc, this);
    // Not owned: the caller holds the dialog, and its destructor calls dialogGone to clear this
    // pointer.
    lastDialog_ = dialog.get();
    ++modelessOpened;
    return dialog;
}

void TestPrinting::processEvents() {
    ++eventRounds;
    if (onProcessEvents) onProcessEvents();
}

bool TestPrinting::escapeWorks() {
    // Counting comes first, so with failEscape at 3 the third escape fails and the fourth works
    // again.
    ++escapes;
    return failEscape == 0 || escapes != failEscape;
}

TestModelessDialog* TestPrinting::openDialog() const {
    return lastDialog_ != nullptr && lastDialog_->isOpen() ? lastDialog_ : nullptr;
}

void TestPrinting::dialogGone(const TestModelessDialog* dialog) {
    // An older dialog going away must not clear the pointer to a newer one.
    if (lastDialog_ == dialog) lastDialog_ = nullptr;
}

}  // namespace korvane::platform::testing
