// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "about/texts.h"
#include "support/gui_fixture.h"
#include "util/paths.h"

namespace {

using testing_support::GuiTest;

// Drives the About window, and the menu entries that open documents, through the running program.
// Each test calls Start from the GUI fixture, acts through menu actions or on the form, and reads
// the result back. A file that must be there at start-up is written before Start.
class About : public GuiTest {};

TEST_F(About, FilledAtFirstShowAndShownWithoutBlocking) {
    Start();
    TFSobre* about = app->FSobre;
    util::ModuleInfo info;
    util::GetModuleInfo(info);
    EXPECT_EQ(about->windowTitle(), "Sobre enteros_gui_tests");
    EXPECT_EQ(about->Form().ProductName->text(), "enteros_gui_tests");
    EXPECT_EQ(about->Form().Comments->text(), QString::fromUtf8("Operaciones con n\u00FAmeros enteros"));
    const QStringList lines = about->Form().Copyright->text().split('\n');
    // Stops the test on another count, since the checks below index the list up to 2.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("  " + QString::fromStdString(info.Year)));
    // Index 5 is the Spanish address, and its trailing blank is part of the comparison.
    EXPECT_EQ(lines[1].toStdString(), about::AboutTexts[5]);
    EXPECT_TRUE(lines[2].startsWith("mail: "));
    EXPECT_EQ(about->Form().Version->text(), "");
    EXPECT_EQ(about->Form().BtSobre->text(), QString::fromUtf8("\u00A1Vaya!"));
    // A voice-control user says what they see: the name a screen reader gets holds the caption.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(about->Form().BtSobre);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8("\u00A1Vaya!"));
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("Cerrar"));
    EXPECT_TRUE(about->Form().Icona->pixmap().isNull()) << "no icon file in the working directory";

    f->QuantaIntCo1->trigger();
    // A call that blocked would not get this far. The second trigger must show the same window
    // again, not make another, as the count of children below proves.
    f->QuantaIntCo1->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(prin->findChildren<TFSobre*>().size(), 1);
    QTest::mouseClick(about->Form().BtSobre, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(About, LoadsTheIconWhenItExistsAndIgnoresAnUnreadableOne) {
    // The file exists but does not decode, so the label must stay without a picture.
    testing_support::WriteBytes(dir.File("Kuvari.ico"), "not a picture");
    Start();
    EXPECT_TRUE(app->FSobre->Form().Icona->pixmap().isNull());
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    // Qt writes ICO through an image plugin; where that is missing the save fails and the test
    // ends here.
    ASSERT_TRUE(picture.save(QString::fromStdString(dir.File("Kuvari.ico")), "ICO"));
    app->FSobre->FillAbout("x", "./Kuvari.ico");
    EXPECT_FALSE(app->FSobre->Form().Icona->pixmap().isNull());
}

TEST_F(About, InfoMenuOpensTheDocumentsByBareName) {
    Start();
    f->Info2->trigger();
    f->Opweb->trigger();
    // Both names come without a folder, in the order of the triggers.
    EXPECT_EQ(opened, (std::vector<std::string>{"Kuvarios.pdf", "dornak.htm"}));
}

}  // namespace
