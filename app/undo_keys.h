#pragma once
// The keys of Edit ▸ Undo and Edit ▸ Redo: the menu items answer them, and the in-place edit
// field takes them first while it has typing of its own to take back or redo.
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>

namespace korvane {

inline QList<QKeySequence> UndoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

inline QList<QKeySequence> RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

// Whether the key pressed is one of `keys`.
inline bool IsOneOf(const QKeyEvent& event, const QList<QKeySequence>& keys) {
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    return keys.contains(pressed);
}

}  // namespace korvane
