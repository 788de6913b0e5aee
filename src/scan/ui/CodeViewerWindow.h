#pragma once
// The Code Viewer: a modeless tool window that shows the current procedure of the current
// procedure list (or the file's declarations) each time it becomes active.
#include <functional>

#include <QWidget>

#include "scan/CodeView.h"

class QLabel;
class QPlainTextEdit;
class QStatusBar;

namespace v32 {

class CodeViewerWindow : public QWidget {
    Q_OBJECT
public:
    // Designed size of the window, in twips.
    static constexpr int DesignWidth = 7080;
    static constexpr int DesignHeight = 3960;

    // current gives what to show: the current entry of the current procedure list.
    CodeViewerWindow(std::function<CodeView()> current, QWidget* mainWindow);

    // Shows the current entry of the current procedure list: its code, the entry in panel 1 and
    // the line count in panel 2.
    void refill();

    QPlainTextEdit* Text1() const { return text1_; }
    QStatusBar* StatusBar1() const { return statusBar1_; }
    QLabel* Panel1() const { return panel1_; }
    QLabel* Panel2() const { return panel2_; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeControls();

    std::function<CodeView()> current_;
    QPlainTextEdit* text1_;
    QStatusBar* statusBar1_;
    QLabel* panel1_;
    QLabel* panel2_;
};

}  // namespace v32
