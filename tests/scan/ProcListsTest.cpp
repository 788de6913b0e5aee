/*
 * Checks what a click on a file does to the procedure list, its counts, the status text and the
 * enabled commands, and what is kept or cleared when the file is not text, missing or unreadable.
 * A test adds or lists a file, then clickFile passes the selected item to FileListClick; later
 * selections in the procedure list take effect through ProcListClick. Results are read from
 * ws.pages, f.io and the session's command flags. Flags are often preset to the opposite of what
 * is expected, so that a click that does nothing fails the test.
 */
#include <unistd.h>


#include <QFile>
#include <gtest/gtest.h>

#include "ScanFixture.h"
#include "model/ListState.h"
#include "scan/ProcLists.h"
#include "session/Browsing.h"

using namespace v32;
using namespace v32test;

namespace {
const QString kDecl = QStringLiteral("(declarations)");

// A click on the selected file of the file list at position p, as the window passes it on.
void clickFile(ScanFixture& f, int p) { FileListClick(f.session, p, f.ws.pages[p].lstFrmBasCls.FirstSelected()); }

// Toolbar and menu keep separate states for one command: after a file click, for instance, the
// update command can be set in the menu by updateMenu alone. Tests that mean the menu must say so.
bool enabled(const ScanFixture& f, Command command, Place place = Place::Toolbar) {
    return CommandEnabled(f.session, command, place);
}

// Holds two Subs, one Function and one each of Property Get, Let and Set, under varied prefixes.
// The Function line has blanks on both sides, which the list entry must not keep.
QByteArray sixProcModule(const char* firstLine) {
    return crlf({firstLine, "Option Explicit", "Sub main ()", "End Sub", "   Private Function Total (a As Integer) As Long   ",
                 "End Function", "Property Get Caption () As String", "End Property",
                 "Public Property Let Caption (v As String)", "End Property", "Static Property Set Font (f As Object)",
                 "End Property", "Private Sub Zed ()", "End Sub"});
}
}  // namespace

TEST(ListProcs, CodeModuleListsSortedEntriesAndCounts) {
    ScanFixture f;
    f.addFile(1, QStringLiteral("Module1.bas"), sixProcModule("Attribute VB_Name = \"Module1\""));
    // Starts on another list, with old status text and flags opposite to the expected ones, so
    // each result below must come from the click.
    f.ws.CurList = 0;
    f.io.panel1 = QStringLiteral("old status");
    f.session.commands.on = {};
    f.session.commands.updateMenu = false;
    f.session.commands.printMenu = true;

    clickFile(f, 1);

    const KindPage& page = f.ws.pages[1];
    // Sorted by text: the bracket of the declarations entry comes before letters, and "Private"
    // before "Property" before "Public", whatever the order in the file.
    EXPECT_EQ(page.lstProcFunc.items,
              (QStringList{kDecl, "Private Function Total (a As Integer) As Long", "Private Sub Zed ()",
                           "Property Get Caption () As String", "Public Property Let Caption (v As String)",
                           "Static Property Set Font (f As Object)", "Sub main ()"}));
    // Fatal, because reading through an empty optional is undefined and the next checks do so.
    ASSERT_TRUE(page.counts.has_value());
    EXPECT_EQ(page.counts->subs, 2);
    EXPECT_EQ(page.counts->functions, 1);
    // Get, Let and Set count one each, even where two of them share the name Caption.
    EXPECT_EQ(page.counts->properties, 3);
    EXPECT_EQ(f.ws.CurList, 1);
    EXPECT_EQ(f.io.panel1, QString());
    // The first entry is current but not selected. ViewCode goes by the selection, so it stays
    // off.
    EXPECT_EQ(page.lstProcFunc.current, 0);
    EXPECT_FALSE(page.lstProcFunc.AnySelected());
    EXPECT_TRUE(enabled(f, Command::UpdateCompareFiles, Place::Menu));
    EXPECT_FALSE(enabled(f, Command::Print, Place::Menu));
    EXPECT_TRUE(enabled(f, Command::UpdateCompareFiles));  // the file list has a selected item
    EXPECT_TRUE(enabled(f, Command::ClearAll) && enabled(f, Command::SelectAll) && enabled(f, Command::Scan));
    EXPECT_FALSE(enabled(f, Command::ViewCode));
    EXPECT_FALSE(enabled(f, Command::KindObjects));  // only forms and class modules enable Objects
    EXPECT_FALSE(enabled(f, Command::Print));        // left as it was
    EXPECT_TRUE(f.io.messages.isEmpty());
}

TEST(ListProcs, DeclarationsEntry) {
    struct Case {
        const char* name;
        const char* entry;
        QByteArray bytes;
        // How many declarations entries are expected, not just whether there is one: the cases
        // give 0, 1 or 2.
        int declarations;
    };
    // Small differences matter here. The two forms with an empty line after the description differ
    // only in a further empty line after the first End Sub: without it there is one entry, with it
    // none. A line of two blanks after the form's End gives an entry, while nothing after it gives
    // none.
    const Case cases[] = {
        {"module, attribute first", "M.bas", crlf({"Attribute VB_Name = \"M\"", "Sub A ()", "End Sub"}), 1},
        {"module, header first", "M.bas", crlf({"Sub A ()", "End Sub"}), 0},
        {"form, attributes after description", "F.frm",
         crlf({"VERSION 4.00", "Begin VB.Form F", "   Begin VB.Label L", "   End", "End", "Attribute VB_Name = \"F\"",
               "Sub A ()", "End Sub"}),
         1},
        {"form, empty line then procedures", "F.frm",
         crlf({"VERSION 4.00", "Begin VB.Form F", "End", "", "Sub A ()", "End Sub", "Sub B ()", "End Sub"}), 1},
        {"form, empty lines after every End", "F.frm",
         crlf({"VERSION 4.00", "Begin VB.Form F", "End", "", "Sub A ()", "End Sub", "", "Sub B ()", "End Sub"}), 0},
        {"form ending with its description", "F.frm", crlf({"VERSION 4.00", "Begin VB.Form F", "End"}), 0},
        {"form ending without a line end", "F.frm", QByteArray("VERSION 4.00\r\nBegin VB.Form F\r\nEnd"), 0},
        {"form, blanks after End", "F.frm", crlf({"VERSION 4.00", "Begin VB.Form F", "End", "  "}), 1},
        {"class module", "C.cls",
         crlf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END", "Attribute VB_Name = \"C\"",
               "Public Sub Go ()", "End Sub"}),
         1},
        {".BAS in a folder name, form file", "lib.bas\\F.frm",
         crlf({"VERSION 4.00", "Begin VB.Form F", "End", "Attribute VB_Name = \"F\""}), 2},
    };
    for (const Case& c : cases) {
        ScanFixture f;
        // Turned off beforehand, so finding it on afterwards shows that the click did it.
        TurnOff(f.session.commands, {Command::KindObjects});
        f.addFile(0, QString::fromLatin1(c.entry), c.bytes);
        clickFile(f, 0);
        EXPECT_EQ(f.ws.pages[0].lstProcFunc.items.count(kDecl), c.declarations) << c.name;
        // The list can be empty when no entry is expected, and first() needs at least one item.
        if (c.declarations > 0) {
            EXPECT_EQ(f.ws.pages[0].lstProcFunc.items.first(), kDecl) << c.name;
        }
        // Looks at the end of the path only, so a form inside a folder named lib.bas still counts
        // as a form.
        const bool formOrClass = !QByteArray(c.entry).toUpper().endsWith(".BAS");
        EXPECT_EQ(enabled(f, Command::KindObjects), formOrClass) << c.name;
        EXPECT_EQ(f.io.panel1, QString()) << c.name;
    }
}

TEST(ListProcs, NotATextFileOnlyShowsTheMessage) {
    ScanFixture f;
    // A good file is listed first, then selection and flags are set, to have a state that the
    // failing click must leave alone.
    f.addFile(0, QStringLiteral("Good.bas"), crlf({"Sub Old ()", "End Sub"}));
    clickFile(f, 0);
    f.ws.pages[0].lstProcFunc.SetSelected(0, true);
    TurnOn(f.session.commands, {Command::ViewCode});
    f.session.commands.printMenu = true;

    // Sub New is a proper header, so its absence from the list afterwards shows that nothing of
    // this file was taken in.
    f.addFile(0, QStringLiteral("Binary.bas"), QByteArray("\xFC\x01\x02\r\nSub New ()\r\n"));
    clickFile(f, 0);

    ASSERT_EQ(f.io.messages.size(), 1);
    const Message& m = f.io.messages[0];
    EXPECT_EQ(m.text, QStringLiteral("This is not a text file.\rFiles must be saved as text."));
    EXPECT_EQ(m.title, QStringLiteral("File Error"));
    EXPECT_EQ(m.buttons, Buttons::OK);
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_EQ(f.ws.pages[0].lstProcFunc.items, QStringList{"Sub Old ()"});
    EXPECT_TRUE(f.ws.pages[0].lstProcFunc.AnySelected());
    EXPECT_EQ(f.ws.pages[0].counts->subs, 1);
    EXPECT_TRUE(enabled(f, Command::ViewCode));
    EXPECT_TRUE(enabled(f, Command::Print, Place::Menu));
    EXPECT_EQ(f.io.beeps, 0);
}

TEST(ListProcs, MissingFileBeepsAndClearsTheList) {
    // Either the file is gone from the disk or the project no longer lists it; both must end in
    // the same beep, text and empty list.
    enum How { Vanished, NotInProject };
    for (How how : {Vanished, NotInProject}) {
        ScanFixture f;
        f.addFile(0, QStringLiteral("Gone.bas"), crlf({"Sub A ()", "End Sub"}));
        clickFile(f, 0);
        ASSERT_EQ(f.ws.pages[0].lstProcFunc.count(), 1);
        if (how == Vanished) QFile::remove(f.dir.file(QStringLiteral("Gone.bas")));
        else f.ws.project.ProjectFileList.clear();
        // A good click turns this on, so it is reset to show that the failing one does not.
        f.session.commands.updateMenu = false;

        clickFile(f, 0);

        EXPECT_EQ(f.io.beeps, 1) << how;
        EXPECT_EQ(f.ws.pages[0].lstProcFunc.count(), 0) << how;
        EXPECT_EQ(f.io.panel1, QStringLiteral("File could not be found.")) << how;
        EXPECT_EQ(f.ws.pages[0].counts->subs, 1) << how;  // counters keep their values
        EXPECT_FALSE(enabled(f, Command::UpdateCompareFiles, Place::Menu)) << how;
        EXPECT_TRUE(f.io.messages.isEmpty()) << how;
    }
}

TEST(ListProcs, UnreadableFileGivesStatusText) {
    ScanFixture f;
    const QString path = f.dir.file(QStringLiteral("Locked.bas"));
    // Either branch makes a file that exists but cannot be read, so the status text must differ
    // from the one for a missing file.
    if (geteuid() == 0) {
        // Root reads whatever the permissions say; this file exists but every read of it fails.
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
    } else {
        f.dir.write(QStringLiteral("Locked.bas"), crlf({"Sub A ()", "End Sub"}));
        QFile::setPermissions(path, QFileDevice::Permissions());
    }
    f.listEntry(0, QStringLiteral("Locked.bas"));
    // An old entry, there to show that the failed read empties the list.
    f.ws.pages[0].lstProcFunc.Add(QStringLiteral("Sub Old ()"));
    f.session.commands.updateMenu = false;
    clickFile(f, 0);
    EXPECT_EQ(f.ws.pages[0].lstProcFunc.count(), 0);
    EXPECT_EQ(f.io.panel1, QStringLiteral("File could not be read."));
    EXPECT_EQ(f.io.beeps, 1);
    EXPECT_FALSE(enabled(f, Command::UpdateCompareFiles, Place::Menu));
}

TEST(ListProcs, BadBytesLongLinesAndMixedLineEnds) {
    // Each line tests one trait. The lone CR must end its line, or the Sub after it would not
    // start a line and would be missed; the long line must be read past for the final Function to
    // be found.
    QByteArray bytes = "Attribute VB_Name = \"Odd\"\r";       // CR only
    bytes += "Sub \xE9t\xE9 () ' \x80\xFF\n";                     // LF only, bytes above 127
    bytes += "End Sub\r\n";
    bytes += "x = \"" + QByteArray(5 * 1024 * 1024, 'x') + "\"\r\n";  // a 5 MB line
    bytes += "\tSub Tabbed ()\r\n";                               // a tab is not a blank
    bytes += "Function Last () As Long";                          // no line end at all
    ScanFixture f;
    f.addFile(0, QStringLiteral("Odd.bas"), bytes);
    ListProcs(f.ws, f.io, 0);
    // Bytes E9, 80 and FF come out as é, € and ÿ, as in Windows-1252. Sub Tabbed is absent, so the
    // Sub count below is 1.
    EXPECT_EQ(f.ws.pages[0].lstProcFunc.items,
              (QStringList{kDecl, "Function Last () As Long", QString::fromUtf8("Sub été () ' €ÿ")}));
    ASSERT_TRUE(f.ws.pages[0].counts.has_value());
    EXPECT_EQ(f.ws.pages[0].counts->subs, 1);
    EXPECT_EQ(f.ws.pages[0].counts->functions, 1);
    EXPECT_EQ(f.ws.pages[0].counts->properties, 0);
}

TEST(ProcListClick, ViewCodeAndPrintFollowTheSelection) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("M.bas"), crlf({"Sub A ()", "End Sub", "Sub B ()", "End Sub"}));
    clickFile(f, 0);
    ListState& procs = f.ws.pages[0].lstProcFunc;

    // The file opens with a header, so there is no declarations entry and index 1 is Sub B.
    procs.SetSelected(1, true);
    ProcListClick(f.session);
    EXPECT_TRUE(enabled(f, Command::ViewCode));
    EXPECT_TRUE(enabled(f, Command::Print));
    EXPECT_TRUE(enabled(f, Command::Print, Place::Menu));

    // Selecting and deselecting do not touch the commands by themselves; ProcListClick has to run
    // after each change.
    procs.SetSelected(1, false);
    ProcListClick(f.session);
    EXPECT_FALSE(enabled(f, Command::ViewCode));
    EXPECT_FALSE(enabled(f, Command::Print));
    EXPECT_FALSE(enabled(f, Command::Print, Place::Menu));

    // The list of the tab on show decides, not the current file list.
    procs.SetSelected(0, true);
    // The selection is on page 0, still the current file list, but the list of tab 3 has none, so
    // ViewCode goes off.
    f.ws.CurTab = 3;
    ProcListClick(f.session);
    EXPECT_FALSE(enabled(f, Command::ViewCode));
}
