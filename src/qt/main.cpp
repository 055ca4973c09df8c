#include <QApplication>

#include "app/program.h"
#include "assembly/assemble_program.h"
#include "qt/application.h"
#include "qt/qt_host.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::prepareApplication();
    QApplication::setQuitOnLastWindowClosed(false);  // the main form's unloading ends the program
    qtview::QtHost host(QString::fromUtf8(qtview::kAppTitle));
    app::Program prog(host, QCoreApplication::applicationDirPath().toStdString());
    host.setMainForm(prog.form1);
    assembly::assembleProgram(prog);
    if (host.quitting()) return host.exitCode();
    return application.exec();
}
