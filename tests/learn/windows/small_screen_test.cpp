// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// At 1024 × 768, as on many classroom projectors, the "Aprender" windows open within the screen,
// title bar included, with every line of their texts, and never over the N field. These tests run
// on such a screen by a test entry of their own; on a larger screen they are skipped.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>

#include <cstdlib>
#include <vector>

#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "learn/windows/projection_window.h"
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

// Projecting on such a screen: the whole screen, each → one line more, a line of text at least
// 28 pixels high (the glyphs measured on a picture of the window), the size the Procedimiento's
// own, kept when projecting ends.
TEST_F(SmallScreen, ProjectingRevealsTheWorkingOneLineAtATime) {
    Add("360");
    f->OpProced->trigger();
    TFProced* proced = prin->Procedimiento();
    QApplication::processEvents();
    proced->Form().Proyectar->trigger();
    TFProyectar* projection = proced->Projection();
    ASSERT_NE(projection, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(projection));
    EXPECT_EQ(projection->geometry(), prin->screen()->geometry()) << "the whole screen";
    EXPECT_EQ(projection->ShownLines(), 0u);
    const learn::Document& working = proced->Working();
    for (std::size_t n = 1; n <= 5; ++n) {
        QTest::keyClick(projection, n % 2 == 0 ? Qt::Key_Space : Qt::Key_Right);
        EXPECT_EQ(projection->ShownLines(), n);
        EXPECT_EQ(projection->Form().Texto->ReadText().trimmed(),
                  QString::fromStdString(learn::PlainText(learn::FirstLines(working, n))).trimmed())
            << "exactly the first " << n << " lines";
    }
    QTest::keyClick(projection, Qt::Key_Left);
    EXPECT_EQ(projection->ShownLines(), 4u);
    EXPECT_GE(projection->LineHeight(), 28);

    // On a picture of the window: the sentence under the heading wraps onto a second line; from
    // the top of one line's letters to the top of the next's is at least 28 pixels.
    const QImage picture = projection->Form().Texto->viewport()->grab().toImage();
    std::vector<int> tops;  // where each run of rows with dark pixels starts
    bool before = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x) ink = qGray(picture.pixel(x, y)) < 128;
        if (ink && !before) tops.push_back(y);
        before = ink;
    }
    ASSERT_GE(tops.size(), 3u) << "the heading and two lines of its sentence";
    EXPECT_GE(tops[2] - tops[1], 28) << "a line of text";
    QTest::keyClick(projection, Qt::Key_Plus);
    EXPECT_EQ(proced->Zoom(), 110) << "the Procedimiento's own size";
    EXPECT_EQ(projection->ShownLines(), 4u) << "the lines shown stay";
    QTest::keyClick(projection, Qt::Key_End);
    EXPECT_EQ(projection->ShownLines(), projection->Lines());
    QTest::keyClick(projection, Qt::Key_Home);
    EXPECT_EQ(projection->ShownLines(), 0u);
    QTest::keyClick(projection, Qt::Key_Escape);
    EXPECT_FALSE(projection->isVisible());
    EXPECT_EQ(proced->Zoom(), 110) << "kept";
    proced->SetZoom(100);
}

}  // namespace
