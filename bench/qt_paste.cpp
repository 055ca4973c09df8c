// A paste of many numbers into the import dialog's box in the Qt view: from the person's Ctrl+V
// until the model holds the text, and until the window has drawn it. Numbers of three digits and a
// blank, all on one line or ten a line.
#include <cstdio>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "forms/form.h"
#include "filter/import_dialog.h"
#include "qt/application.h"
#include "qt/form_view.h"
#include "support/bench_support.h"

namespace {

QString pastedNumbers(int count, bool tenALine) {
    QString text;
    text.reserve(count * 4);
    for (int i = 0; i < count; ++i) {
        char n[8];
        std::snprintf(n, sizeof n, "%03d", (i * 7919) % 1000);
        text += QLatin1String(n);
        text += tenALine && i % 10 == 9 ? u'\n' : u' ';
    }
    return text;
}

// Arguments: the count of numbers, and 1 for ten a line (0: one line); the third, 1, waits for the
// window to draw the text as well.
void BM_PasteIntoImportDialog(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool tenALine = state.range(1) != 0;
    const bool drawn = state.range(2) != 0;
    benchsupport::QuietHost host;
    forms::Form form1("Form1");
    form1.setHost(&host);
    forms::Form dlg("LOADDATAV1");
    dlg.setHost(&host);
    filter::BuildImportDialog(dlg, form1);
    dlg.load();
    auto& box = dlg.get<forms::TextBox>("Text1");
    const QString clip = pastedNumbers(count, tenALine);
    QApplication::clipboard()->setText(clip);
    qtview::FormView view(dlg, 96);
    view.show();
    auto* paste = qobject_cast<QPlainTextEdit*>(view.widgetOf("Text1"));
    if (!paste) {
        state.SkipWithError("no paste box");
        return;
    }
    paste->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        box.setText("");
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(paste, &ctrlV);
        if (drawn) {
            QCoreApplication::processEvents();
            paste->viewport()->repaint();
        }
    }
    if (box.text().size() != static_cast<std::size_t>(clip.size() + (tenALine ? count / 10 : 0)))
        state.SkipWithError("the box does not hold the pasted text");
    state.SetItemsProcessed(state.iterations() * count);        // numbers/s
    state.SetBytesProcessed(state.iterations() * clip.size());  // pasted bytes/s
    state.counters["numbers"] = count;
    state.counters["rss_MB"] = static_cast<double>(benchsupport::residentKb()) / 1024.0;
}
BENCHMARK(BM_PasteIntoImportDialog)
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1}, {0, 1}})
    ->ArgNames({"numbers", "ten_a_line", "drawn"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    qtview::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
