// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small additions to Qt's controls that the windows need, and helpers to build the forms.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <cstdint>
#include <string>

class QWidget;

namespace workbench {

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

// Names a control and puts it at its place (left, top, width, height) within its parent.
template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

// A UTF-8 text as a widget text.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// 0x00BBGGRR to a colour.
inline QColor FromBgr(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A font by family and character height in pixels.
QFont PixelFont(const char* family, int pixels, bool bold = false, bool underline = false);

// Colours of a widget. A panel's or label's background is its window colour; a field's, list's
// or grid's is its base colour. Only the roles set here change, so children keep their own.
void SetBackground(QWidget* w, std::uint32_t bgr);
void SetBase(QWidget* w, std::uint32_t bgr);
void SetTextColour(QWidget* w, std::uint32_t bgr);

}  // namespace workbench
