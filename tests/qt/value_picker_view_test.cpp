// The value picker as a person sees it, in the pair mode with its quick selection.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "filter/value_picker.h"
#include "forms/form.h"
#include "qt/form_view.h"
#include "qt/qt_host.h"
#include "scripted_host.h"
#include "screenshot.h"

TEST(ValuePickerView, PairModeShowsTheCodesAsCheckItemsAndTheQuickSelection) {
    testing_support::ScriptedHost host;
    forms::Form mainWindow("Form1");
    mainWindow.move(0, 0, 15360, 11520);
    filter::PickerState state;
    state.mode = 4;
    forms::Form dlg("TO852");
    dlg.setHost(&host);
    filter::BuildValuePicker(dlg, mainWindow, state);
    dlg.load();
    dlg.get<forms::TextBox>("Text1").setText("21,36,56");
    {
        qtview::FormView view(dlg);
        view.show();
        auto* list = qobject_cast<QListWidget*>(view.widgetOf("List1"));
        ASSERT_NE(list, nullptr);
        // The pair mode fills the list with 55 check items.
        EXPECT_EQ(list->count(), 55);
        EXPECT_TRUE(view.widgetOf("Text1")->isVisible());
        // The quick selection is clicked through the form. Processing events then lets the Qt list
        // show the new check states.
        dlg.click("Command3");
        QCoreApplication::processEvents();
        EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);  // "02"
        EXPECT_EQ(list->item(9)->checkState(), Qt::Checked);    // "12"
        EXPECT_FALSE(qttest::saveScreenshot(view, "value-picker-pairs").empty());
    }
}

namespace {

// Runs f as soon as a modal window is up (the picker runs its own event loop).
void whenModal(std::function<void()> f, int triesLeft = 500) {
    // The first poll is queued at 0 ms and later ones every 5 ms. After 500 retries, about 2.5 s,
    // f is dropped without running.
    QTimer::singleShot(triesLeft == 500 ? 0 : 5, [f = std::move(f), triesLeft]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        // Only a modal window that is already visible counts.
        if (w && w->isVisible())
            f();
        else if (triesLeft > 0)
            whenModal(std::move(f), triesLeft - 1);
    });
}

}  // namespace

TEST(ValuePickerView, TickedItemsAndOkAnswerIntoTheClickedBox) {
    qtview::QtHost host;
    forms::Form mainWindow("Form1");
    mainWindow.setHost(&host);
    mainWindow.move(0, 0, 12000, 9000);
    auto& box = mainWindow.add<forms::TextBox>("Text5", 2);
    filter::PickerState state;
    // This is queued before PickConditionValue because that call blocks in the picker's own event
    // loop; the lambda runs inside that loop. A failed ASSERT here leaves only the lambda, not the
    // test.
    whenModal([&] {
        auto* view = dynamic_cast<qtview::FormView*>(QApplication::activeModalWidget());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->form()->name(), "TO852");
        auto* list = qobject_cast<QListWidget*>(view->widgetOf("List1"));
        // Ticked as 9, then 1, yet the result lists 1 before 9: it follows list order, not the
        // order of ticking, with a comma after each value.
        list->item(9)->setCheckState(Qt::Checked);  // the person ticks "9", then "1"
        list->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(view->widgetOf("Command1"), Qt::LeftButton);
    });
    // Index 2 matches the Text5 box added above, which is where the answer lands.
    filter::PickConditionValue(mainWindow, state, 2);
    EXPECT_EQ(state.result, "1,9,");
    EXPECT_EQ(box.text(), "1,9,");
}
