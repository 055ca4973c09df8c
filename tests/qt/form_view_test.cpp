// The Qt view of a form: geometry, visibility and the round trips between widgets and model.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "forms/form.h"
#include "qt/form_view.h"
#include "scripted_host.h"
#include "screenshot.h"

using namespace forms;
using qtview::FormView;

namespace {

struct ViewFixture : ::testing::Test {
    testing_support::ScriptedHost host;
    Form form{"Dialog1"};
    std::vector<std::string> events;

    ViewFixture() {
        form.setHost(&host);
        // At 96 dpi one pixel is 15 twips, so 9000 by 7000 twips is a 600 by 467 pixel window
        // (7000 / 15 = 466.7, rounded).
        form.move(0, 0, 9000, 7000);
    }
    void record(const std::string& control, Event e, const std::string& tag) {
        // The tag gets the control's index when it has one ("cmd3"), and stays bare for controls
        // without one.
        form.on(control, e,
                [this, tag](EventArgs& a) { events.push_back(tag + (a.index >= 0 ? std::to_string(a.index) : "")); });
    }
    template <class W>
    W* widget(FormView& v, const std::string& name, int index = -1) {
        // A missing widget, or one of another Qt class, fails the test without stopping it and
        // returns null.
        auto* w = qobject_cast<W*>(v.widgetOf(name, index));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// ---- one view per kind ------------------------------------------------------------------------------

// Every kind of control gets its own view and the widget that shows it (none for timers and menus).
TEST(ControlViews, EveryKindHasItsViewAndWidget) {
    struct Case {
        Kind kind;
        std::function<Control&(Form&)> add;
        const char* view;    // the view's class
        const char* widget;  // the widget's Qt class, or null
    };
    const Case cases[] = {
        {Kind::Label, [](Form& f) -> Control& { return f.add<Label>("Label1"); }, "LabelView", "QLabel"},
        {Kind::TextBox, [](Form& f) -> Control& { return f.add<TextBox>("Text1"); }, "TextBoxView", "QLineEdit"},
        {Kind::CommandButton, [](Form& f) -> Control& { return f.add<CommandButton>("Command1"); }, "CommandButtonView",
         "QPushButton"},
        {Kind::CheckBox, [](Form& f) -> Control& { return f.add<CheckBox>("Check1"); }, "CheckableView", "QCheckBox"},
        {Kind::OptionButton, [](Form& f) -> Control& { return f.add<OptionButton>("Option1"); }, "CheckableView",
         "QRadioButton"},
        {Kind::ComboBox, [](Form& f) -> Control& { return f.add<ComboBox>("Combo1"); }, "ComboBoxView", "QComboBox"},
        {Kind::ListBox, [](Form& f) -> Control& { return f.add<ListBox>("List1"); }, "ListBoxView", "QListWidget"},
        {Kind::Frame, [](Form& f) -> Control& { return f.add<Frame>("Frame1"); }, "FrameView", "QWidget"},
        {Kind::TabStrip, [](Form& f) -> Control& { return f.add<TabStrip>("XTab1"); }, "TabStripView", "QWidget"},
        {Kind::ProgressBar, [](Form& f) -> Control& { return f.add<ProgressBar>("Bar1"); }, "ProgressBarView",
         "QProgressBar"},
        {Kind::ScrollBar, [](Form& f) -> Control& { return f.add<ScrollBar>("HS1"); }, "ScrollBarView", "QScrollBar"},
        {Kind::PictureBox, [](Form& f) -> Control& { return f.add<PictureBox>("Picture1"); }, "PictureBoxView",
         "QWidget"},
        {Kind::Image, [](Form& f) -> Control& { return f.add<Image>("Image1"); }, "ImageView", "QLabel"},
        {Kind::Line, [](Form& f) -> Control& { return f.add<Line>("Line1"); }, "LineView", "QWidget"},
        {Kind::Timer, [](Form& f) -> Control& { return f.add<Timer>("Timer1"); }, "TimerView", nullptr},
        {Kind::Menu, [](Form& f) -> Control& { return f.add<Menu>("mnuFile"); }, "MenuView", nullptr},
        {Kind::WebView, [](Form& f) -> Control& { return f.add<WebView>("webr1"); }, "WebViewView", "QTextBrowser"},
        {Kind::Grid, [](Form& f) -> Control& { return f.add<Grid>("msf"); }, "GridView", "QTableView"},
    };
    // There is one case per Kind, in the enum's order, ending with Grid.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Kind::Grid) + 1);
    Form form("Form1");
    for (const Case& c : cases) c.add(form);
    FormView v(form, 96);
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        // The controls were added in Kind order, so the index of a control in controls() equals
        // its kind.
        Control& control = *form.controls()[static_cast<std::size_t>(c.kind)];
        ASSERT_EQ(control.kind(), c.kind);
        qtview::ControlView* view = v.viewOf(control);
        ASSERT_NE(view, nullptr);
        // typeid names differ between compilers, so only the view's class name is looked for
        // inside the name.
        EXPECT_NE(std::string(typeid(*view).name()).find(c.view), std::string::npos) << typeid(*view).name();
        EXPECT_EQ(&view->control(), &control);
        // Timers and menus get a view but no widget.
        if (!c.widget) {
            EXPECT_EQ(view->widget(), nullptr);
            continue;
        }
        ASSERT_NE(view->widget(), nullptr);
        EXPECT_STREQ(view->widget()->metaObject()->className(), c.widget);
    }
}

// ---- geometry and visibility ----------------------------------------------------------------------

TEST(FormViewGeometry, TwipsScaleWithTheScreenResolution) {
    struct Case {
        double dpi;
        QRect page, button, panel;
    };
    // The page ends at 5400 twips and the panel starts at 5410: both keep their edges.
    for (const Case& c : {Case{96, {8, 16, 352, 593}, {1, 2, 116, 41}, {361, 16, 265, 593}},
                          Case{144, {12, 24, 528, 890}, {2, 3, 174, 62}, {541, 24, 398, 890}}}) {
        Form f("Form1");
        auto& page = f.add<Frame>("jcFrames1");
        page.move(120, 240, 5280, 8895);
        auto& button = f.add<CommandButton>("Command107", 0, &page);
        button.move(20, 30, 1740, 615);
        auto& panel = f.add<Frame>("jcFrames5");
        panel.move(5410, 240, 3975, 8895);
        FormView v(f, c.dpi);
        EXPECT_EQ(v.widgetOf(page)->geometry(), c.page) << c.dpi;
        // The button is placed inside the page, so its geometry is relative to the page: at 96
        // dpi, 20 twips gives 1 and 30 twips gives 2.
        EXPECT_EQ(v.widgetOf(button)->geometry(), c.button) << c.dpi;
        EXPECT_EQ(v.widgetOf(panel)->geometry(), c.panel) << c.dpi;
        EXPECT_EQ(v.widgetOf(button)->parentWidget(), v.widgetOf(page));
        // Model changes move the widget.
        button.setLeft(1440);
        // 1440 twips is one inch, so the new left edge equals the dpi in pixels.
        EXPECT_EQ(v.widgetOf(button)->x(), static_cast<int>(c.dpi));
    }
}

TEST_F(ViewFixture, ChildrenOfATabStripShowOnlyOnTheActiveTab) {
    auto& strip = form.add<TabStrip>("XTab1");
    strip.move(0, 0, 6000, 5000);
    strip.setTabs({"a", "b", "c"});
    // The last argument is the tab that each page belongs to. Only pages of the active tab are
    // shown, and controls inside a page follow it.
    auto& p0 = form.add<Frame>("page", 0, &strip, 0);
    auto& p1 = form.add<Frame>("page", 1, &strip, 1);
    auto& inner = form.add<Label>("Label1", 0, &p1);
    FormView v(form, 96);
    v.show();
    auto shown = [&](Control& c) { return v.widgetOf(c)->isVisible(); };
    EXPECT_TRUE(shown(p0));
    EXPECT_FALSE(shown(p1));
    EXPECT_FALSE(shown(inner));
    strip.setActiveTab(1);
    EXPECT_FALSE(shown(p0));
    EXPECT_TRUE(shown(p1));
    EXPECT_TRUE(shown(inner));
    // The model's visibility wins over the active tab.
    p1.setVisible(false);  // hidden by the model although its tab is active
    EXPECT_FALSE(shown(p1));
    p1.setVisible(true);
    EXPECT_TRUE(shown(p1));

    // A page container shows no tab bar; a filter-style strip does.
    auto* bar = v.widgetOf(strip)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    strip.setTabsHidden(true);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ViewFixture, ControlsAddedLaterAndReparentedFollowTheModel) {
    auto& frame = form.add<Frame>("Frame1");
    frame.move(1500, 1500, 3000, 3000);
    FormView v(form, 96);
    v.show();
    // A control added after the view exists gets its widget at once, parented to the widget of its
    // frame.
    auto& bar = form.add<ScrollBar>("VS1234", -1, &frame);
    bar.move(150, 150, 255, 1500);
    ASSERT_NE(v.widgetOf(bar), nullptr);
    EXPECT_EQ(v.widgetOf(bar)->parentWidget(), v.widgetOf(frame));
    EXPECT_TRUE(v.widgetOf(bar)->isVisible());
    // Moved to the form itself, the bar keeps its twips, so its geometry is 150 / 15 = 10, 255 /
    // 15 = 17 and 1500 / 15 = 100 in the client area.
    form.reparent(bar, nullptr);
    EXPECT_EQ(v.widgetOf(bar)->parentWidget(), v.client());
    EXPECT_EQ(v.widgetOf(bar)->geometry(), QRect(10, 10, 17, 100));
    EXPECT_TRUE(v.widgetOf(bar)->isVisible());
}

TEST_F(ViewFixture, WindowFollowsTheForm) {
    form.setCaption("选择");
    FormView v(form, 96);
    EXPECT_EQ(v.windowTitle(), QString::fromUtf8("选择"));
    // The 9000 by 7000 twips set in the fixture give 600 by 467 pixels.
    EXPECT_EQ(v.size(), QSize(600, 467));
    form.setEnabled(false);
    EXPECT_FALSE(v.isEnabled());
    form.setEnabled(true);
    EXPECT_TRUE(v.isEnabled());
    form.setTopMost(true);
    form.setBorderless(true);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(ViewFixture, FixedDialogsAndWindowsWithoutMaximiseBox) {
    form.setFixedDialog(true);
    FormView v(form, 96);
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
    // A fixed dialog also loses its minimize and maximize buttons, as checked above.
    EXPECT_EQ(v.minimumSize(), v.maximumSize()) << "the person cannot resize it";
    form.setFixedDialog(false);
    // With only the maximize button turned off, the minimize button stays.
    form.setMaxButton(false);
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(ViewFixture, ThePersonResizingTheWindowResizesTheForm) {
    int resizes = 0;
    // The handler lets the window be no wider than 9000 twips, as the main window does.
    form.onForm(Event::Resize, [&](EventArgs& e) {
        ++resizes;
        if (e.form.width() > 9000) e.form.setWidth(9000);
    });
    auto& menu = form.add<Menu>("mnuHelp");
    menu.setCaption("帮助");
    FormView v(form, 96);
    v.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.frameGeometry().size(), QSize(600, 467)) << "the form's size is the outer size";
    // Showing the window does not raise Resize.
    EXPECT_EQ(resizes, 0);
    const QSize frame = v.frameGeometry().size() - v.size();
    // The client size is chosen so that the outer size becomes 500 by 400 pixels, which is 7500 by
    // 6000 twips.
    v.resize(QSize(500, 400) - frame);
    EXPECT_EQ(form.width(), 7500);
    EXPECT_EQ(form.height(), 6000);
    EXPECT_EQ(resizes, 1);
    // The client area leaves out the frame and the menu bar.
    EXPECT_EQ(form.scaleHeight(), 6000 - 15.0 * (frame.height() + v.menuBar()->height()));
    EXPECT_EQ(form.scaleWidth(), 7500 - 15.0 * frame.width());
    // 700 pixels would be 10500 twips. The handler cuts that to 9000, which the view shows as 600
    // pixels.
    v.resize(QSize(700, 400) - frame);
    EXPECT_EQ(v.frameGeometry().width(), 600) << "snapped back by the handler";
    EXPECT_EQ(form.width(), 9000);
    EXPECT_EQ(resizes, 2);
    // Sizes set by the program raise nothing from the view.
    form.setHeight(5000);
    // 5000 twips gives 333 pixels (5000 / 15 = 333.3).
    EXPECT_EQ(v.frameGeometry().height(), 333);
    EXPECT_EQ(resizes, 2);

    v.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowState(), WindowState::Maximized);
    // Maximizing raises at least one more Resize and sets the model's window state.
    EXPECT_GE(resizes, 3);
    // Setting the state from the program restores the window.
    form.setWindowState(WindowState::Normal);
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.isMaximized());
}

TEST_F(ViewFixture, MenusSitInTheMenuBarAndHiddenOnesStayHidden) {
    auto& file = form.add<Menu>("mnuFile");
    file.setCaption("文件");
    auto& open = form.add<Menu>("mnuOpen", -1, &file);
    open.setCaption("打开");
    auto& secret = form.add<Menu>("mnuTest", -1, &file);
    secret.setCaption("测试");
    secret.setVisible(false);
    auto& news = form.add<Menu>("mnuNews");
    news.setCaption("新闻");
    news.setVisible(false);
    record("mnuOpen", Event::Click, "open");
    FormView v(form, 96);
    v.show();
    QList<QAction*> top = v.menuBar()->actions();
    // The hidden top menu still has its action in the bar, but the action is invisible; the same
    // goes for the hidden entry under 文件.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QString::fromUtf8("文件"));
    EXPECT_TRUE(top[0]->isVisible());
    EXPECT_FALSE(top[1]->isVisible());
    ASSERT_NE(top[0]->menu(), nullptr);
    QList<QAction*> entries = top[0]->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->isVisible());
    EXPECT_FALSE(entries[1]->isVisible());
    entries[0]->trigger();
    // Triggering the entry raises its Click exactly once.
    EXPECT_EQ(events, (std::vector<std::string>{"open"}));
    // Without a visible menu there is no menu bar.
    file.setVisible(false);
    EXPECT_FALSE(v.menuBar()->isVisible());
}

// ---- user input round trips -----------------------------------------------------------------------

TEST_F(ViewFixture, ClicksReachTheModelOnce) {
    auto& button = form.add<CommandButton>("Command1", 3);
    button.move(100, 100, 1200, 400);
    auto& check = form.add<CheckBox>("Check1", 10);
    check.move(100, 600, 1200, 300);
    auto& frame = form.add<Frame>("Frame7");
    frame.move(2000, 0, 4000, 4000);
    auto& keep = form.add<OptionButton>("Option7", 0, &frame);
    keep.move(100, 300, 1000, 300);
    auto& drop = form.add<OptionButton>("Option7", 1, &frame);
    drop.move(100, 700, 1000, 300);
    keep.setValue(true);
    record("Command1", Event::Click, "cmd");
    record("Check1", Event::Click, "chk");
    record("Option7", Event::Click, "opt");
    FormView v(form, 96);
    v.show();

    QTest::mouseClick(widget<QPushButton>(v, "Command1", 3), Qt::LeftButton);
    // Boxes take clicks on their indicator.
    auto clickBox = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
    clickBox(widget<QCheckBox>(v, "Check1", 10));
    EXPECT_EQ(check.value(), 1);
    EXPECT_TRUE(widget<QCheckBox>(v, "Check1", 10)->isChecked());
    clickBox(widget<QRadioButton>(v, "Option7", 1));
    // Choosing one option of the frame clears the other in both the model and the widget.
    EXPECT_TRUE(drop.value());
    EXPECT_FALSE(keep.value());
    EXPECT_FALSE(widget<QRadioButton>(v, "Option7", 0)->isChecked());
    // Clicking the chosen option again changes nothing and stays chosen.
    clickBox(widget<QRadioButton>(v, "Option7", 1));
    EXPECT_TRUE(widget<QRadioButton>(v, "Option7", 1)->isChecked());
    // The second click on the chosen option adds no event, so each control appears once.
    EXPECT_EQ(events, (std::vector<std::string>{"cmd3", "chk10", "opt1"}));
}

TEST_F(ViewFixture, CheckBoxShowsWhatItsHandlerLeaves) {
    auto& check = form.add<CheckBox>("Check1", 0);
    check.move(0, 0, 1200, 300);
    // The handler refuses the tick.
    form.on("Check1", Event::Click, [&](EventArgs&) { check.setValue(0); });
    FormView v(form, 96);
    v.show();
    QTest::mouseClick(widget<QCheckBox>(v, "Check1", 0), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(check.value(), 0);
    EXPECT_FALSE(widget<QCheckBox>(v, "Check1", 0)->isChecked());
}

TEST_F(ViewFixture, TypedKeysGoThroughKeyPress) {
    auto& box = form.add<TextBox>("Text3", 1);
    box.move(100, 100, 2000, 300);
    // Digits pass, "x" becomes "9", anything else is dropped.
    form.on("Text3", Event::KeyPress, [](EventArgs& e) {
        if (e.key == 'x')
            e.key = '9';
        else if (e.key != 8 && (e.key < '0' || e.key > '9'))
            e.key = 0;
    });
    int changes = 0;
    form.on("Text3", Event::Change, [&](EventArgs&) { ++changes; });
    FormView v(form, 96);
    v.show();
    auto* edit = widget<QLineEdit>(v, "Text3", 1);
    edit->setFocus();
    QTest::keyClicks(edit, "1a2x");
    EXPECT_EQ(box.text(), "129");
    EXPECT_EQ(edit->text(), "129");
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(changes, 3);

    // The caret moved by the person is where the next key lands.
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(box.selStart(), 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "19");
    EXPECT_EQ(edit->text(), "19");
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "1");

    // A selection typed over, and a locked box takes nothing.
    box.setText("5678");
    // This selects "67" of "5678", so typing "0" replaces it, giving "508".
    box.setSelStart(1);
    box.setSelLength(2);
    EXPECT_EQ(edit->selectedText(), "67");
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(box.text(), "508");
    // When locked, the box takes neither typed keys nor Delete.
    box.setLocked(true);
    QTest::keyClicks(edit, "1");
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "508");
}

// A paste, and an input method's text of several characters, is one edit that no KeyPress
// filters (the digit filter of the box lets only typed digits through); one committed character
// is a typed key.
TEST_F(ViewFixture, PasteAndInputMethodTextAreOneEditWithoutKeyPress) {
    auto& box = form.add<TextBox>("Text5", 11);
    box.move(0, 0, 3000, 300);
    int keys = 0, changes = 0;
    form.on("Text5", Event::KeyPress, [&](EventArgs& e) {
        ++keys;
        if (e.key < '0' || e.key > '9') e.key = 0;
    });
    form.on("Text5", Event::Change, [&](EventArgs&) { ++changes; });
    FormView v(form, 96);
    v.show();
    auto* edit = widget<QLineEdit>(v, "Text5", 11);
    edit->setFocus();
    QTest::keyClicks(edit, "1x");
    EXPECT_EQ(box.text(), "1");
    EXPECT_EQ(keys, 2);
    // Only the first line is pasted. "2,3 三" goes in after "1", so the caret stands at 6
    // characters, with "三" counted as one.
    QApplication::clipboard()->setText(QString::fromUtf8("2,3 三\n4"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(box.text(), "12,3 三") << "a one-line box takes the first line";
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.selStart(), 6);
    EXPECT_EQ(edit->cursorPosition(), 6);

    // This selects "2,3 " of "12,3 三". The committed "四5" replaces it as one edit, with no
    // KeyPress, giving "1四5三".
    box.setSelStart(1);
    box.setSelLength(4);
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("四5"));
    QApplication::sendEvent(edit, &ime);
    EXPECT_EQ(box.text(), "1四5三");
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(changes, 3);
    QInputMethodEvent one;
    one.setCommitString(QString::fromUtf8("六"));
    QApplication::sendEvent(edit, &one);
    // A single committed character goes through KeyPress, so the key count rises to 3.
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(box.text(), "1四5三") << "one committed character is a typed key, which the filter drops";
    EXPECT_EQ(edit->text(), box.text().c_str());
}

// Escape that no control takes presses the form's cancel button, from a one-line or multi-line box.
TEST_F(ViewFixture, EscapePressesTheCancelButton) {
    form.add<TextBox>("Text1").move(0, 0, 3000, 300);
    auto& notes = form.add<TextBox>("Text2");
    notes.setMultiLine(true);
    notes.move(0, 400, 3000, 1200);
    auto& cancel = form.add<CommandButton>("Command2");
    cancel.move(0, 1800, 1200, 400);
    record("Command2", Event::Click, "cancel");
    FormView v(form, 96);
    v.show();
    auto* edit = widget<QLineEdit>(v, "Text1");
    edit->setFocus();
    // With no button marked as cancel, Escape raises nothing.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(events.empty()) << "no cancel button";
    cancel.setCancel(true);
    QTest::keyClick(edit, Qt::Key_Escape);
    auto* plain = widget<QPlainTextEdit>(v, "Text2");
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel", "cancel"}));
}

TEST_F(ViewFixture, MultiLineBoxCountsALineBreakAsTwoCharacters) {
    auto& box = form.add<TextBox>("Text1");
    box.move(0, 0, 4000, 2000);
    FormView v(form, 96);
    v.show();
    // Turning the box multi-line after the view exists swaps the line edit for a plain text
    // widget.
    box.setMultiLine(true);  // the view replaces its widget
    auto* edit = widget<QPlainTextEdit>(v, "Text1");
    edit->setFocus();
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(box.text(), "12\r\n3");
    EXPECT_EQ(edit->toPlainText(), "12\n3");
    // The model counts "\r\n" as two characters and the widget counts "\n" as one, so the same
    // caret is 5 in the model and 4 in the widget.
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(edit->textCursor().position(), 4);
    box.setSelStart(4);  // just after the break
    EXPECT_EQ(edit->textCursor().position(), 3);
    // Backspace just after the break removes both CR and LF from the model.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "123") << "a line break goes as one";
    EXPECT_EQ(edit->toPlainText(), "123");
}

TEST_F(ViewFixture, ComboTabAndScrollBarRoundTrips) {
    auto& combo = form.add<ComboBox>("Combo8", 0);
    combo.move(0, 0, 1500, 300);
    // The combo has style 2 and holds the three items "0" to "2".
    combo.setStyle(2);
    combo.setItems({"0", "1", "2"});
    auto& strip = form.add<TabStrip>("XTab2");
    strip.move(0, 600, 6000, 3000);
    strip.setTabs({"胆码", "和值"});
    auto& bar = form.add<ScrollBar>("HS1234");
    bar.setVertical(false);
    bar.move(0, 4000, 3000, 255);
    bar.setRange(1, 100);
    record("Combo8", Event::Click, "combo");
    record("XTab2", Event::TabSwitched, "tab");
    record("HS1234", Event::Change, "scroll");
    FormView v(form, 96);
    v.show();

    auto* cb = widget<QComboBox>(v, "Combo8", 0);
    // setCurrentIndex on its own raises nothing. Only the activated signal counts as a user's pick
    // and raises Click with the combo's array index ("combo0").
    cb->setCurrentIndex(2);  // a code change of the widget is no user action
    emit cb->activated(2);
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(combo.text(), "2");
    auto* tabs = v.widgetOf(strip)->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(strip.activeTab(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    auto* sb = widget<QScrollBar>(v, "HS1234");
    sb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 2);
    // A thumb of half the track; a click on the track still moves by the large change.
    bar.setThumbPercent(50);
    EXPECT_EQ(sb->pageStep(), 99);
    sb->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The page action still moves the value by 10 (from 2 to 12), not by the Qt page step.
    EXPECT_EQ(bar.value(), 12);
    // The single step and the page step each raise one Change.
    EXPECT_EQ(events, (std::vector<std::string>{"combo0", "tab", "scroll", "scroll"}));

    // Model changes show without echo: each raises its own event once, the view adds none.
    events.clear();
    combo.setListIndex(0);
    strip.setActiveTab(0);
    bar.setValue(50);
    EXPECT_EQ(cb->currentIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(sb->value(), 50);
    EXPECT_EQ(events, (std::vector<std::string>{"combo0", "tab", "scroll"}));
}

TEST_F(ViewFixture, FocusFollowsBothWays) {
    auto& a = form.add<TextBox>("MEUPDATAText", 0);
    a.move(0, 0, 1500, 300);
    auto& b = form.add<TextBox>("MEUPDATAText", 1);
    b.move(0, 600, 1500, 300);
    record("MEUPDATAText", Event::GotFocus, "got");
    record("MEUPDATAText", Event::LostFocus, "lost");
    FormView v(form, 96);
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.widgetOf(a)->setFocus();
    QTest::mouseClick(v.widgetOf(b), Qt::LeftButton);
    EXPECT_EQ(form.focus(), &b);
    // Focus moving from box 0 to box 1 raises LostFocus on box 0 before GotFocus on box 1.
    EXPECT_EQ(events, (std::vector<std::string>{"got0", "lost0", "got1"}));
    // Moving the focus from the program raises the same pair of events as a click.
    form.setFocus(&a);  // the program moves the focus
    EXPECT_TRUE(v.widgetOf(a)->hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"got0", "lost0", "got1", "lost1", "got0"}));
}

TEST_F(ViewFixture, ModelTextShowsWithoutEcho) {
    auto& box = form.add<TextBox>("Text2");
    auto& label = form.add<Label>("Label22", 4);
    int changes = 0;
    form.on("Text2", Event::Change, [&](EventArgs&) { ++changes; });
    auto& button = form.add<CommandButton>("Command3", 1);
    FormView v(form, 96);
    v.show();
    box.setText("123 456 ");
    label.setCaption("本次预测组选3数据总共有2注");
    EXPECT_EQ(widget<QLineEdit>(v, "Text2")->text(), "123 456 ");
    EXPECT_EQ(widget<QLabel>(v, "Label22", 4)->text(), QString::fromUtf8("本次预测组选3数据总共有2注"));
    // The program's setText raises one Change, and the view showing the new text adds none.
    EXPECT_EQ(changes, 1);
    // Captions are shown as written: an ampersand is no shortcut mark.
    button.setCaption("下载&更新 ");
    // Qt would read one ampersand as a shortcut mark, so the view doubles it.
    EXPECT_EQ(widget<QPushButton>(v, "Command3", 1)->text(), QString::fromUtf8("下载&&更新 "));
}

TEST_F(ViewFixture, ClosingAsksQueryUnloadWhichMayKeepTheForm) {
    int asked = 0;
    bool keep = true;
    form.onForm(Event::QueryUnload, [&](EventArgs& e) {
        ++asked;
        // Setting cancel in QueryUnload keeps the form loaded and the window open.
        e.cancel = keep;
    });
    // An empty control name records events of the form itself.
    record("", Event::Unload, "unload");
    form.load();
    FormView v(form, 96);
    v.show();
    v.close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(v.isVisible());
    keep = false;
    v.close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(v.isVisible());
    // Unload is raised only by the close that was not cancelled.
    EXPECT_EQ(events, (std::vector<std::string>{"unload"}));
}

TEST_F(ViewFixture, TimersTickOnlyWhileEnabledAndShown) {
    auto& timer = form.add<Timer>("Timer1");
    // The interval is 5 milliseconds, so the 30 ms waits would see several ticks if the timer ran.
    timer.setInterval(5);
    int ticks = 0;
    form.on("Timer1", Event::Tick, [&](EventArgs&) { ++ticks; });
    form.load();
    FormView v(form, 96);
    QTest::qWait(30);
    // A loaded form whose view is hidden does not tick.
    EXPECT_EQ(ticks, 0) << "not shown";
    form.show();  // the scripted host shows nothing: the view is shown by hand
    v.show();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
    timer.setEnabled(false);
    int now = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, now);
    timer.setEnabled(true);
    // An interval of 0 stops ticking even while the timer is enabled.
    timer.setInterval(0);
    QTest::qWait(30);
    EXPECT_EQ(ticks, now);
}

TEST_F(ViewFixture, WebViewLoadsNothingFromOutside) {
    auto& web = form.add<WebView>("webr1");
    web.move(0, 0, 6000, 4000);
    FormView v(form, 96);
    // The page includes a remote image and a script. The script's text must not appear, and
    // nothing may be fetched.
    web.show("http://example.invalid/", "<p>彩票软件</p><img src='http://127.0.0.1:9/x.png'><script>x()</script>");
    auto* browser = widget<QTextBrowser>(v, "webr1");
    EXPECT_TRUE(browser->toPlainText().contains(QString::fromUtf8("彩票软件")));
    EXPECT_FALSE(browser->toPlainText().contains("x()"));
    // Remote, file and relative URLs all give no resource.
    for (const char* url : {"http://127.0.0.1:9/x.png", "file:///etc/passwd", "x.png"})
        EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl(url)).isValid()) << url;
    // Clicked links are not followed by the browser itself.
    EXPECT_FALSE(browser->openLinks());
}

TEST_F(ViewFixture, ViewOutlivingItsFormTouchesNothing) {
    auto form2 = std::make_unique<Form>("Temp");
    auto& b = form2->add<CommandButton>("Command1");
    b.move(0, 0, 1000, 400);
    FormView v(*form2, 96);
    v.show();
    QPointer<QWidget> w = v.widgetOf(b);
    // Destroying the form while its view lives marks the view as not alive and hides it.
    form2.reset();
    EXPECT_FALSE(v.alive());
    EXPECT_FALSE(v.isVisible());
    // QPointer is null if the widget was deleted with the form. If the widget remains, a click
    // must reach nothing.
    if (w) QTest::mouseClick(w, Qt::LeftButton);  // nothing to reach
    v.close();
}

}  // namespace

namespace {

// Every kind gets its widget; the screenshot shows what a person sees of each.
TEST(FormViewKinds, EveryKindIsDrawn) {
    Form f("Gallery");
    f.setCaption("控件一览");
    f.move(0, 0, 9600, 6600);
    auto& frame = f.add<Frame>("jcFrames5");
    frame.setCaption("[3D]058期预测号码    ");
    frame.move(120, 120, 4200, 3000);
    auto& label = f.add<Label>("Label22", 3, &frame);
    label.setCaption("本次预测组选6数据总共有120注");
    label.move(120, 360, 3900, 300);
    auto& text = f.add<TextBox>("Text1", -1, &frame);
    text.setMultiLine(true);
    text.setText("012 013 014 015 016 017 018 019 023 024 025 026 027 028 029 ");
    text.move(120, 720, 3900, 1200);
    auto& undo = f.add<CommandButton>("Command19", -1, &frame);
    undo.setCaption("撤 消 上 一 步 过 滤 操 作 (1)");
    undo.move(120, 2040, 3900, 420);
    auto& check = f.add<CheckBox>("Check1", 10, &frame);
    check.setCaption("使用容错范围");
    check.move(120, 2580, 1800, 300);
    auto& opt = f.add<OptionButton>("Option7", 0, &frame);
    opt.setCaption("保留");
    opt.move(2040, 2580, 900, 300);
    opt.setValue(true);
    auto& opt2 = f.add<OptionButton>("Option7", 1, &frame);
    opt2.setCaption("删除");
    opt2.move(3000, 2580, 900, 300);
    auto& strip = f.add<TabStrip>("XTab2");
    strip.setTabs({"胆码", "和值", "跨度"});
    strip.move(4440, 120, 4900, 3000);
    auto& combo = f.add<ComboBox>("Combo8", 0, &strip, 0);
    combo.setStyle(2);
    combo.setItems({"0", "1", "2"});
    combo.setListIndex(1);
    combo.move(120, 600, 1200, 300);
    auto& list = f.add<ListBox>("MEUPDATALIST1", -1, &strip, 0);
    list.setItems({"2007056 123", "2007057 456"});
    list.move(1440, 600, 3300, 1200);
    auto& progress = f.add<ProgressBar>("ProgressBar1", -1, &strip, 0);
    progress.setValue(60);
    progress.setForeColor(rgb(255, 128, 0));  // the bar colour
    progress.move(120, 2000, 4600, 240);
    auto& scroll = f.add<ScrollBar>("HSHS", -1, &strip, 0);
    scroll.setVertical(false);
    scroll.move(120, 2400, 4600, 255);
    auto& grid = f.add<Grid>("msf");
    grid.move(120, 3240, 4200, 3000);
    grid.setCols(5);
    grid.setRows(6);
    const char* heads[] = {"序号", "期号", "开奖号", "大底成绩", "类型"};
    for (int c = 0; c < 5; ++c) grid.setText(0, c, heads[c]);
    for (int r = 1; r < 6; ++r) {
        grid.setText(r, 0, std::to_string(r));
        grid.setText(r, 1, "200705" + std::to_string(r));
        grid.setText(r, 2, "12" + std::to_string(r));
        grid.setText(r, 4, "组6");
    }
    grid.setText(2, 3, "正确");
    grid.setCellBackColor(2, 3, rgb(0, 175, 0));
    grid.setCellForeColor(2, 3, kWhite);
    grid.setCellBold(2, 3, true);
    auto& pic = f.add<PictureBox>("Picture2");
    pic.setBackColor(kWhite);
    pic.move(4440, 3240, 2400, 1400);
    pic.setForeColor(rgb(255, 0, 0));
    pic.print("组选6: 012 013");
    auto& web = f.add<WebView>("webr1");
    web.move(6960, 3240, 2400, 1400);
    web.show("about:blank", "<h3>更多彩票软件</h3><p>正文</p>");
    auto& line = f.add<Line>("Line1");
    line.x1 = 4440;
    line.y1 = 4800;
    line.x2 = 9300;
    line.y2 = 4800;
    line.setForeColor(rgb(0, 0, 255));
    auto& img = f.add<Image>("Image3");
    img.move(4440, 5000, 300, 300);
    f.add<Timer>("Timer1");
    auto& menu = f.add<Menu>("mnuHelp");
    menu.setCaption("帮助");
    f.add<Menu>("mnuAbout", -1, &menu).setCaption("关于");

    // With no dpi given, the view uses its default resolution.
    FormView v(f);
    v.show();
    for (Control* c : f.controls()) {
        // Timers and menus are skipped because they have no widget.
        if (c->kind() == Kind::Timer || c->kind() == Kind::Menu) continue;
        QWidget* w = v.widgetOf(*c);
        ASSERT_NE(w, nullptr) << c->key();
        EXPECT_FALSE(w->geometry().isEmpty()) << c->key();
        EXPECT_TRUE(w->isVisible()) << c->key();
    }
    // The bar is drawn in its colour.
    QWidget* bar = v.widgetOf(progress);
    // A point a quarter of the way across lies inside the 60% filled part. The orange bar colour
    // (255, 128, 0) reads high in red and low in blue.
    QColor filled = bar->grab().toImage().pixelColor(bar->width() / 4, bar->height() / 2);
    EXPECT_GT(filled.red(), 200) << filled.name().toStdString();
    EXPECT_LT(filled.blue(), 100) << filled.name().toStdString();
    EXPECT_FALSE(qttest::saveScreenshot(v, "form-gallery").empty());
}

}  // namespace
