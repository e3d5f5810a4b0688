/*
 * Prints through QPrinter, either to the system's printers or to a PDF printer that writes a file.
 * printerFor keeps one QPrinter per resolved name, so a page setup made in settingsDialog carries
 * over to later jobs, page sizes and measurements. open returns a QtPrintJob that refers to such a
 * kept printer and must not outlive QtPrinting. A job runs startDoc, then startPage and newFrame
 * for each page, then endDoc or abortDoc. Meanwhile openModeless can show a progress dialog, whose
 * clicks reach its DialogProc while processEvents runs.
 */
#include "platform/qt/qt_printing.h"
#include "platform/atomic_write.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/qt/qpainter_context.h"

namespace korvane::platform::qt {

namespace {

constexpr double kMaxPageInches = 200.0;  // the largest page Qt offers
constexpr int kFullColour = 16777216;

PrinterEntry PdfPrinterEntry() {
    return {std::string(kPdfPrinterName), std::string(kPdfPrinterPort),
            std::string(kPdfPrinterDriver)};
}

PrinterEntry SystemEntry(const QPrinterInfo& info) {
    return {info.printerName().toStdString(), kSystemPrinterPort, kSystemPrinterDriver};
}

int Rounded(double v) {
    return static_cast<int>(std::lround(v));
}

DeviceCaps CapsOf(QPrinter& printer) {
    DeviceCaps caps;
    caps.technology = Technology::RasterPrinter;
    // At least 1, so that a printer reporting no resolution does not pass a zero on.
    caps.logPixelsX = std::max(1, printer.logicalDpiX());
    caps.logPixelsY = std::max(1, printer.logicalDpiY());
    const QPageLayout layout = printer.pageLayout();
    // The paint rectangle leaves out the margins: letter paper upright without margins at 600 dpi
    // gives 5100 by 6600 pixels.
    const QRect pixels = layout.paintRectPixels(printer.resolution());
    caps.horzRes = pixels.width();
    caps.vertRes = pixels.height();
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    caps.horzSizeMM = Rounded(mm.width());
    caps.vertSizeMM = Rounded(mm.height());
    caps.numColors = printer.colorMode() == QPrinter::Color ? kFullColour : 2;
    caps.banding = false;
    return caps;
}

// Paper of the given size without margins, turned to landscape when it is wider than high.
QPageLayout ChartPaper(double width, double height) {
    // A missing or negative size falls back to letter paper on its side.
    if (width <= 0.0 || height <= 0.0) {
        width = 11.0;
        height = 8.5;
    }
    const bool landscape = width > height;
    // QPageSize is given upright and the orientation turns it: 11 by 8.5 becomes an 8.5 by 11 page
    // in landscape.
    const QSizeF portrait = landscape ? QSizeF(height, width) : QSizeF(width, height);
    // ExactMatch keeps a size that is a point or so off a standard one from being replaced by the
    // standard one.
    const QPageSize size(portrait, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

// --- the job ---

class QtPrintJob : public PrintJob {
  public:
    // `finalFile`: for a PDF file, the name it gets when the document ends ("" otherwise).
    QtPrintJob(QPrinter& printer, std::string finalFile)
        : printer_(printer), caps_(CapsOf(printer)), finalFile_(std::move(finalFile)) {}
    // A job dropped in the middle of a document is aborted, so no half-written PDF stays behind.
    // Removing the work file a second time does nothing.
    ~QtPrintJob() override {
        if (painter_.isActive()) abortDoc();
        removeWorkFile();
    }
    QtPrintJob(const QtPrintJob&) = delete;
    QtPrintJob& operator=(const QtPrintJob&) = delete;

    DeviceCaps caps() const override { return caps_; }

    // Returns the number of copies the printer makes by itself: a request for 3 returns 3 if it
    // supports multiple copies and 1 if not. Requests below 1 count as 1.
    int setCopyCount(int copies) override {
        printer_.setCopyCount(std::max(1, copies));
        return printer_.supportsMultipleCopies() ? std::max(1, copies) : 1;
    }

    void setAbortProc(std::function<bool()> proc) override { abortProc_ = std::move(proc); }

    int startDoc(const std::string& jobName) override {
        if (painter_.isActive()) return kEscapeFailed;
        // Asked before anything is created, so a cancelled start leaves nothing to undo.
        if (!abortProcAgrees()) return kJobCancelled;
        printer_.setDocName(QString::fromStdString(jobName));
        // The work file comes first because it sets the printer's output name, which cannot change
        // once painting has begun.
        if (!finalFile_.empty() && !makeWorkFile()) return kEscapeFailed;
        if (!painter_.begin(&printer_)) {
            removeWorkFile();
            return kEscapeFailed;
        }
        context_ = std::make_unique<QPainterContext>(painter_, caps_);
        pageOpen_ = false;
        return kEscapeDone;
    }

    DrawingContext* startPage() override {
        if (!painter_.isActive() || !context_) return nullptr;
        // The new page is requested here and not in newFrame, so ending the last page adds no
        // blank one: three pages call newPage twice. A second call before newFrame returns the
        // same open page.
        if (!pageOpen_) {
            // The first page comes with the document; every later one is asked for.
            if (pagesEnded_ > 0 && !printer_.newPage()) return nullptr;
            pageOpen_ = true;
        }
        return context_.get();
    }

    // Pages are drawn whole, in line with caps_.banding being false, so there is never a band to
    // hand out.
    int nextBand(Rect&) override { return kEscapeFailed; }

    int newFrame() override {
        if (!pageOpen_) return kEscapeFailed;
        // On cancel the page stays open and the document active; the caller is expected to end it
        // with abortDoc, and the destructor does so otherwise.
        if (!abortProcAgrees()) return kJobCancelled;
        pageOpen_ = false;
        ++pagesEnded_;
        return kEscapeDone;
    }

    int endDoc() override {
        if (!painter_.isActive()) return kEscapeFailed;
        // The context draws through painter_, so it goes before the painter ends.
        context_.reset();
        // Ending the painter finishes the document, so the work file can be checked and moved only
        // after this.
        const bool painted = painter_.end();
        if (!painted || printer_.printerState() == QPrinter::Error) {
            removeWorkFile();
            return kEscapeFailed;
        }
        return putFileInPlace() ? kEscapeDone : kEscapeFailed;
    }

    void abortDoc() override {
        context_.reset();
        if (painter_.isActive()) {
            // The run is aborted while the painter is still active; ending the painter then frees
            // the kept printer for another job. A file already at the final name is not touched.
            printer_.abort();
            painter_.end();
        }
        removeWorkFile();
    }

  private:
    // Without an abort procedure the job always goes on.
    bool abortProcAgrees() { return !abortProc_ || abortProc_(); }

    // The PDF is written to a new file in the directory of its final name.
    bool makeWorkFile() {
        const QFileInfo target(QString::fromStdString(finalFile_));
        // For chart.pdf the pattern is .chart.pdf.XXXXXX, where Qt replaces the X's to get an
        // unused name. A directory that cannot be written to fails here, before any page is drawn.
        QTemporaryFile work(target.absoluteDir().filePath(QStringLiteral(".") + target.fileName() +
                                                          QStringLiteral(".XXXXXX")));
        // Otherwise the file would be deleted when work goes out of scope, before the printer has
        // written to it.
        work.setAutoRemove(false);
        if (!work.open()) return false;
        workFile_ = work.fileName();
        work.close();
        printer_.setOutputFileName(workFile_);
        return true;
    }

    // The finished document goes to its name through the atomic writer, which keeps an older
    // file's mode and gives a new one the user's umask. The PDF engine does not report a
    // failed write, so a document is whole only when it ends with its end-of-file mark.
    bool putFileInPlace() {
        // No work file means the job went to a system printer, and there is nothing to place.
        if (workFile_.isEmpty()) return true;
        QFile work(workFile_);
        QByteArray bytes;
        if (work.open(QIODevice::ReadOnly)) bytes = work.readAll();
        // The content is in memory by now, so the work file goes whether or not the next steps
        // succeed. If it could not be read, bytes is empty and fails the check below.
        removeWorkFile();
        // Trimmed first, because a line break may follow the mark.
        if (!bytes.trimmed().endsWith(QByteArrayLiteral("%%EOF"))) return false;
        return WriteFileAtomically(
            finalFile_, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
    }

    void removeWorkFile() {
        if (workFile_.isEmpty()) return;
        QFile::remove(workFile_);
        // Clearing the name lets endDoc, abortDoc and the destructor all call this without harm.
        workFile_.clear();
    }

    // Owned by QtPrinting and shared with later jobs for the same printer.
    QPrinter& printer_;
    DeviceCaps caps_;
    std::string finalFile_;
    QString workFile_;
    std::function<bool()> abortProc_;
    QPainter painter_;
    // Declared after painter_, so it is destroyed before the painter it draws with.
    std::unique_ptr<QPainterContext> context_;
    bool pageOpen_ = false;
    // Pages finished by newFrame; zero tells startPage that the document's first page is still
    // unused.
    int pagesEnded_ = 0;
};

// --- the modeless dialog ---

class QtModelessDialog : public QDialog, public ModelessDialog, public DialogContext {
  public:
    QtModelessDialog(const DialogTemplate& tmpl, DialogProc& proc, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), proc_(proc) {
        setModal(false);
        setWindowTitle(QString::fromStdString(tmpl.caption));
        const QFontMetrics fm(font());
        const QString letters =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // Half the average letter width, rounded up: with an average of 13 pixels this gives 14 /
        // 2 = 7, and toPixels counts in quarters of it. The vertical unit is an eighth of the font
        // height.
        baseX_ = std::max(1, (fm.horizontalAdvance(letters) / 26 + 1) / 2);
        baseY_ = std::max(1, fm.height());
        setFixedSize(toPixels(Rect{0, 0, tmpl.size.cx, tmpl.size.cy}).size());
        for (const ControlTemplate& c : tmpl.controls) build(c);
    }

    void start() {
        // onInit may already call endDialog; the window is then never shown.
        proc_.onInit(*this);
        if (open_) show();
    }

    // ModelessDialog
    void command(int id) override {
        // Once the dialog has ended, a late click or command no longer reaches the procedure.
        if (open_) proc_.onCommand(*this, id, notify::kClicked);
    }
    bool isOpen() const override { return open_; }

    // DialogContext: the texts and states of labels and buttons.
    void setItemText(int id, const std::string& text) override {
        if (QWidget* w = widget(id)) {
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(QString::fromStdString(text));
            if (auto* button = qobject_cast<QPushButton*>(w))
                button->setText(QString::fromStdString(text));
        }
    }
    std::string itemText(int id) const override {
        if (QWidget* w = widget(id)) {
            if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
            if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toStdString();
        }
        return {};
    }
    void setItemInt(int id, int value) override { setItemText(id, std::to_string(value)); }
    int itemInt(int id, bool* ok) const override {
        bool parsed = false;
        // " 42 " reads as 42, while "4a" or an unknown id gives 0 with *ok set to false.
        const int value = QString::fromStdString(itemText(id)).trimmed().toInt(&parsed);
        if (ok != nullptr) *ok = parsed;
        return parsed ? value : 0;
    }
    // From here to itemData, calls about edit fields, check boxes and lists do nothing or return a
    // neutral value, since build creates no such controls.
    void limitText(int, int) override {}
    void checkButton(int, int) override {}
    int isButtonChecked(int) const override { return 0; }
    void checkRadioButton(int, int, int) override {}
    void resetContent(int) override {}
    int addString(int, const std::string&) override { return -1; }
    int itemCount(int) const override { return 0; }
    std::string itemString(int, int) const override { return {}; }
    void setCurSel(int, int) override {}
    int curSel(int) const override { return -1; }
    void setItemData(int, int, long) override {}
    long itemData(int, int) const override { return 0; }
    void enableItem(int id, bool enabled) override {
        if (QWidget* w = widget(id)) w->setEnabled(enabled);
    }
    bool isItemEnabled(int id) const override {
        const QWidget* w = widget(id);
        return w != nullptr && w->isEnabled();
    }
    void showItem(int id, bool shown) override {
        if (QWidget* w = widget(id)) w->setVisible(shown);
    }
    void setFocus(int id) override {
        if (QWidget* w = widget(id)) w->setFocus();
    }
    void invalidateItem(int id) override {
        if (QWidget* w = widget(id)) w->update();
    }
    void setCaption(const std::string& caption) override {
        setWindowTitle(QString::fromStdString(caption));
    }
    void endDialog(int) override {
        // Only hides the window, so a button's click handler may call this; the object lives until
        // its handle deletes it.
        open_ = false;
        hide();
    }

  protected:
    // The keyboard is not the dialog's: only its buttons end it.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    // QDialog hides itself through reject; doing nothing here keeps the window from vanishing
    // while open_ is still true.
    void reject() override {}

  private:
    QRect toPixels(const Rect& r) const {
        // Multiplying before dividing keeps the precision. With baseX_ 7 and baseY_ 16, the
        // rectangle 10, 8, 60, 22 starts at 17, 16 and is 87 wide and 28 high.
        return QRect(r.left * baseX_ / 4, r.top * baseY_ / 8, (r.right - r.left) * baseX_ / 4,
                     (r.bottom - r.top) * baseY_ / 8);
    }

    void build(const ControlTemplate& c) {
        QWidget* w = nullptr;
        if (c.kind == ControlKind::PushButton) {
            auto* button = new QPushButton(QString::fromStdString(c.text), this);
            // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then
            // press the focused one.
            button->setAutoDefault(false);
            // Copied because the template need not exist any more when the button is clicked.
            const int id = c.id;
            connect(button, &QPushButton::clicked, this, [this, id] { command(id); });
            w = button;
        } else if (c.kind == ControlKind::Static) {
            auto* label = new QLabel(QString::fromStdString(c.text), this);
            Qt::Alignment align = Qt::AlignLeft;
            if (c.style & control_style::kStaticCenter) align = Qt::AlignHCenter;
            if (c.style & control_style::kStaticRight) align = Qt::AlignRight;
            label->setAlignment(align | Qt::AlignVCenter);
            w = label;
        } else {
            return;  // a progress box has labels and buttons only
        }
        w->setGeometry(toPixels(c.pos));
        if (c.style & control_style::kDisabled) w->setEnabled(false);
        if (c.style & control_style::kHidden) w->hide();
        // A control with a negative id is shown but cannot be reached through the item calls.
        if (c.id >= 0) widgets_[c.id] = w;
    }

    QWidget* widget(int id) const {
        const auto it = widgets_.find(id);
        return it == widgets_.end() ? nullptr : it->second.data();
    }

    // Held by reference, so the procedure must outlive the dialog.
    DialogProc& proc_;
    std::map<int, QPointer<QWidget>> widgets_;
    int baseX_ = 1;
    int baseY_ = 1;
    bool open_ = true;
};

// Owns the ModelessDialog's window: the window goes when the handle does.
class ModelessHandle : public ModelessDialog {
  public:
    explicit ModelessHandle(QtModelessDialog* dialog) : dialog_(dialog) {}
    // The parent widget may have deleted the dialog first; the pointer is then null and the delete
    // does nothing.
    ~ModelessHandle() override { delete dialog_.data(); }
    ModelessHandle(const ModelessHandle&) = delete;
    ModelessHandle& operator=(const ModelessHandle&) = delete;
    void command(int id) override {
        if (dialog_) dialog_->command(id);
    }
    bool isOpen() const override { return dialog_ && dialog_->isOpen(); }

  private:
    QPointer<QtModelessDialog> dialog_;
};

// --- measuring ---

// An image at the printer's resolution on which text is measured; nothing drawn shows.
struct MeasuringImage {
    // One pixel is enough, since only text metrics are wanted. The resolution is set before the
    // painter begins, so it measures at the printer's.
    explicit MeasuringImage(int dpiX, int dpiY) : image(1, 1, QImage::Format_RGB32) {
        SetImageDpi(image, dpiX, dpiY);
        painter.begin(&image);
    }
    // Declared before painter, so the painter is gone before the image it paints on.
    QImage image;
    QPainter painter;
};

// MeasuringImage is the first base so that its painter exists before QPainterContext receives it,
// and is destroyed after it.
class PrinterMeasuringContext : private MeasuringImage, public QPainterContext {
  public:
    explicit PrinterMeasuringContext(const DeviceCaps& caps)
        : MeasuringImage(caps.logPixelsX, caps.logPixelsY), QPainterContext(painter, caps) {}
};

}  // namespace

QtPrinting::QtPrinting(QWidget* parent) : parent_(parent) {}

QtPrinting::~QtPrinting() = default;

// The PDF printer is added last and is present even on a system without printers. A system printer
// that goes by its name is left out, so the name stays unambiguous.
std::vector<PrinterEntry> QtPrinting::printers() {
    std::vector<PrinterEntry> out;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (!info.isNull() && !IsPdfPrinter(info.printerName().toStdString()))
            out.push_back(SystemEntry(info));
    out.push_back(PdfPrinterEntry());
    return out;
}

PrinterEntry QtPrinting::defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return PdfPrinterEntry();
    return SystemEntry(info);
}

// An empty name means the system's default printer, or the PDF printer when there is none. A name
// that is given is not checked here.
std::string ResolvedPrinterName(const std::string& requested) {
    if (!requested.empty()) return requested;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? std::string(kPdfPrinterName) : info.printerName().toStdString();
}

std::unique_ptr<QPrinter> MakeQPrinter(const std::string& requested) {
    const std::string name = ResolvedPrinterName(requested);
    if (IsPdfPrinter(name)) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(kPdfPrinterResolution);
        printer->setColorMode(QPrinter::Color);
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
    // The system does not know this printer, perhaps because it has been removed.
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) return nullptr;
    return printer;
}

QPrinter* QtPrinting::printerFor(const std::string& requested) {
    // The resolved name is the key, so an empty name and the default printer's own name share one
    // QPrinter and its settings.
    const std::string name = ResolvedPrinterName(requested);
    auto it = printers_.find(name);
    if (it != printers_.end()) return it->second.get();
    std::unique_ptr<QPrinter> printer = MakeQPrinter(name);
    // A failure is not remembered, so a printer that appears later is found on the next call.
    if (printer == nullptr) return nullptr;
    QPrinter* kept = printer.get();
    printers_.emplace(name, std::move(printer));
    return kept;
}

std::string QtPrinting::askWithDialog(const std::string& suggestion) {
    // An empty result stands for no file: either no dialog can be shown or the user cancelled it.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
    const QString start = suggestion.empty() ? QDir::home().filePath(QStringLiteral("chart.pdf"))
                                             : QString::fromStdString(suggestion);
    return QFileDialog::getSaveFileName(parent_, QStringLiteral("Print to PDF File"), start,
                                        QStringLiteral("PDF files (*.pdf)"))
        .toStdString();
}

QPrinter* QtPrinting::printerForJob(const PrintTarget& target) {
    const std::string name = ResolvedPrinterName(target.printer);
    QPrinter* printer = printerFor(name);
    // Until the user picks a PDF paper, the page takes the chart's size. It is set for every job
    // because the kept printer still has the previous chart's layout. System printers keep their
    // own.
    if (printer != nullptr && IsPdfPrinter(name) && !pdfPaperChosen_)
        printer->setPageLayout(ChartPaper(target.paperWidthInches, target.paperHeightInches));
    return printer;
}

std::optional<DeviceCaps> QtPrinting::pageCaps(const PrintTarget& target) {
    if (QCoreApplication::instance() == nullptr) return std::nullopt;
    // Takes the same path as open, so the page described here is the one a job for this target
    // gets.
    QPrinter* printer = printerForJob(target);
    if (printer == nullptr) return std::nullopt;
    return CapsOf(*printer);
}

std::unique_ptr<PrintJob> QtPrinting::open(const PrintTarget& target, bool* cancelled) {
    // Tells the two kinds of nullptr apart: true when the user gave no file name, false when the
    // printer could not be had.
    if (cancelled != nullptr) *cancelled = false;
    if (QCoreApplication::instance() == nullptr) return nullptr;
    const std::string name = ResolvedPrinterName(target.printer);
    QPrinter* printer = printerForJob(target);
    if (printer == nullptr) return nullptr;
    if (!IsPdfPrinter(name)) return std::make_unique<QtPrintJob>(*printer, std::string());

    std::string file = target.outputFile;
    if (file.empty()) {
        // askPdfFile, when set, takes the place of the dialog. The name chosen becomes the next
        // suggestion; a name given in the target does not.
        file = askPdfFile ? askPdfFile(lastPdfFile_) : askWithDialog(lastPdfFile_);
        if (file.empty()) {
            if (cancelled != nullptr) *cancelled = true;
            return nullptr;
        }
        lastPdfFile_ = file;
    }
    return std::make_unique<QtPrintJob>(*printer, file);
}

void QtPrinting::choosePdfPaper(const QPageLayout& layout) {
    QPrinter* printer = printerFor(std::string(kPdfPrinterName));
    if (printer == nullptr) return;
    printer->setPageLayout(layout);
    // From now on printerForJob leaves the PDF layout alone and printableArea reports it.
    pdfPaperChosen_ = true;
}

bool QtPrinting::settingsDialog(const PrinterEntry& entry) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    QPrinter* printer = printerFor(entry.name);
    if (printer == nullptr) return false;
    // The dialog edits the kept printer itself, which is how its settings reach later jobs.
    QPageSetupDialog dialog(printer, parent_);
    dialog.setWindowTitle(QString::fromStdString(entry.name));
    if (dialog.exec() == QDialog::Accepted && IsPdfPrinter(entry.name)) pdfPaperChosen_ = true;
    // True means that the dialog was shown, not that it was accepted.
    return true;
}

std::unique_ptr<ModelessDialog> QtPrinting::openModeless(const DialogTemplate& tmpl,
                                                         DialogProc& proc) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    if (tmpl.size.cx <= 0 || tmpl.size.cy <= 0) return nullptr;
    auto* dialog = new QtModelessDialog(tmpl, proc, parent_);
    // The handle owns the dialog before start runs the procedure, so the window is freed even if
    // that throws.
    auto handle = std::make_unique<ModelessHandle>(dialog);
    dialog->start();
    return handle;
}

void QtPrinting::processEvents() {
    // A print job occupies the thread, so clicks on the progress dialog are handled only when this
    // is called.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::optional<PrintableArea> QtPrinting::printableArea(const std::string& name) {
    const std::string resolved = name.empty() ? defaultPrinter().name : name;
    // Without a chosen paper the PDF page grows with the chart, so the largest page is the only
    // limit.
    if (IsPdfPrinter(resolved) && !pdfPaperChosen_)
        return PrintableArea{kMaxPageInches, kMaxPageInches};
    QPrinter* printer = printerFor(resolved);
    if (printer == nullptr) return std::nullopt;
    // Letter paper with half-inch margins gives 7.5 by 10.
    const QRectF inches = printer->pageLayout().paintRect(QPageLayout::Inch);
    return PrintableArea{inches.width(), inches.height()};
}

std::unique_ptr<DrawingContext> QtPrinting::measuringContext(const std::string& name) {
    // Measuring text needs the fonts of a QGuiApplication.
    if (QGuiApplication::instance() == nullptr) return nullptr;
    QPrinter* printer = printerFor(name);
    if (printer == nullptr) return nullptr;
    // The capabilities are taken now; a later page setup does not change this context.
    return std::make_unique<PrinterMeasuringContext>(CapsOf(*printer));
}

}  // namespace korvane::platform::qt
