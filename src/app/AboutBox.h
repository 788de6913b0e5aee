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

    QLabel* imgAppIcon() const { return imgAppIcon_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    QLabel* Label6() const { return label6_; }
    QPushButton* cmdOK() const { return cmdOK_; }

private:
    QLabel* imgAppIcon_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label6_;
    QPushButton* cmdOK_;
};

}  // namespace v32
