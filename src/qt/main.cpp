#include <QApplication>

#include "app/assembly.h"
#include "app/program.h"
#include "app/startup.h"
#include "filter/conditions.h"
#include "filter/pair_table.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "kill/kill_panel.h"
#include "predict/base_prediction.h"
#include "predict/one_click.h"
#include "predict/verification_viewer.h"
#include "qt/application.h"
#include "qt/qt_host.h"
#include "tools/tools.h"

namespace {

// Binds every subsystem's handlers, then loads the main window, which runs the start-up.
// The filter handlers come first: the presets of the start-up rely on them.
void assembleProgram(app::Program& prog, qtview::QtHost& host) {
    host.setMainForm(prog.form1);
    filter::bindToleranceHandlers(prog);
    auto filterState = filter::bindConditionHandlers(prog);
    filter::bindToleranceRun(prog, filterState);
    filter::bindResultViewHandlers(prog);
    filter::bindPairTableDialog(prog);
    kills::bindKillPanel(prog);
    app::bindProgram(prog);
    tools::bindTools(prog);
    predict::bindBasePrediction(prog);
    predict::bindPredictionCommand(prog, filterState);
    predict::bindVerificationViewer(prog);
    app::run(prog);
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
