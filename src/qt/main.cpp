#include <QApplication>

#include "app/program.h"
#include "qt/application.h"
#include "qt/qt_host.h"

namespace {

// Puts the program on the screen. For now the main window is shown as built; the start-up
// sequence takes this place when it exists.
void assembleProgram(app::Program& prog, qtview::QtHost& host) {
    host.setMainForm(prog.form1);
    prog.form1.show();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::prepareApplication();
    QApplication::setQuitOnLastWindowClosed(false);  // the main form's unloading ends the program
    qtview::QtHost host(QString::fromUtf8(qtview::kAppTitle));
    app::Program prog(host, QCoreApplication::applicationDirPath().toStdString());
    assembleProgram(prog, host);
    if (host.quitting()) return host.exitCode();
    return application.exec();
}
