// varnel32-cli print: the record, PDF output, progress, jobs that print nothing, and usage.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "CliFixture.h"

using namespace v32test;

// Selects two of the form's three entries, so the job has two pages where --all gives three. The
// checks go from the JSON answer on standard output, to the progress on standard error, to the
// record file itself, down to the position of single items.
TEST(CliPrint, CodeToARecord) {
    Fixture f;
    const QString out = f.dir.file("code.json");
    // The fixed --date makes the last text of a page predictable: 2026-12-05 is drawn as
    // 05-Dec-2026. An entry is named by its whole header line, with the space before the
    // parenthesis, as the source has it.
    const CliRun r = runCli(f.base() << "--date" << "2026-12-05" << "print" << f.project << "--mode" << "code"
                                     << "--file" << "frmmain.frm" << "--entry" << "Private Sub cmdGo_Click ()"
                                     << "--entry" << "Private Function Total (a As Integer) As Long" << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["output"].toString(), out);
    EXPECT_EQ(r.json["pages"].toInt(), 2);
    EXPECT_EQ(r.json["PageCount"].toInt(), 2);
    EXPECT_TRUE(r.json["confirmation"].toString().startsWith("H1: ")) << qPrintable(r.json["confirmation"].toString());
    EXPECT_TRUE(r.json["confirmation"].toString().endsWith("\n[YES] to continue.\n[NO] to change."));
    // The confirmation is answered Yes whatever --answer says; the compare question after it is not.
    const QJsonArray messages = r.json["messages"].toArray();
    // Guards the index below. Since messages[1] must be answered Yes and the last message No, they
    // cannot be the same one, so the test passes only with three messages or more.
    ASSERT_GE(messages.size(), 2);
    EXPECT_EQ(messages[1].toObject()["title"].toString(), "Your Header and Footer are set as follows:");
    EXPECT_EQ(messages[1].toObject()["buttons"].toString(), "YesNoCancel");
    EXPECT_EQ(messages[1].toObject()["answer"].toString(), "Yes");
    EXPECT_EQ(messages.last().toObject()["answer"].toString(), "No");
    // The newline is part of the match, so that "Printing Page 1" is not satisfied by a line for
    // page 10 or later.
    EXPECT_TRUE(r.err.contains("Printing Page 1\n") && r.err.contains("Printing Page 2\n")) << qPrintable(r.err);
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), "Printed to " + out);

    const QJsonObject record = readJson(out);
    EXPECT_EQ(record["surface"].toString(), "record");
    // The record's units are 1440 to the inch: 11520 by 15120 is an area of 8 by 10.5 inches.
    EXPECT_EQ(record["width"].toInt(), 11520);
    EXPECT_EQ(record["height"].toInt(), 15120);
    const QJsonArray pages = record["pages"].toArray();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].toObject()["number"].toInt(), 1);
    // Total comes first although cmdGo_Click leads both on the command line and in the source, so
    // page order follows neither. The texts run header, entry title, source lines, footer date;
    // the title is the procedure header cut before its parenthesis, which leaves the trailing
    // space. The file name is in lower case, though the disk has FRMMAIN.FRM and the project
    // frmMain.frm.
    EXPECT_EQ(textsOf(pages[0].toObject()),
              (QStringList{"frmmain.frm", "Private Function Total ", "Private Function Total (a As Integer) As Long",
                           "    Total = a + 1", "End Function", "05-Dec-2026"}));
    const QJsonObject first = pages[0].toObject()["items"].toArray()[0].toObject();
    // The file name is set flush right: its 11 characters count 120 units each, so it starts at
    // 11520 - 1320 = 10200 and ends exactly at the right edge.
    EXPECT_EQ(first["x"].toInt(), 11520 - 11 * 120);
    EXPECT_EQ(first["y"].toInt(), 0);
    EXPECT_EQ(first["font"].toString(), "Arial");
    EXPECT_EQ(first["size"].toInt(), 10);
    EXPECT_TRUE(first["bold"].toBool());
    EXPECT_FALSE(first["italic"].toBool());
    EXPECT_EQ(first["color"].toInt(), 0);
    // Found by its place in the drawing order, so anything newly drawn before it shifts this
    // index. The rule runs from the left margin, 1152 units or 0.8 inch, to the right edge.
    const QJsonObject rule = pages[0].toObject()["items"].toArray()[2].toObject();
    EXPECT_EQ(rule["kind"].toString(), "line");
    EXPECT_EQ(rule["width"].toInt(), 6);
    EXPECT_EQ(rule["x1"].toInt(), 1152);
    EXPECT_EQ(rule["x2"].toInt(), 11520);
}

// Each mode is run to a PDF and one telling phrase is looked for in the text that pdftotext
// extracts. The cases are chosen to fit on one page; code needs --continuous for that, as
// otherwise each entry starts its own page. The index is expected to show MODUTIL.BAS, the
// project's spelling, and not modutil.bas as on the disk.
TEST(CliPrint, EveryModeToPdf) {
    struct Case {
        const char* mode;
        QStringList extra;
        const char* contains;
    } cases[] = {
        {"code", {"--file", "modutil.bas", "--all", "--continuous"}, "Counter = 0"},
        {"index", {}, "MODUTIL.BAS"},
        {"project", {}, "Project File"},
        {"objects", {"--file", "frmmain.frm"}, "Object file."},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that no settings or output of one mode can reach the
        // next.
        Fixture f;
        const QString out = f.dir.file(QStringLiteral("%1.pdf").arg(c.mode));
        const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << c.mode << c.extra << "--output" << out);
        ASSERT_EQ(r.exitCode, 0) << c.mode << qPrintable(r.err);
        EXPECT_EQ(r.json["output"].toString(), out);
        EXPECT_EQ(r.json["pages"].toInt(), 1) << c.mode;
        QProcess text;
        text.start("pdftotext", {"-layout", out, "-"});
        // Also fails when pdftotext is not installed, since a process that never started does not
        // finish.
        ASSERT_TRUE(text.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(c.contains)) << c.mode;
    }
}

// The form lacks the VERSION line and the form block that the fixture's own form has, which makes
// the program ask whether to go on. The "no" that base() passes as the answer then cancels the
// job, and a cancelled job exits with 1.
TEST(CliPrint, DiscardedJobWritesNothing) {
    Fixture f;
    f.dir.write("odd.frm", crlf({"Attribute VB_Name = \"Odd\"", "Sub A ()", "End Sub"}));
    f.dir.write("Odd.vbp", crlf({"Form=odd.frm"}));
    const QString out = f.dir.file("odd.pdf");
    const CliRun r = runCli(f.base() << "print" << f.dir.file("Odd.vbp") << "--mode" << "code" << "--file" << "odd.frm"
                                     << "--all" << "--output" << out);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Nothing was printed: the job was cancelled.")) << qPrintable(r.err);
    // An absent or null "output" reads as an empty string too, so this holds however the answer
    // expresses that there is no file.
    EXPECT_EQ(r.json["output"].toString(), QString());
    EXPECT_EQ(r.json["pages"].toInt(), 0);
    // The question is searched for by its text, so other messages may come before or after it.
    bool asked = false;
    for (const auto& m : r.json["messages"].toArray())
        asked = asked || m.toObject()["text"].toString() == "This may not be a valid VB3 or VB4 file.";
    EXPECT_TRUE(asked);
    EXPECT_FALSE(QFileInfo::exists(out));
    // The wide pattern and the hidden files also catch a partly written file left under a
    // temporary name, such as one with a suffix after .pdf or a leading dot.
    EXPECT_TRUE(QDir(f.dir.path()).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// Without --entry or --all a code job has no pages, yet it succeeds with exit status 0, unlike a
// cancelled one.
TEST(CliPrint, NothingSelected) {
    Fixture f;
    const QString out = f.dir.file("none.json");
    CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "modutil.bas"
                               << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["pages"].toInt(), 0);
    EXPECT_TRUE(readJson(out)["pages"].toArray().isEmpty());
    // The record was written, so the report names it; an empty PDF is not written and is not named.
    EXPECT_EQ(r.json["output"].toString(), out);
    EXPECT_EQ(r.json["status"].toArray().at(0).toString(), "Printed to " + out);
    const QString pdf = f.dir.file("none.pdf");
    r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "modutil.bas"
                        << "--output" << pdf);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["output"].toString(), "");
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // With --continuous and no --file, the same empty selection gives one page instead of none. It
    // is written over the record of the first run.
    r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--continuous" << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["pages"].toInt(), 1);  // header and footer only
    EXPECT_TRUE(r.json["confirmation"].toString().contains("Continuous print is: ON"));
}

// A listed file that cannot be read when the job starts: its page with the header and footer is
// still written, the reason is in the messages and on standard error, and the exit status says the
// file was not printed.
TEST(CliPrint, SourceThatCannotBeReadIsNamedWithItsReason) {
    Fixture f;
    // Listed (a plain file), but larger than any source is read (sparse: it takes no room on disk).
    const QString project = f.dir.write("Big.vbp", "Module=Big; big.bas\r\n");
    f.dir.write("big.bas", "");
    // The shift binds before the |, so the size is 2^30 + 1 = 1073741825 bytes, one more than 1
    // GiB.
    ASSERT_TRUE(QFile(f.dir.file("big.bas")).resize(qint64(1) << 30 | 1));
    const QString out = f.dir.file("big.json");
    const CliRun r = runCli(f.base() << "print" << project << "--mode" << "code" << "--file" << "big.bas"
                                     << "--continuous" << "--output" << out);
    EXPECT_EQ(r.exitCode, 1);
    // The progress lines come earlier on standard error, so only the last line is compared.
    // Without trimmed() the closing newline would make the last element of the split empty.
    EXPECT_EQ(r.err.trimmed().split('\n').last(), "varnel32-cli: big.bas could not be read: File too large.");
    EXPECT_EQ(r.json["pages"].toInt(), 1);
    const QJsonArray pages = readJson(out)["pages"].toArray();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(textsOf(pages[0].toObject()).contains("big.bas"));
    QStringList errors;
    for (const auto& m : r.json["messages"].toArray())
        if (m.toObject()["title"] == "Print Error") errors << m.toObject()["text"].toString();
    // The error must be reported exactly once, and the index below needs it to be there.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("big.bas could not be read: File too large.\n")) << qPrintable(errors[0]);
}

// Every page count a job reaches shows on standard error, the last one included.
TEST(CliPrint, ProgressReachesTheJobsPageCount) {
    Fixture f;
    // A procedure of 152 lines, long enough to run over several pages. With --continuous the
    // entries share pages, which brings the job from 4 pages down to 3.
    QByteArray module = crlf({"Attribute VB_Name = \"modLong\"", "Sub Long1 ()"});
    for (int i = 0; i < 150; ++i) module += QByteArray("    n = ") + QByteArray::number(i) + "\r\n";
    f.dir.write("modlong.bas", module + "End Sub\r\n");
    // The form is listed as well because the objects case below needs a form to print.
    const QString project = f.dir.write("Long.vbp", crlf({"Form=frmMain.frm", "Module=modLong; modlong.bas"}));
    struct Case {
        const char* mode;
        QStringList extra;
        int pages;
    } cases[] = {
        {"code", {"--file", "modlong.bas", "--all"}, 4},
        {"code", {"--file", "modlong.bas", "--all", "--continuous"}, 3},
        {"index", {}, 1},
        {"objects", {"--file", "frmmain.frm"}, 1},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(f.base() << "print" << project << "--mode" << c.mode << c.extra << "--output"
                                         << f.dir.file("long.json"));
        ASSERT_EQ(r.exitCode, 0) << c.mode << qPrintable(r.err);
        EXPECT_EQ(r.json["PageCount"].toInt(), c.pages) << c.mode << qPrintable(c.extra.join(' '));
        QStringList expected;
        for (int n = 1; n <= c.pages; ++n) expected << QStringLiteral("Printing Page %1").arg(n);
        // Only the progress lines are kept, and they are compared as one list. A number that is
        // missing, repeated or out of order therefore fails, not just a wrong total: 3 pages must
        // give exactly 1, 2, 3.
        const QStringList reported = r.err.split('\n').filter(QRegularExpression("^Printing Page "));
        EXPECT_EQ(reported.join(", "), expected.join(", ")) << c.mode << qPrintable(c.extra.join(' '));
    }
}

// Exit status 2 means the command line itself was refused, 1 that it was understood but could not
// be carried out. Each case also names a part of the message it expects; those ending in a newline
// fix the end of the message too.
TEST(CliPrint, UsageAndFailures) {
    Fixture f;
    // A folder whose name ends in .pdf passes the check of the extension and so reaches the later
    // one for folders, with status 1. The plain folder path in the table is already refused for
    // its extension, with status 2.
    QDir(f.dir.path()).mkdir("folder.pdf");
    struct Case {
        QStringList args;
        int code;
        QString says;
    } cases[] = {
        {{"print", f.project, "--output", f.dir.file("x.pdf")}, 2, "--mode"},
        {{"print", f.project, "--mode", "code"}, 2, "--output or --printer"},
        {{"print", f.project, "--mode", "code", "--output", f.dir.file("x.pdf"), "--printer", "p"}, 2, "--output or --printer"},
        {{"print", f.project, "--mode", "code", "--output", f.dir.file("x.txt")}, 2, ".pdf or a .json"},
        {{"print", f.project, "--mode", "pages", "--output", f.dir.file("x.pdf")}, 2, "--mode"},
        {{"print", f.project, "--mode", "code", "--file", "modutil.bas", "--entry", "Sub Nope ()", "--output",
          f.dir.file("x.pdf")}, 1, "no such entry"},
        {{"print", f.dir.file("none.vbp"), "--mode", "index", "--output", f.dir.file("x.pdf")}, 1, "cannot open project"},
        // Objects is offered for a clicked form or class file only, as in the window.
        {{"print", f.project, "--mode", "objects", "--output", f.dir.file("x.json")}, 2, "--mode objects needs --file"},
        {{"print", f.project, "--mode", "objects", "--file", "modutil.bas", "--output", f.dir.file("x.json")}, 2,
         "--mode objects needs --file"},
        {{"print", f.project, "--mode", "index", "--printer", "no-such-printer-here"}, 1,
         "Nothing was printed: There is no printer named no-such-printer-here.\n"},
        {{"print", f.project, "--mode", "index", "--output", f.dir.file("no/such/folder/x.pdf")}, 1,
         "Nothing was printed: " + f.dir.file("no/such/folder/x.pdf") + " cannot be written: its folder does not exist.\n"},
        {{"print", f.project, "--mode", "index", "--output", f.dir.path()}, 2, ".pdf or a .json"},
        {{"print", f.project, "--mode", "index", "--output", f.dir.file("folder.pdf")}, 1,
         "Nothing was printed: " + f.dir.file("folder.pdf") + " cannot be written: it is a folder.\n"},
        // A record is checked before the job as a PDF is, not only when the job has been built.
        {{"print", f.project, "--mode", "index", "--output", f.dir.file("no/such/folder/x.json")}, 1,
         "Nothing was printed: " + f.dir.file("no/such/folder/x.json") + " cannot be written: its folder does not exist.\n"},
    };
    for (const Case& c : cases) {
        // The settings option comes before the command word and keeps the run on the fixture's own
        // settings file.
        const CliRun r = runCli(QStringList{"--settings", f.settings} << c.args);
        EXPECT_EQ(r.exitCode, c.code) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.err.contains(c.says)) << qPrintable(r.err);
    }
    // Checked once after the loop: none of the cases that name x.pdf in the fixture's folder may
    // have left it behind.
    EXPECT_FALSE(QFileInfo::exists(f.dir.file("x.pdf")));
}
