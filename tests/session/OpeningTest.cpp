#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../project/ProjectFixture.h"
#include "project/RecentProjects.h"
#include "session/Browsing.h"
#include "session/Opening.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::crlfLines;
using v32test::ProjectFixture;

namespace {

// Projects K, L, M, N and Q on disk; the recent list is filled from names of these.
struct RecentFixture : ProjectFixture {
    RecentFixture() {
        dir.write("lib/Util.bas", "x");
        for (const char* name : {"K", "L", "M", "N", "Q"})
            dir.write(QStringLiteral("%1/%1.VBP").arg(name), crlfLines({"Module=U; ..\\LIB\\UTIL.BAS"}));
        ws.curDir = QDir::rootPath();
    }
    // The path as the dialog returns it.
    QString path(const QString& name) const { return dir.file(QStringLiteral("%1/%1.VBP").arg(name)); }
    // The text an earlier version's recent item holds for it: the path in lower case.
    QString item(const QString& name) const { return path(name).toLower(); }
    void storeRecent(const QStringList& names) {
        for (int k = 1; k <= names.size(); ++k)
            tw.store.WriteSetting(kAppName, "Project", QStringLiteral("LastProj%1").arg(k), item(names[k - 1]));
        session.recent = ReadRecentProjects(tw.store);
    }
    QStringList shown() const {
        QStringList out;
        for (const QString& s : session.recent) {
            QString name;
            // The real path, or an earlier version's item in lower case.
            for (const char* n : {"K", "L", "M", "N", "Q"})
                if (s == path(n) || s == item(n)) name = n;
            out << (s.isEmpty() ? QString() : name.isEmpty() ? QString("?") : name);
        }
        return out;
    }
    QString stored(int k) const {
        return tw.store.ReadSetting(kAppName, "Project", QStringLiteral("LastProj%1").arg(k), "absent");
    }
};

struct RecentCase {
    int clicked;  // index 0..3
    QStringList after;
};

class RecentClickTest : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentClickTest, ChosenProjectMovesToTheTop) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    ASSERT_EQ(OpenRecent(f.session, GetParam().clicked), Opened::Yes);
    EXPECT_EQ(f.shown(), GetParam().after);
    EXPECT_EQ(f.ws.lblProject, f.session.recent[0]);
    EXPECT_EQ(f.ws.project.FileCount, 1);
    EXPECT_TRUE(f.io.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Items, RecentClickTest,
                         ::testing::Values(RecentCase{2, {"M", "K", "L", "N"}}, RecentCase{3, {"N", "K", "L", "M"}},
                                           RecentCase{0, {"K", "L", "M", "N"}}, RecentCase{1, {"L", "K", "M", "N"}}));

TEST(OpenProject, NewProjectPushesTheListDown) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    ASSERT_EQ(OpenProject(f.session, f.path("Q")), Opened::Yes);
    EXPECT_EQ(f.shown(), (QStringList{"Q", "K", "L", "M"}));
    EXPECT_EQ(f.stored(4), f.item("M"));
}

TEST(OpenProject, NewProjectWithTwoStoredLeavesTheFourthEmpty) {
    RecentFixture f;
    f.storeRecent({"K", "L"});
    ASSERT_EQ(f.stored(4), "absent");
    ASSERT_EQ(OpenProject(f.session, f.path("Q")), Opened::Yes);
    EXPECT_EQ(f.shown(), (QStringList{"Q", "K", "L", ""}));
    EXPECT_EQ(f.stored(4), QString());
}

TEST(OpenProject, ListedProjectMovesLikeAClickOnItsItem) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    ASSERT_EQ(OpenProject(f.session, f.path("M")), Opened::Yes);
    EXPECT_EQ(f.shown(), (QStringList{"M", "K", "L", "N"}));
    ASSERT_EQ(OpenProject(f.session, f.path("N")), Opened::Yes);
    EXPECT_EQ(f.shown(), (QStringList{"N", "M", "K", "L"}));
}

TEST(OpenProject, LabelAndRecentItemKeepTheRealCaseAndTheFolderBecomesCurrent) {
    RecentFixture f;
    ASSERT_EQ(OpenProject(f.session, f.path("K")), Opened::Yes);
    EXPECT_EQ(f.ws.project.ProjPath, f.path("K"));
    EXPECT_EQ(f.ws.lblProject, f.path("K"));
    EXPECT_EQ(f.session.recent[0], f.path("K"));
    EXPECT_EQ(f.ws.curDir, f.dir.file("K"));
    // The module is listed relative to the project's folder.
    EXPECT_EQ(f.ws.project.ProjectFileList, QStringList{"..\\LIB\\UTIL.BAS"});
}

TEST(OpenProject, RelativeNameIsTakenFromTheCurrentFolder) {
    RecentFixture f;
    f.ws.curDir = f.dir.path();
    // Typed in another letter case: the label and the list name the file as it is on disk.
    ASSERT_EQ(OpenProject(f.session, "l/l.vbp"), Opened::Yes);
    EXPECT_EQ(f.ws.project.ProjPath, f.path("L"));
    EXPECT_EQ(f.session.recent[0], f.path("L"));
    EXPECT_EQ(f.ws.project.FileCount, 1);
}

// An item an earlier version kept in lower case still opens, and becomes the file's real path,
// listed once; opening it through the dialog replaces it the same way.
TEST(OpenProject, RecentItemInLowerCaseFindsTheUpperCaseFile) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M"});
    ASSERT_EQ(OpenRecent(f.session, 1), Opened::Yes);
    EXPECT_EQ(f.ws.curDir, f.dir.file("L"));
    EXPECT_EQ(f.ws.project.FileCount, 1);
    EXPECT_EQ(f.ws.lblProject, f.path("L"));
    EXPECT_EQ(f.shown(), (QStringList{"L", "K", "M", ""}));
    EXPECT_EQ(f.stored(1), f.path("L"));
    ASSERT_EQ(OpenProject(f.session, f.path("M")), Opened::Yes);
    EXPECT_EQ(f.shown(), (QStringList{"M", "L", "K", ""}));
    EXPECT_EQ(f.stored(1), f.path("M"));
}

// Two projects whose paths differ only in letter case, on a disk that tells them apart: each item
// opens its own project, and an earlier version's lower-case item opens the lower-case file.
TEST(OpenProject, PathsThatDifferOnlyInCaseStayTwoProjects) {
    RecentFixture f;
    f.dir.write("Ledger/Ledger.vbp", crlfLines({"Module=A; a.bas"}));
    f.dir.write("Ledger/a.bas", "x");
    f.dir.write("ledger/ledger.vbp", crlfLines({"Module=B; b.bas", "Module=C; c.bas"}));
    f.dir.write("ledger/b.bas", "x");
    f.dir.write("ledger/c.bas", "x");
    const QString upper = f.dir.file("Ledger/Ledger.vbp"), lower = f.dir.file("ledger/ledger.vbp");
    ASSERT_EQ(OpenProject(f.session, upper), Opened::Yes);
    ASSERT_EQ(OpenProject(f.session, lower), Opened::Yes);
    EXPECT_EQ(f.session.recent[0], lower);
    EXPECT_EQ(f.session.recent[1], upper);
    ASSERT_EQ(OpenRecent(f.session, 1), Opened::Yes);
    EXPECT_EQ(f.ws.lblProject, upper);
    EXPECT_EQ(f.ws.project.ProjectFileList, QStringList{"a.bas"});
    EXPECT_EQ(f.session.recent[0], upper);
    EXPECT_EQ(f.session.recent[1], lower);
    ASSERT_EQ(OpenRecent(f.session, 1), Opened::Yes);
    EXPECT_EQ(f.ws.project.ProjectFileList, (QStringList{"b.bas", "c.bas"}));
    EXPECT_EQ(f.session.recent[1], upper);
}

void expectNotFound(const RecentFixture& f) {
    ASSERT_EQ(f.io.messages.size(), 1);
    const Message& m = f.io.messages[0];
    EXPECT_EQ(m.text, "The selected file could not be found.");
    EXPECT_EQ(m.title, "Varnel");
    EXPECT_EQ(m.buttons, Buttons::OK);
    EXPECT_EQ(m.icon, Icon::Stop);
    EXPECT_EQ(f.ws.lblProject, QString());
}

TEST(OpenProject, MissingFileFromTheDialog) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    EXPECT_EQ(OpenProject(f.session, f.dir.file("K/OTHER.VBP")), Opened::Failed);
    expectNotFound(f);
    EXPECT_EQ(f.shown(), (QStringList{"K", "L", "M", "N"}));
    EXPECT_EQ(f.stored(1), f.item("K"));
}

TEST(OpenProject, DialogReturningAFolderIsNotAProject) {
    RecentFixture f;
    EXPECT_EQ(OpenProject(f.session, f.dir.file("K")), Opened::Failed);
    expectNotFound(f);
    EXPECT_EQ(f.stored(1), "absent");
}

TEST(OpenProject, RecentProjectWhoseFolderOrFileIsGone) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    QDir(f.dir.file("M")).removeRecursively();
    QFile::remove(f.path("N"));

    EXPECT_EQ(OpenRecent(f.session, 2), Opened::Failed);
    expectNotFound(f);
    f.io.messages.clear();
    EXPECT_EQ(OpenRecent(f.session, 3), Opened::Failed);
    expectNotFound(f);
    EXPECT_EQ(f.shown(), (QStringList{"K", "L", "M", "N"}));
    EXPECT_EQ(f.stored(3), f.item("M"));
    EXPECT_EQ(f.stored(4), f.item("N"));
}

// After a project that cannot be opened the window shows no project at all, whatever was open before.
TEST(OpenProject, FailedOpenAfterAGoodOneLeavesNothingOfThePreviousProject) {
    enum class Way { DialogMissingFile, RecentFolderGone, RecentFileGone };
    for (Way way : {Way::DialogMissingFile, Way::RecentFolderGone, Way::RecentFileGone}) {
        SCOPED_TRACE(int(way));
        RecentFixture f;
        f.dir.write("P/main.frm", "VERSION 5.00\r\nBegin VB.Form main\r\nEnd\r\nPublic Sub A()\r\nEnd Sub\r\n");
        f.dir.write("P/P.VBP", crlfLines({"Form=main.frm", "Module=U; ..\\LIB\\UTIL.BAS", "Form=gone.frm"}));
        f.storeRecent({"K", "L"});
        ASSERT_EQ(OpenProject(f.session, f.dir.file("P/P.VBP")), Opened::Yes);
        // The user browses it: a form listed with its procedures, one selected, Print on.
        TabClick(f.session, 2);
        FileListClick(f.session, 0, 0);
        f.ws.pages[0].lstProcFunc.SetSelected(0, true);
        EnablePrint(f.session.commands, true);
        ASSERT_EQ(f.ws.TabCaptions().size(), 3);
        ASSERT_TRUE(f.ws.pages[0].counts.has_value());
        ASSERT_FALSE(f.io.panel2.isEmpty());
        ASSERT_TRUE(CommandEnabled(f.session, Command::UpdateCompareFiles));

        switch (way) {
        case Way::DialogMissingFile: EXPECT_EQ(OpenProject(f.session, f.dir.file("P/Other.vbp")), Opened::Failed); break;
        case Way::RecentFolderGone:
            QDir(f.dir.file("L")).removeRecursively();
            EXPECT_EQ(OpenRecent(f.session, 2), Opened::Failed);
            break;
        case Way::RecentFileGone:
            QFile::remove(f.path("L"));
            EXPECT_EQ(OpenRecent(f.session, 2), Opened::Failed);
            break;
        }
        ASSERT_EQ(f.io.messages.size(), 1);
        EXPECT_EQ(f.io.messages[0].text, "The selected file could not be found.");

        const Workspace& ws = f.ws;
        EXPECT_TRUE(ws.lblProject.isEmpty());
        EXPECT_EQ(ws.TabCaptions(), QStringList{"Project"});
        EXPECT_EQ(ws.lstProject.count(), 0);
        for (const KindPage& page : ws.pages) {
            EXPECT_TRUE(!page.kind && page.fileCount == 0);
            EXPECT_FALSE(page.counts.has_value());
            EXPECT_EQ(page.lstFrmBasCls.count(), 0);
            EXPECT_EQ(page.lstProcFunc.count(), 0);
        }
        EXPECT_EQ(ws.CurTab, 0);
        EXPECT_EQ(ws.CurList, 0);
        EXPECT_TRUE(f.io.panel1.isEmpty()) << "the previous project's missing-module count";
        EXPECT_TRUE(f.io.panel2.isEmpty());
        EXPECT_TRUE(ws.project.ProjectFileList.isEmpty());
        EXPECT_EQ(ws.project.FileCount, 0);
        EXPECT_EQ(ws.project.KindPattern, "000");
        // The no-project toolbar at once, not at the next activation.
        EXPECT_EQ(v32test::EnabledCommands(f.session), "Help PrintColors SetMargins SetHdrFtr");
        EXPECT_FALSE(CommandEnabled(f.session, Command::Print));
        EXPECT_FALSE(CommandEnabled(f.session, Command::UpdateCompareFiles));
        // The recent list keeps its entries.
        EXPECT_EQ(f.stored(2), f.item("K"));
        EXPECT_EQ(f.stored(3), f.item("L"));
    }
}

// A project file must be text: no NUL byte, and a first character below 127 as the source files'
// test has it. One that is not gets "File Error" and opens nothing, from the dialog and the list.
TEST(OpenProject, ProjectFileThatIsNotTextIsRefused) {
    const struct {
        const char* name;
        QByteArray bytes;
        bool text;
    } cases[] = {
        {"a NUL among the lines", QByteArray("Module=U; ..\\LIB\\UTIL.BAS\r\nName=\"a") + '\0' + "b\"\r\n", false},
        {"an executable", QByteArray("\x7f" "ELF\x02\x01\x01\r\nModule=U; ..\\LIB\\UTIL.BAS\r\n"), false},
        {"a first byte of 255", QByteArray("\xff\xfeM\0o\0"), false},
        {"Windows-1252 letters after the first", QByteArray("Module=U; ..\\LIB\\UTIL.BAS\r\nTitle=\"Caf\xe9\"\r\n"), true},
        {"an empty first line", QByteArray("\r\n\xe9t\xe9\r\nModule=U; ..\\LIB\\UTIL.BAS\r\n"), true},
        {"an empty file", QByteArray(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool fromList : {false, true}) {
            SCOPED_TRACE(fromList ? "recent list" : "dialog");
            RecentFixture f;
            f.dir.write("Q/Q.VBP", c.bytes);
            f.storeRecent({"K", "Q"});
            ASSERT_EQ(OpenProject(f.session, f.path("K")), Opened::Yes);
            f.io.messages.clear();
            const bool opened = (fromList ? OpenRecent(f.session, 1) : OpenProject(f.session, f.path("Q"))) == Opened::Yes;
            EXPECT_EQ(opened, c.text);
            if (c.text) {
                EXPECT_TRUE(f.io.messages.isEmpty());
                EXPECT_EQ(f.ws.lblProject, f.path("Q"));
                continue;
            }
            ASSERT_EQ(f.io.messages.size(), 1);
            EXPECT_EQ(f.io.messages[0].title, "File Error");
            EXPECT_EQ(f.io.messages[0].text, "This is not a text file.\rFiles must be saved as text.");
            EXPECT_TRUE(f.ws.lblProject.isEmpty());
            EXPECT_EQ(f.ws.lstProject.count(), 0);
            EXPECT_EQ(f.ws.TabCaptions(), QStringList{"Project"});
            EXPECT_TRUE(f.ws.project.ProjectFileList.isEmpty());
            EXPECT_EQ(f.shown(), (QStringList{"K", "Q", "", ""}));
        }
    }
}

TEST(OpenProject, CancelledDialogChangesNothing) {
    RecentFixture f;
    f.ws.lblProject = "/old/p.vbp";
    EXPECT_EQ(OpenProject(f.session, QString()), Opened::NotTried);
    EXPECT_EQ(f.ws.lblProject, "/old/p.vbp");
    EXPECT_TRUE(f.io.messages.isEmpty());
}

}  // namespace

// The recent list cannot be saved (a read-only settings file, a folder in the way): the project opens
// all the same, the file is left as it is, and the failure is said once in the run, in status panel
// 1 and on standard error, however many projects are opened.
TEST(OpenProject, ARecentListThatCannotBeSavedIsSaidOnce) {
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only file" : "folder in the way");
        RecentFixture f;
        f.storeRecent({"K"});
        const QString path = f.tw.store.path();
        QByteArray before;
        if (readOnly) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        } else {
            QFile::remove(path);
            ASSERT_TRUE(QDir().mkpath(path + "/inner"));
        }
        ASSERT_EQ(OpenProject(f.session, f.path("L")), Opened::Yes);
        ASSERT_EQ(f.io.errors.size(), 1);
        EXPECT_TRUE(f.io.errors[0].startsWith("The recent projects could not be saved: the settings file " + path +
                                              " cannot be written"))
            << f.io.errors[0].toStdString();
        if (readOnly) {
            EXPECT_TRUE(f.io.errors[0].endsWith(": it is read-only."));
        }
        EXPECT_EQ(f.io.panel1, f.io.errors[0]);
        ASSERT_EQ(OpenProject(f.session, f.path("M")), Opened::Yes);
        EXPECT_EQ(f.io.errors.size(), 1);
        EXPECT_EQ(f.ws.project.FileCount, 1);
        if (readOnly) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before);
        }
    }
}
