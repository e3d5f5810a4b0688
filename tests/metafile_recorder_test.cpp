/*
 * Pins down, record by record, what MetafileRecorder writes for a series of drawing calls. Tests
 * draw on a recorder, finish it, parse the bytes with Records and compare functions and parameter
 * words. Settings and objects are written late, when a primitive needs them, so most tests must
 * draw something to see them. Primed supplies a recorder with the usual settings already written,
 * and After cuts those records off so that a test sees just its own. Finishing ends the recording,
 * so After comes last on a recorder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/metafile_context.h"
#include "platform/placeable_metafile.h"
#include "platform/testing/recording_context.h"
#include "platform/wmf_records.h"
#include "wmf_test_reader.h"

namespace {

using namespace korvane::platform;
using korvane::platform::testing::RecordingContext;
using korvane::testing::OfFunction;
using korvane::testing::Rec;
using korvane::testing::Records;
using korvane::testing::TextOutString;
using korvane::testing::WmfRecord;
namespace wmf = korvane::platform::wmf;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// Three different non-zero channels, so that swapped bytes show up in a comparison: the low word
// is 0x3412 and the high word 0x56.
constexpr Color kGreenish{0x12, 0x34, 0x56};

// Words of a COLORREF: red and green, then blue.
int Lo(Color c) {
    // Parsed parameter words are signed 16-bit values, so the expected word is narrowed the same
    // way. White has 0xFFFF here and becomes -1; without the cast the comparison would be with
    // 65535.
    return static_cast<std::int16_t>(c.r | (c.g << 8));
}
int Hi(Color c) {
    return c.b;
}

// The records a recorder wrote after `skip` records, without the end record.
std::vector<WmfRecord> After(MetafileRecorder& mf, std::size_t skip) {
    // This finishes the recorder: drawing on it afterwards adds nothing.
    std::vector<WmfRecord> all = Records(mf.finish());
    EXPECT_FALSE(all.empty());
    if (!all.empty()) all.pop_back();  // the end record
    // A test that expects no new records ends up here, with skip equal to the number left.
    if (skip >= all.size()) return {};
    return {all.begin() + static_cast<std::ptrdiff_t>(skip), all.end()};
}

// A recorder on which a line, a rectangle and a text have been drawn, so that a pen, a
// brush, a font and every setting are in force; `primed` is the number of records so far.
struct Primed {
    // The pen, brush and font drawn with here take slots 0, 1 and 2, so the first new object of a
    // test gets slot 3. The line ends at (1, 1), which is where a lineTo without a moveTo goes on.
    Primed() {
        mf.moveTo({0, 0});
        mf.lineTo({1, 1});
        mf.rectangle({0, 0, 1, 1});
        mf.textOut({0, 0}, "x");
        // Counting the records means finishing, and a finished recorder takes no more drawing. A
        // copy is finished instead, so mf stays open for the test.
        MetafileRecorder copy = mf;
        std::vector<WmfRecord> all = Records(copy.finish());
        // The end record is left out of the count, as it is in After, so the two agree on where
        // the test's own records start.
        primed = all.size() - 1;
    }
    // Declared before mf, which is given its address: members are built in this order and
    // destroyed in reverse.
    RecordingContext reference;
    MetafileRecorder mf{&reference};
    std::size_t primed = 0;
};

// The records are those expected after the primed ones, without the end record.
struct PrimitiveCase {
    const char* name;
    std::function<void(MetafileRecorder&)> draw;
    std::vector<WmfRecord> records;
};

TEST(MetafileRecorder, EachPrimitiveWritesItsRecordWithTheParametersInFileOrder) {
    const std::vector<Point> three{{1, 2}, {3, 4}, {5, 6}};
    const Rect box{1, 2, 3, 4};
    // Most parameters go into the file in the reverse of the call's order: the box 1, 2, 3, 4
    // comes out as bottom 4, right 3, top 2, left 1, and a point as y before x. The points of a
    // polyline or polygon are the exception, with a count first and then x before y.
    const std::vector<PrimitiveCase> cases = {
        {"line from a new point",
         [](MetafileRecorder& m) {
             m.moveTo({10, 20}), m.lineTo({30, 40});
         },
         {Rec(wmf::kMoveTo, {20, 10}), Rec(wmf::kLineTo, {40, 30})}},
        {"line going on from the last end",
         [](MetafileRecorder& m) {
             m.lineTo({5, 6});
         },
         {Rec(wmf::kLineTo, {6, 5})}},
        {"polyline",
         [&](MetafileRecorder& m) { m.polyline(three); },
         {Rec(wmf::kPolyline, {3, 1, 2, 3, 4, 5, 6})}},
        {"polygon",
         [&](MetafileRecorder& m) { m.polygon(three); },
         {Rec(wmf::kPolygon, {3, 1, 2, 3, 4, 5, 6})}},
        {"rectangle",
         [&](MetafileRecorder& m) { m.rectangle(box); },
         {Rec(wmf::kRectangle, {4, 3, 2, 1})}},
        {"rounded rectangle",
         [&](MetafileRecorder& m) { m.roundRect(box, 5, 6); },
         {Rec(wmf::kRoundRect, {6, 5, 4, 3, 2, 1})}},
        {"ellipse",
         [&](MetafileRecorder& m) { m.ellipse(box); },
         {Rec(wmf::kEllipse, {4, 3, 2, 1})}},
        {"arc",
         [&](MetafileRecorder& m) {
             m.arc(box, {7, 8}, {9, 10});
         },
         {Rec(wmf::kArc, {10, 9, 8, 7, 4, 3, 2, 1})}},
        {"pie",
         [&](MetafileRecorder& m) {
             m.pie(box, {7, 8}, {9, 10});
         },
         {Rec(wmf::kPie, {10, 9, 8, 7, 4, 3, 2, 1})}},
        {"chord",
         [&](MetafileRecorder& m) {
             m.chord(box, {7, 8}, {9, 10});
         },
         {Rec(wmf::kChord, {10, 9, 8, 7, 4, 3, 2, 1})}},
        {"text of odd length, padded",
         [](MetafileRecorder& m) {
             // The length 3 is followed by the characters packed two to a word, low byte first.
             // The last word holds 'c' and a zero byte, and y and x come after it.
             m.textOut({7, 8}, "abc");
         },
         {Rec(wmf::kTextOut, {3, 'a' | ('b' << 8), 'c', 8, 7})}},
        {"text of even length",
         [](MetafileRecorder& m) {
             m.textOut({-7, 8}, "ab");
         },
         {Rec(wmf::kTextOut, {2, 'a' | ('b' << 8), 8, -7})}},
        // A fill has no outline: a null pen, the fill's brush, and one unit more each way
        // because a player leaves out the last row and column of a figure without outline.
        {"filled rectangle",
         [&](MetafileRecorder& m) {
             // The primed objects hold slots 0 to 2, so the null pen goes to 3 and the brush to 4.
             // Right and bottom grow from 3 and 4 to 4 and 5. No raster operation is written,
             // because the copy pen is already in force.
             m.fillRect(box, Brush{BrushStyle::Solid, kRed});
         },
         {Rec(wmf::kCreatePenIndirect, {wmf::kPenNull, 0, 0, 0, 0}), Rec(wmf::kSelectObject, {3}),
          Rec(wmf::kCreateBrushIndirect, {wmf::kBrushSolid, Lo(kRed), Hi(kRed), 0}),
          Rec(wmf::kSelectObject, {4}), Rec(wmf::kRectangle, {5, 4, 2, 1})}},
        {"nothing for an empty fill, a lone point or an empty text",
         [&](MetafileRecorder& m) {
             // The left and right edges are both 5, so this box is empty although it is 4 high.
             m.fillRect({5, 5, 5, 9}, Brush{});
             m.polyline(std::span<const Point>(three).first(1));
             m.polygon(std::span<const Point>(three).first(1));
             m.textOut({1, 1}, "");
         },
         {}},
    };
    for (const PrimitiveCase& c : cases) {
        // A fresh recorder for each case, so that slots, settings and the current point start out
        // the same.
        Primed p;
        c.draw(p.mf);
        EXPECT_EQ(After(p.mf, p.primed), c.records) << c.name;
    }
}

TEST(MetafileRecorder, TheFirstPrimitiveWritesEverySettingItNeeds) {
    RecordingContext reference;
    MetafileRecorder mf(&reference);
    mf.selectPen(Pen{PenStyle::Dash, 3, kRed});
    mf.setBkMode(BkMode::Transparent);
    mf.setTextColor(kBlue);  // a line does not need it
    mf.moveTo({10, 10});
    mf.lineTo({20, 10});
    // The order matters: an object is created before it is selected, and all settings stand before
    // the figure that uses them. The pen is the first object and takes slot 0. The text colour was
    // changed too but is missing here.
    EXPECT_EQ(After(mf, 0), (std::vector<WmfRecord>{
                                Rec(wmf::kSetWindowOrg, {0, 0}),
                                Rec(wmf::kCreatePenIndirect, {wmf::kPenDash, 3, 0, Lo(kRed), 0}),
                                Rec(wmf::kSelectObject, {0}),
                                Rec(wmf::kSetRop2, {wmf::kRopCopyPen}),
                                Rec(wmf::kSetBkMode, {1}),
                                Rec(wmf::kSetBkColor, {Lo(kWhite), Hi(kWhite)}),
                                Rec(wmf::kMoveTo, {10, 10}),
                                Rec(wmf::kLineTo, {10, 20}),
                            }));
}

TEST(MetafileRecorder, ObjectsCarryTheirStyleColourAndFontFields) {
    RecordingContext reference;
    MetafileRecorder mf(&reference);
    mf.selectBrush(Brush{BrushStyle::Hatched, kGreenish, HatchStyle::DiagCross});
    // The brush selected above gets into the metafile because this rectangle needs it; without a
    // figure after each selection there would be nothing to look for.
    mf.rectangle({0, 0, 10, 10});
    mf.selectBrush(Brush{BrushStyle::Hollow, kRed});
    mf.rectangle({0, 0, 10, 10});
    mf.selectFont(Font{"Times New Roman", -24, 0, kFontWeightBold, true, true, 900});
    mf.textOut({0, 0}, "T");
    const std::vector<WmfRecord> records = After(mf, 0);

    const std::vector<WmfRecord> brushes = OfFunction(records, wmf::kCreateBrushIndirect);
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(brushes[0], Rec(wmf::kCreateBrushIndirect,
                              {wmf::kBrushHatched, Lo(kGreenish), Hi(kGreenish), 5}));
    // A hollow brush paints nothing, so its colour is written as zero even though red was given.
    EXPECT_EQ(brushes[1], Rec(wmf::kCreateBrushIndirect, {wmf::kBrushNull, 0, 0, 0}));

    const std::vector<WmfRecord> fonts = OfFunction(records, wmf::kCreateFontIndirect);
    ASSERT_EQ(fonts.size(), 1u);
    const std::vector<std::int16_t>& w = fonts[0].words;
    ASSERT_EQ(w.size(), 25u);  // 9 words of numbers and flags, 32 bytes of face name
    EXPECT_EQ(w[0], -24);      // height
    EXPECT_EQ(w[1], 0);        // width
    // Angles are in tenths of a degree, so 900 turns the text by 90 degrees. The one angle of the
    // Font fills both the escapement and the orientation.
    EXPECT_EQ(w[2], 900);      // escapement
    EXPECT_EQ(w[3], 900);      // orientation
    EXPECT_EQ(w[4], kFontWeightBold);
    EXPECT_EQ(w[5], 1 | (1 << 8));  // italic, underline
    EXPECT_EQ(w[6], 0);             // no strike-out, ANSI character set
    std::string face;
    // The face name starts at word 9 with two characters to a word, low byte first. "Times New
    // Roman" has 15 characters, and 17 zero bytes fill the field up to 32.
    for (std::size_t i = 9; i < w.size(); ++i) {
        face.push_back(static_cast<char>(w[i] & 0xFF));
        face.push_back(static_cast<char>((w[i] >> 8) & 0xFF));
    }
    EXPECT_EQ(face, std::string("Times New Roman") + std::string(17, '\0'));
}

TEST(MetafileRecorder, LongFaceNamesAreCutToTheLogfontField) {
    MetafileRecorder mf(nullptr);
    mf.selectFont(Font{std::string(40, 'F'), 12});
    mf.textOut({0, 0}, "T");
    const std::vector<WmfRecord> fonts = OfFunction(After(mf, 0), wmf::kCreateFontIndirect);
    ASSERT_EQ(fonts.size(), 1u);
    // The last word holds bytes 30 and 31 of the name field. A value of 'F' alone means that byte
    // 30 is the 31st character and byte 31 is zero.
    const auto last = static_cast<std::uint16_t>(fonts[0].words.back());
    EXPECT_EQ(last, 'F');  // 31 characters and the terminating NUL
    EXPECT_EQ(fonts[0].words.size(), 25u);
}

TEST(MetafileRecorder, SettingsAreWrittenOnlyWhenAPrimitiveNeedsAChangedOne) {
    Primed p;
    p.mf.setTextColor(kRed);
    p.mf.setTextColor(kBlue);  // only the last one counts
    p.mf.lineTo({4, 4});       // lines do not need the text colour
    p.mf.setTextAlign(text_align::kCenter | text_align::kBaseline);
    p.mf.textOut({2, 2}, "ab");
    p.mf.textOut({3, 3}, "cd");  // nothing changed in between
    p.mf.setRop2(RasterOp::NotXorPen);
    p.mf.lineTo({5, 5});
    p.mf.setRop2(RasterOp::Invert);
    p.mf.rectangle({0, 0, 2, 2});
    // The text colour set before the first line appears just ahead of the first text, once and in
    // blue. The alignment 30 is centre, 6, together with baseline, 24. The second text needs no
    // settings, and each change of the raster operation is written before the figure that follows
    // it.
    EXPECT_EQ(After(p.mf, p.primed), (std::vector<WmfRecord>{
                                         Rec(wmf::kLineTo, {4, 4}),
                                         Rec(wmf::kSetTextColor, {Lo(kBlue), Hi(kBlue)}),
                                         Rec(wmf::kSetTextAlign, {30}),
                                         Rec(wmf::kTextOut, {2, 'a' | ('b' << 8), 2, 2}),
                                         Rec(wmf::kTextOut, {2, 'c' | ('d' << 8), 3, 3}),
                                         Rec(wmf::kSetRop2, {wmf::kRopNotXorPen}),
                                         Rec(wmf::kLineTo, {5, 5}),
                                         Rec(wmf::kSetRop2, {wmf::kRopNot}),
                                         Rec(wmf::kRectangle, {2, 2, 0, 0}),
                                     }));
}

TEST(MetafileRecorder, AFillIsAPlainCopyAndLeavesTheSelectedObjects) {
    Primed p;
    const Pen pen = p.mf.pen();
    const Brush brush = p.mf.brush();
    // Set but not yet written when the fill comes. The fill is drawn with the copy operation still
    // in force from priming, so the one SetRop2 record belongs to the rectangle after it.
    p.mf.setRop2(RasterOp::NotXorPen);
    p.mf.fillRect({0, 0, 4, 4}, Brush{BrushStyle::Solid, kBlue});
    p.mf.rectangle({0, 0, 4, 4});
    EXPECT_EQ(p.mf.pen(), pen);
    EXPECT_EQ(p.mf.brush(), brush);
    const std::vector<WmfRecord> r = After(p.mf, p.primed);
    // fill: null pen, blue brush, rectangle under copy; then the shape in its own objects.
    EXPECT_EQ(OfFunction(r, wmf::kSetRop2),
              (std::vector<WmfRecord>{Rec(wmf::kSetRop2, {wmf::kRopNotXorPen})}));
    // The last four records are the pen, the brush, the raster operation and the rectangle. The
    // primed pen and brush are still in slots 0 and 1, so selecting them is enough and nothing is
    // created again.
    EXPECT_EQ(r.back(), Rec(wmf::kRectangle, {4, 4, 0, 0}));
    EXPECT_EQ(r[r.size() - 4], Rec(wmf::kSelectObject, {0}));  // the primed pen again
    EXPECT_EQ(r[r.size() - 3], Rec(wmf::kSelectObject, {1}));  // the primed brush again
}

TEST(MetafileRecorder, ObjectsInUseAreReusedAndTheTableStaysSmall) {
    RecordingContext reference;
    MetafileRecorder mf(&reference);
    const Pen a{PenStyle::Solid, 1, kRed};
    const Pen b{PenStyle::Solid, 1, kBlue};
    for (int i = 0; i < 50; ++i) {
        // The pen changes on each of the 50 rounds, which gives 50 selects, but two creations
        // suffice because both pens stay in the table.
        mf.selectPen(i % 2 == 0 ? a : b);
        mf.lineTo({i, i});
    }
    std::vector<WmfRecord> r = Records(mf.finish());
    EXPECT_EQ(OfFunction(r, wmf::kCreatePenIndirect).size(), 2u);
    EXPECT_EQ(OfFunction(r, wmf::kSelectObject).size(), 50u);
    EXPECT_TRUE(OfFunction(r, wmf::kDeleteObject).empty());

    // Many different pens, brushes and fonts: the oldest unused one of a kind is deleted and
    // its slot taken again; the one selected is never deleted.
    MetafileRecorder many(&reference);
    for (int i = 0; i < 300; ++i) {
        // The cast wraps at 256, so round 256 has colour 0 again. The pen's width goes through 1,
        // 2, 3 and differs by then, which keeps all 300 pens distinct; the fonts come back every
        // 40 rounds.
        const auto c = static_cast<std::uint8_t>(i);
        many.selectPen(Pen{PenStyle::Solid, 1 + i % 3, Color{c, 0, 0}});
        many.selectBrush(Brush{BrushStyle::Solid, Color{0, c, 0}});
        many.selectFont(Font{"Arial", 10 + i % 40});
        many.rectangle({i, i, i + 5, i + 5});
        many.textOut({i, i}, "t");
    }
    const std::vector<std::uint8_t> bytes = many.finish();
    MetafileInfo info;
    ASSERT_TRUE(CheckMetafile(bytes, &info));
    EXPECT_LE(info.objects, 11);
    // The count in the header has to agree with the recorder's own, because a player sizes its
    // table from it.
    EXPECT_EQ(info.objects, many.objectTableSize());

    // Replay the table as a player does: a created object takes the lowest free slot; a
    // selected object must exist; a deleted one must exist and must not be selected.
    r = Records(bytes);
    // Sized from the header, so a creation that finds no free slot fails the test below, and at()
    // throws on a slot outside the table.
    std::vector<int> kindOf(info.objects, -1);  // -1 free, else the creating function
    int selected[3] = {-1, -1, -1};
    auto kindIndex = [](std::uint16_t f) {
        return f == wmf::kCreatePenIndirect ? 0 : f == wmf::kCreateBrushIndirect ? 1 : 2;
    };
    for (const WmfRecord& rec : r) {
        if (rec.function == wmf::kCreatePenIndirect || rec.function == wmf::kCreateBrushIndirect ||
            rec.function == wmf::kCreateFontIndirect) {
            // Searching from the front finds the lowest free slot. Create records carry no slot
            // number, so the recorder and the player must arrive at the same one by this rule.
            auto free = std::find(kindOf.begin(), kindOf.end(), -1);
            ASSERT_NE(free, kindOf.end());
            *free = rec.function;
        } else if (rec.function == wmf::kSelectObject) {
            const int slot = rec.words.at(0);
            ASSERT_NE(kindOf.at(slot), -1);
            // One slot is remembered for each kind. Selecting another pen releases the one before
            // it, which may then be deleted.
            selected[kindIndex(static_cast<std::uint16_t>(kindOf[slot]))] = slot;
        } else if (rec.function == wmf::kDeleteObject) {
            const int slot = rec.words.at(0);
            ASSERT_NE(kindOf.at(slot), -1);
            for (int s : selected) ASSERT_NE(s, slot);
            kindOf[slot] = -1;
        }
    }
}

TEST(MetafileRecorder, AClipIsSaveIntersectAndRestoreWithTheSettingsWrittenAgain) {
    Primed p;
    p.mf.setWindowOrigin({100, 50});
    // With the origin at (100, 50) the device box 10, 20, 30, 40 is 110, 70, 130, 90 in logical
    // units, and the record lists it from bottom to left.
    p.mf.setClipRect(Rect{10, 20, 30, 40});  // device units
    p.mf.setClipRect(Rect{10, 20, 30, 40});  // the same again: nothing new
    const Pen inside{PenStyle::Solid, 2, kBlue};
    p.mf.selectPen(inside);
    p.mf.moveTo({110, 60});
    p.mf.lineTo({120, 70});
    // Removing the clip writes RestoreDC, which also undoes what was selected or moved since
    // SaveDC. The recorder has to go back to that state in its own books too.
    p.mf.setClipRect(std::nullopt);
    // The caller goes on from (120, 70), but a player is back at the point it had at SaveDC, so a
    // MoveTo to that place must come first. The pen is selected again and not created again:
    // RestoreDC changes the selection and leaves the object table alone.
    p.mf.lineTo({130, 80});
    EXPECT_EQ(After(p.mf, p.primed),
              (std::vector<WmfRecord>{
                  Rec(wmf::kSetWindowOrg, {50, 100}),
                  Rec(wmf::kSaveDC),
                  Rec(wmf::kIntersectClipRect, {90, 130, 70, 110}),  // logical units
                  Rec(wmf::kCreatePenIndirect, {wmf::kPenSolid, 2, 0, 0, Hi(kBlue)}),
                  Rec(wmf::kSelectObject, {3}),
                  Rec(wmf::kMoveTo, {60, 110}),
                  Rec(wmf::kLineTo, {70, 120}),
                  // RestoreDC brings back the origin and pen of SaveDC's time.
                  Rec(wmf::kRestoreDC, {-1}),
                  Rec(wmf::kSelectObject, {3}),
                  Rec(wmf::kMoveTo, {70, 120}),
                  Rec(wmf::kLineTo, {80, 130}),
              }));
}

TEST(MetafileRecorder, FinishingBalancesAClipAndEndsTheMetafile) {
    MetafileRecorder mf(nullptr);
    // The clip is left open on purpose, so that finish has to write the matching RestoreDC before
    // the end record.
    mf.setClipRect(Rect{0, 0, 5, 5});
    mf.rectangle({1, 1, 2, 2});
    const std::vector<std::uint8_t> bytes = mf.finish();
    const std::vector<WmfRecord> r = Records(bytes);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[r.size() - 2], Rec(wmf::kRestoreDC, {-1}));
    EXPECT_EQ(r.back(), Rec(wmf::kEof));
    EXPECT_EQ(OfFunction(r, wmf::kSaveDC).size(), 1u);

    // Finished is finished: the same bytes again, later drawing not recorded.
    mf.rectangle({3, 3, 4, 4});
    mf.setMapMode(wmf::kMapAnisotropic);
    // Comparing the bytes a second time shows that neither the rectangle nor the map mode was
    // added after the end record.
    EXPECT_EQ(mf.finish(), bytes);
    EXPECT_TRUE(mf.finished());
}

TEST(MetafileRecorder, HeaderTellsTypeSizeLargestRecordAndObjectCount) {
    MetafileRecorder mf(nullptr);
    mf.setMapMode(wmf::kMapAnisotropic);
    mf.setWindowExt({3300, 2550});
    // A hundred points make this the largest record by far, so the header's maximum can be worked
    // out by hand: 3 words of head, 1 of count and 200 of coordinates are 204.
    std::vector<Point> many(100, Point{1, 1});
    mf.polyline(many);  // 3 + 1 + 200 words
    mf.textOut({0, 0}, "abc");
    const std::vector<std::uint8_t> bytes = mf.finish();
    ASSERT_GE(bytes.size(), 18u);
    using korvane::testing::Word16;
    using korvane::testing::Word32;
    EXPECT_EQ(Word16(bytes, 0), 1);       // in memory
    EXPECT_EQ(Word16(bytes, 2), 9);       // header words
    EXPECT_EQ(Word16(bytes, 4), 0x0300);  // version
    EXPECT_EQ(Word32(bytes, 6) * 2, bytes.size());
    // No figure here needs a brush, so none is created and the table has two entries.
    EXPECT_EQ(Word16(bytes, 10), 2);     // a pen and a font
    EXPECT_EQ(Word32(bytes, 12), 204u);  // the polyline
    EXPECT_EQ(Word16(bytes, 16), 0);
    const std::vector<WmfRecord> r = Records(bytes);
    EXPECT_EQ(r.at(0), Rec(wmf::kSetMapMode, {8}));
    EXPECT_EQ(r.at(1), Rec(wmf::kSetWindowExt, {2550, 3300}));
    EXPECT_TRUE(CheckMetafile(bytes));
}

TEST(MetafileRecorder, LongPolylinesGoOutInPiecesThatShareTheirEnds) {
    MetafileRecorder mf(nullptr);
    std::vector<Point> line;
    // Each point is different, (999, 0) being followed by (0, 1), so a point lost, doubled or out
    // of place at a join changes the result. The values also fit easily into 16 bits.
    for (int i = 0; i < 20000; ++i) line.push_back({i % 1000, i / 1000});
    mf.polyline(line);
    const std::vector<WmfRecord> pieces = OfFunction(Records(mf.finish()), wmf::kPolyline);
    ASSERT_EQ(pieces.size(), 3u);
    std::vector<Point> joined;
    for (const WmfRecord& piece : pieces) {
        const int n = piece.words.at(0);
        ASSERT_EQ(piece.words.size(), static_cast<std::size_t>(1 + 2 * n));
        // A piece starts with the last point of the one before it, or the line would have a gap
        // there. That point is dropped once before the piece is appended; with three pieces there
        // are two such joins, so 20002 points in the file give the 20000 drawn.
        if (!joined.empty()) {
            ASSERT_EQ((Point{piece.words[1], piece.words[2]}), joined.back());
            joined.pop_back();
        }
        for (int i = 0; i < n; ++i)
            joined.push_back({piece.words[1 + 2 * i], piece.words[2 + 2 * i]});
    }
    EXPECT_EQ(joined, line);
}

TEST(MetafileRecorder, CoordinatesAreHeldToSixteenBits) {
    Primed p;
    // Each edge stops at the limit on its own side: 70000 and 40000 become 32767, -40000 becomes
    // -32768, and -5 fits and stays.
    p.mf.rectangle({-40000, -5, 40000, 70000});
    EXPECT_EQ(After(p.mf, p.primed),
              (std::vector<WmfRecord>{Rec(wmf::kRectangle, {32767, 32767, -5, -32768})}));
}

TEST(MetafileRecorder, TextGoesOutInTheAnsiSet) {
    Primed p;
    // The text comes in as UTF-8 and goes out with one byte for each character: the two bytes of
    // the u with umlaut become FC, the euro sign 80 and the dash 96. The last character is not in
    // the set, and its three bytes give a single question mark. The literal is split before the 6
    // because a hex escape would otherwise take it as a further digit.
    p.mf.textOut({0, 0},
                 "M\xC3\xBCller \xE2\x82\xAC 5\xE2\x80\x93"
                 "6 \xE4\xB8\xAD");
    const std::vector<WmfRecord> texts = OfFunction(After(p.mf, p.primed), wmf::kTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(TextOutString(texts[0]),
              "M\xFCller \x80 5\x96"
              "6 ?");
}

TEST(MetafileRecorder, TextIsMeasuredOnTheReferenceInTheSameFont) {
    RecordingContext reference;
    DeviceCaps printer{Technology::RasterPrinter, 300, 300, 3150, 2400, 267, 203, 2, false};
    reference.setCaps(printer);
    MetafileRecorder mf(&reference);
    const Font font{"Arial", -20};
    mf.selectFont(font);
    // Measuring has to hand the recorder's font to the reference first. The recording context
    // counts 10 units for each character at height 20, so four characters are 40 wide.
    EXPECT_EQ(mf.textExtent("abcd"), (Size{40, 20}));
    EXPECT_EQ(reference.font(), font);
    EXPECT_EQ(mf.textMetrics().height, 20);
    // The capabilities are mixed: the technology is the metafile's own, while the resolution is
    // that of the reference.
    EXPECT_EQ(mf.caps().technology, Technology::Metafile);
    EXPECT_EQ(mf.caps().logPixelsX, 300);
    // Measuring writes nothing into the metafile.
    EXPECT_EQ(Records(mf.finish()).size(), 1u);

    // Without a reference: an estimate from the font's height.
    MetafileRecorder alone(nullptr);
    alone.selectFont(font);
    // The estimate takes half the height as the width of a character, 4 times 10, and puts the
    // ascent at 16 of the 20 units. The sign of the font height, here -20, does not carry over
    // into the size.
    EXPECT_EQ(alone.textExtent("abcd"), (Size{40, 20}));
    EXPECT_EQ(alone.textMetrics().ascent, 16);
}

}  // namespace
