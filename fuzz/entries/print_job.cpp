// Whole print jobs on the recording surface: the input is a settings file, then optionally "\0SRC\0"
// and the body of the project's module. A project of a form, that module and a class is opened and
// printed in every mode (code page by page for each file, continuous, index, objects, the project
// file, the project book both ways, the changes packet against the module as it was), the code job
// also into a JSON record. Whatever the settings, every job ends (the fuzzer's time limit per input
// makes a job that runs away a finding), draws only texts that say something at finite places,
// records no more pages than it counted, and its record on disk reads back whole.
#include <cmath>
#include <tuple>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "compare/ChangeScan.h"
#include "print/RecordingSurface.h"
#include "session/Browsing.h"
#include "session/Opening.h"
#include "session/Printing.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsCheck.h"

using namespace v32;
using namespace v32fuzz;

namespace {

const QByteArray kForm =
    "VERSION 5.00\r\nBegin VB.Form frmMain\r\n   Caption = \"Main\"\r\n   Begin VB.Frame fraOuter\r\n"
    "      Caption = \"Outer\"\r\n      Begin VB.CommandButton cmdOk\r\n         Caption = \"&OK\"\r\n"
    "      End\r\n   End\r\nEnd\r\nAttribute VB_Name = \"frmMain\"\r\nPrivate Sub cmdOk_Click ()\r\n"
    "    Unload Me ' done\r\nEnd Sub\r\nSub Form_Load ()\r\n    Caption = \"Ready\"\r\nEnd Sub\r\n";
const QByteArray kModule =
    "Attribute VB_Name = \"modMain\"\r\nOption Explicit\r\nDim Total As Long\r\nFunction Add (a, b)\r\n"
    "\tAdd = a + b ' sum\r\nEnd Function\r\nSub Main ()\r\n    Total = Add(1, 2)\r\nEnd Sub\r\n";
const QByteArray kClass =
    "VERSION 1.0 CLASS\r\nAttribute VB_Name = \"CItem\"\r\nPrivate mName As String\r\n"
    "Property Get Name () As String\r\n    Name = mName\r\nEnd Property\r\n";

// Chooses the file named item and selects every procedure-list entry.
void clickAll(Session& s, const QString& item) {
    if (ChooseFile(s, item)) SelectAll(s);
}

// The settings read afresh from the fuzzed file and fitted to the surface, as the Print command does.
void loadSettings(Session& s, const PrinterSurface& surface) {
    LoadPrintSettings(s.store, s.printSettings);
    FitToPage(s.printSettings, {surface.ScaleWidth(), surface.ScaleHeight()});
}

QString checkPages(const RecordingSurface& surface, const JobResult& r) {
    if (r.discarded) return {};
    // The project file's job counts its page breaks, the others their pages.
    if (surface.pages().size() > r.PageCount + 1)
        return QStringLiteral("more pages recorded than the job counted");
    for (const RecordedPage& page : surface.pages())
        for (const RecordedItem& it : page.items) {
            V32_CHECK(std::isfinite(it.x) && std::isfinite(it.y) && std::isfinite(it.x2) && std::isfinite(it.y2),
                      "an item at no finite place");
            V32_CHECK(it.kind != RecordedItem::Text || !it.text.isEmpty(), "an empty text was recorded");
        }
    return {};
}

}  // namespace

V32_FUZZ_ENTRY(print_job) {
    const auto [settings, body] =
        SplitAt(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QByteArray("\0SRC\0", 5));
    const QString folder = FreshFolder("print_job");
    WriteFile(folder + QStringLiteral("/settings.ini"), settings);
    WriteFile(folder + QStringLiteral("/Main.frm"), kForm);
    WriteFile(folder + QStringLiteral("/Main.bas"), body.isEmpty() ? kModule : "Attribute VB_Name = \"modMain\"\r\n" + body);
    WriteFile(folder + QStringLiteral("/Main.bld"), kModule);
    WriteFile(folder + QStringLiteral("/Item.cls"), kClass);
    const QString project = folder + QStringLiteral("/Shop.vbp");
    WriteFile(project, "Form=Main.frm\r\nModule=modMain; Main.bas\r\nClass=CItem; Item.cls\r\n");

    FuzzWorkspace f(folder);
    Session& s = f.session;
    s.ws.curDir = folder;
    s.printDate = QDate(2026, 12, 5);
    if (OpenProject(s, project) != Opened::Yes) return {};
    const JobOptions preview{.preview = true};

    // Code, page by page, of each file; the module's also as a record on disk.
    const QString files[] = {QStringLiteral("main.frm"), QStringLiteral("main.bas"), QStringLiteral("item.cls")};
    for (int p = 0; p < 3; ++p) {
        clickAll(s, files[p]);
        RecordingSurface surface;
        loadSettings(s, surface);
        const JobResult r = RunJob(s, {JobKind::Code, false}, surface, preview);
        if (const QString failure = checkPages(surface, r); !failure.isEmpty()) return failure;
    }
    {
        const QString path = folder + QStringLiteral("/code.json");
        RecordingSurface surface(path);
        loadSettings(s, surface);
        const JobResult r = RunJob(s, {JobKind::Code, false}, surface, preview);
        const bool ended = surface.EndDoc();
        if (!r.discarded && ended) {
            const QJsonObject record = QJsonDocument::fromJson(ReadFile(path)).object();
            V32_CHECK(!record.isEmpty(), "the record on disk does not read as JSON");
            V32_CHECK(record.value(QStringLiteral("pages")).toArray().size() == surface.PagesOutput(),
                      "the record on disk does not hold the pages the job drew");
        }
    }
    // The module as one running text.
    {
        RecordingSurface surface;
        loadSettings(s, surface);
        const JobResult r = RunJob(s, {JobKind::Code, true}, surface, preview);
        if (const QString failure = checkPages(surface, r); !failure.isEmpty()) return failure;
    }
    // Index, objects of the form, the project file, the project book page by page and continuous.
    for (const auto& [kind, p, continuous] : {std::tuple{JobKind::Index, 1, false}, {JobKind::Objects, 0, false},
                                              {JobKind::Project, 1, false}, {JobKind::Book, 1, false},
                                              {JobKind::Book, 1, true}}) {
        clickAll(s, files[p]);
        RecordingSurface surface;
        loadSettings(s, surface);
        const JobResult r = RunJob(s, {kind, continuous}, surface, preview);
        if (const QString failure = checkPages(surface, r); !failure.isEmpty()) return failure;
    }
    // The changes packet: the module's compare file holds the module as it was before the fuzzed body.
    {
        const QList<FileChanges> changes = ScanProjectChanges(s.ws, s.io);
        RecordingSurface surface;
        loadSettings(s, surface);
        const JobResult r = RunJob(s, {JobKind::Changes, false, changes}, surface, preview);
        if (const QString failure = checkPages(surface, r); !failure.isEmpty()) return failure;
    }
    return {};
}
