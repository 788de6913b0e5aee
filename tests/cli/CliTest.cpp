// varnel32-cli end to end: the real program on small fixture projects.
#include <gtest/gtest.h>

#include <QFile>

#include "CliFixture.h"
#include "settings/SettingsStore.h"

using namespace v32test;

TEST(Cli, SettingsOfAnEmptyStoreAreTheDefaults) {
    TempDir dir;
    // Nothing has been written at this path, so each value below comes from the program itself and
    // not from a stored setting.
    const CliRun r = runCli({"--settings", dir.file("empty.ini"), "settings"});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["HeaderFnt"].toString(), "Arial");
    EXPECT_EQ(r.json["HeaderSz"].toInt(), 10);
    EXPECT_EQ(r.json["CmntFnt"].toString(), "Courier New");
    EXPECT_EQ(r.json["CmntItal"].toBool(), true);
    EXPECT_EQ(r.json["SubFuncHdr"].toInt(), 1);
    EXPECT_EQ(r.json["LMrgn"].toDouble(), 1152);
    EXPECT_EQ(r.json["PrjFtr"].toInt(), 0);
    EXPECT_EQ(r.json["PrntContinuous"].toBool(), false);
    // No project is opened by this command, so the compare question of the other tests does not
    // come up.
    EXPECT_TRUE(r.json["messages"].toArray().isEmpty());
    EXPECT_EQ(r.json["status"].toArray().size(), 2);
}

TEST(Cli, ProjectListsFilesTabsAndMissingLines) {
    Fixture f;
    const CliRun r = runCli(f.base() << "project" << f.project);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["ProjVer"].toString(), "VB5/6");  // a Type= line: VB5 or VB6 wrote it
    EXPECT_EQ(r.json["FileCount"].toInt(), 3);
    EXPECT_EQ(r.json["KindPattern"].toString(), "111");
    EXPECT_EQ(r.json["MissingCount"].toInt(), 1);
    // No compare files exist yet, which is also what leads to the question checked at the end of
    // this test.
    EXPECT_FALSE(r.json["CompareOK"].toBool());
    const QJsonArray lines = r.json["lines"].toArray();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[4].toObject()["marked"].toBool());
    EXPECT_FALSE(lines[1].toObject()["marked"].toBool());
    const QJsonArray tabs = r.json["tabs"].toArray();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[1].toObject()["caption"].toString(), "Procedure Modules");
    EXPECT_EQ(tabs[1].toObject()["label"].toString(), "Bas");
    EXPECT_EQ(tabs[1].toObject()["files"].toArray()[0].toString(), "modutil.bas");
    // The comparison is exact, so the two spaces after the number are part of the expected
    // message.
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), "The 1  marked modules were not found.");
    // Opening a project also records it: it is now the first entry of the recent list.
    EXPECT_EQ(r.json["recent"].toArray()[0].toString(), f.project);
    // The compare question, answered No by default.
    const QJsonArray messages = r.json["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["title"].toString(), "Compare File");
    EXPECT_EQ(messages[0].toObject()["buttons"].toString(), "YesNo");
    EXPECT_EQ(messages[0].toObject()["answer"].toString(), "No");
    EXPECT_TRUE(messages[0].toObject()["text"].toString().contains("\nDo you want to create them now?"));
}

TEST(Cli, ProcsViewScanAndUpdate) {
    Fixture f;
    CliRun r = runCli(f.base() << "procs" << f.project << "frmmain.frm");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    // The declarations come first, then the headers in sorted order: "Private Function" sorts
    // before "Private Sub".
    EXPECT_EQ(r.json["entries"].toArray(),
              QJsonArray({"(declarations)", "Private Function Total (a As Integer) As Long", "Private Sub cmdGo_Click ()"}));
    EXPECT_EQ(r.json["Proc"].toInt(), 1);
    EXPECT_EQ(r.json["Func"].toInt(), 1);

    r = runCli(f.base() << "view" << f.project << "modutil.bas" << "Sub Main ()");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["text"].toString(), "Sub Main ()\n    Counter = 0\nEnd Sub");
    // The header and the End Sub line are counted too: one line of body gives 3.
    EXPECT_EQ(r.json["LineCount"].toInt(), 3);
    EXPECT_EQ(r.json["panel2"].toString(), "Lines:  3");

    // Yes to everything: the open-time question creates the compare files, then the update refreshes
    // the form's copy and writes its compare list; a scan then finds nothing; an edit is found.
    r = runCli(f.base("yes") << "update" << f.project << "frmmain.frm");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_TRUE(f.dir.exists("frmMain.fld"));
    EXPECT_TRUE(f.dir.exists("frmMain.fsf"));
    // The command named only the form. The module's compare file comes from the Yes to the
    // open-time question, which covers the whole project.
    EXPECT_TRUE(f.dir.exists("MODUTIL.Bld"));
    QStringList texts;
    for (const auto& m : r.json["messages"].toArray()) texts << m.toObject()["text"].toString();
    // Two questions, each followed by its report: texts[0] is the offer to create the files, [1]
    // its result, [2] the update question and [3] its result. A further prompt anywhere in the run
    // would shift these indexes.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[1], "File creation complete.");
    // The path as it is on disk, not upper-cased.
    EXPECT_EQ(texts[2], "Update " + f.dir.file("frmMain.fld") + "?");
    EXPECT_EQ(texts[3], "UpDate complete.");

    // This run uses the default answer again, so it compares against the copy that the update
    // above has just left.
    r = runCli(f.base() << "scan" << f.project << "frmmain.frm");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.json["changed"].toArray().isEmpty());
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), "No changes or additions.");

    QByteArray src = f.dir.read("FRMMAIN.FRM");
    // Only a body line is edited and the compare file is left alone, so the function is found
    // under its old header with different text and reported as changed.
    src.replace("Total = a + 1", "Total = a + 2");
    f.dir.write("FRMMAIN.FRM", src);
    r = runCli(f.base() << "scan" << f.project << "frmmain.frm");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["changed"].toArray(), QJsonArray({"Private Function Total (a As Integer) As Long"}));
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), "1 File has changed.");
}

TEST(Cli, ErrorsAreClearWithTheirExitStatus) {
    Fixture f;
    // Status 2 means the command line itself is wrong: an unknown or absent command, a missing
    // argument or a bad option value. Status 1 means a well-formed command could not do its work.
    // The last field is just a part of the expected error text, so the rest of the wording may
    // change freely.
    struct { QStringList args; int code; const char* says; } cases[] = {
        {{"--settings", f.settings, "project", f.dir.file("nothere.vbp")}, 1, "cannot open project"},
        {{"--settings", f.settings, "procs", f.project, "nosuch.frm"}, 1, "no such file"},
        {{"--settings", f.settings, "project"}, 2, "usage"},
        {{"--settings", f.settings, "frobnicate"}, 2, "unknown command"},
        {{"--answer", "maybe", "settings"}, 2, "--answer"},
        {{"--date", "15/12/2026", "settings"}, 2, "--date"},
        {{}, 2, "no command"},
    };
    for (const auto& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.err.contains(c.says)) << qPrintable(r.err);
    }
}

// A project file that is not text is refused as the window refuses it: the reason in the record's
// messages and on standard error, exit status 1.
TEST(Cli, AProjectThatIsNotTextSaysWhy) {
    Fixture f;
    // The length must be given because the data holds a zero byte: 8 for "Type=Exe", 2 for the
    // line end and 3 binary bytes make 13. Without it the array would end at the zero, after 10
    // bytes of plain text, and the refusal would not be tested.
    const QString bin = f.dir.write("BIN.vbp", QByteArray("Type=Exe\r\n\0\x01\x02", 13));
    for (const char* command : {"project", "procs"}) {
        SCOPED_TRACE(command);
        QStringList args = f.base() << command << bin;
        // procs takes a file name after the project, and project does not. The name is never
        // looked up here, since opening the project fails first.
        if (QLatin1String(command) == QLatin1String("procs")) args << "frmmain.frm";
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("cannot open project: " + bin + ": This is not a text file.")) << qPrintable(r.err);
        const QJsonArray messages = r.json["messages"].toArray();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].toObject()["title"].toString(), "File Error");
        // The record holds both lines of the message, while the check on standard error above
        // looks for the first line after the path.
        EXPECT_EQ(messages[0].toObject()["text"].toString(), "This is not a text file.\nFiles must be saved as text.");
    }
    const CliRun gone = runCli(f.base() << "project" << f.dir.file("gone.vbp"));
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_TRUE(gone.err.contains(": The selected file could not be found.")) << qPrintable(gone.err);
}

// Copies of the program opening projects at the same moment each make theirs the newest, and the
// list they leave names every project once.
TEST(Cli, ProjectsOpenedAtOnceAreListedOnce) {
    Fixture f;
    const QString other = f.dir.write("Other.vbp", crlf({"Type=Exe", "Module=modUtil; MODUTIL.BAS"}));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Each round starts with no stored list. Otherwise entries left by the round before could
        // stand in for one that was lost in this round.
        QFile::remove(f.settings);
        // QProcess can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < 4; ++i) {
            runs.push_back(std::make_unique<QProcess>());
            // start() does not wait for the program to end, so the four runs can overlap. Runs 0
            // and 2 open f.project, 1 and 3 open the other, so each project is recorded twice and
            // both a lost entry and a duplicate can show.
            runs.back()->start(qEnvironmentVariable("VARNEL32_CLI"),
                               f.base() << "project" << (i % 2 ? other : f.project));
        }
        // All the runs must have ended before the store is read, or the list could still change.
        for (auto& p : runs) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
        }
        QStringList recent;
        v32::SettingsStore store(f.settings);
        // Four runs could leave up to four entries if repeats were kept, so four slots are read.
        // An unused slot gives the empty default, which is removed below.
        for (int k = 1; k <= 4; ++k)
            recent << store.ReadSetting(v32::kAppName, "Project", QStringLiteral("LastProj%1").arg(k), QString());
        recent.removeAll(QString());
        // Which run finishes last varies, so the order of the list is not fixed. Sorting leaves
        // only the content to compare: a lost project would give one entry, a repeated one three
        // or more. The expected list has to be in sorted order as well.
        recent.sort();
        EXPECT_EQ(recent, (QStringList{f.project, other}));
    }
}
