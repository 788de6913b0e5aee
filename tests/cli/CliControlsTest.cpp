// User controls, property pages, user documents and designers through varnel32-cli: read, listed,
// viewed, scanned after an edit, and printed in every mode on the recording surface.
#include <gtest/gtest.h>

#include <QFile>

#include "CliFixture.h"

using namespace v32test;

namespace {

// Every text item of a record, page after page.
QStringList recordTexts(const QString& path) {
    // The order is that of the record, pages first and then the items on each. Items of another
    // kind are skipped, so the exact lists expected below concern text only.
    QStringList out;
    for (const auto& page : readJson(path)["pages"].toArray())
        for (const auto& item : page.toObject()["items"].toArray())
            if (item.toObject()["kind"] == "text") out << item.toObject()["text"].toString();
    return out;
}

// A value that is absent or not an array gives an empty list.
QStringList strings(const QJsonValue& v) {
    QStringList out;
    for (const auto& s : v.toArray()) out << s.toString();
    return out;
}

// The description has Object lines before its Begin, a BeginProperty block and controls nested two
// deep, so it closes only at the third End. EndProperty does not count as one. The code after it
// has five entries: the declarations, two property procedures and two Subs.
const QByteArray kControl = crlf({
    "VERSION 5.00",
    "Object = \"{6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.3#0\"; \"COMCTL32.OCX\"",
    "Object = \"{3B7C8863-D78F-101B-B9B5-04021C009402}#1.2#0\"; \"RICHTX32.OCX\"",
    "Begin VB.UserControl Gauge ",
    "   ClientHeight    =   1200",
    "   BeginProperty Font ",
    "      Name            =   \"Arial\"",
    "   EndProperty",
    "   Picture         =   \"Gauge.ctx\":0000",
    "   Begin ComctlLib.ProgressBar barLevel ",
    "      Height          =   375",
    "      Begin VB.Label lblValue ",
    "         Caption         =   \"0\"",
    "      End",
    "   End",
    "End",
    "Attribute VB_Name = \"Gauge\"",
    "Option Explicit",
    "Private mValue As Long",
    "",
    "Public Property Get Value() As Long",
    "    Value = mValue",
    "End Property",
    "",
    "Public Property Let Value(ByVal NewValue As Long)",
    "    mValue = NewValue",
    "    ShowValue",
    "End Property",
    "",
    "Private Sub UserControl_Resize()",
    "    barLevel.Width = UserControl.ScaleWidth",
    "End Sub",
    "",
    "Private Sub ShowValue()",
    "    lblValue.Caption = CStr(mValue)",
    "End Sub",
});

// Two entries, the declarations and one property procedure. The compare list sizes checked later
// depend on this count.
const QByteArray kClass = crlf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END",
                                "Attribute VB_Name = \"GaugeModel\"", "Private mLimit As Long", "",
                                "Public Property Get Limit() As Long", "    Limit = mLimit", "End Property"});

// A form, a class, and one file of each new kind; the class and the user control share their stem.
struct ControlsProject {
    // The folder must stay declared before the settings path, whose initializer uses it.
    TempDir dir;
    QString settings = dir.file("settings.ini");
    QString project;
    ControlsProject() {
        // Six of these lines name sources that exist and Missing.ctl names one that does not.
        // RelatedDoc also ends in .ctl, but it is the key before the equals sign that decides, so
        // it is neither a source nor a missing file.
        project = dir.write("Gauges.vbp",
                            crlf({"Type=Control", "Form=frmMain.frm", "Class=GaugeModel; Gauge.cls", "UserControl=Gauge.ctl",
                                  "PropertyPage=ppgGauge.pag", "UserDocument=docReport.dob", "Designer=deData.dsr",
                                  "UserControl=Missing.ctl", "RelatedDoc=..\\notes\\Gauge.ctl", "ResFile32=\"Gauge.res\"",
                                  "Name=\"Gauges\""}));
        dir.write("frmMain.frm", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"", "End",
                                       "Attribute VB_Name = \"frmMain\"", "Private Sub Form_Load()", "End Sub"}));
        dir.write("Gauge.cls", kClass);
        dir.write("Gauge.ctl", kControl);
        dir.write("ppgGauge.pag", crlf({"VERSION 5.00", "Begin VB.PropertyPage ppgGauge ", "   Caption = \"Gauge\"",
                                        "   Begin VB.TextBox txtValue ", "      Text = \"0\"", "   End", "End",
                                        "Attribute VB_Name = \"ppgGauge\"", "Private Sub PropertyPage_ApplyChanges()",
                                        "    SelectedControls(0).Value = Val(txtValue.Text)", "End Sub"}));
        dir.write("docReport.dob",
                  crlf({"VERSION 5.00", "Begin VB.UserDocument docReport ", "   ClientHeight = 3000",
                        "   Begin VB.CommandButton cmdPrint ", "      BeginProperty Font ", "         Name = \"Tahoma\"",
                        "      EndProperty", "   End", "End", "Attribute VB_Name = \"docReport\"",
                        "Public Function PrintReport() As Boolean", "    PrintReport = True", "End Function"}));
        // A designer's Begin carries a GUID where the other kinds have a class name, and the
        // connection is a property block. Both have to be taken as description.
        dir.write("deData.dsr",
                  crlf({"VERSION 5.00", "Begin {0A1B2C3D-1111-2222-3333-444455556666} deData ", "   ClientHeight = 3000",
                        "   NumConnections = 1", "   BeginProperty Connection1 ", "      ConnectionName = \"cnLedger\"",
                        "   EndProperty", "End", "Attribute VB_Name = \"deData\"", "Option Explicit",
                        "Private Sub DataEnvironment_Initialize()", "    cnLedger.ConnectionTimeout = 5", "End Sub"}));
        // Binary companions beside their sources.
        dir.write("Gauge.ctx", QByteArray("\xFF\x00\x01Sub Hidden()\r\nEnd Sub\r\n", 24));
        // The length is given because the second byte is zero, where a length taken from the text
        // would stop. The Sub line behind it would show up in the index if companions were read as
        // sources.
        dir.write("deData.dca", QByteArray("\xFE\x00Sub Cached()\r\nEnd Sub\r\n", 22));
    }
    // The fixed date makes the printed footer predictable ("05-Dec-2026"). With the answer "no"
    // the compare question creates no files, so tests that need compare files pass "yes".
    QStringList base(const char* answer = "no") const {
        return {"--settings", settings, "--answer", answer, "--date", "2026-12-05"};
    }
    QByteArray bytes(const QString& name) const {
        QFile f(dir.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

}  // namespace

TEST(CliControls, ProjectCountsListsAndMarksControls) {
    ControlsProject p;
    const CliRun r = runCli(p.base() << "project" << p.project);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    // Six files are one form, one class and four controls: .ctl, .pag, .dob and .dsr share one
    // count. The missing control is counted only in MissingCount.
    EXPECT_EQ(r.json["FileCount"].toInt(), 6);
    EXPECT_EQ(r.json["FrmCount"].toInt(), 1);
    EXPECT_EQ(r.json["ClsCount"].toInt(), 1);
    EXPECT_EQ(r.json["CtlCount"].toInt(), 4);
    EXPECT_EQ(r.json["KindPattern"].toString(), "101");
    EXPECT_EQ(r.json["MissingCount"].toInt(), 1);
    // This list keeps the order and the letter case of the project file, while the tab's list
    // further down is sorted and in lower case.
    EXPECT_EQ(strings(r.json["ProjectFileList"]),
              (QStringList{"frmMain.frm", "Gauge.cls", "Gauge.ctl", "ppgGauge.pag", "docReport.dob", "deData.dsr"}));
    QStringList marked;
    for (const auto& line : r.json["lines"].toArray())
        if (line.toObject()["marked"].toBool()) marked << line.toObject()["text"].toString();
    EXPECT_EQ(marked, QStringList{"UserControl=Missing.ctl"});
    // The two spaces before "marked" belong to the message and must match.
    EXPECT_EQ(r.json["status"].toArray()[0].toString(), "The 1  marked modules were not found.");

    const QJsonArray tabs = r.json["tabs"].toArray();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[1].toObject()["caption"].toString(), "Class Modules");
    const QJsonObject controls = tabs[2].toObject();
    EXPECT_EQ(controls["caption"].toString(), "Controls");
    EXPECT_EQ(controls["label"].toString(), "Ctl");
    EXPECT_EQ(controls["count"].toInt(), 4);
    EXPECT_EQ(strings(controls["files"]), (QStringList{"dedata.dsr", "docreport.dob", "gauge.ctl", "ppggauge.pag"}));
}

TEST(CliControls, ProceduresAndDeclarationsSkipTheDescription) {
    ControlsProject p;
    const CliRun procs = runCli(p.base() << "procs" << p.project << "gauge.ctl");
    ASSERT_EQ(procs.exitCode, 0) << qPrintable(procs.err);
    // The entries are sorted, not in file order: ShowValue comes last in the source but directly
    // after the declarations here.
    EXPECT_EQ(strings(procs.json["entries"]),
              (QStringList{"(declarations)", "Private Sub ShowValue()", "Private Sub UserControl_Resize()",
                           "Public Property Get Value() As Long", "Public Property Let Value(ByVal NewValue As Long)"}));
    // Subs and property procedures are counted apart, and the declarations in neither: five
    // entries, two and two.
    EXPECT_EQ(procs.json["Proc"].toInt(), 2);
    EXPECT_EQ(procs.json["Prop"].toInt(), 2);

    // The Object lines before the Begin and a designer's Begin {GUID} are all description.
    struct Case {
        const char* file;
        const char* text;
    } cases[] = {
        {"gauge.ctl", "(Declarations)\nAttribute VB_Name = \"Gauge\"\nOption Explicit\nPrivate mValue As Long\n"},
        {"dedata.dsr", "(Declarations)\nAttribute VB_Name = \"deData\"\nOption Explicit"},
        {"docreport.dob", "(Declarations)\nAttribute VB_Name = \"docReport\""},
    };
    // The text runs from the first line after the description to the first procedure. The blank
    // line before the first procedure of gauge.ctl is kept, hence the final newline; in dedata.dsr
    // the procedure follows at once, so there is none.
    for (const Case& c : cases) {
        const CliRun r = runCli(p.base() << "view" << p.project << c.file << "(declarations)");
        ASSERT_EQ(r.exitCode, 0) << c.file << qPrintable(r.err);
        EXPECT_EQ(r.json["text"].toString(), QString::fromLatin1(c.text)) << c.file;
        for (const auto& m : r.json["messages"].toArray())  // only the compare question of the opening
            EXPECT_EQ(m.toObject()["title"].toString(), "Compare File") << c.file;
    }
    // A procedure is shown without a heading line, from its first line to its End Sub, with the
    // indentation kept and no newline at the end.
    const CliRun view = runCli(p.base() << "view" << p.project << "ppggauge.pag" << "Private Sub PropertyPage_ApplyChanges()");
    EXPECT_EQ(view.json["text"].toString(),
              "Private Sub PropertyPage_ApplyChanges()\n    SelectedControls(0).Value = Val(txtValue.Text)\nEnd Sub");
}

TEST(CliControls, ControlAndClassOfOneStemKeepTheirOwnCompareFiles) {
    ControlsProject p;
    // Answering Yes to the compare question creates every missing compare file.
    const CliRun open = runCli(p.base("yes") << "project" << p.project);
    ASSERT_EQ(open.exitCode, 0) << qPrintable(open.err);
    // The class gets .cld and the control .ctld, so two sources called Gauge do not overwrite each
    // other's compare file. Each of the other kinds has an ending of its own as well.
    EXPECT_EQ(p.bytes("Gauge.cld"), kClass);
    EXPECT_EQ(p.bytes("Gauge.ctld"), kControl);
    EXPECT_EQ(p.bytes("ppgGauge.pld"), p.bytes("ppgGauge.pag"));
    EXPECT_EQ(p.bytes("docReport.dold"), p.bytes("docReport.dob"));
    EXPECT_EQ(p.bytes("deData.dsld"), p.bytes("deData.dsr"));
    // This run answers "no" and so creates nothing: CompareOK can only be true because of the
    // files made by the run before.
    EXPECT_TRUE(runCli(p.base() << "project" << p.project).json["CompareOK"].toBool());

    // Updating each writes its own compare list; neither touches the other's files.
    for (const char* file : {"gauge.cls", "gauge.ctl"})
        ASSERT_EQ(runCli(p.base("yes") << "update" << p.project << file).exitCode, 0) << file;
    EXPECT_EQ(p.bytes("Gauge.cld"), kClass);
    EXPECT_EQ(p.bytes("Gauge.ctld"), kControl);
    // A compare list is made of 50-byte records with the entry's name from the third byte on. The
    // class has two entries and so 100 bytes, the control five and so 250.
    EXPECT_EQ(p.bytes("Gauge.csf").mid(2, 14), "(declarations)");
    EXPECT_EQ(p.bytes("Gauge.csf").size(), 2 * 50);
    EXPECT_EQ(p.bytes("Gauge.ctsf").size(), 5 * 50);

    // An edit of the control is found by its scan; the class of the same stem has none.
    QByteArray edited = kControl;
    // Only the body of ShowValue changes, while Gauge.ctld still holds the earlier text. The scan
    // must therefore name that one procedure and no other.
    edited.replace("lblValue.Caption = CStr(mValue)", "lblValue.Caption = Format$(mValue)");
    p.dir.write("Gauge.ctl", edited);
    const CliRun scan = runCli(p.base() << "scan" << p.project << "gauge.ctl");
    ASSERT_EQ(scan.exitCode, 0) << qPrintable(scan.err);
    EXPECT_EQ(strings(scan.json["changed"]), QStringList{"Private Sub ShowValue()"});
    // The class still equals its own compare file. A mix-up of the two Gauge files would show here
    // as changed entries.
    EXPECT_TRUE(strings(runCli(p.base() << "scan" << p.project << "gauge.cls").json["changed"]).isEmpty());
}

TEST(CliControls, PrintsCodeObjectsAndIndex) {
    ControlsProject p;
    const QString code = p.dir.file("code.json");
    ASSERT_EQ(runCli(p.base() << "print" << p.project << "--mode" << "code" << "--file" << "gauge.ctl" << "--entry"
                              << "(declarations)" << "--entry" << "Private Sub ShowValue()" << "--output" << code)
                  .exitCode,
              0);
    const QStringList codeTexts = recordTexts(code);
    // The two entries asked for must be there, while lines of the description must not appear in a
    // code print.
    EXPECT_TRUE(codeTexts.contains("Private mValue As Long")) << qPrintable(codeTexts.join('|'));
    EXPECT_TRUE(codeTexts.contains("    lblValue.Caption = CStr(mValue)"));
    EXPECT_FALSE(codeTexts.contains("   Begin ComctlLib.ProgressBar barLevel "));
    EXPECT_FALSE(codeTexts.contains("VERSION 5.00"));

    // The description of a designer, from its first line to the End that closes its Begin {GUID}.
    const QString objects = p.dir.file("objects.json");
    // The objects mode needs no --entry, as it prints the description and not the procedures.
    const CliRun obj = runCli(p.base() << "print" << p.project << "--mode" << "objects" << "--file" << "dedata.dsr"
                                       << "--output" << objects);
    ASSERT_EQ(obj.exitCode, 0) << qPrintable(obj.err);
    // The exact list also proves what is left out: nothing after the closing End is printed, and
    // EndProperty does not end the description early.
    EXPECT_EQ(recordTexts(objects),
              (QStringList{"dedata.dsr", "Object file.", "VERSION 5.00",
                           "Begin {0A1B2C3D-1111-2222-3333-444455556666} deData ", "   ClientHeight = 3000",
                           "   NumConnections = 1", "   BeginProperty Connection1 ",
                           "      ConnectionName = \"cnLedger\"", "   EndProperty", "End", "05-Dec-2026"}));

    const QString index = p.dir.file("index.json");
    ASSERT_EQ(runCli(p.base() << "print" << p.project << "--mode" << "index" << "--output" << index).exitCode, 0);
    QStringList headings;
    // Headings are indented by exactly eight spaces and procedure lines by ten, so refusing a
    // ninth space keeps only the headings.
    for (const QString& t : recordTexts(index))
        if (t.startsWith("        ") && !t.startsWith("         ")) headings << t.trimmed();
    // Files of all kinds are sorted together by name, but each kind has its own numbering:
    // GAUGE.CTL is the third control although it is the fifth file. All four control kinds share
    // the word "Control".
    EXPECT_EQ(headings, (QStringList{"Control 1:   DEDATA.DSR", "Control 2:   DOCREPORT.DOB", "Form 1  :   FRMMAIN.FRM",
                                     "Class 1:   GAUGE.CLS", "Control 3:   GAUGE.CTL", "Control 4:   PPGGAUGE.PAG"}));
    // Nothing of a binary companion reaches the index.
    const QStringList indexTexts = recordTexts(index);
    EXPECT_FALSE(indexTexts.join('|').contains("Hidden")) << qPrintable(indexTexts.join('|'));
    EXPECT_FALSE(indexTexts.join('|').contains("Cached"));
    EXPECT_TRUE(indexTexts.contains("          Public Property Let Value(ByVal NewValue As Long)"));
}

TEST(CliControls, BadControlFilesBehaveAsBadForms) {
    TempDir dir;
    const QString settings = dir.file("settings.ini");
    const QString project = dir.write("Bad.vbp", crlf({"Form=bad.frm", "Designer=bad.dsr", "Form=open.frm",
                                                        "UserControl=Open.ctl", "UserControl=Gauge.ctx",
                                                        "Designer=deData.dca", "PropertyPage=Gone.pag"}));
    // The length is given explicitly because the content holds a zero byte.
    const QByteArray binary("\xD0\xCF\x11\xE0\x00\x00Begin\r\n", 12);
    for (const char* name : {"bad.frm", "bad.dsr", "Gauge.ctx", "deData.dca"}) dir.write(name, binary);
    // A description that never closes.
    const QByteArray open = crlf({"VERSION 5.00", "Begin VB.UserControl Open", "   Height = 1", "   Begin VB.Label l",
                                  "   End", "Attribute VB_Name = \"Open\"", "Private Sub A()", "    A = 1"});
    // Form and control get the same bytes, so any difference in the answers can only come from the
    // kind of file. Two Begin lines meet a single End, which leaves the outer one open when the
    // code starts.
    dir.write("open.frm", open);
    dir.write("Open.ctl", open);
    // No --answer is given here, so questions get the program's default answer, for the form and
    // the control alike.
    const QStringList base{"--settings", settings, "--date", "2026-12-05"};

    const CliRun proj = runCli(QStringList(base) << "project" << project);
    ASSERT_EQ(proj.exitCode, 0) << qPrintable(proj.err);
    // Companions named on control lines are plain lines: neither sources nor missing files.
    EXPECT_EQ(strings(proj.json["ProjectFileList"]), (QStringList{"bad.frm", "bad.dsr", "open.frm", "Open.ctl"}));
    // The one missing file is Gone.pag. The two companions exist on disk but are still not taken
    // as sources.
    EXPECT_EQ(proj.json["MissingCount"].toInt(), 1);

    // Each command answers for the control exactly as for the form.
    const QList<QStringList> commands{{"procs", "bad"},
                                      {"procs", "open"},
                                      {"view", "open", "Private Sub A()"},
                                      {"print", "open", "objects"}};
    for (const QStringList& c : commands) {
        // Index 0 holds the form's answer and index 1 the control's.
        QJsonObject answers[2];
        for (int k = 0; k < 2; ++k) {
            // "bad" is paired with the designer and "open" with the user control. The name
            // "open.ctl" also finds Open.ctl, as file names are matched whatever their case.
            const QString file = c[1] + (k == 0 ? QStringLiteral(".frm") : c[1] == "bad" ? ".dsr" : ".ctl");
            QStringList args = QStringList(base) << c[0] << project;
            // The third word of a command is the mode for print and the entry for view; procs has
            // none, and mid(2) then adds nothing.
            if (c[0] == "print") args << "--mode" << c[2] << "--file" << file << "--output" << dir.file(file + ".json");
            else args << file << c.mid(2);
            const CliRun r = runCli(args);
            answers[k] = r.json;
            // The output path contains the file's ending and would differ between the two runs, so
            // the fields that name it are taken out before comparing.
            answers[k].remove("output");
            answers[k].remove("status");  // names the output
            if (c[0] == "print") {
                QStringList texts = recordTexts(dir.file(file + ".json"));
                // The header is the first text of the record and differs by design; everything
                // after it has to be the same.
                texts.removeFirst();  // the file's name in the header
                answers[k].insert("texts", QJsonArray::fromStringList(texts));
            }
            // The exit code goes into the compared object, so a run that fails for only one of the
            // two kinds is noticed.
            answers[k].insert("exit", r.exitCode);
        }
        EXPECT_EQ(answers[1], answers[0]) << qPrintable(c.join(' '));
    }
    // The loop only shows that both kinds answer alike; this run pins down what the answer is.
    const CliRun bad = runCli(QStringList(base) << "procs" << project << "bad.dsr");
    ASSERT_EQ(bad.json["messages"].toArray().size(), 2);  // after the compare question
    EXPECT_EQ(bad.json["messages"].toArray()[1].toObject()["text"].toString(),
              "This is not a text file.\nFiles must be saved as text.");
}
