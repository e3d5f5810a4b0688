/*
 * Builds the menu widgets once from the model's template and then keeps them in step with the
 * model. addItems walks the template recursively, and addCommand files each command's action under
 * its id in actions_. Both a change reported by the model and a click end in sync, which copies
 * the model's state to the actions of that id.
 */
#include "platform/qt/qt_menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

QtMenuBar::QtMenuBar(QMenuBar* bar, MenuModel& model, std::function<void(int)> onCommand)
    : bar_(bar), model_(model), onCommand_(std::move(onCommand)) {
    if (bar_) addItems(bar_, model_.menuTemplate().popups);
    model_.setListener([this](int id) { sync(id); });
}

QtMenuBar::~QtMenuBar() {
    model_.setListener(nullptr);
    // The lambdas hold a raw this, and the actions belong to their menus, which may live longer
    // than this object.
    for (auto& c : connections_) QObject::disconnect(c);
}

QAction* QtMenuBar::action(int id) const {
    auto it = actions_.find(id);
    if (it == actions_.end()) return nullptr;
    for (const auto& a : it->second)
        if (a) return a;
    return nullptr;
}

void QtMenuBar::addItems(QWidget* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
        } else if (item.isPopup()) {
            auto* popup = new QMenu(ToQString(item.text), menu);
            menu->addAction(popup->menuAction());
            addItems(popup, item.children);
        } else {
            addCommand(menu, item);
        }
    }
}

void QtMenuBar::addCommand(QWidget* menu, const MenuItem& item) {
    auto* a = new QAction(ToQString(item.text), menu);
    menu->addAction(a);
    // An item with id 0 is shown but sends nothing and never follows the model.
    if (item.id == 0) return;
    const int id = item.id;
    actions_[id].push_back(a);
    connections_.push_back(QObject::connect(a, &QAction::triggered, [this, id] {
        if (onCommand_) onCommand_(id);
        // Qt flips a checkable action by itself; the model decides what it shows.
        sync(id);
    }));
    sync(id);
}

void QtMenuBar::sync(int id) {
    auto it = actions_.find(id);
    if (it == actions_.end()) return;
    const QString text = ToQString(model_.itemText(id));
    const bool enabled = model_.isEnabled(id);
    const bool checked = model_.isChecked(id);
    for (const auto& a : it->second) {
        if (!a) continue;
        a->setText(text);
        a->setEnabled(enabled);
        // A tick shows only on a checkable action, so checkable goes on before the tick is set and
        // off after it is cleared.
        if (checked) a->setCheckable(true);
        a->setChecked(checked);
        if (!checked) a->setCheckable(false);
    }
}

}  // namespace korvane::platform::qt
