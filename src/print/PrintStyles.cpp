#include "print/PrintStyles.h"

#include "settings/PrintSettings.h"

namespace v32 {

namespace {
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

void SetHeaderFont(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.HeaderFnt, p.HeaderSz, p.HeaderBld, p.HeaderItal);
}

void SetFooterFont(PrintJob& job) {
    const PrintSettings& p = job.ps();
    setFontSet(job.s, p.FooterFnt, p.FooterSz, p.FooterBld, p.FooterItal);
}

quint32 ElemColor(const PrintJob& job, const QString& element) {
    const PrintSettings& p = job.ps();
    const int which = element == QLatin1String("Procedure") ? 0
                      : element == QLatin1String("Code")    ? 1
                      : element == QLatin1String("Footer")  ? 2
                                                            : -1;
    if (which < 0) return 0;
    const int byMode[6][3] = {
        {p.ProcN, p.Cd, p.Ftr1},         // Code
        {p.PrjF, p.PrjL, p.PrjFtr},      // Project
        {p.ObjF, p.Objs, p.ObjFtr},      // Objects
        {p.IdxProj, p.IdxSF, p.IdxFtr},  // Index
        {p.IdxProj, p.IdxSF, p.IdxFtr},  // Book: each part prints in the colours of its kind
        {p.ProcN, p.Cd, p.Ftr1},         // Changes: a listing of code, in the colours of code
    };
    return color(byMode[int(job.kind)][which]);
}

}  // namespace v32
