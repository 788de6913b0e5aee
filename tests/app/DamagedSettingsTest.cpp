// A settings file edited by hand, damaged or unreadable, through both front ends: the window and
// varnel32-cli run on the defaults for what they cannot use, say so alike (status panel 1, a line
// on standard error), and a save in the window changes only the keys it owns.
#include <QCoreApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

#include "../cli/CliFixture.h"
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "session/Session.h"
#include "settings/ui/HdrFtrDialog.h"

using v32::MainWindow;
using v32test::TempDir;

namespace {

struct DamageCase {
    const char* name;
    QByteArray file;            // the file's bytes; empty: a folder stands in its place
    QStringList says;           // parts of what both front ends say, in order
    const char* headerSize;     // HeaderSz as both then print with
};

class DamagedSettings : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSettings, BothFrontEndsUseTheDefaultsAndSayItAlike) {
    const DamageCase& c = GetParam();
    TempDir dir;
    const QString path = c.file.isEmpty() ? dir.write("conf.ini/inner", "x").chopped(6) : dir.write("conf.ini", c.file);

    const v32test::CliRun cli = v32test::runCli({"--settings", path, "settings"});
    ASSERT_EQ(cli.exitCode, 0) << qPrintable(cli.err);
    EXPECT_EQ(QString::number(cli.json["HeaderSz"].toInt()), c.headerSize);
    QStringList lines = cli.err.split('\n', Qt::SkipEmptyParts);
    for (QString& l : lines) {
        ASSERT_TRUE(l.startsWith("varnel32-cli: ")) << qPrintable(l);
        l = l.mid(14);
    }

    MainWindow w(path);
    w.OnActivate();
    const QString panel = w.StatusText(1);
    EXPECT_EQ(panel, lines.join("  ")) << "the window and varnel32-cli say the same";
    qsizetype at = 0;
    for (const QString& part : c.says) {
        at = panel.indexOf(part, at);
        EXPECT_GE(at, 0) << qPrintable(part) << " in " << qPrintable(panel);
    }
    // Said once: another activation with the file as it was leaves the panel to other news.
    w.ShowStatus(1, "Printed to x.pdf");
    w.OnActivate();
    EXPECT_EQ(w.StatusText(1), "Printed to x.pdf");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(
        DamageCase{"NotUnderstood", "[Printer]\nHeaderSz=abc\ngarbage line\n[StartUp]\nAutoUpdat=maybe\n",
                   {"has lines that were not understood (lines 2, 3 and 5)"}, "10"},
        DamageCase{"NoRoom", "[Printer]\nLMrgn=-5\nTMrgn=1e300\nHeaderSz=3000\n",
                   {"The settings TMrgn=1e300 and HeaderSz=3000 leave no room on the page"}, "3000"},
        DamageCase{"Both", "[Printer\nCodeSz=3000\n[Printer]\nFooterSz=0\nBMrgn=&HFFFFFFFF\n",
                   {"has lines that were not understood (lines 1 and 4)",
                    "The setting BMrgn=&HFFFFFFFF leaves no room"},
                   "10"},
        DamageCase{"Unreadable", "", {"cannot be read (it is a folder): the defaults are used, and nothing is saved."},
                   "10"}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving the header and footer into a damaged file writes the dialog's own keys and leaves every
// other line as the user left it.
TEST(DamagedSettingsFile, ASaveChangesOnlyTheKeysItOwns) {
    TempDir dir;
    const QByteArray before = "; my notes\n[Printer]\nHeaderSz=abc\nHdrLn1=old\ngarbage line\n[Window]\nWidth=640\n";
    const QString path = dir.write("conf.ini", before);
    MainWindow w(path);
    w.ShowHdrFtrDialog();
    w.hdrFtrDialog()->controls().lines[0]->setText("new");
    w.hdrFtrDialog()->ToolbarClick(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.hdrFtrDialog(), nullptr) << "saved and closed, no message";
    EXPECT_EQ(dir.read("conf.ini"),
              QByteArray("; my notes\n[Printer]\nHeaderSz=abc\nHdrLn1=new\nFrmModHdr=1\nSubFuncHdr=1\nDatTimFtr=1\n"
                         "PgNumFtr=0\nHdrLn2=\nFtrLn1=\nFtrLn2=\ngarbage line\n[Window]\nWidth=640\n"));
}

}  // namespace
