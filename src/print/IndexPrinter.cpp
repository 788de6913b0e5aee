// The index of the whole project, and the layout it shares with the project book's contents.
#include <cmath>

#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/IndexLayout.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/PageFlow.h"
#include "project/PathFunctions.h"
#include "project/PathResolver.h"

namespace v32 {

namespace {
const QString kEight = QStringLiteral("        ");
const QString kTen = QStringLiteral("          ");

// Goes on to the next page as a line of the file would. Called through a copy: the break replaces
// job.BreakPage while it runs.
void breakNow(PrintJob& job) {
    const std::function<void()> breakPage = job.BreakPage;
    if (breakPage) breakPage();
}

void codeStyle(PrintJob& job) {
    SetCodeStyle(job);
    job.s.SetForeColor(quint32(job.ps().IdxSF));
}
}  // namespace

QStringList IndexFileOrder(const Workspace& ws) {
    ListState files;
    files.sorted = true;
    files.AddMany(ws.project.ProjectFileList);
    return files.items.toList();
}

QString IndexHeadingLabel(const QString& entry, IndexCounters& n) {
    if (IsControlPath(entry)) return QStringLiteral("Control %1:").arg(++n.controls);
    const QString up = entry.toUpper();
    QString label;
    if (up.contains(QLatin1String(".FRM"))) label = QStringLiteral("Form %1  :").arg(++n.forms);
    if (up.contains(QLatin1String(".BAS"))) label = QStringLiteral("Module %1:").arg(++n.modules);
    if (up.contains(QLatin1String(".CLS"))) label = QStringLiteral("Class %1:").arg(++n.classes);
    return label;
}

QString ContentsHeadingLabel(const QString& entry, IndexCounters& n) {
    QString label = IndexHeadingLabel(entry, n);
    if (label.endsWith(QLatin1String("  :"))) label = label.chopped(3) + QLatin1Char(':');
    return label;
}

QString IndexOutlineTitle(const QString& label, const QString& entry) {
    return (label + QLatin1Char(' ') + EntryTail(entry).toUpper()).simplified();
}

void IndexGroups::Add(const QString& header, ProcKind kind) {
    const bool later = HasLaterPrefix(header);
    if (kind == ProcKind::Function) (later ? laterFunctions : functions).Add(header);
    else if (kind == ProcKind::Sub) (later ? laterSubs : subs).Add(header);
    else if (kind == ProcKind::Property) (later ? laterProperties : properties).Add(header);
}

void IndexGroups::Squeeze() {
    for (ListState* l : {&functions, &properties, &subs, &laterFunctions, &laterProperties, &laterSubs}) l->items.squeeze();
}

void StartIndex(PrintJob& job) {
    job.s.PrintLine();
    StartListing(job, QStringLiteral("Project:   ") + job.ws.lblProject.toUpper(), quint32(job.ps().IdxProj));
}

void PrtIndexHeading(PrintJob& job, const QString& label, const QString& entry, const QString& page, bool numbered) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const QString projectName = job.ws.lblProject.toUpper();
    auto headingStyle = [&] {
        SetProcStyle(job);
        s.SetForeColor(quint32(p.IdxFM));
    };
    headingStyle();
    s.CurrentX = p.LMrgn;
    // A line that has no room left goes on to the next page, under the heading continued.
    job.BreakPage = [&job, projectName, label, entry] { PageBreak(job, projectName, label, entry, true); };
    const double headingHeight = s.TextHeight(QString());
    const QString outlined = IndexOutlineTitle(label, entry);
    // A heading never stands alone at a page's foot: the empty line under it and the first line of
    // its file (in the code style) come with it.
    codeStyle(job);
    const double firstLineHeight = s.TextHeight(QString());
    headingStyle();
    const bool noRoom = PageFull(job) || s.CurrentY + headingHeight > BodyBottom(job) ||
                        !HasRoom(job, firstLineHeight, 2 * headingHeight);
    if (noRoom && !numbered) {
        breakNow(job);
        s.AddOutline(0, outlined);
    } else {
        if (noRoom) {
            PageBreak(job, projectName, QString(), QString(), true);
            headingStyle();
        }
        s.AddOutline(0, outlined);
        PrtLeaderLine(job, kEight + label + QStringLiteral("   ") + EntryTail(entry).toUpper(), page);
        s.PrintLine();
    }
    codeStyle(job);
}

void PrtIndexEntry(PrintJob& job, const QString& text, const QString& page) { PrtLeaderLine(job, kTen + text, page); }

void PrtIndexEntries(PrintJob& job, const IndexGroups& groups, const std::function<QString(qsizetype)>& pageOf) {
    PrtIndexEntry(job, QStringLiteral("Declarations"), pageOf(0));
    qsizetype n = 0;
    for (const EntryList* group : groups.InOrder()) {
        for (const QString& header : *group) {
            ++n;
            if (header.isEmpty()) continue;
            PrtIndexEntry(job, header, pageOf(n));
        }
    }
}

void EndIndexFile(PrintJob& job, bool last) {
    job.BodyTop = job.s.CurrentY;
    // No break after the last file: nothing follows to go on the next page. The file is done: the
    // new page names no heading of it.
    if (PageFull(job) && !last) PageBreak(job, job.ws.lblProject.toUpper(), QString(), QString(), true);
    job.s.PrintLine();
}

void EndIndex(PrintJob& job) {
    job.BreakPage = nullptr;
    job.BodyTop = job.s.CurrentY;
    job.CountPage();
    PrtFooter(job);
}

void PrtLeaderLine(PrintJob& job, const QString& text, const QString& page) {
    if (page.isEmpty()) {
        PrtTextLine(job, text);
        return;
    }
    PrinterSurface& s = job.s;
    const double left = TextLeft(job);
    const double right = s.ScaleWidth() - job.ps().RMrgn;
    const double pageWidth = s.TextWidth(page);
    const double space = s.TextWidth(QStringLiteral(" "));
    const double dot = s.TextWidth(QStringLiteral("."));
    const double pitch = s.TextWidth(QStringLiteral(". "));
    // Kept free after the text: a blank, room for a dot wherever the grid puts it, a blank, the page.
    const double tail = space + pitch + dot + space + pageWidth;
    s.CurrentX = left;
    MakeRoom(job, s.TextHeight(QString()));
    if (EndPast(job, left, text, [&](double end) { return end + tail > right; }))
        WrapLine(job, text, WrapOptions{.tail = tail});
    else
        PrintTabbed(job, text);
    const double pageX = right - pageWidth;
    // The dots stand on a grid from the left margin, so that the leaders of lines above each other
    // line up whatever the texts before them.
    if (pitch > 0) {
        const double first = std::ceil((s.CurrentX + space - left) / pitch);
        const double last = std::floor((pageX - space - dot - left) / pitch);
        if (last >= first) {
            s.CurrentX = left + first * pitch;
            s.PrintOpen(QStringLiteral(". ").repeated(qsizetype(last - first)) + QLatin1Char('.'));
        }
    }
    s.CurrentX = pageX;
    s.PrintLine(page);
}

void PrtIndex(PrintJob& job) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();

    IndexCounters counters;
    StartIndex(job);

    const QStringList files = IndexFileOrder(job.ws);
    const PathResolver resolver(job.ws.curDir);
    for (qsizetype n = 0; n < files.size(); ++n) {
        const QString& entry = files.at(n);
        PrtIndexHeading(job, IndexHeadingLabel(entry, counters), entry, QString(), false);

        job.input.Close();
        if (!job.input.Open(resolver.ResolveFile(entry))) {
            // The file went away after the project was opened.
            PrtIndexEntry(job, QStringLiteral("File could not be found."), QString());
        } else {
            IndexGroups groups;
            QString line;
            while (job.input.ReadLine(line)) {
                const ProcKind kind = ProcKindOf(line);
                if (kind != ProcKind::None) {
                    groups.Add(line, kind);
                    s.CurrentX = p.LMrgn;
                    job.BodyTop = s.CurrentY;
                    // A page that holds nothing yet but its mark and the heading continued goes on as it is.
                    if (PageFull(job) && s.CurrentY > job.PageTop) {
                        breakNow(job);
                        codeStyle(job);
                        job.BodyTop = s.CurrentY;
                    }
                }
                if (!job.LetEventsRun()) break;
            }
            if (job.Cancelled()) break;
            PrtIndexEntries(job, groups, [](qsizetype) { return QString(); });
        }

        EndIndexFile(job, n + 1 == files.size());
        job.input.Close();
        if (!job.LetEventsRun()) break;
    }
    EndIndex(job);
}

}  // namespace v32
