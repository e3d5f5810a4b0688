/*
 * Runs the modal dialogs that edit a text style, either of a default kind of text or of the
 * selected element. PutFontMenu sets bSettingDefaultStyle and RunFontSetCommand clears it before
 * the dialog opens, because loading and storing both choose their target from that flag. The
 * dialog copies the current style into its own fields, lets the controls change those copies, and
 * writes them back on OK. Styles in ChartFormat are reached through StyleFields pointers, while a
 * free-form box keeps its style in its TextData record, used under a TextStoreLock. The face and
 * size lists follow the order of the printer font catalogue.
 */
#include "timescale/fdlg.h"

#include <array>
#include <cstddef>

#include "drawing/drawing_objects.h"
#include "drawing/makeobjs.h"
#include "resources/command_ids.h"
#include "resources/style_dialogs.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/select_kinds.h"
#include "timescale/sample_lists.h"
#include "timescale/titl.h"

namespace korvane {

namespace {

// The menu commands of the default kinds and the kind each edits.
struct DefaultTextCommand {
    int id;
    // The number DefaultStyleFields takes and PutFontMenu reads from DefaultTextType.
    std::int16_t type;
};
// The command numbers have a gap (5004 is not a default kind), so the kind is looked up here and
// not computed from the id: 5005 is kind 4, not 5.
constexpr std::array<DefaultTextCommand, 6> kDefaultTextCommands = {{{kCmdDefaultChartText, 0},
                                                                     {kCmdDefaultDescText, 1},
                                                                     {kCmdDefaultLegendText, 2},
                                                                     {kCmdDefaultSymText, 3},
                                                                     {kCmdDefaultSymMarkText, 4},
                                                                     {kCmdDefaultFreeText, 5}}};

// Limits a face name to the first kFaceNameChars characters; a shorter or empty name comes back
// whole.
std::string CutFace(const std::string& face) {
    return face.substr(0, static_cast<std::size_t>(kFaceNameChars));
}

// Selection kinds that name page furniture: the whole window is redrawn after a change.
bool IsFurnitureSelection(int flag) {
    namespace sk = select_kind;
    // The first range runs from 4 to 15, so it also takes in the page number (8), the current-date
    // label (9) and the column headings (12 to 14), not just titles and top date rows.
    return (flag >= sk::kTitle1 && flag <= sk::kTopRow4) ||
           (flag >= sk::kBottomRow1 && flag <= sk::kBottomRow1 + 3) || flag == sk::kTextBox;
}

}  // namespace

// The result points into the format, so a caller that assigns through it changes the chart's style
// at once; the format must outlive it.
StyleFields DefaultStyleFields(ChartFormat& f, int type) {
    using E = TextElement;
    switch (type) {
        case 1:
            return TextStyleFields(f, E::Description);
        case 2:
            return TextStyleFields(f, E::Legend);
        case 3:
            return TextStyleFields(f, E::SymbolText);
        case 4:
            return TextStyleFields(f, E::SymbolMark);
        case 5:
            return TextStyleFields(f, E::FreeText);
        default:
            return TextStyleFields(f, E::ChartText);
    }
}

// A top date row and the bottom row of the same level share one set of fields, so a change made
// with either selected restyles both. As in DefaultStyleFields, the pointers lead into the format
// itself.
std::optional<StyleFields> ElementStyleFields(ChartFormat& f, int flag) {
    using E = TextElement;
    switch (flag) {
        case select_kind::kTitle1:
            return TextStyleFields(f, E::Title1);
        case select_kind::kTitle2:
            return TextStyleFields(f, E::Title2);
        case select_kind::kTitle3:
            return TextStyleFields(f, E::Title3);
        case select_kind::kTopRow1:
        case select_kind::kBottomRow1:
            return TextStyleFields(f, E::DateRow1);
        case select_kind::kTopRow2:
        case select_kind::kBottomRow1 + 1:
            return TextStyleFields(f, E::DateRow2);
        case select_kind::kTopRow3:
        case select_kind::kBottomRow1 + 2:
            return TextStyleFields(f, E::DateRow3);
        case select_kind::kTopRow4:
        case select_kind::kBottomRow1 + 3:
            return TextStyleFields(f, E::DateRow4);
        case select_kind::kPageNumber:
            return TextStyleFields(f, E::PageNumber);
        case select_kind::kCurrentDate:
            return TextStyleFields(f, E::CurrentDate);
        case select_kind::kColHead1:
            return TextStyleFields(f, E::ColumnHeading1);
        case select_kind::kColHead1 + 1:
            return TextStyleFields(f, E::ColumnHeading2);
        case select_kind::kColHead1 + 2:
            return TextStyleFields(f, E::ColumnHeading3);
        default:
            return std::nullopt;
    }
}

void FillColourList(platform::DialogContext& dlg, int id, int colour) {
    FillNumberList(dlg, id, kPaletteSize, colour, fontset_dialog::kFirstColourData);
}

std::int16_t SelectedColour(const platform::DialogContext& dlg, int id) {
    const long data = SelectedNumber(dlg, id);
    // No selection comes back as -1, which is below the first colour's data and so yields the
    // chart text colour. With a selection the offset is taken off: data 103 is palette colour 3.
    if (data < fontset_dialog::kFirstColourData) return kChartTextColor;
    return static_cast<std::int16_t>(data - fontset_dialog::kFirstColourData);
}

void DRAWCOLORS(const AppState& app, platform::DialogContext& dlg,
                const platform::OwnerDrawItem& item, platform::DrawingContext& dc) {
    // The item's data can be read only for an entry that exists, so this check has to come before
    // the itemData call.
    if (!ListItemExists(dlg, item)) return;
    const long data = dlg.itemData(item.controlId, item.index);
    // The painter expects a palette index, so the offset that FillColourList added is removed:
    // data 105 paints colour 5.
    DrawSampleItem(app, dc, item.rect, data - fontset_dialog::kFirstColourData, false,
                   kSampleInset);
}

int FindPrinterFace(const AppState& app, const std::string& face) {
    const FontCatalogue& cat = app.objects.fonts_prt;
    int found = -1;
    // nfaces is the index of the last face, not a count, hence <=; the second bound keeps a larger
    // value inside the Faces array. The loop does not stop at a match, so the last equal entry
    // wins.
    for (int i = 0; i <= cat.nfaces && i < kMaxFaces; ++i)
        if (cat.Faces[static_cast<std::size_t>(i)] == face) found = i;
    return found;
}

namespace {

// The size entries of a catalogue face, as indices into FontData: [first, last].
bool SizeRange(const FontCatalogue& cat, int face, int& first, int& last) {
    if (face < 0 || face > cat.nfaces || face >= kMaxFaces) return false;
    first = cat.nfirst[static_cast<std::size_t>(face)];
    // The stored last index is cut to the entries that are really there: 9 with six entries in
    // FontData becomes 5. With no entries it becomes -1, which leaves an empty range that the
    // callers' loops and bounds reject.
    last = std::min<int>(cat.nlast[static_cast<std::size_t>(face)],
                         static_cast<int>(cat.FontData.size()) - 1);
    return first >= 0;
}

}  // namespace

int FillSizeList(const AppState& app, platform::DialogContext& dlg, int id, int face, int points) {
    // Cleared before the face is checked, so that an unknown face leaves an empty list and not the
    // sizes of the previous one.
    dlg.resetContent(id);
    const FontCatalogue& cat = app.objects.fonts_prt;
    int first = 0;
    int last = -1;
    if (!SizeRange(cat, face, first, last)) return -1;
    int match = -1;
    for (int j = first; j <= last; ++j) {
        const std::int16_t point = cat.FontData[static_cast<std::size_t>(j)].point;
        const int index = dlg.addString(id, std::to_string(point));
        // The index reported is the list's own, and only the first equal size sets it, so a size
        // listed twice selects its earlier entry.
        if (match < 0 && point == points) match = index;
    }
    return match;
}

std::optional<std::int16_t> PrinterSizeAt(const AppState& app, int face, int index) {
    const FontCatalogue& cat = app.objects.fonts_prt;
    int first = 0;
    int last = -1;
    // The list index counts from the face's first size: with sizes at 12 to 15, index 2 is entry
    // 14 and index 4 is refused. A negative index, as from a list without a selection, gives
    // nothing.
    if (index < 0 || !SizeRange(cat, face, first, last) || first + index > last)
        return std::nullopt;
    return cat.FontData[static_cast<std::size_t>(first + index)].point;
}

// nWindows is itself an accepted index, and the size test keeps the result within TextData. Both
// callers take the TextStoreLock first and hold it while they use the record.
int FONTSET::FreeTextBox() const {
    const int box = app_.view.HilitedWindow;
    const ChartStores& st = app_.stores;
    if (box < 0 || box > st.nWindows || static_cast<std::size_t>(box) >= st.TextData.size())
        return -1;
    return box;
}

// Resets every working field before loading, since GetFont may find no style to load, for example
// when a text box is selected but none is highlighted. hasSizes_ must be set before GetFont, which
// fills the lists and reads it through FillSizes.
bool FONTSET::onInit(platform::DialogContext& dlg) {
    // Only the chart's default dialog has no size list.
    hasSizes_ = !(app_.view.bSettingDefaultStyle != 0 && app_.view.DefaultTextType == 0);
    colourUsed_ = true;
    reset_ = 0;
    CUR_FONT.clear();
    CUR_BOLD = 0;
    CUR_ITALIC = 0;
    under_ = 0;
    CUR_SIZE = 0;
    colour_ = kChartTextColor;
    GetFont(dlg);
    return true;
}

// Looks for the style in a fixed order: the default kind while bSettingDefaultStyle is set, then a
// furniture element, then the highlighted text box. SetFont follows the same order, so OK writes
// to the place the values came from.
void FONTSET::GetFont(platform::DialogContext& dlg) {
    using namespace fontset_dialog;
    std::string face;
    std::int16_t style = 0;
    bool loaded = false;
    if (app_.view.bSettingDefaultStyle != 0) {
        const StyleFields s = DefaultStyleFields(app_.format, app_.view.DefaultTextType);
        face = *s.face;
        style = *s.style;
        CUR_SIZE = *s.size;
        under_ = *s.under;
        colour_ = *s.colour;
        loaded = true;
    } else if (const auto s = ElementStyleFields(app_.format, app_.view.Select_Flag)) {
        face = *s->face;
        style = *s->style;
        CUR_SIZE = *s->size;
        under_ = *s->under;
        colour_ = *s->colour;
        loaded = true;
    } else if (app_.view.Select_Flag == select_kind::kTextBox) {
        const TextStoreLock lock(app_);
        if (const int box = FreeTextBox(); box >= 0) {
            const TextRec& rec = app_.stores.TextData[static_cast<std::size_t>(box)];
            face = std::string(FaceNameOf(rec));
            style = rec.Font_BoldItal;
            CUR_SIZE = rec.Font_Size;
            under_ = rec.Font_Under;
            colour_ = rec.Text_Color;
            loaded = true;
        }
    }
    if (loaded) {
        CUR_FONT = CutFace(face);
        // The stored style is 0 plain, 1 bold, 2 italic, 3 both. It is split into 0 or 1 for bold
        // and 0 or 2 for italic so that StyleCode can simply add them again; any other stored
        // value shows as plain.
        CUR_BOLD = (style == 1 || style == 3) ? 1 : 0;
        CUR_ITALIC = (style == 2 || style == 3) ? 2 : 0;
    }
    FillColourList(dlg, kColour, colour_);
    // Without a loaded face, or with an empty one, the dialog starts from the chart's default
    // face. This must precede InitFontDlg, which looks CUR_FONT up in the catalogue.
    if (CUR_FONT.empty()) CUR_FONT = CutFace(app_.format.Default_Font);
    dlg.checkButton(kUnderline, under_ > 0 ? 1 : 0);
    dlg.checkButton(kBold, CUR_BOLD != 0 ? 1 : 0);
    dlg.checkButton(kItalic, CUR_ITALIC != 0 ? 1 : 0);
    dlg.resetContent(kFaceList);
    InitFontDlg(dlg);
}

// Appends the faces without clearing, so the caller empties the list first. Faces go in by
// catalogue index, and both the selection here and the lookup in onCommand rely on a list position
// being that same index.
void FONTSET::InitFontDlg(platform::DialogContext& dlg) {
    using namespace fontset_dialog;
    const FontCatalogue& cat = app_.objects.fonts_prt;
    for (int i = 0; i <= cat.nfaces && i < kMaxFaces; ++i)
        dlg.addString(kFaceList, cat.Faces[static_cast<std::size_t>(i)]);
    const int face = FindPrinterFace(app_, CUR_FONT);
    if (face < 0) return;
    dlg.setCurSel(kFaceList, face);
    FillSizes(dlg, face);
}

// A size the face lacks gives -1 for the selection but leaves CUR_SIZE alone, so OK still writes
// the old size unless the user picks another.
void FONTSET::FillSizes(platform::DialogContext& dlg, int face) {
    if (!hasSizes_) return;
    const int match = FillSizeList(app_, dlg, fontset_dialog::kSizeList, face, CUR_SIZE);
    dlg.setCurSel(fontset_dialog::kSizeList, match);
}

// Edits change only the dialog's fields and check marks; the chart's styles stay untouched until
// OK, which is why Cancel has nothing to restore.
bool FONTSET::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace fontset_dialog;
    if (id == kColour) {
        colourUsed_ = true;
        return true;
    }
    if (id == kFaceList || id == kSizeList) {
        if (notifyCode != platform::notify::kSelChange) return false;
        const int face = dlg.curSel(kFaceList);
        if (face < 0) return true;
        if (id == kFaceList) {
            CUR_FONT = CutFace(app_.objects.fonts_prt.Faces[static_cast<std::size_t>(face)]);
            FillSizes(dlg, face);
        } else if (const auto points = PrinterSizeAt(app_, face, dlg.curSel(kSizeList))) {
            CUR_SIZE = *points;
        }
        return true;
    }
    if (notifyCode != platform::notify::kClicked) return false;
    switch (id) {
        case kBold:
            CUR_BOLD = CUR_BOLD == 0 ? 1 : 0;
            dlg.checkButton(kBold, CUR_BOLD);
            return true;
        case kItalic:
            // Kept as 0 or 2, the italic part of the style code, so the check mark needs its own
            // conversion to 0 or 1.
            CUR_ITALIC = CUR_ITALIC == 0 ? 2 : 0;
            dlg.checkButton(kItalic, CUR_ITALIC != 0 ? 1 : 0);
            return true;
        case kUnderline:
            // GetFont shows a negative underline value as unchecked. Raising it to 0 first makes
            // the click turn underlining on: -1 becomes 0, then 1.
            if (under_ < 0) under_ = 0;
            under_ = under_ == 0 ? 1 : 0;
            dlg.checkButton(kUnderline, under_);
            return true;
        case kReset:
            // Only remembered here; SetElementFont acts on it at OK, where it overrides the other
            // choices. SetDefaultFont does not read it.
            reset_ = reset_ == 0 ? 1 : 0;
            dlg.checkButton(kReset, reset_);
            return true;
        case kOk:
            // The colour is taken from the list only now, so it must be read before SetFont writes
            // it. A style with colour 99 has no list entry selected, and reading the list without
            // a selection gives 99 back, so it survives an OK.
            if (colourUsed_) colour_ = SelectedColour(dlg, kColour);
            SetFont();
            app_.stores.bNeedSave = true;
            dlg.endDialog(1);
            return true;
        case kCancel:
        case 2:  // what the Escape key sends
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

std::int16_t FONTSET::StyleCode() const {
    // Italic 2 plus bold 1 gives 3 for both, the code GetFont splits.
    return static_cast<std::int16_t>(CUR_ITALIC + CUR_BOLD);
}

void FONTSET::SetFont() {
    if (app_.view.bSettingDefaultStyle != 0)
        SetDefaultFont();
    else
        SetElementFont();
}

void FONTSET::SetDefaultFont() {
    ChartFormat& f = app_.format;
    const int type = app_.view.DefaultTextType;
    const StyleFields s = DefaultStyleFields(f, type);
    *s.face = CUR_FONT;
    *s.style = StyleCode();
    *s.under = under_;
    *s.colour = colour_;
    // Kinds 1 to 5 have a size list and end here. The chart's default dialog has none, so its size
    // is not written and it goes on to hand its face to the other texts.
    if (type >= 1 && type <= 5) {
        *s.size = CUR_SIZE;
        return;
    }
    // The chart's default: its face becomes the face of every kind of text.
    f.Default_Font = CUR_FONT;
    for (std::string& face : f.DateLab_Font) face = CUR_FONT;
    for (std::string* face :
         {&f.Titl1_Font, &f.Titl2_Font, &f.Titl3_Font, &f.Desc_Font, &f.Pnum_Font, &f.Curd_Font,
          &f.SymText_Font, &f.SymDate_Font, &f.SymMark_Font, &f.Leg_Font, &f.ColHead1_Font,
          &f.ColHead2_Font, &f.ColHead3_Font, &f.FreeText_Font})
        *face = CUR_FONT;
    // Existing free-form boxes take the new face too, each in its own record; their style, size,
    // underline and colour stay as they are.
    const TextStoreLock lock(app_);
    for (TextRec& rec : app_.stores.TextData) SetFaceName(rec, CUR_FONT);
}

void FONTSET::SetElementFont() {
    ChartFormat& f = app_.format;
    if (const auto s = ElementStyleFields(f, app_.view.Select_Flag)) {
        // Reset takes face, style, colour and underline from the chart's default and leaves the
        // element's size unchanged, since the return skips the size assignment below.
        if (reset_ != 0) {
            *s->face = CutFace(f.Default_Font);
            *s->style = f.GlobalText_BoldItal;
            *s->colour = f.GlobalText_Color;
            *s->under = f.GlobalText_Underline;
            return;
        }
        *s->face = CUR_FONT;
        *s->style = StyleCode();
        *s->size = CUR_SIZE;
        *s->under = under_;
        *s->colour = colour_;
        return;
    }
    if (app_.view.Select_Flag != select_kind::kTextBox) return;
    const TextStoreLock lock(app_);
    const int box = FreeTextBox();
    if (box < 0) return;
    TextRec& rec = app_.stores.TextData[static_cast<std::size_t>(box)];
    // For a text box, reset goes back to the free-form text default and not the chart's, and
    // unlike the furniture reset it restores the size as well.
    if (reset_ != 0) {
        SetFaceName(rec, f.FreeText_Font);
        rec.Font_BoldItal = f.FreeText_BoldItal;
        rec.Font_Size = f.FreeText_Size;
        rec.Font_Under = f.FreeText_Underline;
        rec.Text_Color = f.FreeText_Color;
        return;
    }
    SetFaceName(rec, CUR_FONT);
    rec.Font_BoldItal = StyleCode();
    rec.Font_Size = CUR_SIZE;
    rec.Font_Under = under_;
    rec.Text_Color = colour_;
}

int FONTSET::onMeasureItem(int /*controlId*/) {
    return fontset_dialog::kColourItemHeight;
}

void FONTSET::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                         platform::DrawingContext& dc) {
    DRAWCOLORS(app_, dlg, item, dc);
}

int PutFontMenu(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    ViewState& v = app.view;
    // Must be set before the dialog runs, because onInit and SetFont read it. It stays set
    // afterwards; RunFontSetCommand clears it for its own use.
    v.bSettingDefaultStyle = 1;
    v.RedrawType = 0;
    // An out-of-range kind becomes the chart before the template is chosen, so the template and
    // the dialog's hasSizes_ depend on the same value.
    if (v.DefaultTextType < 0 || v.DefaultTextType > 5) v.DefaultTextType = 0;
    FONTSET proc(app);
    const platform::DialogTemplate& t =
        v.DefaultTextType == 0 ? DefText2Template() : DefTextTemplate();
    return AfterDialog(app, app.sys.dialogs->runModal(t, proc),
                       {.chart = true, .repaint = RefreshScreen});
}

// Searches the same table as RunDefaultTextCommand, so both accept exactly the same commands.
bool IsDefaultTextCommand(int id) {
    for (const DefaultTextCommand& c : kDefaultTextCommands)
        if (c.id == id) return true;
    return false;
}

bool RunDefaultTextCommand(AppState& app, int id) {
    for (const DefaultTextCommand& c : kDefaultTextCommands) {
        if (c.id != id) continue;
        // PutFontMenu takes the kind from the view, so it has to be stored before the call.
        app.view.DefaultTextType = c.type;
        PutFontMenu(app);
        app.files.bNeedSaveTemplate = true;
        return true;
    }
    return false;
}

int RunFontSetCommand(AppState& app) {
    ViewState& v = app.view;
    v.bSettingDefaultStyle = 0;
    v.RedrawType = 0;
    // With nothing selected (-1) or no dialog service the result is 0, the same as Cancel.
    if (v.Select_Flag == -1 || app.sys.dialogs == nullptr) return 0;
    FONTSET proc(app);
    const int result = app.sys.dialogs->runModal(FontSetTemplate(), proc);
    // Covers both Cancel (0) and a negative result; in either case nothing is marked changed or
    // redrawn.
    if (result <= 0) return result;
    app.stores.bNeedSave = true;
    // The furniture styles lie in the chart's format, so the template counts as changed along with
    // the chart.
    app.files.bNeedSaveTemplate = true;
    if (v.Select_Flag == select_kind::kLegend)
        RefreshLegend(app);
    else if (IsFurnitureSelection(v.Select_Flag))
        RefreshWholeWindow(app);
    return result;
}

void ToggleRasterFonts(AppState& app) {
    ChartFormat& f = app.format;
    // Any nonzero value counts as on, so the flag is exactly 0 or 1 after the switch. The check
    // mark is set from the new value, and the redraw happens even without a menu.
    f.bRasterGDI = f.bRasterGDI != 0 ? 0 : 1;
    if (app.sys.menu != nullptr) app.sys.menu->checkItem(kCmdRasterScreenFonts, f.bRasterGDI != 0);
    RefreshScreen(app);
}

}  // namespace korvane
