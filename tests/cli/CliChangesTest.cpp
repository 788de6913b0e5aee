// varnel32-cli print --mode changes: the changed entries of every file in the JSON, the packet in the
// record, nothing written when nothing changed, and the arguments it refuses.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "CliFixture.h"

using namespace v32test;

namespace {
// The form's compare file as the form was before its button's procedure changed; the module's as it
// is; the class has none.
struct ChangesFixture : Fixture {
    ChangesFixture() {
        dir.write("frmmain.fld", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"",
                                       "   Begin VB.CommandButton cmdGo", "   End", "End",
                                       "Attribute VB_Name = \"frmMain\"", "Option Explicit", "",
                                       "Private Sub cmdGo_Click ()", "    Total 2", "End Sub", "",
                                       "Private Function Total (a As Integer) As Long", "    Total = a + 1",
                                       "End Function"}));
        dir.write("MODUTIL.BLD", dir.read("modutil.bas"));
    }
};
}  // namespace

TEST(CliChanges, ChangedEntriesInTheJsonAndThePacketInTheRecord) {
    ChangesFixture f;
    const QString out = f.dir.file("changes.json");
    const CliRun r = runCli(f.base() << "--date" << "2026-12-05" << "print" << f.project << "--mode" << "changes"
                                     << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QJsonArray changes = r.json["changes"].toArray();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].toObject()["file"].toString(), "frmmain.frm");
    EXPECT_EQ(changes[0].toObject()["entries"].toArray(), QJsonArray({"Private Sub cmdGo_Click ()"}));
    EXPECT_EQ(r.json["pages"].toInt(), 2);
    EXPECT_EQ(r.json["output"].toString(), out);
    EXPECT_TRUE(r.json["confirmation"].toString().startsWith("H1: "));
    // The compare question after opening is answered by --answer; the confirmation Yes; nothing after it.
    const QJsonObject last = r.json["messages"].toArray().last().toObject();
    EXPECT_EQ(last["title"].toString(), "Your Header and Footer are set as follows:");
    EXPECT_EQ(last["answer"].toString(), "Yes");
    EXPECT_TRUE(r.err.contains("Printing Page 2\n")) << qPrintable(r.err);

    const QJsonArray pages = readJson(out)["pages"].toArray();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(textsOf(pages[0].toObject()),
              (QStringList{f.project.toLower(), "Changed Procedures", "frmmain.frm", "    Private Sub cmdGo_Click ()",
                           "modutil.bas", "    no changes", "clsdata.cls", "    no compare file", "05-Dec-2026"}));
    EXPECT_EQ(textsOf(pages[1].toObject()),
              (QStringList{"frmmain.frm", "Private Sub cmdGo_Click ", "Private Sub cmdGo_Click ()", "    Total 1",
                           "End Sub", "05-Dec-2026"}));
    // Print Changes updates no compare file.
    EXPECT_EQ(f.dir.read("frmmain.fld").count("Total 2"), 1);
}

TEST(CliChanges, NothingChangedWritesNothingAndSucceeds) {
    for (const char* name : {"earlier.json", "earlier.pdf", "new.pdf"}) {
        SCOPED_TRACE(name);
        ChangesFixture f;
        f.dir.write("frmmain.fld", f.dir.read("FRMMAIN.FRM"));
        const QString out = f.dir.file(name);
        if (QString(name).startsWith("earlier")) f.dir.write(name, "from an earlier run");
        const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "changes" << "--output" << out);
        EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
        EXPECT_EQ(r.json["pages"].toInt(-1), 0);
        EXPECT_EQ(r.json["output"].toString("-"), "");
        EXPECT_EQ(r.json["changes"].toArray(), QJsonArray());
        EXPECT_EQ(r.json["status"].toArray()[0].toString(), "No procedure has changed.");
        for (const auto& m : r.json["messages"].toArray())
            EXPECT_NE(m.toObject()["title"].toString(), "Your Header and Footer are set as follows:");
        if (QString(name).startsWith("earlier")) EXPECT_EQ(f.dir.read(name), "from an earlier run");
        else EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_EQ(f.dir.read("frmmain.fld"), f.dir.read("FRMMAIN.FRM"));
    }
}

// A project none of whose files has compare files: nothing is compared, and that is said (on standard
// error and in the status) instead of "No procedure has changed."; no failure, no page.
TEST(CliChanges, NoCompareFilesIsSaidAndSucceeds) {
    Fixture f;
    const QString out = f.dir.file("changes.json");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "changes" << "--output" << out);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QString text = "No file of the project has compare files: Update Compare Files makes them.";
    EXPECT_EQ(r.err, "varnel32-cli: " + text + "\n");
    EXPECT_EQ(r.json["pages"].toInt(-1), 0);
    EXPECT_EQ(r.json["output"].toString("-"), "");
    EXPECT_EQ(r.json["changes"].toArray(), QJsonArray());
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), text);
    EXPECT_FALSE(QFileInfo::exists(out));
}

// A form that opens with its Begin line: the scan asks twice whether to go on (answered No by
// --answer no), and the confirmation after those questions is still answered Yes.
TEST(CliChanges, ConfirmationAnsweredYesAfterTheScansQuestions) {
    TempDir dir;
    const QString project = dir.write("Old.vbp", crlf({"Form=old.frm"}));
    dir.write("old.frm", crlf({"Begin VB.Form frmOld", "End", "Dim A", "Sub Go ()", "  A = 1", "End Sub"}));
    dir.write("old.fld", crlf({"Begin VB.Form frmOld", "End", "Dim A", "Sub Go ()", "  A = 2", "End Sub"}));
    const QString out = dir.file("old.json");
    const CliRun r = runCli({"--settings", dir.file("s.ini"), "--answer", "no", "print", project, "--mode", "changes",
                             "--output", out});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    QStringList asked;
    for (const auto& m : r.json["messages"].toArray())
        asked << m.toObject()["title"].toString() + ": " + m.toObject()["answer"].toString();
    EXPECT_EQ(asked, (QStringList{"File Error: No", "File Error: No", "Your Header and Footer are set as follows:: Yes"}));
    EXPECT_EQ(r.json["changes"].toArray()[0].toObject()["entries"].toArray(), QJsonArray({"Sub Go ()"}));
    EXPECT_EQ(r.json["pages"].toInt(), 2);
}

TEST(CliChanges, FileAndEntryArgumentsAreRefused) {
    const QStringList extras[] = {{"--file", "frmmain.frm"}, {"--entry", "Sub Main ()"}, {"--all"}};
    for (const QStringList& extra : extras) {
        ChangesFixture f;
        const QString out = f.dir.file("x.json");
        const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "changes" << extra << "--output" << out);
        EXPECT_EQ(r.exitCode, 2) << qPrintable(extra.join(' '));
        EXPECT_TRUE(r.err.contains("--mode changes takes no --file, --entry or --all")) << qPrintable(r.err);
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}
