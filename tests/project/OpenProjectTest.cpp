/*
 * Checks what opening a project does to the workspace, whether by path through OpenProject or by a
 * click on a recent item through OpenRecent. Each test builds a fixture that writes five small
 * projects, may seed the recent list in the settings store, tries to open a project and then
 * compares parts of the menu, store, label and current folder with what is expected. Opens that
 * fail must leave the recent list as it was.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ProjectFixture.h"
#include "common/Shell.h"
#include "project/OpenProject.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::crlfLines;
using v32test::ProjectFixture;

namespace {

// Projects K, L, M, N and Q on disk; the recent list is filled from names of these.
struct RecentFixture : ProjectFixture {
    RecentFixture() {
        // The projects name this module as ..\LIB\UTIL.BAS, so a FileCount of 1 after an open also
        // proves that the lookup ignored case.
        dir.write("lib/Util.bas", "x");
        for (const char* name : {"K", "L", "M", "N", "Q"})
            dir.write(QStringLiteral("%1/%1.VBP").arg(name), crlfLines({"Module=U; ..\\LIB\\UTIL.BAS"}));
        ws.curDir = QDir::rootPath();
    }
    // The path as the dialog returns it.
    QString path(const QString& name) const { return dir.file(QStringLiteral("%1/%1.VBP").arg(name)); }
    // The text a recent item holds for it.
    QString item(const QString& name) const { return path(name).toLower(); }
    void storeRecent(const QStringList& names) {
        // Keys count from 1 and the list from 0, so names[0] goes to LastProj1. With fewer than
        // four names the later keys stay unwritten.
        for (int k = 1; k <= names.size(); ++k)
            ws.store.WriteSetting(kAppName, "Project", QStringLiteral("LastProj%1").arg(k), item(names[k - 1]));
        RefreshRecentItems(ws);
    }
    // Turns the menu's paths back into project letters. A path that belongs to none of the five
    // becomes "?", so a wrong item cannot pass for an empty one.
    QStringList shown() const {
        QStringList out;
        for (const QString& s : ws.menu.mnuFileArray) {
            QString name;
            for (const char* n : {"K", "L", "M", "N", "Q"})
                if (s == item(n)) name = n;
            out << (s.isEmpty() ? QString() : name.isEmpty() ? QString("?") : name);
        }
        return out;
    }
    // The default "absent" tells a key that was never written from one written with empty text.
    QString stored(int k) const {
        return ws.store.ReadSetting(kAppName, "Project", QStringLiteral("LastProj%1").arg(k), "absent");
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
    ASSERT_TRUE(OpenRecent(f.ws, GetParam().clicked));
    EXPECT_EQ(f.shown(), GetParam().after);
    EXPECT_EQ(f.ws.lblProject, f.ws.menu.mnuFileArray[0]);
    EXPECT_EQ(f.ws.project.FileCount, 1);
    EXPECT_TRUE(f.io.messages.isEmpty());
}

// Clicking index 2 in K, L, M, N brings M to the front and moves K and L down one place, while N,
// below the clicked item, stays put.
INSTANTIATE_TEST_SUITE_P(Items, RecentClickTest,
                         ::testing::Values(RecentCase{2, {"M", "K", "L", "N"}}, RecentCase{3, {"N", "K", "L", "M"}},
                                           RecentCase{0, {"K", "L", "M", "N"}}, RecentCase{1, {"L", "K", "M", "N"}}));

TEST(OpenProject, NewProjectPushesTheListDown) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    ASSERT_TRUE(OpenProject(f.ws, f.path("Q")));
    EXPECT_EQ(f.shown(), (QStringList{"Q", "K", "L", "M"}));
    // LastProj4 held N before the open, so this shows that the store was shifted along with the
    // menu and N dropped out.
    EXPECT_EQ(f.stored(4), f.item("M"));
}

TEST(OpenProject, NewProjectWithTwoStoredLeavesTheFourthEmpty) {
    RecentFixture f;
    f.storeRecent({"K", "L"});
    ASSERT_EQ(f.stored(4), "absent");
    ASSERT_TRUE(OpenProject(f.ws, f.path("Q")));
    EXPECT_EQ(f.shown(), (QStringList{"Q", "K", "L", ""}));
    // An empty text instead of "absent" means the open wrote the fourth key although it had no
    // project for it.
    EXPECT_EQ(f.stored(4), QString());
}

TEST(OpenProject, ListedProjectMovesLikeAClickOnItsItem) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    ASSERT_TRUE(OpenProject(f.ws, f.path("M")));
    EXPECT_EQ(f.shown(), (QStringList{"M", "K", "L", "N"}));
    // This open starts from M, K, L, N, so taking N from the last place moves all the others down.
    ASSERT_TRUE(OpenProject(f.ws, f.path("N")));
    EXPECT_EQ(f.shown(), (QStringList{"N", "M", "K", "L"}));
}

TEST(OpenProject, LabelAndRecentItemAreLowerCaseAndTheFolderBecomesCurrent) {
    RecentFixture f;
    ASSERT_TRUE(OpenProject(f.ws, f.path("K")));
    EXPECT_EQ(f.ws.project.ProjPath, f.path("K"));
    EXPECT_EQ(f.ws.lblProject, f.path("K").toLower());
    EXPECT_EQ(f.ws.menu.mnuFileArray[0], f.path("K").toLower());
    EXPECT_EQ(f.ws.curDir, f.dir.file("K"));
    // The module is listed relative to the project's folder.
    EXPECT_EQ(f.ws.project.ProjectFileList, QStringList{"..\\LIB\\UTIL.BAS"});
    EXPECT_TRUE(f.ws.lstProjectVisible);
}

TEST(OpenProject, RelativeNameIsTakenFromTheCurrentFolder) {
    RecentFixture f;
    f.ws.curDir = f.dir.path();
    ASSERT_TRUE(OpenProject(f.ws, "L/L.VBP"));
    EXPECT_EQ(f.ws.project.ProjPath, f.path("L"));
    EXPECT_EQ(f.ws.menu.mnuFileArray[0], f.item("L"));
    EXPECT_EQ(f.ws.project.FileCount, 1);
}

TEST(OpenProject, RecentItemInLowerCaseFindsTheUpperCaseFile) {
    RecentFixture f;
    f.storeRecent({"K", "L"});
    ASSERT_TRUE(OpenRecent(f.ws, 1));
    EXPECT_EQ(f.ws.curDir, f.dir.file("L"));
    EXPECT_EQ(f.ws.project.FileCount, 1);
    EXPECT_EQ(f.shown(), (QStringList{"L", "K", "", ""}));
}

void expectNotFound(const RecentFixture& f) {
    // ASSERT_EQ leaves only this helper, not the calling test, but it guards the access to
    // messages[0]. Exactly one message is required, so a test that calls this twice must clear the
    // messages in between.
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
    EXPECT_FALSE(OpenProject(f.ws, f.dir.file("K/OTHER.VBP")));
    expectNotFound(f);
    EXPECT_EQ(f.shown(), (QStringList{"K", "L", "M", "N"}));
    EXPECT_EQ(f.stored(1), f.item("K"));
}

TEST(OpenProject, DialogReturningAFolderIsNotAProject) {
    RecentFixture f;
    EXPECT_FALSE(OpenProject(f.ws, f.dir.file("K")));
    expectNotFound(f);
    EXPECT_EQ(f.stored(1), "absent");
}

TEST(OpenProject, RecentProjectWhoseFolderOrFileIsGone) {
    RecentFixture f;
    f.storeRecent({"K", "L", "M", "N"});
    // M loses its whole folder, N only its file; both must fail alike and keep their places in the
    // list.
    QDir(f.dir.file("M")).removeRecursively();
    QFile::remove(f.path("N"));

    EXPECT_FALSE(OpenRecent(f.ws, 2));
    expectNotFound(f);
    f.io.messages.clear();
    EXPECT_FALSE(OpenRecent(f.ws, 3));
    expectNotFound(f);
    EXPECT_EQ(f.shown(), (QStringList{"K", "L", "M", "N"}));
    EXPECT_EQ(f.stored(3), f.item("M"));
    EXPECT_EQ(f.stored(4), f.item("N"));
}

TEST(OpenProject, CancelledDialogChangesNothing) {
    RecentFixture f;
    f.ws.lblProject = "/old/p.vbp";
    // An empty name means the dialog was cancelled: the result is false as for a missing file, but
    // no message appears and the label stays.
    EXPECT_FALSE(OpenProject(f.ws, QString()));
    EXPECT_EQ(f.ws.lblProject, "/old/p.vbp");
    EXPECT_TRUE(f.io.messages.isEmpty());
}

}  // namespace
