// The whole program in a real window, as main() assembles it: the Qt host on the X server of
// xvfb-run, a fresh data home with the shipped 3D installation, and a recording xdg-open first on
// PATH in place of the desktop. The walk clicks the real widgets and answers the real message
// boxes, input box and file dialogs from start to quit, and photographs the screen at every step
// (e2e-*.png under $FERNO_SCREENSHOTS).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "app/program.h"
#include "assembly/assemble_program.h"
#include "data/settings.h"
#include "qt/application.h"
#include "qt/qt_host.h"
#include "screenshot.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Lets the program and the dialogs work until the condition holds (five seconds at most).
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The whole screen of the X server, dialogs included, as <dir>/e2e-<name>.png.
void shootScreen(const std::string& name) {
    QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const fs::path file = qttest::screenshotDir() / ("e2e-" + name + ".png");
    EXPECT_TRUE(screen->grabWindow(0).save(QString::fromStdString(file.string()), "PNG")) << file;
}

// A scratch world for one run: the program folder with the shipped installation, the data home,
// the recording opener and a folder of the person's own files.
struct Desktop {
    fs::path root, program, data, bin, files, opened;

    explicit Desktop(const fs::path& installation) {
        std::random_device rd;
        root = fs::temp_directory_path() / ("ferno-e2e-" + std::to_string(rd()));
        program = root / "program";
        data = root / "data";
        bin = root / "bin";
        files = root / "files";
        opened = root / "opened";
        for (const auto& d : {program, data, bin, files, root / "config"}) fs::create_directories(d);
        fs::copy(installation, program, fs::copy_options::recursive);
        writeFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
        setenv("PATH", path.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);  // the file dialog's remembered places
    }
    ~Desktop() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::vector<std::string> openings() const {
        std::vector<std::string> out;
        std::istringstream in(readAll(opened));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

// The dialogs the walk expects, answered in order as each comes up on the screen. A dialog that
// nobody expected fails the walk and is closed with Escape, so nothing waits for a person. Once the
// main window is up, every dialog opens over it.
class DialogAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget&)>;
    void setMainWindow(QWidget* w) { main_ = w; }

    DialogAnswers() {
        poll_.setInterval(20);
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start();
    }
    void expect(std::string what, Answer answer) { queue_.push_back({std::move(what), std::move(answer)}); }
    // Every expected dialog came; the rest are reported and forgotten.
    void allAnswered(const std::string& step) {
        for (const auto& e : queue_) ADD_FAILURE() << step << ": no dialog came for " << e.what;
        queue_.clear();
    }

private:
    struct Expected {
        std::string what;
        Answer answer;
    };
    void look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (w == answered_) {
            // An answer that did not close its dialog would leave the walk waiting for ever.
            if (since_.elapsed() > 15000) {
                ADD_FAILURE() << "a dialog stayed open after its answer: " << w->windowTitle().toStdString();
                w->close();
            }
            return;
        }
        answered_ = w;
        since_.start();
        if (main_ && main_->isVisible()) {
            EXPECT_TRUE(main_->frameGeometry().contains(w->frameGeometry().center()))
                << w->windowTitle().toStdString() << " opens away from the main window";
        }
        if (queue_.empty()) {
            ADD_FAILURE() << "an unexpected dialog: " << w->metaObject()->className() << " "
                          << w->windowTitle().toStdString() << " " << textOf(*w);
            QTest::keyClick(w, Qt::Key_Escape);
        } else {
            Expected e = std::move(queue_.front());
            queue_.pop_front();
            SCOPED_TRACE(e.what);
            e.answer(*w);
        }
    }
    static std::string textOf(QWidget& w) {
        if (auto* box = qobject_cast<QMessageBox*>(&w)) return box->text().toStdString();
        return {};
    }

    QTimer poll_;
    std::deque<Expected> queue_;
    QPointer<QWidget> answered_;
    QPointer<QWidget> main_;
    QElapsedTimer since_;
};

// The window's centre is the main window's, to the given number of pixels: a few for rounding where
// the program places the window, more where Qt does (it allows for a frame it guesses).
void expectCentredOver(const QWidget& main, const QWidget& w, int pixels) {
    const QPoint d = w.frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(d.manhattanLength(), pixels) << w.windowTitle().toStdString() << " is off by " << d.x() << "," << d.y();
}

QAbstractButton* buttonCalled(QWidget& dialog, const QString& caption) {
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->text() == caption && b->isVisible()) return b;
    return nullptr;
}

// A message box with this text, answered by the button of this caption; shot: the screen with the box.
DialogAnswers::Answer messageBox(std::string text, const char* button, std::string shot = {}) {
    return [text, button, shot](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(box, nullptr) << w.metaObject()->className();
        EXPECT_EQ(box->text().toStdString(), text);
        if (!shot.empty()) shootScreen(shot);
        QAbstractButton* b = buttonCalled(*box, QString::fromUtf8(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

QFileDialog* fileDialogTitled(QWidget& w, const std::string& title) {
    auto* dlg = qobject_cast<QFileDialog*>(&w);
    EXPECT_NE(dlg, nullptr) << w.metaObject()->className();
    if (dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), title);
    }
    return dlg;
}

void typeInto(QLineEdit& edit, const std::string& text) {
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QString::fromStdString(text));
}

// A file dialog shown at the person's folder, in which the person types the names into the
// file-name box and presses the dialog's Open or Save button.
DialogAnswers::Answer fileDialog(std::string title, fs::path folder, std::string names, std::string shot = {}) {
    return [title, folder, names, shot](QWidget& w) {
        QFileDialog* dlg = fileDialogTitled(w, title);
        ASSERT_NE(dlg, nullptr);
        auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dlg->findChild<QDialogButtonBox*>("buttonBox");
        auto* model = dlg->findChild<QFileSystemModel*>();
        auto* list = dlg->findChild<QAbstractItemView*>("listView");
        ASSERT_TRUE(edit && buttons && model && list);
        QAbstractButton* accept = buttons->button(
            dlg->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        // The folder is listed by a worker of the dialog; the person waits for its files.
        dlg->setDirectory(QString::fromStdString(folder.string()));
        waitUntil([&] { return model->rowCount(list->rootIndex()) > 0; });
        typeInto(*edit, names);
        if (QCompleter* c = edit->completer(); c && c->popup()) c->popup()->hide();  // what was typed counts
        waitUntil([&] { return accept->isEnabled(); });
        if (!shot.empty()) shootScreen(shot);
        ASSERT_TRUE(accept->isEnabled()) << "the dialog takes no " << names;
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

// The input box with this prompt, answered with this text and 确定.
DialogAnswers::Answer inputBox(std::string prompt, std::string answer) {
    return [prompt, answer](QWidget& w) {
        auto* dlg = qobject_cast<QInputDialog*>(&w);
        ASSERT_NE(dlg, nullptr) << w.metaObject()->className();
        EXPECT_EQ(dlg->labelText().toStdString(), prompt);
        auto* edit = dlg->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        typeInto(*edit, answer);
        QAbstractButton* ok = buttonCalled(*dlg, QString::fromUtf8("确定"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

DialogAnswers::Answer cancelledFileDialog(std::string title, std::string shot) {
    return [title, shot](QWidget& w) {
        QFileDialog* dlg = fileDialogTitled(w, title);
        ASSERT_NE(dlg, nullptr);
        shootScreen(shot);
        auto* buttons = dlg->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    };
}

class Walk : public ::testing::Test {
protected:
    Desktop desktop{fs::path(FERNO_BINARY_DIR) / "install" / "3d"};
    int argc = 1;
    char name[8] = "ferno";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<qtview::QtHost> host;
    std::unique_ptr<app::Program> prog;
    std::unique_ptr<DialogAnswers> answers;
    qtview::FormView* window = nullptr;

    void SetUp() override {
        application = std::make_unique<QApplication>(argc, argv);
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the walk runs in a real window";
        answers = std::make_unique<DialogAnswers>();
    }
    void TearDown() override {
        answers.reset();
        prog.reset();
        host.reset();
        application.reset();
    }

    forms::Form& form1() { return prog->form1; }
    QWidget* widget(const std::string& name, int index = -1) {
        QWidget* w = window ? window->widgetOf(name, index) : nullptr;
        EXPECT_TRUE(w && w->isVisible() && w->isEnabled()) << name << "(" << index << ") is not there to click";
        return w;
    }
    // The person clicks a control of the main window; the click returns when its handler is done.
    void click(const std::string& name, int index = -1) {
        if (QWidget* w = widget(name, index)) QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void step(const std::string& shot) {
        answers->allAnswered(shot);
        shootScreen(shot);
    }
    bool enabledStep(int i) { return window->widgetOf("Command1", i)->isEnabled(); }
    // The person types into a text box of the main window (no click: that would open the value picker).
    void type(const std::string& name, int index, const std::string& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget(name, index))) {
            typeInto(*edit, text);
            QCoreApplication::processEvents();
        }
    }
    void showTab(const std::string& strip, int tab) {
        QWidget* w = widget(strip);
        auto* bar = w ? w->findChild<QTabBar*>() : nullptr;
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCoreApplication::processEvents();
    }
    // One item further down in a combo of the main window, as the arrow key gives it.
    void nextItem(const std::string& name, int index) {
        if (QWidget* w = widget(name, index)) QTest::keyClick(w, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    std::string text(const std::string& name, int index = -1) { return form1().control(name, index).text(); }
    std::string caption(const std::string& name, int index = -1) { return form1().control(name, index).caption(); }
    static int numbersIn(const std::string& list) { return static_cast<int>(list.size() / 4); }
    // The count labels of the result panel say what the lists hold.
    void countsMatchLists() {
        EXPECT_EQ(caption("Label22", 3), "本次预测组选6数据总共有" + std::to_string(numbersIn(text("Text1"))) + "注");
        EXPECT_EQ(caption("Label22", 4), "本次预测组选3数据总共有" + std::to_string(numbersIn(text("Text2"))) + "注");
    }
    int activePage() { return form1().get<forms::TabStrip>("XTab1").activeTab(); }
};

TEST_F(Walk, FromStartToQuitInARealWindow) {
    const fs::path files = desktop.files;

    // Start: main() as it stands, the update offer declined, the first run's forum page opened.
    answers->expect("the update offer",
                    messageBox("请问是否现在更新开奖号,建议点  [是] ", "否(&N)", "01-update-offer"));
    answers->expect("the way on", messageBox("请点击第2项:<<历史成绩查看>> 就可以使用软件了", "确定"));
    qtview::prepareApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    host = std::make_unique<qtview::QtHost>(QString::fromUtf8(qtview::kAppTitle));
    prog = std::make_unique<app::Program>(*host, desktop.program);
    host->setMainForm(prog->form1);
    assembly::assembleProgram(*prog);
    ASSERT_FALSE(host->quitting());
    QElapsedTimer clock;
    clock.start();
    while (prog->fpicture56.loaded() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window = host->existingView(form1());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    answers->setMainWindow(window);
    EXPECT_FALSE(prog->fpicture56.loaded()) << "the splash window closed itself";
    EXPECT_TRUE(enabledStep(1));
    EXPECT_FALSE(enabledStep(2)) << "the later steps wait for the history page";
    EXPECT_EQ(desktop.openings(),
              std::vector<std::string>{"http://bbs.ferno.invalid/BBs/dispbbs.asp?boardid=15&Id=3060"});
    step("02-started");

    // The history page: the shipped draws in the grid, the later steps open.
    answers->expect("the history checked", messageBox("数据检测完成,请点击  [智能生成今期大底]", "确定"));
    click("Command1", 1);
    const auto& msf = form1().get<forms::Grid>("msf");
    EXPECT_EQ(msf.rows(), 8733);
    EXPECT_EQ(msf.text(8732, 1), "2026224");
    for (int i : {2, 3, 4, 7, 9}) EXPECT_TRUE(enabledStep(i)) << i;
    step("03-history");

    // The filter page before any import: refused, and the base page shown instead.
    answers->expect(
        "the filter page refused",
        messageBox("请点击  [智能生成今期大底] ,生成今期的大底后才可以使用本功能", "确定", "04-filter-refused"));
    click("Command1", 3);
    EXPECT_EQ(activePage(), 2);
    step("05-base-page");

    // The next issue's base imported: the result panel holds it and the filter page opens.
    click("Command7", 0);
    EXPECT_EQ(caption("jcFrames5").rfind("[3D]225期预测号码", 0), 0u) << caption("jcFrames5");
    EXPECT_EQ(activePage(), 3);
    const int based = numbersIn(text("Text1")) + numbersIn(text("Text2"));
    EXPECT_GT(based, 50);
    countsMatchLists();
    step("06-base-imported");

    // Three conditions, one at a time, each an undo step; the last one undone.
    showTab("XTab2", 1);
    const int undoAtStart = prog->session.undo.counter;
    type("Text5", 1, "8,9,10,11,12,13,14,15,16,17,18,19,");  // 和值, kept
    click("Command22", 1);
    click("Option7", 5);  // 合值 deleted
    type("Text5", 2, "0,");
    click("Command22", 2);
    const std::string afterTwo = text("Text1") + "|" + text("Text2");
    click("Option7", 7);  // 跨度 deleted
    type("Text5", 3, "9,");
    click("Command22", 3);
    EXPECT_EQ(prog->session.undo.counter, undoAtStart + 3);
    const int afterThree = numbersIn(text("Text1")) + numbersIn(text("Text2"));
    EXPECT_LT(afterThree, based);
    countsMatchLists();
    step("07-three-conditions");
    click("Command19");
    EXPECT_EQ(text("Text1") + "|" + text("Text2"), afterTwo);
    countsMatchLists();
    step("08-undo");

    // The same three conditions ticked and run with a tolerance of at most one failed.
    click("Check1", 10);
    for (int k : {1, 2, 3}) click("Check1", k);
    nextItem("Combo8", 1);
    EXPECT_EQ(text("Combo8", 0), "0");
    EXPECT_EQ(text("Combo8", 1), "1");
    answers->expect("the tolerance run's report", messageBox("恭喜你,运算成功", "确定", "09-tolerance-run"));
    click("Command4568", 0);
    EXPECT_GT(numbersIn(text("Text1")) + numbersIn(text("Text2")), 0);
    countsMatchLists();
    step("10-tolerance-result");

    // A kill method over the whole history, then the value ranges' colours.
    click("Command1", 4);
    click("Option8", 2);
    const auto& kills = form1().get<forms::Grid>("VMSF", 0);
    ASSERT_EQ(kills.rows(), 8734);
    EXPECT_EQ(kills.text(8733, 1), "今期预测");
    EXPECT_TRUE(form1().enabled());
    click("Command784", 6);
    auto* table = qobject_cast<QTableView*>(window->widgetOf("VMSF", 0));
    ASSERT_NE(table, nullptr);
    QCoreApplication::processEvents();
    const QColor back = table->model()->data(table->model()->index(0, 2), Qt::BackgroundRole).value<QColor>();
    const std::vector<QColor> rangeColours{QColor(255, 128, 192), QColor(238, 73, 32),   QColor(191, 153, 36),
                                           QColor(98, 196, 0),    QColor(255, 128, 255), QColor(255, 255, 192)};
    EXPECT_NE(std::find(rangeColours.begin(), rangeColours.end(), back), rangeColours.end())
        << back.name().toStdString();
    step("11-kill-coloured");

    // The colour ranges' dialog and its colour chooser open centred over the main window; Escape
    // leaves the chooser, then the dialog without saving.
    answers->expect("the colour-range dialog", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "设置显示条件");
        expectCentredOver(*window, w, 4);
        auto* view = qobject_cast<qtview::FormView*>(&w);
        ASSERT_NE(view, nullptr);
        QPointer<QWidget> colourBox = view->widgetOf("TexXCVXt14", 5);
        QTimer::singleShot(0, [colourBox] {
            if (colourBox) QTest::mouseClick(colourBox, Qt::LeftButton);
        });
    });
    answers->expect("its colour chooser", [&](QWidget& w) {
        EXPECT_NE(qobject_cast<QColorDialog*>(&w), nullptr) << w.metaObject()->className();
        expectCentredOver(*window, w, 60);
        shootScreen("11a-colour-chooser");
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    answers->expect("the colour-range dialog again", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    click("Command784", 5);
    EXPECT_TRUE(prog->setDisplayOption.loaded());
    EXPECT_FALSE(prog->setDisplayOption.visible());
    step("11b-colour-ranges-left");

    // The one-click prediction: the base again, three kill methods and their conditions.
    click("Command1", 5);
    EXPECT_EQ(activePage(), 3);
    EXPECT_TRUE(prog->session.baseSetReady);
    EXPECT_EQ(prog->session.undo.counter, 4);
    countsMatchLists();
    step("12-one-click");

    // A small verification file, its three most recent issues loaded.
    {
        std::string file = "verification of the walk\r\n";
        for (int k = 1; k <= 5; ++k) file += "202600" + std::to_string(k) + "123OK0102030405060708091*B1E0\r\n";
        writeFile(prog->session.dataFolder / prog->session.settings[data::kVerificationFileName], file);
    }
    click("Command1", 7);
    answers->expect("how many issues", inputBox("请问读取最近多少期的验证数据,输入 0 则代表读取全部数据", "3"));
    answers->expect("the load's report", messageBox("读取完成", "确定"));
    click("Command561", 1);
    const auto& verification = form1().get<forms::Grid>("MSFV5");
    EXPECT_EQ(verification.text(1, 0), "2026003");
    EXPECT_EQ(verification.text(3, 0), "2026005");
    step("13-verification");

    // The toolbox: two number files chosen together in the open dialog, intersected.
    writeFile(files / "a.TXT", "123 456 789 012 112 334");
    writeFile(files / "b.TXT", "321 654 890 211 433 556");
    click("Command1", 9);
    answers->expect("the multi-select notice", messageBox("本程序可以同时选择多个文件", "确定"));
    answers->expect("the open dialog", fileDialog("打开大底文件", files, "\"a.TXT\" \"b.TXT\"", "14-open-two-files"));
    click("Command46", 0);
    EXPECT_EQ(form1().get<forms::ListBox>("LiDFGDst1").items(),
              (std::vector<std::string>{(files / "a.TXT").string(), (files / "b.TXT").string()}));
    click("Command46", 8);
    EXPECT_EQ(form1().control("TexXCVXt14", 1).text(), "123 456 ");
    EXPECT_EQ(form1().control("TexXCVXt14", 2).text(), "112 334 ");
    EXPECT_EQ(form1().control("Label22", 60).caption(), "本次预测组选6数据总共有2注");
    step("15-intersection");

    // A save the person cancels: nothing written, nothing said.
    answers->expect("the save dialog, cancelled", cancelledFileDialog("保存结果", "16-save-cancelled"));
    click("Command46", 11);
    EXPECT_EQ(std::distance(fs::directory_iterator(files), fs::directory_iterator()), 2);
    step("17-after-cancel");

    // The lists as a picture, from the history page's result panel, opened by the desktop.
    click("Command1", 1);
    answers->expect("the picture's name", fileDialog("保存结果", files, "lists", "18-picture-name"));
    click("Command6");
    EXPECT_EQ(readAll(files / "lists.BMP").substr(0, 2), "BM");
    EXPECT_EQ(desktop.openings().back(), "file://" + (files / "lists.BMP").string());
    step("19-picture-saved");

    // The kill grid as a workbook.
    click("Command1", 4);
    answers->expect("the workbook's name", fileDialog("请选择保存文件名", files, "kills"));
    answers->expect("the export's report", messageBox("输出成功", "确定", "20-workbook-saved"));
    click("Command784", 4);
    EXPECT_EQ(readAll(files / "kills.xlsx").substr(0, 2), "PK");
    step("21-kill-page");

    // Quit: the first close is taken back, the second confirmed.
    answers->expect("the exit question", messageBox("请问是否退出本软件!", "取消"));
    window->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(host->quitting());
    EXPECT_TRUE(window->isVisible());
    answers->expect("the exit question again", messageBox("请问是否退出本软件!", "确定", "22-quit"));
    window->close();
    QCoreApplication::processEvents();
    answers->allAnswered("quit");
    EXPECT_TRUE(host->quitting());
    EXPECT_EQ(host->exitCode(), 0);
    EXPECT_FALSE(form1().loaded());
}

}  // namespace
