#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ProjectFixture.h"
#include "model/ProjectModel.h"
#include "project/ProjectFiles.h"

using namespace v32;
using v32test::TempDir;

namespace {

// A project folder as copied from Windows: names on disk in other letter cases than in the project.
struct CopiedProject {
    TempDir dir;
    QString base;
    CopiedProject() {
        for (const char* rel : {"VB/Proj/FRMMAIN.FRM", "VB/Proj/Forms/About.frm", "VB/LIB/UTIL.BAS",
                                "VB/Proj/forms/deep.frm", "VB/Proj/Classes/clsA.cls"})
            dir.write(rel, "x");
        base = dir.file("VB/Proj");
    }
    QString disk(const QString& rel) const { return dir.file(rel); }
};

struct ResolveCase {
    const char* path;      // as written in a project file
    const char* expected;  // relative to the temporary folder; "" when it must not resolve
};

class ResolveFileTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveFileTest, FindsTheFileOnDiskIgnoringCase) {
    CopiedProject p;
    const ResolveCase c = GetParam();
    const QString got = PathResolver(p.base).ResolveFile(QString::fromLatin1(c.path));
    const QString want = *c.expected ? p.disk(QString::fromLatin1(c.expected)) : QString();
    EXPECT_EQ(got, want) << c.path;
    EXPECT_EQ(FileExists(QString::fromLatin1(c.path), p.base), !want.isEmpty()) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveFileTest,
    ::testing::Values(
        ResolveCase{"frmMain.frm", "VB/Proj/FRMMAIN.FRM"},
        ResolveCase{".\\FrmMain.Frm", "VB/Proj/FRMMAIN.FRM"},
        ResolveCase{"..\\lib\\Util.bas", "VB/LIB/UTIL.BAS"},
        ResolveCase{"../Lib/util.BAS", "VB/LIB/UTIL.BAS"},
        ResolveCase{"Forms\\..\\..\\LIB\\util.bas", "VB/LIB/UTIL.BAS"},
        // Two folders differ only in case; each file is found in the one that holds it.
        ResolveCase{"FORMS\\ABOUT.FRM", "VB/Proj/Forms/About.frm"},
        ResolveCase{"FORMS\\DEEP.FRM", "VB/Proj/forms/deep.frm"},
        // Drive paths: no drive exists here, so the trailing parts are looked up under the folder.
        ResolveCase{"C:\\VB\\Proj\\Classes\\CLSA.CLS", "VB/Proj/Classes/clsA.cls"},
        ResolveCase{"D:\\Elsewhere\\frmmain.frm", "VB/Proj/FRMMAIN.FRM"},
        ResolveCase{"c:frmMain.frm", "VB/Proj/FRMMAIN.FRM"},
        ResolveCase{"\\VB\\PROJ\\forms\\about.frm", "VB/Proj/Forms/About.frm"},
        // Windows ignores trailing blanks and dots of a name.
        ResolveCase{"FRMMAIN.FRM  ", "VB/Proj/FRMMAIN.FRM"},
        ResolveCase{"missing.frm", ""},
        ResolveCase{"C:\\VB\\Proj\\missing.frm", ""},
        ResolveCase{"..\\lib\\util.frm", ""},
        // A folder is not a file.
        ResolveCase{"Forms", ""},
        ResolveCase{"..\\LIB", ""},
        ResolveCase{"Forms\\", ""},
        ResolveCase{"", ""}));

TEST(PathResolver, DriveTailsAreTriedLongestFirst) {
    TempDir dir;
    dir.write("Proj/forms/a.frm", "long");
    dir.write("forms/a.frm", "middle");
    dir.write("a.frm", "short");
    const PathResolver r(dir.path());
    EXPECT_EQ(r.ResolveFile("C:\\VB\\Proj\\forms\\a.frm"), dir.file("Proj/forms/a.frm"));
    EXPECT_EQ(r.ResolveFile("C:\\VB\\Other\\forms\\A.FRM"), dir.file("forms/a.frm"));
    EXPECT_EQ(r.ResolveFile("C:\\VB\\Other\\Place\\A.FRM"), dir.file("a.frm"));
}

TEST(PathResolver, ExactNameWinsOverOtherCases) {
    TempDir dir;
    dir.write("a.frm", "lower");
    dir.write("A.FRM", "upper");
    EXPECT_EQ(PathResolver(dir.path()).ResolveFile("A.FRM"), dir.file("A.FRM"));
    EXPECT_EQ(PathResolver(dir.path()).ResolveFile("a.frm"), dir.file("a.frm"));
}

TEST(PathResolver, AbsoluteLinuxPathResolvesFromTheRootIgnoringCase) {
    TempDir dir;
    dir.write("X/PROJ.VBP", "Form=a.frm\r\n");
    const QString lower = dir.file("X/PROJ.VBP").toLower();
    EXPECT_EQ(PathResolver("/nonexistent").ResolveFile(lower), dir.file("X/PROJ.VBP"));
    EXPECT_EQ(PathResolver("/nonexistent").ResolveDir(DirOf(lower)), dir.file("X"));
}

TEST(PathResolver, NonAsciiNamesMatchIgnoringCase) {
    TempDir dir;
    dir.write(QString::fromUtf8("CAFÉ.FRM"), "x");
    EXPECT_EQ(PathResolver(dir.path()).ResolveFile(QString::fromUtf8("café.frm")), dir.file(QString::fromUtf8("CAFÉ.FRM")));
}

TEST(PathResolver, ResolveForWriteReusesAnExistingNameAndNeedsTheFolder) {
    TempDir dir;
    dir.write("Proj/MAIN.FLD", "old");
    QDir().mkpath(dir.file("Proj/Sub"));
    const PathResolver r(dir.path());
    EXPECT_EQ(r.ResolveForWrite("proj\\main.fld"), dir.file("Proj/MAIN.FLD"));
    EXPECT_EQ(r.ResolveForWrite("PROJ/sub/new.fld"), dir.file("Proj/Sub/new.fld"));
    EXPECT_EQ(r.ResolveForWrite(dir.path() + "/proj/new.fld"), dir.file("Proj/new.fld"));
    EXPECT_EQ(r.ResolveForWrite("nofolder\\new.fld"), QString());
}

TEST(PathResolver, ResolveDirFindsFoldersOnly) {
    TempDir dir;
    dir.write("Proj/Forms/a.frm", "x");
    const PathResolver r(dir.path());
    EXPECT_EQ(r.ResolveDir("PROJ\\FORMS"), dir.file("Proj/Forms"));
    EXPECT_EQ(r.ResolveDir("proj\\forms\\a.frm"), QString());
    EXPECT_EQ(r.ResolveDir("proj\\nothing"), QString());
}

TEST(PathResolver, ANameWithANulCharacterIsMissing) {
    TempDir dir;
    dir.write("a.frm", "x");
    EXPECT_EQ(PathResolver(dir.path()).ResolveFile(QString("a.frm") + QChar(0)), QString());
}

// Links in a project folder: a folder holding links to itself under two spellings (x and X), and a
// chain of folders each reached from the one before by two such links. A path down them that leads
// nowhere is found missing at once; trying every mix of the spellings took twice as long for every
// part (the suite's CTest time limit guards it). A link to a folder elsewhere is followed as before;
// a link back to a folder already on the path is not.
TEST(SelfLinks, PathsThroughLinksResolveInTimeWithTheirParts) {
    TempDir dir;
    const QString proj = dir.file("Proj");
    QDir().mkpath(proj);
    dir.write("Proj/here.bas", "x");
    dir.write("Shared/lib/util.bas", "x");
    auto link = [](const QString& target, const QString& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0) << at.toStdString();
    };
    link(".", proj + "/x");
    link(".", proj + "/X");
    link("../Shared/lib", proj + "/lib");
    // Chain/c0 .. Chain/c40, each holding n and N, links to the next.
    constexpr int kDepth = 40;
    for (int i = 0; i < kDepth; ++i) {
        const QString from = dir.file(QStringLiteral("Proj/c%1").arg(i));
        QDir().mkpath(from);
        link(QStringLiteral("../c%1").arg(i + 1), from + "/n");
        link(QStringLiteral("../c%1").arg(i + 1), from + "/N");
    }
    dir.write(QStringLiteral("Proj/c%1/end.bas").arg(kDepth), "x");

    const QString selfPath = QString("x\\").repeated(kDepth);
    const QString chainPath = QString("n\\").repeated(kDepth);
    const QString chainOnDisk = proj + "/c0/" + QString("n/").repeated(kDepth) + "end.bas";
    const std::pair<QString, QString> cases[] = {
        {selfPath + "missing.bas", ""},
        {"C:\\VB\\" + selfPath + "missing.bas", ""},
        // The project's own folder is on the path: x is not followed into it again.
        {"x\\here.bas", ""},
        {"here.bas", proj + "/here.bas"},
        {"LIB\\Util.bas", proj + "/lib/util.bas"},
        {"c0\\" + chainPath + "missing.bas", ""},
        {"c0\\" + chainPath + "END.BAS", chainOnDisk},
    };
    const PathResolver r(proj);
    for (const auto& [path, expected] : cases) EXPECT_EQ(r.ResolveFile(path), expected) << path.toStdString();
}

struct DirCase {
    const char* path;
    const char* dirOf;
    const char* stripped;
    int parts;
};

class PathSplitTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(PathSplitTest, DirOfAndStripDir) {
    const DirCase c = GetParam();
    EXPECT_EQ(DirOf(QString::fromLatin1(c.path)), QString::fromLatin1(c.dirOf));
    QString p = QString::fromLatin1(c.path);
    EXPECT_EQ(StripDir(p), c.parts);
    EXPECT_EQ(p, QString::fromLatin1(c.stripped));
}

INSTANTIATE_TEST_SUITE_P(Paths, PathSplitTest,
                         ::testing::Values(DirCase{"util.bas", "util.bas", "util.bas", 1},
                                           DirCase{"..\\lib\\util.bas", "..\\lib", "util.bas", 3},
                                           DirCase{"C:\\proj.vbp", "C:", "proj.vbp", 2},
                                           DirCase{"/home/u/Proj/p.vbp", "/home/u/Proj", "p.vbp", 5},
                                           DirCase{"sub/dir\\x.frm", "sub/dir", "x.frm", 3}));

TEST(FindProjFile, ReturnsTheLastEntryEqualIgnoringCase) {
    ProjectModel m;
    m.ProjectFileList = {"About.frm", "frmAbout.frm", "Forms\\Main.frm", "FORMS\\MAIN.FRM", "x.bas"};
    EXPECT_EQ(FindProjFile(m, "about.frm"), "About.frm");
    EXPECT_EQ(FindProjFile(m, "forms\\main.frm"), "FORMS\\MAIN.FRM");
    EXPECT_EQ(FindProjFile(m, "main.frm"), QString());
    // A job's table answers as the list does.
    const ProjectFiles files(m, QDir::tempPath());
    for (const char* name : {"about.frm", "ABOUT.FRM", "forms\\main.frm", "main.frm", "X.BAS", "frmabout.frm", ""})
        EXPECT_EQ(files.Find(name), FindProjFile(m, name)) << name;
}

}  // namespace
