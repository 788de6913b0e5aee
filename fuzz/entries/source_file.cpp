// The source reader with procedure recognition, the procedure list and the code viewer: the first
// byte picks the kind of file (form, module, class module), the rest is the file.
#include <algorithm>

#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "scan/CodeView.h"
#include "scan/ProcLists.h"
#include "scan/ProcRecognition.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32fuzz;

namespace {
const char* const kNames[] = {"Fuzz.frm", "Fuzz.bas", "Fuzz.cls"};
const QString kDecl = QStringLiteral("(declarations)");
constexpr int kViewed = 16;  // entries shown in the viewer per input
}  // namespace

V32_FUZZ_ENTRY(source_file) {
    if (size == 0) return {};
    const int p = data[0] % 3;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // Every byte reads as one character and writes back as the same byte.
    V32_CHECK(EncodeCp1252(DecodeCp1252(bytes.constData(), bytes.size())) == bytes,
              "Windows-1252 decoding does not round-trip");

    const QString folder = FreshFolder("source_file");
    WriteFile(folder + '/' + kNames[p], bytes);
    FuzzWorkspace f(folder);
    Workspace& ws = f.ws;
    ws.curDir = folder;
    SelectFile(ws, p, QString::fromLatin1(kNames[p]));
    const FileListing listing = ListProcs(ws, f.io, p);

    const KindPage& page = ws.pages[p];
    const EntryList& entries = page.lstProcFunc.items;
    if (!IsTextFile(folder + '/' + kNames[p])) {
        // The engine only says so; the session shows the message.
        V32_CHECK(listing.notText && !listing.listed && entries.isEmpty() && f.io.asked == 0,
                  "a file that is not text was listed, or not said to be no text");
        return {};
    }
    V32_CHECK(std::is_sorted(entries.begin(), entries.end(),
                             [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }),
              "the procedure list is not sorted");
    const qsizetype decl = entries.count(kDecl);
    V32_CHECK(decl <= 1, "(declarations) is listed more than once");
    int subs = 0, funcs = 0, props = 0;
    for (const QString& e : entries) {
        if (e == kDecl) continue;
        // A header that is only its prefix ("Sub ") is listed without its blank.
        switch (ProcKindOf(e + QLatin1Char(' '))) {
        case ProcKind::Sub: ++subs; break;
        case ProcKind::Function: ++funcs; break;
        case ProcKind::Property: ++props; break;
        case ProcKind::None: return QStringLiteral("an entry that is not a procedure header was listed");
        }
        V32_CHECK(!e.startsWith(' ') && !e.endsWith(' '), "an entry keeps blanks around it");
    }
    V32_CHECK(page.counts && page.counts->subs == subs && page.counts->functions == funcs &&
                  page.counts->properties == props,
              "the counts do not match the listed procedures");

    // Every listed procedure is found again by the viewer.
    for (int i = 0; i < std::min<int>(kViewed, int(entries.size())); ++i) {
        ws.pages[p].lstProcFunc.current = i;
        const CodeView v = ActivateCodeViewer(ws, f.io);
        V32_CHECK(v.panel1 == entries.at(i), "the viewer shows another entry");
        V32_CHECK(v.panel2 == QStringLiteral("Lines:  ") + QString::number(v.LineCount), "the line count text is wrong");
        if (entries.at(i) == kDecl) continue;
        V32_CHECK(v.text.startsWith(entries.at(i)) && v.LineCount >= 1, "a listed procedure was not found by the viewer");
    }
    return {};
}
