// The compare list file, written and read back: the input is the old list file's bytes, then
// "\0OLD\0", then procedure list entries one per line (Windows-1252). The new file must hold exactly
// one 50-byte record per entry, each with the entry less its trailing blanks, or empty when that
// does not fit in 48 bytes, and nothing of the old file.
#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "compare/CompareFiles.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32fuzz;

namespace {

constexpr qsizetype kRecord = 50;

// Record k's text: bytes 0-1 hold its length (little-endian), the text follows.
QByteArray recordText(const QByteArray& file, qsizetype k, bool& valid) {
    const auto* rec = reinterpret_cast<const unsigned char*>(file.constData() + k * kRecord);
    const int length = rec[0] | (rec[1] << 8);
    valid = length <= kRecord - 2;
    return valid ? QByteArray(reinterpret_cast<const char*>(rec + 2), length) : QByteArray();
}

}  // namespace

V32_FUZZ_ENTRY(cmp_list) {
    const auto [old, list] =
        SplitAt(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QByteArray("\0OLD\0", 5));

    const QString folder = FreshFolder("cmp_list");
    const QString entry = QStringLiteral("Fuzz.bas");
    WriteFile(folder + '/' + entry, "Sub Main ()\r\nEnd Sub\r\n");
    const QString listFile = CmpListName(folder, entry);
    WriteFile(listFile, old);

    FuzzWorkspace f(folder);
    Workspace& ws = f.ws;
    ws.curDir = folder;
    ws.project.ProjDir = folder;
    SelectFile(ws, 1, entry);
    QStringList entries;
    for (const QByteArray& line : list.split('\n')) entries << DecodeCp1252(line.constData(), line.size());
    ws.pages[1].lstProcFunc.AddMany(entries);
    const EntryList& items = ws.pages[1].lstProcFunc.items;

    WriteCmpList(ws, entry);
    const QByteArray written = ReadFile(listFile);
    V32_CHECK(written.size() == items.size() * kRecord, "the list file is not one record per entry");
    for (qsizetype k = 0; k < items.size(); ++k) {
        QString text = items.at(k);
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        const QByteArray expected = EncodeCp1252(text);
        bool valid = false;
        const QByteArray got = recordText(written, k, valid);
        V32_CHECK(valid, "a record's length runs past its end");
        V32_CHECK(got == (expected.size() <= kRecord - 2 ? expected : QByteArray()), "a record does not hold its entry");
    }
    return {};
}
