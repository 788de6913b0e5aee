#pragma once
// "Varnel": the small window shown while a print job is built. Its one button discards the job: the
// job stops at its next printed line and nothing comes out. Once pressed, the button stays disabled
// until the window goes with the job.
#include <functional>

#include <QDialog>

class QPushButton;

namespace v32 {

class CancelPrintWindow : public QDialog {
    Q_OBJECT
public:
    // Designed client size and button place, in twips.
    static constexpr int DesignWidth = 2010;
    static constexpr int DesignHeight = 480;

    // cancel asks the job to stop.
    CancelPrintWindow(std::function<void()> cancel, QWidget* mainWindow);

    QPushButton* Command1() const { return command1_; }

protected:
    // Escape asks to cancel, like the button; the window itself stays until the job has ended.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cancelPrint();

    std::function<void()> cancel_;
    QPushButton* command1_;
};

}  // namespace v32
