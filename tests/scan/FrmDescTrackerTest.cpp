/*
 * Checks where a form's description is held to end, both line by line and through SkipFrmDesc,
 * which leaves an open file at the first line after it. The viewer and print trackers each take a
 * line with its number, keep their nesting apart in ws.trackers and signal the close through the
 * shared DescEnded flag. Each test lists a file first, because its extension decides how the lines
 * are treated. Warnings land in f.io.messages, and a reply has to be queued in f.io.answers before
 * the line that raises the question.
 */
#include <gtest/gtest.h>

#include "ScanFixture.h"
#include "scan/FrmDescTracker.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32test;

namespace {
// The viewer's text has two blanks before "file" and the print text has one. The tests compare
// exactly, so the two cannot be merged.
const QString kViewWarning = QStringLiteral("This may not be a valid VB3 or VB4  file.");
const QString kPrintWarning = QStringLiteral("This may not be a valid VB3 or VB4 file.");

// Opens the fixture file, skips its description and returns the line read next ("<end>" at the end).
QString lineAfterSkip(ScanFixture& f, const QString& rel) {
    SourceFile file;
    // EXPECT is used because a fatal assertion is not allowed in a function that returns a value.
    EXPECT_TRUE(file.Open(f.dir.file(rel)));
    SkipFrmDesc(f.ws, f.io, file);
    // The skip must clear the flag it stopped on, or the next use of a tracker would start as if
    // already closed.
    EXPECT_FALSE(f.ws.trackers.DescEnded);
    QString line;
    return file.ReadLine(line) ? line : QStringLiteral("<end>");
}

QByteArray usualForm(const char* version) {
    return crlf({version, "Begin VB.Form Form1", "   Caption = \"One\"", "   Begin VB.CommandButton Command1",
                 "      Caption = \"Go\"", "      BeginProperty Font", "      EndProperty", "   End", "End",
                 "Attribute VB_Name = \"Form1\"", "Option Explicit"});
}

// Feeds lines to one tracker from line 1; returns the number of the line at which it closed (0: never).
int closingLine(Workspace& ws, UserIo& io, const QStringList& lines, bool print) {
    ws.trackers.DescEnded = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (print) TrackPrtFrmDesc(ws, io, lines[i], i + 1);
        else TrackFrmDesc(ws, io, lines[i], i + 1);
        if (ws.trackers.DescEnded) return i + 1;
    }
    return 0;
}
}  // namespace

TEST(FrmDescTracker, VersionLinesAcceptedWithoutWarning) {
    for (const char* version : {"VERSION 4.00", "VERSION 5.00", "VERSION 2.00"}) {
        ScanFixture f;
        f.addFile(0, QStringLiteral("Form1.frm"), usualForm(version));
        EXPECT_EQ(lineAfterSkip(f, QStringLiteral("Form1.frm")), QStringLiteral("Attribute VB_Name = \"Form1\""))
            << version;
        EXPECT_TRUE(f.io.messages.isEmpty()) << version;
    }
}

TEST(FrmDescTracker, OtherFirstLineWarnsButSkipGoesOn) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Form1.frm"), usualForm("VERSION 6.00"));
    EXPECT_EQ(lineAfterSkip(f, QStringLiteral("Form1.frm")), QStringLiteral("Attribute VB_Name = \"Form1\""));
    ASSERT_EQ(f.io.messages.size(), 1);
    const Message& m = f.io.messages[0];
    EXPECT_EQ(m.text, kViewWarning);
    EXPECT_EQ(m.title, QStringLiteral("File Error"));
    EXPECT_EQ(m.buttons, Buttons::YesNo);
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_EQ(m.defaultAnswer, Answer::Yes);
}

TEST(FrmDescTracker, LinesBeforeTheFormBeginCloseAtLineThree) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Form1.frm"),
              crlf({"VERSION 4.00", "Object = \"{x}\"", "Object = \"{y}\"", "Begin VB.Form Form1", "End", "Sub A ()"}));
    EXPECT_EQ(lineAfterSkip(f, QStringLiteral("Form1.frm")), QStringLiteral("Begin VB.Form Form1"));
}

TEST(FrmDescTracker, BeginFirstFileViewerVersusPrint) {
    const QStringList lines{"Begin VB.Form Form1", "   Caption = \"x\"", "   Begin VB.Label L", "   End", "End",
                            "Sub A ()"};
    {
        ScanFixture f;  // viewer, answer No: the Begin line is not counted, so the description closes at line 3
        f.listEntry(0, QStringLiteral("Form1.frm"));
        f.io.answers.push_back(Answer::No);
        EXPECT_EQ(closingLine(f.ws, f.io, lines, false), 3);
        EXPECT_TRUE(f.ws.trackers.BlockDone);
        ASSERT_EQ(f.io.messages.size(), 1);
        EXPECT_EQ(f.io.messages[0].text, kViewWarning);
    }
    {
        ScanFixture f;  // viewer, answer Yes: counted as usual
        f.listEntry(0, QStringLiteral("Form1.frm"));
        f.io.answers.push_back(Answer::Yes);
        EXPECT_EQ(closingLine(f.ws, f.io, lines, false), 5);
        EXPECT_FALSE(f.ws.trackers.BlockDone);
    }
    {
        ScanFixture f;  // print: accepted silently
        f.listEntry(0, QStringLiteral("Form1.frm"));
        EXPECT_EQ(closingLine(f.ws, f.io, lines, true), 5);
        EXPECT_TRUE(f.io.messages.isEmpty());
    }
}

TEST(FrmDescTracker, CapitalEndClosesForViewerOnly) {
    const QStringList lines{"VERSION 4.00", "Begin VB.Form Form1", "   Caption = \"x\"", "END", "Attribute VB_Name = \"Form1\"",
                            "Sub A ()"};
    ScanFixture f;
    f.listEntry(0, QStringLiteral("Form1.frm"));
    EXPECT_EQ(closingLine(f.ws, f.io, lines, false), 4);
    EXPECT_EQ(closingLine(f.ws, f.io, lines, true), 0);
    EXPECT_TRUE(f.ws.trackers.print.InDesc);
    EXPECT_EQ(f.ws.trackers.print.Depth, 1);
}

TEST(FrmDescTracker, PrintAnswerNoCancelsTheJob) {
    ScanFixture f;
    f.listEntry(0, QStringLiteral("Form1.frm"));
    ListState& procs = f.ws.pages[0].lstProcFunc;
    procs.Add(QStringLiteral("Sub A ()"));
    procs.Add(QStringLiteral("Sub B ()"));
    // Two entries are selected so that the check below proves the whole selection is cleared, not
    // just one item.
    procs.SetSelected(0, true);
    procs.SetSelected(1, true);
    f.io.answers.push_back(Answer::No);
    TrackPrtFrmDesc(f.ws, f.io, QStringLiteral("Garbage"), 1);
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].text, kPrintWarning);
    EXPECT_EQ(f.io.messages[0].title, QStringLiteral("File Error"));
    EXPECT_FALSE(procs.AnySelected());
    EXPECT_TRUE(f.ws.trackers.PrtCancel);
    EXPECT_TRUE(f.ws.trackers.BlockDone);
}

TEST(FrmDescTracker, CodeModuleIsNeverInADescription) {
    ScanFixture f;
    // In a form these Begin and End lines would make up a description. In a .bas file none opens,
    // so no End stops the skip and it reads to the end of the file.
    f.addFile(0, QStringLiteral("Module1.bas"), crlf({"Begin", "End", "Attribute VB_Name = \"M\""}));
    EXPECT_EQ(lineAfterSkip(f, QStringLiteral("Module1.bas")), QStringLiteral("<end>"));
    EXPECT_FALSE(f.ws.trackers.view.InDesc);
    EXPECT_TRUE(f.io.messages.isEmpty());
}

TEST(FrmDescTracker, NestingBeyondSixteenBitsDoesNotWrap) {
    // Above 32767, so a signed 16-bit depth would turn negative before the End lines start.
    const int levels = 40000;
    QByteArray bytes = "VERSION 4.00\r\n";
    for (int i = 0; i < levels; ++i) bytes += "Begin X\r\n";
    for (int i = 0; i < levels; ++i) bytes += "End\r\n";
    bytes += "Attribute VB_Name = \"Deep\"\r\n";
    ScanFixture f;
    f.addFile(0, QStringLiteral("Deep.frm"), bytes);
    EXPECT_EQ(lineAfterSkip(f, QStringLiteral("Deep.frm")), QStringLiteral("Attribute VB_Name = \"Deep\""));

    SourceFile file;
    ASSERT_TRUE(file.Open(f.dir.file(QStringLiteral("Deep.frm"))));
    QString line;
    // Stops after the version line and 40000 Begin lines, before any End, so that the depth is
    // seen at its peak. The number is tested before reading, so no further line is taken.
    for (int n = 1; n <= levels + 1 && file.ReadLine(line); ++n) TrackFrmDesc(f.ws, f.io, line, n);
    EXPECT_EQ(f.ws.trackers.view.Depth, levels);
    EXPECT_TRUE(f.ws.trackers.view.InDesc);
}

TEST(FrmDescTracker, EmptyFormFileStopsWithoutWarning) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Empty.frm"), QByteArray());
    EXPECT_EQ(lineAfterSkip(f, QStringLiteral("Empty.frm")), QStringLiteral("<end>"));
    EXPECT_TRUE(f.io.messages.isEmpty());
}

TEST(FrmDescTracker, PrintFirstLineCheck) {
    struct Case {
        const char* entry;
        const char* first;
        bool warns;
    } cases[] = {
        {"Form1.frm", "VERSION 4.00", false},
        {"Form1.frm", "VERSION 2.00", false},
        {"Form1.frm", "VERSION 5.00", false},
        {"Form1.frm", "begin VB.Form Form1", false},  // tested upper-cased
        {"Form1.frm", "BEGIN", false},
        {"Form1.frm", "version 4.00", true},  // the version line is compared exactly
        {"Form1.frm", "", true},
        {"Form1.frm", "  Begin VB.Form Form1", true},  // not in the first column
        {"Module1.bas", "Garbage", false},
        {"Class1.cls", "Garbage", false},
    };
    for (const Case& c : cases) {
        ScanFixture f;
        f.listEntry(0, QString::fromLatin1(c.entry));
        // Yes lets the job go on after a warning, so PrtCancel must stay false in every case.
        // Cases that do not warn leave the answer unused.
        f.io.answers.push_back(Answer::Yes);
        TrackPrtFrmDesc(f.ws, f.io, QString::fromLatin1(c.first), 1);
        TrackPrtFrmDesc(f.ws, f.io, QStringLiteral("Garbage"), 2);  // only line 1 is checked
        // Has to be fatal: the next check reads the first message, which would not exist if a
        // warning failed to appear.
        ASSERT_EQ(f.io.messages.size(), c.warns ? 1 : 0) << c.entry << " / " << c.first;
        if (c.warns) {
            EXPECT_EQ(f.io.messages[0].text, kPrintWarning) << c.first;
        }
        EXPECT_FALSE(f.ws.trackers.PrtCancel) << c.entry << " / " << c.first;
    }
}

// A control, property page, user document or designer: its description runs from its first Begin,
// whatever that names, to the End that closes it, for both trackers.
TEST(FrmDescTracker, ControlDescriptionClosesAtTheEndOfItsFirstBegin) {
    struct Case {
        const char* entry;
        QStringList lines;
        int closes;      // both trackers
        int answersNo;   // the viewer's warning answered No (the print tracker accepts a first Begin)
    } cases[] = {
        {"Gauge.ctl",
         {"VERSION 5.00", "Object = \"{A}#1.0#0\"; \"A.OCX\"", "Object = \"{B}#1.0#0\"; \"B.OCX\"",
          "Begin VB.UserControl Gauge", "   BeginProperty Font", "   EndProperty", "   Begin VB.Label L", "   End", "End",
          "Attribute VB_Name = \"Gauge\""},
         9, 0},
        {"deData.DSR",
         {"VERSION 5.00", "Begin {0A1B2C3D-1111-2222-3333-444455556666} deData", "   BeginProperty Connection1",
          "   EndProperty", "End", "Option Explicit"},
         5, 0},
        {"ppg.pag", {"VERSION 5.00", "Begin VB.PropertyPage ppg", "End", "Sub A ()"}, 3, 0},
        // No version line, answered No: the uncounted Begin's End still closes it.
        {"doc.dob", {"Begin VB.UserDocument doc", "   Begin VB.Label L", "   End", "End", "Sub A ()"}, 4, 1},
    };
    for (const Case& c : cases) {
        ScanFixture f;
        f.listEntry(3, QString::fromLatin1(c.entry));
        if (c.answersNo) f.io.answers.push_back(Answer::No);
        EXPECT_EQ(closingLine(f.ws, f.io, c.lines, false), c.closes) << c.entry;
        // Counted before the print run, so the number belongs to the viewer alone. The print run
        // needs no answer, as each first line here is one it accepts.
        EXPECT_EQ(f.io.messages.size(), qsizetype(c.answersNo)) << c.entry;
        EXPECT_EQ(closingLine(f.ws, f.io, c.lines, true), c.closes) << c.entry;
    }
}
