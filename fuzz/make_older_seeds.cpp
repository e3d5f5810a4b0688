// Writes the seed corpora of the older-version fuzz targets: charts of every older version
// into the first directory given (each behind the byte that picks its tag), older templates
// into the second (without their tag), all written field by field in their own layouts.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_session.h"
#include "tests/files_older_writer.h"

using namespace korvane;
using namespace korvane::older_test;

namespace {

// The selector bytes of the chart target, in the order of its tag table.
constexpr std::uint8_t kKorva = 0;
constexpr std::uint8_t kKv214 = 2;
constexpr std::uint8_t kKv30 = 3;
constexpr std::uint8_t kKv30A = 4;
constexpr std::uint8_t kKv30B = 5;

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The file without its tag, behind the selector byte.
void SaveChart(const std::string& path, std::uint8_t selector, const Bytes& file) {
    std::vector<std::uint8_t> seed{selector};
    seed.insert(seed.end(), file.begin() + 5, file.end());
    Save(path, seed);
}

OlderChart Kv30Sample() {
    OlderChart c;
    c.titles = {"Seed", "older", ""};
    OlderItem item;
    item.text = "Note\r\ntwo";
    item.lineLens = {3, 2};
    c.items = {item, OlderItem{}};
    OlderLine first;
    first.first = {"Design", "Ann", ""};
    first.second = {"review", "", ""};
    OlderSymbol a;
    a.Conn1_To = 1;
    a.Link1_Line = 2;
    a.Link1_Sym = 0;
    a.text = "Start";
    first.symbols = {a, OlderSymbol{}};
    OlderLine last;
    last.first[2] = "Third column";
    last.color = {20, -1, 3};
    last.symbols = {OlderSymbol{}};
    c.lines = {first, OlderLine{}, last};
    return c;
}

V2Chart V2Sample() {
    V2Chart c;
    V2Line line;
    line.first = {"Survey", "Crew", ""};
    line.second = {"site", "", ""};
    V2Symbol a;
    a.oldSymbol = 3;
    a.oldConnector = 9;
    a.conn1To = 1;
    a.text = "Go";
    V2Symbol b;
    b.oldSymbol = 44;
    b.oldMark = 2;
    line.symbols = {a, b};
    c.lines = {line, V2Line{}, line};
    c.legendEntries = {{"Milestone", 3, 4, 1}, {"Bar", 60, 6, 0}};
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CHART-DIR TEMPLATE-DIR\n", argv[0]);
        return 2;
    }
    const std::string charts = argv[1];
    const std::string templates = argv[2];

    const OlderChart kv30 = Kv30Sample();
    SaveChart(charts + "/kv30b.seed", kKv30B, WriteKv30Chart(kv30, Kv30::B));
    SaveChart(charts + "/kv30a.seed", kKv30A, WriteKv30Chart(kv30, Kv30::A));
    SaveChart(charts + "/kv30.seed", kKv30, WriteKv30Chart(kv30, Kv30::Plain));
    V2Chart v2 = V2Sample();
    SaveChart(charts + "/kv214.seed", kKv214, WriteV2Chart(v2));
    v2.writeTail = false;
    v2.tag = "KORVA";
    SaveChart(charts + "/korva-short.seed", kKorva, WriteV2Chart(v2));

    fuzz::Session s;
    s.app.view.LegEnts = 1;
    s.app.format.EachLeg_Text = {"One", "Two"};
    s.app.format.GlobalText_Font = "";
    const Bytes tmp = WriteKv30Template(s.app);
    Save(templates + "/kv30.seed", std::vector<std::uint8_t>(tmp.begin() + 5, tmp.end()));
    Save(templates + "/kv30-short.seed",
         std::vector<std::uint8_t>(tmp.begin() + 5, tmp.begin() + tmp.size() * 2 / 3));
    return 0;
}
