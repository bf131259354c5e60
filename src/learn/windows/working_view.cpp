// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/working_view.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWheelEvent>

#include "learn/windows/rich_text.h"

namespace learn {

void WorkingView::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) emit ZoomAsked(steps);
        event->accept();
        return;
    }
    QTextBrowser::wheelEvent(event);
}

QMimeData* WorkingView::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    mime->setText(ShownAsWritten(textCursor().selection().toPlainText()));
    return mime;
}

void ShowInView(QTextBrowser* view, const Document& document) {
    auto* text = new QTextDocument(view);
    text->setDefaultFont(view->font());
    // With an empty page the document is not laid out while it is filled: the view lays it out
    // once, at its width, when it takes it.
    text->setPageSize(QSizeF(0, 0));
    FillDocument(*text, document, Medium::Screen, view->viewport()->width());
    view->setDocument(text);  // deletes the old one, its child too
}

}  // namespace learn
