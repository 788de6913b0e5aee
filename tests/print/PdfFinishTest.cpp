// The second pass over a PDF: what it appends to a file it can read, and that a file it cannot
// read is left exactly as it was, with the reason, so that the pages are still delivered.
#include <gtest/gtest.h>

#include <functional>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include "print/PdfFinish.h"

using namespace v32;

namespace {

// A small PDF laid out as the painter lays one out: one object a dictionary, the cross-reference
// table of 20-byte entries, the trailer's keys one a line. objects[i] is object i + 1's dictionary.
QByteArray pdfOf(const QList<QByteArray>& objects, const QByteArray& trailerKeys, qint64 startxrefShift = 0) {
    QByteArray out = "%PDF-1.4\n";
    QList<qint64> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Each offset is taken before its object is appended, so it points at the first digit of
        // the object number: object 1 starts at 9, right after the nine header bytes.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qint64 xref = out.size();
    // The count includes object 0, the head of the free list, so four objects give "0 5" here and
    // /Size 5 below.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Offset 9 becomes "0000000009 00000 n " and a newline, exactly 20 bytes; the space before the
    // newline is part of that width.
    for (qint64 at : offsets) out += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
    // The closing >> follows trailerKeys directly, so the keys must end with a newline. A nonzero
    // startxrefShift misplaces only the pointer; the table itself stays correct.
    out += "trailer\n<<\n/Size " + QByteArray::number(objects.size() + 1) + "\n" + trailerKeys + ">>\nstartxref\n" +
           QByteArray::number(xref + startxrefShift) + "\n%%EOF\n";
    return out;
}

// Object 1 leads to the page list in object 3, whose only page is object 4; object 2 is reached
// from the trailer's /Info.
const QList<QByteArray> kObjects = {
    "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
    "<<\n/Producer (painter)\n/CreationDate (D:20261205)\n>>",
    "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n>>",
    "<<\n/Type /Page\n/Parent 3 0 R\n>>",
};
const QByteArray kTrailerKeys = "/Info 2 0 R\n/Root 1 0 R\n";

struct Finished {
    PdfFinishResult result;
    QString why;
    // What the append callback accepted, in call order; empty if it was never called or refused.
    QByteArray appended;
};

Finished finish(const QByteArray& pdf, const OutlineList& outline, bool appendFails = false) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    QFile f(path);
    // An ASSERT would not compile here, because it returns void from a function that returns a
    // value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    // Closing flushes the bytes to disk before FinishPdf opens the file by its path.
    f.close();
    Finished out{PdfFinishResult::Finished, {}, {}};
    // Appended bytes are gathered in memory and don't reach the file. A failing append returns
    // before recording anything.
    auto append = [&](const QByteArray& bytes) {
        if (appendFails) return false;
        out.appended += bytes;
        return true;
    };
    out.result = FinishPdf(path, {QStringLiteral("Job"), QString(), outline, nullptr}, append, &out.why);
    return out;
}

const OutlineList kOutline = {{0, QStringLiteral("Module1"), 0, 0}, {1, QStringLiteral("Main"), 0, 400}};

}  // namespace

TEST(PdfFinish, AReadableFileGetsItsPropertiesAndOutline) {
    const Finished f = finish(pdfOf(kObjects, kTrailerKeys), kOutline);
    ASSERT_EQ(f.result, PdfFinishResult::Finished) << f.why.toStdString();
    // The producer comes from object 2 of the input, so finding it in the appended bytes shows the
    // old properties were read and carried over.
    EXPECT_TRUE(f.appended.contains("/Producer (painter)"));
    EXPECT_TRUE(f.appended.contains("/Outlines "));
    EXPECT_TRUE(f.appended.contains("/Dest [4 0 R /Fit]"));
    EXPECT_TRUE(f.appended.endsWith("%%EOF\n"));
}

TEST(PdfFinish, AFileItCannotReadIsLeftAsItWasWithTheReason) {
    const QByteArray good = pdfOf(kObjects, kTrailerKeys);
    // Takes the object number, counted from 1, and changes a copy of kObjects. pdfOf then computes
    // fresh offsets, so the dictionary is the only thing wrong.
    auto with = [](qsizetype object, const QByteArray& dict) {
        QList<QByteArray> objects = kObjects;
        objects[object - 1] = dict;
        return objects;
    };
    struct Case {
        const char* name;
        QByteArray pdf;
        const char* why;
    } cases[] = {
        {"no trailer", good.left(good.indexOf("trailer")), "the PDF has no trailer"},
        {"startxref off the table", pdfOf(kObjects, kTrailerKeys, 3),
         "the PDF's cross-reference table is not where it should be"},
        {"root beyond the table", pdfOf(kObjects, "/Info 2 0 R\n/Root 9 0 R\n"),
         "the PDF names an object it does not hold"},
        {"root entry free", QByteArray(good).replace(good.indexOf(" 00000 n \n"), 10, " 00000 f \n"),
         "the PDF's cross-reference table is damaged"},
        {"root not at its offset", QByteArray(good).replace("1 0 obj", "1 0 xxx"), "object 1 of the PDF could not be read"},
        {"properties not at their offset", QByteArray(good).replace("2 0 obj", "2 0 xxx"),
         "object 2 of the PDF could not be read"},
        {"page list without kids", pdfOf(with(3, "<<\n/Type /Pages\n/Count 1\n>>"), kTrailerKeys),
         "the PDF's page list ends early"},
        {"catalog no dictionary", pdfOf(with(1, "/Pages 3 0 R"), kTrailerKeys), "the PDF's catalog could not be read"},
    };
    // The EXPECT checks let the remaining cases run after one fails, and c.name tells which it
    // was.
    for (const Case& c : cases) {
        const Finished f = finish(c.pdf, kOutline);
        EXPECT_EQ(f.result, PdfFinishResult::Unreadable) << c.name;
        EXPECT_EQ(f.why, QString::fromLatin1(c.why)) << c.name;
        // Even a fault found late, such as in the page list, must be noticed before the first
        // append.
        EXPECT_TRUE(f.appended.isEmpty()) << c.name;
    }
}

TEST(PdfFinish, PartsAnOutlineDoesNotNeedAreNotRead) {
    // Without an outline neither the page list nor the catalog's dictionary is looked at.
    QList<QByteArray> objects = kObjects;
    // With an outline, this same catalog is refused in the test above.
    objects[0] = "/Pages 3 0 R";
    objects[2] = "<<\n/Type /Pages\n>>";
    const Finished f = finish(pdfOf(objects, kTrailerKeys), OutlineList{});
    EXPECT_EQ(f.result, PdfFinishResult::Finished) << f.why.toStdString();
    EXPECT_FALSE(f.appended.contains("/Outlines"));
}

TEST(PdfFinish, AFailedAppendIsNoUnreadableFile) {
    const Finished f = finish(pdfOf(kObjects, kTrailerKeys), kOutline, true);
    EXPECT_EQ(f.result, PdfFinishResult::NotWritten);
    // The reason is kept for unreadable files; a refused append is told by the result alone.
    EXPECT_TRUE(f.why.isEmpty());
}
