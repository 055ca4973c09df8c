/*
 * Tests how a form turns control changes, keystrokes, pastes, the Escape key and handler failures
 * into events, and how a copied form behaves. Each fixture test builds a form bound to a scripted
 * host that records message boxes, adds controls, registers handlers by control name with `on` and
 * then drives the form through its own calls. A handler receives an `EventArgs` whose `index`
 * names the array element and whose `key` it may rewrite or clear.
 */
#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/host.h"
#include "scripted_host.h"

using namespace forms;
using testing_support::ScriptedHost;

namespace {

// Binds the form to the host in the constructor so that every test starts with a form whose
// message boxes land in `host.messages`.
struct Fixture : ::testing::Test {
    ScriptedHost host;
    Form f{"Form1"};
    Fixture() { f.setHost(&host); }
};

using OptionRules = Fixture;

// Option buttons in the same frame form one group: selecting one clears the others in that group,
// and Click fires only when a value actually turns on.
TEST_F(OptionRules, SelectingFromCodeClicksOnlyOnChangeAndClearsSiblings) {
    auto& frame = f.add<Frame>("Frame1");
    auto& other = f.add<Frame>("Frame2");
    auto& a = f.add<OptionButton>("Option7", 0, &frame);
    auto& b = f.add<OptionButton>("Option7", 1, &frame);
    auto& c = f.add<OptionButton>("Option8", 0, &other);
    std::vector<std::string> clicks;
    f.on("Option7", Event::Click, [&](EventArgs& e) { clicks.push_back("7." + std::to_string(e.index)); });
    // Selecting Option8 in Frame2 must not touch Frame1's group, and it records no click because
    // no handler is registered for that name.
    c.setValue(true);
    a.setValue(true);
    a.setValue(true);  // no change, no click
    EXPECT_EQ(clicks, (std::vector<std::string>{"7.0"}));
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
    EXPECT_TRUE(c.value()) << "another container keeps its selection";
    EXPECT_EQ(clicks, (std::vector<std::string>{"7.0", "7.1"}));
    b.setValue(false);  // clearing raises nothing
    EXPECT_EQ(clicks.size(), 2u);
}

// A check box raises Click on each value change made from code, and `f.click` also raises it after
// toggling the value, so the count goes 0, 1, 2.
TEST_F(OptionRules, CheckBoxClicksWhenValueChanges) {
    auto& box = f.add<CheckBox>("Check1", 10);
    int clicks = 0;
    f.on("Check1", Event::Click, [&](EventArgs& e) {
        EXPECT_EQ(e.index, 10);
        ++clicks;
    });
    box.setValue(0);
    EXPECT_EQ(clicks, 0);
    box.setValue(1);
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    f.click(box);  // a user click toggles
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
}

// Checks that a caption with trailing spaces and non-ASCII text comes back byte for byte, and that
// an empty caption comes back empty.
TEST_F(OptionRules, CaptionsReadBackExactly) {
    auto& panel = f.add<Frame>("jcFrames5");
    panel.setCaption("[3D]058期预测号码    ");
    EXPECT_EQ(panel.caption(), "[3D]058期预测号码    ");
    panel.setCaption("");
    EXPECT_EQ(panel.caption(), "");
}

// The KeyPress handler runs before the key is inserted. A key set to 0 is dropped, and a replaced
// key is inserted in its place. Typing 2, x and the full-width one gives "21" with the caret at 2.
// Typing 9 at caret 1 gives "291". Key 8 then deletes the character before the caret (the 9),
// leaving "21" with the caret at 1.
TEST_F(OptionRules, KeyPressCanChangeOrDropTheKey) {
    auto& box = f.add<TextBox>("MEUPDATAText", 0);
    f.on("MEUPDATAText", Event::KeyPress, [](EventArgs& e) {
        if (e.key == 'x') e.key = 0;
        if (e.key == 0xFF11) e.key = '1';  // full-width one
    });
    f.typeKey(box, '2');
    f.typeKey(box, 'x');
    f.typeKey(box, 0xFF11);
    EXPECT_EQ(box.text(), "21");
    EXPECT_EQ(box.selStart(), 2);
    box.setSelStart(1);
    f.typeKey(box, '9');
    EXPECT_EQ(box.text(), "291");
    f.typeKey(box, 8);
    EXPECT_EQ(box.text(), "21");
    EXPECT_EQ(box.selStart(), 1);
}

// A paste is one edit: no KeyPress, one Change, the caret after the pasted text.
TEST_F(OptionRules, PastedTextReplacesTheSelectionInOneEdit) {
    // Each case sets up the box, pastes `pasted` and expects `after` with the caret at `caret`.
    // For example, "1\n2\r\n3\r4" in a multi-line box becomes 1 CR LF 2 CR LF 3 CR LF 4, which is
    // ten characters, so the caret is at 10. With a maximum length of 4, "ab" plus "1\n2" stops at
    // "ab1" because a CR LF pair would make the text 5 long.
    struct Case {
        const char* what;
        bool multiLine;
        int maxLength;
        bool locked;
        const char* before;
        int selStart, selLength;
        const char* pasted;
        const char* after;
        int caret;
    };
    const Case cases[] = {
        {"a single-line box stops at the first break", false, 0, false, "ab", 1, 0, "12\r\n34", "a12b", 3},
        {"a multi-line box keeps every break as CR LF", true, 0, false, "", 0, 0, "1\n2\r\n3\r4", "1\r\n2\r\n3\r\n4",
         10},
        {"control characters but the tab are left out", false, 0, false, "", 0, 0, "1\x01\t2\x7f", "1\t2\x7f", 4},
        {"the selection is replaced", false, 0, false, "5678", 1, 2, "xy", "5xy8", 3},
        {"characters, not bytes, place the caret", false, 0, false, "ab", 1, 0, "三四", "a三四b", 3},
        {"a maximum length keeps what fits", false, 5, false, "abc", 3, 0, "12345", "abc12", 5},
        {"a line break never goes in half", true, 4, false, "ab", 2, 0, "1\n2", "ab1", 3},
        {"a full box takes nothing", false, 3, false, "abc", 3, 0, "1", "abc", 3},
        {"a locked box takes nothing", false, 0, true, "abc", 1, 0, "1", "abc", 1},
        {"an empty paste changes nothing", false, 0, false, "abc", 0, 2, "", "abc", 0},
    };
    // A fresh form per case keeps one case's text, selection and handlers out of the next. The
    // KeyPress handler clears every key it sees, so any KeyPress during a paste would show up both
    // in `keys` and in the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form("Form1");
        form.setHost(&host);
        auto& box = form.add<TextBox>("MEUPDATAText", 0);
        box.setMultiLine(c.multiLine);
        box.setMaxLength(c.maxLength);
        box.setText(c.before);
        box.setSelStart(c.selStart);
        box.setSelLength(c.selLength);
        box.setLocked(c.locked);
        int keys = 0, changes = 0;
        form.on("MEUPDATAText", Event::KeyPress, [&](EventArgs& e) {
            ++keys;
            e.key = 0;
        });
        form.on("MEUPDATAText", Event::Change, [&](EventArgs&) { ++changes; });
        bool changed = form.insertText(box, c.pasted);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(box.selStart(), c.caret);
        // The selection collapses only when the paste changed something. A refused or empty paste
        // leaves both the selection and its length as they were.
        EXPECT_EQ(box.selLength(), changed ? 0 : c.selLength);
        EXPECT_EQ(keys, 0);
        EXPECT_EQ(changes, changed ? 1 : 0);
        EXPECT_EQ(changed, box.text() != c.before);
    }
}

// Only a button marked Cancel answers Escape, and only while it, and the form, are enabled and
// visible. The two expected clicks come from the first successful press and from the press on the
// copy.
TEST_F(OptionRules, EscapeClicksTheCancelButtonWhileItCanBeClicked) {
    f.add<CommandButton>("Command1");
    auto& cancel = f.add<CommandButton>("Command2");
    int clicks = 0;
    f.on("Command1", Event::Click, [](EventArgs&) { ADD_FAILURE() << "not the cancel button"; });
    f.on("Command2", Event::Click, [&](EventArgs&) { ++clicks; });
    EXPECT_FALSE(f.pressEscape()) << "no cancel button";
    cancel.setCancel(true);
    EXPECT_TRUE(f.pressEscape());
    cancel.setEnabled(false);
    EXPECT_FALSE(f.pressEscape());
    cancel.setEnabled(true);
    cancel.setVisible(false);
    EXPECT_FALSE(f.pressEscape());
    cancel.setVisible(true);
    f.setEnabled(false);
    EXPECT_FALSE(f.pressEscape());
    f.setEnabled(true);
    Form copy(f);
    EXPECT_TRUE(copy.pressEscape()) << "a copy keeps its cancel button";
    EXPECT_EQ(clicks, 2);
}

// A handler that throws must not reach the caller of `click`. The form reports the exception as
// one critical message through the host.
TEST_F(OptionRules, HandlerExceptionIsShownAndSwallowed) {
    auto& btn = f.add<CommandButton>("Command1", 0);
    bool after = false;
    f.on("Command1", Event::Click, [](EventArgs&) { throw std::runtime_error("boom"); });
    f.click(btn);
    after = true;
    EXPECT_TRUE(after);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

// Control arrays may have gaps. `indexes` lists only the indexes that exist. Reading a gap throws
// `MissingControl`, and so does asking for an existing name under the wrong control type.
TEST_F(OptionRules, SparseArraysAndMissingControls) {
    f.add<CommandButton>("Command22", 0);
    f.add<CommandButton>("Command22", 5);
    auto arr = f.array<CommandButton>("Command22");
    EXPECT_EQ(arr.indexes(), (std::vector<int>{0, 5}));
    EXPECT_TRUE(arr.exists(5));
    EXPECT_FALSE(arr.exists(3));
    EXPECT_THROW(arr[3], MissingControl);
    EXPECT_THROW(f.get<Label>("Command22", 0), MissingControl);
}

// Copying a form must neither notify the original's observer nor share its controls. The copy's
// edits leave the original's text and grid unchanged, and the copy's text box is parented to the
// copy's own frame. A later edit to the original still reaches the observer, which shows the
// observer was attached all along.
TEST(FormCopy, CopyIsQuietAndIndependent) {
    struct Counter : FormObserver {
        int n = 0;
        void controlChanged(Control&, Prop) override { ++n; }
        void controlAdded(Control&) override {}
        void formChanged(Prop) override {}
    } counter;
    Form f("Form1");
    auto& frame = f.add<Frame>("jcFrames5");
    f.add<TextBox>("Text1", -1, &frame);
    auto& g = f.add<Grid>("msf");
    g.setRows(3);
    g.setText(1, 1, "2007001");
    f.setObserver(&counter);
    Form copy(f);
    copy.get<TextBox>("Text1").setText("123 ");
    copy.get<Grid>("msf").setText(1, 1, "x");
    EXPECT_EQ(counter.n, 0);
    EXPECT_EQ(f.get<TextBox>("Text1").text(), "");
    EXPECT_EQ(f.get<Grid>("msf").text(1, 1), "2007001");
    EXPECT_EQ(copy.get<TextBox>("Text1").parent(), &copy.get<Frame>("jcFrames5"));
    f.get<TextBox>("Text1").setText("1");
    EXPECT_GT(counter.n, 0);
}

// When a message box is dismissed with Escape, the answer is Cancel if that button exists,
// otherwise No, and OK for a box that has only OK.
TEST(MessageAnswers, EscapeAnswersCancelOrNo) {
    EXPECT_EQ(escapeAnswer(Buttons::OKCancel), Answer::Cancel);
    EXPECT_EQ(escapeAnswer(Buttons::YesNo), Answer::No);
    EXPECT_EQ(escapeAnswer(Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(escapeAnswer(Buttons::OK), Answer::OK);
}

}  // namespace
