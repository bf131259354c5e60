// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QStyle>

namespace gui {

// Adds two behaviours to Qt controls: a line edit that remembers its caret or selection, and an
// item delegate that paints text at tab stops. focusOutEvent records the edit's state, which
// InsertAtCaret uses while the edit is unfocused and then refreshes. The delegate lets the style
// draw the item, then draws the text itself.
EditField::EditField(QWidget* parent) : QLineEdit(parent) {}

void EditField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void EditField::focusOutEvent(QFocusEvent* event) {
    // Read before the base handler runs, because that may clear the selection.
    saved_start_ = hasSelectedText() ? selectionStart() : -1;
    saved_length_ = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    saved_cursor_ = cursorPosition();
    QLineEdit::focusOutEvent(event);
}

void EditField::InsertAtCaret(const QString& insert) {
    int start = cursorPosition();
    int length = 0;
    if (hasFocus()) {
        if (hasSelectedText()) {
            start = selectionStart();
            length = static_cast<int>(selectedText().size());
        }
    } else if (saved_start_ >= 0) {
        start = saved_start_;
        length = saved_length_;
    } else {
        start = saved_cursor_;
    }
    QString t = text();
    // The text may be shorter than when the focus left, so start is clamped; replace() itself cuts
    // a length running past the end. Inserting "XY" into "abcdef" at start 2, length 3 gives
    // "abXYf", caret 4.
    start = std::min<int>(start, static_cast<int>(t.size()));
    t.replace(start, length, insert);
    setText(t);  // not undoable, like a programmatic replacement
    // A maximum length may have cut the text in setText, so its size is read again.
    const int caret = std::min<int>(start + static_cast<int>(insert.size()), static_cast<int>(text().size()));
    setCursorPosition(caret);
    saved_start_ = -1;
    saved_length_ = 0;
    saved_cursor_ = caret;
}

TabStopDelegate::TabStopDelegate(int tab_width, int line_height, QObject* parent)
    : QStyledItemDelegate(parent), tab_width_(tab_width), line_height_(line_height) {}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws the background and selection without the text, which the loop below draws in
    // pieces.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect r = opt.rect.adjusted(2, 0, -2, 0);
    painter->save();
    painter->setFont(opt.font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    int x = r.left();
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        // Moves to the next stop strictly right of x: with stops every 40 pixels, offset 55 gives
        // (55 / 40 + 1) * 40 = 80, and offset 40 also gives 80. The width test avoids dividing by
        // zero.
        if (i > 0 && tab_width_ > 0) x = r.left() + ((x - r.left()) / tab_width_ + 1) * tab_width_;
        painter->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
        x += opt.fontMetrics.horizontalAdvance(parts[i]);
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), line_height_};
}

}  // namespace gui
