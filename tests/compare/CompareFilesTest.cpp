#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include <QFile>
#include <QFileInfo>

#include "CompareFixture.h"
#include "compare/CompareFiles.h"
#include "compare/CompareNames.h"
#include "project/ProjectFiles.h"
#include "session/Comparing.h"

using namespace v32;
using namespace v32test;

namespace {

struct NameCase {
    const char* projDir;
    const char* entry;
    const char* cmpFile;
    const char* cmpList;
};

class CmpNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CmpNames, FileNameLiesInTheProjectFolder) {
    const NameCase& c = GetParam();
    const QString cmp = CmpFileName(c.projDir, c.entry);
    const QString list = CmpListName(c.projDir, c.entry);
    EXPECT_EQ(cmp, QString::fromUtf8(c.cmpFile));
    EXPECT_EQ(list, QString::fromUtf8(c.cmpList));
    // Whatever the entry holds, the name is one plain name directly inside the project's folder.
    const QString folder = QDir::cleanPath(QString::fromUtf8(c.projDir));
    EXPECT_EQ(QFileInfo(QDir::cleanPath(cmp)).path(), folder);
    EXPECT_EQ(QFileInfo(QDir::cleanPath(list)).path(), folder);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CmpNames,
    ::testing::Values(NameCase{"/p", "main.frm", "/p/main.fld", "/p/main.fsf"},
                      NameCase{"/p", "..\\lib\\UTIL.BAS", "/p/UTIL.Bld", "/p/UTIL.Bsf"},
                      NameCase{"/p", "data.cls", "/p/data.cld", "/p/data.csf"},
                      NameCase{"/p/", "Main.Frm", "/p/Main.Fld", "/p/Main.Fsf"},
                      NameCase{"/p", "../../etc/cron.d/job.bas", "/p/job.bld", "/p/job.bsf"},
                      NameCase{"/p", "..\\..\\x/..\\y.bas", "/p/y.bld", "/p/y.bsf"},
                      NameCase{"/p", "sub\\..", "/p/ld", "/p/sf"},
                      NameCase{"/p", "C:\\VB\\..", "/p/ld", "/p/sf"},
                      NameCase{"/p", "x", "/p/ld", "/p/sf"},
                      // Controls, user documents and designers would share names with classes and
                      // with each other under the rule: they lose only their last character.
                      NameCase{"/p", "Gauge.ctl", "/p/Gauge.ctld", "/p/Gauge.ctsf"},
                      NameCase{"/p", "..\\ui\\GAUGE.CTL", "/p/GAUGE.CTld", "/p/GAUGE.CTsf"},
                      NameCase{"/p", "doc.dob", "/p/doc.dold", "/p/doc.dosf"},
                      NameCase{"/p", "doc.dsr", "/p/doc.dsld", "/p/doc.dssf"},
                      NameCase{"/p", "ppg.pag", "/p/ppg.pld", "/p/ppg.psf"}));

TEST(HasCmpFiles, TrueOnlyWhenEveryEntryHasOneInAnyLetterCase) {
    CompareFixture f;
    EXPECT_TRUE(HasCmpFiles(f.ws));  // empty list
    f.addFile("main.frm", "a");
    f.addFile("lib\\Util.bas", "b");
    f.dir.write("MAIN.FLD", "a");
    EXPECT_FALSE(HasCmpFiles(f.ws));
    f.dir.write("util.bld", "b");
    EXPECT_TRUE(HasCmpFiles(f.ws));
    // A compare file beside the source in its own folder does not count.
    f.addFile("other\\x.bas", "c");
    f.dir.write("other/x.bld", "c");
    EXPECT_FALSE(HasCmpFiles(f.ws));
}

TEST(OfferCmpFiles, QuestionAndNoCreatesNothing) {
    CompareFixture f;
    f.addFile("main.frm", "form");
    f.io.answers = {Answer::No};
    OfferCmpFiles(f.ws, f.io);
    ASSERT_EQ(f.io.messages.size(), 1);
    const Message& m = f.io.messages[0];
    EXPECT_EQ(m.text, "One or more of these Form/Module files do not have corresponding Compare files.\r"
                      "Do you want to create them now?");
    EXPECT_EQ(m.title, "Compare File");
    EXPECT_EQ(m.buttons, Buttons::YesNo);
    EXPECT_EQ(m.defaultAnswer, Answer::Yes);
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_FALSE(f.dir.exists("main.fld"));
}

TEST(OfferCmpFiles, YesCreatesOnlyTheMissingOnes) {
    CompareFixture f;
    f.addFile("main.frm", "form bytes\r\n");
    f.addFile("util.bas", "new module");
    f.addFile("sub\\main.frm", "other form");  // shares main.fld with the first entry
    f.dir.write("UTIL.BLD", "old module");
    OfferCmpFiles(f.ws, f.io);  // default answer: Yes
    EXPECT_EQ(f.dir.read("main.fld"), QByteArray("form bytes\r\n"));
    EXPECT_EQ(f.dir.read("UTIL.BLD"), QByteArray("old module"));
    EXPECT_FALSE(f.dir.exists("util.bld"));
    EXPECT_FALSE(f.dir.exists("main.fsf"));  // no compare list files here
    ASSERT_EQ(f.io.messages.size(), 2);
    const Message& m = f.io.messages[1];
    EXPECT_EQ(m.text, "File creation complete.");
    EXPECT_EQ(m.title, "Compare File");
    EXPECT_EQ(m.buttons, Buttons::OK);
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_TRUE(HasCmpFiles(f.ws));
}

// A copy that fails does not stop the others, and is reported instead of the completion.
TEST(CreateCmpFiles, ReportsAFailedCopyInsteadOfCompletion) {
    CompareFixture f;
    f.ws.project.ProjectFileList << "gone.bas";  // listed but not on disk
    f.addFile("ok.bas", "x");
    CreateCmpFiles(f.ws, f.io);
    EXPECT_FALSE(f.dir.exists("gone.bld"));
    EXPECT_EQ(f.dir.read("ok.bld"), QByteArray("x"));
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].text,
              f.dir.file("gone.bld") + " could not be written: the source file gone.bas could not be read.");
    EXPECT_EQ(f.io.messages[0].title, "Compare File");
    EXPECT_EQ(f.io.messages[0].icon, Icon::Stop);
}

// UpdateCmpFile for an existing and a missing compare file, answered Yes and No.
struct UpdateCase {
    const char* name;
    bool cmpExists;
    Answer answer;
};

class UpdateCmp : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateCmp, AsksAndReplacesOnlyOnYes) {
    const UpdateCase& c = GetParam();
    CompareFixture f;
    f.addFile("Forms\\Main.frm", "VERSION 4.00\r\nnew\r\n");
    f.select(0, "Forms\\Main.frm", {"(declarations)", "Sub Form_Load ()"});
    // An existing compare file in other letter case is the compare file of this entry.
    if (c.cmpExists) f.dir.write("MAIN.FLD", "old");
    f.io.answers = {c.answer};
    UpdateCmpFile(f.ws, f.io);

    // The question names the compare file as it is on disk, in its own letter case.
    const QString path = f.dir.file(c.cmpExists ? "MAIN.FLD" : "Main.fld");
    ASSERT_GE(f.io.messages.size(), 1);
    const Message& q = f.io.messages[0];
    EXPECT_EQ(q.text, c.cmpExists ? "Update " + path + "?"
                                  : "File " + path + " does not exist.\rDo you want to create one?");
    EXPECT_EQ(q.title, "Compare File");
    EXPECT_EQ(q.buttons, Buttons::YesNo);
    EXPECT_EQ(q.defaultAnswer, Answer::No);
    EXPECT_EQ(q.icon, Icon::Question);

    const QString cmpName = c.cmpExists ? "MAIN.FLD" : "Main.fld";
    if (c.answer == Answer::Yes) {
        EXPECT_EQ(f.dir.read(cmpName), QByteArray("VERSION 4.00\r\nnew\r\n"));
        EXPECT_TRUE(f.dir.exists("Main.fsf"));
        ASSERT_EQ(f.io.messages.size(), 2);
        EXPECT_EQ(f.io.messages[1].text, c.cmpExists ? "UpDate complete." : "File creation complete.");
        EXPECT_EQ(f.io.messages[1].buttons, Buttons::OK);
        EXPECT_EQ(f.io.messages[1].icon, Icon::None);
    } else {
        EXPECT_EQ(f.io.messages.size(), 1);
        EXPECT_EQ(f.dir.exists(cmpName), c.cmpExists);
        if (c.cmpExists) {
            EXPECT_EQ(f.dir.read(cmpName), QByteArray("old"));
        }
        EXPECT_FALSE(f.dir.exists("Main.fsf"));
    }
    // Never a second compare file that differs only in case, and no temporary file left behind.
    EXPECT_EQ(f.files().size(), c.answer == Answer::Yes ? 2 : (c.cmpExists ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateCmp,
                         ::testing::Values(UpdateCase{"ExistingYes", true, Answer::Yes},
                                           UpdateCase{"ExistingNo", true, Answer::No},
                                           UpdateCase{"MissingYes", false, Answer::Yes},
                                           UpdateCase{"MissingNo", false, Answer::No}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteCmpList, FiftyByteRecordsAndTooLongEntriesLeftEmpty) {
    CompareFixture f;
    const QString e20 = "Sub Twenty_Chars_Xy()";  // 21 with the trailing blanks below cut
    const QString e48 = "Public Function F" + QString(29, 'a') + "()";
    const QString e49 = "Public Function G" + QString(30, 'b') + "()";
    ASSERT_EQ(e48.size(), 48);
    ASSERT_EQ(e49.size(), 49);
    f.addFile("m.bas", "");
    f.select(0, "m.bas");
    // Set in list order directly: record numbers follow the list's order.
    ListState& procs = f.ws.pages[0].lstProcFunc;
    procs.items = QStringList{"(declarations)", e20.left(20) + "   ", e48, e49, QString::fromUtf8("Sub Caf\u00e9()")};
    procs.selected = QVector<bool>(procs.items.size(), false);
    WriteCmpList(f.ws, "m.bas");

    const QByteArray bytes = f.dir.read("m.bsf");
    ASSERT_EQ(bytes.size(), 5 * 50);
    auto record = [&](int k) { return bytes.mid((k - 1) * 50, 50); };
    auto expectRecord = [&](int k, const QByteArray& text) {
        const QByteArray r = record(k);
        EXPECT_EQ(quint8(r[0]) | (quint8(r[1]) << 8), text.size()) << "record " << k;
        EXPECT_EQ(r.mid(2, text.size()), text) << "record " << k;
        EXPECT_EQ(r.mid(2 + text.size()), QByteArray(48 - text.size(), '\0')) << "record " << k;
    };
    expectRecord(1, "(declarations)");
    expectRecord(2, e20.left(20).toLatin1());
    expectRecord(3, e48.toLatin1());
    EXPECT_EQ(record(4), QByteArray(50, '\0'));
    expectRecord(5, QByteArray("Sub Caf\xe9()"));
}

TEST(WriteCmpList, ReplacesAnOldListAndAnEmptyListGivesAnEmptyFile) {
    CompareFixture f;
    f.addFile("m.bas", "");
    f.select(0, "m.bas");
    f.dir.write("M.BSF", QByteArray(500, 'x'));
    WriteCmpList(f.ws, "m.bas");
    EXPECT_EQ(f.dir.read("M.BSF"), QByteArray());
    EXPECT_EQ(f.files(), QStringList({"M.BSF", "m.bas"}));
}


TEST(UpdateCmpFile, FailedWriteKeepsTheOldCompareFileWhole) {
    CompareFixture f;
    const QByteArray big(64 * 1024, 'n');
    f.addFile("main.bas", big);
    f.select(0, "main.bas", {"Sub A()"});
    f.dir.write("main.bld", "old copy");
    f.dir.write("main.bsf", "old list");
    f.io.answers = {Answer::Yes};
    {
        FileSizeLimit limit(1024);
        UpdateCmpFile(f.ws, f.io);
    }
    EXPECT_EQ(f.dir.read("main.bld"), QByteArray("old copy"));
    EXPECT_EQ(f.dir.read("main.bsf"), QByteArray("old list"));
    EXPECT_EQ(f.files(), QStringList({"main.bas", "main.bld", "main.bsf"}));
    // The question, then why nothing was written; no closing notice.
    ASSERT_EQ(f.io.messages.size(), 2);
    EXPECT_TRUE(f.io.messages[0].text.startsWith("Update "));
    EXPECT_EQ(f.io.messages[1].text, f.dir.file("main.bld") + " could not be written: File too large.");
    EXPECT_EQ(f.io.messages[1].icon, Icon::Stop);

    // The same update with room to write goes through.
    f.io.answers = {Answer::Yes};
    UpdateCmpFile(f.ws, f.io);
    EXPECT_EQ(f.dir.read("main.bld"), big);
    EXPECT_EQ(f.io.messages.last().text, "UpDate complete.");
}

TEST(UpdateCmpFile, MissingSourceStopsWithItsReason) {
    CompareFixture f;
    f.ws.project.ProjectFileList << "gone.bas";
    f.select(0, "gone.bas", {"Sub A()"});
    f.dir.write("gone.bld", "old");
    f.io.answers = {Answer::Yes};
    EXPECT_EQ(UpdateCmpFile(f.ws, f.io).outcome, CmpUpdate::Failed);
    EXPECT_EQ(f.dir.read("gone.bld"), QByteArray("old"));
    ASSERT_EQ(f.io.messages.size(), 2);
    EXPECT_EQ(f.io.messages[1].text,
              f.dir.file("gone.bld") + " could not be written: the source file gone.bas could not be read.");
}

}  // namespace

namespace {

// A project folder made by someone else: a compare file's or compare list's name may hold a symbolic
// link to a file elsewhere (or to nowhere yet), or be the name of another source of the project.
// Nothing outside the folder, and no source, may change; the refusal names the file and why.
struct HostileCase {
    const char* name;
    std::function<void(CompareFixture&, const QString& outside)> plant;
    const char* refused;  // the file named in the refusal, in the project folder
    const char* why;
};

class HostileFolder : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFolder, UpdateWritesNothingAndSaysWhy) {
    const HostileCase& c = GetParam();
    CompareFixture f;
    TempDir outside;
    outside.write("victim", "the user's own file");
    f.addFile("main.bas", "Sub A()\r\nEnd Sub\r\n");
    f.select(1, "main.bas", {"Sub A()"});
    c.plant(f, outside.path());
    const auto outsideBefore = FolderContents(outside.path());
    const auto folderBefore = FolderContents(f.dir.path());

    f.io.answers = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(UpdateCmpFile(f.ws, f.io).outcome, CmpUpdate::Failed);
    ASSERT_EQ(f.io.messages.size(), 1) << "nothing is asked about a file that may not be written";
    EXPECT_EQ(f.io.messages[0].text, f.dir.file(c.refused) + " could not be written: " + c.why + ".");
    EXPECT_EQ(f.io.messages[0].icon, Icon::Stop);
    EXPECT_EQ(FolderContents(outside.path()), outsideBefore);
    EXPECT_EQ(SortedEntries(outside.path()), QStringList({"victim"}));
    EXPECT_EQ(FolderContents(f.dir.path()), folderBefore);
}

TEST_P(HostileFolder, CreationWritesTheOthersAndNoCompletion) {
    const HostileCase& c = GetParam();
    CompareFixture f;
    TempDir outside;
    outside.write("victim", "the user's own file");
    f.addFile("main.bas", "Sub A()\r\nEnd Sub\r\n");
    f.addFile("other.bas", "Sub B()\r\nEnd Sub\r\n");
    c.plant(f, outside.path());
    const auto outsideBefore = FolderContents(outside.path());

    CreateCmpFiles(f.ws, f.io);
    EXPECT_EQ(FolderContents(outside.path()), outsideBefore);
    EXPECT_EQ(SortedEntries(outside.path()), QStringList({"victim"}));
    EXPECT_EQ(f.dir.read("other.bld"), QByteArray("Sub B()\r\nEnd Sub\r\n"));
    ASSERT_EQ(f.io.messages.size(), 1);
    // The compare list is written only by an update; creation refuses only compare files.
    if (QString(c.refused).endsWith("ld", Qt::CaseInsensitive)) {
        EXPECT_EQ(f.io.messages[0].text, f.dir.file(c.refused) + " could not be written: " + c.why + ".");
    } else {
        EXPECT_EQ(f.io.messages[0].text, "File creation complete.");
    }
}

void linkTo(const QString& link, const QString& target) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Plants, HostileFolder,
    ::testing::Values(
        HostileCase{"CompareFileLinksOut",
                    [](CompareFixture& f, const QString& out) { linkTo(f.dir.file("main.bld"), out + "/victim"); },
                    "main.bld", "it is a symbolic link"},
        HostileCase{"CompareListLinksOut",
                    [](CompareFixture& f, const QString& out) { linkTo(f.dir.file("main.bsf"), out + "/victim"); },
                    "main.bsf", "it is a symbolic link"},
        HostileCase{"DanglingLinkToANewFile",
                    [](CompareFixture& f, const QString& out) { linkTo(f.dir.file("main.bld"), out + "/new"); },
                    "main.bld", "it is a symbolic link"},
        HostileCase{"DanglingLinkInOtherCase",
                    [](CompareFixture& f, const QString& out) { linkTo(f.dir.file("MAIN.BLD"), out + "/new"); },
                    "MAIN.BLD", "it is a symbolic link"},
        HostileCase{"CompareNameOfAnotherSource",
                    [](CompareFixture& f, const QString&) { f.addFile("main.bld", "Sub Other()\r\nEnd Sub\r\n"); },
                    "main.bld", "the project lists it as a source file"},
        HostileCase{"CompareNameOfTheProjectFile",
                    [](CompareFixture& f, const QString&) {
                        f.ws.project.ProjPath = f.dir.write("main.bld", "Module=M; main.bas\r\n");
                    },
                    "main.bld", "it is the project file"},
        // A folder part with ".BAS" in it makes any file a code module of the project.
        HostileCase{"ListNameOfAnotherSource",
                    [](CompareFixture& f, const QString&) {
                        QDir(f.dir.path()).mkdir("x.bas");
                        f.addFile("x.bas\\..\\MAIN.BSF", "not a list");
                    },
                    "MAIN.BSF", "the project lists it as a source file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Sources of one name in different folders: the first listed keeps the compare files of the plain
// rule (those made before go on working for it), each further file gets its own; entries that name
// one file share its compare files.
TEST(CompareNames, EachSourceOfANameHasItsOwn) {
    struct Case {
        const char* name;
        QStringList entries;   // in project order; each file is written under its entry
        QStringList expected;  // each entry's compare file name, in the same order
    } const cases[] = {
        {"OneOfEachName", {"Lib\\util.bas", "main.frm"}, {"util.bld", "main.fld"}},
        {"TwoFolders", {"Lib\\util.bas", "Other\\util.bas"}, {"util.bld", "util~2.bld"}},
        {"ThreeFoldersInOtherCase", {"Lib\\util.bas", "Other\\UTIL.BAS", "Third\\Util.bas"},
         {"util.bld", "UTIL~2.Bld", "Util~3.bld"}},
        // Letter case is taken from the entry; on disk both names are the same file.
        {"OneFileNamedTwice", {"Lib\\util.bas", "lib\\UTIL.BAS", "Other\\util.bas"}, {"util.bld", "UTIL.Bld", "util~2.bld"}},
        // A number another source's name takes is skipped.
        {"NumberTakenByASource", {"Lib\\util.bas", "util~2.bas", "Other\\util.bas"}, {"util.bld", "util~2.bld", "util~3.bld"}},
        {"ControlsKeepTheirRule", {"A\\gauge.ctl", "B\\gauge.ctl"}, {"gauge.ctld", "gauge~2.ctld"}},
    };
    for (const Case& c : cases) {
        CompareFixture f;
        for (const QString& entry : c.entries) {
            // An entry naming a file written already (in another letter case) names that file.
            if (PathResolver(f.dir.path()).ResolveFile(entry).isEmpty()) f.addFile(entry, entry.toLatin1());
            else f.ws.project.ProjectFileList << entry;
        }
        const ProjectFiles files(f.ws.project, f.ws.curDir);
        const CompareNames names(files);
        for (qsizetype i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(names.FileName(c.entries[i]), f.dir.file(c.expected[i])) << c.name << " " << i;
            const QString list = c.expected[i].chopped(2) + "sf";
            EXPECT_EQ(names.ListName(c.entries[i]), f.dir.file(list)) << c.name << " " << i;
        }
    }
}

// Two modules of one name: updating each writes its own compare files, and a scan of each then finds
// nothing changed; the first one's compare file of the old rule keeps working.
TEST(CompareNames, UpdatesOfTwoSourcesOfOneNameKeepEachItsCopy) {
    CompareFixture f;
    f.addFile("Lib\\util.bas", "Sub A()\r\n    a = 1\r\nEnd Sub\r\n");
    f.addFile("Other\\util.bas", "Sub A()\r\n    a = 2\r\nEnd Sub\r\n");
    f.dir.write("util.bld", "Sub A()\r\n    a = 1\r\nEnd Sub\r\n");  // taken before, by the old rule
    f.select(1, "Other\\util.bas", {"Sub A()"});
    f.io.answers = {Answer::Yes};
    ASSERT_EQ(UpdateCmpFile(f.ws, f.io).outcome, CmpUpdate::Written);
    EXPECT_EQ(f.io.messages[0].text, "File " + f.dir.file("util~2.bld") + " does not exist.\rDo you want to create one?");
    EXPECT_EQ(f.dir.read("util~2.bld"), f.dir.read("Other/util.bas"));
    EXPECT_TRUE(f.dir.exists("util~2.bsf"));
    EXPECT_EQ(f.dir.read("util.bld"), f.dir.read("Lib/util.bas"));
    EXPECT_TRUE(HasCmpFiles(f.ws));

    for (const char* entry : {"Lib\\util.bas", "Other\\util.bas"}) {
        f.ws.pages[1].lstFrmBasCls.Clear();
        f.select(1, entry, {"Sub A()"});
        v32::Scan(f.session);
        EXPECT_EQ(f.io.panel1, "No changes or additions.") << entry;
    }
    QFile::remove(f.dir.file("util~2.bld"));
    EXPECT_FALSE(HasCmpFiles(f.ws));
}

// A user that saves the source while the update's question is open, or plants a link under the
// compare list's name: the update looks at both files again once answered, and writes both or
// neither.
TEST(UpdateCmpFile, LooksAgainAfterTheQuestionAndWritesBothOrNeither) {
    struct Case {
        const char* name;
        // Runs while the question is open, in the project folder.
        std::function<void(CompareFixture&)> meanwhile;
        const char* refusal;  // "" when the update goes through
    } const cases[] = {
        // The source saved as a new file: its old file lives on as the compare list, under the
        // number the source had when the question came.
        {"SourceSavedAndItsOldFileReused",
         [](CompareFixture& f) {
             ASSERT_EQ(::rename(QFile::encodeName(f.dir.file("main.bas")).constData(),
                                QFile::encodeName(f.dir.file("main.bsf")).constData()), 0);
             f.dir.write("main.bas", "Sub A()\r\n    a = 3\r\nEnd Sub\r\n");
         },
         ""},
        {"LinkPlantedUnderTheListName",
         [](CompareFixture& f) {
             QFile::remove(f.dir.file("main.bsf"));
             ASSERT_EQ(::symlink("/nonexistent/list", QFile::encodeName(f.dir.file("main.bsf")).constData()), 0);
         },
         "main.bsf could not be written: it is a symbolic link."},
    };
    for (const Case& c : cases) {
        CompareFixture f;
        f.addFile("main.bas", "Sub A()\r\n    a = 2\r\nEnd Sub\r\n");
        f.dir.write("main.bld", "old copy");
        f.dir.write("main.bsf", "old list");
        f.select(1, "main.bas", {"Sub A()"});
        f.io.answers = {Answer::Yes};
        bool asked = false;
        f.io.onAsk = [&] {
            if (!asked) c.meanwhile(f);  // while the question is open, not the notice after
            asked = true;
        };
        const CmpUpdateResult r = UpdateCmpFile(f.ws, f.io);
        if (*c.refusal) {
            EXPECT_EQ(r.outcome, CmpUpdate::Failed) << c.name;
            EXPECT_EQ(f.io.messages.last().text, f.dir.file(c.refusal)) << c.name;
            EXPECT_EQ(f.dir.read("main.bld"), QByteArray("old copy")) << c.name;
        } else {
            EXPECT_EQ(r.outcome, CmpUpdate::Written) << c.name << ": " << r.error.toStdString();
            EXPECT_EQ(f.dir.read("main.bld"), f.dir.read("main.bas")) << c.name;
            EXPECT_EQ(f.dir.read("main.bsf").size(), 50) << c.name;
        }
    }
}

}  // namespace
