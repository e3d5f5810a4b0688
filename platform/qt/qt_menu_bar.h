#pragma once
// The program's menu in a QMenuBar. The bar is built from the model's template; from then on
// every QAction follows the model (enabled, checked, text) through the model's listener, and
// choosing an item sends its command number. Texts keep their "&" mnemonics ("&&" shows "&").
// An item is checkable only while the program has it checked, so unchecked items show no
// empty check box.
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "platform/menus.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace korvane::platform::qt {

class QtMenuBar {
  public:
    // Takes the model's listener for as long as it lives.
    QtMenuBar(QMenuBar* bar, MenuModel& model, std::function<void(int)> onCommand);
    ~QtMenuBar();
    QtMenuBar(const QtMenuBar&) = delete;
    QtMenuBar& operator=(const QtMenuBar&) = delete;

    // The action of a command number (the first, if the menu holds it twice), or nullptr.
    QAction* action(int id) const;

  private:
    void addItems(QWidget* menu, const std::vector<MenuItem>& items);
    void addCommand(QWidget* menu, const MenuItem& item);
    void sync(int id);

    QPointer<QMenuBar> bar_;
    MenuModel& model_;
    std::function<void(int)> onCommand_;
    std::map<int, std::vector<QPointer<QAction>>> actions_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace korvane::platform::qt
