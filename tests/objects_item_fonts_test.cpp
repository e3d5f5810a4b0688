// Fonts of single lines, symbols and free-text items: the handle words their records keep,
// the lines of the current page they are made for, and their deletion.
#include <gtest/gtest.h>

#include <set>

#include "drawing/font.h"
#include "drawing/makefnts.h"
#include "objects_fixture.h"

namespace korvane::objects_test {
namespace {

class ItemFontsTest : public ObjectsTest {
  protected:
    ItemFontsTest() {
        UseScreen();
        MakeLines(21);  // three pages of 7 lines: 0-6, 7-13, 14-20
        app.format.Lines_Per_Page = 7;
        app.view.CUR_PAGE = 2;
    }

    LineRec& L(int n) { return Line(app.stores, n); }
    FontHandle LineFont(int n) const {
        return FontOfHandle(app.objects, FontOwner::Line, Line(app.stores, n).hLineFont);
    }
};

TEST_F(ItemFontsTest, CurrentPageRunsFromItsFirstLineForOnePage) {
    struct Case {
        int page;
        int perPage;
        int numLines;
        int first;
        int last;
    };
    const Case cases[] = {
        {1, 7, 20, 0, 6},   {2, 7, 20, 7, 13},
        {3, 7, 17, 14, 17}, {9, 7, 20, 0, 6},  // beyond the chart: the first page
        {0, 7, 20, 0, 6},                      // below it as well
    };
    for (const Case& c : cases) {
        app.view.CUR_PAGE = static_cast<std::int16_t>(c.page);
        app.format.Lines_Per_Page = static_cast<std::int16_t>(c.perPage);
        app.stores.Num_Lines = static_cast<std::int16_t>(c.numLines);
        const PageLines page = CurrentPageLines(app);
        EXPECT_EQ(page.first, c.first) << c.page;
        EXPECT_EQ(page.last, c.last) << c.page;
    }
}

TEST_F(ItemFontsTest, LinesOfThePageWithTheirOwnSizeGetTheirOwnFont) {
    L(8).EachDesc_Size = 12;
    L(8).EachDesc_BoldItal = 2;
    L(9).EachDesc_Size = 24;
    L(3).EachDesc_Size = 12;  // another page
    ASSERT_EQ(MakeFonts(app, kFontDesc), 1);

    EXPECT_EQ(L(3).hLineFont, 0);
    EXPECT_EQ(L(10).hLineFont, 0);  // no size of its own
    ASSERT_TRUE(LineFont(8));
    ASSERT_TRUE(LineFont(9));
    EXPECT_NE(L(8).hLineFont, L(9).hLineFont);
    EXPECT_EQ(LineFont(8)->face, "Roman");
    EXPECT_EQ(LineFont(8)->height, 16);
    EXPECT_TRUE(LineFont(8)->italic);
    EXPECT_EQ(LineFont(9)->height, 32);

    // Drawing takes the line's own font, or the description font for the others.
    EXPECT_EQ(LineDescFont(app, L(8)), LineFont(8));
    EXPECT_EQ(LineDescFont(app, L(10)), app.objects.hDescFont);
}

TEST_F(ItemFontsTest, CopiedHandleWordsNeverShareAFont) {
    for (int n : {7, 8, 9}) L(n).EachDesc_Size = 12;
    ASSERT_EQ(MakeFonts(app, kFontDesc), 1);
    // A pasted copy of line 7 carries its word; the remade fonts still differ.
    L(9) = L(7);
    L(9).EachDesc_Size = 20;
    ASSERT_EQ(MakeFonts(app, kFontDesc), 1);
    const std::set<std::int16_t> words = {L(7).hLineFont, L(8).hLineFont, L(9).hLineFont};
    EXPECT_EQ(words.size(), 3u);
    EXPECT_EQ(words.count(0), 0u);
    EXPECT_EQ(LineFont(7)->height, 16);
    EXPECT_EQ(LineFont(9)->height, 26);           // trunc(20 x 96 / 72)
    // The font of the overwritten line 9 is swept up at the end of the pass.
    ElimAllFonts(app);
    EXPECT_TRUE(app.objects.FontTable.empty());
}

TEST_F(ItemFontsTest, StaleOrForeignWordsMeanNoFont) {
    L(8).EachDesc_Size = 12;
    L(8).hLineFont = 123;  // from nowhere
    EXPECT_EQ(LineDescFont(app, L(8)), app.objects.hDescFont);
    ASSERT_EQ(MakeFonts(app, kFontDesc), 1);
    // The line's word does not name a symbol's font.
    EXPECT_FALSE(FontOfHandle(app.objects, FontOwner::Symbol, L(8).hLineFont));
    EXPECT_TRUE(FontOfHandle(app.objects, FontOwner::Line, L(8).hLineFont));
}

TEST_F(ItemFontsTest, SymbolsOfThePageWithATextSizeGetTheirOwnFont) {
    const std::int32_t a = AddSymbol(8);
    const std::int32_t b = AddSymbol(8);
    const std::int32_t other = AddSymbol(2);  // another page
    Sym(app.stores, a).Text_Size = 10;
    Sym(app.stores, a).Sym_BoldItal = 1;
    Sym(app.stores, other).Text_Size = 10;
    L(11).last_sym = kDeletedLineMark;
    ASSERT_EQ(MakeFonts(app, kFontSymText), 1);

    const FontHandle fa = FontOfHandle(app.objects, FontOwner::Symbol, Sym(app.stores, a).hSymFont);
    ASSERT_TRUE(fa);
    EXPECT_EQ(fa->height, 13);
    EXPECT_EQ(fa->weight, platform::kFontWeightBold);
    EXPECT_EQ(Sym(app.stores, b).hSymFont, 0);
    EXPECT_EQ(Sym(app.stores, other).hSymFont, 0);
    EXPECT_EQ(L(11).last_sym, -1);  // the deletion mark is cleared on the page
    EXPECT_EQ(SymbolTextFont(app, Sym(app.stores, a)), fa);
    EXPECT_EQ(SymbolTextFont(app, Sym(app.stores, b)), app.objects.hSymTextFont);
}

TEST_F(ItemFontsTest, EliminationZeroesTheWordsAndEmptiesTheTable) {
    L(8).EachDesc_Size = 12;
    const std::int32_t s = AddSymbol(9);
    Sym(app.stores, s).Text_Size = 14;
    ASSERT_EQ(MakeObjects(app), 1);
    ASSERT_NE(L(8).hLineFont, 0);
    ASSERT_NE(Sym(app.stores, s).hSymFont, 0);

    EliminateObjects(app);
    EXPECT_EQ(L(8).hLineFont, 0);
    EXPECT_EQ(Sym(app.stores, s).hSymFont, 0);
    EXPECT_TRUE(app.objects.FontTable.empty());
    EXPECT_FALSE(app.objects.hDescFont);
}

TEST_F(ItemFontsTest, LinesThatLeftThePageAreSweptUp) {
    L(8).EachDesc_Size = 12;
    ASSERT_EQ(MakeFonts(app, kFontDesc), 1);
    app.view.CUR_PAGE = 1;  // line 8 is no longer on the page
    ElimAllFonts(app);
    EXPECT_TRUE(app.objects.FontTable.empty());
    EXPECT_FALSE(LineFont(8));
}

TEST_F(ItemFontsTest, DescriptionFontsForHighlightingAreMadeOnce) {
    L(8).EachDesc_Size = 12;
    ASSERT_EQ(MakeDescFonts(app), 1);
    const std::int16_t word = L(8).hLineFont;
    ASSERT_NE(word, 0);
    ASSERT_EQ(MakeDescFonts(app), 1);
    EXPECT_EQ(L(8).hLineFont, word);

    ElimDescFonts(app);
    EXPECT_EQ(L(8).hLineFont, 0);
    EXPECT_FALSE(app.objects.hDescFont);
    EXPECT_FALSE(app.objects.bDescFontsActive);
}

TEST_F(ItemFontsTest, FreeTextItemsGetTheirOwnFonts) {
    const int roman = AddTextItem("Roman", 12);
    const int courier = AddTextItem("Courier", 10);
    const int missing = AddTextItem("Nonesuch", 14);
    // A copied record carries the word of the item it was copied from.
    app.stores.TextData[static_cast<std::size_t>(courier)].hTextFont = 1;
    app.stores.TextData[static_cast<std::size_t>(roman)].hTextFont = 1;
    ASSERT_EQ(MakeAllFonts(app), 1);
    EXPECT_FALSE(app.stores.bTextDataLocked);

    const auto font = [&](int item) {
        return FreeTextFont(app, app.stores.TextData[static_cast<std::size_t>(item)]);
    };
    ASSERT_TRUE(font(roman));
    ASSERT_TRUE(font(courier));
    ASSERT_TRUE(font(missing));
    EXPECT_EQ(font(roman)->face, "Roman");
    EXPECT_EQ(font(courier)->face, "Courier");
    EXPECT_EQ(font(missing)->face, "Roman");  // Default_Font
    EXPECT_EQ(font(missing)->height, 18);

    // Remaking one item keeps the others.
    app.stores.TextData[static_cast<std::size_t>(roman)].Font_Size = 24;
    ASSERT_EQ(MakeFreeFont(app, roman), 1);
    EXPECT_EQ(font(roman)->height, 32);
    EXPECT_EQ(font(courier)->face, "Courier");
    EXPECT_EQ(MakeFreeFont(app, 7), 0);

    DelTxtObj(app, courier);
    EXPECT_EQ(app.stores.TextData[static_cast<std::size_t>(courier)].hTextFont, 0);
    EXPECT_TRUE(font(roman));
}

TEST_F(ItemFontsTest, EditFontsForTextAndDescriptions) {
    const int item = AddTextItem("Courier", 12);
    ASSERT_EQ(MakeAllFonts(app), 1);
    app.view.ActiveWindow = static_cast<std::int16_t>(item);
    EXPECT_EQ(GetFreeFont(app)->face, "Courier");
    app.view.ActiveWindow = -1;
    app.format.FreeText_Font = "Modern";
    app.format.FreeText_Size = 12;
    EXPECT_EQ(GetFreeFont(app)->face, "Modern");

    L(8).EachDesc_Size = 14;
    EXPECT_EQ(MakeCurrentFont(app, 8)->height, 18);  // the line's own size
    app.format.Desc_Size = 10;
    EXPECT_EQ(MakeCurrentFont(app, 9)->height, 13);  // the chart's description size
    EXPECT_EQ(MakeCurrentFont(app, 500)->height, 13);
    EXPECT_EQ(app.objects.hCurrentFont->height, 13);
}

TEST(FontTableTest, HandleWordsAreReusedAndBounded) {
    DrawingObjects o;
    platform::Font f;
    f.face = "Roman";
    std::int16_t a = StoreFont(o, FontOwner::Line, f);
    std::int16_t b = StoreFont(o, FontOwner::Line, f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    ReleaseFont(o, FontOwner::Symbol, a);  // not a symbol's: only the word goes
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(FontOfHandle(o, FontOwner::Line, 1));
    std::int16_t one = 1;
    ReleaseFont(o, FontOwner::Line, one);
    EXPECT_EQ(StoreFont(o, FontOwner::Symbol, f), 1);  // the free slot is taken again

    for (int i = 0; i < 32767; ++i) StoreFont(o, FontOwner::Line, f);
    EXPECT_EQ(o.FontTable.size(), 32767u);
    EXPECT_EQ(StoreFont(o, FontOwner::Line, f), 0);  // full: no font, no wrap-around
    EXPECT_FALSE(FontOfHandle(o, FontOwner::Line, -5));
}

}  // namespace
}  // namespace korvane::objects_test
