// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes beside the main window: geometry only, so that it can be worked out and
// tested without a screen. Rectangles are window frames, title bars included.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace guikit {

struct Placement {
    QRect window;                         // where the window goes, at the size it gets
    std::optional<QPoint> main_moved_to;  // where the main window goes, when it had to make room
};

// Beside `main` within `screen`, covering neither `main` nor any of `others`: to its right where
// there is room, else to its left, else below, else above; the window keeps `preferred` where it
// fits and shrinks to no less than `minimum`. Where no side has room, the main window moves to
// an edge of the screen to make it (not over `others`); where even that cannot help, the window
// goes, at its smallest, where it covers least of the main window (and of the others), never over
// `keep_clear`, a part of the main window that must stay in sight (the N field), when one is given.
Placement PlaceBeside(const QRect& screen, const QRect& main, const std::vector<QRect>& others, QSize preferred,
                      QSize minimum, const QRect& keep_clear = {});

}  // namespace guikit
