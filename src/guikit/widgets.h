// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small additions to Qt's controls that the windows need.
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTextEdit>

#include <vector>

namespace guikit {

// The ways a window comes to the screen. Each shows the window and brings it to the front.
// Present and ShowCentred give it the keyboard; ShowCentred puts a hidden window in the middle
// of its screen.
void Present(QWidget* window);
void ShowCentred(QWidget* window);
// ShowBeside puts a window beside the main window, covering neither it nor `others` (see
// PlaceBeside), within the screen's free area, title bar included: the first time, and whenever
// where it stood would now cover one of them or pass the screen; it keeps its size where there is
// room and shrinks to no less than `minimum` (nor than its texts need at that width); where it
// must cover the main window, never `keep_clear`. Unless `activate`, the keyboard stays in the
// window that had it: a window that only shows does not take the typing of the one beside it.
void ShowBeside(QWidget* window, QWidget* main, const std::vector<const QWidget*>& others, QSize minimum, bool activate,
                const QWidget* keep_clear = nullptr);

// Puts a text the program made into a field so that its start shows: a field wider than its
// text opens on its first character, not on its end.
void SetFieldText(QLineEdit* field, const QString& text);

// Ends every edit open in the window as Esc would, dropping what was typed: a cell's editor of
// an item view closes, a combo box's list is hidden. For a window that is going: its editors then
// hand nothing over as it closes.
void DropOpenEdits(QWidget* window);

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

// List lines of a fixed height whose tab-separated parts start at fixed columns, in pixels from
// the start of the line's text, whatever the width of the parts before them. A long line is
// cut with "…" when `elide` is set; otherwise its width asks the list to scroll.
class ColumnsDelegate : public QStyledItemDelegate {
public:
    ColumnsDelegate(std::vector<int> columns, int line_height, bool elide, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int kMargin = 2;  // between the line's edge and its text

private:
    int Column(std::size_t part, int after_previous) const;

    std::vector<int> columns_;
    int line_height_;
    bool elide_;
};

// A text shown like a label that wraps at word boundaries and, where a run of characters is
// wider than the line, anywhere within it. Its text stays exactly as given: a screen reader reads
// it, and what is selected (Ctrl+A) copies (Ctrl+C) byte for byte. At most `width_limit` pixels
// wide; as tall as its lines.
class WrappingText : public QTextEdit {
    Q_OBJECT
public:
    WrappingText(const QString& text, int width_limit, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    int width_limit_;
};

// A panel with a raised bevel inside a single black border line.
class BorderedPanel : public QFrame {
public:
    explicit BorderedPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The application's style with a focus mark that shows on every button: a dotted line inside
// the face, which reads on light and dark panels alike.
class FocusVisibleStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// A style for a narrow editable combo box: a slim arrow leaves its text room for two digits.
class SlimComboStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
};

}  // namespace guikit
