/*
 * Turns a plain-text widget into the field that chart text is typed into, with single newlines
 * inside and Windows-1252 text with CR LF breaks handed out. Each edit arrives as two signals: the
 * first notes where text was inserted, the second has enforceLimits drop what cannot be stored and
 * cut what exceeds the limit. Two flags keep the program's own text and the corrections themselves
 * out of that check. Questions about lines are answered by laying the text out again at the
 * field's width and font.
 */
#include "chart_edit.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "platform/ansi_text.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "undo_keys.h"

namespace korvane {

namespace {

// "a", a break and "b" weigh 1 + 2 + 1 = 4.
int StoredWeight(QChar c) {
    return c == QChar::ParagraphSeparator || c == '\n' ? 2 : 1;
}

// A surrogate is half of a character beyond the 16-bit range, so such a character is refused as
// two units.
bool Storable(QChar c) {
    if (c == '\n' || c == '\t' || c == QChar::ParagraphSeparator) return true;
    if (c.isSurrogate()) return false;
    return platform::InWindows1252(c.unicode());
}

// Modifiers are not looked at, and both Enter keys give the same result.
std::optional<platform::EditKey> EditKeyOf(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
            return platform::EditKey::PageDown;
        case Qt::Key_PageUp:
            return platform::EditKey::PageUp;
        case Qt::Key_F9:
            return platform::EditKey::F9;
        case Qt::Key_Insert:
            return platform::EditKey::Insert;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return platform::EditKey::Enter;
        default:
            return std::nullopt;
    }
}

}  // namespace

ChartEdit::ChartEdit(QWidget* clientArea) : QPlainTextEdit(clientArea) {
    setObjectName("Edit");
    setGeometry(10, 10, 200, 105);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // lineStarts wraps with the same mode, and the zero margin below makes its width match too.
    // Change them together, or the lines it reports differ from those on the screen.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    setCursorWidth(2);
    setTabChangesFocus(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    // Qt emits contentsChange before textChanged, so enforceLimits finds the position and count of
    // the very change it is checking.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { noteChange(position, added); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { enforceLimits(); });
    hide();
}

void ChartEdit::place(const platform::Rect& r) {
    // An empty or inverted rectangle still gives a field of one pixel each way.
    setGeometry(r.left, r.top, std::max(1, r.width()), std::max(1, r.height()));
}

void ChartEdit::show(bool shown) {
    setVisible(shown);
    if (shown) raise();
}

bool ChartEdit::shown() const {
    return isVisible();
}

platform::Rect ChartEdit::rect() const {
    const QRect g = geometry();
    // Right and bottom lie just past the field: left 10 and width 200 give 210, where
    // QRect::right() would give 209.
    return platform::Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void ChartEdit::setFont(const std::optional<platform::Font>& font) {
    QPlainTextEdit::setFont(font ? platform::qt::ToQFont(*font, logicalDpiY()) : QFont());
}

void ChartEdit::limitText(int limit) {
    // Zero or a negative limit brings back the default. Text already in the field is not measured
    // again until the next edit.
    limit_ = limit > 0 ? limit : kDefaultLimit;
}

void ChartEdit::setText(const std::string& stored) {
    QString text = platform::qt::ToQString(stored);
    // Pairs go first: if lone CRs were replaced before them, each CR LF would turn into two
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    // setPlainText emits textChanged before it returns, so the flag has to be up around the call
    // for enforceLimits to let the text through.
    programSetting_ = true;
    setPlainText(text);
    programSetting_ = false;
}

std::string ChartEdit::text() const {
    QString plain = toPlainText();
    plain.replace(QChar('\n'), QStringLiteral("\r\n"));
    return platform::ToWindows1252(plain.toStdString());
}

int ChartEdit::storedLength() const {
    int length = 0;
    for (QChar c : toPlainText()) length += StoredWeight(c);
    return length;
}

// Lays out each paragraph separately. "ab", a break and "cd" in a wide field give 0, 3, 5, the 5
// being the text's end; an empty text gives a single 0.
std::vector<int> ChartEdit::lineStarts() const {
    std::vector<int> starts;
    const QString all = toPlainText();
    if (all.isEmpty()) return {0};
    const int width = std::max(1, viewport()->width());
    int blockStart = 0;
    for (const QString& paragraph : all.split(QChar('\n'))) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts.push_back(blockStart + line.textStart());
            any = true;
        }
        layout.endLayout();
        // A paragraph always yields at least one start, so an empty one still counts as a line.
        if (!any) starts.push_back(blockStart);
        // The 1 stands for the newline that split took out.
        blockStart += static_cast<int>(paragraph.size()) + 1;
    }
    starts.push_back(static_cast<int>(all.size()));
    return starts;
}

std::vector<std::string> ChartEdit::lines() const {
    const QString all = toPlainText();
    std::vector<std::string> out;
    if (all.isEmpty()) return out;
    const std::vector<int> starts = lineStarts();
    // Stops one short, because the last entry is the text's end and starts no line.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        QString line = all.mid(starts[i], starts[i + 1] - starts[i]);
        // The slice runs up to the next start, so a paragraph's last line carries its newline; a
        // wrapped line has none.
        if (line.endsWith(QChar('\n'))) line.chop(1);
        out.push_back(platform::ToWindows1252(line.toStdString()));
    }
    return out;
}

// A caret exactly on a wrap point belongs to the line after it. The end entry is left out of the
// search, so a caret at the text's end stays on the last line.
int ChartEdit::caretLine() const {
    const std::vector<int> starts = lineStarts();
    const int position = textCursor().position();
    int line = 0;
    for (std::size_t i = 1; i + 1 < starts.size(); ++i)
        if (starts[i] <= position) line = static_cast<int>(i);
    return line;
}

bool ChartEdit::caretAtLineStart() const {
    const std::vector<int> starts = lineStarts();
    const int line = caretLine();
    return textCursor().position() == starts[static_cast<std::size_t>(line)];
}

void ChartEdit::setCaretLine(int line) {
    const std::vector<int> starts = lineStarts();
    const int last = static_cast<int>(starts.size()) - 1;
    QTextCursor cursor = textCursor();
    cursor.setPosition(starts[static_cast<std::size_t>(std::clamp(line, 0, last))]);
    setTextCursor(cursor);
}

void ChartEdit::focus() {
    setFocus(Qt::OtherFocusReason);
}

// The field's own undo and redo come first; once it has nothing of its own to take back or
// redo, the keys go to the chart's Undo and Redo.
bool ChartEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool undoKey = IsOneOf(key, UndoKeys());
        if (undoKey || IsOneOf(key, RedoKeys())) {
            const bool own =
                undoKey ? document()->isUndoAvailable() : document()->isRedoAvailable();
            // An accepted override comes back to this field as a key press; a refused one leaves
            // the key to the window's shortcuts.
            event->setAccepted(own);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void ChartEdit::keyPressEvent(QKeyEvent* event) {
    const bool undoKey = IsOneOf(*event, UndoKeys());
    if (undoKey || IsOneOf(*event, RedoKeys())) {
        if (undoKey)
            undo();
        else
            redo();
        event->accept();
        return;
    }
    if (const std::optional<platform::EditKey> key = EditKeyOf(event); key && onKey) {
        // False from onKey swallows the key; with true, or with no handler, the field deals with
        // it.
        if (!onKey(*key)) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ChartEdit::focusOutEvent(QFocusEvent* event) {
    if (onFocusLost) onFocusLost();
    QPlainTextEdit::focusOutEvent(event);
}

void ChartEdit::noteChange(int position, int added) {
    lastPosition_ = position;
    lastAdded_ = added;
}

void ChartEdit::report(platform::EditRefusal refusal) {
    // Told once the input is over, outside the change of the text.
    QTimer::singleShot(0, this, [this, refusal] {
        if (onRefused) onRefused(refusal);
    });
}

void ChartEdit::enforceLimits() {
    // The corrections below change the text and so emit textChanged again; cutting_ stops that
    // nested call.
    if (programSetting_ || cutting_) return;
    cutting_ = true;
    // Characters the chart's character set does not hold are left out.
    const QString typed = toPlainText();
    if (!std::all_of(typed.begin(), typed.end(), Storable)) {
        QTextCursor cursor = textCursor();
        const int caret = cursor.position();
        QString kept;
        int removedBefore = 0;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (Storable(typed[i])) {
                kept += typed[i];
            } else if (i < caret) {
                ++removedBefore;
            }
        }
        setPlainText(kept);
        cursor = textCursor();
        // setPlainText sends the caret to the start. It goes back to its place less what was
        // dropped before it: caret 5 with 2 characters dropped in front gives 3.
        cursor.setPosition(std::clamp(caret - removedBefore, 0, static_cast<int>(kept.size())));
        setTextCursor(cursor);
        lastPosition_ = std::max(0, lastPosition_ - removedBefore);
        lastAdded_ = std::max(0, std::min(lastAdded_, static_cast<int>(kept.size())));
        report(platform::EditRefusal::NotInCharacterSet);
    }
    // The end of what was just typed or pasted is cut, like a field that refuses the rest.
    int excess = storedLength() - limit_;
    if (excess > 0) {
        const QString all = toPlainText();
        // Cuts backwards from the end of the insertion, so the text behind it survives. With a
        // limit of 10 and 3 characters typed at position 4 of a 9-character text, the excess is 2
        // and end is 7; begin stops at 5, and one typed character stays. A break frees two at
        // once, so the result can be one below the limit.
        int end = std::min<int>(lastPosition_ + lastAdded_, static_cast<int>(all.size()));
        int begin = end;
        const int insertStart = std::max(0, std::min(lastPosition_, end));
        while (begin > insertStart && excess > 0) excess -= StoredWeight(all[--begin]);
        // Reached, for example, when setText put in more than the limit and the user then types
        // one character. The count starts afresh from the text's end.
        if (excess > 0) {
            // The change did not account for the whole excess: cut the end of the text.
            end = static_cast<int>(all.size());
            begin = end;
            int rest = storedLength() - limit_;
            while (begin > 0 && rest > 0) rest -= StoredWeight(all[--begin]);
        }
        QTextCursor cut(document());
        cut.setPosition(begin);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        report(platform::EditRefusal::TooLong);
    }
    cutting_ = false;
}

}  // namespace korvane
