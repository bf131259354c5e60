// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The projecting window's form: the working in large type over the whole screen, and a quiet
// line at the foot with the keys and how many lines show.
#pragma once

class QLabel;
class QWidget;

namespace learn {

class WorkingView;

struct ProyectarForm {
    WorkingView* Texto;
    QLabel* Pie;  // "3 de 24 · → o Espacio: …"
};

void BuildProyectarForm(QWidget* window, ProyectarForm& f);

}  // namespace learn
