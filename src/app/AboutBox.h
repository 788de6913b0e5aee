#pragma once
// frmAbout, "About...": the program's icon, name, version, description and trademark text, and an
// OK button. Shown without waiting, centred over the main window; OK (or Enter) closes it.
#include <QDialog>

class QLabel;
class QPushButton;

namespace v32 {

struct VersionInfo;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // Designed client area, in twips.
    static constexpr int DesignWidth = 3750;
    static constexpr int DesignHeight = 3330;

    AboutBox(const VersionInfo& info, QWidget* mainWindow);

    QLabel* icon() const { return icon_; }
    QLabel* title() const { return title_; }
    QLabel* versionLine() const { return versionLine_; }
    QLabel* description() const { return description_; }
    QLabel* notice() const { return notice_; }
    QPushButton* okButton() const { return okButton_; }

private:
    QLabel* icon_;
    QLabel* title_;
    QLabel* versionLine_;
    QLabel* description_;
    QLabel* notice_;
    QPushButton* okButton_;
};

}  // namespace v32
