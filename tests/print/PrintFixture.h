#pragma once
// A workspace over a temporary project folder with the print settings loaded from an empty store
// (the defaults), a fixed footer date and a recording surface to print on.
#include <QDate>
#include <QStringList>

#include "../scan/ScanFixture.h"
#include "print/PrintDriver.h"
#include "print/PrintJob.h"
#include "print/RecordingSurface.h"
#include "scan/ProcLists.h"
#include "session/Opening.h"
#include "session/Printing.h"
#include "settings/PrintSettings.h"

namespace v32test {

struct Text {
    double x, y;
    QString text;
    bool operator==(const Text&) const = default;
};

inline void PrintTo(const Text& t, std::ostream* os) {
    *os << "{" << t.x << ", " << t.y << ", \"" << t.text.toStdString() << "\"}";
}

struct PrintFixture : ScanFixture {
    v32::RecordingSurface surface;

    PrintFixture() {
        v32::LoadPrintSettings(store(), session.printSettings);
        session.printDate = QDate(2026, 12, 5);
        ws.lblProject = dir.path().toLower() + "/shop.vbp";
    }
    v32::SettingsStore& store() { return tw.store; }
    v32::PrintSettings& ps() { return session.printSettings; }

    // Writes the file, lists it at position p and lists its procedures, as a click would.
    void open(int p, const QString& entry, const QByteArray& bytes) {
        addFile(p, entry, bytes);
        v32::ListProcs(ws, io, p);
    }
    void select(const v32::EntryList& entries) {
        v32::ListState& procs = ws.pages[ws.CurList].lstProcFunc;
        for (const QString& e : entries) procs.SetSelected(int(procs.items.indexOf(e)), true);
    }
    // Writes the project file (Shop.vbp) and its sources, then opens it as File, Open Project does,
    // with the print settings loaded afresh.
    QString project;
    void openProject(const QStringList& projectLines, const QList<QPair<QString, QByteArray>>& files) {
        for (const auto& [name, bytes] : files) dir.write(name, bytes);
        QByteArray text;
        for (const QString& l : projectLines) text += l.toLatin1() + "\r\n";
        project = dir.write("Shop.vbp", text);
        ws.curDir = dir.path();
        ASSERT_EQ(v32::OpenProject(session, project), v32::Opened::Yes);
        v32::LoadPrintSettings(store(), session.printSettings);
    }
    // The job of kind after the Print command's confirmation, with the settings as they are.
    v32::JobResult print(v32::JobKind kind = v32::JobKind::Code) { return v32::RunJob(session, {kind, false}, surface); }
    v32::JobResult printContinuous() { return v32::RunJob(session, {v32::JobKind::Code, true}, surface); }
};

// The text items of a recorded page, in order.
inline QList<Text> texts(const v32::RecordedPage& page) {
    QList<Text> out;
    for (const auto& it : page.items)
        if (it.kind == v32::RecordedItem::Text) out.append({it.x, it.y, it.text});
    return out;
}
inline QStringList words(const v32::RecordedPage& page) {
    QStringList out;
    for (const auto& it : page.items)
        if (it.kind == v32::RecordedItem::Text) out << it.text;
    return out;
}
inline QList<v32::RecordedItem> lines(const v32::RecordedPage& page) {
    QList<v32::RecordedItem> out;
    for (const auto& it : page.items)
        if (it.kind == v32::RecordedItem::Line) out << it;
    return out;
}
// The first text item with this text on the page; a default item when there is none.
inline v32::RecordedItem find(const v32::RecordedPage& page, const QString& text) {
    for (const auto& it : page.items)
        if (it.kind == v32::RecordedItem::Text && it.text == text) return it;
    return {};
}

// Where a text item ends on the recording surface (a character is FontSize x 12 twips wide), and
// the height of its line there.
inline double endX(const v32::RecordedItem& it) { return it.x + double(it.text.size()) * it.font.size * 12; }
inline double lineHeight(const v32::RecordedItem& it) { return double(it.font.size) * 24; }

// The text of a page's body as printed, wrapped lines joined again: the " »" that ends a line and
// the " » " that starts the next are left out. Lines are told apart by their y.
inline QStringList unwrapped(const v32::RecordedPage& page) {
    QStringList out;
    double y = -1;
    bool continues = false;
    for (const auto& it : page.items) {
        if (it.kind != v32::RecordedItem::Text) continue;
        if (it.text == QStringLiteral(" \u00BB")) {
            continues = true;
            continue;
        }
        if (it.y != y) {
            if (!(continues && it.text == QStringLiteral(" \u00BB "))) out << QString();
            y = it.y;
            continues = false;
            if (it.text == QStringLiteral(" \u00BB ")) continue;
        }
        out.last() += it.text;
    }
    return out;
}

}  // namespace v32test
