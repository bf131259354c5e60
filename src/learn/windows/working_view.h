// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation on screen.
#pragma once

#include <QTextBrowser>

#include "learn/document.h"

namespace learn {

// A view of a working: Ctrl and the mouse wheel ask for a larger or smaller text (ZoomAsked, in
// steps of the wheel) instead of changing the view's font behind its owner's back; a selection
// is copied as the working writes it, without the characters that only keep its lines whole.
class WorkingView : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
signals:
    void ZoomAsked(int steps);

protected:
    void wheelEvent(QWheelEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};

// Shows the explanation in a text view, in the view's font and laid out once at its width: a new
// document is filled away from the view and then swapped in, cheaper than changing the one on
// show.
void ShowInView(QTextBrowser* view, const learn::Document& document);

}  // namespace learn
