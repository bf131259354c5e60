// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/projection_form.h"

#include <QLabel>
#include <QVBoxLayout>

#include "guikit/form.h"
#include "guikit/language.h"
#include "learn/windows/working_view.h"

namespace learn {

// Makes the projecting window: frameless, with the working's text above a small grey line and no
// buttons. TFProyectar writes both texts and handles the keys.
void BuildProyectarForm(QWidget* window, ProyectarForm& f) {
    guikit::SetUpWindow(window, {"FProyectar",
                                 QT_TRANSLATE_NOOP("FProyectar", "Proyectar el procedimiento"),
                                 Qt::Window | Qt::FramelessWindowHint,
                                 guikit::TextFont(24),
                                 {1024, 768}});
    guikit::FormBuilder b(window);
    f.Texto = b.Put(new WorkingView(window), {"Texto", {}, 0}, QT_TRANSLATE_NOOP("FProyectar", "Procedimiento"));
    f.Texto->setFrameShape(QFrame::NoFrame);
    // With the focus, the view would use the arrows, Home and End to scroll, and they would not
    // reach TFProyectar::keyPressEvent.
    f.Texto->setFocusPolicy(Qt::NoFocus);  // the window takes every key
    f.Pie = b.Label(window, {"Pie", {}}, "", {guikit::TextFont(14), guikit::colour::kGrey});
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(32, 24, 32, 8);
    // The text takes all the height that the foot leaves.
    layout->addWidget(f.Texto, 1);
    layout->addWidget(f.Pie);
}

}  // namespace learn
