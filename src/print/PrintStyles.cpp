/*
 * Puts the stored font sets and colours of a job's print settings on its surface, and looks up the
 * colours that vary with the job's kind. The setters change the surface's current state, so they
 * come before the text is measured or printed, and hold until the next change.
 */
#include "print/PrintStyles.h"

#include "settings/PrintSettings.h"
#include "print/JobKinds.h"

namespace v32 {

namespace {
// Each call notifies the surface of a font change, so measure text only after all four.
void setFontSet(PrinterSurface& s, const QString& name, int size, bool bold, bool italic) {
    s.SetFontName(name);
    s.SetFontSize(size);
    s.SetFontBold(bold);
    s.SetFontItalic(italic);
}

quint32 color(int stored) { return quint32(stored); }
}  // namespace

void SetProcStyle(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.ProcedureFnt, p.ProcedureSz, p.ProcedureBld, p.ProcedureItal);
    job.s.SetForeColor(color(p.ProcN));
}

void SetCodeStyle(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.CodeFnt, p.CodeSz, p.CodeBld, p.CodeItal);
    job.s.SetForeColor(color(p.Cd));
}

void SetCmntStyle(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.CmntFnt, p.CmntSz, p.CmntBld, p.CmntItal);
    job.s.SetForeColor(color(p.Cmnts));
}

// The foreground colour set earlier stays in force.
void SetHeaderFont(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.HeaderFnt, p.HeaderSz, p.HeaderBld, p.HeaderItal);
}

void SetFooterFont(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.FooterFnt, p.FooterSz, p.FooterBld, p.FooterItal);
}

quint32 ElemColor(const PrintJob& job, Element element) {
    // The row holds pointers to PrintSettings members, so the kind decides which stored colour is
    // read.
    const JobKindRow& row = KindRow(job.kind);
    const PrintSettings& p = job.ps();
    switch (element) {
    case Element::Procedure: return color(p.*row.procedureColour);
    case Element::Code: return color(p.*row.codeColour);
    case Element::Footer: return color(p.*row.footerColour);
    }
    return 0;
}

}  // namespace v32
