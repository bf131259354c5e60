// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include "support/failing_writes.h"
#include "support/gui_fixture.h"
#include "util/textfile.h"

namespace {

using testing_support::GuiTest;
using testing_support::Notice;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Checks the text report the main window writes for the current series: its exact bytes, where it
// starts in an existing file, and what is left after a failed write. A typical test fills the
// series through the form, queues a file name, triggers the save action and compares the file with
// text built by Example or from the three rules. Accented letters are single Latin-1 bytes and
// lines end in CR LF, so files are compared as raw bytes.
const std::string kShortRule = std::string(30, '\xAD') + "\r\n";
const std::string kLongRule = std::string(80, '\xAD') + "\r\n";
const std::string kClosing = std::string(80, '=') + "\r\n";

// The worked example: 12 and 18 with an empty base box; `fourth` ends each bases line.
std::string Example(const std::string& fourth12 = "", const std::string& fourth18 = "") {
    // Each `fourth` text goes between the base 8 group and the line end, so the empty defaults
    // give the report with three groups per number.
    return "\r\n N\xFAmeros : 12,18\r\n" + kShortRule +
           " N = 12\r\n Factorizaci\xF3n: 2^(2) \xB7 3\r\n N! = 479001600\r\n"
           " En base B:  [B =16]-> N= C [B = 2]-> N= 1100 [B = 8]-> N= 14" +
           fourth12 + "\r\n" + kLongRule +
           " N = 18\r\n Factorizaci\xF3n: 2 \xB7 3^(2)\r\n N! = 6.402373705728E15\r\n"
           " En base B:  [B =16]-> N= 12 [B = 2]-> N= 10010 [B = 8]-> N= 22" +
           fourth18 + "\r\n" + kLongRule + "\r\n mcd(12,18) = 6\r\n MCM(12,18) = 36\r\n" + kClosing;
}

class Report : public GuiTest {
protected:
    void SetUp() override { Start(); }
    void Save(const std::string& name) {
        // The answer has to be queued before the trigger, since the save runs inside it and asks
        // for the name there.
        save_answers.push_back(name);
        f->OpGuard->trigger();
    }
};

TEST_F(Report, WorkedExampleByteForByteThenOpened) {
    Add("12");
    Add("18");
    // Selects place 1, so the later checks can tell the selection, which stays, from the panel,
    // which ends on 18.
    ClickLine(f->IdLst, 0);
    const std::string file = dir.File("report.txt");
    Save(file);
    EXPECT_EQ(ReadBytes(file), Example());
    EXPECT_EQ(opened, std::vector<std::string>{file});
    EXPECT_EQ(Text(f->IdN), "18") << "the panel shows the last number";
    EXPECT_EQ(dialog_requests.back().default_suffix, "txt");
    EXPECT_EQ(dialog_requests.back().filter, "Ficheros de texto (*.txt);;Todos (*.*)");
    EXPECT_EQ(prin->Series().selected, 1) << "the selection is unchanged";
}

TEST_F(Report, ChosenBaseAddsAFourthGroupAndSavingTwiceAppends) {
    Add("12");
    Add("18");
    f->LstBases->setCurrentIndex(f->LstBases->findText("5"));
    const std::string file = dir.File("r.txt");
    Save(file);
    Save(file);
    // 12 is 2*5 + 2, so 22 in base 5; 18 is 3*5 + 3, so 33.
    const std::string one = Example(" [B=5]-> N= 22", " [B=5]-> N= 33");
    EXPECT_EQ(ReadBytes(file), one + one);
}

TEST_F(Report, EmptySeriesAndOneNumber) {
    const std::string empty = dir.File("empty.txt");
    Save(empty);
    // With no numbers the heading ends after the colon and the closing rule follows at once,
    // without mcd and MCM lines.
    EXPECT_EQ(ReadBytes(empty), "\r\n N\xFAmeros : \r\n" + kShortRule + kClosing);
    Add("171");
    const std::string one = dir.File("one.txt");
    Save(one);
    // 170! is the last factorial a double can hold, so 171 gets a message instead of a value. A
    // single number has no mcd and MCM lines either.
    EXPECT_EQ(ReadBytes(one), "\r\n N\xFAmeros : 171\r\n" + kShortRule +
                                  " N = 171\r\n Factorizaci\xF3n: 3^(2) \xB7 19\r\n N! = No calculable (N > 170)\r\n"
                                  " En base B:  [B =16]-> N= AB [B = 2]-> N= 10101011 [B = 8]-> N= 253\r\n" +
                                  kLongRule + kClosing);
}

TEST_F(Report, AppendsFromACtrlZAndCancelWritesNothing) {
    const std::string file = dir.File("z.txt");
    WriteBytes(file,
               "before\x1A"
               "tail");
    Save(file);
    // The report starts at the Ctrl-Z byte, so that byte and the "tail" after it are gone.
    EXPECT_EQ(ReadBytes(file), "before\r\n N\xFAmeros : \r\n" + kShortRule + kClosing);
    save_answers.push_back(std::nullopt);
    f->OpGuard->trigger();
    // The one opened file is from the first save; the cancelled one adds none.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Report, WriteErrorsShowTheSystemMessageAndOpenNothing) {
    Add("12");
    Save(dir.File("missing/r.txt"));
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", util::IOMessage(ENOENT)}));
    // On Linux this device can be opened, but a write to it fails with ENOSPC, so the error comes
    // later than the ENOENT above.
    Save("/dev/full");
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", util::IOMessage(ENOSPC)}));
    EXPECT_TRUE(opened.empty());
    // Writes that fail after part of a report leave what the file held before intact.
    const std::string file = dir.File("kept.txt");
    WriteBytes(file, "old report\r\n");
    util::TextFile::SetWriteFunction([](int, const void*, std::size_t) -> long {
        errno = EIO;
        return -1;
    });
    Save(file);
    // The write function is set for the whole class, not for one file object, so it has to be put
    // back before other tests write.
    util::TextFile::SetWriteFunction(nullptr);
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", util::IOMessage(EIO)}));
    EXPECT_EQ(ReadBytes(file), "old report\r\n");
    EXPECT_TRUE(opened.empty());
}

TEST_F(Report, AReportThatFailsAtAnyWriteLeavesWhatTheFileHeld) {
    // The powers 2^11 to 2^30 fill all 20 places, and their lcm is just 2^30, within the limit.
    for (int n = 11; n <= 30; ++n) Add(QString::number(1 << n));  // long texts: several writes
    const std::string file = dir.File("r.txt");
    std::string old;
    for (int i = 0; i < 100; ++i) old += "an earlier report line " + std::to_string(i) + "\r\n";
    int writes = 0;
    {
        WriteBytes(file, old);
        // 0 matches no write, so this pass merely counts the calls. The block ends the counter
        // before the failing ones are made.
        testing_support::FailingWrites count(0);
        prin->WriteReport(file);
        writes = count.calls;
    }
    // With a single write, no failure could come after part of the report was already out.
    ASSERT_GT(writes, 1);
    for (int k = 1; k <= writes; ++k) {
        WriteBytes(file, old);
        testing_support::FailingWrites fail(k);
        Save(file);
        EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", util::IOMessage(ENOSPC)})) << "write " << k;
        // Compares the first old.size() bytes, so it makes no claim about what may follow them.
        ASSERT_EQ(ReadBytes(file).substr(0, old.size()), old) << "write " << k;
    }
    EXPECT_TRUE(opened.empty());
}

}  // namespace
