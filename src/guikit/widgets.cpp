// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/widgets.h"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "guikit/placement.h"

namespace guikit {

// Showing a window that is already open neither lifts it above the others nor gives it the
// keyboard, so both are asked for as well, once it is visible.
void Present(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowCentred(QWidget* window) {
    // A window already on the screen stays where the user has put it and is only brought forward.
    if (!window->isVisible()) {
        const QRect screen = window->screen()->availableGeometry();
        // Half the frame's size is taken from the centre: on a free area of 1920 by 1040 at (0, 0)
        // the centre is (959, 519), so a frame of 400 by 300 goes to (759, 369).
        window->move(screen.center() -
                     QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2));
    }
    Present(window);
}

void ShowBeside(QWidget* window, QWidget* main, const std::vector<const QWidget*>& others, QSize minimum, bool activate,
                const QWidget* keep_clear) {
    // Name of a dynamic property kept on the window itself, so the mark outlasts hiding and
    // showing it again.
    const char* const placed = "enteros-placed";
    // The frame around a window not yet shown is taken to be the main window's.
    const QSize main_frame = main->frameGeometry().size() - main->geometry().size();
    // QSize::isEmpty holds as soon as one side is zero or less, so the window's own frame counts
    // only when it adds to both width and height.
    const QSize own_frame = window->frameGeometry().size() - window->geometry().size();
    const QSize frame = own_frame.isEmpty() ? main_frame : own_frame;
    // For a top-level window pos() is the corner of the frame but size() leaves the frame out,
    // hence the sum.
    const QRect here(window->pos(), window->size() + frame);
    std::vector<QRect> avoid;
    for (const QWidget* o : others)
        if (o != nullptr && o != window && o->isVisible()) avoid.push_back(o->frameGeometry());
    // The main window's screen decides, even if this window last stood on another one; there it
    // fails the test below and is placed anew.
    const QRect screen = main->screen()->availableGeometry();
    const bool covers = here.intersects(main->frameGeometry()) ||
                        std::any_of(avoid.begin(), avoid.end(), [&here](const QRect& o) { return o.intersects(here); });
    // A visible window is never moved or resized here. A hidden one that was placed before, covers
    // nothing and lies wholly on the screen comes back where it was.
    if (!window->isVisible() && (!window->property(placed).toBool() || covers || !screen.contains(here))) {
        window->setProperty(placed, true);
        // No smaller than its layout allows, nor than its texts need at its narrowest.
        minimum = minimum.expandedTo(window->minimumSizeHint());
        // Wrapped texts grow taller as they get narrower, so the height is asked for at the final
        // minimum width; this must follow the widening above.
        if (QLayout* layout = window->layout(); layout != nullptr && layout->hasHeightForWidth())
            minimum.setHeight(std::max(minimum.height(), layout->totalHeightForWidth(minimum.width())));
        // mapToGlobal brings the widget into the screen coordinates used by the other rectangles.
        // An empty rectangle stands for nothing to keep clear.
        const QRect clear = keep_clear != nullptr && keep_clear->isVisible()
                                ? QRect(keep_clear->mapToGlobal(QPoint(0, 0)), keep_clear->size())
                                : QRect();
        // PlaceBeside is given sizes with the frame, which is taken off again for resize(): with a
        // frame of 2 by 32, a window of 400 by 300 goes in as 402 by 332. move() takes the frame's
        // corner, so the position needs no such correction.
        const Placement p =
            PlaceBeside(screen, main->frameGeometry(), avoid, window->size() + frame, minimum + frame, clear);
        if (p.main_moved_to) main->move(*p.main_moved_to);
        window->resize(p.window.size() - frame);
        window->move(p.window.topLeft());
    }
    if (activate) {
        Present(window);
        return;
    }
    // Read before show(), which may change the active window. It is null when no window of this
    // program is active, and then nothing is handed back.
    QWidget* keyboard = QApplication::activeWindow();
    // Has to be set before show() to count. It stays set on the window, but a later call with
    // `activate` still gets the keyboard, because Present asks for it explicitly.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
    // Where the platform activates a window however it is shown, the keyboard goes back; and where
    // giving it back raises that window (no window manager), the new one is raised again.
    if (keyboard != nullptr && keyboard != window) {
        keyboard->activateWindow();
        window->raise();
    }
}

void SetFieldText(QLineEdit* field, const QString& text) {
    field->setText(text);
    // setText leaves the caret at the end, which would scroll a long text to its tail.
    field->setCursorPosition(0);
}

void DropOpenEdits(QWidget* window) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        // Only the current cell is looked at; with no current cell, or no widget in it, the view
        // is passed over.
        const QModelIndex current = view->currentIndex();
        QWidget* editor = current.isValid() ? view->indexWidget(current) : nullptr;
        // What the editor's delegate tells the view on Esc: close it, its text dropped.
        if (editor != nullptr)
            emit view->itemDelegateForIndex(current)->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    for (QComboBox* box : window->findChildren<QComboBox*>()) box->hidePopup();
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {}

void EditField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void EditField::focusOutEvent(QFocusEvent* event) {
    // Saved before the base class runs, since QLineEdit drops the selection on most ways of losing
    // the focus.
    saved_start_ = hasSelectedText() ? selectionStart() : -1;
    saved_length_ = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    saved_cursor_ = cursorPosition();
    QLineEdit::focusOutEvent(event);
}

void EditField::InsertAtCaret(const QString& insert) {
    int start = cursorPosition();
    int length = 0;
    // With the focus, the live caret and selection count; without it, those saved at focus-out. A
    // length of 0 makes the replacement below a plain insertion.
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
    // The text may have been set to a shorter one since focus-out; from a start past its end,
    // replace() would change nothing and the insertion would be lost.
    start = std::min<int>(start, static_cast<int>(t.size()));
    t.replace(start, length, insert);
    setText(t);  // not undoable, like a programmatic replacement
    // Measured against the field's own text, which a maximum length may have cut. With "34"
    // selected in "12345", inserting "9" gives "1295" and the caret at 3.
    const int caret = std::min<int>(start + static_cast<int>(insert.size()), static_cast<int>(text().size()));
    setCursorPosition(caret);
    // Without this, a second insertion made before the field regains the focus would replace at
    // the old place. Following on from "1295", inserting "8" now gives "12985".
    saved_start_ = -1;
    saved_length_ = 0;
    saved_cursor_ = caret;
}

ColumnsDelegate::ColumnsDelegate(std::vector<int> columns, int line_height, bool elide, QObject* parent)
    : QStyledItemDelegate(parent), columns_(std::move(columns)), line_height_(line_height), elide_(elide) {}

int ColumnsDelegate::Column(std::size_t part, int after_previous) const {
    if (part < columns_.size()) return columns_[part];
    return after_previous;  // no column of its own: right after the part before
}

void ColumnsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws the line without its text (background, selection, icon); the parts are then
    // painted over it by hand.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect r = opt.rect.adjusted(kMargin, 0, -kMargin, 0);
    painter->save();
    painter->setFont(opt.font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QStringList parts = text.split(QLatin1Char('\t'));
    int end = 0;
    // With columns {0, 40} and parts 10, 60 and 20 pixels wide, the parts start at 0, 40 and 100:
    // the third has no column and follows the second.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int x = r.left() + Column(static_cast<std::size_t>(i), end);
        QString shown = parts[i];
        if (elide_) shown = opt.fontMetrics.elidedText(shown, Qt::ElideRight, std::max(0, r.right() - x));
        // QRect::right() is the last pixel inside, hence the + 1. A part that starts beyond the
        // edge gets width 0, not a negative one.
        painter->drawText(QRect(x, r.top(), std::max(0, r.right() - x + 1), r.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, shown);
        // Back to an offset from the start of the line's text, the origin that Column() counts
        // from.
        end = x - r.left() + opt.fontMetrics.horizontalAdvance(shown);
    }
    painter->restore();
}

QSize ColumnsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The text is cut to fit when painted, so a token width of 1 keeps long lines from making the
    // list scroll sideways.
    if (elide_) return {1, line_height_};
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList parts = opt.text.split(QLatin1Char('\t'));
    // The same walk as in paint(), so the width asked for is where the last part ends: 120 in the
    // example there, 124 with both margins.
    int end = 0;
    for (qsizetype i = 0; i < parts.size(); ++i)
        end = Column(static_cast<std::size_t>(i), end) + opt.fontMetrics.horizontalAdvance(parts[i]);
    return {end + 2 * kMargin, line_height_};
}

WrappingText::WrappingText(const QString& text, int width_limit, QWidget* parent)
    : QTextEdit(parent), width_limit_(width_limit) {
    setReadOnly(true);
    setPlainText(text);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The measuring documents below also have no margin; the two must agree or the computed height
    // would not fit the text shown.
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);  // on the box's own colour, like a label
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize WrappingText::sizeHint() const {
    // A separate document is measured, so the layout of the one on show is left alone.
    QTextDocument measure;
    measure.setDefaultFont(font());
    measure.setDocumentMargin(0);
    measure.setPlainText(toPlainText());
    // An ideal width of 180.3 gives 181 + 2 = 183 under a limit of 400; one of 900 is held to 400
    // and the text wraps into more lines.
    const int width = std::min(width_limit_, static_cast<int>(std::ceil(measure.idealWidth())) + 2);
    return {width, heightForWidth(width)};
}

QSize WrappingText::minimumSizeHint() const { return {std::min(width_limit_, 100), fontMetrics().height()}; }

int WrappingText::heightForWidth(int width) const {
    QTextDocument measure;
    measure.setDefaultFont(font());
    measure.setDocumentMargin(0);
    QTextOption wrap = measure.defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    measure.setDefaultTextOption(wrap);
    measure.setPlainText(toPlainText());
    // Takes off the 2 pixels that sizeHint() adds. At least 1, because a negative text width would
    // switch wrapping off.
    measure.setTextWidth(std::max(1, width - 2));
    return static_cast<int>(std::ceil(measure.size().height())) + 2;
}

BorderedPanel::BorderedPanel(QWidget* parent) : QFrame(parent) {}

void BorderedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), frameShadow() == QFrame::Sunken, lineWidth());
    painter.setPen(Qt::black);
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, hence the -1; the
    // bevel above is inset by 1 to leave this line free.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FocusVisibleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // On a button of 80 by 24 the line runs from 3 to 76 across and from 3 to 20 down, 3 pixels
    // clear of each edge.
    painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
    painter->restore();
}

QRect SlimComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                     const QWidget* widget) const {
    if (control == CC_ComboBox) {
        constexpr int kArrow = 12;
        // In a box 40 wide at 0, the arrow takes 28 to 39 and the text 2 to 26, with one pixel
        // between them. visualRect mirrors both for right-to-left layouts.
        const QRect r = option->rect;
        if (sub == SC_ComboBoxArrow)
            return visualRect(option->direction, r, QRect(r.right() - kArrow + 1, r.top(), kArrow, r.height()));
        if (sub == SC_ComboBoxEditField)
            return visualRect(option->direction, r,
                              QRect(r.left() + 2, r.top() + 2, r.width() - kArrow - 3, r.height() - 4));
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

}  // namespace guikit
