#pragma once
// Owner-drawn list and combo items: a delegate that lets the dialog procedure paint each item
// (with the item height the procedure measures), and a combo box whose closed face the
// procedure paints too.
#include <QComboBox>
#include <QStyledItemDelegate>
#include <functional>

#include "platform/dialogs.h"

namespace korvane::platform::qt {

// Paints one item; the painter is in the coordinates of the item's rectangle.
using OwnerDrawFn = std::function<void(QPainter& painter, const OwnerDrawItem& item)>;
// The item height in pixels; 0 or less keeps the default.
using MeasureItemFn = std::function<int()>;

class OwnerDrawDelegate : public QStyledItemDelegate {
  public:
    OwnerDrawDelegate(int controlId, OwnerDrawFn draw, MeasureItemFn measure, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int controlId_;
    OwnerDrawFn draw_;
    MeasureItemFn measure_;
};

// A drop-down list whose closed face shows the current item as the procedure paints it
// (index -1 when nothing is selected).
class OwnerDrawComboBox : public QComboBox {
  public:
    OwnerDrawComboBox(int controlId, OwnerDrawFn draw, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int controlId_;
    OwnerDrawFn draw_;
};

// A control the procedure paints whole: an owner-drawn item of index -1 as large as the
// control.
class OwnerDrawControl : public QWidget {
  public:
    OwnerDrawControl(int controlId, OwnerDrawFn draw, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int controlId_;
    OwnerDrawFn draw_;
};

}  // namespace korvane::platform::qt
