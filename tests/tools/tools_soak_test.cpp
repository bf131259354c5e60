// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random editing cycles in the tools editor, each ended by OK or Esc: the Tools menu always
// shows the titles of "Tools.rel", and the file always holds the list last saved.
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <cstdlib>
#include <random>

#include "support/gui_fixture.h"
#include "tools/toolsmenu.h"
#include "util/codec.h"

namespace {

using testing_support::GuiTest;

// Runs 300 cycles of random clicks and texts through the tools editor and checks them against a
// model, the list `saved`. Each cycle opens the editor from the first menu entry, makes zero to
// five edits and leaves. OK moves the model on to the editor's list, as the file's encoding will
// leave it; Esc leaves the model alone. After either exit, the file and the editor's list must
// equal the model, and the menu must match the file.
class ToolsSoak : public GuiTest {
protected:
    // The seed is fixed, so a failing cycle comes back on the next run. An added or removed Pick
    // call shifts the draws after it.
    std::mt19937 rng{20261215};
    int Pick(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); }

    // Joins zero to three parts, so a title can come out empty, as a lone "-" (a separator) or
    // with "&". One field in twenty gains 300 more characters.
    QString RandomField() {
        static const QStringList parts = {"Calc",   "-", "",           "&",   "\u00E1", "\u20AC",
                                          "\u4E2D", " ", "/usr/bin/x", "a b", "\t"};
        QString s;
        const int n = Pick(4);
        for (int i = 0; i < n; ++i) s += parts[Pick(static_cast<int>(parts.size()))];
        if (Pick(20) == 0) s += QString(300, QLatin1Char('z'));
        return s;
    }

    // What a field becomes after a trip through Windows-1252.
    static std::string Stored(const std::string& s) { return util::Cp1252ToUtf8(util::Utf8ToCp1252(s)); }

    void CheckMenuMatchesFile() {
        tools::ToolList file_list;
        tools::LoadTools(file_list);
        const std::vector<QAction*> entries = testing_support::ToolEntries(prin->ToolsMenu().Menu());
        // Must stop here on a mismatch, or entries[p - 1] below could read past the end.
        ASSERT_EQ(entries.size(), file_list.Count());
        for (std::size_t p = 1; p <= file_list.Count(); ++p) {
            QAction* a = entries[p - 1];
            if (file_list[p].Title == "-") {
                ASSERT_TRUE(a->isSeparator());
            } else {
                // The menu text doubles "&" so that Qt doesn't take it for a shortcut mark: "a&b"
                // is shown from "a&&b".
                ASSERT_EQ(a->text().replace("&&", "&").toStdString(), file_list[p].Title);
            }
            // Tool 1 sits at menu position 2, after the editor entry and the separator.
            ASSERT_EQ(prin->ToolsMenu().FileAt(static_cast<int>(p) + 1), file_list[p].File);
        }
    }
};

TEST_F(ToolsSoak, RandomEditCyclesWithOkAndEsc) {
    Start();
    TFedTools* ed = app->FedTools;
    tools::ToolList saved;  // what "Tools.rel" must hold
    for (int cycle = 0; cycle < 300; ++cycle) {
        prin->ToolsMenu().Menu()->actions()[0]->trigger();
        ASSERT_TRUE(ed->isVisible());
        const int edits = Pick(6);
        for (int e = 0; e < edits; ++e) {
            switch (Pick(5)) {
            case 0:
                // An empty list is skipped because Pick(0) would ask for the invalid range 0 to
                // -1.
                if (ed->Form().Lst->count() > 0) ed->Form().Lst->setCurrentRow(Pick(ed->Form().Lst->count()));
                break;
            case 1: QTest::mouseClick(ed->Form().BtNou, Qt::LeftButton); break;
            case 2: QTest::mouseClick(ed->Form().BtBrr, Qt::LeftButton); break;
            default:
                for (QLineEdit* field : {ed->Form().EdTit, ed->Form().EdFtx, ed->Form().EdDir, ed->Form().EdPrs})
                    field->setText(RandomField());
                QTest::mouseClick(ed->Form().BtPas, Qt::LeftButton);
                break;
            }
        }
        if (Pick(2) == 0) {
            // Copied before OK is clicked, so the expectation doesn't depend on what saving does
            // to the editor's list.
            tools::ToolList expected = ed->List();
            for (std::size_t p = 1; p <= expected.Count(); ++p) {
                tools::TTool& t = expected[p];
                tools::SetTool(t, Stored(t.Title), Stored(t.File), Stored(t.WorkDir), Stored(t.Params));
            }
            QTest::mouseClick(ed->Form().BtOK, Qt::LeftButton);
            saved = expected;
        } else {
            QTest::keyClick(ed, Qt::Key_Escape);
        }
        ASSERT_FALSE(ed->isVisible());
        tools::ToolList on_disk;
        tools::LoadTools(on_disk);
        ASSERT_EQ(on_disk, saved) << "cycle " << cycle;
        ASSERT_EQ(ed->List(), saved) << "after leaving, the list is the saved one; cycle " << cycle;
        CheckMenuMatchesFile();
        // An ASSERT inside CheckMenuMatchesFile leaves only that method; this test ends the cycles
        // too.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
