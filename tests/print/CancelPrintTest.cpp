// Cancel Print during every kind of job: the job stops at its next printed line, nothing comes out,
// no compare file is offered, and the status panel says "Cancelling Print" until the job has gone.
#include <functional>

#include <gtest/gtest.h>

#include "PrintFixture.h"
#include "session/Browsing.h"
#include "session/Opening.h"

using namespace v32;
using namespace v32test;

namespace {

constexpr int kLines = 1500;  // lines of each long part: far more than a page

QByteArray manyLines(const char* pattern) {
    QByteArray out;
    for (int i = 1; i <= kLines; ++i) out += QByteArray(pattern).replace("#", QByteArray::number(i)) + "\r\n";
    return out;
}

// A project whose every part is long: the project file, a form's description, the code of two
// procedures, and a module whose many procedures the index lists.
struct LongProjectFixture : PrintFixture {
    LongProjectFixture() {
        QByteArray project = "Form=frmBig.frm\r\nModule=Big; big.bas\r\nModule=Many; many.bas\r\n";
        project += manyLines("Reference=*\\G{000#}#.0#0#lib.tlb#Library");
        dir.write("Shop.vbp", project);
        dir.write("frmBig.frm", "VERSION 5.00\r\nBegin VB.Form frmBig\r\n" + manyLines("   Caption = \"Label #\"") +
                                    "End\r\nAttribute VB_Name = \"frmBig\"\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n");
        dir.write("big.bas", "Attribute VB_Name = \"Big\"\r\nPublic Sub First()\r\n" + manyLines("    Total = Total + #") +
                                 "End Sub\r\nPublic Sub Second()\r\n" + manyLines("    Count = Count - #") + "End Sub\r\n");
        dir.write("many.bas", "Attribute VB_Name = \"Many\"\r\n" + manyLines("Public Sub Step#()\r\nEnd Sub"));
        ws.curDir = dir.path();
        session.autoUpdate = true;  // a printed code job would be followed by the compare file's offer
        EXPECT_EQ(OpenProject(session, dir.file("Shop.vbp")), Opened::Yes);
        io.messages.clear();
        LoadPrintSettings(store(), session.printSettings);
    }

    // Clicks a file of a kind page and selects all its procedures, as the window does.
    void chooseFile(int tab, const QString& item) {
        TabClick(session, tab);
        FileListClick(session, tab - 2, int(ws.pages[tab - 2].lstFrmBasCls.items.indexOf(item)));
        SelectAll(session);
    }

    int itemsDrawn() const {
        int n = 0;
        for (const RecordedPage& p : surface.pages()) n += int(p.items.size());
        return n;
    }
};

struct JobCase {
    const char* name;
    JobKind kind;  // as the Print command passes it
    bool continuous;
    std::function<void(LongProjectFixture&)> choose;
};

JobResult run(LongProjectFixture& f, const JobCase& c) {
    c.choose(f);
    f.ps().PrntContinuous = c.continuous;
    return c.continuous ? f.printContinuous() : f.print(c.kind);
}

const JobCase kJobs[] = {
    {"code page by page", JobKind::Code, false, [](LongProjectFixture& f) { f.chooseFile(3, "big.bas"); }},
    {"continuous code", JobKind::Code, true, [](LongProjectFixture& f) { f.chooseFile(3, "big.bas"); }},
    {"project file", JobKind::Project, false, [](LongProjectFixture& f) { ChooseJobKind(f.session, JobKind::Project); }},
    {"objects", JobKind::Objects, false,
     [](LongProjectFixture& f) {
         f.chooseFile(2, "frmbig.frm");
         ChooseJobKind(f.session, JobKind::Objects);
     }},
    {"index", JobKind::Index, false, [](LongProjectFixture& f) { ChooseJobKind(f.session, JobKind::Index); }},
    // Cancelled while the book is laid out, before anything is printed.
    {"book", JobKind::Book, false, [](LongProjectFixture&) {}},
};

}  // namespace

TEST(CancelPrint, StopsEveryKindOfJobAtItsNextLine) {
    for (const JobCase& c : kJobs) {
        SCOPED_TRACE(c.name);
        // The whole job, for the measure of what a cancel spares.
        int whole = 0;
        {
            LongProjectFixture f;
            const JobResult r = run(f, c);
            ASSERT_FALSE(r.discarded);
            whole = f.itemsDrawn();
            ASSERT_GT(whole, kLines);
        }

        LongProjectFixture f;
        int runs = 0;
        int atClick = -1;
        QStringList panelAfterClick;
        f.io.onEvents = [&] {
            if (atClick >= 0) panelAfterClick << f.io.panel1;
            // Well into the job: the first page is full by now.
            if (++runs == 200) {
                atClick = f.itemsDrawn();
                CancelPrint(f.session);
            }
        };
        const JobResult r = run(f, c);
        ASSERT_GE(atClick, 0) << "the job let events run " << runs << " times";
        EXPECT_TRUE(r.discarded);
        EXPECT_TRUE(f.surface.aborted());
        EXPECT_TRUE(r.output.isEmpty());
        // At most the line under way and a page's footer follow the click.
        EXPECT_LE(f.itemsDrawn() - atClick, 8) << "of " << whole;
        EXPECT_TRUE(f.io.messages.isEmpty());  // no compare file offered after discarded code
        for (const QString& panel : std::as_const(panelAfterClick)) EXPECT_EQ(panel, "Cancelling Print");
        EXPECT_EQ(f.io.panel1, QString());
        EXPECT_FALSE(f.ws.jobRunning);
        ASSERT_FALSE(f.io.cancelPrintShown.isEmpty());
        EXPECT_FALSE(f.io.cancelPrintShown.last());
    }
}

// A click as soon as the Cancel Print window shows counts; the job after a cancelled one starts
// afresh and runs whole.
TEST(CancelPrint, AClickAtOnceCountsAndTheNextJobIsWhole) {
    LongProjectFixture f;
    f.chooseFile(3, "big.bas");
    int runs = 0;
    f.io.onEvents = [&] {
        if (++runs == 1) CancelPrint(f.session);
    };
    const JobResult first = f.print();
    EXPECT_TRUE(first.discarded);
    EXPECT_EQ(f.itemsDrawn(), 0);

    f.io.onEvents = nullptr;
    f.session.autoUpdate = false;
    RecordingSurface next;
    const JobResult r = RunJob(f.session, {}, next);
    EXPECT_FALSE(r.discarded);
    EXPECT_FALSE(next.aborted());
    EXPECT_GT(r.PageCount, 2);
    EXPECT_TRUE(f.io.panel1.isEmpty() || !f.io.panel1.startsWith("Cancelling"));
}
