// Print Setup's choice: what the printer dialog's answer becomes in the settings store, how later
// jobs read it back, and the printer the dialog and the preview start from.
#include <QPrinter>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "session/Browsing.h"
#include "session/Printing.h"
#include "print/PainterSurface.h"
#include "print/PrintSetupStore.h"
#include "print/PrintTarget.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

using namespace v32;
using namespace v32test;

namespace {
const QString kOffered = QStringLiteral("/projects/shop/Shop-code.pdf");

QString stored(const SettingsStore& store, const char* key) {
    return store.Value(QStringLiteral("PrintSetup"), QLatin1String(key)).value_or(QStringLiteral("<absent>"));
}

struct ProjectWorkspace : FolderWorkspace {
    ProjectWorkspace() {
        ws.project.ProjPath = dir.file("Shop.vbp");
        ws.project.ProjDir = dir.path();
        ws.lblProject = ws.project.ProjPath.toLower();
    }
    void setup(const char* key, const char* value) {
        tw.store.WriteSetting(kAppName, QStringLiteral("PrintSetup"), QLatin1String(key), QLatin1String(value));
    }
};
}  // namespace

TEST(PrintSetupStore, ChoiceBecomesTheStoredTextsAndReadsBack) {
    const QPageSize ownPaper(QSizeF(123, 234), QPageSize::Millimeter);
    struct Case {
        const char* name;
        PrinterChoice choice;
        PrintSetupTexts want;  // Destination, PdfFile, PaperSize, Orientation, Copies, Duplex, PagesPerSheet
    };
    const Case cases[] = {
        {"a printer", {false, "Office", "", QPageSize(QPageSize::A4), false, 1, Duplex::None},
         {"Office", "", "A4", "Portrait", "1", "None", "1"}},
        {"a printer printing both sides", {false, "Office", "", QPageSize(QPageSize::A4), true, 2, Duplex::LongSide},
         {"Office", "", "A4", "Landscape", "2", "LongSide", "1"}},
        {"turned over the short edge", {false, "Office", "", QPageSize(QPageSize::A4), false, 1, Duplex::ShortSide},
         {"Office", "", "A4", "Portrait", "1", "ShortSide", "1"}},
        {"the offered PDF keeps the project's name",
         {true, "", kOffered, QPageSize(QPageSize::Letter), true, 1, Duplex::None},
         {"PDF", "", "Letter", "Landscape", "1", "None", "1"}},
        {"the offered PDF spelled another way",
         {true, "", "/projects/shop/./old/../Shop-code.pdf", QPageSize(QPageSize::A4), false, 1, Duplex::None},
         {"PDF", "", "A4", "Portrait", "1", "None", "1"}},
        {"a PDF file of the user's own",
         {true, "", "/home/ann/listing.pdf", QPageSize(QPageSize::A4), false, 1, Duplex::None},
         {"PDF", "/home/ann/listing.pdf", "A4", "Portrait", "1", "None", "1"}},
        {"another name in the project's folder",
         {true, "", "/projects/shop/Shop-index.pdf", QPageSize(QPageSize::A4), false, 1, Duplex::None},
         {"PDF", "/projects/shop/Shop-index.pdf", "A4", "Portrait", "1", "None", "1"}},
        // A PDF file is written once, on one side: copies and sides are a printer's.
        {"copies and sides of a PDF file", {true, "", kOffered, QPageSize(QPageSize::A4), false, 3, Duplex::LongSide},
         {"PDF", "", "A4", "Portrait", "1", "None", "1"}},
        {"copies above what a job accepts", {false, "Office", "", QPageSize(QPageSize::A4), false, 5000, Duplex::None},
         {"Office", "", "A4", "Portrait", "999", "None", "1"}},
        {"no copies", {false, "Office", "", QPageSize(QPageSize::A4), false, 0, Duplex::None},
         {"Office", "", "A4", "Portrait", "1", "None", "1"}},
        {"a paper of the printer's own", {false, "Label", "", ownPaper, false, 2, Duplex::None},
         {"Label", "", "123x234mm", "Portrait", "2", "None", "1"}},
        {"no paper: the system's", {false, "Office", "", QPageSize(), true, 1, Duplex::None},
         {"Office", "", "", "Landscape", "1", "None", "1"}},
        {"two pages a sheet", {false, "Office", "", QPageSize(QPageSize::A4), false, 1, Duplex::None, 2},
         {"Office", "", "A4", "Portrait", "1", "None", "2"}},
        {"two pages a sheet of a PDF", {true, "", kOffered, QPageSize(QPageSize::A4), true, 1, Duplex::None, 2},
         {"PDF", "", "A4", "Landscape", "1", "None", "2"}},
        {"no other number of pages a sheet", {false, "Office", "", QPageSize(QPageSize::A4), false, 1, Duplex::None, 4},
         {"Office", "", "A4", "Portrait", "1", "None", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const PrintSetup setup = SetupFromChoice(c.choice, kOffered);
        {
            SettingsStore store(dir.file("s.ini"));
            ASSERT_TRUE(SavePrintSetup(store, setup));
        }
        const SettingsStore store(dir.file("s.ini"));
        EXPECT_EQ(stored(store, "Destination"), c.want.Destination);
        EXPECT_EQ(stored(store, "PdfFile"), c.want.PdfFile);
        EXPECT_EQ(stored(store, "PaperSize"), c.want.PaperSize);
        EXPECT_EQ(stored(store, "Orientation"), c.want.Orientation);
        EXPECT_EQ(stored(store, "Copies"), c.want.Copies);
        EXPECT_EQ(stored(store, "Duplex"), c.want.Duplex);
        EXPECT_EQ(stored(store, "PagesPerSheet"), c.want.PagesPerSheet);

        // Every later job reads the same choice back.
        const PrintSetup back = LoadPrintSetup(store);
        EXPECT_EQ(back.destination, setup.destination);
        EXPECT_EQ(back.pdfFile, setup.pdfFile);
        EXPECT_EQ(back.paper.isValid(), c.choice.paper.isValid());
        if (c.choice.paper.isValid()) {
            EXPECT_EQ(back.paper.id(), c.choice.paper.id());
            const QSizeF want = c.choice.paper.size(QPageSize::Millimeter);
            EXPECT_NEAR(back.paper.size(QPageSize::Millimeter).width(), want.width(), 0.1);
            EXPECT_NEAR(back.paper.size(QPageSize::Millimeter).height(), want.height(), 0.1);
        }
        EXPECT_EQ(back.landscape, c.choice.landscape);
        EXPECT_EQ(back.copies, setup.copies);
        EXPECT_EQ(back.duplex, setup.duplex);
        EXPECT_EQ(back.pagesPerSheet, c.want.PagesPerSheet.toInt());
    }
}

TEST(PrintSetupStore, ChoiceIsReadOffTheDialogsPrinter) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFileName(QStringLiteral("/home/ann/listing.pdf"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Landscape, QMarginsF()));
    pdf.setCopyCount(3);
    const PrinterChoice c = ChoiceOf(pdf);
    EXPECT_TRUE(c.pdf);
    EXPECT_EQ(c.pdfFile, "/home/ann/listing.pdf");
    EXPECT_EQ(c.printerName, QString());
    EXPECT_EQ(c.paper.id(), QPageSize::Legal);
    EXPECT_TRUE(c.landscape);
    EXPECT_EQ(c.copies, 3);
    EXPECT_EQ(c.duplex, Duplex::None);  // a PDF file has one side
}

TEST(PrintSetupStore, PaperNames) {
    struct Case {
        const char* name;
        bool valid;
        QPageSize::PageSizeId id;
    };
    const Case cases[] = {
        {"a4", true, QPageSize::A4},          {"Letter", true, QPageSize::Letter}, {"A6", true, QPageSize::A6},
        {"210x297mm", true, QPageSize::A4},   {"123x234mm", true, QPageSize::Custom},
        {"123.5x234mm", true, QPageSize::Custom},
        {"10x10mm", false, QPageSize::Custom},  // smaller than anything that prints
        {"9000x9000mm", false, QPageSize::Custom}, {"123x", false, QPageSize::Custom}, {"", false, QPageSize::Custom},
        {"folio-ish", false, QPageSize::Custom},
    };
    for (const Case& c : cases) {
        const QPageSize size = PaperSizeByName(QLatin1String(c.name));
        EXPECT_EQ(size.isValid(), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(size.id(), c.id) << c.name;
        }
    }
}

TEST(PrintSetupStore, CancelledSetupAndUnwritableStoreKeepWhatWasThere) {
    ProjectWorkspace f;
    // A settings file that cannot be read is never written over: here a folder stands in its place.
    const QString path = f.tw.settingsDir.write("broken.ini/inner", "kept").chopped(6);
    SettingsStore store(path);
    Session other(store, f.io);
    other.ws.project = f.ws.project;
    const PrinterChoice choice{false, "Office", "", QPageSize(QPageSize::A4), false, 1};
    EXPECT_FALSE(StorePrintSetupChoice(other, choice, kOffered));
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].title, "Print Setup");
    EXPECT_TRUE(f.io.messages[0].text.contains(path)) << qPrintable(f.io.messages[0].text);
    EXPECT_EQ(f.tw.settingsDir.read("broken.ini/inner"), QByteArray("kept"));

    EXPECT_TRUE(StorePrintSetupChoice(f.session, choice, kOffered));
    EXPECT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(stored(f.tw.store, "Destination"), "Office");
}

TEST(PrintSetupStore, DialogAndPreviewStartFromTheStoredChoice) {
    ProjectWorkspace f;
    ChooseJobKind(f.session, JobKind::Index);
    f.setup("Destination", "PDF");
    f.setup("PaperSize", "Letter");
    f.setup("Orientation", "Landscape");
    f.setup("Copies", "2");
    const QString named = f.dir.file("Shop-index.pdf");
    EXPECT_EQ(OfferedPdfPath(f.session), named);

    QPrinter printer(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(printer, f.session);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), named);
    EXPECT_EQ(printer.docName(), "Shop.vbp - index");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(18, 18, 18, 18));
    EXPECT_EQ(printer.copyCount(), 2);

    // A file of the user's own; then a printer the system no longer has, which gives way to the PDF
    // named after the project rather than to nothing.
    f.setup("PdfFile", "/home/ann/listing.pdf");
    QPrinter own(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(own, f.session);
    EXPECT_EQ(own.outputFileName(), "/home/ann/listing.pdf");

    f.setup("Destination", "No Such Printer 7f3a");
    f.setup("PdfFile", "");
    ClearGroupButtons(f.session);
    QPrinter gone(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(gone, f.session);
    EXPECT_EQ(gone.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(gone.outputFileName(), f.dir.file("Shop-code.pdf"));
}

TEST(PrintSetupStore, SchemaKnowsTheSection) {
    for (const char* key : {"Destination", "PdfFile", "PaperSize", "Orientation", "Copies", "Duplex", "PagesPerSheet"}) {
        const SettingDef* d = FindSettingDef(QStringLiteral("printsetup"), QLatin1String(key));
        ASSERT_NE(d, nullptr) << key;
        EXPECT_EQ(d->kind, ValueKind::Text) << key;
    }
    // Nothing stored: the system's default printer, the system's paper, portrait, one copy.
    TempDir dir;
    const PrintSetup s = LoadPrintSetup(SettingsStore(dir.file("s.ini")));
    EXPECT_EQ(s.destination, QString());
    EXPECT_EQ(s.pdfFile, QString());
    EXPECT_FALSE(s.paper.isValid());
    EXPECT_FALSE(s.landscape);
    EXPECT_EQ(s.copies, 1);
    EXPECT_EQ(s.duplex, Duplex::None);
    EXPECT_EQ(s.pagesPerSheet, 1);
}

// Two pages a sheet: the preview prints on the sheet, the paper turned; Print Setup shows the paper
// as a page stands on it.
TEST(PrintSetupStore, PreviewPrintsOnTheSheetAndSetupShowsThePage) {
    ProjectWorkspace f;
    f.setup("Destination", "PDF");
    f.setup("PaperSize", "A4");
    f.setup("PagesPerSheet", "2");
    EXPECT_EQ(CurrentPagesPerSheet(f.session), 2);
    QPrinter preview(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(preview, f.session);
    EXPECT_EQ(preview.pageLayout().orientation(), QPageLayout::Landscape);
    QPrinter setup(QPrinter::HighResolution);
    PrepareSetupPrinter(setup, f.session);
    EXPECT_EQ(setup.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(setup.pageLayout().pageSize().id(), QPageSize::A4);
}

// A paper that holds no line of text between header and footer is refused as margins that leave no
// room are: a message says so and nothing is stored. A small paper that holds one is kept.
TEST(PrintSetupStore, PaperThatHoldsNoLineIsRefused) {
    ProjectWorkspace f;
    const QPageSize inch(QSizeF(25.4, 25.4), QPageSize::Millimeter);
    const PrinterChoice tiny{false, "Office", "", inch, false, 1, Duplex::None};
    EXPECT_FALSE(StorePrintSetupChoice(f.session, tiny, kOffered));
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].title, "Print Setup");
    EXPECT_TRUE(f.io.messages[0].text.contains("too small for the header, a line of text and the footer"))
        << qPrintable(f.io.messages[0].text);
    EXPECT_EQ(stored(f.tw.store, "PaperSize"), "<absent>");
    EXPECT_EQ(stored(f.tw.store, "Destination"), "<absent>");

    const PrinterChoice card{false, "Office", "", QPageSize(QSizeF(100, 150), QPageSize::Millimeter), false, 1, Duplex::None};
    EXPECT_TRUE(StorePrintSetupChoice(f.session, card, kOffered));
    EXPECT_EQ(stored(f.tw.store, "PaperSize"), "100x150mm");
    EXPECT_EQ(f.io.messages.size(), 1);
}

// Two-sided pages are bound at their side, where the margins swap on the backs, when the sheet turns
// over the edge beside the binding: the long edge of an upright page, the short edge of one lying
// sideways. Turned the other way the binding is at the top and the margins stay.
TEST(PrintSetupStore, WhichTwoSidedPagesAreBoundAtTheSide) {
    struct Case {
        Duplex duplex;
        bool landscape;
        bool side;
    } cases[] = {
        {Duplex::None, false, false},     {Duplex::None, true, false},      {Duplex::LongSide, false, true},
        {Duplex::LongSide, true, false},  {Duplex::ShortSide, false, false}, {Duplex::ShortSide, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BindsAtTheSide(c.duplex, c.landscape), c.side) << int(c.duplex) << " " << c.landscape;
}
