// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "guikit/placement.h"

#include <algorithm>

namespace guikit {

namespace {

constexpr int kGap = 8;  // between two windows

enum class Side { Right, Left, Below, Above };
constexpr Side kSides[] = {Side::Right, Side::Left, Side::Below, Side::Above};

// The part of the screen on one side of `main`.
QRect Region(const QRect& screen, const QRect& main, Side side) {
    switch (side) {
    case Side::Right: return QRect(QPoint(main.right() + 1 + kGap, screen.top()), screen.bottomRight());
    case Side::Left: return QRect(screen.topLeft(), QPoint(main.left() - 1 - kGap, screen.bottom()));
    case Side::Below: return QRect(QPoint(screen.left(), main.bottom() + 1 + kGap), screen.bottomRight());
    case Side::Above: return QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - kGap));
    }
    return {};
}

// The free rectangles of a region once the other windows are taken out of it: for each window in
// the way, the parts of the region to its left, right, top and bottom.
std::vector<QRect> FreePieces(const QRect& region, const std::vector<QRect>& others) {
    std::vector<QRect> pieces;
    if (region.isValid()) pieces.push_back(region);
    for (const QRect& o : others) {
        const QRect taken = o.adjusted(-kGap, -kGap, kGap, kGap);
        std::vector<QRect> next;
        for (const QRect& p : pieces) {
            if (!p.intersects(taken)) {
                next.push_back(p);
                continue;
            }
            const QRect parts[] = {QRect(p.topLeft(), QPoint(taken.left() - 1, p.bottom())),
                                   QRect(QPoint(taken.right() + 1, p.top()), p.bottomRight()),
                                   QRect(p.topLeft(), QPoint(p.right(), taken.top() - 1)),
                                   QRect(QPoint(p.left(), taken.bottom() + 1), p.bottomRight())};
            for (const QRect& part : parts)
                if (part.isValid()) next.push_back(part);
        }
        pieces = std::move(next);
    }
    return pieces;
}

// The window in a free piece on a side of `main`: as large as it prefers and the piece allows,
// level with `main` as far as the piece allows, next to it.
std::optional<QRect> Fit(const QRect& piece, const QRect& main, Side side, QSize preferred, QSize minimum) {
    if (piece.width() < minimum.width() || piece.height() < minimum.height()) return std::nullopt;
    const QSize size = preferred.boundedTo(piece.size()).expandedTo(minimum);
    const int level_y = std::clamp(main.top(), piece.top(), piece.bottom() - size.height() + 1);
    const int level_x = std::clamp(main.left(), piece.left(), piece.right() - size.width() + 1);
    switch (side) {
    case Side::Right: return QRect(QPoint(piece.left(), level_y), size);
    case Side::Left: return QRect(QPoint(piece.right() - size.width() + 1, level_y), size);
    case Side::Below: return QRect(QPoint(level_x, piece.top()), size);
    case Side::Above: return QRect(QPoint(level_x, piece.bottom() - size.height() + 1), size);
    }
    return std::nullopt;
}

std::optional<QRect> FitBeside(const QRect& screen, const QRect& main, const std::vector<QRect>& others,
                               QSize preferred, QSize minimum) {
    for (Side side : kSides)
        for (const QRect& piece : FreePieces(Region(screen, main, side), others))
            if (const std::optional<QRect> r = Fit(piece, main, side, preferred, minimum)) return r;
    return std::nullopt;
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect i = a.intersected(b);
    return i.isValid() ? qint64{i.width()} * i.height() : 0;
}

}  // namespace

// At `size`, within the screen, the place that covers least of the main window (which counts most)
// and of the others, away from `keep_clear`; nothing when every place would cover it. Tried: the
// screen's corners and edges, and the places level with the main window and `keep_clear`.
std::optional<QRect> LeastCovering(const QRect& screen, const QRect& main, const std::vector<QRect>& others, QSize size,
                                   const QRect& keep_clear) {
    const int w = size.width(), h = size.height();
    const int xs[] = {screen.left(),        screen.right() - w + 1,       main.left(),
                      main.right() - w + 1, keep_clear.left() - w - kGap, keep_clear.right() + 1 + kGap};
    const int ys[] = {screen.top(),          screen.bottom() - h + 1,     main.top(),
                      main.bottom() - h + 1, keep_clear.top() - h - kGap, keep_clear.bottom() + 1 + kGap};
    const QRect clear = keep_clear.isValid() ? keep_clear.adjusted(-kGap, -kGap, kGap, kGap) : QRect();
    std::optional<QRect> best;
    qint64 least = 0;
    for (const int x : xs)
        for (const int y : ys) {
            const QRect r(QPoint(x, y), size);
            if (!screen.contains(r) || (clear.isValid() && r.intersects(clear))) continue;
            qint64 covered = 4 * Overlap(r, main);
            for (const QRect& o : others) covered += Overlap(r, o);
            if (!best || covered < least) {
                least = covered;
                best = r;
            }
        }
    return best;
}

Placement PlaceBeside(const QRect& screen, const QRect& main, const std::vector<QRect>& others, QSize preferred,
                      QSize minimum, const QRect& keep_clear) {
    minimum = minimum.boundedTo(screen.size());
    preferred = preferred.expandedTo(minimum);
    if (const std::optional<QRect> r = FitBeside(screen, main, others, preferred, minimum)) return {*r, std::nullopt};
    // Make room: the main window to an edge or a corner of the screen, where it covers no other.
    const int left = screen.left(), top = screen.top();
    const int right = screen.right() - main.width() + 1, bottom = screen.bottom() - main.height() + 1;
    for (const QPoint to : {QPoint(left, main.top()), QPoint(right, main.top()), QPoint(main.left(), top),
                            QPoint(main.left(), bottom), QPoint(left, top), QPoint(right, top)}) {
        const QRect moved(QPoint(std::max(left, std::min(to.x(), right)), std::max(top, std::min(to.y(), bottom))),
                          main.size());
        if (std::any_of(others.begin(), others.end(), [&moved](const QRect& o) { return o.intersects(moved); }))
            continue;
        if (const std::optional<QRect> r = FitBeside(screen, moved, others, preferred, minimum))
            return {*r, moved.topLeft()};
    }
    // No room anywhere: at its smallest, where it covers least and leaves `keep_clear` in sight;
    // else in the corner of the screen where it covers least, the main window counting most.
    const QSize size = minimum;
    if (const std::optional<QRect> r = LeastCovering(screen, main, others, size, keep_clear)) return {*r, std::nullopt};
    const QPoint corners[] = {QPoint(screen.right() - size.width() + 1, top), QPoint(left, top),
                              QPoint(left, screen.bottom() - size.height() + 1),
                              QPoint(screen.right() - size.width() + 1, screen.bottom() - size.height() + 1)};
    QRect best;
    qint64 least = -1;
    for (const QPoint& at : corners) {
        const QRect r(at, size);
        qint64 covered = 4 * Overlap(r, main);
        for (const QRect& o : others) covered += Overlap(r, o);
        if (least < 0 || covered < least) {
            least = covered;
            best = r;
        }
    }
    return {best, std::nullopt};
}

}  // namespace guikit
