// varnel32-cli on procedures that were once missed: Friend and Static procedures, and procedures
// whose header a comment quotes. The scan, the listings and the print records all see them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "CliFixture.h"

using namespace v32test;

namespace {

// A class with every kind of prefix, and its compare file taken before two of its procedures changed.
struct FriendFixture {
    // Stays ahead of settings, whose initializer calls dir.file(): members are initialized in
    // declaration order.
    TempDir dir;
    QString settings = dir.file("settings.ini");
    QString project;
    FriendFixture() {
        project = dir.write("Shop.vbp", crlf({"Type=Exe", "Class=CItem; CItem.cls"}));
        const std::initializer_list<const char*> before = {
            "VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END", "Attribute VB_Name = \"CItem\"",
            "Private mN As Long", "Public Function Total() As Long", "    Total = mN", "End Function",
            "Friend Function Size() As Long", "    Size = 1", "End Function", "Private Sub Reset()", "    mN = 0",
            "End Sub", "Public Static Sub Count()", "    mN = mN + 1", "End Sub", "Friend Property Get N() As Long",
            "    N = mN", "End Property"};
        dir.write("CItem.cld", crlf(before));
        QByteArray now = crlf(before);
        // Each replaced text occurs once, so the source differs from the compare file in the
        // bodies of Size and Count alone. The headers stay the same, which makes both of them
        // changed procedures rather than new ones.
        now.replace("    Size = 1", "    Size = 2").replace("    mN = mN + 1", "    mN = mN + 2");
        dir.write("CItem.cls", now);
    }
    QStringList base() const { return {"--settings", settings, "--answer", "no", "--date", "2026-12-05"}; }
};

// Joins the texts of all pages into one list and loses the page boundaries, so tests that care
// where a line is printed index the pages themselves.
QStringList allTexts(const QJsonObject& record) {
    QStringList out;
    for (const auto& page : record["pages"].toArray()) out << textsOf(page.toObject());
    return out;
}

}  // namespace

TEST(CliProcedures, FriendAndStaticProceduresAreListedScannedAndPrinted) {
    FriendFixture f;
    CliRun r = runCli(f.base() << "procs" << f.project << "citem.cls");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    // The comparison is exact, order included: after "(declarations)" the entries sort by the
    // whole header, prefix and all, so both Friend procedures come before Private Sub Reset().
    EXPECT_EQ(r.json["entries"].toArray(),
              QJsonArray({"(declarations)", "Friend Function Size() As Long", "Friend Property Get N() As Long",
                          "Private Sub Reset()", "Public Function Total() As Long", "Public Static Sub Count()"}));
    // Proc counts the Subs (Reset and Count), Func the functions (Total and Size) and Prop the one
    // property: five in all, with the declarations in none of them.
    EXPECT_EQ(r.json["Proc"].toInt(), 2);
    EXPECT_EQ(r.json["Func"].toInt(), 2);
    EXPECT_EQ(r.json["Prop"].toInt(), 1);

    r = runCli(f.base() << "scan" << f.project << "citem.cls");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["changed"].toArray(), QJsonArray({"Friend Function Size() As Long", "Public Static Sub Count()"}));
    // The number counts changed procedures, whatever the wording says: a single class was scanned
    // and the result is 2.
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), "2 Files have changed.");

    // The changes packet: the two procedures, each under its own header.
    const QString changes = f.dir.file("changes.json");
    r = runCli(f.base() << "print" << f.project << "--mode" << "changes" << "--output" << changes);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["changes"].toArray()[0].toObject()["entries"].toArray(),
              QJsonArray({"Friend Function Size() As Long", "Public Static Sub Count()"}));
    const QJsonArray pages = readJson(changes)["pages"].toArray();
    ASSERT_EQ(pages.size(), 3);
    // Page 0 comes before the procedures, Size is on page 1 and Count on page 2. "    mN = 0" is
    // the body of Reset, which follows Size in the source, so finding it on page 1 would mean that
    // Size ran on past its End Function.
    EXPECT_TRUE(textsOf(pages[1].toObject()).contains("    Size = 2"));
    EXPECT_FALSE(textsOf(pages[1].toObject()).contains("    mN = 0"));
    EXPECT_TRUE(textsOf(pages[2].toObject()).contains("    mN = mN + 2"));

    // The index lists them in their groups, after the procedures with the older prefixes.
    const QString index = f.dir.file("index.json");
    r = runCli(f.base() << "print" << f.project << "--mode" << "index" << "--output" << index);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    QStringList listed = allTexts(readJson(index));
    // Entries are indented by ten spaces; the filter drops every text with a smaller indent, so
    // only the entries and their order are compared.
    listed = listed.filter(QRegularExpression("^ {10}"));
    EXPECT_EQ(listed, (QStringList{"          Declarations", "          Public Function Total() As Long",
                                   "          Friend Function Size() As Long", "          Friend Property Get N() As Long",
                                   "          Private Sub Reset()", "          Public Static Sub Count()"}));

    // Printing every entry puts every procedure on a page of its own, under its own name.
    const QString code = f.dir.file("code.json");
    r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "citem.cls" << "--all"
                        << "--output" << code);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QJsonArray codePages = readJson(code)["pages"].toArray();
    // One page for the declarations and one for each of the five procedures. Size is on page 1,
    // its place in the procs listing; by the same order page 3 is Reset, where Size's body must
    // not turn up.
    ASSERT_EQ(codePages.size(), 6);
    EXPECT_TRUE(textsOf(codePages[1].toObject()).contains("Friend Function Size() As Long"));
    EXPECT_FALSE(textsOf(codePages[3].toObject()).contains("    Size = 2"));
}

// A comment that quotes a header is not the procedure: print, view and scan go by the header line.
TEST(CliProcedures, CommentQuotingAHeaderHidesNothing) {
    TempDir dir;
    const QString project = dir.write("P.vbp", crlf({"Module=M; m.bas"}));
    // The first place where the text "Sub D()" occurs is the comment above Sub C. A plain text
    // search would stop there and take C's lines for D's; the real header comes four lines later.
    const std::initializer_list<const char*> module = {"Sub P()", "End Sub", "' see Sub D() below", "Sub C()",
                                                        "End Sub", "' for D", "Sub D()", "    x = 1", "End Sub"};
    dir.write("m.bas", crlf(module));
    // The compare file differs from the module in D's body only, so the scan at the end has
    // exactly one procedure to report.
    QByteArray old = crlf(module);
    old.replace("    x = 1", "    x = 0");
    dir.write("m.bld", old);
    const QStringList base{"--settings", dir.file("s.ini"), "--date", "2026-12-05"};

    const QString out = dir.file("d.json");
    // The copy is needed because << appends to its left operand and base is const, shared by the
    // three runs.
    CliRun r = runCli(QStringList(base) << "print" << project << "--mode" << "code" << "--file" << "m.bas"
                                        << "--entry" << "Sub D()" << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QStringList texts = allTexts(readJson(out));
    EXPECT_TRUE(texts.contains("Sub D()"));
    EXPECT_TRUE(texts.contains("    x = 1"));
    EXPECT_FALSE(texts.contains("' see Sub D() below"));

    r = runCli(QStringList(base) << "view" << project << "m.bas" << "Sub D()");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    // The text starts at the header, so the comment "' for D" just above it is left out, and the
    // lines are joined by a bare \n with none after End Sub.
    EXPECT_EQ(r.json["text"].toString(), "Sub D()\n    x = 1\nEnd Sub");

    r = runCli(QStringList(base) << "scan" << project << "m.bas");
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["changed"].toArray(), QJsonArray({"Sub D()"}));
}
