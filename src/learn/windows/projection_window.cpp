// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/projection_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>

#include "guikit/form.h"
#include "guikit/guard.h"
#include "guikit/speech.h"
#include "guikit/strings.h"
#include "learn/school/writing.h"
#include "learn/windows/working_view.h"

// Shows a working on the whole screen, a few lines at a time. Project takes the working and the
// zoom; from then on the keys lead to Reveal, which rebuilds the text with the first `shown_`
// lines, marks the last one, scrolls to it and rewrites the foot. The zoom is not changed here:
// the keys ask the owner through `zoom_by_`, and a new size comes in through Project.
TFProyectar::TFProyectar(QWidget* parent, std::function<void(int steps)> zoom_by)
    : QWidget(parent), zoom_by_(std::move(zoom_by)) {
    learn::BuildProyectarForm(this, ui);
    // Having a parent would otherwise place it inside that widget; as a window it is separate, yet
    // still deleted with its parent.
    setWindowFlag(Qt::Window);
}

int TFProyectar::FontPixels() const {
    // A line of text about a twenty-eighth of the screen's height at 100 %: 27 pixels of type and
    // 31 of line at 768 pixels, which reads from the back of a classroom.
    const QScreen* s = screen();
    const int height = s != nullptr ? s->geometry().height() : 768;
    // On a screen 1080 high, 1080 / 28 gives 38, and at 150 % the type is 57 pixels. Low screens
    // count as 22 before the zoom, and the result is never below 8.
    return std::max(8, static_cast<int>(std::lround(std::max(22, height / 28) * zoom_ / 100.0)));
}

int TFProyectar::LineHeight() const { return QFontMetrics(guikit::TextFont(FontPixels())).lineSpacing(); }

void TFProyectar::Project(const learn::Document& working, int zoom) {
    // Compared before working_ is replaced, and by the number of blocks and lines only, because
    // the texts themselves change with the language.
    const bool same = working.size() == working_.size() && learn::LineCount(working) == lines_;
    working_ = working;
    lines_ = learn::LineCount(working_);
    zoom_ = zoom;
    // Goes before Reveal, so that the text is rebuilt at the new size.
    ui.Texto->setFont(guikit::TextFont(FontPixels()));
    Reveal(same ? std::min(shown_, lines_) : 0);
}

// The one place that changes shown_. It cuts the count to the lines there are, so callers may ask
// for one too many.
void TFProyectar::Reveal(std::size_t lines) {
    shown_ = std::min(lines, lines_);
    ui.Texto->Show(learn::FirstLines(working_, shown_));
    // After Show, because the mark is set on the text just built; the mark of the line before goes
    // with the old text.
    MarkLastLine();
    QScrollBar* bar = ui.Texto->verticalScrollBar();
    bar->setValue(bar->maximum());  // the line just shown in sight
    ShowFoot();
}

void TFProyectar::MarkLastLine() {
    QTextDocument* document = ui.Texto->document();
    QTextBlock last = document->lastBlock();
    // A length of 1 is only the block's own end, so the block is empty.
    while (last.isValid() && last.length() <= 1 && last.previous().isValid())  // the empty one after a ladder
        last = last.previous();
    if (shown_ == 0 || !last.isValid()) return;
    const QColor mark = guikit::FromBgr(guikit::colour::kPale);
    QTextCursor at(last);
    // Marking the last block alone would colour a single cell of the step.
    if (QTextTable* table = at.currentTable()) {  // a row of the ladder: every cell of it
        const int row = table->cellAt(at).row();
        for (int c = 0; c < table->columns(); ++c) {
            QTextCursor in = table->cellAt(row, c).firstCursorPosition();
            QTextBlockFormat behind;
            behind.setBackground(mark);
            // Merged, so that the cell keeps its alignment, margins and tab stops.
            in.mergeBlockFormat(behind);
        }
        return;
    }
    // setBlockFormat replaces the whole format, so it starts from the block's own.
    QTextBlockFormat f = last.blockFormat();
    f.setBackground(mark);
    at.setBlockFormat(f);
}

void TFProyectar::ShowFoot() {
    const QString keys =
        tr("→ o Espacio: la línea siguiente · ←: quitarla · Inicio, Fin: ninguna, todas · + −: tamaño · "
           "Esc: salir");
    const QString where = tr("Línea %1 de %2").arg(shown_).arg(lines_);
    // A screen reader hears the line just shown, then where it is.
    std::string added;
    // With no lines shown there is nothing to read out, and shown_ - 1 would wrap around.
    if (shown_ > 0) {
        const std::string before = learn::PlainText(learn::FirstLines(working_, shown_ - 1));
        const std::string now = learn::PlainText(learn::FirstLines(working_, shown_));
        // What the last line added is the text after the shorter version: if that has 40 bytes and
        // this one 55, the last 15. The min keeps substr within the text.
        added = now.substr(std::min(before.size(), now.size()));
    }
    guikit::Announce(
        ui.Pie, guikit::ToQString(added).simplified(),
        guikit::ToQString(learn::AsSchoolWrites((where + QStringLiteral(" \u00B7 ") + keys).toStdString())));
}

void TFProyectar::keyPressEvent(QKeyEvent* event) {
    // Guarded, because an exception must not escape into Qt's event handling.
    guikit::RunGuarded([this, event] {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Space:
        case Qt::Key_Down:
        case Qt::Key_PageDown: Reveal(shown_ + 1); break;
        case Qt::Key_Left:
        case Qt::Key_Backspace:
        case Qt::Key_Up:
        // shown_ is unsigned: 0 - 1 would be a huge number, which Reveal would cut to all the
        // lines.
        case Qt::Key_PageUp: Reveal(shown_ > 0 ? shown_ - 1 : 0); break;
        case Qt::Key_Home: Reveal(0); break;
        case Qt::Key_End: Reveal(lines_); break;
        case Qt::Key_Plus:
        // On many keyboards "+" is Shift and "=", so the key works without Shift too.
        case Qt::Key_Equal: zoom_by_(1); break;
        case Qt::Key_Minus: zoom_by_(-1); break;
        case Qt::Key_Escape: close(); break;
        // The return leaves the lambda before accept(), so that other keys stay unhandled.
        default: event->ignore(); return;
        }
        event->accept();
    });
}

void TFProyectar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only the foot is written here; the working in the new language has to come through Project.
    if (event->type() == QEvent::LanguageChange) ShowFoot();
}
