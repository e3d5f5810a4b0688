#pragma once
// Printing the chart: a range of pages, each drawn by the drawing pass on the printer (whole,
// or band by band on a device that prints in bands), with copies, shades of gray, the job
// name "Korvane", a progress dialog with Cancel, and the chart shrunk to 95 percent once when
// it does not fit the paper. The main window is held (disabled, bChildWindow set) from the
// start of the document to the end of the job; hdctyp is the printer's meanwhile.
#include <cstdint>

namespace korvane {

struct AppState;

// The chart fits the paper when the printable area is at least this share of it both ways.
inline constexpr double kPaperShareNeeded = 0.916;
inline constexpr double kShrunkChartScale = 0.95;
// The chart spans this many logical units on the device when it is centred.
inline constexpr int kCentredChartUnits = 10200;
// Only charts larger than this (inches, both ways) are printed in bands.
inline constexpr double kBandingMinInches = 5.0;

// StartPrinter's results.
inline constexpr int kPrinterStarted = 0;
inline constexpr int kNoPrinter = -1;        // no device: nothing was started
inline constexpr int kDocumentRefused = -2;  // the device refused the document

// How a start that made no device ended: the paper message (65) was shown, or the user
// declined to name the PDF file; either way no further message is due.
struct PrinterStartNotes {
    bool paperMessageShown = false;
    bool declined = false;
};

// Opens the current printer for a job (app.print.job) and checks that the chart fits its
// printable area, shrinking xuser_inch and yuser_inch to 95 percent once when it does not;
// still too large: message 65 and the device is let go. The PDF-file printer's page is
// checked before its job is opened, so that no file name is asked for a chart that cannot be
// printed. True with the job open.
bool PrinterSetup(AppState& app, PrinterStartNotes* notes);

// Opens the printer (PrinterSetup), takes its colours, technology and resolution, the scale of
// the chart on it and the centring offsets, makes the printer's drawing objects, holds the
// main window, clears bUserAbort, asks for the copies, opens the progress dialog, installs
// the abort procedure and starts the document "Korvane". kPrinterStarted, kNoPrinter, or
// kDocumentRefused (the job is open and must be ended by the caller).
int StartPrinter(AppState& app, PrinterStartNotes* notes);

// Ends the document (abandons it when the job was cancelled), closes the progress dialog,
// clears bPrinterOpen, lets the device go and frees the printer's drawing objects. False when
// the document could not be ended.
bool ClosePrinter(AppState& app);

// Prints Print_From to Print_To with print.copies: the job without its dialog. The chart size
// and the current page are as before afterwards, hdctyp is the screen's and the window is
// repainted. 1 when every page went to the printer; 0 when nothing was printed or the job
// ended early (bUserAbort is then set). A document that could not be ended after its last page
// (its file could not be written) shows message 63 and counts as ended early.
int PrintPages(AppState& app);

// A whole print job: the current page is kept (0 counts as 1), 0 lines per page become 7, the
// page-range dialog runs, and PrintPages prints what it chose. 1 printed; 0 cancelled in the
// dialog, nothing printed or ended early.
int PrintTheChart(AppState& app);

// Command 105: takes over typed text, frees the description fonts, prints; after a cancelled
// job gives the main window back and redraws it whole. Returns PrintTheChart's result.
int PrintCommand(AppState& app);

}  // namespace korvane
