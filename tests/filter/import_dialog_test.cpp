#include "filter/import_dialog.h"
#include "main_window_fixture.h"

using namespace forms;

namespace {

TEST(NormaliseImport, GroupFormsWithoutRepeatsSplitByClass) {
    struct Case {
        const char* what;
        const char* pasted;
        const char* group6;
        const char* group3;
        int count6, count3;
    };
    // Only the digits are kept and then cut into threes: "1,2 3\r\n4a56" becomes 123456, which
    // gives 123 and 456. Each number is sorted, so 903 becomes 039 and both 121 and 211 become one
    // 112. Leftover digits are dropped: 1234567 gives 123 456, and the 7 is lost.
    const Case cases[] = {
        {"separators never separate numbers", "1,2 3\r\n4a56", "123 456 ", "", 2, 0},
        {"full-width digits and separators", "１２３，４５６　７８９", "123 456 789 ", "", 3, 0},
        {"permutations give one number, at its first place", "321 456 213 132", "123 456 ", "", 2, 0},
        {"a triple goes with the 组三 numbers", "555 121 211 903", "039 ", "555 112 ", 1, 2},
        {"seven digits give two numbers", "1234567", "123 456 ", "", 2, 0},
        {"eight digits too", "12345678", "123 456 ", "", 2, 0},
        {"no digit at all", "abc，。", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        filter::ImportedNumbers n = filter::NormaliseImport(c.pasted);
        EXPECT_EQ(n.group6, c.group6);
        EXPECT_EQ(n.group3, c.group3);
        EXPECT_EQ(n.group6Count, c.count6);
        EXPECT_EQ(n.group3Count, c.count3);
    }
    // Full-width letters, digits, punctuation and the full-width space map to their half-width
    // forms, while 中 passes through unchanged.
    EXPECT_EQ(filter::ToHalfWidth("ＡＢ１　！中"), "AB1 !中");
}

struct ImportDialog : filter_test::MainWindow {
    int allCandidatesClicks = 0;

    ImportDialog() {
        // The main window's left 1000, top 2000 and width 12000 are what the placement check below
        // works from.
        f.move(1000, 2000, 12000, 9000);
        // Stand-ins of the base page's candidate sources (the base prediction binds the real ones).
        f.on("Option3", Event::Click, [this](EventArgs& e) {
            ++allCandidatesClicks;
            app::candidateGroup6List(e.form).setText(app::allGroup6List(e.form).text());
            app::candidateGroup3List(e.form).setText(app::allGroup3List(e.form).text());
            e.form.control("Label12", 0).setCaption("组 选 6 数 据 共 120注");
            e.form.control("Label12", 1).setCaption("组 选 3 数 据 共 90 注");
        });
        f.on("Option4", Event::Click,
             [](EventArgs& e) { filter::ShowImportDialog(e.form, filter::kCandidateCaption); });
    }

    // The dialog's script: paste the text and press "确定导入" (as often as asked); what the
    // dialog showed is kept for the test to look at.
    struct Seen {
        std::string paste, label;
        bool loadedAfter = false;
        double left = 0, top = 0, width = 0;
        std::string picture, panel;
    };
    // The script runs later, inside the modal show, so it writes into a shared Seen that outlives
    // this call.
    std::shared_ptr<Seen> paste(const std::string& text, int presses = 1) {
        auto out = std::make_shared<Seen>();
        host.onModal("LOADDATAV1", [out, text, presses](Form& dlg) {
            Seen& seen = *out;
            seen.left = dlg.left();
            seen.top = dlg.top();
            seen.width = dlg.width();
            seen.picture = dlg.control("Command7").picture();
            seen.panel = dlg.control("jcFrames7").caption();
            dlg.control("Text1").setText(text);
            // Stops pressing once the dialog has unloaded after an OK, so later presses never
            // reach a closed form.
            for (int i = 0; i < presses && dlg.loaded(); ++i) dlg.click("Command7");
            seen.paste = dlg.control("Text1").text();
            seen.label = dlg.control("Label1", 0).caption();
            seen.loadedAfter = dlg.loaded();
        });
        return out;
    }
    // A script that closes the dialog as the close box does.
    void closeWithoutImport() {
        host.onModal("LOADDATAV1", [](Form& dlg) { dlg.unload(); });
    }
};

const char* const kCounts = "共得出组6号码  2 注,得出组3号码  2 注";

TEST_F(ImportDialog, SingleNumberModeFillsValueBox9) {
    box(9).setText("old");
    host.answer(Answer::OK);
    Seen seen;
    host.onModal("LOADDATAV1", [&](Form& dlg) {
        seen.panel = dlg.control("jcFrames7").caption();
        // 321 and 123 sort to the same number, so only one 123 is kept. The 987 becomes 789, and
        // 555 and 112 go to the 组三 part, which gives two numbers of each kind.
        dlg.control("Text1").setText("３２１, 555 987 112 123");
        dlg.click("Command7");
        seen.label = dlg.control("Label1", 0).caption();
        seen.paste = dlg.control("Text1").text();
    });
    filter::ShowImportDialog(f, filter::kSingleNumbersCaption);
    EXPECT_EQ(seen.panel, filter::kSingleNumbersCaption);
    // After the press, Text1 shows the 组六 list, a blank line, then the 组三 list, while box 9 gets
    // both lists joined.
    EXPECT_EQ(seen.paste, "123 789 \r\n\r\n555 112 ");
    EXPECT_EQ(seen.label, kCounts);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kCounts) + ",请问正确吗");
    EXPECT_EQ(host.messages[0].buttons, Buttons::OKCancel);
    EXPECT_EQ(host.messages[0].icon, Icon::Information);
    EXPECT_EQ(box(9).text(), "123 789 555 112 ");
    // The candidate lists are not this mode's target.
    EXPECT_EQ(app::candidateGroup6List(f).text(), app::allGroup6Text());
    EXPECT_EQ(allCandidatesClicks, 0);
}

TEST_F(ImportDialog, ClickOnValueBox9OpensTheDialogForIt) {
    host.answer(Answer::OK);
    auto seen = paste("112 987");
    f.click(box(9));
    EXPECT_EQ(seen->panel, filter::kSingleNumbersCaption);
    EXPECT_EQ(box(9).text(), "789 112 ");
    // A click on box 9 shows exactly one form, the import dialog.
    EXPECT_EQ(host.shownForms, std::vector<std::string>{"LOADDATAV1"});
}

TEST_F(ImportDialog, CandidateModeFillsTheCandidateListsAndKeepsThemOnClosing) {
    host.answer(Answer::OK);
    auto seen = paste("321 555 987 112");
    f.click("Option4", 0);
    EXPECT_EQ(seen->panel, filter::kCandidateCaption);
    EXPECT_EQ(seen->panel.size(), std::string("导入其他号码到软件中过滤").size() + 12);
    // A confirmed OK unloads the dialog.
    EXPECT_FALSE(seen->loadedAfter);
    EXPECT_EQ(app::candidateGroup6List(f).text(), "123 789 ");
    EXPECT_EQ(app::candidateGroup3List(f).text(), "555 112 ");
    EXPECT_EQ(at("Label12", 0).caption(), "组 选 6 数 据 共  2 注");
    EXPECT_EQ(at("Label12", 1).caption(), "组 选 3 数 据 共  2 注");
    EXPECT_EQ(allCandidatesClicks, 0);
    EXPECT_EQ(host.messages.back().text, std::string(kCounts) + ",请问正确吗");
}

TEST_F(ImportDialog, DialogSitsOverTheMainWindowWithTheSharedButtonPicture) {
    auto seen = paste("");
    filter::ShowImportDialog(f, filter::kSingleNumbersCaption);
    // The dialog is centred on the main window's width, 1000 + 6000 − width/2, and placed at a top
    // of 3000.
    EXPECT_DOUBLE_EQ(seen->left, 1000 + 12000 / 2 - seen->width / 2);
    EXPECT_DOUBLE_EQ(seen->top, 3000);
    EXPECT_EQ(seen->picture, at("Command22", 0).picture());
    EXPECT_FALSE(seen->picture.empty());

    // Builds the dialog without showing it, to inspect its controls as first set up.
    Form dlg("LOADDATAV1");
    dlg.setHost(&host);
    filter::BuildImportDialog(dlg, f);
    EXPECT_EQ(dlg.control("jcFrames7").caption(), filter::kSingleNumbersCaption);
    EXPECT_EQ(dlg.control("Command2").caption(), "    取消");
    EXPECT_EQ(dlg.control("Label1", 0).caption(), "..");
    EXPECT_TRUE(dlg.fixedDialog());
}

// An empty or all-blank paste asks nothing, keeps Text1 and the ".." label, and the dialog stays
// loaded until the script returns.
TEST_F(ImportDialog, BlankPasteDoesNothing) {
    for (const char* text : {"", "   "}) {
        SCOPED_TRACE(text);
        box(9).setText("keep");
        auto seen = paste(text);
        filter::ShowImportDialog(f, filter::kSingleNumbersCaption);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(seen->loadedAfter);  // the script's end closed it
        EXPECT_EQ(seen->paste, text);
        EXPECT_EQ(seen->label, "..");
        EXPECT_EQ(box(9).text(), "keep");
    }
}

TEST_F(ImportDialog, TextWithoutDigitsAsksWithZeroCountsAndOkEmptiesTheTarget) {
    box(9).setText("123 ");
    host.answer(Answer::OK);
    auto seen = paste("没有数字, abc");
    filter::ShowImportDialog(f, filter::kSingleNumbersCaption);
    // With no digits there is still a confirmation, showing zero counts, and OK empties box 9.
    EXPECT_EQ(host.messages.back().text, "共得出组6号码  0 注,得出组3号码  0 注,请问正确吗");
    EXPECT_EQ(seen->paste, "\r\n\r\n");
    EXPECT_EQ(box(9).text(), "");
}

TEST_F(ImportDialog, CancelInTheConfirmationKeepsTheDialogOpenAndAgainGivesTheSame) {
    box(9).setText("old");
    // The first press gets Cancel and the second gets OK.
    host.answer(Answer::Cancel);
    host.answer(Answer::OK);
    Seen first;
    host.onModal("LOADDATAV1", [&](Form& dlg) {
        dlg.control("Text1").setText("987 321 112 555");
        dlg.click("Command7");
        first.loadedAfter = dlg.loaded();
        first.paste = dlg.control("Text1").text();
        first.label = dlg.control("Label1", 0).caption();
        dlg.click("Command7");
    });
    filter::ShowImportDialog(f, filter::kSingleNumbersCaption);
    EXPECT_TRUE(first.loadedAfter);
    // After Cancel the dialog stays open with the normalised text, and the second press repeats
    // the same question word for word.
    EXPECT_EQ(first.paste, "789 123 \r\n\r\n112 555 ");
    EXPECT_EQ(first.label, kCounts);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, host.messages[1].text);
    EXPECT_EQ(box(9).text(), "789 123 112 555 ");
}

TEST_F(ImportDialog, ClosingAnUnfinishedCandidateImportFallsBackToAllGroupNumbers) {
    // An earlier completed import does not carry its mark over to the next opening.
    host.answer(Answer::OK);
    paste("123");
    f.click("Option4", 0);
    ASSERT_EQ(app::candidateGroup6List(f).text(), "123 ");

    struct Case {
        const char* what;
        std::function<void(Form&)> script;
        int answers;
    };
    const Case cases[] = {
        {"close box", [](Form& dlg) { dlg.unload(); }, 0},
        {"取消", [](Form& dlg) { dlg.click("Command2"); }, 0},
        {"Escape, which is 取消", [](Form& dlg) { EXPECT_TRUE(dlg.pressEscape()); }, 0},
        {"Cancel in the confirmation, then the close box",
         [](Form& dlg) {
             dlg.control("Text1").setText("456");
             dlg.click("Command7");
             dlg.unload();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the candidate lists and both options, so the fallback's effect can be
        // seen.
        app::candidateGroup6List(f).setText("123 ");
        app::candidateGroup3List(f).setText("");
        f.get<OptionButton>("Option4", 0).setValue(false);
        f.get<OptionButton>("Option3", 0).setValue(false);
        // Each case queues only as many Cancel answers as its script raises confirmations.
        for (int i = 0; i < c.answers; ++i) host.answer(Answer::Cancel);
        host.onModal("LOADDATAV1", c.script);
        int clicks = allCandidatesClicks;
        filter::ShowImportDialog(f, filter::kCandidateCaption);
        // Every way of leaving without a confirmed import must trigger exactly one Option3 click,
        // which leaves Option3 selected.
        EXPECT_EQ(allCandidatesClicks, clicks + 1);
        EXPECT_TRUE(f.get<OptionButton>("Option3", 0).value());
        EXPECT_EQ(app::candidateGroup6List(f).text(), app::allGroup6Text());
        EXPECT_EQ(app::candidateGroup3List(f).text(), app::allGroup3Text());
        EXPECT_EQ(at("Label12", 0).caption(), "组 选 6 数 据 共 120注");
    }
    // Every queued answer was consumed, so no case skipped an expected confirmation.
    EXPECT_TRUE(host.allAnswersUsed());
}

TEST_F(ImportDialog, ClosingASingleNumberImportLeavesValueBox9) {
    box(9).setText("321 ");
    closeWithoutImport();
    filter::ShowImportDialog(f, filter::kSingleNumbersCaption);
    EXPECT_EQ(box(9).text(), "321 ");
    EXPECT_EQ(allCandidatesClicks, 0);
    // A caption that is not exactly the candidate caption means single-number mode.
    host.answer(Answer::OK);
    paste("456");
    // This caption differs from kCandidateCaption, so the import goes to box 9 and the candidate
    // lists stay untouched.
    filter::ShowImportDialog(f, "导入其他号码到软件中过滤");
    EXPECT_EQ(box(9).text(), "456 ");
    EXPECT_EQ(app::candidateGroup6List(f).text(), app::allGroup6Text());
    EXPECT_EQ(allCandidatesClicks, 0);
}

}  // namespace
