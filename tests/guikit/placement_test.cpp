// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "guikit/placement.h"

namespace {

using guikit::PlaceBeside;

// The main window as it opens, centred on a 1280 × 800 screen; its frame is 817 × 432.
const QRect kScreen(0, 0, 1280, 800);
const QRect kCentred(231, 184, 817, 432);
const QSize kWorking(572, 712), kWorkingLeast(412, 392);  // the Procedimiento, its frame included
const QSize kPractice(572, 292), kPracticeLeast(500, 250);

void ExpectApart(const QRect& a, const QRect& b) { EXPECT_FALSE(a.intersects(b)) << "overlap"; }

TEST(PlaceBeside, RightWhereThereIsRoomElseLeftElseBelow) {
    struct Case {
        const char* what;
        QRect main;
        QRect expected;
    };
    for (const Case& c : {
             Case{"room on the right, level with the main window", {0, 0, 600, 400}, {608, 0, 572, 712}},
             Case{"shrunk to the room on the right", {0, 100, 817, 432}, {825, 88, 455, 712}},
             Case{"the left when the right is full", {700, 100, 560, 432}, {120, 88, 572, 712}},
             Case{"below when neither side has room", {200, 0, 1000, 300}, {200, 308, 572, 492}},
         }) {
        const guikit::Placement p = PlaceBeside(kScreen, c.main, {}, kWorking, kWorkingLeast);
        EXPECT_EQ(p.window, c.expected) << c.what;
        EXPECT_FALSE(p.main_moved_to) << c.what;
        ExpectApart(p.window, c.main);
        EXPECT_TRUE(kScreen.contains(p.window)) << c.what;
    }
}

// Centred, the main window leaves no side wide enough: it moves to the left edge, and both
// "Aprender" windows then stand beside it, apart from each other.
TEST(PlaceBeside, TheMainWindowMakesRoomAndTheTwoWindowsKeepApart) {
    const guikit::Placement working = PlaceBeside(kScreen, kCentred, {}, kWorking, kWorkingLeast);
    ASSERT_TRUE(working.main_moved_to);
    const QRect main(*working.main_moved_to, kCentred.size());
    EXPECT_EQ(main.left(), 0);
    ExpectApart(working.window, main);
    EXPECT_GE(working.window.width(), kWorkingLeast.width());
    const guikit::Placement practice = PlaceBeside(kScreen, main, {working.window}, kPractice, kPracticeLeast);
    const QRect main2 = practice.main_moved_to ? QRect(*practice.main_moved_to, main.size()) : main;
    ExpectApart(practice.window, main2);
    ExpectApart(practice.window, working.window);
    ExpectApart(main2, working.window);
    EXPECT_TRUE(kScreen.contains(practice.window));
    EXPECT_GE(practice.window.height(), kPracticeLeast.height());
}

// On a screen too small for both, the window goes at its smallest to the corner where it covers
// least of the main window: here the bottom right, over the main window's lower right part.
TEST(PlaceBeside, NoRoomAnywhereCoversLeast) {
    const QRect small(0, 0, 900, 500);
    const guikit::Placement p = PlaceBeside(small, {0, 0, 817, 432}, {}, kWorking, kWorkingLeast);
    EXPECT_EQ(p.window, QRect(488, 108, 412, 392));
    EXPECT_FALSE(p.main_moved_to);
}

// At 1024 × 768, as on many classroom projectors, no side has room: the window covers the main
// window where it covers least, its whole self within the screen, and never the N field.
TEST(PlaceBeside, ASmallScreenNeverCoversTheNField) {
    const QRect screen(0, 0, 1024, 740);    // a panel takes the rest
    const QRect n_field(580, 48, 226, 56);  // the N panel, where the main window opens at the top left
    for (const QRect main : {QRect(0, 0, 817, 432), QRect(103, 154, 817, 432)})
        for (const QSize least : {kPracticeLeast, QSize(535, 330), kWorkingLeast}) {
            const QRect clear = n_field.translated(main.topLeft());
            const guikit::Placement p = PlaceBeside(screen, main, {}, kPractice, least, clear);
            const QRect main_now = p.main_moved_to ? QRect(*p.main_moved_to, main.size()) : main;
            const QRect clear_now = p.main_moved_to ? n_field.translated(main_now.topLeft()) : clear;
            EXPECT_TRUE(screen.contains(p.window)) << least.width() << "×" << least.height();
            EXPECT_FALSE(p.window.intersects(clear_now)) << "over the N field";
            EXPECT_GE(p.window.height(), least.height());
        }
}

}  // namespace
