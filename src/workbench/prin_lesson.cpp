// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson on the main window kept as it changes, and brought back on request: "Archivo" >
// "Recuperar la última serie". The program starts empty whatever is kept.
#include <QCoreApplication>
#include <QEventLoop>

#include "guikit/strings.h"
#include "util/notices.h"
#include "util/translation.h"
#include "workbench/prin.h"

workbench::Lesson TFprin::CurrentLesson() const {
    workbench::Lesson lesson;
    const auto numbers = Series().Numbers();
    lesson.series.assign(numbers.begin(), numbers.end());
    lesson.n = number_panel_.ShownN();
    lesson.expression = ui.EdOp->text().toStdString();
    return lesson;
}

void TFprin::KeepLesson() {
    workbench::Lesson lesson = CurrentLesson();
    if (lesson == kept_) return;
    kept_ = std::move(lesson);
    keeper_.Keep(kept_);
}

void TFprin::OpRecuperaClick() {
    const std::string caption = util::Tr("FPrin", "Recuperar la última serie");
    std::string notice;
    const std::optional<workbench::Lesson> last = keeper_.LastRun(notice);
    if (!notice.empty()) {
        util::ShowNotice(caption, notice);
        return;
    }
    if (!last) {
        util::ShowNotice(caption, util::Tr("FPrin",
                                           "No hay ninguna serie guardada de una sesión anterior. La serie, N y "
                                           "la operación se guardan solas mientras trabajas, y se recuperan "
                                           "aquí la próxima vez que abras el programa."));
        return;
    }
    if (*last == CurrentLesson()) return;  // already on show
    if (!CurrentLesson().Empty() &&
        util::AskYesNo(caption,
                       util::Tr("FPrin", "¿Cambiar la serie, N y la operación de ahora por las de la última sesión?"),
                       util::kIconQuestion) == util::kAnswerNo)
        return;
    RecoverLesson(*last);
}

void TFprin::RecoverLesson(const workbench::Lesson& lesson) {
    // An evaluation still running belongs to the expression being replaced.
    if (evaluation_.Running()) {
        evaluation_.Cancel();
        while (evaluation_.Running()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Each number as if typed into the N field and entered, so that every panel fills as usual.
    series_panel_.ReiniciaSerie();
    for (const std::int32_t n : lesson.series) {
        ui.IdN->setText(QString::number(n));
        series_panel_.IncorporaNum();
    }
    if (!lesson.n)
        number_panel_.BuidaN();
    else if (!series_panel_.SelectNumber(*lesson.n))
        number_panel_.PosaN(*lesson.n);
    // The expression as if "=" had been pressed.
    ui.EdOp->setText(guikit::ToQString(lesson.expression));
    ui.ResOp->clear();
    ShowWorked({}, {});
    if (!lesson.expression.empty()) EdOpDblClick();
}
