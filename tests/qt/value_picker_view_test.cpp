// The value picker as a person sees it, in the pair mode with its quick selection.
#include <QListWidget>
#include <gtest/gtest.h>

#include "filter/value_picker.h"
#include "forms/form.h"
#include "qt/form_view.h"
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
        EXPECT_EQ(list->count(), 55);
        EXPECT_TRUE(view.widgetOf("Text1")->isVisible());
        dlg.click("Command3");
        QCoreApplication::processEvents();
        EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);   // "02"
        EXPECT_EQ(list->item(9)->checkState(), Qt::Checked);     // "12"
        EXPECT_FALSE(qttest::saveScreenshot(view, "value-picker-pairs").empty());
    }
}
