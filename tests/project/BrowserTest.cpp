/*
 * Reads small projects through a fixture and checks which tabs, file lists and commands result.
 * Project files are created on disk first, then a project text naming them is read, and the
 * expectations look at the workspace's tab captions and its kind pages. Tab numbers count from 1
 * with the project tab first, while the page array holds kind pages only, so tab 2 shows pages[0]
 * and tab 3 shows pages[1]. The later tests click a tab on such a workspace and compare the
 * commands, list number, pressed button and panel text left behind.
 */
#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "project/Browser.h"
#include "session/Browsing.h"

using namespace v32;
using v32test::crlfLines;
using v32test::EnabledCommands;
using v32test::ProjectFixture;

namespace {

// Entry k of labels and numbers is checked against pages[k], so the two lists must have the same
// length. The tabs list is one longer, since it starts with the project tab.
struct TabCase {
    std::vector<const char*> files;  // written and listed in the project
    QStringList tabs;
    QStringList labels;   // kind label of each kind page in use
    QStringList numbers;  // lblProjNum of each kind page in use
};

class KindTabsTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(KindTabsTest, OneTabPerKindPresentInFixedOrder) {
    ProjectFixture f;
    QStringList lines;
    for (const char* file : GetParam().files) {
        // Each name is both created and listed, because a listed file missing from disk gets no
        // tab.
        f.touch({QString::fromLatin1(file)});
        lines << QString::fromLatin1(file);
    }
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines(lines)));
    EXPECT_EQ(f.ws.TabCaptions(), GetParam().tabs);
    for (int k = 0; k < GetParam().labels.size(); ++k) {
        // Stops the test before the next line dereferences an empty kind.
        ASSERT_TRUE(f.ws.pages[k].kind.has_value());
        EXPECT_EQ(KindLabel(*f.ws.pages[k].kind), GetParam().labels[k]);
        EXPECT_EQ(QString::number(f.ws.pages[k].fileCount), GetParam().numbers[k]);
    }
}

// The first case lists class, form and module in that order yet expects forms, modules, classes,
// so tab order cannot come from the project text. The last case has no files and leaves the label
// loop with nothing to do.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTabsTest,
    ::testing::Values(
        TabCase{{"c.cls", "a.frm", "b.bas"},
                {"Project", "Forms", "Procedure Modules", "Class Modules"},
                {"Frm", "Bas", "Cls"},
                {"1", "1", "1"}},
        TabCase{{"b.bas", "c.cls", "d.cls"}, {"Project", "Procedure Modules", "Class Modules"}, {"Bas", "Cls"}, {"1", "2"}},
        TabCase{{"a.bas", "b.bas", "c.bas"}, {"Project", "Procedure Modules"}, {"Bas"}, {"3"}},
        TabCase{{"a.frm", "c.cls"}, {"Project", "Forms", "Class Modules"}, {"Frm", "Cls"}, {"1", "1"}},
        TabCase{{}, {"Project"}, {}, {}}));

// Both projects are read into one workspace, so pages[0] changes from forms to classes and must
// carry nothing over.
TEST(Browser, RereadingAOneKindProjectLeavesTwoTabs) {
    ProjectFixture f;
    f.touch({"a.frm", "b.bas", "c.cls"});
    ASSERT_TRUE(f.readProject("three.vbp", crlfLines({"Form=a.frm", "Module=B; b.bas", "Class=C; c.cls"})));
    ASSERT_EQ(f.ws.TabCaptions().size(), 4);
    // Leftovers are planted by hand on a page that will be reused, pages[0], and on one that falls
    // out of use, pages[2].
    f.ws.pages[2].lstFrmBasCls.SelectOnly(0);
    f.ws.pages[0].lstProcFunc.Add("Sub Main()");
    f.ws.pages[0].counts = ProcCounts{1, 0, 0};
    // C.CLS names the existing c.cls in another case; it must still be found, and is listed in
    // lower case.
    ASSERT_TRUE(f.readProject("one.vbp", crlfLines({"Class=C; C.CLS"})));
    EXPECT_EQ(f.ws.TabCaptions(), (QStringList{"Project", "Class Modules"}));
    EXPECT_EQ(f.ws.pages[0].kind, FileKind::Classes);
    EXPECT_EQ(f.ws.pages[0].lstFrmBasCls.items, QStringList{"c.cls"});
    EXPECT_EQ(f.ws.pages[0].lstProcFunc.count(), 0);
    EXPECT_FALSE(f.ws.pages[0].counts.has_value());
    EXPECT_EQ(f.ws.pages[2].lstFrmBasCls.count(), 0);
}

// No file is created here, yet reading the project still succeeds.
TEST(Browser, AllFilesMissingLeavesTheProjectTabAlone) {
    ProjectFixture f;
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Form=a.frm", "Module=B; b.bas"})));
    EXPECT_EQ(f.ws.TabCaptions(), QStringList{"Project"});
}

TEST(Browser, FileListsAreLowerCaseAndSorted) {
    ProjectFixture f;
    f.touch({"Zeta.bas", "alpha.BAS", "sub/Mid.bas", "Beta.frm"});
    // Case differs from the disk in both directions, and SUB\Mid.bas must match sub/Mid.bas. The
    // folder is part of the sort key, which puts sub\mid.bas between alpha.bas and zeta.bas.
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Module=Z; Zeta.bas", "Form=Beta.frm", "Module=A; ALPHA.BAS",
                                                  "Module=M; SUB\\Mid.bas"})));
    EXPECT_EQ(f.ws.pages[0].lstFrmBasCls.items, QStringList{"beta.frm"});
    EXPECT_EQ(f.ws.pages[1].lstFrmBasCls.items, (QStringList{"alpha.bas", "sub\\mid.bas", "zeta.bas"}));
}

// Both selection flags apply to pages[1], whichever tab is clicked.
struct ClickCase {
    int tab;
    bool fileSelected;
    bool procSelected;
    const char* enabled;  // the step commands enabled after the click, from all enabled before
    bool print;
    int curList;          // CurList before the click is 2
};

class TabClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TabClickTest, LeavesTheseCommandsEnabled) {
    ProjectFixture f;
    f.touch({"a.frm", "b.bas"});
    ASSERT_TRUE(f.readProject("p.vbp", crlfLines({"Form=a.frm", "Module=B; b.bas"})));
    f.ws.lblProject = "/x/p.vbp";
    const ClickCase c = GetParam();
    if (c.fileSelected) f.ws.pages[1].lstFrmBasCls.SelectOnly(0);
    f.ws.pages[1].lstProcFunc.Add("Sub A()");
    if (c.procSelected) f.ws.pages[1].lstProcFunc.SetSelected(0, true);
    // Starts from values the click has to change: the Index button down and a message in the
    // panel.
    f.session.commands = CommandState{};
    f.session.commands.down = JobKind::Index;
    f.ws.CurList = 2;
    f.io.panel1 = "The 1  marked modules were not found.";

    TabClick(f.session, c.tab);
    EXPECT_EQ(EnabledCommands(f.session), c.enabled);
    EXPECT_EQ(CommandEnabled(f.session, Command::Print, Place::Toolbar), c.print);
    EXPECT_EQ(CommandEnabled(f.session, Command::Print, Place::Menu), c.print);
    EXPECT_EQ(f.ws.CurTab, c.tab);
    EXPECT_EQ(f.ws.CurList, c.curList);
    EXPECT_EQ(f.session.commands.down, JobKind::Code) << "no group button down";
    EXPECT_EQ(f.io.panel1, QString());
}

// On tab 3 a selected procedure alone brings Print, while a selected file alone brings ClearAll,
// SelectAll, Scan and UpdateCompareFiles and moves CurList from 2 to 1. Clicking tab 2 with the
// same selections gives neither, because they sit on the other page.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabClickTest,
    ::testing::Values(
        ClickCase{1, true, true, "Help KindProject KindIndex PrintColors SetMargins SetHdrFtr", false, 2},
        ClickCase{3, false, false, "Help PrintColors SetMargins SetHdrFtr", false, 2},
        ClickCase{3, false, true, "Help Print PrintColors SetMargins SetHdrFtr", true, 2},
        ClickCase{3, true, false, "UpdateCompareFiles Help ClearAll SelectAll Scan PrintColors SetMargins SetHdrFtr", false, 1},
        ClickCase{3, true, true, "UpdateCompareFiles Help ClearAll SelectAll Scan Print PrintColors SetMargins SetHdrFtr", true, 1},
        // The forms page has no file selected.
        ClickCase{2, true, true, "Help PrintColors SetMargins SetHdrFtr", false, 2}));

// No project is read, so unlike the first click case the commands, the pressed button and the
// panel text must all survive the click.
TEST(Browser, ProjectTabWithoutAProjectOnlyBringsThePageForward) {
    ProjectFixture f;
    f.session.commands.down = JobKind::Project;
    f.io.panel1 = "text";
    TabClick(f.session, 1);
    EXPECT_EQ(f.ws.CurTab, 1);
    EXPECT_EQ(EnabledCommands(f.session), "UpdateCompareFiles Help ClearAll SelectAll Scan ViewCode KindProject KindObjects KindIndex Print PrintColors SetMargins SetHdrFtr");
    EXPECT_EQ(f.session.commands.down, JobKind::Project);
    EXPECT_EQ(f.io.panel1, "text");
}

}  // namespace
