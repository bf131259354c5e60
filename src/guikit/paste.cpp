// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/paste.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "guikit/strings.h"
#include "util/notices.h"

namespace guikit {

namespace {

// The caption of the line edit's own "Paste", as Qt's catalogue gives it in the language chosen
// (named through variables: it is Qt's text, not the program's).
QString QtPasteCaption() {
    const char* const context = "QLineEdit";
    const char* const text = "&Paste";
    return QCoreApplication::translate(context, text);
}

class PasteReader final : public QObject {
public:
    PasteReader(QLineEdit* field, util::PasteField kind) : QObject(field), field_(field), kind_(kind) {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_ || field_->isReadOnly()) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
            Paste(QGuiApplication::clipboard()->text(), false);
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            field_->deselect();
            Paste(QGuiApplication::clipboard()->text(QClipboard::Selection), false);
            return true;
        case QEvent::ContextMenu: ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
        case QEvent::Drop: return Drop(static_cast<QDropEvent*>(event));
        default: return false;
        }
    }

private:
    // The field's own menu, its paste this one's.
    void ShowMenu(const QPoint& at) {
        const std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
        const QString paste = QtPasteCaption();
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr || !action->text().startsWith(paste)) continue;
            action->disconnect(field_);
            connect(action, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text(), false); });
        }
        menu->exec(at);
    }

    bool Drop(QDropEvent* event) {
        // Text moved within the field is the field's already; anything but text is not taken.
        if (event->source() == field_ || !event->mimeData()->hasText()) return false;
        field_->setCursorPosition(field_->cursorPositionAt(event->position().toPoint()));
        if (Paste(event->mimeData()->text(), true)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        return true;
    }

    // Puts what the field reads of `pasted` at the caret, in place of the selection; false,
    // with a notice, when it is refused. A drop's notice waits until the drop has ended.
    bool Paste(const QString& pasted, bool notice_later) {
        const auto selected = field_->hasSelectedText() ? field_->selectedText().size() : 0;
        if (pasted.isEmpty() && selected == 0) return true;
        const auto room = std::max<qsizetype>(0, field_->maxLength() - (field_->text().size() - selected));
        const util::PasteReading reading =
            util::ReadPasted(pasted.toStdString(), kind_, static_cast<std::size_t>(room));
        if (reading.Taken()) {
            field_->insert(ToQString(reading.text));
            return true;
        }
        if (notice_later)
            QTimer::singleShot(0, field_, [reading] { util::ShowNotice(reading.caption, reading.refusal); });
        else
            util::ShowNotice(reading.caption, reading.refusal);
        return false;
    }

    QLineEdit* field_;
    util::PasteField kind_;
};

// A view's cells: their editors read pastes, and a paste on a cell not being edited opens it.
class CellPastes final : public QStyledItemDelegate {
public:
    CellPastes(QAbstractItemView* view, util::PasteField kind) : QStyledItemDelegate(view), view_(view), kind_(kind) {
        view->setItemDelegate(this);
        view->installEventFilter(this);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) new PasteReader(line, kind_);
        return editor;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The delegate filters its editors' keys; of the view's own, only Paste's.
        if (watched != view_) return QStyledItemDelegate::eventFilter(watched, event);
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Paste)) return false;
        const QModelIndex cell = view_->currentIndex();
        if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable) || view_->indexWidget(cell) != nullptr)
            return false;
        view_->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view_->indexWidget(cell));
        if (editor == nullptr) return false;
        editor->selectAll();
        QKeyEvent paste(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(editor, &paste);
        return true;
    }

private:
    QAbstractItemView* view_;
    util::PasteField kind_;
};

}  // namespace

void ReadPastes(QLineEdit* field, util::PasteField kind) { new PasteReader(field, kind); }

void ReadPastes(QAbstractItemView* view, util::PasteField kind) { new CellPastes(view, kind); }

}  // namespace guikit
