/*
 * Checks the export of the current page to a metafile on disk. RecordCurrentPage draws the page at
 * a resolution taken from the printer, SaveMF writes it behind a placeable header, and
 * RenderMetafile does the whole job for a given path; ExportMetafileCommand asks for that path in
 * a dialog first. LoadMF reads back a bare metafile and checks it. The rule behind most of the
 * failure tests is that an existing file stays as it was unless the new one was written
 * completely. Program Error 09 and 10 tell the failing steps apart.
 */
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "files/metaclip.h"
#include "files/metafile_export_dialog.h"
#include "files/metafile_pass.h"
#include "files/page.h"
#include "files_failing_sink.h"
#include "metaclip_fixture.h"
#include "platform/metafile_context.h"
#include "platform/placeable_metafile.h"
#include "resources/csv_dialogs.h"

namespace korvane::metaclip_test {
namespace {

using platform::SinkWrapper;

namespace id = csv_dialog;
namespace wmf = platform::wmf;
using testing::Word16;

using MetafileExport = MetafileChart;

TEST_F(MetafileExport, TheFileIsAPlaceableMetafileOfThePageAtThePrintersResolution) {
    ColourTheChart();
    const std::string path = dir.file("harbour.wmf");
    ASSERT_EQ(RenderMetafile(app, path), 1);
    EXPECT_TRUE(Messages().empty());

    const Bytes file = dir.Read("harbour.wmf");
    // 22 bytes of placeable header and 18 bytes of metafile header come before the first record,
    // so a real page must be longer than that.
    ASSERT_GT(file.size(), 22u + 18u);
    // These four bytes are the key 0x9AC6CDD7 that marks a placeable metafile, stored with the low
    // byte first.
    EXPECT_EQ(file[0], 0xD7);
    EXPECT_EQ(file[1], 0xCD);
    EXPECT_EQ(file[2], 0xC6);
    EXPECT_EQ(file[3], 0x9A);
    std::uint16_t xorOfHeader = 0;
    // The header is 11 words long and the last word is the XOR of the ten before it. Taking the
    // XOR of all eleven therefore gives 0 when the checksum is right.
    for (std::size_t i = 0; i < 11; ++i) xorOfHeader ^= Word16(file, 2 * i);
    EXPECT_EQ(xorOfHeader, 0);

    // The box is the logical page in metafile units: trunc(10000 x scale) with the scale of
    // the set-up, on 11 x 8.5 inch paper at 300 pixels per inch 3300 x 2550.
    platform::PlaceableHeader header;
    ASSERT_TRUE(platform::CheckPlaceable(file, &header));
    EXPECT_EQ(header.bbox.right, static_cast<int>(std::trunc(10000.0 * app.device.scalex)));
    EXPECT_EQ(header.bbox.bottom, static_cast<int>(std::trunc(10000.0 * app.device.scaley)));
    // 11 x 300 = 3300 and 8.5 x 300 = 2550. The fixed numbers are checked beside the formula,
    // because the formula alone would also agree with a wrong scale.
    EXPECT_EQ(header.bbox, (platform::Rect{0, 0, 3300, 2550}));
    EXPECT_EQ(header.inch, 300);

    // Reading starts at offset 22, just behind the placeable header.
    const Strings texts = MetafileTexts(file, 22);
    EXPECT_TRUE(HasTextContaining(texts, "Harbour Works Schedule"));
    EXPECT_TRUE(HasTextContaining(texts, "Dredge the inner basin"));
    ExpectChartColours(file, 22);

    // The export mode stays on, the screen is the output again and the window is repainted.
    EXPECT_TRUE(app.view.bPmaker);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    ASSERT_FALSE(tp.window.invalidated.empty());
    EXPECT_FALSE(tp.window.invalidated.back().rect.has_value());
}

// A metafile's coordinates have 16 bits: a page that would not fit them at the printer's
// resolution is drawn at the finest one at which it does, the file and the clipboard alike,
// so that the whole page keeps its shape; a page that fits keeps the printer's resolution.
TEST_F(MetafileExport, APageTooLargeForTheCoordinatesAtThePrintersResolutionIsDrawnCoarser) {
    // At 1200 pixels per inch a side of 34 inches would need 40800 units, more than the 32767 a
    // signed 16-bit coordinate can hold.
    printers.measuringCaps.logPixelsX = 1200;
    printers.measuringCaps.logPixelsY = 1200;
    struct Case {
        double width, height;
        int inch;
    };
    // The longer side sets the limit, whichever way the page is turned: 32767 / 34 = 963.7, cut
    // down to 963, and 34 x 963 = 32742 fits while 964 would not. The 11 x 8.5 page needs only
    // 13200 units at 1200 and keeps the full resolution.
    for (const Case c : {Case{34.0, 22.0, 963}, Case{22.0, 34.0, 963}, Case{11.0, 8.5, 1200}}) {
        app.format.xuser_inch = c.width;
        app.format.yuser_inch = c.height;
        for (const std::int16_t kind : {kOutMetafile, kOutClipboard}) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", kind " +
                         std::to_string(kind));
            const RecordedPage page = RecordCurrentPage(app, kind);
            ASSERT_TRUE(page.drawn);
            EXPECT_EQ(page.placeable.inch, c.inch);
            // The box is the page at that resolution (trunc(10000 x scale) may lose a unit).
            EXPECT_NEAR(page.placeable.bbox.right, c.width * c.inch, 1.0);
            EXPECT_NEAR(page.placeable.bbox.bottom, c.height * c.inch, 1.0);
            // Both directions use the same resolution even if only one side is too long; otherwise
            // the page would be stretched.
            EXPECT_EQ(page.unitsPerInch, (platform::Size{c.inch, c.inch}));
        }
    }
}

TEST_F(MetafileExport, Wmf2svgReadsTheExportedChartAndShowsItsTexts) {
    // The converter is an outside program, so the test is skipped rather than failed on a machine
    // that does not have it. Where it exists, it shows that a reader other than this program's own
    // code understands the file.
    if (!testing::HaveWmf2Svg()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    SetDescription(0, "Dredge the inner basin");
    SetDescription(3, "Quay wall");
    app.format.Titl2 = "Phase two";
    ASSERT_EQ(RenderMetafile(app, dir.file("chart.wmf")), 1);
    std::string failure;
    const std::string svg = testing::ConvertWithWmf2Svg(dir.Read("chart.wmf"), "export", failure);
    ASSERT_FALSE(svg.empty()) << failure;
    for (const char* text :
         {"Harbour Works Schedule", "Phase two", "Dredge the inner basin", "Quay wall"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST_F(MetafileExport, OnlyTheCurrentPageIsExported) {
    while (app.stores.Memory_Lines < 13) ASSERT_EQ(GetMoreMemory(app), 1);
    app.stores.Num_Lines = 13;  // two pages of seven lines
    SetDescription(1, "First page task");
    SetDescription(9, "Second page task");
    app.view.CUR_PAGE = 2;
    ASSERT_EQ(RenderMetafile(app, dir.file("page2.wmf")), 1);
    const Strings texts = MetafileTexts(dir.Read("page2.wmf"), 22);
    EXPECT_TRUE(HasTextContaining(texts, "Second page task"));
    EXPECT_FALSE(HasTextContaining(texts, "First page task"));
}

TEST_F(MetafileExport, TheCommandAsksForTheFileAndWritesIt) {
    std::vector<std::string> files;
    // The script has to be set up before the command runs, because the command opens the dialog
    // and does not return until it is closed. The list is copied into files while the dialog is
    // open, so files must outlive the run.
    host()
        .expect("EXPTEMP")
        .readList(id::kFileList, &files)
        .type(id::kFileName, "plan")  // the extension is added
        .click(id::kOk);
    // One name matches the metafile extension and the other does not, so the list must show the
    // first alone. They are written before the command because the dialog reads the folder as it
    // is.
    dir.Write("older.WMF", Bytes{1, 2});
    dir.Write("notes.txt", Bytes{1, 2});
    EXPECT_EQ(ExportMetafileCommand(app), 1);
    ASSERT_EQ(host().runs.size(), 1u);
    EXPECT_EQ(host().runs[0].caption, "Export Windows Metafile");
    EXPECT_EQ(files, Strings{"older.WMF"});
    EXPECT_EQ(app.files.FileOutputType, kMetafileOutput);
    // The added extension is in capitals. On a file system that tells case apart, looking for
    // plan.wmf would not find this file.
    EXPECT_TRUE(platform::CheckPlaceable(dir.Read("plan.WMF")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MetafileExport, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
    const Bytes old{'o', 'l', 'd'};
    for (int answer : {platform::IDNO, platform::IDYES}) {
        // The old file is written again for each answer, so both passes start from the same
        // contents whatever the pass before did.
        dir.Write("old.wmf", old);
        tp.messageBoxes.shown.clear();
        tp.messageBoxes.queueAnswer(answer);
        host().expect("EXPTEMP").type(id::kFileName, "old.wmf").click(id::kOk);
        EXPECT_EQ(ExportMetafileCommand(app), answer == platform::IDYES ? 1 : 0);
        ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
        const platform::MessageBoxRequest& q = tp.messageBoxes.shown[0];
        EXPECT_EQ(q.text, "Replace existing " + dir.file("old.wmf"));
        EXPECT_EQ(q.caption, "Message from Korvane");
        EXPECT_EQ(q.buttons, platform::MbButtons::YesNo);
        // Button 2 of a Yes/No box is No, so pressing Enter without reading the question keeps the
        // file.
        EXPECT_EQ(q.defaultButton, 2);
        EXPECT_EQ(q.icon, platform::MbIcon::Question);
        // The file still has its old bytes exactly when the answer was No. With Yes they must
        // differ, which also shows that a write took place.
        EXPECT_EQ(dir.Read("old.wmf") == old, answer == platform::IDNO);
    }
}

TEST_F(MetafileExport, OnlyWmfNamesAreTakenAndCancelWritesNothing) {
    // Cancel is clicked after the refused OK, so the dialog has to stay open after the message to
    // let the user correct the name.
    host().expect("EXPTEMP").type(id::kFileName, "chart.csv").click(id::kOk).click(id::kCancel);
    EXPECT_EQ(ExportMetafileCommand(app), 0);
    EXPECT_EQ(Messages(), Strings{"Must have file type of WMF for metafiles"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
}

TEST_F(MetafileExport, WithoutAPrinterToMeasureOnNothingIsWrittenAndTheOldFileStays) {
    const Bytes old{'o', 'l', 'd'};
    dir.Write("chart.wmf", old);
    // Without a printer to measure on, the page cannot be recorded. The old file survives, so it
    // must not be opened for writing or emptied before the recording has succeeded.
    printers.canOpen = false;
    EXPECT_EQ(RenderMetafile(app, dir.file("chart.wmf")), 0);
    EXPECT_EQ(Messages(), Strings{"Program Error 09 - Please Contact Technical Support"});
    EXPECT_EQ(dir.Read("chart.wmf"), old);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    EXPECT_EQ(app.device.hDCTmp, nullptr);
}

TEST_F(MetafileExport, AFileThatCannotBeWrittenShowsProgramError10) {
    // A directory that does not exist, and a name that is a directory.
    const std::string sub = dir.file("sub");
    std::filesystem::create_directory(sub);
    // The two paths fail for different reasons, but the user gets the same message for both.
    for (const std::string& path : {dir.file("no/such/chart.wmf"), sub}) {
        tp.messageBoxes.shown.clear();
        EXPECT_EQ(RenderMetafile(app, path), 0) << path;
        EXPECT_EQ(Messages(), Strings{"Program Error 10 - Please Contact Technical Support"});
    }
    // The failed write must neither replace the directory with a file nor create the missing
    // parent folders.
    EXPECT_TRUE(std::filesystem::is_directory(sub));
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

// ----- reading back and writing again -----

using MetafileFile = MetafileChart;

// Makes a small valid metafile of one rectangle and one text for the file tests. The recorder gets
// no reference context, and the result has no placeable header, which is the form LoadMF accepts.
Bytes SmallMetafile() {
    platform::MetafileRecorder mf(nullptr);
    mf.rectangle({0, 0, 10, 10});
    mf.textOut({1, 1}, "saved");
    return mf.finish();
}

// Overwrites one word with the low byte first, as metafiles store it: the value 2 becomes the
// bytes 02 00. The caller must make sure that at + 1 is still inside b.
void Put16(Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

TEST_F(MetafileFile, LoadMFGivesBackTheMetafileOfTheFile) {
    const Bytes good = SmallMetafile();
    dir.Write("good.wmf", good);
    Bytes bits;
    EXPECT_EQ(LoadMF(app, dir.file("good.wmf"), bits), 1);
    EXPECT_EQ(bits, good);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MetafileFile, LoadMFRefusesDamagedFilesWithProgramError10) {
    const Bytes good = SmallMetafile();
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // 10 bytes are less than the 18-byte metafile header, so not even the header can be read in
    // full.
    cases.push_back({"cut in the header", Bytes(good.begin(), good.begin() + 10)});
    // The closing record is 6 bytes long. Taking off 7 removes it and also cuts the last byte of
    // the record before it.
    cases.push_back({"cut in a record", Bytes(good.begin(), good.end() - 7)});
    Bytes disk = good;
    // The first word is the type, 1 for a metafile in memory and 2 for one on disk. Everything
    // else in the copy stays valid, so the type alone must cause the refusal.
    Put16(disk, 0, 2);
    cases.push_back({"type 2", disk});
    Bytes longer = good;
    longer.insert(longer.end(), 500, 0);
    cases.push_back({"more bytes than the header says", longer});
    // This is a correct file of the kind SaveMF writes. LoadMF refuses it all the same, as it
    // expects the bare metafile without the 22-byte header, so the two functions are not a
    // matching pair.
    cases.push_back({"a placeable file", platform::MakePlaceable(good, {0, 0, 10, 10}, 96)});
    cases.push_back({"text", Bytes{'h', 'e', 'l', 'l', 'o'}});
    for (const Case& c : cases) {
        dir.Write("bad.wmf", c.bytes);
        tp.messageBoxes.shown.clear();
        // The 9 is a marker: after a failed load the caller's bytes must be exactly what they
        // were, neither emptied nor partly filled.
        Bytes bits{9};
        EXPECT_EQ(LoadMF(app, dir.file("bad.wmf"), bits), 0) << c.name;
        EXPECT_EQ(Messages(), Strings{"Program Error 10 - Please Contact Technical Support"})
            << c.name;
        EXPECT_EQ(bits, Bytes{9}) << c.name;
    }
}

TEST_F(MetafileFile, LoadMFShowsProgramError09ForWhatCannotBeOpenedAsAFile) {
    const std::string fifo = dir.file("pipe.wmf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Something that is missing or is not a regular file gives error 09, while a file that opens
    // but has bad contents gives 10. Opening a FIFO for reading normally waits for a writer, so
    // the kind of file has to be dealt with before any read that could wait; a mistake there would
    // hang the test instead of failing it.
    for (const std::string& path : {dir.file("missing.wmf"), dir.path(), fifo}) {
        tp.messageBoxes.shown.clear();
        Bytes bits;
        EXPECT_EQ(LoadMF(app, path, bits), 0) << path;  // a FIFO never blocks the program
        EXPECT_EQ(Messages(), Strings{"Program Error 09 - Please Contact Technical Support"})
            << path;
    }
}

TEST_F(MetafileFile, SaveMFWritesHeaderAndBitsOrLeavesTheOldFile) {
    const Bytes bits = SmallMetafile();
    const platform::PlaceableHeader header{{0, 0, 3300, 2550}, 300};
    const std::string path = dir.file("chart.wmf");
    ASSERT_EQ(SaveMF(app, path, bits, header), 1);
    EXPECT_EQ(dir.Read("chart.wmf"), platform::MakePlaceable(bits, header.bbox, header.inch));

    const Bytes before = dir.Read("chart.wmf");
    // The limits stop the write at different places: before the first byte, inside the 22-byte
    // placeable header, and at byte 30, inside the metafile header that follows it.
    for (std::size_t limit : {std::size_t{0}, std::size_t{10}, std::size_t{30}}) {
        tp.messageBoxes.shown.clear();
        SinkWrapper shortWrite = files_test::FailAfter(limit);
        // The header passed here differs from the one in the existing file. With the same header,
        // a partly overwritten file could still compare equal to the old one.
        EXPECT_EQ(SaveMF(app, path, bits, {{0, 0, 1, 1}, 1}, shortWrite), 0);
        EXPECT_EQ(Messages(), Strings{"Program Error 10 - Please Contact Technical Support"});
        EXPECT_EQ(dir.Read("chart.wmf"), before) << limit;
    }
    // No stray temporary files are left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace korvane::metaclip_test
