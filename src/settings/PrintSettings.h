#pragma once
// The in-memory print settings, refreshed from the store at the start of every Print command.
// Field names are the names of the keys they come from.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace v32 {

class SettingsStore;

struct PrintSettings {
    QString HeaderFnt, FooterFnt, ProcedureFnt, CodeFnt, CmntFnt;
    int HeaderSz = 0, FooterSz = 0, ProcedureSz = 0, CodeSz = 0, CmntSz = 0;  // whole points
    bool HeaderBld = false, HeaderItal = false, FooterBld = false, FooterItal = false;
    bool ProcedureBld = false, ProcedureItal = false, CodeBld = false, CodeItal = false;
    bool CmntBld = false, CmntItal = false;
    int FrmModHdr = 0, SubFuncHdr = 0, DatTimFtr = 0, PgNumFtr = 0;  // 1 is on
    QString HdrLn1, HdrLn2, FtrLn1, FtrLn2;
    double LMrgn = 0, TMrgn = 0, RMrgn = 0, BMrgn = 0;  // twips
    int ClrPrt = 0;
    int Hdr1 = 0, ProcN = 0, Cmnts = 0, Cd = 0, Ftr1 = 0;
    int IdxHdr = 0, IdxProj = 0, IdxFM = 0, IdxSF = 0, IdxFtr = 0;
    int ObjHdr = 0, ObjF = 0, Objs = 0, ObjFtr = 0;
    int PrjHdr = 0, PrjF = 0, PrjL = 0, PrjFtr = 0;
    bool PrntContinuous = false;  // set by the main window and its menu entry only
    // The Options switches for code: each line's number in its file in a gutter left of it, and the
    // language's keywords in bold. Set like PrntContinuous.
    bool PrntLineNumbers = false;
    bool PrntBoldKeywords = false;
};

// Overwrites every field but the three switches from the store, with the print defaults.
void LoadPrintSettings(const SettingsStore& store, PrintSettings& ps);
// The colour printing switch as printing takes it: ClrPrt where it holds a number; else (absent, or a
// text that is no number) 1 exactly when a stored colour is not black, as colours print whatever the
// switch says. The Print question and the Print Colors dialog both show this.
int ColorSwitchInForce(const SettingsStore& store);

// Every field by name, in declaration order, for the batch front end's output.
QList<QPair<QString, QVariant>> PrintSettingsFields(const PrintSettings& ps);

}  // namespace v32
