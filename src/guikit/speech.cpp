// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/speech.h"

#include <QAccessible>
#include <QLabel>

namespace guikit {

void Announce(QLabel* label, const QString& what, const QString& text, bool again) {
    label->setText(text);
    // With `what` "Result" and `text` "7" the name becomes "Result: 7"; where either is empty the
    // other stands alone, without the colon.
    const QString spoken = what.isEmpty() ? text : text.isEmpty() ? what : what + QStringLiteral(": ") + text;
    label->setAccessibleDescription(text);
    if (label->accessibleName() != spoken) {
        label->setAccessibleName(spoken);  // announces the change
    } else if (again) {
        // The name already equals `spoken`, so nothing was set above; the change event is sent by
        // hand to have the text read out again.
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace guikit
