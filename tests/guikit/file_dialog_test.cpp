// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own file dialogs, kept for the program's life, as a keyboard user meets them.
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <string>
#include <vector>

#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

class FileDialogs : public GuiTest {
protected:
    void SetUp() override {
        Start();
        guikit::InstallQtFileDialogs();
    }
    // What has the keyboard in the dialog once it shows, and where it starts; then Esc.
    struct Seen {
        std::string focus, folder, name;
    };
    void WhenShown(std::vector<Seen>& seen) {
        QTimer::singleShot(0, prin, [&seen] {
            QFileDialog* dialog = nullptr;
            const bool shown = QTest::qWaitFor([&dialog] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            });
            if (!shown) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            // The keyboard's place once the dialog has settled.
            QTest::qWait(50);
            QWidget* focus = QApplication::focusWidget();
            auto* field = qobject_cast<QLineEdit*>(focus);
            seen.push_back({focus != nullptr ? focus->objectName().toStdString() : std::string(),
                            dialog->directory().absolutePath().toStdString(),
                            field != nullptr ? field->text().toStdString() : std::string()});
            dialog->reject();
        });
    }
};

// The tools editor's "···" and the report, twice each: every time the file name has the keyboard,
// and the main window's menu opens at the first click after a dialog.
TEST_F(FileDialogs, TheFileNameHasTheKeyboardEveryTimeAndTheMenuAnswersAfterwards) {
    std::vector<Seen> seen;
    prin->Tools(0);  // the tools editor
    TFedTools* editor = app->FedTools;
    editor->Form().EdFtx->setText(QStringLiteral("notas.txt"));
    for (int i = 0; i < 2; ++i) {
        WhenShown(seen);
        QTest::mouseClick(editor->Form().BtFtx, Qt::LeftButton);
    }
    editor->close();
    prin->activateWindow();  // the user goes back to the main window for its menu
    for (int i = 0; i < 2; ++i) {
        WhenShown(seen);
        f->OpGuard->trigger();
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const Seen& s : seen) EXPECT_EQ(s.focus, "fileNameEdit");
    EXPECT_EQ(seen[0].name, "notas.txt") << "the tool's own file is offered";
    EXPECT_EQ(seen[0].folder, std::filesystem::current_path().string());
    EXPECT_TRUE(sink.Empty());

    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), prin) << "the main window has the keyboard again";
    QMenuBar* bar = f->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(f->Archivo1->menuAction()).center());
    QApplication::processEvents();
    EXPECT_TRUE(f->Archivo1->isVisible()) << "the first click opens the menu";
    f->Archivo1->hide();
}

// A kept dialog that closes while its name suggestions show leaves nothing of it on the screen,
// and the keyboard goes back where the user left it in the window below, also the second time.
TEST_F(FileDialogs, NothingOfAClosedDialogStaysAndTheKeyboardGoesBack) {
    testing_support::WriteBytes(dir.File("a.txt"), "");
    prin->activateWindow();
    f->IdN->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f->IdN);
    for (int i = 0; i < 2; ++i) {
        bool suggested = false;
        QTimer::singleShot(0, prin, [&suggested] {
            QFileDialog* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&dialog] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            QTest::qWait(50);
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("a.tx"));
            QCompleter* completer = name->completer();
            ASSERT_NE(completer, nullptr);
            suggested = QTest::qWaitFor([completer] {
                if (!completer->popup()->isVisible()) completer->complete();
                return completer->popup()->isVisible();
            });
            QTest::keyClicks(name, QStringLiteral("t"));
            QTest::keyClick(completer->popup(), Qt::Key_Return);  // Enter while the list shows
            if (dialog->isVisible()) QMetaObject::invokeMethod(dialog, "accept");
        });
        f->OpGuard->trigger();  // the report goes to a.txt
        EXPECT_TRUE(suggested) << "the suggestions showed before the dialog closed";
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->windowType() == Qt::Popup) << "a list left on the screen";
        EXPECT_EQ(QApplication::activeWindow(), prin);
        EXPECT_EQ(QApplication::focusWidget(), f->IdN) << "the keyboard where the user left it";
    }
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
