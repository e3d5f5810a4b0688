#include "chart_edit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace korvane {

namespace {

int StoredWeight(QChar c) {
    return c == QChar::ParagraphSeparator || c == '\n' ? 2 : 1;
}

}  // namespace

ChartEdit::ChartEdit(QWidget* clientArea) : QPlainTextEdit(clientArea) {
    setObjectName("Edit");
    setGeometry(10, 10, 200, 105);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setCursorWidth(2);
    setTabChangesFocus(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { noteChange(position, added); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { enforceLimit(); });
    hide();
}

void ChartEdit::limitText(int limit) {
    limit_ = limit > 0 ? limit : kDefaultLimit;
}

void ChartEdit::setText(const std::string& text) {
    programSetting_ = true;
    setPlainText(QString::fromStdString(text));
    programSetting_ = false;
}

std::string ChartEdit::text() const {
    return toPlainText().toStdString();
}

int ChartEdit::storedLength() const {
    int length = 0;
    for (QChar c : toPlainText()) length += StoredWeight(c);
    return length;
}

void ChartEdit::noteChange(int position, int added) {
    lastPosition_ = position;
    lastAdded_ = added;
}

void ChartEdit::enforceLimit() {
    if (programSetting_ || cutting_) return;
    int excess = storedLength() - limit_;
    if (excess <= 0) return;
    // Cut the end of what was just typed or pasted, like an edit field that refuses the rest.
    const QString all = toPlainText();
    int end = std::min<int>(lastPosition_ + lastAdded_, static_cast<int>(all.size()));
    int begin = end;
    const int insertStart = std::max(0, std::min(lastPosition_, end));
    while (begin > insertStart && excess > 0) excess -= StoredWeight(all[--begin]);
    if (excess > 0) {
        // The change did not account for the whole excess: cut the end of the text.
        end = static_cast<int>(all.size());
        begin = end;
        int rest = storedLength() - limit_;
        while (begin > 0 && rest > 0) rest -= StoredWeight(all[--begin]);
    }
    cutting_ = true;
    QTextCursor cut(document());
    cut.setPosition(begin);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cutting_ = false;
}

}  // namespace korvane
