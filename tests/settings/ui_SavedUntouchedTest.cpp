// Each settings dialog opened on a store and saved without a touch: it showed the values printing
// uses, so every printed setting and the Print question stay as they were.
#include <functional>

#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "print/PrintConfirmation.h"
#include "settings/PrintSettings.h"
#include "settings/ui/DialogToolbar.h"
#include "settings/ui/HdrFtrDialog.h"
#include "settings/ui/MarginsDialog.h"
#include "settings/ui/PrintColorsDialog.h"

using namespace v32;

namespace {

// What the next print takes from the store, and what its question says.
struct InForce {
    QList<QPair<QString, QVariant>> fields;
    QString question;
    bool operator==(const InForce&) const = default;
};

InForce inForce(const QString& path) {
    const SettingsStore store(path);
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    return {PrintSettingsFields(ps), PrintConfirmationText(ps)};
}

struct StoreCase {
    const char* name;
    QByteArray file;  // "" for no file at all
};

const StoreCase kStores[] = {
    {"no file", ""},
    {"some keys", "[Printer]\nHdrLn1=Acme\nDatTimFtr=0\nTMrgn=.25\n[PrntColor]\nCd=255\n"},
    {"odd values", "[Printer]\nSubFuncHdr=yes\nFrmModHdr=1.4\nLMrgn=abc\n[StartUp]\nClrPrt=on\n"},
    {"colours off", "[StartUp]\nClrPrt=0\n[PrntColor]\nHdr1=0\n"},
};

struct DialogCase {
    const char* name;
    // Opens the dialog on the fixture's store and presses its save button.
    std::function<void(v32test::DialogFixture&)> openAndSave;
};

const DialogCase kDialogs[] = {
    {"Header/Footer",
     [](v32test::DialogFixture& f) {
         HdrFtrDialog dlg(f.store, f.io, nullptr);
         f.open(dlg);
         v32test::DialogFixture::click(dlg, 2);
     }},
    {"Margins",
     [](v32test::DialogFixture& f) {
         MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
         f.open(dlg);
         v32test::DialogFixture::click(dlg, 2);
     }},
    {"Print Colors",
     [](v32test::DialogFixture& f) {
         PrintSettings ps;
         auto* dlg = new PrintColorsDialog(f.store, f.io, ps, nullptr);
         f.open(*dlg);
         // Save, whether or not the switch leaves the button enabled: what it stores must not
         // change a printout either way.
         dlg->ToolbarClick(2);
         delete dlg;
     }},
};

TEST(SavedUntouched, NoDialogChangesWhatPrints) {
    for (const StoreCase& store : kStores) {
        for (const DialogCase& dialog : kDialogs) {
            SCOPED_TRACE(std::string(dialog.name) + " on " + store.name);
            v32test::DialogFixture f;
            if (!store.file.isEmpty()) {
                f.dir.write("conf/Varnel32.ini", store.file);
                f.store.Reload();
            }
            const InForce before = inForce(f.store.path());
            dialog.openAndSave(f);
            EXPECT_TRUE(f.io.messages.isEmpty());
            ASSERT_TRUE(QFile::exists(f.store.path()));  // saved
            const InForce after = inForce(f.store.path());
            EXPECT_EQ(after.question, before.question);
            for (int i = 0; i < before.fields.size(); ++i)
                EXPECT_EQ(after.fields[i].second, before.fields[i].second) << before.fields[i].first.toStdString();
        }
    }
}

}  // namespace
