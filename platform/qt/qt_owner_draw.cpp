/*
 * Hands the painting of list items, a combo box's closed face and whole controls to a callback.
 * Each paint method fills an OwnerDrawItem with the control id, the rectangle and, for items, the
 * index and state, then calls draw_ with a painter ready for use. Without a callback, the delegate
 * and the control paint nothing, while the combo box still gets its frame and arrow.
 */
#include "platform/qt/qt_owner_draw.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <utility>

#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

OwnerDrawDelegate::OwnerDrawDelegate(int controlId, OwnerDrawFn draw, MeasureItemFn measure,
                                     QObject* parent)
    : QStyledItemDelegate(parent),
      controlId_(controlId),
      draw_(std::move(draw)),
      measure_(std::move(measure)) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (!painter || !draw_) return;
    OwnerDrawItem item;
    item.controlId = controlId_;
    item.index = index.row();
    item.rect = ToRect(option.rect);
    item.selected = (option.state & QStyle::State_Selected) != 0;
    item.focused = (option.state & QStyle::State_HasFocus) != 0;
    item.inEditArea = false;
    // The callback may change pen, font or clip; the view uses this painter for the next items
    // too, so its state is put back.
    painter->save();
    draw_(*painter, item);
    painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is replaced: a default of 120 by 16 with a measured 18 becomes 120 by 18.
    if (int h = measure_ ? measure_() : 0; h > 0) size.setHeight(h);
    return size;
}

OwnerDrawComboBox::OwnerDrawComboBox(int controlId, OwnerDrawFn draw, QWidget* parent)
    : QComboBox(parent), controlId_(controlId), draw_(std::move(draw)) {}

void OwnerDrawComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Text and icon are emptied in this copy of the options only, so the style draws the bare
    // combo box and the callback supplies the content.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (!draw_) return;

    QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    OwnerDrawItem item;
    item.controlId = controlId_;
    item.index = currentIndex();
    item.rect = ToRect(face);
    item.selected = hasFocus();
    item.focused = hasFocus();
    item.inEditArea = true;
    painter.save();
    // The clip keeps the callback inside the edit field, off the frame and the arrow.
    painter.setClipRect(face);
    draw_(painter, item);
    painter.restore();
}

OwnerDrawControl::OwnerDrawControl(int controlId, OwnerDrawFn draw, QWidget* parent)
    : QWidget(parent), controlId_(controlId), draw_(std::move(draw)) {}

void OwnerDrawControl::paintEvent(QPaintEvent*) {
    if (!draw_) return;
    QPainter painter(this);
    OwnerDrawItem item;
    item.controlId = controlId_;
    item.rect = ToRect(rect());
    draw_(painter, item);
}

}  // namespace korvane::platform::qt
