#include "scan/ui/CodeViewerWindow.h"

#include <algorithm>

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "common/ui/WindowHelpers.h"
#include "scan/CodeView.h"

namespace v32 {

namespace {
constexpr int kPanel1Width = 4000;  // twips
constexpr int kPanel2Width = 1500;

int toTwips(int px, int dpi) { return qRound(double(px) * 1440.0 / (dpi > 0 ? dpi : 96)); }
}  // namespace

CodeViewerWindow::CodeViewerWindow(std::function<CodeView()> current, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), current_(std::move(current)) {
    setObjectName(QStringLiteral("frmVur32"));
    setWindowTitle(QStringLiteral("Code Viewer"));

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Code reads best with its indentation lined up.
    text1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    panel1_ = new QLabel(statusBar1_);
    panel1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel1_->setFixedWidth(TwipsX(this, kPanel1Width));
    panel2_ = new QLabel(statusBar1_);
    panel2_->setAlignment(Qt::AlignCenter);
    panel2_->setFixedWidth(TwipsX(this, kPanel2Width));
    statusBar1_->addWidget(panel1_);
    statusBar1_->addWidget(panel2_);

    resize(TwipsX(this, DesignWidth), TwipsY(this, DesignHeight));
    placeControls();
    CenterOnMain(this, mainWindow);
}

void CodeViewerWindow::refill() {
    const CodeView v = current_();
    QString text = v.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text1_->setPlainText(text);
    panel1_->setText(v.panel1);
    panel2_->setText(v.panel2);
}

bool CodeViewerWindow::event(QEvent* e) {
    // Coming back from the main window, where another procedure may have been chosen.
    if (e->type() == QEvent::WindowActivate) refill();
    return QWidget::event(e);
}

void CodeViewerWindow::showEvent(QShowEvent* e) {
    // Not every window system activates a window that is shown; show the current entry anyway.
    refill();
    QWidget::showEvent(e);
}

void CodeViewerWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeControls();
}

void CodeViewerWindow::placeControls() {
    // The text box keeps 20 twips at the top and left and leaves 350 twips at the bottom for the
    // status bar; the inner size is taken in twips first, as the layout is designed in them.
    const int scaleWidth = toTwips(width(), logicalDpiX());
    const int scaleHeight = toTwips(height(), logicalDpiY());
    text1_->setGeometry(TwipsX(this, 20), TwipsY(this, 20), TwipsX(this, std::max(0, scaleWidth - 20)),
                        TwipsY(this, std::max(0, scaleHeight - 350)));
    // The status bar takes the room left below the text box.
    const int barTop = text1_->geometry().top() + text1_->height();
    statusBar1_->setGeometry(0, barTop, width(), std::max(0, height() - barTop));
}

}  // namespace v32
