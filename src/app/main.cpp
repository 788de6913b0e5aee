// Varnel 32: prints the source code of Visual Basic projects.
#include <QApplication>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/Allocator.h"

int main(int argc, char** argv)
{
    v32::ReturnLargeBlocks();
    QApplication app(argc, argv);
    v32::SetUpApplication();
    const QString project = v32::ProjectFromCommandLine(QApplication::arguments());

    v32::MainWindow window;
    window.show();
    // "varnel32 PROJECT" opens it as Open Project would, once the window is up, so that any question
    // or message has the window behind it.
    if (!project.isEmpty())
        QTimer::singleShot(0, &window, [&window, project] { window.OpenProjectFile(project); });
    return app.exec();
}
