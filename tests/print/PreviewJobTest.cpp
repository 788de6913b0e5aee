// A preview job: the same pages as the Print command's job, and afterwards the window and the
// project's folder as they were; a normal job run the same way changes both, as it should.
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "PrintFixture.h"
#include "print/PainterSurface.h"
#include "session/Browsing.h"
#include "session/Printing.h"

using namespace v32;
using namespace v32test;

namespace {
const QByteArray kModule = crlf({"Attribute VB_Name = \"modUtil\"", "Sub Main ()", "    x = 1", "End Sub",
                                 "Function Twice (n As Long) As Long", "    Twice = n * 2", "End Function"});
const QByteArray kForm = crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"", "End",
                               "Attribute VB_Name = \"frmMain\"", "Sub Form_Load ()", "End Sub"});

// What a job may change in the window.
struct WindowState {
    CommandState commands;
    bool autoUpdate = false;
    bool continuous = false;
    explicit WindowState(const Session& s)
        : commands(s.commands), autoUpdate(s.autoUpdate), continuous(s.printSettings.PrntContinuous) {}
    bool operator==(const WindowState& o) const {
        return commands.on == o.commands.on && commands.printMenu == o.commands.printMenu &&
               commands.updateMenu == o.commands.updateMenu && commands.down == o.commands.down &&
               commands.lastChosen == o.commands.lastChosen && autoUpdate == o.autoUpdate && continuous == o.continuous;
    }
};

// The jobs a preview shows: code page by page, continuous code, and the three group button kinds.
struct Mode {
    const char* name;
    JobKind kind;
    bool continuous;
};
const Mode kModes[] = {{"code", JobKind::Code, false},
                       {"continuous", JobKind::Code, true},
                       {"project", JobKind::Project, false},
                       {"objects", JobKind::Objects, false},
                       {"index", JobKind::Index, false}};

// A project of one form and one module, with the Automatic Update Notice on and every question
// answered Yes, so that a normal code job would create the compare files.
struct PreviewFixture : PrintFixture {
    PreviewFixture() {
        ws.project.ProjPath = dir.write("Shop.vbp", crlf({"Form=frmMain.frm", "Module=modUtil; modUtil.bas"}));
        ws.project.ProjDir = dir.path();
        ws.lblProject = ws.project.ProjPath.toLower();
        addFile(0, "frmMain.frm", kForm);
        open(1, "modUtil.bas", kModule);
        select({"Sub Main ()", "Function Twice (n As Long) As Long"});
        TurnOn(session.commands, kGroupButtons);
        session.autoUpdate = true;
        for (int i = 0; i < 8; ++i) io.answers.push_back(Answer::Yes);
    }
    // The job to print: code (continuous or not), or a group button's kind.
    void choose(const Mode& mode) {
        if (mode.kind == JobKind::Code) {
            session.printSettings.PrntContinuous = mode.continuous;
            EnablePrint(session.commands, true);
        } else {
            if (mode.kind == JobKind::Objects) {  // the form's description
                ws.CurList = 0;
                ws.CurTab = 2;
            }
            ChooseJobKind(session, mode.kind);
        }
    }
};
}  // namespace

TEST(PreviewJob, LeavesTheWindowAndTheFolderAsTheyWere) {
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        PreviewFixture f;
        f.choose(mode);
        const WindowState before(f.session);
        const QMap<QString, QByteArray> files = FolderContents(f.dir.path());
        const QString settings = f.tw.settingsDir.path();
        const QMap<QString, QByteArray> settingsFiles = FolderContents(settings);

        const JobResult r = RunCurrentJob(f.session, f.surface, JobOptions{.preview = true});
        EXPECT_GE(f.surface.pages().size(), 1);
        EXPECT_FALSE(r.discarded);
        EXPECT_EQ(r.output, QString());
        EXPECT_TRUE(WindowState(f.session) == before);
        EXPECT_EQ(FolderContents(f.dir.path()), files);
        EXPECT_EQ(FolderContents(settings), settingsFiles);
        EXPECT_TRUE(f.io.messages.isEmpty());  // no compare file question
        EXPECT_EQ(f.io.cancelPrintShown, (QVector<bool>{true, false}));
        EXPECT_FALSE(f.ws.jobRunning);
        EXPECT_EQ(f.io.panel1, QString());
    }
}

TEST(PreviewJob, SamePagesAsTheJobItShows) {
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        PreviewFixture shown, printed;
        shown.choose(mode);
        printed.choose(mode);
        // The same folder contents under another name: compare what was drawn, not where.
        RunCurrentJob(shown.session, shown.surface, JobOptions{.preview = true});
        RunCurrentJob(printed.session, printed.surface, JobOptions{});
        ASSERT_EQ(shown.surface.pages().size(), printed.surface.pages().size());
        for (qsizetype p = 0; p < shown.surface.pages().size(); ++p) {
            QStringList a = words(shown.surface.pages()[p]), b = words(printed.surface.pages()[p]);
            a.replaceInStrings(shown.dir.path().toLower(), "<dir>");
            b.replaceInStrings(printed.dir.path().toLower(), "<dir>");
            a.replaceInStrings(shown.dir.path().toUpper(), "<DIR>");
            b.replaceInStrings(printed.dir.path().toUpper(), "<DIR>");
            EXPECT_EQ(a, b) << "page " << p + 1;
        }
    }
}

TEST(PreviewJob, ANormalJobStillReleasesDisablesAndUpdates) {
    // Group modes: the button comes up and Print goes off.
    for (const Mode& mode : kModes) {
        if (mode.kind == JobKind::Code) continue;
        SCOPED_TRACE(mode.name);
        PreviewFixture f;
        f.choose(mode);
        RunCurrentJob(f.session, f.surface, JobOptions{});
        EXPECT_FALSE(CommandChecked(f.session, KindCommand(mode.kind)));
        EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Toolbar));
        EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Menu));
    }
    // Code: the compare file and compare list file of the printed file are created.
    PreviewFixture f;
    f.choose(kModes[0]);
    const QMap<QString, QByteArray> before = FolderContents(f.dir.path());
    RunCurrentJob(f.session, f.surface, JobOptions{});
    const QStringList added = QStringList(FolderContents(f.dir.path()).keys())
                                  .filter(QRegularExpression("\\.b(ld|sf)$", QRegularExpression::CaseInsensitiveOption));
    EXPECT_EQ(added.size(), 2) << qPrintable(added.join(", "));
    EXPECT_EQ(before.size() + 2, FolderContents(f.dir.path()).size());
}

TEST(PreviewJob, CancelledPreviewIsDiscardedAndStillGivesTheWindowBack) {
    PreviewFixture f;
    f.choose(kModes[4]);
    const WindowState before(f.session);
    f.io.onEvents = [&] { f.ws.trackers.PrtCancel = true; };
    const JobResult r = RunCurrentJob(f.session, f.surface, JobOptions{.preview = true});
    EXPECT_TRUE(r.discarded);
    EXPECT_TRUE(f.surface.aborted());
    EXPECT_TRUE(WindowState(f.session) == before);
}

TEST(PreviewJob, LoadsThePrintSettingsAfresh) {
    PreviewFixture f;
    f.choose(kModes[0]);
    f.store().WriteSetting(kAppName, "Printer", "HdrLn1", "Fresh header");
    f.ps().HdrLn1 = "Stale header";
    RunCurrentJob(f.session, f.surface, JobOptions{.preview = true});
    ASSERT_GE(f.surface.pages().size(), 1);
    EXPECT_TRUE(words(f.surface.pages()[0]).contains("Fresh header"));
}

// On a paper too small for the header, a line of text and the footer, neither a preview nor the job
// printed from it comes out: each says why, and no file is written.
TEST(PreviewJob, PaperThatHoldsNoLineShowsAndPrintsNothing) {
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "preview" : "printed from the preview");
        PreviewFixture f;
        f.choose(kModes[0]);
        f.io.answers.clear();
        QString error;
        PageSetup inch;
        inch.paper = QPageSize(QSizeF(25.4, 25.4), QPageSize::Millimeter);
        const std::unique_ptr<PainterSurface> pdf = PainterSurface::ForPdf(f.dir.file("tiny.pdf"), inch, "tiny", &error);
        ASSERT_TRUE(pdf) << qPrintable(error);
        const JobResult r = RunCurrentJob(f.session, *pdf, JobOptions{.preview = preview});
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.pages, 0);
        ASSERT_FALSE(f.io.messages.isEmpty());
        const Message& said = f.io.messages.last();
        EXPECT_EQ(said.title, preview ? "Print Preview" : "Print Error");
        EXPECT_TRUE(said.text.endsWith("the paper is too small for the header, a line of text and the footer."))
            << qPrintable(said.text);
        EXPECT_FALSE(f.dir.exists("tiny.pdf"));
    }
}
