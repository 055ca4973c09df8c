// The real main window in the Qt view: laid out, clicked through its left bar, photographed.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/layout.h"
#include "app/navigation.h"
#include "app/presets.h"
#include "app/program.h"
#include "qt/qt_host.h"
#include "screenshot.h"

using namespace forms;

namespace {

TEST(MainWindow, LeftBarButtonShowsItsPageInTheQtView) {
    // The caption given to the host becomes the title of its message boxes, as the host tests
    // check.
    qtview::QtHost host(QString::fromUtf8("三码组选"));
    app::Program prog(host, "/nonexistent-program-folder");
    Form& f = prog.form1;
    app::ApplyMainWindowPresets(prog);
    app::ApplyPageLayout(prog);
    app::bindNavigation(prog);
    f.setCaption("三码组选");
    f.show();
    // The view must exist after show and be visible before any widget geometry is compared.
    qtview::FormView* view = host.existingView(f);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());

    const Control& history = f.control(app::pageControlName(app::kHistoryPage));
    const Control& update = f.control(app::pageControlName(app::kUpdatePage));
    const Control& panel = app::resultPanel(f);
    // The page container shows tab 0; the pages line up with the left bar at the geometry of the layout.
    EXPECT_TRUE(view->widgetOf(update)->isVisible());
    EXPECT_FALSE(view->widgetOf(history)->isVisible());
    // Scale turns layout twips into pixels, so the geometry checks hold at any dpi.
    const qtview::Scale& s = view->scale();
    EXPECT_EQ(view->widgetOf(app::navBar(f))->geometry(), s.rect(15, 240, 2490, 8895));
    EXPECT_EQ(view->widgetOf(panel)->geometry(), s.rect(7930, 240, 3975, 8895));
    // The history page ends on the same bottom pixel as the left bar.
    EXPECT_EQ(view->widgetOf(history)->geometry().bottom(), view->widgetOf(app::navBar(f))->geometry().bottom());

    // Command1(1) is the second left-bar button, captioned for the history page.
    auto* button = qobject_cast<QPushButton*>(view->widgetOf("Command1", 1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("2.历史成绩查看"));
    // A real mouse click on the widget, so the Qt signal path to the navigation handler is
    // exercised.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(app::pageTabs(f).activeTab(), app::kHistoryPage);
    EXPECT_TRUE(view->widgetOf(history)->isVisible());
    EXPECT_FALSE(view->widgetOf(update)->isVisible());
    EXPECT_TRUE(view->widgetOf(panel)->isVisible());
    EXPECT_TRUE(view->isEnabled()) << "navigation enables the window again";

    EXPECT_FALSE(qttest::saveScreenshot(*view, "main-window").empty());
}

}  // namespace
