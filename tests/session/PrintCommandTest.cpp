// The Print command: settings loaded fresh, the confirmation, the answers and the job it starts.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "../print/PrintFixture.h"
#include "common/MainFont.h"
#include "print/PrintConfirmation.h"
#include "session/Browsing.h"
#include "session/Printing.h"

using namespace v32;
using namespace v32test;

namespace {
// Runs PrintCommand against a temporary folder and keeps what the opener callback was asked for,
// so a test can tell a command that stopped at the question from one that reached the output.
// recordPath is initialised from dir, which works because the base class is constructed before the
// members here.
struct CommandFixture : PrintFixture {
    int opened = 0;
    std::optional<JobKind> openedKind;
    QString recordPath = dir.file("record.json");
    bool failToOpen = false;

    PrintCommandResult run() {
        // CurrentJobChoice is read at the moment of the call, so a job kind chosen in the session
        // before run() takes effect. The opener reports failure by filling *error and returning
        // null.
        return PrintCommand(session, CurrentJobChoice(session), [this](JobKind kind, QString* error) -> std::unique_ptr<PrinterSurface> {
            // Counted before the failure check, so a refused opening still shows in opened.
            ++opened;
            openedKind = kind;
            if (failToOpen) {
                *error = "the folder cannot be written";
                return nullptr;
            }
            return std::make_unique<RecordingSurface>(recordPath);
        });
    }
    // Writes to the store and leaves session.printSettings alone, so a value set here reaches the
    // print job through the command's own loading of the settings.
    void setting(const char* section, const char* key, const QString& value) {
        store().WriteSetting(kAppName, QLatin1String(section), QLatin1String(key), value);
    }
    // Reads the file again at every call, so call it after run(). Text that does not parse as JSON
    // gives an empty object, whose "pages" is then an empty array.
    QJsonObject record() const {
        return QJsonDocument::fromJson(dir.read("record.json")).object();
    }
};
}  // namespace

// The leader dots are matched by \\.+ because their number depends on measured text widths. The
// second case also pins the defaults: with nothing stored, PgNumFtr is off, so F2 stays bare while
// the other three lines carry their ON labels.
TEST(PrintConfirmation, Texts) {
    struct Case {
        const char* name;
        QList<QPair<const char*, const char*>> settings;
        bool continuous;
        QString expected;  // a regular expression over the whole text
    } cases[] = {
        {"all switches off",
         {{"FrmModHdr", "0"}, {"SubFuncHdr", "0"}, {"DatTimFtr", "0"}, {"PgNumFtr", "0"}, {"HdrLn1", "Acme"},
          {"HdrLn2", "Sales"}, {"FtrLn1", "Draft"}, {"FtrLn2", "Internal"}},
         false,
         "H1: Acme\rH2: Sales\rF1: Draft\rF2: Internal\r\rContinuous print is: OFF\rColor print is: OFF\r\r"
         "\\[YES\\] to continue.\r\\[NO\\] to change."},
        {"defaults: three switches on, empty texts", {}, false,
         "H1: \\.+Prt\\.F/M ON\rH2: \\.+Prt\\.S/F ON\rF1: \\.+Prt\\.D/T ON\rF2: \r\r"
         "Continuous print is: OFF\rColor print is: OFF\r\r\\[YES\\] to continue.\r\\[NO\\] to change."},
        {"continuous and colour on", {{"PgNumFtr", "1"}}, true,
         "H1: \\.+Prt\\.F/M ON\rH2: \\.+Prt\\.S/F ON\rF1: \\.+Prt\\.D/T ON\rF2: \\.+Prt\\.Pg# ON\r\r"
         "Continuous print is: ON\rColor print is: ON\r\r\\[YES\\] to continue.\r\\[NO\\] to change."},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the settings stored by one case out of the next.
        CommandFixture f;
        for (const auto& [key, value] : c.settings) f.setting("Printer", key, QString::fromLatin1(value));
        // The two switches come from different places: the continuous one is set in the session
        // and has to survive the command's settings load, while the colour one is read from the
        // store.
        if (c.continuous) {
            f.session.printSettings.PrntContinuous = true;
            f.setting("StartUp", "ClrPrt", "1");
        }
        // Answering No ends the command after the question, so exactly one message is expected
        // below.
        f.io.answers = {Answer::No};
        const PrintCommandResult r = f.run();
        // The anchors make the pattern cover the whole text, so an extra or missing line fails
        // too.
        EXPECT_TRUE(QRegularExpression("^" + c.expected + "$").match(r.confirmation).hasMatch())
            << c.name << ": " << qPrintable(QString(r.confirmation).replace('\r', '|'));
        ASSERT_EQ(f.io.messages.size(), 1);
        const Message& m = f.io.messages[0];
        EXPECT_EQ(m.title, "Your Header and Footer are set as follows:");
        EXPECT_EQ(m.question, Question::PrintConfirmation);  // what varnel32-cli always answers Yes
        EXPECT_EQ(m.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(m.icon, Icon::Question);
        EXPECT_EQ(m.text, r.confirmation);
    }
}

// The leader must be the shortest run of dots that brings text plus dots to widest + 400. If a dot
// were 60 wide, the widest text would need 7 dots: 420 reaches 400, while 6 dots give 360.
TEST(PrintConfirmation, DotLeaderCarriesLabelsToTheSamePlace) {
    for (const QString& text : {QString(), QStringLiteral("Acme"), QStringLiteral("A much longer header line")}) {
        const double widest = MainWindowTextWidth(QStringLiteral("A much longer header line"));
        const QString dots = DotLeader(text, widest);
        ASSERT_FALSE(dots.isEmpty());
        EXPECT_EQ(dots, QString(dots.size(), '.'));
        const double target = widest + 400;
        EXPECT_GE(MainWindowTextWidth(text) + MainWindowTextWidth(dots), target) << qPrintable(text);
        // Taking one dot away must fall short of the target, which proves the count is minimal. A
        // single dot is exempt because it is the guaranteed minimum and may lie past the target.
        if (dots.size() > 1) {
            EXPECT_LT(MainWindowTextWidth(text) + MainWindowTextWidth(dots.mid(1)), target);
        }
    }
    // At least one dot even when the text is already past the mark.
    EXPECT_EQ(DotLeader(QString(200, 'W'), 0), ".");
}

TEST(PrintCommand, AnswersDecideWhatHappens) {
    {
        CommandFixture f;
        // Print is switched on first, so its state afterwards shows what the answer did to it.
        EnablePrint(f.session.commands, true);
        f.io.answers = {Answer::No};
        const PrintCommandResult r = f.run();
        EXPECT_EQ(r.answer, Answer::No);
        EXPECT_FALSE(r.ran);
        EXPECT_EQ(f.opened, 0);
        // No leaves Print as it was (the header/footer dialog opens).
        EXPECT_TRUE(CommandEnabled(f.session, Command::Print, Place::Menu));
    }
    {
        CommandFixture f;
        EnablePrint(f.session.commands, true);
        f.io.answers = {Answer::Cancel};
        EXPECT_FALSE(f.run().ran);
        EXPECT_EQ(f.opened, 0);
        // Unlike No, Cancel switches Print off, in the menu and on the toolbar alike.
        EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Menu));
        EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Toolbar));
    }
}

TEST(PrintCommand, YesRunsTheJobOfTheGroupButtonsOrOfTheContinuousSwitch) {
    struct Case {
        JobKind button;      // the group button down; Code for none
        bool continuous;
        JobKind mode;        // handed to the surface opener
        const char* first;   // the first text of the record's first page
    } cases[] = {
        {JobKind::Code, false, JobKind::Code, "m.bas"},
        {JobKind::Code, true, JobKind::Code, "m.bas"},  // continuous: one header, then the procedures
        {JobKind::Index, true, JobKind::Index, "Index"},
        {JobKind::Project, false, JobKind::Project, nullptr},
    };
    for (const Case& c : cases) {
        CommandFixture f;
        // Two procedures are needed to tell the page layouts apart: with one, continuous and
        // separate printing would both give a single page.
        f.open(1, "m.bas", crlf({"Sub A ()", "End Sub", "Sub B ()", "End Sub"}));
        f.select({"Sub A ()", "Sub B ()"});
        f.session.printSettings.PrntContinuous = c.continuous;
        if (c.button != JobKind::Code) ChooseJobKind(f.session, c.button);
        f.io.answers = {Answer::Yes};
        const PrintCommandResult r = f.run();
        ASSERT_TRUE(r.ran);
        // The continuous switch does not alter the kind given to the opener: both Code cases
        // expect Code.
        EXPECT_EQ(f.openedKind, c.mode);
        const QJsonArray pages = f.record()["pages"].toArray();
        ASSERT_FALSE(pages.isEmpty());
        const QString first = pages[0].toObject()["items"].toArray()[0].toObject()["text"].toString();
        // A null first means the case makes no claim about the opening text, as for the Project
        // job.
        if (c.first) {
            EXPECT_EQ(first, c.first);
        }
        if (c.button == JobKind::Code) {
            // Continuous printing puts A and B on one page; otherwise each selected procedure
            // starts its own, giving 2.
            EXPECT_EQ(pages.size(), c.continuous ? 1 : 2);
        }
        EXPECT_EQ(r.job.output, f.recordPath);
        EXPECT_EQ(f.io.panel1, "Printed to " + f.recordPath);
    }
}

TEST(PrintCommand, SettingsAreLoadedFreshFromTheStore) {
    CommandFixture f;
    f.open(1, "m.bas", crlf({"Sub A ()", "End Sub"}));
    f.select({"Sub A ()"});
    // Planted in the session to be overwritten: if the command printed from the settings already
    // in memory, the first item would read "stale".
    f.session.printSettings.HdrLn1 = "stale";
    f.setting("Printer", "HdrLn1", "Fresh header");
    f.setting("Printer", "LMrgn", "1");
    f.io.answers = {Answer::Yes};
    f.run();
    const QJsonArray items = f.record()["pages"].toArray()[0].toObject()["items"].toArray();
    EXPECT_EQ(items[0].toObject()["text"].toString(), "Fresh header");
    // The stored LMrgn of 1 comes out as an x of 1440 on the surface.
    EXPECT_EQ(items[0].toObject()["x"].toDouble(), 1440);
}

TEST(PrintCommand, OutputThatCannotBeOpenedIsReported) {
    CommandFixture f;
    f.open(1, "m.bas", crlf({"Sub A ()", "End Sub"}));
    f.select({"Sub A ()"});
    f.failToOpen = true;
    f.io.answers = {Answer::Yes};
    const PrintCommandResult r = f.run();
    EXPECT_FALSE(r.ran);
    // The first message is the confirmation answered Yes, the second the error, which must carry
    // the opener's own reason.
    ASSERT_EQ(f.io.messages.size(), 2);
    EXPECT_EQ(f.io.messages[1].title, "Print Error");
    EXPECT_TRUE(f.io.messages[1].text.contains("the folder cannot be written"));
    // A job that could not start must not leave the workspace marked as printing.
    EXPECT_FALSE(f.ws.jobRunning);
}

TEST(PrintCommand, ADocumentDeliveredWithoutItsExtrasIsSaidAfterTheJob) {
    // A PDF whose outline could not be added still comes out: the user is told what it lacks.
    struct LackingSurface : RecordingSurface {
        using RecordingSurface::RecordingSurface;
        // The command passes this text on twice: in the job's result and in a message box.
        QString Warning() const override { return "job.pdf was written without its outline"; }
    };
    CommandFixture f;
    f.open(1, "m.bas", crlf({"Sub A ()", "End Sub"}));
    f.select({"Sub A ()"});
    f.io.answers = {Answer::Yes};
    // Calls PrintCommand directly because run() would supply a plain RecordingSurface.
    const PrintCommandResult r = PrintCommand(f.session, CurrentJobChoice(f.session), [&](JobKind, QString*) {
        return std::unique_ptr<PrinterSurface>(std::make_unique<LackingSurface>(f.recordPath));
    });
    ASSERT_TRUE(r.ran);
    // A warning is not a failure: the job counts as run, and the text arrives separately in
    // warning.
    EXPECT_FALSE(r.job.failed);
    EXPECT_EQ(r.job.warning, "job.pdf was written without its outline");
    ASSERT_EQ(f.io.messages.size(), 2);
    EXPECT_EQ(f.io.messages[1].title, "Print Warning");
    EXPECT_EQ(f.io.messages[1].text, "job.pdf was written without its outline");
    EXPECT_EQ(f.io.messages[1].icon, Icon::Exclamation);
}
