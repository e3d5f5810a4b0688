/*
 * Answers program starts, clock readings and locale questions by asking Qt and the standard
 * library afresh on each call. Nothing is kept between calls, so a changed time zone or clock
 * shows in the next answer. Times cross the interface as plain milliseconds: what wallMs returns
 * can be given to localTime, what steadyMs returns cannot.
 */
#include "platform/qt/qt_services.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTime>
#include <chrono>

#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

int QtLauncher::exec(const std::string& program, const std::vector<std::string>& args) {
    const QString name = ToQString(program);
    if (name.isEmpty()) return 2;
    const QFileInfo file(name);
    const bool named = name.contains(u'/');
    // Looked up before starting so that "not found" (2) stays distinct from "failed to start" (1).
    // A name with a slash, such as "./view", must itself be an executable file; a bare "view" is
    // searched for in PATH.
    if (named ? !(file.isFile() && file.isExecutable())
              : QStandardPaths::findExecutable(name).isEmpty())
        return 2;
    QStringList arguments;
    for (const std::string& a : args) arguments << ToQString(a);
    return QProcess::startDetached(name, arguments) ? 0 : 1;
}

CivilDate QtClock::today() const {
    const QDate d = QDate::currentDate();
    return CivilDate{d.year(), d.month(), d.day()};
}

std::int64_t QtClock::wallMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

// Counts from an arbitrary start, so only differences between two readings mean anything; setting
// the system clock does not disturb them.
std::int64_t QtClock::steadyMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

CivilDateTime QtClock::localTime(std::int64_t wallMs) const {
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(wallMs).toLocalTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return CivilDateTime{CivilDate{d.year(), d.month(), d.day()}, h.hour(), h.minute(), h.second()};
}

LocaleDefaults LocaleDefaultsOf(const QLocale& locale) {
    LocaleDefaults out;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The order of the first day, month and year letters outside quoted literals, and the
    // first separator between them.
    int day = -1, month = -1, year = -1;
    char separator = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        const int at = static_cast<int>(i);
        if (c == u'd' && day < 0) day = at;
        if (c == u'M' && month < 0) month = at;
        if (c == u'y' && year < 0) year = at;
        const bool field = c == u'd' || c == u'M' || c == u'y';
        const bool started = day >= 0 || month >= 0 || year >= 0;
        // Only printable ASCII fits the char; skipping blanks makes "d. M. yyyy" give '.'.
        if (!field && started && !separator && c.unicode() > u' ' && c.unicode() < 0x7f &&
            !c.isLetterOrNumber())
            separator = static_cast<char>(c.unicode());
    }
    // "yyyy-MM-dd" gives positions 0, 5, 8 and order 2; "dd.MM.yyyy" gives 1; "M/d/yy" falls
    // through to 0.
    if (year >= 0 && (month < 0 || year < month) && (day < 0 || year < day))
        out.dateOrder = 2;
    else if (day >= 0 && month >= 0 && day < month)
        out.dateOrder = 1;
    else
        out.dateOrder = 0;
    if (separator) out.dateSeparator = separator;
    // British imperial units count as metric here.
    out.metric = locale.measurementSystem() != QLocale::ImperialUSSystem;
    return out;
}

LocaleDefaults QtLocale::defaults() const {
    return LocaleDefaultsOf(QLocale::system());
}

}  // namespace korvane::platform::qt
