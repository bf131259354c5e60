// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <filesystem>

#include "learn/windows/number_line_picture.h"
#include "learn/windows/paper.h"
#include "learn/windows/pdf.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "learn/windows/tree_picture.h"
#include "support/gui_fixture.h"
#include "support/pdf_text.h"

namespace {

using testing_support::GuiTest;

class Procedimiento : public GuiTest {
protected:
    // Each test starts at the normal size, whatever an earlier one kept.
    void SetUp() override {
        QSettings().remove(QStringLiteral("procedimiento/zoom"));
        Start();
    }
    void TearDown() override { QSettings().remove(QStringLiteral("procedimiento/zoom")); }
    // What the window shows, once it has caught up with the main window.
    std::string Shown() {
        QApplication::processEvents();
        return prin->Procedimiento()->Form().Texto->toPlainText().toStdString();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(Procedimiento, FollowsTheMainWindowAndCopiesItsWorking) {
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(Has(Shown(), "Escribe un número en N")) << Shown();

    for (const char* n : {"12", "18", "25"}) Add(n);
    std::string shown = Shown();
    EXPECT_TRUE(Has(shown, "Descomposición en factores primos de 25")) << shown;
    EXPECT_TRUE(Has(shown, "m.c.d. = factores comunes con el menor exponente = 1")) << shown;
    EXPECT_TRUE(Has(shown, "= 900")) << shown;

    f->LstBases->setCurrentIndex(f->LstBases->findText("3"));  // the chosen base
    EXPECT_TRUE(Has(Shown(), "25 en base 3 es 221")) << Shown();

    ClickLine(f->IdLst, 0);  // another N
    shown = Shown();
    EXPECT_TRUE(Has(shown, "12 = 2² · 3")) << shown;
    EXPECT_TRUE(Has(shown, "12 en base 3 es 110")) << shown;

    QTest::mouseClick(w->Form().BtCopiar, Qt::LeftButton);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, learn::PlainText(w->Working()));
    EXPECT_TRUE(Has(copied, "12 │ 2")) << copied;
    // A selection copied from the view holds no character that only keeps a line whole.
    w->Form().Texto->selectAll();
    w->Form().Texto->copy();
    const QString selected = QApplication::clipboard()->text();
    EXPECT_TRUE(selected.contains(QStringLiteral("m.c.m.(12, 18) = 12 · 18 : m.c.d.(12, 18) = 216 : 6 = 36")));
    EXPECT_FALSE(selected.contains(QChar(0x00A0)) || selected.contains(QChar(0x2060)));

    // Closed and opened again, it shows the state of now.
    w->close();
    Add("7");
    f->OpProced->trigger();
    EXPECT_TRUE(Has(Shown(), "7 es primo")) << Shown();
}

TEST_F(Procedimiento, SavesItsWorkingAsTextAndAsPdf) {
    Add("360");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    QApplication::processEvents();
    save_answers.push_back(dir.File("working.txt"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("working.txt")), learn::PlainText(w->Working()));
    save_answers.push_back(dir.File("working.pdf"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("working.pdf")).substr(0, 5), "%PDF-");
    save_answers.push_back(dir.File("missing/working.txt"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().kind, "error") << "a file that cannot be written says why";
}

// A screen reader reads the working as a pupil would read it on paper: its plain text, the tree
// as the line of each split, without the marks the rich text keeps for its tables and pictures.
TEST_F(Procedimiento, AScreenReaderReadsThePlainWorking) {
    Add("360");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    QApplication::processEvents();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(w->Form().Texto);
    ASSERT_NE(view, nullptr);
    QAccessibleTextInterface* text = view->textInterface();
    ASSERT_NE(text, nullptr);
    const QString read = text->text(0, text->characterCount());
    EXPECT_EQ(read, QString::fromStdString(learn::PlainText(w->Working())));
    EXPECT_TRUE(read.contains(QStringLiteral("360 = 2 \u00B7 180"))) << "the tree's first split";
    for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(0xFFFC), QChar(0x2060)})
        EXPECT_FALSE(read.contains(mark)) << std::hex << static_cast<int>(mark.unicode());
    EXPECT_TRUE(view->state().readOnly);
}

// At 300 % in a narrow window a heading breaks between its words, never inside one.
TEST_F(Procedimiento, LinesBreakBetweenWordsAtAnySize) {
    Add("2147483646");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    w->SetZoom(300);
    w->resize(TFProced::kSmallest);
    w->Update();
    QTextDocument* doc = w->Form().Texto->document();
    doc->documentLayout()->documentSize();
    int broken = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        for (int k = 0; k + 1 < b.layout()->lineCount(); ++k) {
            const QTextLine line = b.layout()->lineAt(k);
            const int end = line.textStart() + line.textLength();
            if (end <= 0 || end >= text.size()) continue;
            ++broken;
            EXPECT_FALSE(text[end - 1].isLetter() && text[end].isLetter()) << text.toStdString();
        }
    }
    EXPECT_GT(broken, 0) << "some lines do wrap at this size";
}

// Ctrl + and Ctrl − zoom the whole working from 50 % to 300 %, Ctrl 0 brings it back; the size
// is kept for the next opening, also of the next run of the program.
TEST_F(Procedimiento, ZoomsTheWholeWorkingAndKeepsTheSize) {
    Add("360");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    const auto zoom_key = [w](QKeyCombination key) {
        QTest::keyClick(w->Form().Texto, key.key(), key.keyboardModifiers());
        QApplication::processEvents();
        return w->Zoom();
    };
    const int text_px = w->Working().empty() ? 0 : w->Form().Texto->document()->defaultFont().pixelSize();
    EXPECT_EQ(text_px, 13);
    EXPECT_EQ(zoom_key(Qt::ControlModifier | Qt::Key_Plus), 110);
    EXPECT_EQ(w->Form().Texto->document()->defaultFont().pixelSize(), 14) << "the text itself grows";
    EXPECT_EQ(w->Form().Tamano->text(), QStringLiteral("110 %"));
    EXPECT_EQ(w->Form().Tamano->accessibleName(), QStringLiteral("Tamaño del texto: 110 %"));
    EXPECT_EQ(zoom_key(Qt::ControlModifier | Qt::Key_Minus), 100);
    EXPECT_EQ(zoom_key(Qt::ControlModifier | Qt::Key_Minus), 90);
    EXPECT_EQ(zoom_key(Qt::ControlModifier | Qt::Key_0), 100);
    for (int i = 0; i < 20; ++i) zoom_key(Qt::ControlModifier | Qt::Key_Minus);
    EXPECT_EQ(w->Zoom(), 50) << "no smaller than 50 %";
    EXPECT_FALSE(w->Form().BtReducir->isEnabled());
    for (int i = 0; i < 20; ++i) QTest::mouseClick(w->Form().BtAmpliar, Qt::LeftButton);
    EXPECT_EQ(w->Zoom(), 300) << "no larger than 300 %";
    EXPECT_FALSE(w->Form().BtAmpliar->isEnabled());
    EXPECT_EQ(w->Form().Texto->document()->defaultFont().pixelSize(), 39);
    EXPECT_EQ(zoom_key(Qt::ControlModifier | Qt::Key_Minus), 250);

    // A new program, as on the next day: the window opens at the size it was left at.
    app.reset();
    Start();
    Add("360");
    f->OpProced->trigger();
    QApplication::processEvents();
    EXPECT_EQ(prin->Procedimiento()->Zoom(), 250);
    EXPECT_EQ(prin->Procedimiento()->Form().Texto->document()->defaultFont().pixelSize(), 33);
}

// The factor tree's labels stay readable: never below 11 pixels on screen at any zoom (a large
// tree grows, and the view scrolls), never below 9 points on paper (a large tree takes a page of
// its own). Every text of the PDF is measured where it is drawn.
TEST_F(Procedimiento, TreeLabelsStayReadableOnScreenAndOnPaper) {
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    QApplication::processEvents();
    for (const std::int32_t n : {360, 1073741824, 2147483647, 223092870, 1162261467}) {
        learn::Board board = w->Shown();
        board.n = n;
        for (const int zoom : {50, 100, 300}) {
            w->SetZoom(zoom);
            w->Follow(board);
            w->Update();
            const qreal label = learn::TreeLabelSize(*w->Form().Texto->document(), n);
            EXPECT_GE(label, learn::kLeastLabelPixels) << n << " at " << zoom << " %";
        }
        if (n == 1073741824) {
            QTest::qWait(100);  // the view lays out the rest of the working after showing its start
            EXPECT_GE(learn::TreeLabelSize(*w->Form().Texto->document(), n), 30.0) << "the tree grows with the text";
            EXPECT_GT(w->Form().Texto->horizontalScrollBar()->maximum(), 0) << "and the view scrolls";
        }
        const learn::Document working = learn::Procedure(board);
        const std::string file = dir.File("tree.pdf");
        learn::SavePdf(working, QString::fromStdString(file), QStringLiteral("Procedimiento"));
        const std::vector<double> sizes = testing_support::PdfTextSizes(testing_support::ReadBytes(file));
        ASSERT_GT(sizes.size(), 100u) << n;
        EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), learn::kLeastLabelPoints - 0.01) << n;
        QTextDocument paper;
        learn::FillPaper(paper, working, learn::A4Page());
        EXPECT_GE(learn::TreeLabelSize(paper, n), learn::kLeastLabelPoints) << n;
    }
}

// Opening the working leaves the keyboard in the N field, and the window stands beside the main
// window, not over it; so does "Practicar", which takes the keyboard, apart from both.
TEST_F(Procedimiento, OpensBesideTheMainWindowAndLeavesItsTyping) {
    ASSERT_EQ(prin->screen()->availableGeometry().size(), QSize(1280, 800));
    prin->move(prin->screen()->availableGeometry().center() - prin->rect().center());  // as the program opens
    f->IdN->setFocus();
    QApplication::processEvents();
    QTest::keyClick(f->IdN, Qt::Key_F5);
    TFProced* w = prin->Procedimiento();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->IdN) << "the next number typed goes to N";
    EXPECT_FALSE(w->frameGeometry().intersects(prin->frameGeometry()));
    EXPECT_TRUE(prin->screen()->availableGeometry().contains(w->frameGeometry()));
    QTest::keyClicks(f->IdN, "36");
    EXPECT_EQ(f->IdN->text(), "36");

    QTest::keyClick(f->IdN, Qt::Key_F6);
    TFPractica* p = prin->Practica();
    ASSERT_NE(p, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(p->isActiveWindow()) << "it is typed into";
    EXPECT_FALSE(p->frameGeometry().intersects(prin->frameGeometry()));
    EXPECT_FALSE(p->frameGeometry().intersects(w->frameGeometry()));
    EXPECT_FALSE(w->frameGeometry().intersects(prin->frameGeometry()));
}

// Each kind of file starts in its own folder, the one chosen last for it; the working suggests a
// name from its N, and asks before it replaces a file.
TEST_F(Procedimiento, SavingSuggestsANameKeepsItsFolderAndAsksBeforeReplacing) {
    Add("360");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    QApplication::processEvents();
    std::filesystem::create_directory(dir.File("trabajos"));
    const std::string saved = dir.File("trabajos/p.pdf");
    save_answers.push_back(saved);
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    ASSERT_EQ(dialog_requests.size(), 1u);
    EXPECT_EQ(dialog_requests[0].purpose, "procedimiento");
    EXPECT_EQ(dialog_requests[0].suggested_name, "procedimiento-360.pdf");
    EXPECT_EQ(dialog_requests[0].folder.toStdString(), std::filesystem::current_path().string());
    const std::string first = testing_support::ReadBytes(saved);
    EXPECT_EQ(first.substr(0, 5), "%PDF-");

    save_answers.push_back(std::nullopt);
    f->OpGuard->trigger();  // the report keeps to its own folder
    ASSERT_EQ(dialog_requests.size(), 2u);
    EXPECT_EQ(dialog_requests[1].purpose, "informe");
    EXPECT_EQ(dialog_requests[1].folder.toStdString(), std::filesystem::current_path().string());

    // The same file again: "No" shows the dialog again, on that name; cancelling keeps the file.
    testing_support::WriteBytes(saved, "kept");
    save_answers.push_back(saved);
    save_answers.push_back(std::nullopt);
    sink.answers.push_back(util::kAnswerNo);
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne(),
              (testing_support::Notice{"question", "Guardar", "El fichero «p.pdf» ya existe. ¿Quieres reemplazarlo?"}));
    ASSERT_EQ(dialog_requests.size(), 4u);
    EXPECT_EQ(dialog_requests[2].folder.toStdString(), dir.File("trabajos")) << "the folder chosen last";
    EXPECT_EQ(dialog_requests[3].suggested_name, "p.pdf");
    EXPECT_EQ(testing_support::ReadBytes(saved), "kept");
    // "Yes" replaces it.
    save_answers.push_back(saved);
    sink.answers.push_back(util::kAnswerYes);
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().kind, "question");
    EXPECT_EQ(testing_support::ReadBytes(saved).substr(0, 5), "%PDF-");
}

}  // namespace

// An operation typed in its field is worked at the top, line by line; "Paso a paso" gives one
// operation per line; the operation panel's last one follows, with the calculator's other reading
// named; the number line is drawn on screen and on paper, and read as its sentence.
TEST_F(Procedimiento, WorksAnOperationTypedAndTheOperationPanels) {
    Add("12");
    Add("10");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(w->Form().Operacion->accessibleName(), QStringLiteral("Operaci\u00F3n combinada"));
    const auto* label = w->findChild<QLabel*>(QStringLiteral("LOperacion"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), w->Form().Operacion) << "Alt+O takes the keyboard to the field";
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("&O")));
    EXPECT_EQ(w->Form().Operacion->nextInFocusChain(), w->Form().PasoAPaso);
    EXPECT_EQ(w->Form().PasoAPaso->nextInFocusChain(), w->Form().BtProyectar);
    EXPECT_EQ(w->Form().BtProyectar->nextInFocusChain(), w->Form().Texto);
    QTest::keyClicks(w->Form().Operacion, QStringLiteral("14 + (3 - 5)*6 - 2*(-5)"));
    QTest::keyClick(w->Form().Operacion, Qt::Key_Return);
    std::string shown = Shown();
    EXPECT_EQ(shown.rfind("Operaciones combinadas\n", 0), 0u) << shown;
    EXPECT_TRUE(Has(shown, "= 14 + (\u22122) \u00B7 6 + 10")) << shown;
    EXPECT_TRUE(Has(shown, "Descomposici\u00F3n en factores primos de 10")) << "the board's working still follows";
    EXPECT_EQ(w->Form().Texto->verticalScrollBar()->value(), 0);

    w->Form().PasoAPaso->setChecked(true);
    EXPECT_TRUE(Has(Shown(), "= 14 + (\u22122) \u00B7 6 \u2212 2 \u00B7 (\u22125)")) << "one operation per line";

    // The operation panel: the calculator reads a minus after "*" otherwise.
    Type(f->EdOp, QStringLiteral("a*-3+b"));
    Enter(f->EdOp);
    ASSERT_EQ(Text(f->ResOp), "-156");
    shown = Shown();
    EXPECT_TRUE(Has(shown, "Operaciones combinadas: la operaci\u00F3n de la calculadora")) << shown;
    EXPECT_TRUE(Has(shown, "12 \u00B7 (\u22123) + 10 =")) << shown;
    EXPECT_TRUE(Has(shown, "La calculadora da -156. Lee la operaci\u00F3n como 12 \u00B7 (\u2212(3 + 10))")) << shown;
    QTest::mouseClick(f->BtBrrOp, Qt::LeftButton);
    EXPECT_FALSE(Has(Shown(), "la operaci\u00F3n de la calculadora")) << "cleared with the panel";

    // A sum of two integers drawn on a number line, on screen and on paper.
    w->Form().Operacion->setText(QStringLiteral("-8 + 6"));
    QTest::keyClick(w->Form().Operacion, Qt::Key_Return);
    shown = Shown();
    EXPECT_TRUE(Has(shown, "desde \u22128 se avanzan 6 unidades hacia la derecha y se llega a \u22122.")) << shown;
    QTextDocument* document = w->Form().Texto->document();
    bool drawn = false;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            drawn = drawn || it.fragment().charFormat().objectType() == learn::NumberLinePicture::kObjectType;
    EXPECT_TRUE(drawn) << "a picture in the text";
    save_answers.push_back(dir.File("recta.pdf"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    QProcess reader;  // Debian's poppler-utils
    reader.start(QStringLiteral("pdftotext"), {QString::fromStdString(dir.File("recta.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const std::string paper = reader.readAllStandardOutput().toStdString();
    EXPECT_TRUE(Has(paper, "Operaciones combinadas")) << paper;
    EXPECT_TRUE(Has(paper, "\u22128 + 6 =")) << paper;
    EXPECT_TRUE(Has(paper, "\u22127")) << "the line's labels: " << paper;
}
