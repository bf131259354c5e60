// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/context_help.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "guikit/guard.h"
#include "help/manual.h"

namespace help {

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    // A key goes first to the window's object, then to the widget with the keyboard: the widget
    // says where the user is.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr) return false;
    const QString page = PageFor(widget);
    if (page.isEmpty()) return false;
    guikit::RunGuarded([this, &page] { show_(page); });
    return true;
}

}  // namespace help
