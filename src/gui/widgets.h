// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small additions to Qt's controls that the windows need.
#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace gui {

// A single-line edit that reports double clicks (after its own word selection) and keeps its
// caret and selection when it loses the focus, so that text can be inserted there later.
class EditField : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);

    // Replaces the remembered selection (or inserts at the remembered caret) by text; the caret
    // then stands after it and nothing is selected.
    void InsertAtCaret(const QString& text);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int saved_start_ = -1;  // start of the selection at focus-out, -1 when none
    int saved_length_ = 0;
    int saved_cursor_ = 0;
};

// List lines with tab stops every `tab_width` pixels and a fixed line height.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(int tab_width, int line_height, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int tab_width_;
    int line_height_;
};

}  // namespace gui
