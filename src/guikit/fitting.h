// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows laid out for their texts grow to show them, within their screen.
#pragma once

class QWidget;

namespace guikit {

// The window grows to `wanted` pixels high (never shrinking under the user) and stays on its
// screen: it moves up as far as it must, and grows no taller than the screen.
void GrowTo(QWidget* window, int wanted);
// A window laid out for its texts grows to show them all, at its width as it is now.
void GrowToFit(QWidget* window);

}  // namespace guikit
