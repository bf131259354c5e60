// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <filesystem>

#include "support/failing_writes.h"
#include "support/gui_fixture.h"
#include "tools/toolsmenu.h"

namespace {

using testing_support::GuiTest;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Tests the Tools menu and its editor through real clicks and keys, in a temporary folder. A test
// that needs a "Tools.rel" writes it before Start(), then triggers menu entries or edits and
// leaves the editor. It then compares the file's bytes, the menu's entries and what the fixture
// recorded in `opened`, `launches` and `sink`. Menu index 0 opens the editor, index 1 is a
// separator and the tools follow from index 2. In the file each tool takes four CRLF lines: title,
// file, folder and parameters.
class ToolsGui : public GuiTest {
protected:
    QMenu* Menu() { return prin->ToolsMenu().Menu(); }
    // Separators are given as "-", so the fixed one and a tool titled "-" read alike.
    QStringList Entries() {
        QStringList out;
        for (QAction* a : Menu()->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    TFedTools* Editor() { return app->FedTools; }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void OpenEditor() { Menu()->actions()[0]->trigger(); }
    void SelectLine(int row) { Editor()->Form().Lst->setCurrentRow(row); }
    QStringList EditorLines() {
        QStringList out;
        for (int i = 0; i < Editor()->Form().Lst->count(); ++i) out << Editor()->Form().Lst->item(i)->text();
        return out;
    }
};

TEST_F(ToolsGui, MenuHasAnEntryPerToolThatRunsIt) {
    // The third tool has a file, "sep", but its title "-" makes it a separator; the fourth has an
    // empty title and stays a normal entry.
    WriteBytes(dir.File("Tools.rel"),
               "Uno\r\none.sh\r\n\r\n\r\nDos\r\ntwo.txt\r\n\r\n\r\n-\r\nsep\r\n\r\n\r\n\r\nnameless\r\n\r\n\r\n");
    for (const char* file : {"one.sh", "two.txt", "nameless"}) WriteBytes(dir.File(file), "");
    Start();
    EXPECT_EQ(Entries(), QStringList({QString::fromUtf8("Edici\u00F3n utilidades"), "-", "Uno", "Dos", "-", ""}));
    // Index 4 is the separator made from the third tool, so the entries that run are 2, 3 and 5.
    const QList<QAction*> a = Menu()->actions();
    a[2]->trigger();
    a[3]->trigger();
    a[5]->trigger();  // an empty title still runs its tool
    EXPECT_EQ(opened, (std::vector<std::string>{"one.sh", "two.txt", "nameless"}));
}

TEST_F(ToolsGui, AToolWithoutAFileSaysWhichToolItIs) {
    // The file is in Windows-1252, where byte 0xED is "í"; the notice expected below has the same
    // title in UTF-8.
    WriteBytes(dir.File("Tools.rel"), "Vac\xEDo\r\n\r\n\r\n\r\n");
    Start();
    Menu()->actions()[2]->trigger();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(sink.TakeOne(), (testing_support::Notice{"notice", "No se puede abrir la utilidad",
                                                       "La utilidad \u00ABVac\u00EDo\u00BB no tiene fichero."}));
}

TEST_F(ToolsGui, WithoutAFileTheMenuHoldsTheEditorEntryAndTheSeparator) {
    Start();
    EXPECT_EQ(Entries(), QStringList({QString::fromUtf8("Edici\u00F3n utilidades"), "-"}));
    OpenEditor();
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->Form().Lst->count(), 0);
}

TEST_F(ToolsGui, EditingCycleAndOkSavesAndRebuilds) {
    Start();
    OpenEditor();
    EXPECT_FALSE(Editor()->Form().BtNou->isEnabled());
    EXPECT_FALSE(Editor()->Form().BtBrr->isEnabled());
    // Nothing is selected at each pass, so storing appends a new line instead of replacing one.
    for (const char* t : {"Uno", "Dos", "Tres"}) {
        Type(Editor()->Form().EdTit, t);
        Type(Editor()->Form().EdFtx, QString(t).toLower() + ".sh");
        Click(Editor()->Form().BtPas);
        EXPECT_EQ(Editor()->Form().EdTit->text(), "") << "fields emptied after storing";
    }
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Dos", "Tres"}));

    // Rows count from 0, so this is "Dos". Selecting it loads its fields, and storing then
    // replaces that line in place.
    SelectLine(1);
    EXPECT_EQ(Editor()->Form().EdFtx->text(), "dos.sh");
    EXPECT_TRUE(Editor()->Form().BtBrr->isEnabled());
    Type(Editor()->Form().EdTit, "Two");
    Click(Editor()->Form().BtPas);
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Two", "Tres"}));
    // Storing also drops the selection; otherwise the next store would overwrite "Two".
    EXPECT_EQ(Editor()->Form().Lst->currentRow(), -1);

    SelectLine(0);
    Click(Editor()->Form().BtNou);  // "+" clears the fields and the selection
    EXPECT_EQ(Editor()->Form().EdTit->text(), "");
    // Tools count from 1, which leaves 0 to mean that none is selected.
    EXPECT_EQ(Editor()->CurrentTool(), 0u);
    Click(Editor()->Form().BtBrr);  // disabled: nothing to remove
    EXPECT_EQ(EditorLines().size(), 3);

    SelectLine(2);
    Click(Editor()->Form().BtBrr);
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Two"}));

    // The answer must be queued before the click, since the click runs the file dialog to its end.
    // The chosen path is split after its last slash into folder and name.
    open_answers.push_back("/opt/tools/calc");
    Click(Editor()->Form().BtFtx);
    EXPECT_EQ(Editor()->Form().EdFtx->text(), "calc");
    EXPECT_EQ(Editor()->Form().EdDir->text(), "/opt/tools/");
    // 300 characters go in and 255 are kept, in the list, the file and the menu alike.
    Type(Editor()->Form().EdTit, QString(300, QLatin1Char('t')));
    Click(Editor()->Form().BtPas);
    EXPECT_EQ(Editor()->Form().Lst->item(2)->text().size(), 255);

    Click(Editor()->Form().BtOK);
    EXPECT_FALSE(Editor()->isVisible());
    // The second tool keeps "dos.sh": only its title was retyped after the selection loaded its
    // fields.
    EXPECT_EQ(ReadBytes(dir.File("Tools.rel")), "Uno\r\nuno.sh\r\n\r\n\r\nTwo\r\ndos.sh\r\n\r\n\r\n" +
                                                    std::string(255, 't') + "\r\ncalc\r\n/opt/tools/\r\n\r\n");
    EXPECT_EQ(Entries().mid(2), QStringList({"Uno", "Two", QString(255, QLatin1Char('t'))}));
}

TEST_F(ToolsGui, EscDropsUnsavedChangesAndTheMenuRunsWhatItShows) {
    WriteBytes(dir.File("Tools.rel"), "Uno\r\none\r\n\r\n\r\nDos\r\ntwo\r\n\r\n\r\n");
    WriteBytes(dir.File("one"), "");
    Start();
    OpenEditor();
    SelectLine(0);
    Click(Editor()->Form().BtBrr);  // removed in memory only
    EXPECT_EQ(EditorLines(), QStringList({"Dos"}));
    // The menu still has "Uno" at index 2 while the edited list now starts with "Dos". Looking the
    // entry up by position in the edited list would run "two".
    Menu()->actions()[2]->trigger();  // the entry titled "Uno" still runs "one"
    EXPECT_EQ(opened, std::vector<std::string>{"one"});

    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Dos"}));
    OpenEditor();
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Dos"}));
    SelectLine(1);
    Click(Editor()->Form().BtBrr);
    // Closes the window without a key event, so dropping the changes can't depend on the Esc key
    // alone.
    Editor()->close();  // the close box drops the change too
    OpenEditor();
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Dos"}));
    EXPECT_EQ(ReadBytes(dir.File("Tools.rel")), "Uno\r\none\r\n\r\n\r\nDos\r\ntwo\r\n\r\n\r\n");
}

TEST_F(ToolsGui, AFailedSaveShowsTheReasonAndKeepsTheEditorAsTheUserLeftIt) {
    const std::string old = "Uno\r\none\r\n\r\n\r\n";
    WriteBytes(dir.File("Tools.rel"), old);
    Start();
    OpenEditor();
    Type(Editor()->Form().EdTit, "Dos");
    Type(Editor()->Form().EdFtx, "two.sh");
    Click(Editor()->Form().BtPas);
    {
        // Lives only for this block, so writes work again by the second OK.
        testing_support::FailingWrites disk_full(1);
        Click(Editor()->Form().BtOK);
    }
    EXPECT_EQ(sink.TakeOne(), (testing_support::Notice{"error", "", "No space left on device"}));
    EXPECT_TRUE(Editor()->isVisible());
    // "Dos" is still in the editor, so the user can retry without typing it again.
    EXPECT_EQ(EditorLines(), QStringList({"Uno", "Dos"}));
    EXPECT_EQ(Entries().mid(2), QStringList({"Uno"})) << "the menu shows what the file holds";
    // The old bytes survive whole: the failed save neither emptied nor cut the file.
    EXPECT_EQ(ReadBytes(dir.File("Tools.rel")), old);
    Click(Editor()->Form().BtOK);  // the user tries again once there is room
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(Entries().mid(2), QStringList({"Uno", "Dos"}));
}

TEST_F(ToolsGui, ALongListKeepsEveryToolInMenusOfAtMost64Entries) {
    std::string bytes;
    for (int i = 1; i <= 5000; ++i) {
        const std::string n = std::to_string(i);
        bytes.append("T").append(n).append("\r\nf").append(n).append("\r\n\r\n\r\n");
    }
    WriteBytes(dir.File("Tools.rel"), bytes);
    Start();
    const QList<QAction*> top = Menu()->actions();
    // The indices run from 0 to 66: tool 64 is at 1 + 64 = 65 and the submenu comes last, at 66.
    ASSERT_EQ(top.size(), 2 + 64 + 1) << "64 tools, then the submenu of the rest";
    EXPECT_EQ(top[65]->text(), "T64");
    EXPECT_EQ(top[66]->text(), QString::fromUtf8("Más utilidades (65 a 5000)"));
    // Gathers the tools of the nested menus into one list in file order, so tool p is at p - 1.
    const std::vector<QAction*> entries = testing_support::ToolEntries(Menu());
    ASSERT_EQ(entries.size(), 5000u);
    // Both sides of the first menu's edge (64 and 65), the end of the second group of 64 (128),
    // the tool after 64 * 64 = 4096, and the two ends of the list.
    for (int p : {1, 64, 65, 128, 4097, 5000}) {
        // The file has to exist before its entry is triggered, or a notice would come instead of
        // the opening.
        WriteBytes(dir.File(std::string("f").append(std::to_string(p))), "");
        EXPECT_EQ(entries[static_cast<std::size_t>(p - 1)]->text(), "T" + QString::number(p));
        entries[static_cast<std::size_t>(p - 1)]->trigger();
        EXPECT_EQ(opened.back(), std::string("f").append(std::to_string(p)));
    }
    EXPECT_EQ(ReadBytes(dir.File("Tools.rel")), bytes) << "nothing rewritten";
}

TEST_F(ToolsGui, AToolPickedWithTheBrowseButtonRunsInItsFolderAndAMissingOneSaysWhy) {
    std::filesystem::create_directory(dir.Path() / "bin");
    // Ends in a slash, as the folder field does after browsing, so it can be compared with the
    // launch as it is.
    const std::string bin = dir.File("bin") + "/";
    WriteBytes(bin + "calc.sh", "#!/bin/sh\n");
    Start();
    OpenEditor();
    open_answers.push_back(bin + "calc.sh");
    Type(Editor()->Form().EdTit, "Calc");
    Click(Editor()->Form().BtFtx);
    // The quotes keep "two words" as one argument and are themselves removed, which gives two
    // arguments in the launch.
    Type(Editor()->Form().EdPrs, "-x \"two words\"");
    Click(Editor()->Form().BtPas);
    Type(Editor()->Form().EdTit, "Gone");
    Type(Editor()->Form().EdFtx, "gone.sh");
    Click(Editor()->Form().BtPas);
    Click(Editor()->Form().BtOK);
    Menu()->actions()[2]->trigger();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0], (util::ToolLaunch{bin + "calc.sh", bin, {"-x", "two words"}}));
    EXPECT_TRUE(sink.Empty());
    // A missing file launches nothing, so the count stays at 1, and the notice names the file as
    // typed.
    Menu()->actions()[3]->trigger();
    EXPECT_EQ(launches.size(), 1u);
    EXPECT_EQ(sink.TakeOne(), (testing_support::Notice{"notice", "No se puede abrir la utilidad",
                                                       "gone.sh\nNo se encuentra el fichero."}));
}

}  // namespace
