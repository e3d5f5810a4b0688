#include "files/csv_import_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "files/csv_fields.h"
#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/records.h"
#include "timescale/date.h"

namespace korvane {

namespace {

// Symbol types of the BASIC and PROJECT-CSV layouts: the first and second toolbox symbol.
constexpr std::int16_t kSymbolType1 = 0;
constexpr std::int16_t kSymbolType2 = 1;

// The EXPANDED layout's number fields are written one above the stored value; stored values
// from these on are out of range and replaced.
constexpr long kShapeLimit = 16;
constexpr long kConnTypeLimit = 10;
constexpr long kConnTargetLimit = 299;
constexpr long kLinkTypeLimit = 5;

// PROJECT-CSV: the fields that hold the task's texts and dates (numbered from 1).
constexpr int kProjDescField = 2;
constexpr int kProjOptCol1Field = 3;
constexpr int kProjFirstDateField = 12;
constexpr int kProjOptCol2Field = 35;

enum class Step { Go, End };

struct Outcome {
    Step step = Step::Go;
    ImportEnd end = ImportEnd::Complete;
};
constexpr Outcome kGo{Step::Go, ImportEnd::Complete};
Outcome Finish(ImportEnd end) {
    return {Step::End, end};
}

auto Ymd(const DateRec& d) {
    return std::tuple(d.year, d.month, d.day);
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A text pair's two fields as one text: the first, then a carriage return and the second when
// the second holds more than blanks (the export writes an empty text as ", ,").
std::string JoinPair(const std::string& first, const std::string& second) {
    if (second.find_first_not_of(' ') == std::string::npos) return first;  // also ""
    return first + '\r' + second;
}

class ImportRun {
  public:
    ImportRun(AppState& app, CsvRecordSource& source, CsvLayout layout,
              const CsvImportOptions& options)
        : app_(app),
          st_(app.stores),
          cal_(app.calendar),
          source_(source),
          options_(options),
          // The EXPANDED layout carries its own connectors.
          autoConnect_(options.bImpAutoConn && layout != CsvLayout::Expanded) {}

    ImportEnd impcsv();
    ImportEnd impcsv2();
    ImportEnd impproj();
    void FinishChart();

  private:
    using Parser = Outcome (ImportRun::*)(int line, CsvRecord& record);

    void EmptyChartLines();
    Outcome ReadTitlesAndSpan();
    ImportEnd ReadLines(Parser parse);
    bool EnsureLine(int line);
    bool StoreText(int col, int line, const std::string& text);
    std::optional<std::string> ReadPair(CsvRecord& record);

    Outcome ParseRecord(int line, CsvRecord& record);
    Outcome ParseRecord2(int line, CsvRecord& record);
    Outcome ParseProjRecord(int line, CsvRecord& record);

    std::optional<DateRec> SymbolDate(CsvRecord& record);
    Outcome GetSymData(int line, CsvRecord& record, std::int16_t shape, bool& added);
    Outcome GetSymData2(int line, CsvRecord& record, bool& ended);
    Outcome SetSymData(int line, const DateRec& date, std::int16_t shape);
    std::int16_t BasicShape(int index) const;

    void AdjustSpan(const DateRec& date);
    std::int16_t MonthLength(std::int16_t month, std::int16_t year);
    void UpdateCumEnd();
    void DropDanglingLinks();

    AppState& app_;
    ChartStores& st_;
    Calendar& cal_;
    CsvRecordSource& source_;
    const CsvImportOptions& options_;
    bool autoConnect_;
    bool firstSymbol_ = true;
};

void ImportRun::EmptyChartLines() {
    LockTaskData(app_);
    for (int line = 0; line <= st_.Memory_Lines; ++line) clrentry(app_, line);
    st_.LastSym = -1;
    // No line refers to the text heaps any more, so they are filled again from the start.
    st_.desclen = -1;
    st_.symtextlen = -1;
    st_.Num_Lines = -1;
}

void ImportRun::UpdateCumEnd() {
    // The day numbers count from the start date, which the import moves.
    cal_.Cum_End = std::max<std::int32_t>(1, CalcCum(cal_, cal_.EndDate));
}

std::int16_t ImportRun::MonthLength(std::int16_t month, std::int16_t year) {
    if (month < 1 || month > 12) return 1;  // no month: the day stays a valid one
    RebuildMonthDays(cal_);
    CheckLeapYear(cal_, year);
    return cal_.mdays[static_cast<std::size_t>(month - 1)];
}

// A symbol past the end date moves the end to the last day of the symbol's month; one before
// the start moves the start to it. The start always begins on the first of its month.
void ImportRun::AdjustSpan(const DateRec& date) {
    if (Ymd(date) > Ymd(cal_.EndDate)) {
        cal_.EndDate = date;
        cal_.EndDate.day = MonthLength(date.month, date.year);
    } else if (Ymd(date) < Ymd(cal_.StartDate)) {
        cal_.StartDate = date;
    }
    cal_.StartDate.day = 1;
    UpdateCumEnd();
}

Outcome ImportRun::ReadTitlesAndSpan() {
    UpdateCumEnd();
    std::string text;
    for (std::string* title : {&app_.format.Titl1, &app_.format.Titl2, &app_.format.Titl3}) {
        if (source_.GetRecord(text) != RecordStatus::Record) return Finish(ImportEnd::Stopped);
        *title = TitleRecordText(text);
    }

    if (source_.GetRecord(text) != RecordStatus::Record) return Finish(ImportEnd::Stopped);
    const std::optional<DateRec> start = CsvTextToDate(cal_, app_.intl, StripQuots(text), true);
    if (!start) return Finish(ImportEnd::Stopped);
    cal_.StartDate = *start;
    UpdateCumEnd();

    const RecordStatus status = source_.GetRecord(text);
    if (status == RecordStatus::EndOfFile) return Finish(ImportEnd::Complete);
    if (status != RecordStatus::Record) return Finish(ImportEnd::Stopped);
    const std::optional<DateRec> end = CsvTextToDate(cal_, app_.intl, StripQuots(text), true);
    // An end before the start is no span.
    if (!end || Ymd(*end) < Ymd(cal_.StartDate)) return Finish(ImportEnd::Stopped);
    cal_.EndDate = *end;
    UpdateCumEnd();
    return kGo;
}

bool ImportRun::EnsureLine(int line) {
    while (st_.Memory_Lines < line) {
        if (GetMoreMemory(app_) == 0) {
            ShowMessage(app_, kMsgProblemAllocatingMemory, kStopMessage);
            LockTaskData(app_);
            return false;
        }
    }
    LockTaskData(app_);
    return ValidLine(st_, line);
}

ImportEnd ImportRun::ReadLines(Parser parse) {
    for (int line = 0;; ++line) {
        CsvRecord record;
        const RecordStatus status = source_.GetRecord(record.text);
        if (status == RecordStatus::EndOfFile) return ImportEnd::Complete;
        if (status == RecordStatus::TooLong) return ImportEnd::Stopped;
        if (line >= kMaxLines) return ImportEnd::LineLimit;
        if (!EnsureLine(line)) return ImportEnd::NoMemory;
        clrentry(app_, line);
        const Outcome outcome = (this->*parse)(line, record);
        if (outcome.step == Step::End) return outcome.end;
    }
}

bool ImportRun::StoreText(int col, int line, const std::string& text) {
    if (PutColumnInfo(app_, col, line, text) != 0) return true;
    ShowMessage(app_, kMsgProblemAllocatingMemory, kStopMessage);
    return false;
}

// Two text fields as one text. nullopt when the record has nothing left for the pair; a pair
// whose second field is missing is its first field alone.
std::optional<std::string> ImportRun::ReadPair(CsvRecord& record) {
    const std::optional<std::string> first = GetTextFld(record);
    if (!first) return std::nullopt;
    const std::optional<std::string> second = GetTextFld(record);
    return JoinPair(*first, second.value_or(std::string()));
}

std::int16_t ImportRun::BasicShape(int index) const {
    if (options_.bImpAltSymT2) return index == 0 ? kSymbolType1 : kSymbolType2;
    if (options_.bImpAltSymT1) return index % 2 == 0 ? kSymbolType1 : kSymbolType2;
    return kSymbolType2;
}

std::optional<DateRec> ImportRun::SymbolDate(CsvRecord& record) {
    // Two-digit years of symbols take the chart's century.
    return GetDateFld(cal_, app_.intl, record, false);
}

Outcome ImportRun::SetSymData(int line, const DateRec& date, std::int16_t shape) {
    const int slot = Line(st_, line).last_sym + 1;
    if (slot < 0 || slot >= kSlotsPerLine) return kGo;

    AdjustSpan(date);
    const std::int32_t s = st_.LastSym + 1;
    while (!ValidSymbol(st_, s)) {
        if (GetMoreSymMemory(app_) == 0) {
            ShowMessage(app_, kMsgProblemAllocatingMemory, kStopMessage);
            LockTaskData(app_);
            return Finish(ImportEnd::NoMemory);
        }
    }
    LockTaskData(app_);

    SymbolSlot(st_, line, slot) = s;
    st_.LastSym = s;
    Line(st_, line).last_sym = static_cast<std::int16_t>(slot);
    // A record left from an earlier chart is reset whole: its hour and link types too.
    SymRec& sym = Sym(st_, s);
    sym = SymRec{};
    sym.Sym_Date = date;
    sym.Sym_Type = shape;
    SymLink(st_, s) = SymLinkRec{};

    if (firstSymbol_) {
        firstSymbol_ = false;
        cal_.StartDate = date;
        UpdateCumEnd();
    }
    sym.Sym_Date.cum = static_cast<std::int16_t>(CalcCum(cal_, sym.Sym_Date));

    if (autoConnect_ && slot > 0) {
        const std::int32_t previous = SymbolAt(st_, line, slot - 1);
        if (ValidSymbol(st_, previous)) {
            SymLink(st_, previous).Conn1_To = static_cast<std::int16_t>(slot);
            SymLink(st_, previous).Conn1_Type = 0;
        }
    }
    return kGo;
}

// One BASIC or PROJECT-CSV symbol; `added` tells whether the field was a date.
Outcome ImportRun::GetSymData(int line, CsvRecord& record, std::int16_t shape, bool& added) {
    added = false;
    const std::optional<DateRec> date = SymbolDate(record);
    if (!date) return kGo;
    added = true;
    return SetSymData(line, *date, shape);
}

Outcome ImportRun::ParseRecord(int line, CsvRecord& record) {
    st_.Num_Lines = static_cast<std::int16_t>(line);
    const std::optional<std::string> desc = ReadPair(record);
    if (!desc) return kGo;
    if (!StoreText(1, line, *desc)) return Finish(ImportEnd::NoMemory);
    if (options_.bImpOptCol1) {
        const std::optional<std::string> col = ReadPair(record);
        if (!col) return kGo;
        if (!StoreText(2, line, *col)) return Finish(ImportEnd::NoMemory);
    }
    if (options_.bImpOptCol2) {
        const std::optional<std::string> col = ReadPair(record);
        if (!col) return kGo;
        if (!StoreText(3, line, *col)) return Finish(ImportEnd::NoMemory);
    }
    for (int index = 0; index < kSlotsPerLine; ++index) {
        bool added = false;
        const Outcome outcome = GetSymData(line, record, BasicShape(index), added);
        if (outcome.step == Step::End) return outcome;
        if (!added) break;
    }
    return kGo;
}

// A number of the EXPANDED layout as stored: one less than written.
std::int16_t Stored(long written) {
    return static_cast<std::int16_t>(std::clamp<long>(written - 1, -1, INT16_MAX));
}

// One EXPANDED symbol record; `ended` is set when its date field is not a date, which ends the
// line's symbols.
Outcome ImportRun::GetSymData2(int line, CsvRecord& record, bool& ended) {
    const std::optional<DateRec> date = SymbolDate(record);
    if (!date) {
        ended = true;
        return kGo;
    }
    const std::optional<std::string> text = GetTextFld(record);
    if (!text) return Finish(ImportEnd::Stopped);
    long numbers[6] = {};
    for (long& number : numbers) {
        // A number the record does not reach is 0: nothing set.
        number = GetNumFld(record).value_or(0);
        if (number < 0) return Finish(ImportEnd::Stopped);
    }

    std::int16_t shape = Stored(numbers[0]);
    if (shape < 0 || shape >= kShapeLimit) shape = 0;
    const Outcome outcome = SetSymData(line, *date, shape);
    if (outcome.step == Step::End) return outcome;

    const std::int32_t s = st_.LastSym;
    SymLinkRec& link = SymLink(st_, s);
    link.Conn1_Type = Stored(numbers[1]);
    if (link.Conn1_Type >= kConnTypeLimit) link.Conn1_Type = 0;
    link.Conn1_To = Stored(numbers[2]);
    if (link.Conn1_To >= kConnTargetLimit) link.Conn1_To = 0;
    link.Link1_Type = Stored(numbers[3]);
    if (link.Link1_Type >= kLinkTypeLimit) link.Link1_Type = 0;
    link.Link1_Line = Stored(numbers[4]);
    if (link.Link1_Line >= kMaxLines) link.Link1_Line = -1;
    link.Link1_Sym = Stored(numbers[5]);
    if (link.Link1_Sym >= kSlotsPerLine) link.Link1_Sym = -1;

    if (PutSymText(app_, s, *text) == 0) {
        ShowMessage(app_, kMsgProblemAllocatingMemory, kStopMessage);
        return Finish(ImportEnd::NoMemory);
    }
    return kGo;
}

Outcome ImportRun::ParseRecord2(int line, CsvRecord& record) {
    st_.Num_Lines = static_cast<std::int16_t>(line);
    for (int col = 1; col <= 3; ++col) {
        const std::optional<std::string> text = ReadPair(record);
        if (!text) break;
        if (!StoreText(col, line, *text)) return Finish(ImportEnd::NoMemory);
    }

    // The count record and the symbol records follow whatever the task record held.
    CsvRecord count;
    const RecordStatus status = source_.GetRecord(count.text);
    if (status == RecordStatus::EndOfFile && IsBlank(record.text)) {
        // A blank line at the end of the file is no task.
        st_.Num_Lines = static_cast<std::int16_t>(line - 1);
        return Finish(ImportEnd::Complete);
    }
    if (status != RecordStatus::Record) return Finish(ImportEnd::Stopped);
    const std::optional<long> symbols = GetNumFld(count);
    if (!symbols || *symbols < 0 || *symbols > kSlotsPerLine) return Finish(ImportEnd::Stopped);

    bool ended = false;
    for (long i = 0; i < *symbols; ++i) {
        CsvRecord symbol;
        if (source_.GetRecord(symbol.text) != RecordStatus::Record)
            return Finish(ImportEnd::Stopped);
        // After a record that was no symbol the line's remaining records are passed over, so
        // that the next line is read from its own task record.
        if (ended) continue;
        const Outcome outcome = GetSymData2(line, symbol, ended);
        if (outcome.step == Step::End) return outcome;
    }
    return kGo;
}

Outcome ImportRun::ParseProjRecord(int line, CsvRecord& record) {
    st_.Num_Lines = static_cast<std::int16_t>(line);
    for (int field = 1; field < kProjFirstDateField; ++field) {
        if (field == kProjDescField || field == kProjOptCol1Field) {
            const std::optional<std::string> text = GetTextFld(record);
            if (!text) return kGo;
            if (!StoreText(field == kProjDescField ? 1 : 2, line, *text))
                return Finish(ImportEnd::NoMemory);
        } else if (!GetField(record)) {
            return kGo;
        }
    }
    for (const std::int16_t shape : {kSymbolType1, kSymbolType2}) {
        bool added = false;
        const Outcome outcome = GetSymData(line, record, shape, added);
        if (outcome.step == Step::End) return outcome;
        if (!added) return kGo;
    }
    for (int field = kProjFirstDateField + 2; field < kProjOptCol2Field; ++field)
        if (!GetField(record)) return kGo;
    const std::optional<std::string> text = GetTextFld(record);
    if (text && !StoreText(3, line, *text)) return Finish(ImportEnd::NoMemory);
    return kGo;
}

ImportEnd ImportRun::impcsv() {
    EmptyChartLines();
    const Outcome header = ReadTitlesAndSpan();
    if (header.step == Step::End) return header.end;
    return ReadLines(&ImportRun::ParseRecord);
}

ImportEnd ImportRun::impcsv2() {
    EmptyChartLines();
    const Outcome header = ReadTitlesAndSpan();
    if (header.step == Step::End) return header.end;
    return ReadLines(&ImportRun::ParseRecord2);
}

ImportEnd ImportRun::impproj() {
    EmptyChartLines();
    UpdateCumEnd();
    return ReadLines(&ImportRun::ParseProjRecord);
}

// Connectors and task links read from a file may name slots or lines the chart does not
// have; they are removed rather than left pointing nowhere.
void ImportRun::DropDanglingLinks() {
    for (int line = 0; line <= st_.Num_Lines && ValidLine(st_, line); ++line) {
        const int last = std::min<int>(Line(st_, line).last_sym, kSlotsPerLine - 1);
        for (int slot = 0; slot <= last; ++slot) {
            const std::int32_t s = SymbolAt(st_, line, slot);
            if (!ValidSymbol(st_, s)) continue;
            SymLinkRec& link = SymLink(st_, s);
            if (link.Conn1_To > last) {
                link.Conn1_To = -1;
                link.Conn1_Type = -1;
            }
            if (link.Link1_Line < 0 && link.Link1_Sym < 0) continue;
            const bool targetExists = link.Link1_Line >= 0 && link.Link1_Line <= st_.Num_Lines &&
                                      ValidLine(st_, link.Link1_Line) && link.Link1_Sym >= 0 &&
                                      link.Link1_Sym <= Line(st_, link.Link1_Line).last_sym;
            if (!targetExists) {
                link.Link1_Line = -1;
                link.Link1_Sym = -1;
            }
        }
    }
}

// Whatever the file said, the chart ends with an end date on or after its start date.
void ImportRun::FinishChart() {
    if (Ymd(cal_.EndDate) < Ymd(cal_.StartDate)) {
        cal_.EndDate = cal_.StartDate;
        cal_.EndDate.day = MonthLength(cal_.StartDate.month, cal_.StartDate.year);
    }
    UpdateCumEnd();
    DropDanglingLinks();
    UnlockTaskData(app_);
}

}  // namespace

ImportEnd ReadCsvLines(AppState& app, std::istream& in, CsvLayout layout,
                       const CsvImportOptions& options) {
    CsvRecordSource source(in);
    ImportRun run(app, source, layout, options);
    ImportEnd end = ImportEnd::Complete;
    switch (layout) {
        case CsvLayout::Expanded:
            end = run.impcsv2();
            break;
        case CsvLayout::ProjectCsv:
            end = run.impproj();
            break;
        default:
            end = run.impcsv();
            break;
    }
    run.FinishChart();
    return end;
}

int ImportCsvStream(AppState& app, std::istream& in, CsvLayout layout,
                    const CsvImportOptions& options) {
    const ImportEnd end = ReadCsvLines(app, in, layout, options);
    if (end == ImportEnd::Stopped) ShowMessage(app, kMsgNotAllLinesRead, kPlainMessage);
    if (end == ImportEnd::LineLimit) ShowMessage(app, kMsgMaxLines, kStopMessage);
    return end == ImportEnd::Complete ? 1 : 0;
}

}  // namespace korvane
