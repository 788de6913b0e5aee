/*
 * Sets the application-wide Qt properties and reads the project argument; the two functions share
 * no state.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QCommandLineParser>

#include "common/ui/Icons.h"

namespace v32 {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Varnel32"));
    // Qt expects the desktop entry's base name here, without the ".desktop" suffix.
    QApplication::setDesktopFileName(QStringLiteral("varnel32"));
    QApplication::setWindowIcon(ProgramIcon());
}

QString ProjectFromCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the source code of Visual Basic projects."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("A project file (.vbp or .mak) to open."),
                                 QStringLiteral("[PROJECT]"));
    // The first element is taken as the program's name, so the list must include it.
    parser.process(arguments);
    // A desktop entry passes one file; of several, the first is opened.
    return parser.positionalArguments().value(0);
}

}  // namespace v32
