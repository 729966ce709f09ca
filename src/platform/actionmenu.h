// SPDX-License-Identifier: GPL-3.0-or-later
// A context menu of a window's actions: what the window can do, with the keys that do it.
#pragma once

#include <memory>

class QAction;
class QKeySequence;
class QString;

class QMenu;
class QWidget;

namespace platform {

// A new action of the owner with its text and keys, which work wherever the focus is in the
// owner's window. It has no control of its own; the action menu lists it.
QAction* AddWindowAction(QWidget& owner, const QString& text, const QKeySequence& keys);

// A menu of the owner's actions that have a text, in the order they were added, each with its
// shortcut shown. Actions added later appear in the next menu made.
std::unique_ptr<QMenu> MakeActionMenu(const QWidget& owner, QWidget* parent);

// A right click on the target, or the menu key while it has the focus, opens the owner's
// action menu there.
void OfferActionMenu(QWidget& target, const QWidget& owner);

} // namespace platform
