// The code line layout on the recording surface: the first four bytes set the left and right margins
// and the code and comment font sizes, the rest is one source line (any bytes). Whatever the line and
// the measures, it prints without end, every visible character of it comes out once and in order
// (the continuation marks aside; a character no font shows as its escape), nothing starts left of the margin, nothing ends past the right one
// when the room holds a dozen characters, and the position ends below the line at the left edge.
#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "print/CodeLayout.h"
#include "print/PrintJob.h"
#include "print/PrintStyles.h"
#include "print/RecordingSurface.h"
#include "common/HiddenCharacters.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32fuzz;

namespace {
// The visible characters of text, without the continuation mark's character.
QString visible(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.unicode() > 32 && c != QChar(0x00BB)) out += c;
    return out;
}
}  // namespace

V32_FUZZ_ENTRY(code_line) {
    if (size < 4) return {};
    const QString folder = FreshFolder("code_line");
    FuzzWorkspace f(folder);
    Workspace& ws = f.ws;
    PrintSettings& p = f.session.printSettings;
    p.LMrgn = data[0] * 48.0;  // up to 8.5 inches: a margin may leave no room at all
    p.RMrgn = data[1] * 48.0;
    p.CodeFnt = QStringLiteral("Arial");
    p.CodeSz = 1 + data[2] % 72;
    p.CmntFnt = QStringLiteral("Courier New");
    p.CmntSz = 1 + data[3] % 72;
    p.CmntItal = true;
    const QString line = DecodeCp1252(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    RecordingSurface surface;
    const JobRequest request;
    PrintJob job(ws, f.io, p, request, surface);
    SetCodeStyle(job);
    surface.CurrentY = 1000;
    PrtCodeLine(job, line);

    V32_CHECK(surface.CurrentX == 0, "the line was not ended");
    V32_CHECK(surface.CurrentY > 1000, "the line took no room");
    QString printed;
    const double right = RecordingSurface::kWidth - p.RMrgn;
    const bool roomy = right - p.LMrgn >= 12 * 12.0 * qMax(p.CodeSz, p.CmntSz);
    for (const RecordedPage& page : surface.pages())
        for (const RecordedItem& it : page.items) {
            V32_CHECK(it.kind == RecordedItem::Text && !it.text.isEmpty(), "an empty or unexpected item");
            V32_CHECK(it.x >= p.LMrgn, "an item starts left of the margin");
            V32_CHECK(!roomy || it.text.trimmed().isEmpty() || it.x + it.text.size() * 12.0 * it.font.size <= right,
                      "an item ends past the right margin");
            V32_CHECK(it.y >= 1000 && it.y < surface.CurrentY, "an item lies outside the line's rows");
            printed += it.text;
        }
    V32_CHECK(visible(printed) == visible(WithVisibleControls(line)), "characters were lost, added or reordered");
    return {};
}
