// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/fitting.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace guikit {

// Grows a window until its layout's contents fit, limited by the height available on its screen.
// GrowToFit measures with FittingHeight and passes the result to GrowTo, which resizes first and
// then moves the window up by what still overhangs.
void GrowTo(QWidget* window, int wanted) {
    if (window->height() >= wanted) return;
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        window->resize(window->width(), wanted);
        return;
    }
    const QRect room = screen->availableGeometry();
    const int frame = window->frameGeometry().height() - window->height();  // the title bar and borders
    const int height = std::min(wanted, room.height() - frame);
    // A window already taller than the room keeps its height.
    window->resize(window->width(), std::max(height, window->height()));
    // QRect::bottom() is top + height - 1, hence the + 1. With room from 0 to 1040, frame 30, top
    // 100 and height 1010, over is 100.
    const int over = window->frameGeometry().top() + frame + window->height() - (room.bottom() + 1);
    if (over > 0) window->move(window->x(), std::max(room.top(), window->y() - over));
}

int FittingHeight(QWidget* window) {
    QLayout* layout = window->layout();
    if (layout != nullptr) layout->activate();  // its widths as they are now
    return layout != nullptr && layout->hasHeightForWidth() ? layout->totalHeightForWidth(window->width())
                                                            : window->sizeHint().height();
}

void GrowToFit(QWidget* window) { GrowTo(window, FittingHeight(window)); }

}  // namespace guikit
