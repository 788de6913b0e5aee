#pragma once
// Status panel 1 of the main window. Its text stays the whole message; what is painted is fitted
// to the panel's width. A message that names where a job went keeps the file's name in sight: when
// the whole path does not fit, the file is named first and its folder is shortened in the middle.
// The tooltip then holds the full path (or the whole message when that was shortened).
#include <QLabel>

class QFontMetrics;

namespace v32 {

// The text shown for message in width pixels of the font measured by metrics.
QString FitStatusText(const QString& message, const QFontMetrics& metrics, int width);

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // Sets the message and its tooltip.
    void setMessage(const QString& message);
    // The text as painted now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect textRect() const;
    void updateTip();
};

}  // namespace v32
