// Print Changes on the recording surface: every file of a project scanned against its compare files,
// a first page listing what changed, then every changed entry as a code job prints it.
#include <gtest/gtest.h>

#include "../print/PrintFixture.h"
#include "session/Browsing.h"
#include "session/ChangesPacket.h"
#include "session/Opening.h"

using namespace v32;
using namespace v32test;

namespace {

// Ends every line, the last one too, with a carriage return and line feed, as Windows source files
// do. The text goes through Latin-1, so test lines must keep to that character set.
QByteArray lines(const QStringList& l) {
    QByteArray out;
    for (const QString& s : l) out += s.toLatin1() + "\r\n";
    return out;
}

// A form whose declarations and one procedure changed (its description too, which is not compared),
// a module with a changed and an added procedure, a class as its compare file has it, and a module
// without a compare file.
const QStringList kForm = {"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"",
                           "   Begin VB.CommandButton cmdGo", "   End", "End", "Attribute VB_Name = \"frmMain\"",
                           "Dim Count As Integer", "Private Sub cmdGo_Click()", "    Count = Count + 2", "End Sub",
                           "Private Sub Form_Load()", "    Count = 0", "End Sub"};
// Differs from kForm in three lines. The caption belongs to the form's description and must not be
// reported; the type of Count changes the declarations, and the added number changes cmdGo_Click.
// Form_Load is the same in both and must stay out of the print.
const QStringList kFormBefore = {"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Old\"",
                                 "   Begin VB.CommandButton cmdGo", "   End", "End", "Attribute VB_Name = \"frmMain\"",
                                 "Dim Count As Long", "Private Sub cmdGo_Click()", "    Count = Count + 1", "End Sub",
                                 "Private Sub Form_Load()", "    Count = 0", "End Sub"};
const QStringList kUtil = {"Attribute VB_Name = \"Util\"", "Sub Alpha()", "    x = 1", "End Sub",
                           "Function Beta() As Integer", "    Beta = 3", "End Function", "Sub Gamma()", "    y = 3",
                           "End Sub"};
// Beta returns 2 here and 3 in kUtil, which makes it a changed procedure. Gamma is absent, which
// makes it an added one, and Alpha is equal on both sides.
const QStringList kUtilBefore = {"Attribute VB_Name = \"Util\"", "Sub Alpha()", "    x = 1", "End Sub",
                                 "Function Beta() As Integer", "    Beta = 2", "End Function"};
// Written both as the class and as its compare file, so the scan compares it and finds nothing.
const QStringList kData = {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END", "Attribute VB_Name = \"Data\"",
                           "Public Property Get Name() As String", "End Property"};
const QStringList kExtra = {"Attribute VB_Name = \"Extra\"", "Sub Lonely()", "End Sub"};

// Keeps what was drawn and the outline when the job lets its surface go.
class KeptSurface : public RecordingSurface {
public:
    // Binds to lists held by the fixture, which must outlive the surface.
    KeptSurface(QList<RecordedPage>& pages, QList<OutlineEntry>& outline) : pages_(pages), outline_(outline) {}
    ~KeptSurface() override {
        // The job owns the surface and destroys it, so this is the last moment to take the
        // results. The base part is still alive while this destructor runs, which makes pages()
        // and Outline() usable here.
        pages_ = pages();
        outline_ = Outline().toList();
    }

private:
    QList<RecordedPage>& pages_;
    QList<OutlineEntry>& outline_;
};

// Holds a project in a temporary folder and collects what the packet prints from it. The pages and
// the outline are filled when the surface is destroyed, so they are to be read after run has
// returned.
struct PacketFixture : PrintFixture {
    QList<RecordedPage> pages;
    QList<OutlineEntry> outline;
    int opened = 0;
    // Stays empty until a surface is asked for, which tells "none opened" from any job kind.
    std::optional<JobKind> openedKind;

    // Compare files take the source's name with the extension changed: frm to fld, bas to bld, cls
    // to cld. Names on disk differ in case from the project's entries and from each other, so
    // finding them must not depend on case. The project is opened last, once its files are there.
    PacketFixture() {
        dir.write("main.frm", lines(kForm));
        dir.write("Main.fld", lines(kFormBefore));
        dir.write("util.bas", lines(kUtil));
        dir.write("UTIL.BLD", lines(kUtilBefore));
        dir.write("data.cls", lines(kData));
        dir.write("data.cld", lines(kData));
        dir.write("extra.bas", lines(kExtra));
        open({"Form=Main.frm", "Module=Util; Util.bas", "Class=Data; data.cls", "Module=Extra; extra.bas"});
    }
    // For tests that bring their own files. It writes no sources, so a test can open an empty
    // project, fill the folder and then call open again.
    explicit PacketFixture(const QStringList& projectLines) { open(projectLines); }
    // Reads the print settings from the store into the session, so a test that changes them in
    // memory has to do so after opening.
    void open(const QStringList& projectLines) {
        EXPECT_EQ(OpenProject(session, dir.write("Shop.vbp", lines(projectLines))), Opened::Yes);
        LoadPrintSettings(store(), session.printSettings);
    }

    // Passes a factory in place of a real printer. Counting its calls lets a test prove that
    // nothing was opened, which empty page lists alone would not show.
    ChangesCommandResult run() {
        return PrintChanges(session, [this](JobKind kind, QString*) -> std::unique_ptr<PrinterSurface> {
            ++opened;
            openedKind = kind;
            return std::make_unique<KeptSurface>(pages, outline);
        });
    }
    // The first text of every page after the first: the file its header names.
    QStringList headerFiles() const {
        // Starts at 1 because the first page is the list of changes. A page without text gives an
        // empty string instead of failing.
        QStringList out;
        for (qsizetype i = 1; i < pages.size(); ++i) out << words(pages[i]).value(0);
        return out;
    }
    QStringList allWords() const {
        QStringList out;
        for (const RecordedPage& p : pages) out += words(p);
        return out;
    }
};

const QString kDate = QStringLiteral("05-Dec-2026");

}  // namespace

// Follows four files through the whole job: two with changes, one equal to its compare file and
// one without a compare file. They keep the project's order in the result and on the first page.
TEST(ChangesPacket, FirstPageListsEveryFileThenEachChangedEntryUnderItsHeader) {
    PacketFixture f;
    const ChangesCommandResult r = f.run();

    // Stops the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(r.files.size(), 4);
    EXPECT_EQ(r.files[0].entries, (QStringList{"(declarations)", "Private Sub cmdGo_Click()"}));
    EXPECT_EQ(r.files[1].entries, (QStringList{"Function Beta() As Integer", "Sub Gamma()"}));
    // The scan state is needed beside the empty entry list: both the unchanged class and the
    // module without a compare file have nothing to print, yet the first page words them
    // differently.
    EXPECT_EQ(r.files[2].scan, FileScan::Compared);
    EXPECT_TRUE(r.files[2].entries.isEmpty());
    EXPECT_EQ(r.files[3].scan, FileScan::NoCompareFile);

    // The first page and the code pages go to one surface, so they form a single print job.
    EXPECT_EQ(f.opened, 1);
    EXPECT_EQ(f.openedKind, JobKind::Changes);
    // One page for the list and one for each of the four changed entries.
    ASSERT_EQ(f.pages.size(), 5);
    EXPECT_EQ(words(f.pages[0]),
              (QStringList{f.ws.lblProject.toLower(), "Changed Procedures", "main.frm", "    (declarations)",
                           "    Private Sub cmdGo_Click()", "util.bas", "    Function Beta() As Integer",
                           "    Sub Gamma()", "data.cls", "    no changes", "extra.bas", "    no compare file", kDate}));
    // The project's path stands right-aligned in the header; the title under the rule.
    const QList<Text> first = texts(f.pages[0]);
    // The project's path prints in lower case, as it always has.
    EXPECT_EQ(first[0], (Text{11520 - double(f.ws.lblProject.size()) * 120, 0, f.ws.lblProject.toLower()}));
    // The title starts at a fixed left edge, whereas the start of the path moves with its length:
    // at 120 a character, a path of 20 characters starts at 11520 - 2400 = 9120.
    EXPECT_EQ(first[1], (Text{1152, 720, "Changed Procedures"}));

    // Then exactly the changed entries, each on its page under the header naming file and procedure.
    EXPECT_EQ(words(f.pages[1]), (QStringList{"main.frm", "(declarations)", "Attribute VB_Name = \"frmMain\"",
                                              "Dim Count As Integer", kDate}));
    // The header drops the parentheses from the procedure's name, while the code line below it
    // keeps them.
    EXPECT_EQ(words(f.pages[2]), (QStringList{"main.frm", "Private Sub cmdGo_Click", "Private Sub cmdGo_Click()",
                                              "    Count = Count + 2", "End Sub", kDate}));
    EXPECT_EQ(words(f.pages[3]), (QStringList{"util.bas", "Function Beta", "Function Beta() As Integer",
                                              "    Beta = 3", "End Function", kDate}));
    EXPECT_EQ(words(f.pages[4]),
              (QStringList{"util.bas", "Sub Gamma", "Sub Gamma()", "    y = 3", "End Sub", kDate}));

    // One title, two files and four entries. The unchanged class and the module without a compare
    // file print no code and get no outline entry.
    EXPECT_EQ(f.outline.size(), 7);
    const QList<QPair<int, QString>> expected = {{0, "Changed Procedures"}, {0, "main.frm"}, {1, "(declarations)"},
                                                 {1, "Private Sub cmdGo_Click"}, {0, "util.bas"}, {1, "Function Beta"},
                                                 {1, "Sub Gamma"}};
    // Pages count from 0. A file's entry points to the page of its first changed procedure, so
    // main.frm and its declarations share page 1, and util.bas and Beta share page 3.
    const int expectedPages[] = {0, 1, 1, 2, 3, 3, 4};
    // The size check above does not end the test, so the loop stops at the shorter list to keep
    // the index in range.
    for (qsizetype i = 0; i < qMin(f.outline.size(), expected.size()); ++i) {
        EXPECT_EQ(f.outline[i].level, expected[i].first) << i;
        EXPECT_EQ(f.outline[i].title, expected[i].second) << i;
        EXPECT_EQ(f.outline[i].page, expectedPages[i]) << i;
    }
    EXPECT_EQ(r.print.job.PageCount, 5);
    EXPECT_EQ(r.print.job.pages, 5);
}

TEST(ChangesPacket, ContinuousPrintsEachFileAsOneTextFromANewPage) {
    PacketFixture f;
    // Set after the fixture is built, because opening the project loads the print settings from
    // the store.
    f.ps().PrntContinuous = true;
    f.run();
    // The list page, then one page for each file with changes, where separate printing needs four.
    ASSERT_EQ(f.pages.size(), 3);
    EXPECT_EQ(f.headerFiles(), (QStringList{"main.frm", "util.bas"}));
    const QStringList form = words(f.pages[1]);
    EXPECT_TRUE(form.contains("Dim Count As Integer"));
    EXPECT_TRUE(form.contains("Private Sub cmdGo_Click()"));
    // Continuous text still holds changed entries alone; the rest of the file is left out.
    EXPECT_FALSE(form.contains("Private Sub Form_Load()"));
    const QStringList util = words(f.pages[2]);
    EXPECT_TRUE(util.contains("Function Beta() As Integer"));
    EXPECT_TRUE(util.contains("Sub Gamma()"));
    EXPECT_EQ(util.count(kDate), 1);  // one footer for the file's running text
}

// Selects an unchanged procedure first, so that a packet working through the lists on show would
// leave a visible trace in them.
TEST(ChangesPacket, LeavesTheWindowsListsPrintAndCompareFilesAsTheyWere) {
    PacketFixture f;
    f.session.autoUpdate = true;  // a code job would offer to update its compare file now
    ASSERT_TRUE(ChooseFile(f.session, "util.bas"));
    ASSERT_TRUE(ChooseEntry(f.session, "Sub Alpha()"));
    ProcListClick(f.session);
    // The state to be preserved must be an enabled Print; otherwise the checks after the run would
    // prove nothing.
    ASSERT_TRUE(CommandEnabled(f.session, Command::Print));
    const auto pagesBefore = f.ws.pages;
    const int curList = f.ws.CurList;
    // The compare files are compared byte for byte afterwards, which also catches a rewrite that
    // alters nothing but line ends.
    const QByteArray fld = f.dir.read("Main.fld"), bld = f.dir.read("UTIL.BLD");

    f.run();

    // Shows that the job really printed, so the unchanged state below is not that of a run that
    // stopped early.
    ASSERT_EQ(f.pages.size(), 5);
    for (int p = 0; p < kKindCount; ++p) {
        EXPECT_EQ(f.ws.pages[p].lstFrmBasCls.items, pagesBefore[p].lstFrmBasCls.items) << p;
        EXPECT_EQ(f.ws.pages[p].lstFrmBasCls.selected, pagesBefore[p].lstFrmBasCls.selected) << p;
        EXPECT_EQ(f.ws.pages[p].lstProcFunc.items, pagesBefore[p].lstProcFunc.items) << p;
        EXPECT_EQ(f.ws.pages[p].lstProcFunc.selected, pagesBefore[p].lstProcFunc.selected) << p;
    }
    EXPECT_EQ(f.ws.CurList, curList);
    EXPECT_TRUE(CommandEnabled(f.session, Command::Print, Place::Menu));
    EXPECT_TRUE(CommandEnabled(f.session, Command::Print, Place::Toolbar));
    // One question, the confirmation; no compare file brought up to date.
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].title, "Your Header and Footer are set as follows:");
    EXPECT_EQ(f.dir.read("Main.fld"), fld);
    EXPECT_EQ(f.dir.read("UTIL.BLD"), bld);
    EXPECT_FALSE(f.ws.jobRunning);
}

// Either refusal must end the job before a surface is opened, and the answer must come back to the
// caller.
TEST(ChangesPacket, AnswersToTheConfirmation) {
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        PacketFixture f;
        ASSERT_TRUE(ChooseFile(f.session, "util.bas"));
        ASSERT_TRUE(ChooseEntry(f.session, "Sub Alpha()"));
        ProcListClick(f.session);
        f.io.answers = {answer};
        const ChangesCommandResult r = f.run();
        // The scan has finished before the question is put, so the changes are reported even
        // though the user declines.
        EXPECT_TRUE(r.changed);
        EXPECT_EQ(r.print.answer, answer);
        EXPECT_EQ(f.opened, 0);
        // Print is the Print command's: the packet's Cancel leaves it enabled.
        EXPECT_TRUE(CommandEnabled(f.session, Command::Print, Place::Toolbar)) << int(answer);
    }
}

// Overwrites both differing compare files with the current sources. The extra module still has no
// compare file, and that alone must not count as a change.
TEST(ChangesPacket, NothingChangedPrintsAndAsksNothing) {
    PacketFixture f;
    f.dir.write("Main.fld", lines(kForm));
    f.dir.write("UTIL.BLD", lines(kUtil));
    // A known text to begin with, so that the message below is shown to have replaced it.
    f.io.panel1 = "before";
    const ChangesCommandResult r = f.run();
    EXPECT_FALSE(r.changed);
    // The scan results are returned in full even when there is nothing to print.
    EXPECT_EQ(r.files.size(), 4);
    EXPECT_EQ(f.opened, 0);
    EXPECT_TRUE(f.io.messages.isEmpty());
    EXPECT_TRUE(f.io.cancelPrintShown.isEmpty());
    EXPECT_EQ(f.io.panel1, "No procedure has changed.");
    EXPECT_FALSE(f.ws.jobRunning);
}

// Asks for the cancel from inside the event callback, while the scan is still in its first file.
TEST(ChangesPacket, ExitWhileScanningEndsWithNothingPrinted) {
    PacketFixture f;
    f.io.onEvents = [&f] { RequestCancelPrint(f.ws, f.io); };
    const ChangesCommandResult r = f.run();
    // The first file does have changes, so false here means that a cancelled scan does not go on
    // to print what it has found.
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.files.size(), 1);  // stopped in the first file
    EXPECT_EQ(f.opened, 0);
    EXPECT_TRUE(f.io.messages.isEmpty());
    EXPECT_EQ(f.io.panel1, "Cancelling Print");
    EXPECT_FALSE(f.ws.jobRunning);
}

// A first page too short for the list goes on under the continuation mark; a file's name never ends
// a page without its first line under it.
TEST(ChangesPacket, ListLongerThanAPageGoesOnWithItsMark) {
    QStringList project;
    QStringList expected;
    for (int n = 1; n <= 6; ++n) {
        project << QStringLiteral("Module=M%1; m%1.bas").arg(n);
        expected << QStringLiteral("m%1.bas").arg(n) << "    Sub A()" << "    Sub B()";
    }
    // The folder exists once the fixture is built, so it starts with an empty project and gets the
    // real one after the files are written.
    PacketFixture f{QStringList{}};
    for (int n = 1; n <= 6; ++n) {
        const QString name = QStringLiteral("m%1").arg(n);
        f.dir.write(name + ".bas", lines({"Sub A()", "  a = 1", "End Sub", "Sub B()", "  b = 1", "End Sub"}));
        // Both procedures differ from the sources by one number, so every module contributes two
        // changed entries.
        f.dir.write(name + ".bld", lines({"Sub A()", "  a = 2", "End Sub", "Sub B()", "  b = 2", "End Sub"}));
    }
    f.open(project);
    // The body ends 8.5 inches above the bottom: room for about half a dozen lines a page.
    f.store().WriteSetting(kAppName, "Printer", "BMrgn", "8.5");
    f.run();

    QStringList listed;
    int listingPages = 0;
    const QString mark = "[ Changed Procedures (continued) ]";
    for (const RecordedPage& page : f.pages) {
        QStringList w = words(page);
        // Listing pages carry the project's path as their first text, and code pages carry a file
        // name, so the first mismatch marks the end of the list.
        if (w.value(0) != f.ws.lblProject.toLower()) break;
        ++listingPages;
        ASSERT_EQ(w.last(), kDate);
        // Takes off the header and the date, which leaves the title or the mark and the lines of
        // the list.
        w.removeFirst();
        w.removeLast();
        // takeFirst must not be called on an empty list, so the test stops here if the page holds
        // no more.
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(w.takeFirst(), listingPages == 1 ? "Changed Procedures" : mark);
        ASSERT_FALSE(w.isEmpty());
        // Entries are indented by four blanks and file names are not, so an unindented last line
        // would be a file name parted from its entries.
        EXPECT_TRUE(w.last().startsWith("    ")) << "page " << listingPages << " ends with " << qPrintable(w.last());
        listed += w;
    }
    // More than two pages means that one continued page is followed by another, so the mark is
    // tested more than once.
    EXPECT_GT(listingPages, 2);
    // Joined together, the pages must give the 18 lines, three for each module, with none lost or
    // repeated at a page break.
    EXPECT_EQ(listed, expected);
    // Six modules with two changed procedures each give 12 code pages after the list.
    EXPECT_EQ(f.pages.size(), listingPages + 12);
}
