// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>

namespace platform {

QAction* AddWindowAction(QWidget& owner, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &owner);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    owner.addAction(action);
    return action;
}

std::unique_ptr<QMenu> MakeActionMenu(const QWidget& owner, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    for (QAction* action : owner.actions()) {
        if (action->text().isEmpty())
            continue;
        action->setShortcutVisibleInContextMenu(true);
        menu->addAction(action);
    }
    return menu;
}

void OfferActionMenu(QWidget& target, const QWidget& owner) {
    target.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&target, &QWidget::customContextMenuRequested, &target,
                     [&target, &owner](const QPoint& point) {
                         // A scroll area gives the point on its viewport.
                         const auto* area = qobject_cast<QAbstractScrollArea*>(&target);
                         const QWidget* on = area ? area->viewport() : &target;
                         const std::unique_ptr<QMenu> menu = MakeActionMenu(owner, &target);
                         if (!menu->isEmpty())
                             menu->exec(on->mapToGlobal(point));
                     });
}

} // namespace platform
