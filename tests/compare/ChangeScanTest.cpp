/*
 * Checks which entries of a file's procedure list a scan marks as changed against its compare
 * file, the copy whose name ends in "ld". The usual path is to write both files into the fixture's
 * folder, select the file, fill its list, run the scan and read back the list's selection and the
 * status panel. Table cases pin down single rules, and further tests follow buttons, progress, the
 * job flag and the ways a scan can end early. Two randomised tests hold the scan against a slow
 * reference and hold CompareEntryFile against the scan. The last test walks a whole project with
 * files in different states.
 */
#include <unistd.h>

#include <functional>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include <QFile>

#include "CompareFixture.h"
#include "session/Comparing.h"
#include "compare/ChangeScan.h"
#include "compare/CompareFiles.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcLists.h"
#include "scan/ProcRecognition.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32test;

namespace {

// Ends each line with CRLF, the last included, and encodes as Windows-1252, so that letters
// outside ASCII reach the scan as single bytes.
QByteArray joined(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += EncodeCp1252(l) + "\r\n";
    return out;
}

// The list comes in by value, so the shared samples below stay as they are and calls can be
// nested. The index must exist.
QStringList with(QStringList lines, int index, const QString& text) {
    lines[index] = text;
    return lines;
}
QStringList without(QStringList lines, int index) {
    lines.removeAt(index);
    return lines;
}
// The new lines go before the one now at index; adding i keeps them in their given order.
QStringList inserted(QStringList lines, int index, const QStringList& more) {
    for (int i = 0; i < more.size(); ++i) lines.insert(index + i, more[i]);
    return lines;
}

// The cases address these lines by index: 2 is a declaration, 3 a header, and 4, 7 and 10 are the
// bodies of Alpha, Beta and Gamma. A line inserted here shifts them all.
const QStringList kBas = {"Attribute VB_Name = \"Util\"",
                          "Option Explicit",
                          "Dim x As Integer",
                          "Sub Alpha()",
                          "  x = 1",
                          "End Sub",
                          "Function Beta() As Integer",
                          "  Beta = 2",
                          "End Function",
                          "Property Get Gamma() As Integer",
                          "  Gamma = 3",
                          "End Property"};
// In sorted order, not in file order; the expected selections follow this order too.
const QStringList kBasProcs = {"(declarations)", "Function Beta() As Integer", "Property Get Gamma() As Integer",
                               "Sub Alpha()"};

const QStringList kCls = {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END",
                          "Attribute VB_Name = \"Data\"", "Attribute VB_Exposed = False", "Sub Run()", "End Sub"};
const QStringList kFrm = {"VERSION 4.00", "Begin VB.Form Form1", "   Caption = \"One\"",
                          "   Begin VB.CommandButton Cmd", "   End", "End", "Option Explicit",
                          "Sub Form_Load ()", "  Show", "End Sub"};
const QStringList kTwin = {"Sub A()", "  a = 1", "End Sub", "Sub A()", "  a = 2", "End Sub"};
// No End Sub on purpose: the comparison has to stop at the end of a file.
const QStringList kOpen = {"Sub Z()", "  a"};

// One scan: source is the project's file, cmp its compare file and procs the list as shown. The
// last two fields are the final status text and the entries left selected, in list order.
struct ScanCase {
    const char* name;
    const char* entry;
    QStringList source;
    QStringList cmp;
    QStringList procs;
    const char* panel;
    QStringList changed;
};

// GoogleTest finds this overload by argument type and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

// The class has the same name as the function under test, so calls to the function are written
// v32::Scan.
class Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(Scan, MarksExactlyTheChangedEntries) {
    const ScanCase& c = GetParam();
    CompareFixture f;
    f.addFile(c.entry, joined(c.source));
    // Dropping two letters and adding "ld" turns util.bas into util.bld, main.frm into main.fld
    // and data.cls into data.cld.
    f.dir.write(QString(c.entry).chopped(2) + "ld", joined(c.cmp));
    f.select(1, c.entry, c.procs);
    v32::Scan(f.session);
    EXPECT_EQ(f.io.panel1, c.panel);
    EXPECT_EQ(f.ws.pages[1].lstProcFunc.SelectedItems(), c.changed);
    // Print depends on the selection: it is on exactly when the scan marked something, in the
    // toolbar and the menu alike.
    EXPECT_EQ(CommandEnabled(f.session, Command::Print, Place::Toolbar), !c.changed.isEmpty());
    EXPECT_EQ(CommandEnabled(f.session, Command::Print, Place::Menu), !c.changed.isEmpty());
    EXPECT_TRUE(f.io.messages.isEmpty());
}

// In DeclarationRemovedAtEnd the source reaches "Sub Alpha()" while the compare file is still at
// "Dim x As Integer"; a header in the source ends the declarations before the two lines are
// compared, so nothing is marked. In CommentQuotingEndSubHidesChange the comment contains "End
// Sub", which ends the comparison one line before the edit. With twin headers both entries are
// compared from the first header of that text, so a difference in the first procedure marks both
// entries and one in the second marks neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scan,
    ::testing::Values(
        ScanCase{"NoChange", "util.bas", kBas, kBas, kBasProcs, "No changes or additions.", {}},
        ScanCase{"OneProcedure", "util.bas", with(kBas, 4, "  x = 5"), kBas, kBasProcs, "1 File has changed.",
                 {"Sub Alpha()"}},
        ScanCase{"Three", "util.bas", with(with(with(kBas, 2, "Dim x As Long"), 4, "  x = 5"), 10, "  Gamma = 4"),
                 kBas, kBasProcs, "3 Files have changed.",
                 {"(declarations)", "Property Get Gamma() As Integer", "Sub Alpha()"}},
        ScanCase{"AddedProcedure", "util.bas", kBas + QStringList{"Sub Delta()", "End Sub"}, kBas,
                 kBasProcs + QStringList{"Sub Delta()"}, "1 File has changed.", {"Sub Delta()"}},
        ScanCase{"CaseOnlyInProcedure", "util.bas", with(kBas, 4, "  X = 1"), kBas, kBasProcs,
                 "No changes or additions.", {}},
        ScanCase{"CaseOnlyInDeclarations", "util.bas", with(kBas, 2, "dim x As Integer"), kBas, kBasProcs,
                 "1 File has changed.", {"(declarations)"}},
        // The header is found by exact text, so a header whose case changed is a new procedure.
        ScanCase{"CaseOnlyInHeader", "util.bas", kBas, with(kBas, 3, "sub Alpha()"), kBasProcs,
                 "1 File has changed.", {"Sub Alpha()"}},
        ScanCase{"DeclarationRemovedAtEnd", "util.bas", without(kBas, 2), kBas, kBasProcs,
                 "No changes or additions.", {}},
        ScanCase{"CommentQuotingEndSubHidesChange", "util.bas",
                 inserted(with(kBas, 4, "  x = 9"), 4, {"  ' leave at End Sub"}),
                 inserted(kBas, 4, {"  ' leave at End Sub"}), kBasProcs, "No changes or additions.", {}},
        // A comment quoting the header is not the procedure: its comparison starts at its header.
        ScanCase{"EarlierQuoteOfHeader", "util.bas",
                 inserted(with(kBas, 2, "Dim x As Long"), 0, {"' see Sub Alpha()"}),
                 inserted(kBas, 0, {"' see Sub Alpha()"}), kBasProcs, "1 File has changed.",
                 {"(declarations)"}},
        // A commented-out copy of the header before the procedure, in the compare file only.
        ScanCase{"QuoteOfHeaderOnlyInCompareFile", "util.bas", kBas, inserted(kBas, 0, {"'Sub Alpha()", "'  x = 2"}),
                 kBasProcs, "1 File has changed.", {"(declarations)"}},
        // Friend and Static procedures are procedures of their own, not lines of the one before.
        ScanCase{"FriendAndStaticProcedures", "data.cls",
                 kCls + QStringList{"Friend Function Size() As Long", "  Size = 1", "End Function",
                                    "Public Static Sub Count()", "  n = n + 1", "End Sub"},
                 kCls + QStringList{"Friend Function Size() As Long", "  Size = 2", "End Function",
                                    "Public Static Sub Count()", "  n = n + 1", "End Sub"},
                 QStringList({"(declarations)", "Friend Function Size() As Long", "Public Static Sub Count()",
                              "Sub Run()"}),
                 "1 File has changed.", {"Friend Function Size() As Long"}},
        // A class whose first procedure is a Friend one: its edit is no change of the declarations.
        ScanCase{"FriendFirstInAClass", "data.cls",
                 kCls.mid(0, 6) + QStringList{"Friend Sub Load()", "  n = 2", "End Sub"} + kCls.mid(6),
                 kCls.mid(0, 6) + QStringList{"Friend Sub Load()", "  n = 1", "End Sub"} + kCls.mid(6),
                 QStringList({"(declarations)", "Friend Sub Load()", "Sub Run()"}), "1 File has changed.",
                 {"Friend Sub Load()"}},
        // A lower-case letter outside ASCII is the same letter in procedures, not in declarations.
        ScanCase{"CaseOnlyOutsideAscii", "util.bas", with(with(kBas, 4, "  x = \"\u0160\u00C9\""), 1, "' \u0152uvre"),
                 with(with(kBas, 4, "  x = \"\u0161\u00E9\""), 1, "' \u0153uvre"), kBasProcs, "1 File has changed.",
                 {"(declarations)"}},
        ScanCase{"ClassAttributeChanged", "data.cls", with(kCls, 5, "Attribute VB_Exposed = True"), kCls,
                 QStringList({"(declarations)", "Sub Run()"}), "1 File has changed.", {"(declarations)"}},
        ScanCase{"FormDescriptionNotCompared", "main.frm", with(kFrm, 2, "   Caption = \"Two\""), kFrm,
                 QStringList({"(declarations)", "Sub Form_Load ()"}), "No changes or additions.", {}},
        ScanCase{"FormDeclarationChanged", "main.frm", with(kFrm, 6, "Option Base 1"), kFrm,
                 QStringList({"(declarations)", "Sub Form_Load ()"}), "1 File has changed.", {"(declarations)"}},
        ScanCase{"TwinHeadersLaterDiffers", "twin.bas", kTwin, with(kTwin, 4, "  a = 3"),
                 QStringList({"Sub A()", "Sub A()"}), "No changes or additions.", {}},
        ScanCase{"TwinHeadersFirstDiffers", "twin.bas", kTwin, with(kTwin, 1, "  a = 3"),
                 QStringList({"Sub A()", "Sub A()"}), "2 Files have changed.", {"Sub A()", "Sub A()"}},
        // Without an end line the comparison stops where the shorter file ends.
        ScanCase{"LineAddedAfterOpenEnd", "open.bas", kOpen + QStringList{"  b"}, kOpen, QStringList({"Sub Z()"}),
                 "No changes or additions.", {}},
        ScanCase{"LastLineChangedAtOpenEnd", "open.bas", with(kOpen, 1, "  b"), kOpen, QStringList({"Sub Z()"}),
                 "1 File has changed.", {"Sub Z()"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScanChanges, ButtonsBusyPointerAndProgress) {
    CompareFixture f;
    f.addFile("util.bas", joined(with(kBas, 4, "  x = 5")));
    // The name is in capitals while the entry is not, so the compare file has to be found without
    // regard to case.
    f.dir.write("UTIL.BLD", joined(kBas));
    f.select(1, "util.bas", kBasProcs);
    // The button starts pressed, so the check below shows that the scan releases it.
    f.session.commands.down = JobKind::Project;
    v32::Scan(f.session);
    auto on = [&f](Command c) { return CommandEnabled(f.session, c, Place::Toolbar); };
    EXPECT_TRUE(on(Command::UpdateCompareFiles));
    EXPECT_FALSE(on(Command::Scan));
    EXPECT_FALSE(on(Command::ViewCode));
    EXPECT_FALSE(on(Command::KindProject));
    EXPECT_FALSE(CommandChecked(f.session, Command::KindProject));
    EXPECT_FALSE(on(Command::KindIndex));
    EXPECT_FALSE(on(Command::KindObjects));  // a code module
    EXPECT_TRUE(on(Command::Print));
    EXPECT_TRUE(on(Command::ClearAll) && on(Command::SelectAll) && on(Command::PrintColors));  // untouched
    EXPECT_EQ(f.io.busyChanges, QVector<bool>({true, false}));
    // Events run once for each entry, changed or not: four times here.
    EXPECT_EQ(f.io.eventRuns, kBasProcs.size());
    EXPECT_FALSE(f.ws.jobRunning);
}

TEST(ScanChanges, ObjectsButtonOnForFormsAndClasses) {
    for (const char* entry : {"main.frm", "data.cls"}) {
        CompareFixture f;
        f.addFile(entry, joined(kFrm));
        f.dir.write(QString(entry).chopped(2) + "ld", joined(kFrm));
        f.select(0, entry, {"Sub Form_Load ()"});
        // Starts the button off, so that it can be on afterwards only if the scan turned it on.
        TurnOff(f.session.commands, {Command::KindObjects});
        v32::Scan(f.session);
        EXPECT_TRUE(CommandEnabled(f.session, Command::KindObjects, Place::Toolbar)) << entry;
    }
}

// The progress text and the job flag as the window sees them while events run.
class WatchingIo : public FakeIo {
public:
    // Must be set before the first event, as ProcessEvents uses it unchecked.
    Workspace* ws = nullptr;
    QStringList panels;
    // Counts event runs that found the job flag off; it has to stay 0, because the flag is what
    // tells the window that a job is under way.
    int whileJobOff = 0;
    bool shrinkList = false;
    void ProcessEvents() override {
        FakeIo::ProcessEvents();
        panels << panel1;
        if (!ws->jobRunning) ++whileJobOff;
        // Comes after the panel is recorded, so the entry being scanned is still counted before
        // the list disappears.
        if (shrinkList) ws->pages[ws->CurList].lstProcFunc.Clear();  // as a stray click could
    }
};

TEST(ScanChanges, ProgressAndJobFlagWhileEventsRun) {
    CompareFixture f;
    // The fixture's session is tied to its own io, so this test brings its own pair and calls
    // ScanChanges directly. Project and folder are copied from the fixture so that its files are
    // found.
    WatchingIo io;
    Workspace ws;
    io.ws = &ws;
    ws.project = f.ws.project;
    ws.curDir = f.ws.curDir;
    f.dir.write("util.bas", joined(kBas));
    f.dir.write("util.bld", joined(kBas));
    ws.project.ProjectFileList << "util.bas";
    ws.pages[0].lstFrmBasCls.SelectOnly(ws.pages[0].lstFrmBasCls.Add("util.bas"));
    ws.pages[0].lstProcFunc.AddMany(kBasProcs);
    ScanChanges(ws, io);
    QStringList expected;
    for (const QString& p : kBasProcs) expected << "Scanning : " + p;
    EXPECT_EQ(io.panels, expected);
    EXPECT_EQ(io.whileJobOff, 0);
    EXPECT_FALSE(ws.jobRunning);

    // A list emptied while events run ends the walk cleanly.
    io.shrinkList = true;
    io.panels.clear();
    ws.pages[0].lstProcFunc.AddMany(kBasProcs);
    ScanChanges(ws, io);
    // Only the first entry was reached, and as nothing is left to be selected the scan ends with
    // its usual text.
    EXPECT_EQ(io.panels.size(), 1);
    EXPECT_EQ(io.panel1, "No changes or additions.");
}

TEST(ScanChanges, MissingCompareFileHandsOverToUpdate) {
    CompareFixture f;
    f.addFile("util.bas", joined(kBas));
    f.select(0, "util.bas", kBasProcs);
    // A marker: a declined question must leave the status text alone.
    f.io.panel1 = "before";
    v32::Scan(f.session);  // default answer No
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].text,
              "File " + f.dir.file("util.bld") + " does not exist.\rDo you want to create one?");
    EXPECT_FALSE(f.dir.exists("util.bld"));
    EXPECT_EQ(f.io.panel1, "before");
    // The question comes before any work, so the busy pointer was never shown.
    EXPECT_TRUE(f.io.busyChanges.isEmpty());
    for (Command c : {Command::UpdateCompareFiles, Command::Scan, Command::ViewCode, Command::Print})
        EXPECT_FALSE(CommandEnabled(f.session, c, Place::Toolbar)) << int(c);

    // With Yes the compare file becomes a byte-for-byte copy of the source.
    f.io.answers = {Answer::Yes};
    v32::Scan(f.session);
    EXPECT_EQ(f.dir.read("util.bld"), joined(kBas));
    EXPECT_EQ(f.io.messages.last().text, "File creation complete.");
}

TEST(ScanChanges, VanishedSourceEndsWithAStatusText) {
    CompareFixture f;
    // Listed by hand because no source is written; only the compare file exists, so the missing
    // source is what ends the scan.
    f.ws.project.ProjectFileList << "gone.bas";
    f.dir.write("gone.bld", joined(kBas));
    f.select(0, "gone.bas", kBasProcs);
    // Index 1 is Function Beta. It stays selected below, which shows that a scan ending this early
    // does not clear the user's selection.
    f.ws.pages[0].lstProcFunc.SetSelected(1, true);
    v32::Scan(f.session);
    EXPECT_EQ(f.io.panel1, "File could not be found.");
    EXPECT_EQ(f.io.busyChanges, QVector<bool>({true, false}));
    // No event ran, so the walk over the entries never began.
    EXPECT_EQ(f.io.eventRuns, 0);
    EXPECT_FALSE(f.ws.jobRunning);
    EXPECT_TRUE(CommandEnabled(f.session, Command::UpdateCompareFiles, Place::Toolbar));
    // Print goes off even though an entry is still selected: that selection is no result of this
    // scan.
    EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Toolbar));
    EXPECT_EQ(f.ws.pages[0].lstProcFunc.SelectedItems(), QStringList({"Function Beta() As Integer"}));
    EXPECT_TRUE(f.io.messages.isEmpty());
}

// A compare file far larger than its source is read only as far as the comparison needs; one larger
// than any source could be (a sparse file here) is no compare file.
TEST(ScanChanges, CompareFileFarLargerThanItsSource) {
    // Each row builds its compare file through a function returning void, which the ASSERT macros
    // inside it require.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* panel;
    } const cases[] = {
        {"CopyThenMegabytesOfOtherLines",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(joined(kBas));
             // 11 bytes a line times 65536 is 720,896 bytes; written 12 times that is 8.25 MiB
             // after the copy. The procedures all end before it, so it must not change the result.
             const QByteArray other = QByteArray("    y = 1\r\n").repeated(1 << 16);
             for (int i = 0; i < 12; ++i) f.write(other);
         },
         "No changes or additions."},
        {"LargerThanAnySource",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(joined(kBas));
             f.close();
             // One byte past the limit. The file still begins with a true copy of the source, so
             // its size alone is the reason for the refusal.
             ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), kMaxFileBytes + 1), 0);
         },
         "Compare file could not be read."},
    };
    for (const Case& c : cases) {
        CompareFixture f;
        f.addFile("util.bas", joined(kBas));
        c.make(f.dir.file("util.bld"));
        f.select(1, "util.bas", kBasProcs);
        v32::Scan(f.session);
        EXPECT_EQ(f.io.panel1, c.panel) << c.name;
        // A compare file that cannot be read must not make the entries look changed.
        EXPECT_TRUE(f.ws.pages[1].lstProcFunc.SelectedItems().isEmpty()) << c.name;
    }
}

// The rules as written: both files opened and read from their start for every entry.
struct EntryByEntry {
    Workspace& ws;
    UserIo& io;
    QString srcPath, cmpPath, source;

    // Says whether a procedure changed. Both files are read up to the first line that is the
    // entry's header, then on in step, one line from each.
    bool proc(const QString& entry, const QString& endLine) const {
        SourceFile a, b;
        a.Open(srcPath);
        b.Open(cmpPath);
        QString la, lb;
        bool fa = false, fb = false;
        while (!fa && a.ReadLine(la)) fa = IsHeaderOf(la, entry);
        while (!fb && b.ReadLine(lb)) fb = IsHeaderOf(lb, entry);
        // A header missing from either file counts as a change; this is how an added procedure
        // gets marked.
        if (!fa || !fb) return true;
        for (;;) {
            a.ReadLine(la);
            b.ReadLine(lb);
            // Case is ignored here, unlike in decl(). The lines are compared before the end test,
            // so a difference on the end line itself still counts.
            if (la.toLower() != lb.toLower()) return true;
            // A line that merely contains the end text is enough, so a comment quoting "End Sub"
            // ends the comparison as well.
            if (la.contains(endLine) || lb.contains(endLine)) return false;
            // Checked after the comparison, so the last common line still counts. With "Sub Z()",
            // "  a", "  b" against "Sub Z()", "  a" the second file ends after "  a" and the added
            // line goes unseen.
            if (a.AtEnd() || b.AtEnd()) return false;
        }
    }
    // Reads past the form description. The flag is tested before each read, so the line after the
    // description stays unread for the comparison.
    void skipDesc(SourceFile& f, QString& line) const {
        // The flag lives in the workspace and is shared by both files: without this reset the
        // second call could stop at once, and the reset at the end leaves it clear for later
        // scans.
        ws.trackers.DescEnded = false;
        int n = 0;
        while (!ws.trackers.DescEnded && f.ReadLine(line)) TrackFrmDesc(ws, io, line, ++n);
        ws.trackers.DescEnded = false;
    }
    // Says whether the declarations changed: the lines before the first procedure, for a form
    // without its description.
    bool decl() const {
        SourceFile a, b;
        a.Open(srcPath);
        b.Open(cmpPath);
        QString la, lb;
        // The name alone decides: anything but .BAS and .CLS is treated as a form.
        const QString up = source.toUpper();
        if (!up.contains(".BAS") && !up.contains(".CLS")) {
            skipDesc(a, la);
            skipDesc(b, lb);
        }
        for (;;) {
            a.ReadLine(la);
            b.ReadLine(lb);
            // Only the source's line is tested, and before the comparison, so extra declarations
            // at the end of the compare file's part are not a change.
            if (IsProcHeader(la)) return false;
            // Exact text, case included: "dim z" against "Dim z" is a change here.
            if (la != lb) return true;
            if (a.AtEnd() || b.AtEnd()) return false;
        }
    }
};

// A source file of lines drawn at random, and its compare file with a few lines changed, removed or
// added.
struct RandomFiles {
    // A short stock of lines makes repeated headers common. It mixes in what is easily confused:
    // lines differing only in case or indentation, headers and end lines quoted in comments, and
    // "Sub AB()" beside "Sub A()".
    const QStringList vocabulary = {
        "Sub A()", "  Sub A()", "Private Sub B(x)", "Function C()", "Public Property Get D()", "Static Sub E()",
        "End Sub", "End Function", "End Property", "  x = 1", "  X = 1", "  y = 2", "  ' goes to End Sub",
        "  ' see Sub A() here", "' Private Sub B(x)", "Dim z", "dim z", "", "Option Explicit", "Sub AB()",
        "Friend Sub F()", "Public Static Function G()", "'Sub A()", "  Sub A()  "};
    const QStringList descHead = {"VERSION 4.00", "Begin VB.Form F", "  Caption = 1", "End"};
    // A fixed seed gives the same files on every run, so a failing round can be repeated.
    std::mt19937 rng{12345};

    // Gives 0 to n - 1; n must be above 0. The plain remainder keeps the sequence the same
    // everywhere, which the standard distributions do not promise.
    int pick(int n) { return int(rng() % unsigned(n)); }
    void make(const QString& entry, QStringList& src, QStringList& cmp) {
        src.clear();
        // One form in four goes without a description, to cover that case too. pick is called only
        // for the form, so the order of the entries is part of the random sequence.
        if (entry == "f.frm" && pick(4) != 0) src = descHead;
        // 0 to 24 lines, so empty files occur as well.
        for (int n = pick(25); n > 0; --n) src << vocabulary[pick(vocabulary.size())];
        cmp = src;
        // Up to three edits. One may draw the line already there or undo another, so the files can
        // still end up equal.
        for (int m = pick(4); m > 0; --m) {
            // An empty list has no line to pick and pick(0) would divide by zero; only the
            // insertion does anything then.
            const int at = cmp.isEmpty() ? 0 : pick(cmp.size());
            switch (pick(3)) {
            case 0: if (!cmp.isEmpty()) cmp[at] = vocabulary[pick(vocabulary.size())]; break;
            case 1: if (!cmp.isEmpty()) cmp.removeAt(at); break;
            default: cmp.insert(at, vocabulary[pick(vocabulary.size())]); break;
            }
        }
    }
};

TEST(ScanChanges, SameResultsAsReadingBothFilesForEveryEntry) {
    const char* entries[] = {"m.bas", "f.frm", "c.cls"};
    RandomFiles gen;
    auto pick = [&](int n) { return gen.pick(n); };
    int changedSeen = 0, unchangedSeen = 0;
    CompareFixture f;
    for (int round = 0; round < 300; ++round) {
        const QString entry = entries[round % 3];
        QStringList src, cmp;
        gen.make(entry, src, cmp);
        // No vocabulary line is this header, so every round also has an entry found in neither
        // file, which counts as changed.
        QStringList procs{"(declarations)", "Sub Q()"};
        for (const QString& l : src)
            if (IsProcHeader(l)) procs << l.trimmed();
        // The other half of the rounds keeps repeated headers, so the list can hold the same entry
        // twice.
        if (pick(2)) procs.removeDuplicates();

        // The fixture serves all rounds, so the entry of the round before has to leave the project
        // and the file list.
        f.ws.project.ProjectFileList.clear();
        f.ws.pages[2].lstFrmBasCls.Clear();
        f.addFile(entry, joined(src));
        f.dir.write(entry.chopped(2) + "ld", joined(cmp));
        f.select(2, entry, procs);
        v32::Scan(f.session);

        const EntryByEntry ref{f.ws, f.io, f.dir.file(entry), f.dir.file(entry.chopped(2) + "ld"), entry};
        const ListState& list = f.ws.pages[2].lstProcFunc;
        for (int i = 0; i < list.count(); ++i) {
            const QString& text = list.items[i];
            // The reference follows a different path for the declarations; for a procedure it
            // needs the end line belonging to the entry's kind.
            const bool expected = text == "(declarations)" ? ref.decl() : ref.proc(text, ProcEndLine(text));
            // Prints both files in full, since the random round is otherwise hard to picture.
            ASSERT_EQ(list.selected[i], expected) << "round " << round << " entry " << text.toStdString()
                                                  << "\nsource:\n" << src.join('\n').toStdString()
                                                  << "\ncompare:\n" << cmp.join('\n').toStdString();
            (expected ? changedSeen : unchangedSeen)++;
        }
    }
    // The generated data reaches both outcomes often enough to mean something.
    EXPECT_GT(changedSeen, 300);
    EXPECT_GT(unchangedSeen, 300);
}

// The comparison of any project entry's file finds what Scan selects in the list a click on that file
// shows, while the window shows another file whose lists it leaves alone. The window's file is a
// module, so only the entry can tell that a form description comes first.
TEST(CompareEntryFile, FindsWhatScanSelectsWithoutTouchingTheLists) {
    const char* entries[] = {"m.bas", "f.frm", "c.cls"};
    RandomFiles gen;
    int changedSeen = 0;
    CompareFixture f;
    for (int round = 0; round < 150; ++round) {
        const QString entry = entries[round % 3];
        QStringList src, cmp;
        gen.make(entry, src, cmp);
        f.ws.project.ProjectFileList.clear();
        f.ws.pages[2].lstFrmBasCls.Clear();
        f.addFile(entry, joined(src));
        f.dir.write(entry.chopped(2) + "ld", joined(cmp));
        // The file the window shows during the comparison; its lists must come through unchanged.
        f.addFile("other.bas", joined({"Sub Q()", "End Sub"}));
        f.select(2, "other.bas", {"(declarations)", "Sub Q()"});
        // One entry is selected beforehand, so that clearing the selection would be noticed as
        // much as adding to it.
        f.ws.pages[2].lstProcFunc.SetSelected(1, true);
        // A copy of all pages, taken before the call, to compare with afterwards.
        const auto before = f.ws.pages;

        const FileChanges r = CompareEntryFile(f.ws, f.io, entry);
        ASSERT_EQ(r.scan, FileScan::Compared);
        EXPECT_EQ(r.file, entry);
        // Every page is checked, not only the one in use.
        for (int p = 0; p < kKindCount; ++p) {
            ASSERT_EQ(f.ws.pages[p].lstFrmBasCls.selected, before[p].lstFrmBasCls.selected);
            ASSERT_EQ(f.ws.pages[p].lstProcFunc.items, before[p].lstProcFunc.items);
            ASSERT_EQ(f.ws.pages[p].lstProcFunc.selected, before[p].lstProcFunc.selected);
        }

        // Now the way a user goes: the file is clicked, its procedures are listed and the scan
        // marks them. The list and the marks must equal what the comparison returned.
        f.select(2, entry);
        ASSERT_TRUE(ListProcs(f.ws, f.io, 2).listed);
        ASSERT_EQ(f.ws.pages[2].lstProcFunc.items, r.procList);
        v32::Scan(f.session);
        ASSERT_EQ(f.ws.pages[2].lstProcFunc.SelectedItems(), r.entries)
            << "round " << round << "\nsource:\n" << src.join('\n').toStdString() << "\ncompare:\n"
            << cmp.join('\n').toStdString();
        changedSeen += int(r.entries.size());
    }
    EXPECT_GT(changedSeen, 50);
}

TEST(ScanProjectChanges, EveryFileOnceWithWhatItsScanFound) {
    CompareFixture f;
    f.addFile("same.bas", joined(kBas));
    f.dir.write("same.bld", joined(kBas));
    f.addFile("Edit.bas", joined(with(with(kBas, 4, "  x = 5"), 7, "  Beta = 9")));
    f.dir.write("edit.bld", joined(kBas));
    f.addFile("none.bas", joined(kBas));
    f.addFile("binary.frm", QByteArray("\xFF\xFE\x01\x02\r\n"));
    // The compare file is there, so the outcome must come from the source not being text.
    f.dir.write("binary.fld", joined(kFrm));
    f.addFile("gone.bas", joined(kBas));
    f.dir.write("gone.bld", joined(kBas));
    // Removed only after it was added, so the project still names it. Its compare file remains,
    // which tells a missing source from a missing compare file.
    QFile::remove(f.dir.file("gone.bas"));
    f.ws.project.ProjectFileList << "EDIT.BAS";  // named twice: one file
    QStringList panels;
    f.io.onEvents = [&] {
        // Events may run several times for a file, so a text is recorded only when it differs from
        // the last one.
        if (panels.isEmpty() || panels.last() != f.io.panel1) panels << f.io.panel1;
        EXPECT_TRUE(f.ws.jobRunning);
    };

    const QList<FileChanges> files = ScanProjectChanges(f.ws, f.io);

    struct Expected {
        const char* file;
        FileScan scan;
        QStringList entries;
    } expected[] = {
        {"same.bas", FileScan::Compared, {}},
        {"edit.bas", FileScan::Compared, {"Function Beta() As Integer", "Sub Alpha()"}},
        {"none.bas", FileScan::NoCompareFile, {}},
        {"binary.frm", FileScan::NotText, {}},
        {"gone.bas", FileScan::NotFound, {}},
    };
    // Six names in the project give five results, because the repeated one is dropped without
    // regard to case.
    ASSERT_EQ(files.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(files[i].file, expected[i].file) << i;
        EXPECT_EQ(files[i].scan, expected[i].scan) << i;
        EXPECT_EQ(files[i].entries, expected[i].entries) << i;
    }
    // The result carries the file's whole procedure list, not only the changed entries.
    EXPECT_EQ(files[1].procList, kBasProcs);
    EXPECT_EQ(panels, (QStringList{"Scanning : same.bas", "Scanning : edit.bas", "Scanning : none.bas",
                                   "Scanning : binary.frm", "Scanning : gone.bas"}));
    EXPECT_FALSE(f.ws.jobRunning);
    // The busy pointer goes on once for the whole project, not once for each file.
    EXPECT_EQ(f.io.busyChanges, QVector<bool>({true, false}));
    EXPECT_TRUE(f.io.messages.isEmpty());
    // The results are only returned; the lists in the window stay empty on every page.
    for (int p = 0; p < kKindCount; ++p) EXPECT_EQ(f.ws.pages[p].lstProcFunc.count(), 0) << p;
}

}  // namespace
