// Varnel 32: prints the source code of Visual Basic projects.
#include <QApplication>

#include "app/Icons.h"
#include "app/MainWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnel32"));
    QApplication::setApplicationDisplayName(QStringLiteral("Varnel 32"));
    QApplication::setDesktopFileName(QStringLiteral("varnel32"));
    QApplication::setWindowIcon(v32::ProgramIcon());

    v32::MainWindow window;
    window.show();
    return app.exec();
}
