#pragma once
// A chart to export and import: a fresh chart with helpers that give lines their texts and
// symbols, read a CSV text into the chart, and describe what the chart holds in plain values
// that tests compare. A private temporary directory holds the files of a test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "files/csv_export_writer.h"
#include "files/csv_fields.h"
#include "files/csv_import_reader.h"
#include "files/csv_layout.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/memory.h"
#include "stores_fixture.h"

namespace korvane::testing {

inline DateRec Ymd(int year, int month, int day) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

// A symbol as the tests see it: date, shape and text.
struct SymbolSeen {
    int year, month, day;
    int type;
    std::string text;
    friend bool operator==(const SymbolSeen&, const SymbolSeen&) = default;
    friend std::ostream& operator<<(std::ostream& os, const SymbolSeen& s) {
        return os << s.year << '-' << s.month << '-' << s.day << " type " << s.type << " \""
                  << s.text << '"';
    }
};

class CsvChart : public FreshChart {
  protected:
    void SetText(int col, int line, const std::string& text) {
        ASSERT_EQ(PutColumnInfo(app, col, line, text), 1);
    }

    std::int32_t AddDated(int line, const DateRec& date, int type = 1,
                          const std::string& text = {}) {
        const std::int32_t s = AddSymbol(line);
        Sym(app.stores, s).Sym_Date = date;
        Sym(app.stores, s).Sym_Type = static_cast<std::int16_t>(type);
        SymLink(app.stores, s) = SymLinkRec{};
        if (!text.empty()) {
            EXPECT_EQ(PutSymText(app, s, text), 1);
        }
        return s;
    }

    void SetSpan(const DateRec& start, const DateRec& end) {
        app.calendar.StartDate = start;
        app.calendar.EndDate = end;
    }

    int Import(const std::string& text, CsvLayout layout, const CsvImportOptions& options = {}) {
        std::istringstream in(text);
        return ImportCsvStream(app, in, layout, options);
    }

    std::string Text(int col, int line) const {
        std::string text;
        GetColumnInfo(app, col, line, text);
        return text;
    }

    std::vector<SymbolSeen> Symbols(int line) const {
        std::vector<SymbolSeen> seen;
        const ChartStores& st = app.stores;
        if (!ValidLine(st, line)) return seen;
        for (int slot = 0; slot <= Line(st, line).last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            const SymRec& sym = Sym(st, s);
            std::string text;
            GetSymText(app, s, text);
            seen.push_back(
                {sym.Sym_Date.year, sym.Sym_Date.month, sym.Sym_Date.day, sym.Sym_Type, text});
        }
        return seen;
    }

    const SymLinkRec& LinkOf(int line, int slot) const {
        return SymLink(app.stores, SymbolAt(app.stores, line, slot));
    }

    static std::tuple<int, int, int> YmdOf(const DateRec& d) { return {d.year, d.month, d.day}; }

    // Message texts shown so far.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : Shown()) texts.push_back(box.text);
        return texts;
    }
};

// A directory of its own for one test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "korvane-csv-" + std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests are named "Case/0"
        // Unique per run: several test runs may share the machine.
        std::string pattern =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void Write(const std::string& name, const std::string& content) const {
        std::ofstream out(file(name), std::ios::binary);
        out << content;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};

}  // namespace korvane::testing
