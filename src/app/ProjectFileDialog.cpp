#include "app/ProjectFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace v32 {

namespace {
// The Open Project dialog insists that the folder of a typed name exists; the file itself need not.
class ProjectFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            if (!info.isDir() && !info.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.")
                                         .arg(QDir::toNativeSeparators(info.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};
}  // namespace

std::unique_ptr<QFileDialog> MakeOpenProjectDialog(QWidget* parent, const QString& lastFile, const QString& folder) {
    auto dlg = std::make_unique<ProjectFileDialog>(parent, QStringLiteral("Open Project"));
    dlg->setObjectName(QStringLiteral("CommonDialog1"));
    // Qt's own dialog: it honours the default suffix and a typed name of a file that is not there yet.
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    dlg->setOption(QFileDialog::ReadOnly, false);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    dlg->setFileMode(QFileDialog::AnyFile);
    const QStringList filters = {QStringLiteral("Project Files(*.vbp)"), QStringLiteral("Project Files(*.mak)")};
    dlg->setNameFilters(filters);
    dlg->selectNameFilter(filters.first());
    dlg->setDefaultSuffix(QStringLiteral("vbp"));
    if (!lastFile.isEmpty()) {
        const QFileInfo last(lastFile);
        dlg->setDirectory(last.absolutePath());
        dlg->selectFile(last.fileName());
    } else {
        dlg->setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    }
    return dlg;
}

}  // namespace v32
