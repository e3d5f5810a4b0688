/*
 * Keeps one flat list of states, one for each command found by walking the menu tree, and changes
 * or reads them by command number. A change stores the state first and tells the listener second;
 * setting a value that is already there does neither.
 */
#include "platform/menus.h"

namespace korvane::platform {

namespace {
template <typename F>
void forEachCommand(const std::vector<MenuItem>& items, F&& f) {
    for (const auto& item : items) {
        if (item.isPopup())
            forEachCommand(item.children, f);
        else if (!item.separator)
            f(item);
    }
}
}  // namespace

MenuModel::MenuModel(MenuTemplate tmpl) : tmpl_(std::move(tmpl)) {
    // Walks tmpl_, since tmpl has been moved from by now. Commands start enabled and unchecked,
    // with the template's text.
    forEachCommand(tmpl_.popups, [this](const MenuItem& item) {
        states_.push_back({item.id, true, false, item.text});
    });
}

MenuModel::State* MenuModel::find(int id) {
    for (auto& s : states_)
        if (s.id == id) return &s;
    return nullptr;
}

const MenuModel::State* MenuModel::find(int id) const {
    for (const auto& s : states_)
        if (s.id == id) return &s;
    return nullptr;
}

void MenuModel::enableItem(int id, bool enabled) {
    if (State* s = find(id); s && s->enabled != enabled) {
        s->enabled = enabled;
        // Called after the state is stored, so a listener that asks the model sees the new value.
        notify(id);
    }
}

void MenuModel::checkItem(int id, bool checked) {
    if (State* s = find(id); s && s->checked != checked) {
        s->checked = checked;
        notify(id);
    }
}

void MenuModel::setItemText(int id, const std::string& text) {
    if (State* s = find(id); s && s->text != text) {
        s->text = text;
        notify(id);
    }
}

bool MenuModel::has(int id) const { return find(id) != nullptr; }
bool MenuModel::isEnabled(int id) const {
    const State* s = find(id);
    return s && s->enabled;
}
bool MenuModel::isChecked(int id) const {
    const State* s = find(id);
    return s && s->checked;
}
std::string MenuModel::itemText(int id) const {
    const State* s = find(id);
    return s ? s->text : std::string();
}

}  // namespace korvane::platform
