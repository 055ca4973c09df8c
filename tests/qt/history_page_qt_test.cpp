// The history page and the picture export drawn by the Qt view: the exported BMP read back, and a
// screenshot of the history page with the shipped 3D history.
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/colour_ranges.h"
#include "app/history_page.h"
#include "app/layout.h"
#include "app/menus.h"
#include "app/navigation.h"
#include "app/picture_export.h"
#include "app/presets.h"
#include "app/program.h"
#include "data/history_file.h"
#include "numbers/digits.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "qt/qt_host.h"
#include "screenshot.h"
#include "shipped_history.h"
#include "temp_folder.h"
#include "when_modal.h"

namespace {

namespace fs = std::filesystem;

// The Qt host with the person's answers given by the test: no file dialog, no message box, and
// the desktop only recorded.
class AnsweringHost : public qtview::QtHost {
public:
    using qtview::QtHost::message;
    // Holds the answer for the next file dialog only. fileDialog hands it out once and then
    // empties it, so a second dialog in the same test gets an empty list, the same answer a
    // cancelled Qt dialog gives.
    std::vector<std::string> nextFiles;
    // Every target passed to openWithDesktop, in call order. The export test expects exactly the
    // saved BMP here; the failure test expects nothing.
    std::vector<std::string> opened;
    // Texts of the message boxes in call order. Because message always answers OK, no box ever
    // waits for a person.
    std::vector<std::string> messages;
    // Ignores the whole request (title, filters, folder) and returns what the test put in
    // nextFiles, then clears it.
    std::vector<std::string> fileDialog(const forms::FileDialogRequest&) override {
        auto v = nextFiles;
        nextFiles.clear();
        return v;
    }
    // Records the target instead of starting another program, and reports success so the caller
    // carries on as if it had been opened.
    bool openWithDesktop(const std::string& target) override {
        opened.push_back(target);
        return true;
    }
    // Kept in step with messages: entry i is the icon of message i, which lets the failure test
    // compare both lists as one report.
    std::vector<forms::Icon> icons;
    forms::Answer message(const forms::MessageRequest& m) override {
        messages.push_back(m.text);
        icons.push_back(m.icon);
        return forms::Answer::OK;
    }
    // Empty means the colour chooser was cancelled. chooseColour ignores the colour it is given
    // and returns this value unchanged on every call.
    std::optional<forms::Colour> nextColour;
    std::optional<forms::Colour> chooseColour(forms::Colour) override { return nextColour; }
};

using TempDir = TempFolder;

// A pixel counts as text when green is above 100 while red and blue stay under 120. White
// (255,255,255) and black both fail this, so only greenish pixels are counted.
bool isTextPixel(QRgb p) { return qGreen(p) > 100 && qRed(p) < 120 && qBlue(p) < 120; }

TEST(PictureExportQt, TheSavedBmpHoldsTheLinesOfThePanel) {
    TempDir dir;
    AnsweringHost host;
    app::Program prog(host, dir.path);
    forms::Form& f = prog.form1;
    f.setCaption("三码组选 福彩3D");
    f.control("jcFrames5").setCaption("[3D]058期预测号码");
    std::string six;
    // Twenty-five numbers, each written with a leading 0 as a three-digit group followed by a
    // space (12 becomes "012 "). This matches the count of 25 in the Label22(3) caption.
    for (int n : {12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 39, 45, 46, 47, 48})
        six += '0' + std::to_string(n) + ' ';
    f.control("Text1").setText(six);
    f.control("Text2").setText("112 223 334 ");
    f.control("Label22", 3).setCaption("本次预测组选6数据总共有25注");
    f.control("Label22", 4).setCaption("本次预测组选3数据总共有3注");

    // The chosen name has no extension. The export adds .BMP, so the file that is saved and then
    // opened is result.BMP.
    host.nextFiles = {(dir.path / "result").string()};
    app::ExportNumbersPicture(prog);
    const std::string path = (dir.path / "result.BMP").string();
    // The saved picture must be handed to the desktop exactly once. ASSERT stops here, because
    // reading the image below would be meaningless if nothing was saved.
    ASSERT_EQ(host.opened, std::vector<std::string>{path});
    QImage img(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 569);
    EXPECT_EQ(img.height(), 569);
    // Kept as a PNG in the screenshot folder for a person to look at; nothing later in the test
    // reads it.
    img.save(QString::fromStdString((qttest::screenshotDir() / "picture-export.png").string()), "PNG");

    // The lines stand where they were printed: text pixels on the printed lines, none in the
    // middle of the empty ones, and none below the last one.
    const auto& printed = f.get<forms::PictureBox>("Picture1").printed();
    // One entry per Print call on the panel, each with its y position in twips and its text. A
    // blank line has empty text.
    ASSERT_EQ(printed.size(), 13u);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Converts twips to pixels at 1440 twips per inch. At 96 dpi one twip is 96/1440 ≈ 0.067 px,
    // so a 300-twip step becomes 20 px. Without a screen the test assumes 96 dpi.
    const double pxPerTwip = (screen ? screen->logicalDotsPerInch() : 96) / 1440;
    // The step between the first two printed lines is taken as the height of every line.
    const double lineHeight = (printed[1].y - printed[0].y) * pxPerTwip;
    // Counts text pixels in rows y0 up to, but not including, y1, clipped to the image, so a range
    // past the bottom counts nothing. When rightmost is given, it is raised to the largest x seen.
    // It is left as it was if no text pixel is found.
    auto countIn = [&](int y0, int y1, int* rightmost = nullptr) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (isTextPixel(img.pixel(x, y))) {
                    ++n;
                    if (rightmost) *rightmost = std::max(*rightmost, x);
                }
        return n;
    };
    // Each printed line is checked at the pixel row where its y position lands.
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const int top = static_cast<int>(printed[i].y * pxPerTwip);
        if (printed[i].text.empty()) {
            // An empty line is checked only in its middle band, 30% to 70% of the line height, so
            // pixels of neighbouring lines reaching into its edges are not counted. With a 20 px
            // line, that is rows top+6 to top+14.
            EXPECT_EQ(countIn(top + static_cast<int>(lineHeight * 0.3), top + static_cast<int>(lineHeight * 0.7)), 0)
                << "line " << i;
        } else {
            // More than 20 text pixels within a full line height shows that the line was drawn at
            // its printed place.
            EXPECT_GT(countIn(top, top + static_cast<int>(lineHeight)), 20) << "line " << i << " " << printed[i].text;
        }
    }
    // Everything from 312 twips below the last line's top down to the bottom of the image must be
    // free of text.
    const int end = static_cast<int>((printed.back().y + 312) * pxPerTwip);
    EXPECT_EQ(countIn(end, img.height()), 0);
    // A line of ten numbers reaches further right than the line of five.
    int full = 0, half = 0;
    // Each band runs from a line's top to the next line's top, so it holds only that line's text.
    // If a band has no text, rightmost stays 0.
    countIn(static_cast<int>(printed[6].y * pxPerTwip), static_cast<int>(printed[7].y * pxPerTwip), &full);
    countIn(static_cast<int>(printed[8].y * pxPerTwip), static_cast<int>(printed[9].y * pxPerTwip), &half);
    // The 100-pixel margin asks for a clear difference in reach, more than a few stray pixels.
    EXPECT_GT(full, half + 100);
}

// Qt's own save dialog, as the picture export shows it, speaks Chinese: its labels and buttons
// carry no English word (a mnemonic letter aside).
TEST(PictureExportQt, TheSaveDialogSpeaksChinese) {
    TempDir dir;
    // The plain QtHost, not AnsweringHost, so that the real QFileDialog appears and the handler
    // below can inspect it.
    qtview::QtHost host;
    app::Program prog(host, dir.path);
    prog.form1.control("jcFrames5").setCaption("[3D]058期预测号码");
    QString title;
    QStringList labels, buttons;
    // The handler is registered before the export is called, because that call does not return
    // while the modal dialog is open.
    qttest::whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        // Only visible labels with text are collected, so hidden or empty labels inside Qt's
        // dialog do not count towards the checks below.
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) labels << l->text();
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible()) buttons << b->text();
        EXPECT_FALSE(qttest::saveScreenshot(*dlg, "save-dialog").empty());
        // Rejecting is the cancel path, so the export returns without saving anything.
        dlg->reject();
    });
    app::ExportNumbersPicture(prog);
    EXPECT_EQ(title, QString::fromUtf8("保存结果"));
    EXPECT_GE(labels.size(), 2) << "the folder and the file name";
    ASSERT_GE(buttons.size(), 2);
    // filter matches substrings, so exactly one button must contain each of the two captions.
    EXPECT_TRUE(buttons.filter(QString::fromUtf8("保存")).size() == 1) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.filter(QString::fromUtf8("取消")).size() == 1) << buttons.join('|').toStdString();
    // mnemonic removes an accelerator such as "(&S)" or "&S" before latin looks for any Latin
    // letter left. A label reading "File &name" would therefore still fail.
    static const QRegularExpression mnemonic(QStringLiteral("\\(?&[A-Za-z]\\)?")), latin(QStringLiteral("[A-Za-z]"));
    for (const QString& text : labels + buttons) {
        QString words = text;
        words.remove(mnemonic);
        EXPECT_FALSE(words.contains(latin)) << text.toStdString();
    }
}

// A picture that cannot be saved is reported once with the save-failure message; nothing is opened
// and no file is left behind.
TEST(PictureExportQt, AFailedSaveIsReportedAndOpensNothing) {
    TempDir dir;
    const fs::path readOnly = dir.path / "read-only";
    fs::create_directories(readOnly);
    // The owner may read and list the folder but may not create files in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // Whoever may write into any folder (root) meets a folder of the system that nobody writes into.
    const fs::path noWrite = ::access(readOnly.c_str(), W_OK) == 0 ? fs::path("/proc") : readOnly;
    struct Case {
        const char* what;
        fs::path folder;
    };
    const Case cases[] = {{"a folder that does not exist", dir.path / "missing"},
                          {"a folder without write access", noWrite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host and program for each case, so messages, icons and opened start empty every
        // time.
        AnsweringHost host;
        app::Program prog(host, dir.path);
        prog.form1.control("Text1").setText("123 456 ");
        // The picture would be written as pic.BMP in the chosen folder, and that file must not
        // exist afterwards.
        host.nextFiles = {(c.folder / "pic").string()};
        app::ExportNumbersPicture(prog);
        // Exactly one message: a second report of the same failure would show up as a second
        // entry.
        EXPECT_EQ(host.messages, std::vector<std::string>{"数据保存失败,请检查磁盘空间和文件权限"});
        EXPECT_EQ(host.icons, std::vector<forms::Icon>{forms::Icon::Critical});
        EXPECT_TRUE(host.opened.empty());
        EXPECT_FALSE(fs::exists(c.folder / "pic.BMP"));
        // Only the read-only folder can be checked for leftovers. The missing folder does not
        // exist, and when the process can write everywhere, noWrite is /proc and not readOnly.
        if (c.folder == readOnly) {
            EXPECT_TRUE(fs::is_empty(readOnly)) << "no temporary file either";
        }
    }
    // Write access is given back so the temporary folder can be deleted at cleanup. The EXPECTs in
    // the loop do not end the test, so this line is reached.
    fs::permissions(readOnly, fs::perms::owner_all);
}

TEST(HistoryPageQt, ScreenshotWithTheShipped3DHistory) {
    TempDir dir;
    AnsweringHost host;
    // The program gets its own subfolder of the temporary folder, while the shipped history is
    // installed with the temporary folder itself.
    app::Program prog(host, dir.path / "program");
    auto& s = prog.session;
    const std::string history = installShipped3dHistory(s, dir.path);
    // A stand-in base prediction that holds every third draw.
    s.hooks.backtestHistoryRow = [&prog] {
        auto& g = prog.form1.get<forms::Grid>("msf");
        if (g.row() % 3 == 0) g.setText(g.row(), 3, "正确");
    };
    // Presets, layout, navigation and history-page bindings are all applied before the form is
    // shown.
    app::ApplyMainWindowPresets(prog);
    app::ApplyPageLayout(prog);
    app::bindNavigation(prog);
    app::bindHistoryPage(prog);
    // With a reload pending, showing the history page loads the installed history. This fills the
    // grid and raises the completion message checked below.
    s.historyReloadPending = true;

    prog.form1.show();
    app::ShowPage(prog, 1);
    auto& grid = prog.form1.get<forms::Grid>("msf");
    // Ten characters per draw: a text of 80,000 characters gives 8,000 draws and a grid of 8,001
    // rows including its caption row.
    const int draws = static_cast<int>(history.size() / 10);
    ASSERT_EQ(grid.rows(), draws + 1);
    // The grid's top row is the last row, the newest draw.
    EXPECT_EQ(grid.topRow(), draws);
    EXPECT_EQ(host.messages, std::vector<std::string>{"数据检测完成,请点击  [智能生成今期大底]"});

    qtview::FormView& view = host.viewOf(prog.form1);
    auto* table = qobject_cast<QTableView*>(view.widgetOf("msf"));
    ASSERT_NE(table, nullptr);
    // Lets the view lay out and scroll the table before any row positions are read.
    QApplication::processEvents();
    // The newest draw is in view.
    const int lastShown = table->rowAt(table->viewport()->height() - 1);
    // Any row among the last 30 draws is accepted, which allows for how many rows fit in the
    // viewport.
    EXPECT_TRUE(lastShown == -1 || lastShown >= draws - 30) << lastShown;
    EXPECT_FALSE(qttest::saveScreenshot(view, "history-page").empty());
    prog.form1.unload();
}

TEST(ColourRangeDialogQt, ClicksOnTheColourBoxAndTheListReachTheDialog) {
    TempDir dir;
    AnsweringHost host;
    app::Program prog(host, dir.path);
    app::fillColourRangeTableAtStart(prog);
    forms::Form& dialog = app::colourRangeDialog(prog);
    dialog.show();  // modeless here, so that the test can click it
    qtview::FormView& view = host.viewOf(dialog);
    QApplication::processEvents();

    // The next colour chooser answers blue. Clicking the colour box must open the chooser and take
    // this answer as its back colour.
    host.nextColour = forms::rgb(0, 0, 255);
    // In the TexXCVXt14 array, index 5 is the colour box and index 4, set below, holds the range
    // text.
    QWidget* colourBox = view.widgetOf("TexXCVXt14", 5);
    ASSERT_NE(colourBox, nullptr);
    QTest::mouseClick(colourBox, Qt::LeftButton);
    EXPECT_EQ(dialog.control("TexXCVXt14", 5).backColor(), forms::rgb(0, 0, 255));

    dialog.control("TexXCVXt14", 4).setText("6-9");
    // MEUPDATACOMMAND5(2) writes the range and its colour into List1 row 5. The colour appears as
    // 16711680 = 255 × 65536, which is rgb(0,0,255) with blue in the high byte.
    QTest::mouseClick(view.widgetOf("MEUPDATACOMMAND5", 2), Qt::LeftButton);
    EXPECT_EQ(dialog.get<forms::ListBox>("List1").item(5), "6-9颜色16711680");
    EXPECT_FALSE(qttest::saveScreenshot(view, "colour-range-dialog").empty());

    // MEUPDATACOMMAND5(0) closes the dialog. Afterwards the program's colour range table starts
    // with 6, the lower end of the range entered above.
    QTest::mouseClick(view.widgetOf("MEUPDATACOMMAND5", 0), Qt::LeftButton);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "6");
    dialog.unload();
}

}  // namespace

TEST(InfoBoxesQt, TheAlgorithmNoteAndTheHelpBoxShowTheirTextsWholeAndCloseOnEscape) {
    TempDir dir;
    AnsweringHost host;
    app::Program prog(host, dir.path);
    // The main form gets a known position and size in twips before the boxes open.
    prog.form1.move(0, 0, 12050, 10350);

    forms::Form& note = app::algorithmNoteBox(prog);
    // The box is loaded before it is shown, and loaded() reports later whether Escape unloaded it.
    note.load();
    note.show();
    qtview::FormView& noteView = host.viewOf(note);
    QApplication::processEvents();
    for (const char* name : {"Label1", "Label2"}) {
        auto* label = qobject_cast<QLabel*>(noteView.widgetOf(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(label->text().isEmpty()) << name;
        // heightForWidth at the label's own width is the height its wrapped text needs. It must
        // fit inside the label so that no line is cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    }
    EXPECT_FALSE(qttest::saveScreenshot(noteView, "algorithm-note").empty());
    // Escape is sent to the form's view itself, with no child widget in focus.
    QTest::keyClick(&noteView, Qt::Key_Escape);
    EXPECT_FALSE(note.loaded()) << "Escape closes the box";

    forms::Form& help = app::helpTextBox(prog);
    help.load();
    // Text1 is given the text held in Text3, so the box has text to show and photograph.
    help.control("Text1").setText(help.control("Text3").text());
    help.show();
    qtview::FormView& helpView = host.viewOf(help);
    QApplication::processEvents();
    EXPECT_FALSE(qttest::saveScreenshot(helpView, "help-box").empty());
    // Focus is put in the text box and Escape sent to it: the key must still close the box rather
    // than stay inside the edit.
    helpView.widgetOf("Text1")->setFocus();
    QTest::keyClick(helpView.widgetOf("Text1"), Qt::Key_Escape);
    EXPECT_FALSE(help.loaded()) << "Escape closes the box, also from its text";
}
