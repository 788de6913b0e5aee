#include "print/PdfFinish.h"

#include "common/NativeName.h"

#include <exception>
#include <vector>


#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#ifndef VARNEL32_VERSION_TEXT
#error "VARNEL32_VERSION_TEXT comes from the build: project(VERSION ...) in CMakeLists.txt"
#endif

namespace v32 {

namespace {
QPDFObjectHandle text(const QString& s) { return QPDFObjectHandle::newUnicodeString(s.toStdString()); }

// An outline level's items linked to each other and to their parent; returns how many are visible
// below parent when every item is open.
struct Item {
    QPDFObjectHandle dict;
    std::vector<Item> children;
};

int link(QPDFObjectHandle parent, std::vector<Item>& items) {
    if (items.empty()) return 0;
    int visible = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        QPDFObjectHandle d = items[i].dict;
        d.replaceKey("/Parent", parent);
        if (i > 0) d.replaceKey("/Prev", items[i - 1].dict);
        if (i + 1 < items.size()) d.replaceKey("/Next", items[i + 1].dict);
        const int below = link(d, items[i].children);
        if (below > 0) d.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
        visible += 1 + below;
    }
    parent.replaceKey("/First", items.front().dict);
    parent.replaceKey("/Last", items.back().dict);
    return visible;
}
}  // namespace

QString PdfCreator() { return QStringLiteral("Varnel 32 ") + QStringLiteral(VARNEL32_VERSION_TEXT); }

bool FinishPdf(const QString& path, const PdfDetails& details, QByteArray& out, QString* why) {
    try {
        QPDF pdf;
        // The name as the file system has it: it may hold bytes that are not UTF-8.
        pdf.processFile(EncodeNativeName(path).constData());

        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Title", text(details.title));
        info.replaceKey("/Creator", text(PdfCreator()));
        if (details.subject.isEmpty()) info.removeKey("/Subject");
        else info.replaceKey("/Subject", text(details.subject));

        if (!details.outline.isEmpty()) {
            const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
            std::vector<Item> top;
            for (const OutlineEntry& e : details.outline) {
                if (pages.empty()) break;
                QPDFObjectHandle d = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
                d.replaceKey("/Title", text(e.title));
                const size_t page = size_t(qBound(0, e.page, int(pages.size()) - 1));
                QPDFObjectHandle dest = QPDFObjectHandle::newArray();
                dest.appendItem(pages[page].getObjectHandle());
                dest.appendItem(QPDFObjectHandle::newName("/Fit"));
                d.replaceKey("/Dest", dest);
                // An entry below a file before any file has one: it stands on the top level.
                if (e.level > 0 && !top.empty()) top.back().children.push_back({d, {}});
                else top.push_back({d, {}});
            }
            if (!top.empty()) {
                QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
                outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
                outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(link(outlines, top)));
                QPDFObjectHandle root = pdf.getRoot();
                root.replaceKey("/Outlines", outlines);
                root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
            }
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        out = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
        return true;
    } catch (const std::exception& e) {
        if (why) *why = QString::fromStdString(e.what());
        return false;
    }
}

}  // namespace v32
