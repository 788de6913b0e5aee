/*
 * Writes small project files, reads them through the fixture and checks what the read leaves
 * behind: the entry list, the counts for each kind, the marked missing rows, the version label,
 * the pages, the tabs and the status panels. The sources a project names are created first,
 * because the reader looks them up on disk and counts those it cannot find as missing. Tables of
 * single lines and short line groups cover the parsing rules, and separate tests cover repeated
 * reads, failed reads, the compare offer and odd or very large input.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ProjectFixture.h"
#include "compare/CompareFiles.h"

using namespace v32;
using v32test::crlfLines;
using v32test::ProjectFixture;

namespace {

// One project line and its outcome: an entry, a missing mark, or neither when the line names no
// source.
struct CutCase {
    const char* line;
    const char* entry;  // the ProjectFileList entry, "" when none
    int missing;
};

class CuttingTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CuttingTest, LineGivesEntryOrMissingMark) {
    ProjectFixture f;
    // Several of these names differ in case from the lines below, so those cases pass only if the
    // lookup ignores case.
    f.touch({"proj/frmMain.frm", "proj/modmain.bas", "proj/clsData.cls", "proj/frmA.frm", "proj/FORM1.FRM",
             "proj/b.frm", "proj/x=y.bas", "proj/MODA.BAS"});
    const CutCase c = GetParam();
    const QString line = QString::fromLatin1(c.line);
    ASSERT_TRUE(f.readProject("proj/p.vbp", crlfLines({line})));

    // The expected entry keeps the spelling of the project line, not the one on disk: MODMAIN.BAS
    // stays in capitals though the file is modmain.bas.
    const QStringList want = *c.entry ? QStringList{QString::fromLatin1(c.entry)} : QStringList();
    EXPECT_EQ(f.ws.project.ProjectFileList, want);
    EXPECT_EQ(f.ws.project.MissingCount, c.missing);
    // The row shows the line uncut, blanks included, even where the entry is trimmed.
    EXPECT_EQ(f.ws.lstProject.items, QStringList{line});
    EXPECT_EQ(f.selectedRows(), c.missing ? QStringList{line} : QStringList());
}

// The path is what follows the key's "=" and then the ";", with blanks trimmed. "Module=modMain;
// MODMAIN.BAS" gives MODMAIN.BAS, and "Form=a.frm;b.frm" gives b.frm because the semicolon also
// cuts form lines. "Module=x=y.bas" is cut at the first "=" only, which leaves x=y.bas.
INSTANTIATE_TEST_SUITE_P(
    Lines, CuttingTest,
    ::testing::Values(
        CutCase{"Form=frmMain.frm", "frmMain.frm", 0},
        CutCase{"Module=modMain; MODMAIN.BAS", "MODMAIN.BAS", 0},
        CutCase{"Module=modMain; modMain.bas", "modMain.bas", 0},
        CutCase{"Class=clsData; clsData.cls", "clsData.cls", 0},
        CutCase{"Form= frmA.frm ", "frmA.frm", 0},
        CutCase{"Form=a.frm;b.frm", "b.frm", 0},
        CutCase{"Module=x=y.bas", "x=y.bas", 0},
        CutCase{"FORM1.FRM", "FORM1.FRM", 0},
        // The keys are case-sensitive: the whole line is the path, and no such file exists.
        CutCase{"MODULE=modA; MODA.BAS", "", 1},
        // Only blanks are trimmed; a tab stays part of the name.
        CutCase{"Form=\tfrmA.frm", "", 1},
        // Any other line is taken whole; a source extension inside it makes it a missing file.
        CutCase{"Name=\"Proj.FRM\"", "", 1},
        CutCase{"Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX", "", 0},
        CutCase{"IconForm=\"frmMain\"", "", 0},
        CutCase{"Startup=\"frmMain\"", "", 0},
        CutCase{"Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\stdole2.tlb#OLE Automation", "", 0}));

struct VersionCase {
    std::vector<const char*> lines;
    const char* version;
};

class VersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionTest, ProjVerAndPanel2) {
    ProjectFixture f;
    // A marker text, so that a panel never written can be told from one written with a version.
    f.io.panel2 = "untouched";
    QStringList lines;
    for (const char* l : GetParam().lines) lines << QString::fromLatin1(l);
    // The sources named in these cases do not exist; a read still succeeds when files are missing.
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines(lines)));
    EXPECT_EQ(f.ws.project.ProjVer, GetParam().version);
    // Panel 2 shows the version once a line has been read; an empty file leaves it alone.
    EXPECT_EQ(f.io.panel2, lines.isEmpty() ? QString("untouched") : QString(GetParam().version));
}

// VB3 is the result when no known key appears, which includes keys in lower case or after a
// leading blank. The order of the two VB4 keys does not matter: once VersionCompatible32 has been
// seen, a later VersionCompatible does not turn VB4/32 back into VB4/16.
INSTANTIATE_TEST_SUITE_P(
    Lines, VersionTest,
    ::testing::Values(VersionCase{{}, "VB3"}, VersionCase{{"Form=a.frm"}, "VB3"},
                      VersionCase{{"VersionCompatible=\"1\""}, "VB4/16"},
                      VersionCase{{"VersionCompatible32=\"1\""}, "VB4/32"},
                      VersionCase{{"VersionCompatible=\"1\"", "x", "VersionCompatible32=\"1\""}, "VB4/32"},
                      VersionCase{{"VersionCompatible32=\"1\"", "VersionCompatible=\"1\""}, "VB4/32"},
                      VersionCase{{"versioncompatible32=\"1\""}, "VB3"},
                      VersionCase{{" VersionCompatible=\"1\""}, "VB3"},
                      // Keys only VB5 and VB6 write; a VB4 key after them leaves the label.
                      VersionCase{{"Type=Exe", "Form=a.frm"}, "VB5/6"},
                      VersionCase{{"Form=a.frm", "CompilationType=0", "OptimizationType=0"}, "VB5/6"},
                      VersionCase{{"Type=OleDll", "VersionCompatible32=\"1\""}, "VB5/6"},
                      VersionCase{{"VersionCompatible=\"1\"", "UserControl=g.ctl"}, "VB5/6"},
                      VersionCase{{"ProjWinSize=1,2,3,4", "ExeName32=\"p.exe\""}, "VB3"},
                      VersionCase{{"type=Exe"}, "VB3"}));

TEST(ReadProject, VersionStartsOverForEveryRead) {
    ProjectFixture f;
    ASSERT_TRUE(f.readProject("a.vbp", crlfLines({"VersionCompatible32=\"1\""})));
    ASSERT_EQ(f.ws.project.ProjVer, "VB4/32");
    // Read into the same workspace, so a label kept from a.vbp would show up here as VB4/32.
    ASSERT_TRUE(f.readProject("b.vbp", crlfLines({"Form=x.frm"})));
    EXPECT_EQ(f.ws.project.ProjVer, "VB3");
}

TEST(ReadProject, MissingFilesAreMarkedAndCounted) {
    ProjectFixture f;
    f.touch({"proj/Forms/frmMain.frm", "lib/util.bas"});
    f.io.panel1 = "old";
    // Five of the seven lines name sources. forms\FRMMAIN.FRM and ..\LIB\UTIL.BAS are found in
    // spite of their case, the other three are missing, and Type= and Name= count as neither.
    const QStringList lines = {"Type=Exe", "Form=forms\\FRMMAIN.FRM", "Form=gone.frm", "Module=Util; ..\\LIB\\UTIL.BAS",
                               "Module=X; nowhere\\x.bas", "Class=C; C:\\VB\\c.cls", "Name=\"P\""};
    ASSERT_TRUE(f.readProject("proj/p.vbp", crlfLines(lines)));
    EXPECT_EQ(f.ws.project.MissingCount, 3);
    EXPECT_EQ(f.io.panel1, "The 3  marked modules were not found.");
    EXPECT_EQ(f.selectedRows(), (QStringList{"Form=gone.frm", "Module=X; nowhere\\x.bas", "Class=C; C:\\VB\\c.cls"}));
    EXPECT_EQ(f.ws.lstProject.items, lines);
    // The current row is the first one, not the first marked one, which is row 2.
    EXPECT_EQ(f.ws.lstProject.current, 0);
    EXPECT_EQ(f.ws.project.ProjectFileList, (QStringList{"forms\\FRMMAIN.FRM", "..\\LIB\\UTIL.BAS"}));
}

TEST(ReadProject, NoMissingFileLeavesPanel1) {
    ProjectFixture f;
    f.touch({"a.frm"});
    f.io.panel1 = "earlier text";
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Form=a.frm"})));
    EXPECT_EQ(f.io.panel1, "earlier text");
}

TEST(ReadProject, CountsKindPatternAndFileCount) {
    ProjectFixture f;
    // A folder whose name contains ".FRM" makes its module count as a form too.
    f.touch({"A.FRM/util.bas", "one.bas", "Two.BAS"});
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Module=U; D:\\A.FRM\\util.bas", "Module=O; one.bas",
                                                  "Module=O; ONE.BAS", "TWO.BAS"})));
    const ProjectModel& m = f.ws.project;
    EXPECT_EQ(m.ProjectFileList, (QStringList{"D:\\A.FRM\\util.bas", "one.bas", "ONE.BAS", "TWO.BAS"}));
    EXPECT_EQ(m.FileCount, 4);
    // The counts for the kinds add up to 5 for 4 files, because the first file counts as a form
    // and as a module. Code must not take their sum for FileCount.
    EXPECT_EQ(m.FrmCount, 1);
    EXPECT_EQ(m.BasCount, 4);
    EXPECT_EQ(m.ClsCount, 0);
    // One digit each for forms, modules and classes, in that order: 1 when the count is above
    // zero, so 1, 4 and 0 give "110".
    EXPECT_EQ(m.KindPattern, "110");
    // Listed by its ending only: the forms page stays empty.
    EXPECT_EQ(f.ws.pages[0].lstFrmBasCls.count(), 0);
    EXPECT_EQ(f.ws.pages[1].lstFrmBasCls.items,
              (QStringList{"d:\\a.frm\\util.bas", "one.bas", "one.bas", "two.bas"}));
    EXPECT_EQ(m.ProjDir, f.dir.path());
}

// A source whose name ends otherwise than its kind (a module saved as m.bas.bld) is counted, and so
// is listed, under each kind its name holds.
TEST(ReadProject, FilesListedWhereTheyAreCounted) {
    ProjectFixture f;
    f.touch({"m.bas.bld", "n.bas.bsf", "both.frm.bas.txt", "plain.bas"});
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Module=M; m.bas.bld", "Module=N; N.BAS.BSF", "Module=B; both.frm.bas.txt",
                                                  "Module=P; plain.bas"})));
    const ProjectModel& m = f.ws.project;
    EXPECT_EQ(m.BasCount, 4);
    EXPECT_EQ(m.FrmCount, 1);
    EXPECT_EQ(f.ws.pages[0].lstFrmBasCls.items, (QStringList{"both.frm.bas.txt"}));
    EXPECT_EQ(f.ws.pages[0].fileCount, f.ws.pages[0].lstFrmBasCls.count());
    // The page is sorted by name: both.frm.bas.txt comes third in the project but first here.
    EXPECT_EQ(f.ws.pages[1].lstFrmBasCls.items, (QStringList{"both.frm.bas.txt", "m.bas.bld", "n.bas.bsf", "plain.bas"}));
    EXPECT_EQ(f.ws.pages[1].fileCount, f.ws.pages[1].lstFrmBasCls.count());
}

TEST(ReadProject, EmptyFile) {
    ProjectFixture f;
    f.io.panel1 = "keep";
    // The offer to create compare files is switched on, so the empty message list below shows that
    // a project without sources raises no question.
    f.session.autoUpdate = true;
    ASSERT_TRUE(f.readProject("p.vbp", QByteArray()));
    const ProjectModel& m = f.ws.project;
    EXPECT_EQ(m.FileCount, 0);
    EXPECT_EQ(m.FrmCount + m.BasCount + m.ClsCount + m.MissingCount, 0);
    EXPECT_EQ(m.KindPattern, "000");
    EXPECT_EQ(f.ws.TabCaptions(), QStringList{"Project"});
    EXPECT_EQ(f.io.panel1, "keep");
    EXPECT_TRUE(f.io.messages.isEmpty());
    // There is no row to stand on; a read that yields rows leaves the first one current.
    EXPECT_EQ(f.ws.lstProject.current, -1);
}

TEST(ReadProject, EnablesProjectAndIndexButtonsOnly) {
    ProjectFixture f;
    // Everything is switched off first, so whatever is enabled afterwards was enabled by the read
    // itself.
    f.session.commands.on = {};
    f.session.commands.printMenu = f.session.commands.updateMenu = false;
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Type=Exe"})));
    EXPECT_EQ(v32test::EnabledCommands(f.session), "KindProject KindIndex");
    EXPECT_FALSE(CommandEnabled(f.session, Command::Print) || CommandEnabled(f.session, Command::UpdateCompareFiles));
}

// The same project is read three times: with the switch off, with it on while the compare file is
// missing, and with it on once the file exists. Only the second read may ask.
TEST(ReadProject, OffersCompareFilesOnlyWhenMissingAndSwitchOn) {
    ProjectFixture f;
    f.touch({"a.frm"});
    const QByteArray proj = crlfLines({"Form=a.frm"});

    f.session.autoUpdate = false;
    ASSERT_TRUE(f.readProject("p.vbp", proj));
    EXPECT_FALSE(f.ws.project.CompareOK);
    EXPECT_TRUE(f.io.messages.isEmpty());

    f.session.autoUpdate = true;
    // The queued answer declines the offer, so no compare file is made and CompareOK stays false.
    f.io.answers = {Answer::No};
    ASSERT_TRUE(f.readProject("p.vbp", proj));
    EXPECT_FALSE(f.ws.project.CompareOK);
    EXPECT_EQ(f.io.messages.size(), 1);

    // The project has one source, so this one file is enough for CompareOK. Only the file name is
    // passed on, since dir.write places it in the temporary folder.
    f.dir.write(QFileInfo(CmpFileName(f.dir.path(), "a.frm")).fileName(), "x");
    // The question from the second read is still recorded and would make the check below fail.
    f.io.messages.clear();
    ASSERT_TRUE(f.readProject("p.vbp", proj));
    EXPECT_TRUE(f.ws.project.CompareOK);
    EXPECT_TRUE(f.io.messages.isEmpty());
}

TEST(ReadProject, DecodesWindows1252AndMixedLineEnds) {
    ProjectFixture f;
    // The name on disk has a capital É and the project a small one, so the lookup must ignore case
    // beyond ASCII too.
    f.touch({QString::fromUtf8("CAFÉ.FRM"), "b.bas", "c.cls"});
    // "é" is 0xE9 in Windows-1252; the lines end in CR LF, a lone CR and a lone LF.
    ASSERT_TRUE(f.readProject("p.vbp", QByteArray("Form=caf\xe9.frm\r\nModule=B; b.bas\rClass=C; c.cls\nLast\x80")));
    EXPECT_EQ(f.ws.project.ProjectFileList,
              (QStringList{QString::fromUtf8("café.frm"), "b.bas", "c.cls"}));
    // The last line has no line end but still counts as a row.
    EXPECT_EQ(f.ws.lstProject.count(), 4);
    // Byte 0x80 is the euro sign in Windows-1252; in Latin-1 it would be a control character.
    EXPECT_EQ(f.ws.lstProject.items.last(), QString::fromUtf8("Last€"));
    EXPECT_EQ(f.ws.project.KindPattern, "111");
}

TEST(ReadProject, FailureLeavesAnEmptyModelAndReportsIt) {
    ProjectFixture f;
    f.touch({"a.frm"});
    // Leaves one found and one missing file in the model, so that the failed read below has
    // something to clear.
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Form=a.frm", "Form=x.frm"})));
    ASSERT_EQ(f.ws.project.FileCount, 1);

    // The file does not exist. The read returns false and also empties the list, counts and pages,
    // so nothing of p.vbp remains under the new path.
    EXPECT_FALSE(f.readPath(f.dir.file("gone.vbp")));
    EXPECT_TRUE(f.ws.project.ProjectFileList.isEmpty());
    EXPECT_EQ(f.ws.project.FileCount, 0);
    EXPECT_EQ(f.ws.project.MissingCount, 0);
    EXPECT_EQ(f.ws.project.KindPattern, "000");
    EXPECT_EQ(f.ws.lstProject.count(), 0);
    EXPECT_EQ(f.ws.pages[0].lstFrmBasCls.count(), 0);
}

// Input that is not a project file must neither crash nor hang.
TEST(ReadProject, FolderFifoAndUnreadableFileAreNotRead) {
    ProjectFixture f;
    QDir().mkpath(f.dir.file("folder.vbp"));
    EXPECT_FALSE(f.readPath(f.dir.file("folder.vbp")));

    const QString fifo = f.dir.file("pipe.vbp");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait for ever and
    // hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(f.readPath(fifo));

    if (::geteuid() != 0) {  // root reads every file
        const QString locked = f.dir.write("locked.vbp", "Form=a.frm\r\n");
        ::chmod(QFile::encodeName(locked).constData(), 0);
        EXPECT_FALSE(f.readPath(locked));
    }
}

TEST(ReadProject, BinaryFile) {
    ProjectFixture f;
    f.touch({"a.frm"});
    QByteArray bytes;
    // The bytes look random but come from a fixed formula, so each run reads the same input. The
    // largest product, 65535 * 7919, is about 519 million and fits in an int.
    for (int i = 0; i < 64 * 1024; ++i) bytes.append(char((i * 7919 + i / 13) & 0xFF));
    // The length is given because the text holds NUL characters; without it the array would end at
    // the first one and be empty.
    bytes += QByteArray("\0.FRM\\..\\\0C:\\x.bas\r", 20);
    bytes += "Form=a.frm";
    ASSERT_TRUE(f.readProject("bin.vbp", bytes));
    // The last entry comes from the very end of the data, which shows that the bytes before it did
    // not stop the read.
    EXPECT_EQ(f.ws.project.ProjectFileList.last(), "a.frm");
    EXPECT_GE(f.ws.project.MissingCount, 1);
}

TEST(ReadProject, HundredThousandLines) {
    ProjectFixture f;
    f.touch({"Forms/A.FRM", "b.bas"});
    QByteArray bytes;
    // Each of the four line kinds occurs 25000 times. Cases 0 and 2 name existing files and give
    // FileCount 50000, case 1 gives the 25000 missing ones, and the Object lines only add rows.
    for (int i = 0; i < 100000; ++i) {
        switch (i % 4) {
        case 0: bytes += "Form=forms\\a.frm\r\n"; break;
        // The number makes every missing name different, so remembering one failed lookup does not
        // help with the next.
        case 1: bytes += "Module=B; missing" + QByteArray::number(i) + ".bas\r\n"; break;
        case 2: bytes += "Module=B; B.BAS\n"; break;
        // The lone CR is followed by the F of the next Form line, so it ends a line by itself and
        // does not join up with an LF.
        default: bytes += "Object={00000000-0000-0000-0000-000000000000}#1.0#0; x.ocx\r"; break;
        }
    }
    ASSERT_TRUE(f.readProject("big.vbp", bytes));
    EXPECT_EQ(f.ws.lstProject.count(), 100000);
    EXPECT_EQ(f.ws.project.FileCount, 50000);
    EXPECT_EQ(f.ws.project.FrmCount, 25000);
    EXPECT_EQ(f.ws.project.MissingCount, 25000);
    EXPECT_EQ(f.io.panel1, "The 25000  marked modules were not found.");
}

}  // namespace

// UserControl=, PropertyPage=, UserDocument= and Designer= lines name sources by their ending.
TEST(ReadProject, ControlLinesNameControlSources) {
    const struct {
        const char* line;
        const char* entry;  // "" when none
        int missing;
    } cases[] = {
        {"UserControl=ctlA.ctl", "ctlA.ctl", 0},
        {"UserControl= CTLA.CTL ", "CTLA.CTL", 0},
        {"PropertyPage=ppg.pag", "ppg.pag", 0},
        {"UserDocument=doc.dob", "doc.dob", 0},
        {"Designer=sub\\De.Dsr", "sub\\De.Dsr", 0},
        {"UserControl=Gone.ctl", "", 1},
        // Binary companions, other keys and keys in another letter case name no source.
        {"UserControl=ctlA.ctx", "", 0},
        {"Designer=de.dca", "", 0},
        {"RelatedDoc=ctlA.ctl", "", 0},
        {"ResFile32=\"ctlA.ctl\"", "", 0},
        {"USERCONTROL=ctlA.ctl", "", 0},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps rows and counts of one line out of the next.
        ProjectFixture f;
        // The companions ctlA.ctx and de.dca exist too, so a case without an entry shows that the
        // line was passed over, not that its file was not found.
        f.touch({"proj/ctlA.ctl", "proj/ctlA.ctx", "proj/ppg.pag", "proj/doc.dob", "proj/sub/de.dsr", "proj/de.dca"});
        const QString line = QString::fromLatin1(c.line);
        ASSERT_TRUE(f.readProject("proj/p.vbp", crlfLines({line})));
        const QStringList want = *c.entry ? QStringList{QString::fromLatin1(c.entry)} : QStringList();
        EXPECT_EQ(f.ws.project.ProjectFileList, want) << c.line;
        // With one line for each project, the number of expected entries, 0 or 1, is also the
        // expected count.
        EXPECT_EQ(f.ws.project.CtlCount, int(want.size())) << c.line;
        EXPECT_EQ(f.ws.project.FileCount, int(want.size())) << c.line;
        EXPECT_EQ(f.ws.project.FrmCount + f.ws.project.BasCount + f.ws.project.ClsCount, 0) << c.line;
        EXPECT_EQ(f.ws.project.MissingCount, c.missing) << c.line;
        EXPECT_EQ(f.selectedRows(), c.missing ? QStringList{line} : QStringList()) << c.line;
        // The Controls tab appears only for a source that was found; the missing Gone.ctl leaves
        // just the Project tab.
        const QStringList tabs = want.isEmpty() ? QStringList{"Project"} : QStringList{"Project", "Controls"};
        EXPECT_EQ(f.ws.TabCaptions(), tabs) << c.line;
    }
}
