#pragma once
// Menus as data. MenuTemplate is the resource; MenuModel holds the live state (enabled,
// checked, texts) that the program changes by command number. The Qt backend mirrors the
// model into the real menu bar; tests inspect the model directly.
#include <functional>
#include <string>
#include <vector>

namespace korvane::platform {

struct MenuItem {
    int id = 0;  // command number; 0 for popups and separators
    std::string text;
    bool separator = false;
    std::vector<MenuItem> children;  // non-empty for a popup
    bool isPopup() const { return !children.empty(); }
};

struct MenuTemplate {
    std::string name;  // resource name, e.g. "MainMenu"
    std::vector<MenuItem> popups;
};

class MenuModel {
public:
    explicit MenuModel(MenuTemplate tmpl);

    const MenuTemplate& menuTemplate() const { return tmpl_; }

    // The operations the program uses; unknown numbers are ignored.
    void enableItem(int id, bool enabled);
    void checkItem(int id, bool checked);
    void setItemText(int id, const std::string& text);

    bool has(int id) const;
    bool isEnabled(int id) const;
    bool isChecked(int id) const;
    std::string itemText(int id) const;

    // Told the command number of every change, so that a real menu can follow.
    void setListener(std::function<void(int id)> listener) { listener_ = std::move(listener); }

private:
    struct State {
        int id;
        bool enabled;
        bool checked;
        std::string text;
    };
    State* find(int id);
    const State* find(int id) const;
    void notify(int id) {
        if (listener_) listener_(id);
    }

    MenuTemplate tmpl_;
    std::vector<State> states_;
    std::function<void(int)> listener_;
};

}  // namespace korvane::platform
