// The started main window in the Qt view: its scroll bars on a small screen, and what the person
// sees after start-up and after moving between the pages.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/history_page.h"
#include "app/navigation.h"
#include "app/program.h"
#include "app/startup.h"
#include "filter/tolerance.h"
#include "qt/form_view.h"
#include "qt/qt_host.h"
#include "installation_fixture.h"
#include "scripted_host.h"
#include "screenshot.h"

namespace fs = std::filesystem;

namespace {

// Answers the next message boxes as they come up: "否" where the box offers it, Enter otherwise. The
// texts are collected in the shared list, which outlives any poll still queued.
void answerMessageBoxes(std::shared_ptr<std::vector<QString>> texts, int boxes, int triesLeft = 400) {
    if (boxes == 0) return;
    QTimer::singleShot(5, [texts, boxes, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (triesLeft > 0) answerMessageBoxes(texts, boxes, triesLeft - 1);
            return;
        }
        texts->push_back(box->text());
        QAbstractButton* no = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text().startsWith(QString::fromUtf8("否"))) no = b;
        if (no)
            no->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
        answerMessageBoxes(texts, boxes - 1);
    });
}

class StartedWindow : public ::testing::Test {
protected:
    testing_support::TempInstallation install{"3d", "ferno-qt-start"};
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;

    // The splash window has no view here: its timer ticks whenever the message loop runs.
    StartedWindow() { testing_support::tickSplashOnYield(host, prog); }
    ~StartedWindow() override { prog.reset(); }
    void start(double screenWidthPx, double screenHeightPx) {
        host.screen_ = forms::ScreenInfo{screenWidthPx * 15, screenHeightPx * 15, 15, 15};
        prog = std::make_unique<app::Program>(host, install.programFolder);
        filter::bindToleranceHandlers(*prog);
        app::bindHistoryPage(*prog);
        host.answer(forms::Answer::No);  // the update offer
        app::run(*prog);
        ASSERT_FALSE(host.quitting());
    }
    QWidget* widget(qtview::FormView& v, const std::string& name, int index = -1) {
        QWidget* w = v.widgetOf(name, index);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(StartedWindow, SmallScreenScrollsTheContentFrame) {
    start(800, 600);
    qtview::FormView view(prog->form1, 96);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.frameGeometry().width(), (800 * 15 - 300) / 15) << "the form's width is the outer width";

    auto* hs = qobject_cast<QScrollBar*>(widget(view, "HS1234"));
    auto* vs = qobject_cast<QScrollBar*>(widget(view, "VS1234"));
    QWidget* frame = widget(view, "ALLFrame1");
    ASSERT_TRUE(hs && vs && frame);
    EXPECT_TRUE(hs->isVisibleTo(&view));
    EXPECT_TRUE(vs->isVisibleTo(&view));
    EXPECT_EQ(hs->parentWidget(), view.client()) << "the bars belong to the window, not the page";
    EXPECT_EQ(frame->pos(), QPoint(0, 0));

    hs->setValue(100);  // as the person drags it
    vs->setValue(100);
    const double clientW = prog->form1.scaleWidth(), clientH = prog->form1.scaleHeight();
    EXPECT_EQ(prog->form1.control("ALLFrame1").left(), clientW - 12050);
    EXPECT_EQ(frame->x(), std::lround((clientW - 12050) / 15));
    EXPECT_EQ(frame->y(), std::lround((clientH - 10350) / 15));
    qttest::saveScreenshot(view, "startup-small-screen-scrolled");

    // Made as large as the content, the window needs no bars and puts the frame home.
    view.resize(12050 / 15, 10350 / 15);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hs->isVisibleTo(&view));
    EXPECT_FALSE(vs->isVisibleTo(&view));
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
}

// A window made larger than the content frame snaps back to the frame's size where it stood, also
// when the window system moved it to fit the larger size on the screen.
TEST_F(StartedWindow, TheSnapBackKeepsTheWindowInItsPlace) {
    start(1280, 1024);
    qtview::FormView view(prog->form1, 96);
    view.show();
    QCoreApplication::processEvents();
    const QSize frameSize(qtview::Scale(96).px(12050), qtview::Scale(96).px(10350));
    ASSERT_EQ(view.frameGeometry().size(), frameSize);
    view.move(240, 40);  // the person puts it there
    QCoreApplication::processEvents();
    const QPoint placed = view.pos();
    const double left = prog->form1.left(), top = prog->form1.top();
    struct Case {
        const char* what;
        QRect asked;  // outer rectangle the window system gives the window
    };
    const Case cases[] = {
        {"larger, in place", QRect(240, 40, 950, 800)},
        {"larger, moved to fit on the screen", QRect(80, 24, 1200, 1000)},
        {"wider only, moved", QRect(0, 40, 1280, frameSize.height())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint clientOffset = view.geometry().topLeft() - view.pos();
        view.setGeometry(
            QRect(c.asked.topLeft() + clientOffset, c.asked.size() - (view.frameGeometry().size() - view.size())));
        QCoreApplication::processEvents();
        EXPECT_EQ(view.frameGeometry().size(), frameSize) << "snapped back";
        EXPECT_EQ(view.pos(), placed);
        EXPECT_EQ(prog->form1.left(), left);
        EXPECT_EQ(prog->form1.top(), top);
    }
    // Moved alone, the window stays where the person puts it.
    view.move(300, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.pos(), QPoint(300, 60));
    EXPECT_EQ(prog->form1.left(), 300 * 15);
}

TEST_F(StartedWindow, UpdatePageAfterStartUpAndOnePageOfEachKind) {
    start(1280, 1024);
    qtview::FormView view(prog->form1, 96);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget(view, "Command1", 2)->isEnabled()) << "the later steps are locked";
    EXPECT_TRUE(widget(view, "Command1", 1)->isEnabled());
    EXPECT_FALSE(qttest::saveScreenshot(view, "startup-update-page").empty());

    struct Step {
        int button;
        const char* page;
        const char* shot;
    } steps[] = {
        {1, "jcFrames1", "page-history-half"},      {2, "jcFrames7", "page-base-full"},
        {12, "webr1", "page-software-web"},         {13, "jcFrames21", "page-contact"},
        {9, "SDFSADFWES524WEG", "page-tools-tabs"},
    };
    for (const auto& s : steps) {
        QTest::mouseClick(widget(view, "Command1", s.button), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(widget(view, s.page)->isVisibleTo(&view)) << s.page;
        EXPECT_FALSE(qttest::saveScreenshot(view, s.shot).empty());
    }
    EXPECT_TRUE(widget(view, "Command1", 2)->isEnabled()) << "the history page opened the later steps";

    // The filter page, once the result panel holds a base made for the next issue, on its first
    // manual tab.
    const auto& msf = prog->form1.get<forms::Grid>("msf");
    prog->form1.control("jcFrames5")
        .setCaption("[3D]" + app::nextIssueTag(0, msf.text(msf.rows() - 1, 1)) + "期预测号码");
    prog->session.baseSetReady = true;
    QTest::mouseClick(widget(view, "Command1", 3), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget(view, "jcFrames8")->isVisibleTo(&view));
    EXPECT_FALSE(widget(view, "Check1", 10)->isVisibleTo(&view)) << "no tolerance switch on the automatic tab";
    prog->form1.get<forms::TabStrip>("XTab2").setActiveTab(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget(view, "Check1", 10)->isVisibleTo(&view));
    EXPECT_FALSE(qttest::saveScreenshot(view, "page-filter-half").empty());
}

// The program's own host: the splash window is a real window above the others while start-up
// works, closes itself by its timer, and the main window opens with the later steps locked.
TEST_F(StartedWindow, SplashWindowCoversStartUpAndClosesItself) {
    start(1280, 1024);  // the first start, with its first-run actions, through the scripted host
    prog.reset();

    qtview::QtHost qtHost(QString::fromUtf8("三码组选"));
    app::Program p(qtHost, install.programFolder);
    qtHost.setMainForm(p.form1);
    filter::bindToleranceHandlers(p);
    bool splashOnTop = false;
    int barValue = -1;
    p.session.hooks.disableProxy = [&] {  // runs right after the splash window is up
        qtview::FormView* v = qtHost.existingView(p.fpicture56);
        splashOnTop = v && v->isVisible() && v->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        barValue = p.fpicture56.get<forms::ProgressBar>("XPPRT3").value();
        if (v) qttest::saveScreenshot(*v, "splash-window");
    };
    auto texts = std::make_shared<std::vector<QString>>();
    answerMessageBoxes(texts, 2);
    app::run(p);

    EXPECT_TRUE(splashOnTop);
    EXPECT_GE(barValue, 1) << "the bar had started to run";
    ASSERT_FALSE(qtHost.quitting());
    EXPECT_EQ(*texts, (std::vector<QString>{QString::fromUtf8("请问是否现在更新开奖号,建议点  [是] "),
                                            QString::fromUtf8("请点击第2项:<<历史成绩查看>> 就可以使用软件了")}));
    QElapsedTimer clock;
    clock.start();
    while (p.fpicture56.loaded() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(p.fpicture56.loaded()) << "the splash window closed at a tick after the history check";
    qtview::FormView* splash = qtHost.existingView(p.fpicture56);
    EXPECT_TRUE(!splash || !splash->isVisible());

    qtview::FormView* main = qtHost.existingView(p.form1);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->widgetOf("Command1", 2)->isEnabled());
    EXPECT_TRUE(main->widgetOf("Command1", 1)->isEnabled());
}

}  // namespace
