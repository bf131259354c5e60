// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes: a long text wraps inside the box and stays exactly as it was given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <string>

#include "guikit/platform.h"
#include "guikit/widgets.h"

namespace {

// What a screen reader and the clipboard get from a notice, and how wide it shows.
struct Seen {
    QString shown, copied;
    int label_width = 0, box_width = 0, screen_width = 0;
};

Seen ShowNotice(const std::string& caption, const std::string& text) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&box] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr && box->isVisible();
        }));
        auto* shown = box->findChild<guikit::WrappingText*>();
        seen.box_width = box->frameGeometry().width();
        seen.screen_width = box->screen()->availableGeometry().width();
        if (shown != nullptr) {
            seen.shown = shown->toPlainText();
            seen.label_width = shown->width();
            QApplication::clipboard()->clear();
            QTest::keyClick(shown, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
            seen.copied = QApplication::clipboard()->text();
        }
        box->accept();
    });
    guikit::QtNoticeSink().ShowNotice(caption, text);
    return seen;
}

TEST(NoticeBox, ALongRunWrapsInTheBoxAndItsTextStaysExact) {
    std::string expression = "(";
    while (expression.size() < 250) expression += "123456789*";
    expression += "?";
    const QString exact = QString::fromStdString(expression);
    const Seen seen = ShowNotice("Error: Falta operador", expression);
    EXPECT_EQ(seen.shown, exact) << "shown as given, no character added";
    EXPECT_GT(seen.label_width, 0);
    EXPECT_LE(seen.box_width, seen.screen_width) << "the box stays on the screen: the text wraps";
    EXPECT_EQ(seen.copied, exact) << "copied byte for byte";
    // Lines of the text stay lines.
    EXPECT_EQ(ShowNotice("No se puede abrir la utilidad", "fichero.pdf\nNo se encuentra el fichero.").shown,
              QStringLiteral("fichero.pdf\nNo se encuentra el fichero."));
}

}  // namespace
