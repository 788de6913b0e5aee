#pragma once
// The second pass over a PDF the painter wrote: its properties (title, creator, subject) and its
// outline, written with qpdf so that a reader shows them.
#include <QByteArray>
#include <QList>
#include <QString>

#include "print/PrinterSurface.h"

namespace v32 {

struct PdfDetails {
    QString title;
    QString subject;  // empty: none
    QList<OutlineEntry> outline;
};

// "Varnel 32 <version>", the creator every PDF names.
QString PdfCreator();

// Reads the PDF at path and gives back its bytes with details added: false (and *why) when it cannot
// be read or written.
bool FinishPdf(const QString& path, const PdfDetails& details, QByteArray& out, QString* why);

}  // namespace v32
