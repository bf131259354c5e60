// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/working_view.h"

#include <QAccessibleWidget>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#include "guikit/strings.h"
#include "learn/windows/rich_text.h"

namespace learn {

namespace {

// A working view to a screen reader: a read-only text whose characters are the working's plain
// text. The caret and the selection stay the view's own; the reader is given the whole text.
class WorkingAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit WorkingAccessible(WorkingView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    // The cast to the text interface comes before the conversion to void*, because with two bases
    // that part of the object lies at its own address. Other interface types are left to the base
    // class.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    // Only the value is the working; the name, description and the rest come from the widget as
    // usual.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Read() : QAccessibleWidget::text(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative end means up to the end of the text. Start is clamped first, since it is the
    // lower bound for end: with 10 characters, (4, -1) gives the last 6 and (8, 3) gives an empty
    // string.
    QString text(int start, int end) const override {
        const QString& all = Read();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Read().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, so a reader asking at any offset gets the
    // range from 0 to the end.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // The cast holds because AccessibleFor makes this object only for a WorkingView.
    const QString& Read() const { return static_cast<const WorkingView*>(widget())->ReadText(); }
};

// Returning null for any other class lets Qt go on to its other factories.
QAccessibleInterface* AccessibleFor(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(WorkingView::staticMetaObject.className()))
        if (auto* view = qobject_cast<WorkingView*>(object)) return new WorkingAccessible(view);
    return nullptr;
}

}  // namespace

WorkingView::WorkingView(QWidget* parent) : QTextBrowser(parent) {
    // The factory serves the whole application, so the static installs it once, with the first
    // view, however many are made.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    (void)installed;
    setWordWrapMode(QTextOption::WordWrap);
}

void WorkingView::Show(const Document& document) {
    auto* text = new QTextDocument(this);
    text->setDefaultFont(font());
    // With an empty page the document is not laid out while it is filled: the view lays it out
    // once, at its width, when it takes it.
    text->setPageSize(QSizeF(0, 0));
    FillDocument(*text, document, Medium::Screen, viewport()->width());
    // The old text is kept because the update event below must carry both what went and what
    // replaced it.
    const QString before = std::exchange(read_, guikit::ToQString(PlainText(document)));
    setDocument(text);  // deletes the old one, its child too
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, read_);
        QAccessible::updateAccessibility(&changed);
    }
}

// One notch of a common wheel is 120, so 240 asks for 2 steps and -120 for -1. With Ctrl the event
// ends here, so the base class neither scrolls nor zooms.
void WorkingView::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) emit ZoomAsked(steps);
        event->accept();
        return;
    }
    QTextBrowser::wheelEvent(event);
}

// Only plain text is offered, so a paste elsewhere brings no fonts or tables. The caller owns the
// returned object.
QMimeData* WorkingView::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    mime->setText(ShownAsWritten(textCursor().selection().toPlainText()));
    return mime;
}

}  // namespace learn
