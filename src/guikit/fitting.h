// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows laid out for their texts grow to show them, within their screen.
#pragma once

class QWidget;

namespace guikit {

// The window grows to `wanted` pixels high (never shrinking under the user) and stays on its
// screen: it moves up as far as it must, and grows no taller than the screen.
void GrowTo(QWidget* window, int wanted);
// The height a window laid out for its texts needs to show them all, at its width as it is now.
int FittingHeight(QWidget* window);
// Such a window grows to show them all.
void GrowToFit(QWidget* window);

}  // namespace guikit
