/*
 * Exercises the Qt platform services against a live Qt application: clipboard, locale defaults,
 * cursors, help window, program launcher and settings watcher. Each test builds its own service
 * object and checks it through return values or through Qt's own view of the result, such as the
 * application clipboard or the override cursor. The file-based tests work in temporary
 * directories, and the watcher test pumps the event loop itself until its callback has counted
 * enough calls.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/qt_services.h"

namespace korvane::platform::qt {
namespace {

// QImage::save needs an open device, and QBuffer writes straight into `bytes`. The 4 x 3 size is
// what the clipboard test looks for later.
std::vector<std::uint8_t> SamplePng() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

TEST(QtClipboard, APictureGoesOverInAllItsFormsAndComesBack) {
    QtClipboard clipboard;
    ClipboardPicture sent;
    sent.metafile = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x01};
    sent.sizeHiMetric = Size{27940, 21590};
    sent.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    sent.png = SamplePng();
    ASSERT_TRUE(clipboard.setPicture(sent));

    ClipboardPicture got;
    ASSERT_TRUE(clipboard.getPicture(got));
    // Each form must come back byte for byte, so the PNG may not be re-encoded on the way.
    EXPECT_EQ(got.metafile, sent.metafile);
    EXPECT_EQ(got.sizeHiMetric, sent.sizeHiMetric);
    EXPECT_EQ(got.svg, sent.svg);
    EXPECT_EQ(got.png, sent.png);

    // A picture with no form filled in and bytes that are no PNG are both refused with false.
    EXPECT_FALSE(clipboard.setPicture(ClipboardPicture{}));
    EXPECT_FALSE(clipboard.setBitmapPng({1, 2, 3}));
    ASSERT_TRUE(clipboard.setBitmapPng(SamplePng()));
    // Read through Qt's clipboard instead of QtClipboard, to see what other code would get.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4, 3));
}

TEST(QtLocale, DateOrderSeparatorAndMeasureComeFromTheLocale) {
    struct Case {
        QLocale locale;
        int order;
        char separator;
        bool metric;
    };
    // Order 0 is month first, 1 day first, 2 year first. The two English rows share a separator
    // but differ in order, so language alone can't decide. QLocale gives the United Kingdom a
    // measurement system of its own, which must still count as metric.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 0, '/', false},
        {QLocale(QLocale::German, QLocale::Germany), 1, '.', true},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 1, '/', true},
        {QLocale(QLocale::Swedish, QLocale::Sweden), 2, '-', true},
    };
    for (const Case& c : cases) {
        const LocaleDefaults d = LocaleDefaultsOf(c.locale);
        EXPECT_EQ(d.dateOrder, c.order) << c.locale.name().toStdString();
        EXPECT_EQ(d.dateSeparator, c.separator) << c.locale.name().toStdString();
        EXPECT_EQ(d.metric, c.metric) << c.locale.name().toStdString();
    }
}

TEST(QtCursors, ChartCursorsAreOurBitmapsAndTheHourglassCoversTheProgram) {
    QWidget view;
    QtCursors cursors(&view);
    cursors.setCursor(CursorShape::Add);
    EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(view.cursor().hotSpot(), QPoint(16, 16));
    EXPECT_FALSE(view.cursor().pixmap().isNull());

    // The hourglass is an application-wide override, not a cursor of the view.
    cursors.setCursor(CursorShape::HourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(cursors.cursor(), CursorShape::HourGlass);

    cursors.setCursor(CursorShape::IBeam);
    // Null means no override is left, so leaving the hourglass must undo it completely.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(view.cursor().shape(), Qt::IBeamCursor);
}

TEST(QtHelpViewer, ShowsAnExistingHelpFileOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("korvane.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Korvane Help Index</title></head><body>Index</body></html>");
    file.close();

    QtHelpViewer help;
    // The failing calls come first, while a null window() can still prove that they created
    // nothing.
    EXPECT_FALSE(help.showIndex(dir.filePath("missing.html").toStdString()));
    EXPECT_FALSE(help.showIndex(""));
    EXPECT_EQ(help.window(), nullptr);
    ASSERT_TRUE(help.showIndex(path.toStdString()));
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_FALSE(help.window()->isModal());
    // The caption comes from the page's title element.
    EXPECT_EQ(help.window()->windowTitle(), "Korvane Help Index");
}

TEST(QtLauncher, StartsProgramsWithoutAShell) {
    QtLauncher launcher;
    // A shell would split or interpret these arguments.
    EXPECT_EQ(launcher.exec("true", {"a b", ";", "$(x)"}), 0);
    // An unknown name, a path in a missing directory and an empty name all give 2.
    EXPECT_EQ(launcher.exec("no-such-program-for-korvane", {}), 2);
    EXPECT_EQ(launcher.exec("/no/such/dir/control.exe", {}), 2);
    EXPECT_EQ(launcher.exec("", {}), 2);
}

// Waits for the watcher's calls, handling events meanwhile.
bool WaitFor(const int& calls, int wanted, int ms = 5000) {
    // `calls` is a reference, so the loop sees increments made by callbacks that run inside
    // processEvents.
    QElapsedTimer clock;
    clock.start();
    while (calls < wanted && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return calls >= wanted;
}

void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

TEST(SettingsWatcher, ReportsChangesAlsoAfterAnEditorReplacedTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("korvane.ini");
    WriteFile(ini, "[intl]\nidate=0\n");
    int calls = 0;
    // The callback holds a reference to `calls`, which is declared earlier and so outlives the
    // watcher.
    SettingsWatcher watcher(ini.toStdString(), [&calls] { ++calls; });

    // An editor's save: a new file renamed over the old one.
    const QString temp = dir.filePath("korvane.ini.new");
    WriteFile(temp, "[intl]\nidate=1\n");
    // QFile::rename doesn't overwrite, so the old file has to go first.
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QFile::rename(temp, ini));
    ASSERT_TRUE(WaitFor(calls, 1));

    // The replaced file is still watched.
    WriteFile(ini, "[intl]\nidate=2\n");
    ASSERT_TRUE(WaitFor(calls, 2));

    // Another file in the directory, or the same contents again, is no change.
    WriteFile(dir.filePath("other.txt"), "x");
    WriteFile(ini, "[intl]\nidate=2\n");
    // Success here means waiting out the full 400 ms without a third call.
    EXPECT_FALSE(WaitFor(calls, 3, 400));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace korvane::platform::qt
