/*
 * Checks what the recorder's finished bytes look like to the code that reads them. MakePlaceable
 * puts a 22-byte header in front of a metafile, and CheckPlaceable and CheckMetafile must accept
 * the result and refuse damaged, cut or foreign bytes. The damage cases start from one small
 * sample and edit it at fixed header offsets, so they rely on the little-endian layout that Put16
 * and Put32 write. The last test hands a drawing to wmf2svg, a reader independent of this code.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/metafile_context.h"
#include "platform/placeable_metafile.h"
#include "platform/testing/recording_context.h"
#include "platform/wmf_records.h"
#include "wmf_test_reader.h"

namespace {

using namespace korvane::platform;
using korvane::testing::ConvertWithWmf2Svg;
using korvane::testing::HaveWmf2Svg;
using korvane::testing::Word16;
using korvane::testing::Word32;
namespace wmf = korvane::platform::wmf;

using Bytes = std::vector<std::uint8_t>;

// A small metafile with objects, a clip and text.
Bytes SampleMetafile() {
    // Without a reference context the recorder can still record, since drawing needs no measuring.
    // The pen, the brush and the font give the object table three entries, which the case with a
    // table of one relies on.
    MetafileRecorder mf(nullptr);
    mf.setMapMode(wmf::kMapAnisotropic);
    mf.setWindowExt({3300, 2550});
    mf.selectPen(Pen{PenStyle::Solid, 3, Color{200, 0, 0}});
    mf.selectBrush(Brush{BrushStyle::Solid, Color{0, 0, 200}});
    mf.rectangle({100, 100, 1000, 800});
    mf.setClipRect(Rect{0, 0, 2000, 2000});
    mf.ellipse({1100, 100, 2000, 800});
    mf.setClipRect(std::nullopt);
    mf.selectFont(Font{"Arial", -60});
    mf.textOut({200, 900}, "Sample");
    return mf.finish();
}

// Stores the low 16 bits of v, low byte first, so 0xCDD7 goes in as D7, CD. There is no bounds
// check: at + 1 must lie inside b.
void Put16(Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// The low word comes first, so 0x7FFFFFFF is stored as FF FF FF 7F. Four bytes from at must exist.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, static_cast<int>(v & 0xFFFF));
    Put16(b, at + 2, static_cast<int>(v >> 16));
}

TEST(PlaceableMetafile, HeaderHasTheKeyTheBoxTheInchAndAChecksumThatHolds) {
    const Bytes meta = SampleMetafile();
    const Bytes file = MakePlaceable(meta, Rect{0, 0, 3300, 2550}, 300);
    ASSERT_EQ(file.size(), meta.size() + 22);
    EXPECT_EQ(file[0], 0xD7);
    EXPECT_EQ(file[1], 0xCD);
    EXPECT_EQ(file[2], 0xC6);
    EXPECT_EQ(file[3], 0x9A);
    EXPECT_EQ(Word16(file, 4), 0);  // handle
    EXPECT_EQ(Word16(file, 6), 0);
    EXPECT_EQ(Word16(file, 8), 0);
    EXPECT_EQ(Word16(file, 10), 3300);
    EXPECT_EQ(Word16(file, 12), 2550);
    EXPECT_EQ(Word16(file, 14), 300);
    EXPECT_EQ(Word32(file, 16), 0u);
    // The eleventh word of the header is the XOR of the ten before it, so XOR over all eleven
    // cancels to 0.
    std::uint16_t all = 0;
    for (std::size_t i = 0; i < 11; ++i) all ^= Word16(file, 2 * i);
    EXPECT_EQ(all, 0);
    EXPECT_TRUE(std::equal(meta.begin(), meta.end(), file.begin() + 22));

    PlaceableHeader header;
    MetafileInfo info;
    ASSERT_TRUE(CheckPlaceable(file, &header, &info));
    EXPECT_EQ(header, (PlaceableHeader{Rect{0, 0, 3300, 2550}, 300}));
    // The size in the metafile's own header counts words and leaves out the 22 bytes in front, so
    // it must match meta, not file.
    EXPECT_EQ(info.sizeWords * 2, meta.size());
}

TEST(PlaceableMetafile, BoxAndInchAreHeldToTheHeadersSixteenBits) {
    // Values out of range stop at the nearest limit instead of wrapping round, which would turn
    // -40000 into 25536. The box is signed, so 40000 and 33000 both become 32767; the inch is
    // unsigned, so 70000 becomes 65535.
    const Bytes file = MakePlaceable(SampleMetafile(), Rect{-40000, 0, 40000, 33000}, 70000);
    PlaceableHeader header;
    ASSERT_TRUE(CheckPlaceable(file, &header));
    EXPECT_EQ(header, (PlaceableHeader{Rect{-32768, 0, 32767, 32767}, 65535}));
}

TEST(PlaceableMetafile, AWrongKeyOrChecksumIsNoPlaceableFile) {
    const Bytes good = MakePlaceable(SampleMetafile(), Rect{0, 0, 100, 100}, 96);
    Bytes key = good;
    key[0] = 0xD6;
    EXPECT_FALSE(CheckPlaceable(key));
    Bytes box = good;
    // Byte 10 is the low byte of the right edge, so 100 becomes 101. The box is still a sensible
    // one, and only the checksum can tell that it was changed.
    box[10] ^= 1;  // the box changed, the checksum not
    EXPECT_FALSE(CheckPlaceable(box));
    // One byte short of the 22-byte header.
    EXPECT_FALSE(CheckPlaceable(std::span<const std::uint8_t>(good).first(21)));
    EXPECT_FALSE(CheckPlaceable(SampleMetafile()));  // no header at all
}

// One way to spoil a metafile: apply edits the bytes in place and may change their number, and
// name identifies the case when it fails.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

TEST(CheckMetafile, RefusesEveryKindOfDamage) {
    const Bytes good = SampleMetafile();
    ASSERT_TRUE(CheckMetafile(good));
    // The header is nine words of two bytes, hence 18.
    const std::size_t first = 18;  // the first record
    // Byte offsets in the header: 0 type, 2 header size in words, 4 version, 6 total size in
    // words, 10 number of objects, 12 largest record in words. A case that adds or removes bytes
    // corrects the total size, unless a wrong size is the damage meant, so that the check cannot
    // refuse it for another reason.
    const std::vector<Damage> damages = {
        {"disk type", [](Bytes& b) { Put16(b, 0, 2); }},
        {"placeable key in front", [](Bytes& b) { Put16(b, 0, 0xCDD7); }},
        {"header size", [](Bytes& b) { Put16(b, 2, 8); }},
        {"version", [](Bytes& b) { Put16(b, 4, 0x0200); }},
        {"size larger than the bytes", [](Bytes& b) { Put32(b, 6, Word32(b, 6) + 1); }},
        {"size smaller than the bytes", [](Bytes& b) { Put32(b, 6, Word32(b, 6) - 3); }},
        {"bytes after the end record",
         [](Bytes& b) {
             // These six bytes are a second, well-formed end record: size 3 words, function 0.
             b.insert(b.end(), {3, 0, 0, 0, 0, 0});
             Put32(b, 6, static_cast<std::uint32_t>(b.size() / 2));
         }},
        {"record of size 0", [&](Bytes& b) { Put32(b, first, 0); }},
        {"record shorter than its head", [&](Bytes& b) { Put32(b, first, 2); }},
        {"record past the end", [&](Bytes& b) { Put32(b, first, 0x7FFFFFFF); }},
        {"record larger than the largest", [](Bytes& b) { Put32(b, 12, 3); }},
        {"no end record",
         [](Bytes& b) {
             // The last word of the file is the end record's function. Its size of 3 words also
             // suits SaveDC, so the records still fill the file exactly and just the end is
             // missing.
             Put16(b, b.size() - 2, wmf::kSaveDC);  // the end record becomes SaveDC
         }},
        {"end record of the wrong size",
         [](Bytes& b) {
             // The six bytes of the proper end record make way for one of four words. Total size
             // and largest record are adjusted below, leaving the record's own size as the damage.
             b.resize(b.size() - 6);
             b.insert(b.end(), {4, 0, 0, 0, 0, 0, 0, 0});  // an end record with a word
             Put32(b, 6, static_cast<std::uint32_t>(b.size() / 2));
             Put32(b, 12, std::max<std::uint32_t>(Word32(b, 12), 4));
         }},
        {"object table too small", [](Bytes& b) { Put16(b, 10, 1); }},
        {"odd length", [](Bytes& b) { b.push_back(0); }},
    };
    for (const Damage& d : damages) {
        // Each case starts from an undamaged copy, so damages do not add up.
        Bytes b = good;
        d.apply(b);
        EXPECT_FALSE(CheckMetafile(b)) << d.name;
    }

    // A select of a slot outside the table.
    MetafileRecorder mf(nullptr);
    // A rectangle needs just a pen and a brush, so slot 7, written below, lies outside the table.
    mf.rectangle({0, 0, 1, 1});
    Bytes select = mf.finish();
    const std::vector<korvane::testing::WmfRecord> records = korvane::testing::Records(select);
    std::size_t at = first;
    for (const auto& r : records) {
        if (r.function == wmf::kSelectObject) break;
        // A record takes 6 bytes for its size and function, then 2 for each parameter word. If no
        // select were found, at would end at the file's size and the assertion below would stop
        // the test before the write.
        at += 6 + 2 * r.words.size();
    }
    ASSERT_LT(at, select.size());
    // The slot number is the first parameter, right after the 6-byte head.
    Put16(select, at + 6, 7);
    EXPECT_FALSE(CheckMetafile(select));
}

TEST(CheckMetafile, NoCutOrGarbledCopyIsReadPastItsEnd) {
    const Bytes good = SampleMetafile();
    // Every proper prefix, the empty one included, is refused. Each is a copy of its own
    // exact size, so that the sanitizer build sees any read past its end.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        ASSERT_FALSE(CheckMetafile(cut)) << n;
        // The placeable header is made for the cut bytes and has a matching checksum, so the
        // refusal must come from the metafile inside.
        ASSERT_FALSE(CheckPlaceable(MakePlaceable(cut, {0, 0, 1, 1}, 1))) << n;
    }

    // Copies with bytes changed at random, and pure noise: checked without crashing, and
    // the same bytes always give the same answer.
    std::mt19937 random(1991);
    // The fixed seed makes each run repeat the same 3000 rounds. One to six bytes are overwritten,
    // and a new byte may equal the old one, so the test does not demand a refusal, just the same
    // answer twice.
    for (int round = 0; round < 3000; ++round) {
        Bytes b = good;
        const int changes = 1 + round % 6;
        for (int c = 0; c < changes; ++c)
            b[random() % b.size()] = static_cast<std::uint8_t>(random());
        const bool once = CheckMetafile(b);
        EXPECT_EQ(CheckMetafile(b), once);
        Bytes noise(random() % 200);
        for (auto& x : noise) x = static_cast<std::uint8_t>(random());
        // Type, header size and total size are made plausible so that the noise is not refused on
        // those fields alone. Noise can be 0 to 199 bytes long, and the length guards keep these
        // writes inside it.
        if (noise.size() >= 2) Put16(noise, 0, 1);
        if (noise.size() >= 4) Put16(noise, 2, 9);
        if (noise.size() >= 10) Put32(noise, 6, static_cast<std::uint32_t>(noise.size() / 2));
        (void)CheckMetafile(noise);
        (void)CheckPlaceable(noise);
    }
}

TEST(MetafileRecorder, Wmf2svgReadsEveryPrimitiveWithoutComplaint) {
    if (!HaveWmf2Svg()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    korvane::platform::testing::RecordingContext reference;
    MetafileRecorder mf(&reference);
    mf.setMapMode(wmf::kMapAnisotropic);
    mf.setWindowExt({3300, 2550});
    mf.selectPen(Pen{PenStyle::Dash, 1, Color{255, 0, 0}});
    mf.selectBrush(Brush{BrushStyle::Hatched, Color{0, 0, 255}, HatchStyle::Cross});
    mf.rectangle({100, 100, 1000, 800});
    mf.roundRect({1100, 100, 2000, 800}, 50, 50);
    mf.ellipse({100, 900, 1000, 1500});
    mf.arc({1100, 900, 2000, 1500}, {2000, 1200}, {1100, 1200});
    mf.pie({2100, 900, 3000, 1500}, {3000, 1200}, {2550, 900});
    mf.chord({2100, 100, 3000, 800}, {3000, 450}, {2550, 100});
    const Point tri[] = {{100, 1600}, {600, 2400}, {1000, 1600}};
    mf.polygon(tri);
    mf.polyline(tri);
    mf.setClipRect(Rect{1100, 1600, 2000, 2400});
    // The fill reaches beyond the clip on all four sides, so the file holds a figure that a reader
    // has to cut.
    mf.fillRect({1000, 1500, 2500, 2500}, Brush{BrushStyle::Solid, Color{0, 200, 0}});
    mf.setClipRect(std::nullopt);
    mf.selectFont(Font{"Arial", -60, 0, kFontWeightBold, true, true});
    mf.setTextColor(Color{0, 0, 128});
    mf.setBkMode(BkMode::Transparent);
    mf.setTextAlign(text_align::kCenter | text_align::kBaseline);
    mf.textOut({1650, 2000}, "Milestone review");
    mf.selectFont(Font{"Times New Roman", -40});
    mf.textOut({200, 2450}, "Second face");
    mf.setRop2(RasterOp::NotXorPen);
    mf.moveTo({2100, 1600});
    mf.lineTo({3000, 2400});
    // At 300 units to the inch, 3300 by 2550 units make a page of 11 by 8.5 inches.
    const Bytes file = MakePlaceable(mf.finish(), Rect{0, 0, 3300, 2550}, 300);

    std::string failure;
    const std::string svg = ConvertWithWmf2Svg(file, "primitives", failure);
    ASSERT_FALSE(svg.empty()) << failure;
    // The surrounding angle brackets require the string to be the whole content of an element, so
    // text split or altered on the way would not match.
    EXPECT_NE(svg.find(">Milestone review<"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">Second face<"), std::string::npos);
    EXPECT_NE(svg.find("<polygon"), std::string::npos);
    EXPECT_NE(svg.find("<ellipse"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

}  // namespace
