#pragma once
// The second pass over a PDF the painter wrote: its properties (title, creator, subject) and its
// outline, added as an update at the file's end, so that a reader shows them. Only the file's tail,
// its catalog, properties and page list are read: the cost is that of the outline, not the document.
#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "print/OutlineList.h"

namespace v32 {

// Where an outline entry takes the reader: a page of the file (0-based) and the point of it, in the
// PDF's units (points from the page's bottom left), that comes to the window's top left.
struct PdfDestination {
    int page = 0;
    double left = 0;
    double top = 0;
};

struct PdfDetails {
    QString title;
    QString subject;  // empty: none
    const OutlineList& outline;
    // Where an entry on a page of the document (0-based, as the outline counts them) lands, `top`
    // twips below the top of its printable area.
    std::function<PdfDestination(int page, int top)> destination;
};

// Outlines of more entries than this open with their files' entries closed.
constexpr qsizetype kOpenOutlineEntries = 50;

// "Varnel 32 <version>", the creator every PDF names.
QString PdfCreator();

enum class PdfFinishResult {
    Finished,    // the details were appended
    Unreadable,  // the file is not the PDF the painter writes: nothing was appended
    NotWritten,  // append failed: the file ends in part of the update
};

// Reads the structure of the PDF at path and hands append, piece by piece, the bytes that, written
// after the file's end, give it details. *why says what went wrong when it is not Finished (empty
// when append failed: the file's own error tells).
PdfFinishResult FinishPdf(const QString& path, const PdfDetails& details,
                          const std::function<bool(const QByteArray&)>& append, QString* why);

}  // namespace v32
