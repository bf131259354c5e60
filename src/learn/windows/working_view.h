// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation on screen.
#pragma once

#include <QTextBrowser>

#include "learn/document.h"

namespace learn {

// A view of a working: Ctrl and the mouse wheel ask for a larger or smaller text (ZoomAsked, in
// steps of the wheel) instead of changing the view's font behind its owner's back; lines break
// between words only (a word wider than the view makes it scroll); a selection is copied as the
// working writes it, without the characters that only keep its lines whole; and a screen reader
// reads the working as its plain text, a factor tree as the line of each split, without the
// marks the rich text keeps for its tables and pictures.
class WorkingView : public QTextBrowser {
    Q_OBJECT
public:
    explicit WorkingView(QWidget* parent = nullptr);
    // Shows the explanation, in the view's font and laid out once at its width: a new document
    // is filled away from the view and then swapped in, cheaper than changing the one on show.
    void Show(const learn::Document& document);
    // What a screen reader reads: the working as plain text.
    const QString& ReadText() const { return read_; }
signals:
    void ZoomAsked(int steps);

protected:
    void wheelEvent(QWheelEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString read_;
};

}  // namespace learn
