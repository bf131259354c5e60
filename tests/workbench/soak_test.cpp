// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random user actions on the main window. After every action the series, its
// lists and its fields must agree. ENTEROS_SOAK_SEED replays a run, ENTEROS_SOAK_ACTIONS sets
// its length.
#include <QApplication>
#include <QMenu>

#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "numbers/notation.h"
#include "support/gui_fixture.h"
#include "util/errors.h"
#include "util/textfile.h"

namespace {

using testing_support::GuiTest;

// Builds a random session from one seeded generator and checks it against results worked out
// afresh from the numbers in the series. After the window opens, each round runs Act, then
// CheckNotices, which empties the sink, then CheckInvariants; the first fatal failure ends the run
// and prints its seed. The inputs mix valid, borderline and malformed texts, so refusals are a
// normal part of a run and just unknown errors count as failures. EnvNumber gives the fallback for
// an unset or empty variable, while text that does not start with a number reads as 0.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : fallback;
}

class Soak : public GuiTest {
protected:
    // Shared by all the helpers, so adding, removing or reordering a draw changes what a given
    // seed plays from there on.
    std::mt19937_64 rng;

    // Gives 0 to n - 1, so n must be at least 1; callers that pass a list's count check it first.
    // The standard leaves the distribution's algorithm open, so a seed replays the same run only
    // with the same standard library.
    int Pick(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    QString NumberText() {
        switch (Pick(9)) {
        // The small range makes repeated numbers frequent.
        case 0: return QString::number(Pick(40));
        case 1: return QString::number(Pick(200) + 1);
        // Numbers from the whole range soon take the lcm past its limit.
        case 2: return QString::number(std::uniform_int_distribution<std::int64_t>(0, 2147483647)(rng));
        case 3: return QString::number(-Pick(1000) - 1);
        case 4: return "$" + QString::number(Pick(65536), 16);
        // Powers of two up to 2^30 share their factors, so many fit in one series, and their
        // binary forms are long.
        case 5: return QString::number(1LL << Pick(31));
        case 6: return "  " + QString::number(Pick(100));
        // Texts at the edge of what the field accepts. The argument of Pick has to match the
        // length of the list.
        case 7: return QStringList({"abc", "12 ", "2147483648", "$FFFFFFFF", "", "-0", "+5", "$", "1e3"})[Pick(9)];
        // Multiples of 6 up to 66 keep the lcm low, which helps the series to grow.
        default: return QString::number(Pick(12) * 6);
        }
    }

    QListWidget* AnyList() { return Chance(50) ? f->IdLst : f->LstNoms; }

    void EditCell(int row, const QString& text) {
        f->TBases->setFocus();
        f->TBases->setCurrentCell(row, 1);
        QTest::keyClick(f->TBases, Qt::Key_F2);
        // If the cell opened no editor, the focus may be on another line edit; leaving out IdN
        // keeps the text from being typed there as a number.
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            editor != nullptr && editor != f->IdN) {
            editor->selectAll();
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // Qt's item delegate commits an edit ended with Return through a queued call, so the new
        // value arrives only when events are processed.
        QApplication::processEvents();
    }

    void BuildExpression() {
        f->EdOp->setFocus();
        const int steps = 1 + Pick(8);
        QPushButton* buttons[] = {f->Btsum, f->BtRest, f->BtMult, f->BtDiv, f->BtPot,
                                  f->BtFct, f->BtPar1, f->BtPar2, f->BtAnd, f->BtOr};
        for (int i = 0; i < steps; ++i) {
            // Kind 1 needs a letter in the box; with an empty series it falls through to the last
            // branch and types a single character. No grammar is kept, so many expressions are
            // malformed or name a letter without a number.
            const int kind = Pick(4);
            if (kind == 0)
                QTest::mouseClick(buttons[Pick(10)], Qt::LeftButton);
            else if (kind == 1 && f->CBLletres->count() > 0)
                emit f->CBLletres->textActivated(f->CBLletres->itemText(Pick(f->CBLletres->count())));
            else if (kind == 2)
                QTest::keyClicks(f->EdOp, QString::number(Pick(30)));
            else
                QTest::keyClicks(f->EdOp, QString(QChar("abcdefgt.E -"[Pick(12)])));
        }
        switch (Pick(3)) {
        case 0: Enter(f->EdOp); break;
        case 1: QTest::mouseClick(f->BtIgual, Qt::LeftButton); break;
        default: QTest::mouseDClick(f->EdOp, Qt::LeftButton, {}, f->EdOp->rect().center()); break;
        }
    }

    void Act() {
        // Equal weights for 16 values: numbers are typed in 4 of 16 rounds and expressions built
        // in 2 of 16.
        switch (Pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
            Type(f->IdN, NumberText());
            if (Chance(80))
                Enter(f->IdN);
            else
                QTest::mouseClick(f->BtOk, Qt::LeftButton);
            break;
        case 4: QTest::mouseClick(f->BtBrr, Qt::LeftButton); break;
        case 5: QTest::keyClick(AnyList(), Qt::Key_Delete); break;
        case 6:
        case 7: {
            QListWidget* list = AnyList();
            if (list->count() > 0) ClickLine(list, Pick(list->count()));
            break;
        }
        case 8:
            if (f->IdLst->count() > 0) DoubleClickLine(f->IdLst, Pick(f->IdLst->count()));
            break;
        case 9:
            sink.answers = {Chance(50) ? util::kAnswerYes : util::kAnswerNo};
            QTest::mouseClick(f->BtRst, Qt::LeftButton);
            // An empty series asks no question, so the answer would otherwise be left for a later
            // one.
            sink.answers.clear();
            break;
        case 10:
            if (Chance(60))
                f->LstBases->setCurrentIndex(Pick(f->LstBases->count()));
            else
                Type(f->LstBasesEdit, QStringList({"3", "12", "1", "17", "x", "", "16", "2"})[Pick(8)]);
            if (Chance(30)) QTest::mouseDClick(f->LstBasesEdit, Qt::LeftButton, {}, f->LstBasesEdit->rect().center());
            break;
        case 11: {
            const int row = 1 + Pick(4);
            const std::uint8_t base = prin->DisplayBases()[static_cast<std::size_t>(row - 1)];
            // With no base chosen, row 4 has base 0, which ToBase cannot be asked for; the fixed
            // texts are used then. Some of those are wrong for certain bases, such as 102 in base
            // 2.
            EditCell(row, Chance(70) && base >= 2
                              ? QString::fromStdString(numbers::ToBase(Pick(100000), base))
                              : QStringList({"ff", "0", "", "7FFFFFFF", "80000000", "102", "Z"})[Pick(7)]);
            break;
        }
        case 12:
        case 13: BuildExpression(); break;
        case 14:
            if (Chance(50))
                QTest::mouseClick(f->BtBrrOp, Qt::LeftButton);
            else
                QTest::mouseClick(Chance(50) ? f->BtNou : f->BtMes, Qt::LeftButton);
            break;
        default:
            // 15% of one case in 16 is under 1% of the rounds, about 190 saves in 20000. They all
            // name the same file, so it grows through the run; one in ten is cancelled.
            if (Chance(15)) {
                save_answers.push_back(Chance(90) ? std::optional<std::string>(dir.File("soak.txt")) : std::nullopt);
                f->OpGuard->trigger();
            }
            break;
        }
    }

    // Every notice must be one the program can give; errors only of the known kinds.
    std::map<std::string, int> notice_counts;
    int max_count = 0;

    void CheckNotices(std::uint64_t action) {
        for (const auto& n : sink.Take()) {
            const bool conversion = n.text.find("is not a valid integer value") != std::string::npos;
            // Conversion errors quote the typed text, so they share one key; otherwise each bad
            // text would get its own line in the summary.
            ++notice_counts[n.kind != "error" ? n.caption
                            : conversion      ? "error: not a valid integer value"
                                              : "error: " + n.text];
            if (n.kind != "error") continue;
            const std::string& m = n.text;
            // An error from writing a report is not in this list, so it fails the run.
            const bool known = m.find("is not a valid integer value") != std::string::npos || m == util::kOverflow ||
                               m == util::kDivisionByZero || m == util::kInvalidOperation;
            ASSERT_TRUE(known) << "action " << action << ": unexpected error " << m;
        }
    }

    void CheckInvariants(std::uint64_t action) {
        const workbench::Serie& s = prin->Series();
        ASSERT_LE(s.count, 20) << action;
        max_count = std::max<int>(max_count, s.count);
        ASSERT_EQ(f->IdLst->count(), s.count) << action;
        ASSERT_EQ(f->LstNoms->count(), s.count) << action;
        ASSERT_EQ(f->CBLletres->count(), s.count) << action;
        std::set<std::int32_t> seen;
        // 64 bits, so an lcm that passes the 32-bit limit is seen as too large below instead of
        // wrapping round.
        std::int64_t gcd = 0, lcm = 0;
        for (int k = 0; k < s.count; ++k) {
            const std::int32_t n = s.numbers[static_cast<std::size_t>(k)];
            ASSERT_GE(n, 0) << action;
            ASSERT_TRUE(seen.insert(n).second) << "repeated number, action " << action;
            const QString letter(QChar('a' + k));
            ASSERT_EQ(f->LstNoms->item(k)->text(), letter) << action;
            ASSERT_EQ(f->CBLletres->itemText(k), letter) << action;
            const QStringList parts = f->IdLst->item(k)->text().split('\t');
            // Checked before parts[1] and parts[2] are read. parts[0] is the typed text, such as
            // $1F or 007, and is not compared.
            ASSERT_EQ(parts.size(), 3) << action;
            ASSERT_EQ(parts[1].toStdString(), numbers::ToBase(n, 16)) << action;
            ASSERT_EQ(parts[2].toStdString(), numbers::ToBase(n, 2)) << action;
            gcd = std::gcd(gcd, static_cast<std::int64_t>(n));
            // The first number is the lcm so far, even if it is 0; after that a 0 on either side
            // gives 0. So 4, 6 gives 12 and 0, 5 gives 0.
            lcm = k == 0 ? n : (lcm == 0 || n == 0 ? 0 : std::lcm(lcm, static_cast<std::int64_t>(n)));
        }
        ASSERT_LE(lcm, 2147483647) << action;
        if (s.count == 0) {
            ASSERT_EQ(Text(f->IdMCD), "") << action;
            ASSERT_EQ(Text(f->IdMCM), "") << action;
            // An emptied Serie keeps its old gcd and lcm, so the fields are checked as blank and
            // not against those values.
            return;
        }
        const auto field = [](std::int64_t v, int blanks) {
            // The narrowing loses nothing: the lcm has passed the check above, and the gcd is no
            // larger than the numbers it came from.
            const auto n = static_cast<std::int32_t>(v);
            return std::to_string(n) + std::string(blanks, ' ') + numbers::ToBase(n, 16) + std::string(blanks, ' ') +
                   numbers::ToBase(n, 2);
        };
        ASSERT_EQ(Text(f->IdMCD), field(gcd, 23)) << action;
        ASSERT_EQ(Text(f->IdMCM), field(lcm, 17)) << action;
    }
};

TEST_F(Soak, RandomUserActionsKeepTheSeriesConsistent) {
    const std::uint64_t seed = EnvNumber("ENTEROS_SOAK_SEED", 20261215);
    const std::uint64_t actions = EnvNumber("ENTEROS_SOAK_ACTIONS", 20000);
    rng.seed(seed);
    std::cout << "[ soak     ] seed " << seed << ", " << actions << " actions\n";
    Start();
    for (std::uint64_t a = 0; a < actions; ++a) {
        ASSERT_NO_THROW(Act()) << "seed " << seed << ", action " << a;
        CheckNotices(a);
        CheckInvariants(a);
        // A failed ASSERT in a helper returns from that helper alone, so the loop has to ask
        // before it goes on.
        if (HasFatalFailure()) {
            ADD_FAILURE() << "replay with ENTEROS_SOAK_SEED=" << seed;
            return;
        }
    }
    std::cout << "[ soak     ] longest series " << max_count << ", reports opened " << opened.size() << "\n";
    for (const auto& [what, count] : notice_counts) std::cout << "[ soak     ]   " << count << " x " << what << "\n";
    save_answers.clear();
    // Cleared after the summary above has printed its size.
    opened.clear();
}

}  // namespace
