// The filter page in tolerance mode, the filtered-out view of the result panel, the import dialog
// and the pair table dialog as a person sees them.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/layout.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "filter/import_dialog.h"
#include "filter/pair_table.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "qt/form_view.h"
#include "scripted_host.h"
#include "screenshot.h"

using namespace forms;

namespace {

struct FilterViews : ::testing::Test {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent-program-folder"};
    Form& f = prog.form1;

    FilterViews() {
        filter::bindToleranceHandlers(prog);
        // bindToleranceRun takes what bindConditionHandlers returns, so the condition handlers are
        // bound first.
        filter::bindToleranceRun(prog, filter::bindConditionHandlers(prog));
        filter::bindResultViewHandlers(prog);
        filter::bindPairTableDialog(prog);
        app::ApplyMainWindowPresets(prog);
        app::ApplyPageLayout(prog);
        f.setCaption("三码组选");
        // The filter page is active and the result panel visible, so the widgets checked below can
        // be visible.
        app::pageTabs(f).setActiveTab(app::kFilterPage);
        app::resultPanel(f).setVisible(true);
    }
};

TEST_F(FilterViews, ToleranceModeAndTheFilteredOutView) {
    qtview::FormView view(f, 96);
    view.show();
    app::filterTabs(f).setActiveTab(app::kManualTab2);
    // Switching to the tolerance range mode before ticking boxes 9, 12 and 18 lets the view show
    // the tolerance controls in their checked state.
    f.click(app::useToleranceRangeBox(f));
    for (int box : {9, 12, 18}) f.get<CheckBox>("Check1", box).setValue(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.widgetOf("Command4568", 0)->isVisible());
    EXPECT_TRUE(view.widgetOf("Check1", 18)->isVisible());
    EXPECT_FALSE(view.widgetOf("Command22", 6)->isEnabled());
    EXPECT_FALSE(qttest::saveScreenshot(view, "filter-tolerance-mode").empty());

    // The filtered-out view lists the imported group-6 base minus the current group-6 list. Taking
    // the 3 current numbers from the 8 imported leaves the 5 expected.
    prog.session.importedBaseGroup6 = "012 013 014 015 016 123 124 125 ";
    prog.session.importedBaseGroup3 = "001 002 112 ";
    app::currentGroup6List(f).setText("013 015 124 ");
    app::currentGroup3List(f).setText("002 ");
    f.click("Option2");
    QCoreApplication::processEvents();
    auto* list = qobject_cast<QPlainTextEdit*>(view.widgetOf("Text1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->toPlainText(), QString("012 014 016 123 125 "));
    // While the filtered-out view shows, the filter tabs, the frames and the filter buttons are
    // disabled.
    EXPECT_FALSE(view.widgetOf("XTab2")->isEnabled());
    EXPECT_FALSE(view.widgetOf("aFrames1")->isEnabled());
    EXPECT_FALSE(view.widgetOf("Command4568", 0)->isEnabled());
    EXPECT_FALSE(view.widgetOf("Command22", 6)->isEnabled());
    EXPECT_FALSE(view.widgetOf("Command22", 12)->isEnabled()) << "inside the disabled filter tabs";
    EXPECT_FALSE(qttest::saveScreenshot(view, "filter-filtered-out-view").empty());
}

TEST_F(FilterViews, ImportDialogAndPairTableDialog) {
    Form dlg("LOADDATAV1");
    dlg.setHost(&host);
    filter::BuildImportDialog(dlg, f);
    dlg.control("jcFrames7").setCaption(filter::kCandidateCaption);
    dlg.load();
    // The paste mixes full-width digits with plain ones.
    dlg.control("Text1").setText("１２３ 321 556 565 901 777\r\n");
    host.answer(Answer::Cancel);  // the confirmation: the dialog stays open with the counts
    dlg.click("Command7");
    {
        qtview::FormView view(dlg, 96);
        view.show();
        QCoreApplication::processEvents();
        auto* paste = qobject_cast<QPlainTextEdit*>(view.widgetOf("Text1"));
        ASSERT_NE(paste, nullptr);
        // The widget shows what Command7 left in the box after the Cancel, with each line end as a
        // single line feed.
        EXPECT_EQ(paste->toPlainText(), QString("123 019 \n\n556 777 "));
        EXPECT_FALSE(qttest::saveScreenshot(view, "import-dialog").empty());
    }

    Form table("Form4");
    filter::BuildPairTableDialog(table, f);
    // The pair table dialog is built against the main form and loaded before a view is made for
    // it.
    table.load();
    {
        qtview::FormView view(table, 96);
        view.show();
        EXPECT_FALSE(qttest::saveScreenshot(view, "pair-table-dialog").empty());
    }
}

// Twenty thousand numbers, ten a line, pasted into the import dialog's box: the box holds the
// clipboard's text with its line ends as CR LF after a single Change.
TEST_F(FilterViews, APasteIntoTheImportDialogIsOneEdit) {
    Form dlg("LOADDATAV1");
    dlg.setHost(&host);
    filter::BuildImportDialog(dlg, f);
    dlg.load();
    int changes = 0;
    dlg.on("Text1", Event::Change, [&](EventArgs&) { ++changes; });
    QString clip;
    std::string expected;
    // Each number has three zero-padded digits followed by a space, or by a line end after every
    // tenth number: 2000 lines in all.
    for (int i = 0; i < 20'000; ++i) {
        char n[8];
        std::snprintf(n, sizeof n, "%03d", (i * 7919) % 1000);
        const bool lineEnd = i % 10 == 9;
        clip += QString::fromLatin1(n) + (lineEnd ? "\n" : " ");
        // The clipboard text uses LF line ends, while the box is expected to hold CR LF.
        expected += std::string(n) + (lineEnd ? "\r\n" : " ");
    }
    QApplication::clipboard()->setText(clip);
    qtview::FormView view(dlg, 96);
    view.show();
    auto* paste = qobject_cast<QPlainTextEdit*>(view.widgetOf("Text1"));
    ASSERT_NE(paste, nullptr);
    paste->setFocus();
    QTest::keySequence(paste, QKeySequence::Paste);
    const auto& box = dlg.get<TextBox>("Text1");
    EXPECT_EQ(box.text(), expected);
    EXPECT_EQ(changes, 1);
    // The model's caret counts CR LF as two characters. The clipboard text is 20000 × 4 = 80000
    // characters, and the model text adds one CR per line, giving 82000.
    EXPECT_EQ(box.selStart(), static_cast<int>(expected.size()));
    EXPECT_EQ(paste->toPlainText(), clip);
    // The widget's caret stays at the end of the LF text, at 80000.
    EXPECT_EQ(paste->textCursor().position(), clip.size());
}

}  // namespace
