/*
 * Builds a dialog's widgets from a template and connects them to a dialog procedure. Signals, keys
 * and focus changes end up in notify, which calls the procedure's onCommand; the procedure answers
 * through the item methods, which find controls by id. Those that change content raise suppress_
 * so that their own changes are not reported back as user actions. The ended_ flag stops
 * notifications and owner drawing once the dialog is over. Use either run, which blocks, or start,
 * which returns with the window up; both call onInit before showing anything.
 */
#include "platform/qt/qt_dialog_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "platform/dialog_rules.h"
#include "platform/message_boxes.h"
#include "platform/qt/qpainter_context.h"
#include "platform/qt/qt_owner_draw.h"
#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

namespace {

using namespace control_style;

// Dynamic property that lets eventFilter get from a watched widget back to its control id.
const char* const kIdProperty = "korvaneControlId";

// Decides three things: which controls may get a focus policy, which can be the buddy of a label,
// and which are candidates for the initial focus.
bool IsFocusable(ControlKind k) {
    return k != ControlKind::Static && k != ControlKind::GroupBox && k != ControlKind::Icon &&
           k != ControlKind::Custom;
}

// A single "&" before a character marks a mnemonic; "&&" is a literal "&".
bool HasMnemonic(const QString& text) {
    // In "A&&B" the pair is skipped and the answer is false; in "Save &as" it is true. A lone "&"
    // at the very end has no character after it and does not count.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return true;
        ++i;
    }
    return false;
}

// a × b / c rounded half away from zero, as the classic MulDiv.
int MulDiv(int a, int b, int c) {
    // The product is formed in double, so it cannot overflow int. For example 5 × 7 / 4 = 8.75
    // gives 9.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

// The text after a user's change, with what the change inserted cut so that the whole stays
// within limit characters; the inserted part is recognised as what lies between the common
// start and the common end of the two texts. A text already beyond the limit (set by the
// program) may shrink but not grow. *cursor gets the position after the kept insertion.
std::u32string ToU32(const QString& s) {
    // Limits count whole code points. Working in UTF-16 units could cut a surrogate pair in half.
    const QList<uint> units = s.toUcs4();
    return std::u32string(units.begin(), units.end());
}

QString FromU32(const std::u32string& s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

QString FitToLimit(const QString& before, const QString& after, int limit, int* cursor) {
    const std::u32string b = ToU32(before);
    const std::u32string a = ToU32(after);
    *cursor = -1;
    const std::size_t max = static_cast<std::size_t>(std::max(0, limit));
    // A limit of zero or less means no limit. Text that fits, or that did not get longer, passes
    // unchanged and leaves *cursor at -1.
    if (limit <= 0 || a.size() <= max || a.size() <= b.size()) return after;
    std::size_t prefix = 0;
    while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix]) ++prefix;
    std::size_t suffix = 0;
    // Stopping at the prefix keeps the two common parts from overlapping when characters repeat:
    // going from "aa" to "aaa", the prefix takes both old letters and the suffix stays empty.
    while (suffix < b.size() - prefix && suffix < a.size() - prefix &&
           b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
        ++suffix;
    // With "abcd" changed to "abXYcd" and a limit of 5, prefix and suffix are 2 each, so inserted
    // is 2 and others is 4. One character is kept and the result is "abXcd" with the cursor at 3.
    const std::size_t inserted = a.size() - prefix - suffix;
    const std::size_t others = a.size() - inserted;
    const std::size_t kept = max > others ? std::min(max - others, inserted) : 0;
    std::u32string out = a.substr(0, prefix + kept);
    *cursor = static_cast<int>(FromU32(out).size());
    out += a.substr(a.size() - suffix);
    return FromU32(out);
}

// Copies the item texts in display order, which is what SortedInsertIndex needs to find the place
// for a new one.
std::vector<std::string> ItemsOf(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(ToStdString(list->item(i)->text()));
    return items;
}

std::vector<std::string> ItemsOf(const QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(ToStdString(combo->itemText(i)));
    return items;
}

// Counts the procedure's own changes, during which no notification goes out.
class Quiet {
  public:
    // A counter rather than a flag lets these scopes nest: when an inner one ends, the outer one
    // still holds notifications back.
    explicit Quiet(int& counter) : counter_(counter) { ++counter_; }
    ~Quiet() { --counter_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

  private:
    int& counter_;
};

}  // namespace

QtDialogWindow::QtDialogWindow(const DialogTemplate& tmpl, DialogProc& proc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      proc_(proc),
      functionKeys_(tmpl.functionKeys),
      placedOnScreen_(tmpl.placedOnScreen) {
    setWindowTitle(ToQString(tmpl.caption));
    setModal(true);
    setSizeGripEnabled(false);

    QFontMetrics fm(font());
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average letter width and the font height are the base units for toPixels. They must be
    // set before build, which places controls with them, and are kept at 1 or more so that nothing
    // collapses to zero.
    baseX_ = std::max(1, MulDiv(fm.horizontalAdvance(kLetters), 1, 52));
    baseY_ = std::max(1, fm.height());

    build(tmpl);
    QRect client = toPixels(Rect{0, 0, tmpl.size.cx, tmpl.size.cy});
    // The template size covers the client area only, and the window cannot be resized by the user.
    setFixedSize(std::max(1, client.width()), std::max(1, client.height()));
}

QtDialogWindow::~QtDialogWindow() {
    // The child widgets outlive this part of the object; cut them off from the handlers that
    // reach the controls and the procedure before they go.
    ended_ = true;
    // findChildren searches the whole tree, so it also reaches nested widgets such as the line
    // edit inside a combo box.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

// Horizontal units are a quarter of baseX_, vertical ones an eighth of baseY_. Edges are
// converted, not widths, so controls that touch in the template also touch in pixels. With baseX_
// at 7, a span from 3 to 6 becomes 5 to 11, six pixels wide, although 3 units alone would round to
// 5.
QRect QtDialogWindow::toPixels(const Rect& du) const {
    int left = MulDiv(du.left, baseX_, 4);
    int top = MulDiv(du.top, baseY_, 8);
    int right = MulDiv(du.right, baseX_, 4);
    int bottom = MulDiv(du.bottom, baseY_, 8);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void QtDialogWindow::build(const DialogTemplate& tmpl) {
    int group = 0;
    std::map<int, QButtonGroup*> groups;
    controls_.reserve(tmpl.controls.size());
    for (const ControlTemplate& t : tmpl.controls) {
        // A control with kGroup opens a new group that runs until the next such control; those
        // before the first one share group 0.
        if (t.style & kGroup) ++group;
        Control c;
        c.id = t.id;
        c.kind = t.kind;
        c.style = t.style;
        c.group = group;
        c.limit = std::max(0, t.limit);
        controls_.push_back(c);
    }
    // Widgets are made once every Control has its final address: the signal handlers look
    // their control up by id.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control& c = controls_[i];
        const ControlTemplate& t = tmpl.controls[i];
        QWidget* w = makeWidget(c, t);
        c.widget = w;
        w->setObjectName(QStringLiteral("control%1").arg(c.id));
        w->setProperty(kIdProperty, c.id);
        if (c.kind == ControlKind::RadioButton) {
            // Radio buttons with the same group number share one exclusive QButtonGroup, made when
            // the first of them turns up. Other kinds in between do not split the group.
            QButtonGroup*& g = groups[c.group];
            if (!g) {
                g = new QButtonGroup(this);
                g->setExclusive(true);
                radioGroups_.push_back(g);
            }
            g->addButton(static_cast<QAbstractButton*>(w));
        }
        // Without kTabStop a control can still be clicked into, but Tab passes over it.
        if (IsFocusable(c.kind))
            w->setFocusPolicy((t.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        else
            w->setFocusPolicy(Qt::NoFocus);
        placeControl(c, t);
        if (t.style & kDisabled) w->setEnabled(false);
        if (t.style & kHidden) w->setVisible(false);
    }
    // A group box surrounds its controls as a sibling, not as their parent. Putting it at the
    // bottom of the stack keeps it from covering them and taking their mouse clicks.
    for (Control& c : controls_)
        if (c.kind == ControlKind::GroupBox) c.widget->lower();
    // Has to come last, because a label's buddy is a control further down the list whose widget
    // must already exist.
    linkLabelsToControls();
}

QWidget* QtDialogWindow::makeWidget(Control& c, const ControlTemplate& t) {
    const QString text = ToQString(t.text);
    switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            Qt::Alignment h = (t.style & kStaticRight)    ? Qt::AlignRight
                              : (t.style & kStaticCenter) ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
            label->setAlignment(h | Qt::AlignTop);
            // The raw text with its "&" marks is kept here; the label itself stays empty until
            // linkLabelsToControls knows the buddy and calls renderLabel.
            c.text = text;
            return label;
        }
        case ControlKind::Edit:
            return makeEdit(c, t);
        case ControlKind::PushButton: {
            auto* b = new QPushButton(text, this);
            b->setAutoDefault(true);
            if (t.style & kDefault) b->setDefault(true);
            connectButton(c, b);
            return b;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(text, this);
            connectButton(c, b);
            return b;
        }
        case ControlKind::RadioButton: {
            auto* b = new QRadioButton(text, this);
            b->setAutoExclusive(false);  // the button group of its radio group decides
            connectButton(c, b);
            return b;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, this);
        case ControlKind::ListBox:
            return makeList(c);
        case ControlKind::ComboBox:
        case ControlKind::ComboEdit:
            return makeCombo(c, t);
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            // The icon comes from the owner's window if it has one, otherwise from the
            // application. If both are null the label stays empty.
            QIcon icon = parentWidget() ? parentWidget()->window()->windowIcon()
                                        : QApplication::windowIcon();
            if (icon.isNull()) icon = QApplication::windowIcon();
            if (!icon.isNull()) label->setPixmap(icon.pixmap(32, 32));
            return label;
        }
        case ControlKind::Custom:
            c.text = text;
            return new OwnerDrawControl(
                c.id, [this](QPainter& p, const OwnerDrawItem& item) { drawItem(p, item); }, this);
    }
    return new QWidget(this);
}

QWidget* QtDialogWindow::makeEdit(Control& c, const ControlTemplate& t) {
    const QString text = ToQString(t.text);
    const int id = c.id;
    // The starting text is the base that userEdited compares the first change with.
    c.lastText = text;
    if (t.style & kMultiline) {
        auto* edit = new QPlainTextEdit(text, this);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy((t.style & kVScroll) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
        // textChanged also fires when the program sets the text, hence the check of suppress_. The
        // line edit below uses textEdited, which reports only the user's typing.
        connect(edit, &QPlainTextEdit::textChanged, this, [this, id] {
            if (Control* ctl = find(id); ctl && suppress_ == 0)
                userEdited(*ctl, static_cast<QPlainTextEdit*>(ctl->widget)->toPlainText());
        });
        edit->installEventFilter(this);
        return edit;
    }
    auto* edit = new QLineEdit(text, this);
    edit->setMaxLength(INT_MAX);  // limits are held by userEdited, never by cutting
    if (t.style & kPassword) edit->setEchoMode(QLineEdit::Password);
    connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& now) {
        if (Control* ctl = find(id)) userEdited(*ctl, now);
    });
    edit->installEventFilter(this);
    return edit;
}

QWidget* QtDialogWindow::makeList(Control& c) {
    const int id = c.id;
    auto* list = new QListWidget(this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (c.style & kOwnerDraw)
        list->setItemDelegate(new OwnerDrawDelegate(
            id, [this](QPainter& p, const OwnerDrawItem& item) { drawItem(p, item); },
            [this, id] {
                Control* ctl = find(id);
                return ctl ? itemHeightOf(*ctl) : 0;
            },
            list));
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this, id] { notify(id, notify::kSelChange); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, id] { notify(id, notify::kDoubleClick); });
    return list;
}

QWidget* QtDialogWindow::makeCombo(Control& c, const ControlTemplate& t) {
    const int id = c.id;
    const bool editable = c.kind == ControlKind::ComboEdit;
    QComboBox* combo = nullptr;
    auto draw = [this](QPainter& p, const OwnerDrawItem& item) { drawItem(p, item); };
    // An editable combo box keeps the plain class, because its closed field is a line edit; the
    // delegate then draws just the items of its list.
    if ((t.style & kOwnerDraw) && !editable)
        combo = new OwnerDrawComboBox(id, draw, this);
    else
        combo = new QComboBox(this);
    if (t.style & kOwnerDraw)
        combo->setItemDelegate(new OwnerDrawDelegate(
            id, draw,
            [this, id] {
                Control* ctl = find(id);
                return ctl ? itemHeightOf(*ctl) : 0;
            },
            combo));
    if (editable) {
        combo->setEditable(true);
        // Enter must not add the typed text to the list, and completion must not put in characters
        // the user did not type.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->lineEdit()->setMaxLength(INT_MAX);
        combo->setEditText(ToQString(t.text));
        c.lastText = ToQString(t.text);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id](const QString& now) {
            if (Control* ctl = find(id)) userEdited(*ctl, now);
        });
    }
    // activated reports choices made by the user, not changes made by the program. An editable
    // combo box stores the row in sel and the text in lastText, so that later typing is compared
    // with the chosen item.
    connect(combo, &QComboBox::activated, this, [this, id](int index) {
        Control* ctl = find(id);
        if (!ctl || suppress_ > 0) return;
        if (ctl->kind == ControlKind::ComboEdit) {
            ctl->sel = index;
            ctl->lastText = comboOf(ctl)->currentText();
        }
        notify(id, notify::kSelChange);
    });
    return combo;
}

void QtDialogWindow::connectButton(Control& c, QAbstractButton* button) {
    // Handlers capture the id by value and not the Control reference, so they do not depend on
    // where the Control is stored.
    const int id = c.id;
    connect(button, &QAbstractButton::clicked, this, [this, id] { notify(id, notify::kClicked); });
}

void QtDialogWindow::placeControl(Control& c, const ControlTemplate& t) {
    QRect r = toPixels(t.pos);
    if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
        // A combo box's template height includes its opened list. The closed box gets its natural
        // height and the rest sets the number of visible rows: 200 pixels with a closed height of
        // 24 and rows of 18 give 176 / 18 = 9. The clamp keeps this between 3 and 30.
        const int closed = combo->sizeHint().height();
        const int item = std::max(1, QFontMetrics(combo->font()).height() + 2);
        combo->setMaxVisibleItems(std::clamp((r.height() - closed) / item, 3, 30));
        r.setHeight(closed);
    }
    c.widget->setGeometry(r);
}

void QtDialogWindow::linkLabelsToControls() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control& c = controls_[i];
        if (c.kind != ControlKind::Static) continue;
        // The buddy is the nearest focusable control after the label. Other labels in between are
        // skipped, so two labels in a row share the same one.
        for (std::size_t j = i + 1; j < controls_.size(); ++j)
            if (IsFocusable(controls_[j].kind)) {
                static_cast<QLabel*>(c.widget)->setBuddy(controls_[j].widget);
                break;
            }
        renderLabel(c);
    }
}

void QtDialogWindow::renderLabel(Control& c) {
    // QLabel reads mnemonics only when it has a buddy and the text names a mnemonic key;
    // otherwise it shows every "&", so the label gets the text as it is meant to look.
    auto* label = static_cast<QLabel*>(c.widget);
    label->setText(label->buddy() && HasMnemonic(c.text) ? c.text : StripMnemonics(c.text));
}

bool QtDialogWindow::start() {
    // Set before onInit, because setItemText, invalidateItem and endDialog behave differently in a
    // window that stays up.
    modeless_ = true;
    setModal(false);
    proc_.onInit(*this);
    // The procedure may call endDialog during initialisation; the window is then never shown and
    // the caller learns it from the false result.
    if (ended_) return false;
    placeOnScreen();
    show();
    raise();
    return true;
}

int QtDialogWindow::run() {
    const bool defaultFocus = proc_.onInit(*this);
    // A dialog ended inside onInit returns its result without ever entering the event loop.
    if (ended_) return result_;
    // The timer fires once exec is processing events. By then the widgets are visible, which
    // applyInitialFocus checks when it looks for the first tab stop.
    QTimer::singleShot(0, this, [this, defaultFocus] { applyInitialFocus(defaultFocus); });
    placeOnScreen();
    running_ = true;
    exec();
    running_ = false;
    // If the loop stops without a call to endDialog, there is no result to report and 0 is
    // returned.
    return ended_ ? result_ : 0;
}

void QtDialogWindow::placeOnScreen() {
    if (!placedOnScreen_) return;
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) return;
    const QRect free = where->availableGeometry();
    // Centred across, but with only a third of the spare height above: a dialog 400 high on 1000
    // free pixels starts 200 below the top. The size must be final by now.
    move(free.left() + (free.width() - width()) / 2, free.top() + (free.height() - height()) / 3);
}

void QtDialogWindow::applyInitialFocus(bool defaultFocus) {
    if (ended_) return;
    // A control chosen by the procedure through setFocus comes first. If it is missing or
    // disabled, the default rule below applies, provided onInit asked for it by returning true.
    if (const Control* c = pendingFocus_ ? find(*pendingFocus_) : nullptr;
        c && c->widget->isEnabled()) {
        c->widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!defaultFocus) return;
    for (const Control& c : controls_)
        if ((c.style & kTabStop) && IsFocusable(c.kind) && c.widget->isEnabled() &&
            c.widget->isVisible()) {
            c.widget->setFocus(Qt::TabFocusReason);
            return;
        }
}

QWidget* QtDialogWindow::controlWidget(int id) const {
    const Control* c = find(id);
    return c ? c->widget : nullptr;
}

// When several controls share an id, the first in template order is found, and the others cannot
// be reached by id.
QtDialogWindow::Control* QtDialogWindow::find(int id) {
    for (Control& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

const QtDialogWindow::Control* QtDialogWindow::find(int id) const {
    for (const Control& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

// Returns null for null and for any other kind of control, so callers can pass the result of find
// unchecked and test only once.
QListWidget* QtDialogWindow::listOf(const Control* c) {
    return c && c->kind == ControlKind::ListBox ? static_cast<QListWidget*>(c->widget) : nullptr;
}

QComboBox* QtDialogWindow::comboOf(const Control* c) {
    return c && (c->kind == ControlKind::ComboBox || c->kind == ControlKind::ComboEdit)
               ? static_cast<QComboBox*>(c->widget)
               : nullptr;
}

void QtDialogWindow::notify(int id, int code) {
    // Every call to onCommand passes this test, so the procedure hears nothing after the dialog
    // has ended or while its own changes are being made.
    if (ended_ || suppress_ > 0) return;
    proc_.onCommand(*this, id, code);
}

// --- typing ---

void QtDialogWindow::userEdited(Control& c, const QString& now) {
    int cursor = -1;
    // Compares with the last accepted text, since the widget already shows the new one. If
    // something was cut, the shortened text is written back quietly and the cursor put behind the
    // part that was kept; setting the text alone would lose its place.
    const QString kept = FitToLimit(c.lastText, now, c.limit, &cursor);
    if (kept != now) {
        Quiet quiet(suppress_);
        setEditText(c, kept);
        if (auto* line = qobject_cast<QLineEdit*>(c.widget))
            line->setCursorPosition(cursor);
        else if (auto* combo = comboOf(&c))
            combo->lineEdit()->setCursorPosition(cursor);
        else if (auto* multi = qobject_cast<QPlainTextEdit*>(c.widget)) {
            QTextCursor tc = multi->textCursor();
            tc.setPosition(cursor);
            multi->setTextCursor(tc);
        }
    }
    if (kept == c.lastText) return;  // everything typed was held back
    c.lastText = kept;
    if (c.kind == ControlKind::ComboEdit) {
        // Typing drops the list selection, and an item that equals the whole text, ignoring case,
        // becomes the selection again. This happens before notify, so the procedure sees the new
        // state in curSel.
        c.sel = -1;
        const std::string typed = ToStdString(kept);
        QComboBox* combo = comboOf(&c);
        for (int i = 0; i < combo->count(); ++i)
            if (EqualNoCase(ToStdString(combo->itemText(i)), typed)) {
                c.sel = i;
                break;
            }
    }
    notify(c.id, notify::kEditChange);
}

void QtDialogWindow::setEditText(Control& c, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(c.widget))
        line->setText(text);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(c.widget))
        multi->setPlainText(text);
    else if (auto* combo = comboOf(&c))
        combo->setEditText(text);
}

QString QtDialogWindow::editText(const Control& c) const {
    if (auto* line = qobject_cast<QLineEdit*>(c.widget)) return line->text();
    if (auto* multi = qobject_cast<QPlainTextEdit*>(c.widget)) return multi->toPlainText();
    if (auto* combo = comboOf(&c)) return combo->currentText();
    return QString();
}

// --- owner-drawn items ---

int QtDialogWindow::itemHeightOf(Control& c) {
    // The value -2 marks a height not yet measured. The procedure is asked once, and its answer is
    // reused for every item of the control.
    if (c.itemHeight == -2) c.itemHeight = proc_.onMeasureItem(c.id);
    return c.itemHeight;
}

void QtDialogWindow::drawItem(QPainter& painter, const OwnerDrawItem& item) {
    if (ended_) return;
    // The procedure draws through the platform's own context, described as a raster display with
    // the dialog's resolution and size. The clip keeps its drawing inside the item.
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    caps.logPixelsX = logicalDpiX();
    caps.logPixelsY = logicalDpiY();
    caps.horzRes = width();
    caps.vertRes = height();
    QPainterContext dc(painter, caps);
    dc.setClipRect(item.rect);
    proc_.onDrawItem(*this, item, dc);
}

// --- DialogContext ---

void QtDialogWindow::setItemText(int id, const std::string& text) {
    Control* c = find(id);
    if (!c) return;
    Quiet quiet(suppress_);
    const QString q = ToQString(text);
    switch (c->kind) {
        case ControlKind::Static:
            c->text = q;
            renderLabel(*c);
            // A window that stays up while the program works shows the new text at once.
            if (modeless_ && isVisible()) c->widget->repaint();
            break;
        case ControlKind::Custom:
            c->text = q;
            break;
        case ControlKind::ListBox:
            // Only remembered for itemText; the items and the selection of the list stay as they
            // are.
            c->text = q;
            break;
        case ControlKind::Edit:
        case ControlKind::ComboEdit:
            setEditText(*c, q);
            // Keeps the base for userEdited in step. With an old value here, the next keystroke
            // would be compared with text that is no longer shown.
            c->lastText = q;
            break;
        case ControlKind::ComboBox: {
            QComboBox* combo = comboOf(c);
            // A plain combo box cannot show free text, so the first item equal to it, ignoring
            // case, is selected. Without a match the selection stays.
            for (int i = 0; i < combo->count(); ++i)
                if (EqualNoCase(ToStdString(combo->itemText(i)), text)) {
                    combo->setCurrentIndex(i);
                    break;
                }
            break;
        }
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            static_cast<QAbstractButton*>(c->widget)->setText(q);
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(c->widget)->setTitle(q);
            break;
        case ControlKind::Icon:
            break;
    }
}

std::string QtDialogWindow::itemText(int id) const {
    const Control* c = find(id);
    if (!c) return std::string();
    switch (c->kind) {
        case ControlKind::Static:
        case ControlKind::ListBox:
            // Gives back the raw text, including "&" marks that the label on screen may not show.
            return ToStdString(c->text);
        case ControlKind::Edit:
        case ControlKind::ComboEdit:
        case ControlKind::ComboBox:
            return ToStdString(editText(*c));
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return ToStdString(static_cast<QAbstractButton*>(c->widget)->text());
        case ControlKind::GroupBox:
            return ToStdString(static_cast<QGroupBox*>(c->widget)->title());
        case ControlKind::Custom:
            return ToStdString(c->text);
        case ControlKind::Icon:
            return std::string();
    }
    return std::string();
}

void QtDialogWindow::setItemInt(int id, int value) {
    setItemText(id, std::to_string(value));
}

int QtDialogWindow::itemInt(int id, bool* ok) const {
    int value = 0;
    // An unknown id and text that does not parse both give 0 with *ok false. Since 0 is also a
    // valid number, a caller that must tell them apart has to pass ok, which may be null.
    const bool parsed = find(id) && ParseDialogInt(itemText(id), &value);
    if (ok) *ok = parsed;
    return parsed ? value : 0;
}

void QtDialogWindow::limitText(int id, int limit) {
    // Text already in the control is not shortened; the new limit takes effect when the user next
    // makes it longer.
    if (Control* c = find(id)) c->limit = std::max(0, limit);
}

void QtDialogWindow::setChecked(QAbstractButton* button, bool checked) {
    QButtonGroup* g = button->group();
    if (!checked && g && g->exclusive() && button->isChecked()) {
        // An exclusive group keeps its checked button; the program may still clear it.
        g->setExclusive(false);
        // The order matters: while the group is exclusive it refuses to uncheck its checked
        // button, and it must be exclusive again before the user's next click.
        button->setChecked(false);
        g->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void QtDialogWindow::checkButton(int id, int state) {
    Control* c = find(id);
    if (!c || (c->kind != ControlKind::CheckBox && c->kind != ControlKind::RadioButton)) return;
    Quiet quiet(suppress_);
    setChecked(static_cast<QAbstractButton*>(c->widget), state != 0);
}

int QtDialogWindow::isButtonChecked(int id) const {
    const Control* c = find(id);
    if (!c || (c->kind != ControlKind::CheckBox && c->kind != ControlKind::RadioButton)) return 0;
    return static_cast<QAbstractButton*>(c->widget)->isChecked() ? 1 : 0;
}

// Clears the check boxes and radio buttons with ids from firstId to lastId, then checks checkId.
// If checkId is not among them, all of them end up cleared.
void QtDialogWindow::checkRadioButton(int firstId, int lastId, int checkId) {
    Quiet quiet(suppress_);
    QAbstractButton* checked = nullptr;
    for (Control& c : controls_) {
        if (c.id < firstId || c.id > lastId) continue;
        if (c.kind != ControlKind::CheckBox && c.kind != ControlKind::RadioButton) continue;
        auto* b = static_cast<QAbstractButton*>(c.widget);
        if (c.id == checkId)
            checked = b;
        else
            setChecked(b, false);
    }
    if (checked) setChecked(checked, true);
}

void QtDialogWindow::resetContent(int id) {
    Control* c = find(id);
    Quiet quiet(suppress_);
    if (QListWidget* list = listOf(c)) {
        list->clear();
    } else if (QComboBox* combo = comboOf(c)) {
        combo->clear();
        if (c->kind == ControlKind::ComboEdit) {
            // Text in the edit field is not an item, so it is emptied separately, along with the
            // stored text and selection.
            combo->setEditText(QString());
            c->lastText.clear();
            c->sel = -1;
        }
    }
}

int QtDialogWindow::addString(int id, const std::string& text) {
    Control* c = find(id);
    Quiet quiet(suppress_);
    const QString q = ToQString(text);
    if (QListWidget* list = listOf(c)) {
        // With kSort the item goes to its sorted place, so the returned index can differ from the
        // count before the call. Callers should use it for setItemData.
        int at = (c->style & kSort) ? SortedInsertIndex(ItemsOf(list), text) : list->count();
        list->insertItem(at, q);
        return at;
    }
    QComboBox* combo = comboOf(c);
    if (!combo) return -1;
    int at = (c->style & kSort) ? SortedInsertIndex(ItemsOf(combo), text) : combo->count();
    // Both are read before the insertion, which may change them.
    const int selBefore = curSel(id);
    const QString textBefore = combo->currentText();
    combo->insertItem(at, q);
    // A combo box selects its first item by itself; here a selection is only ever the
    // program's or the user's choice, and it follows its item.
    if (c->kind == ControlKind::ComboEdit) {
        // An item inserted at or above the selected row pushes it down: with sel at 2 and the new
        // item at 1, sel becomes 3.
        if (c->sel >= at) ++c->sel;
        if (combo->currentText() != textBefore) combo->setEditText(textBefore);
    } else if (selBefore < 0) {
        combo->setCurrentIndex(-1);
    }
    return at;
}

int QtDialogWindow::itemCount(int id) const {
    const Control* c = find(id);
    if (QListWidget* list = listOf(c)) return list->count();
    if (QComboBox* combo = comboOf(c)) return combo->count();
    return 0;
}

std::string QtDialogWindow::itemString(int id, int index) const {
    const Control* c = find(id);
    if (QListWidget* list = listOf(c)) {
        QListWidgetItem* item = list->item(index);
        return item ? ToStdString(item->text()) : std::string();
    }
    if (QComboBox* combo = comboOf(c))
        if (index >= 0 && index < combo->count()) return ToStdString(combo->itemText(index));
    return std::string();
}

void QtDialogWindow::setCurSel(int id, int index) {
    Control* c = find(id);
    Quiet quiet(suppress_);
    if (QListWidget* list = listOf(c)) {
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
        } else {
            // Clearing the selection alone would leave a current row behind, from which the
            // keyboard would carry on. An index out of range, such as -1, is the way to select
            // nothing.
            list->clearSelection();
            list->setCurrentItem(nullptr);
        }
    } else if (QComboBox* combo = comboOf(c)) {
        const bool valid = index >= 0 && index < combo->count();
        combo->setCurrentIndex(valid ? index : -1);
        if (c->kind == ControlKind::ComboEdit) {
            c->sel = valid ? index : -1;
            // The edit field follows the selection, so selecting nothing also empties it.
            combo->setEditText(valid ? combo->itemText(index) : QString());
            c->lastText = combo->currentText();
        }
    }
}

int QtDialogWindow::curSel(int id) const {
    const Control* c = find(id);
    if (QListWidget* list = listOf(c)) {
        // Asks for the selected rows and not the current row, because a list can have a current
        // row that is not selected.
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    if (QComboBox* combo = comboOf(c))
        return c->kind == ControlKind::ComboEdit ? c->sel : combo->currentIndex();
    return -1;
}

void QtDialogWindow::setItemData(int id, int index, long value) {
    const Control* c = find(id);
    if (QListWidget* list = listOf(c)) {
        if (QListWidgetItem* item = list->item(index))
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(value));
    } else if (QComboBox* combo = comboOf(c)) {
        if (index >= 0 && index < combo->count())
            combo->setItemData(index, QVariant::fromValue<qlonglong>(value), Qt::UserRole);
    }
}

long QtDialogWindow::itemData(int id, int index) const {
    const Control* c = find(id);
    QVariant v;
    if (QListWidget* list = listOf(c)) {
        QListWidgetItem* item = list->item(index);
        // A wrong index or a control without items gives -1, while an item whose value was never
        // set gives 0. A stored -1 looks the same as the failure.
        if (!item) return -1;
        v = item->data(Qt::UserRole);
    } else if (QComboBox* combo = comboOf(c)) {
        if (index < 0 || index >= combo->count()) return -1;
        v = combo->itemData(index, Qt::UserRole);
    } else {
        return -1;
    }
    return v.isValid() ? static_cast<long>(v.toLongLong()) : 0;
}

void QtDialogWindow::enableItem(int id, bool enabled) {
    if (Control* c = find(id)) c->widget->setEnabled(enabled);
}

bool QtDialogWindow::isItemEnabled(int id) const {
    const Control* c = find(id);
    // Asks about the state relative to this dialog, so the answer does not turn false when the
    // dialog as a whole is disabled.
    return c && c->widget->isEnabledTo(const_cast<QtDialogWindow*>(this));
}

void QtDialogWindow::showItem(int id, bool shown) {
    if (Control* c = find(id)) c->widget->setVisible(shown);
}

void QtDialogWindow::setFocus(int id) {
    Control* c = find(id);
    if (!c) return;
    // Before the dialog is running and visible the wish is only stored; applyInitialFocus carries
    // it out. A later call replaces an earlier one.
    if (running_ && isVisible())
        c->widget->setFocus(Qt::OtherFocusReason);
    else
        pendingFocus_ = id;
}

void QtDialogWindow::invalidateItem(int id) {
    Control* c = find(id);
    if (!c) return;
    // A custom control in a window that stays up is painted at once, because the program may not
    // return to the event loop soon. Otherwise update merely schedules the painting.
    if (modeless_ && c->kind == ControlKind::Custom && isVisible())
        c->widget->repaint();
    else
        c->widget->update();
    // Items are painted on the viewport, a child widget of its own, so updating the control is not
    // enough to redraw them.
    if (QListWidget* list = listOf(c)) list->viewport()->update();
    if (QComboBox* combo = comboOf(c)) combo->view()->viewport()->update();
}

void QtDialogWindow::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void QtDialogWindow::endDialog(int result) {
    // The first result counts; later calls change nothing.
    if (ended_) return;
    ended_ = true;
    result_ = result;
    // During onInit the loop is not running yet, so only the flag and result are stored, and run
    // returns them. A window that stays up is hidden, not destroyed.
    if (running_) QDialog::done(result);
    if (modeless_) hide();
}

// --- keys and focus ---

void QtDialogWindow::reject() {
    // QDialog comes here for Escape and for the close button. The dialog does not close by itself:
    // it stays open until the procedure answers IDCANCEL with endDialog.
    notify(IDCANCEL, notify::kClicked);
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    for (const FunctionKeyCommand& key : functionKeys_)
        if (event->key() == Qt::Key_F1 + key.number - 1 && event->modifiers() == Qt::NoModifier) {
            notify(key.command, notify::kClicked);
            return;
        }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, which must not count as a modifier
    // here. Enter with Ctrl, Shift or Alt goes to QDialog.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A focused push button has taken Enter itself; otherwise the default button answers.
    for (const Control& c : controls_) {
        if (c.kind != ControlKind::PushButton) continue;
        auto* b = static_cast<QPushButton*>(c.widget);
        // A visible default button that is disabled still uses up the key, so Enter does nothing
        // then. Only without a visible default button is IDOK sent.
        if (b->isDefault() && b->isVisible()) {
            if (b->isEnabled()) b->click();
            return;
        }
    }
    notify(IDOK, notify::kClicked);
}

bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Only a move of the focus inside the dialog counts: a message box or a popup taking
        // it must not make the procedure validate (and perhaps open another box) again.
        Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            bool isId = false;
            int id = watched->property(kIdProperty).toInt(&isId);
            // makeEdit installs this filter, so the notification comes from Edit controls. An
            // object without the id property is ignored.
            if (isId) notify(id, notify::kKillFocus);
        }
    }
    // The event is passed on, so the control still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

}  // namespace korvane::platform::qt
