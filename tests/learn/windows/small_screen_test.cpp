// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// At 1024 × 768, as on many classroom projectors, the "Aprender" windows open within the screen,
// title bar included, with every line of their texts, and never over the N field. These tests run
// on such a screen by a test entry of their own; on a larger screen they are skipped.
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>

#include <cstdlib>

#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

class SmallScreen : public GuiTest {
protected:
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768))
            GTEST_SKIP() << "for a screen of 1024 × 768: its own test entry runs it on one";
        ::setenv("HOME", dir.Path().c_str(), 1);  // a progress file of its own
        Start();
    }
    QRect Room() const { return prin->screen()->availableGeometry(); }
    QRect NField() const { return {f->PN->mapToGlobal(QPoint(0, 0)), f->PN->size()}; }
    void ExpectWellPlaced(const QWidget* w, const char* what) {
        EXPECT_TRUE(Room().contains(w->frameGeometry())) << what << " within the screen, title bar included";
        EXPECT_FALSE(w->frameGeometry().intersects(NField())) << what << " over the N field";
    }
};

TEST_F(SmallScreen, AprenderWindowsStayOnTheScreenAndOffTheNField) {
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 150)}) {
        prin->move(at);
        QApplication::processEvents();
        f->OpPractica->trigger();
        TFPractica* practica = prin->Practica();
        QApplication::processEvents();
        ExpectWellPlaced(practica, "Practicar");
        const QLabel* last = practica->Form().Progreso;
        EXPECT_LE(last->mapTo(practica, QPoint(0, last->height())).y(), practica->height()) << "its last line shows";
        EXPECT_GE(last->height(), last->heightForWidth(last->width())) << "its last line whole";
        f->OpProced->trigger();
        QApplication::processEvents();
        ExpectWellPlaced(prin->Procedimiento(), "Procedimiento");
        practica->hide();
        prin->Procedimiento()->hide();
    }
}

}  // namespace
