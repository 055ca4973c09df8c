// The Qt host: dialogs answered the way the person answers them, modal forms, pictures, the end.
#include <algorithm>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "forms/form.h"
#include "numbers/file_dialogs.h"
#include "platform/files.h"
#include "qt/qt_host.h"
#include "screenshot.h"
#include "when_modal.h"

using namespace forms;
using qtview::QtHost;

namespace {

using qttest::whenModal;

// A temporary folder named after the process id, so separate test processes do not share it. The
// destructor removes it with everything inside.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() / ("ferno_qt_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(QtHostMessage, DefaultEscapeAndTitle) {
    // Enter presses the default button, Escape triggers the box's escape answer, and Close closes
    // the window without pressing a button.
    enum class Act { Enter, Escape, Close };
    struct Case {
        Buttons buttons;
        int defaultButton;
        Act act;
        Answer expected;
    };
    // Each case gives the buttons, the default button index, the action and the expected answer.
    // For example, YesNo with default 1 and Enter gives No, and OKCancel closed from its window
    // gives Cancel.
    const Case cases[] = {
        {Buttons::OK, 0, Act::Escape, Answer::OK},
        {Buttons::OKCancel, 1, Act::Enter, Answer::Cancel},
        {Buttons::OKCancel, 0, Act::Close, Answer::Cancel},
        {Buttons::YesNo, 0, Act::Enter, Answer::Yes},
        {Buttons::YesNo, 1, Act::Enter, Answer::No},
        {Buttons::YesNo, 0, Act::Escape, Answer::No},
        {Buttons::YesNoCancel, 2, Act::Enter, Answer::Cancel},
        {Buttons::YesNoCancel, 1, Act::Escape, Answer::Cancel},
    };
    // The host's title is used for every box that has no title of its own.
    QtHost host(QString::fromUtf8("三码组选"));
    for (const Case& c : cases) {
        QString title, text, defaultText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // defaultButton may be null. The empty text recorded then fails the check below.
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (c.act == Act::Enter)
                QTest::keyClick(box, Qt::Key_Return);
            else if (c.act == Act::Escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        // Icon::Exclamation is expected to appear as Qt's Warning icon.
        Answer a = host.message("请问是否退出本软件!", c.buttons, Icon::Exclamation, c.defaultButton);
        EXPECT_EQ(a, c.expected) << static_cast<int>(c.buttons) << "/" << c.defaultButton;
        EXPECT_EQ(title, QString::fromUtf8("三码组选"));
        EXPECT_EQ(text, QString::fromUtf8("请问是否退出本软件!"));
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_FALSE(defaultText.isEmpty());
    }
    // A title of its own wins; a short message leaves room for the whole title in the title bar.
    QString title;
    int width = 0;
    whenModal([&](QWidget* w) {
        title = w->windowTitle();
        width = w->width();
        QTest::keyClick(w, Qt::Key_Return);
    });
    // This request carries a title of its own, which must replace the host title.
    host.message(MessageRequest{"x", Buttons::OK, Icon::Critical, 0, "出错了,请检查文件"});
    EXPECT_EQ(title, QString::fromUtf8("出错了,请检查文件"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSize(11);
    // The title bar is estimated as the 11-point bold title plus 24 px for each of three buttons.
    // A 200 px title therefore needs a box at least 272 px wide.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 3 * 24) << "three title-bar buttons beside it";
}

TEST(QtHostDialogs, InputBoxColourAndFileDialogs) {
    QtHost host(QString::fromUtf8("三码组选"));
    // The input dialog is reached through its QLineEdit, and Return accepts the typed text.
    whenModal([](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8("2007058"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    // The typed issue comes back whole, not the default "2007".
    EXPECT_EQ(host.inputBox("期号", "", "2007"), std::optional<std::string>("2007058"));
    // Escape cancels, giving nullopt rather than the default text.
    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(host.inputBox("期号", "", "2007"), std::nullopt);

    whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // The chooser opens at the colour passed in, here red.
        EXPECT_EQ(dlg->currentColor(), QColor(255, 0, 0));
        dlg->setCurrentColor(QColor(0, 175, 0));
        dlg->accept();
    });
    EXPECT_EQ(host.chooseColour(rgb(255, 0, 0)), std::optional<Colour>(rgb(0, 175, 0)));

    TempDir tmp;
    std::string target = (tmp.path / "结果.txt").string();
    FileDialogRequest save;
    save.save = true;
    save.title = "保存结果";
    // Each filter pairs a label with a pattern. A label that already names its pattern is shown as
    // it is; otherwise the pattern is appended in brackets, as the expected list shows.
    save.filters = {{"文本文件 (*.txt)", "*.txt"}, {"所有文件", "*.*"}};
    save.initialDir = tmp.path.string();
    QStringList filters;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        filters = dlg->nameFilters();
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("保存结果"));
        EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
        dlg->selectFile(QString::fromStdString(target));
        static_cast<QDialog*>(dlg)->accept();
    });
    // A save dialog returns a single-entry list holding the selected path.
    EXPECT_EQ(host.fileDialog(save), std::vector<std::string>{target});
    EXPECT_EQ(filters, (QStringList{QString::fromUtf8("文本文件 (*.txt)"), QString::fromUtf8("所有文件 (*.*)")}));

    // A rejected dialog is a cancel and gives an empty list.
    whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_TRUE(host.fileDialog(save).empty());

    // Opening several files at once.
    for (const char* name : {"a.txt", "b.txt"}) platform::writeFileAtomic(tmp.path / name, "012 ");
    // multiSelect must turn into Qt's ExistingFiles mode, checked inside the handler.
    FileDialogRequest open;
    open.title = "打开大底文件";
    open.multiSelect = true;
    open.initialDir = tmp.path.string();
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->fileMode(), QFileDialog::ExistingFiles);
        // Quoted, space-separated names select several files at once in a QFileDialog.
        dlg->selectFile("\"a.txt\" \"b.txt\"");
        static_cast<QDialog*>(dlg)->accept();
    });
    std::vector<std::string> chosen = host.fileDialog(open);
    // Sorted, so the order in which the dialog returns the files does not matter.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<std::string>{(tmp.path / "a.txt").string(), (tmp.path / "b.txt").string()}));
}

// Without a folder from the caller a file dialog opens at home the first time, then where the
// person chose a file last; the folder the program was started from plays no part.
TEST(QtHostDialogs, FileDialogsOpenAtHomeThenInTheFolderChosenLast) {
    TempDir tmp;
    const std::filesystem::path started = tmp.path / "started", chosen = tmp.path / "chosen";
    std::filesystem::create_directories(started);
    std::filesystem::create_directories(chosen);
    // The current folder is moved to started, so a dialog opening there would be noticed. It is
    // put back at the end.
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(started.string()));
    QtHost host;
    FileDialogRequest save;
    save.save = true;
    save.title = "保存结果";
    struct Step {
        const char* what;
        QString pick;  // empty: the person cancels
        QString opensIn;
    };
    const QString home = QDir::homePath(), there = QString::fromStdString(chosen.string());
    // The first dialog picks a file in chosen, so the next dialog opens there. The cancel in the
    // second step leaves that folder in place for the third.
    const Step steps[] = {
        {"the first dialog", there + "/pic.BMP", home},
        {"after a choice", {}, there},
        {"after a cancel", {}, there},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        QString opened;
        whenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            opened = dlg->directory().absolutePath();
            if (st.pick.isEmpty()) {
                dlg->reject();
                return;
            }
            dlg->selectFile(st.pick);
            static_cast<QDialog*>(dlg)->accept();
        });
        host.fileDialog(save);
        EXPECT_EQ(opened, st.opensIn);
        // In no step may the dialog open in the folder the process was started from.
        EXPECT_NE(opened, QString::fromStdString(started.string()));
    }
    // Puts the current folder back for the tests that follow.
    QDir::setCurrent(oldCurrent);
}

// Whether the person chose a file or cancelled, the pointer stands at (500, 500) afterwards.
TEST(QtHostDialogs, PointerStandsAt500AfterEveryFileDialog) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPoint elsewhere(10, 20);
    QCursor::setPos(screen, elsewhere);
    // If setPos has no effect on this platform, the pointer position after a dialog says nothing
    // about the host, so the test is skipped.
    if (QCursor::pos(screen) != elsewhere)
        GTEST_SKIP() << "the platform " << QGuiApplication::platformName().toStdString()
                     << " lets no program move the pointer";
    TempDir tmp;
    platform::writeFileAtomic(tmp.path / "a.txt", "012 ");
    QtHost host;
    struct Case {
        const char* what;
        bool open;
        bool choose;
    };
    for (const Case& c : {Case{"open, chosen", true, true}, Case{"open, cancelled", true, false},
                          Case{"save, chosen", false, true}, Case{"save, cancelled", false, false}}) {
        SCOPED_TRACE(c.what);
        // Moved away before each dialog, so the check afterwards shows that the pointer was put
        // back at (500, 500).
        QCursor::setPos(screen, elsewhere);
        whenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            if (!c.choose) {
                dlg->reject();
                return;
            }
            dlg->setDirectory(QString::fromStdString(tmp.path.string()));
            dlg->selectFile(QStringLiteral("a.txt"));
            static_cast<QDialog*>(dlg)->accept();
        });
        // An empty name means the person cancelled, as the next check expects.
        const std::string chosen = numbers::AskFileName(host, c.open, "保存结果");
        EXPECT_EQ(chosen.empty(), !c.choose);
        EXPECT_EQ(QCursor::pos(screen), QPoint(500, 500));
    }
}

// A window that stays on top (the splash window) must not hide a dialog, and a disabled main
// window must not disable it.
TEST(QtHostDialogs, DialogsStayAboveTheProgramsWindows) {
    QtHost host(QString::fromUtf8("三码组选"));
    Form main("Form1"), splash("fpicture56");
    for (Form* f : {&main, &splash}) {
        f->setHost(&host);
        f->move(0, 0, 6000, 4000);
    }
    host.setMainForm(main);
    main.show();
    // The main window is disabled and the splash is on top before any dialog opens: the situation
    // the dialogs must rise above.
    main.setEnabled(false);
    splash.setTopMost(true);
    splash.show();
    struct Seen {
        bool onTop = false, enabled = false;
        QWindow* owner = nullptr;
    };
    // Records the stay-on-top flag, the enabled state and the owner window of the next modal
    // widget, then closes it with Escape.
    auto look = [](Seen& seen) {
        whenModal([&seen](QWidget* w) {
            seen.onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seen.enabled = w->isEnabled();
            // windowHandle can be null for a widget without a native window, and the owner is then
            // recorded as null.
            seen.owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            QTest::keyClick(w, Qt::Key_Escape);
        });
    };
    Seen seen;
    look(seen);
    host.message("文件已被破坏", Buttons::OKCancel, Icon::Critical);
    EXPECT_TRUE(seen.onTop) << "above the splash window";
    EXPECT_TRUE(seen.enabled);
    // While the splash is shown, it owns the dialog, so the dialog stacks above it.
    EXPECT_EQ(seen.owner, host.existingView(splash)->windowHandle());
    Seen input;
    look(input);
    host.inputBox("期号", "", "");
    EXPECT_TRUE(input.onTop);

    // Once the splash unloads, dialogs drop the on-top flag and belong to the main window.
    splash.unload();
    Seen later;
    look(later);
    host.message("请问是否退出本软件!", Buttons::OKCancel, Icon::Question);
    EXPECT_FALSE(later.onTop) << "no window stays on top any more";
    EXPECT_TRUE(later.enabled);
    EXPECT_EQ(later.owner, host.existingView(main)->windowHandle());
}

TEST(QtHostDesktop, OnlyWebAddressesAndExistingFilesAreOpened) {
    QtHost host;
    // Every target is refused: an empty one, script and ftp schemes, a file URL, a malformed
    // address, and paths to files that do not exist.
    for (const char* t : {"", "javascript:alert(1)", "ftp://example.com/x", "file:///etc/passwd", "http//x",
                          "/no/such/file.htm", "relative/missing.htm"})
        EXPECT_FALSE(host.openWithDesktop(t)) << t;
}

TEST(QtHostModal, ShowModalReturnsWhenTheFormUnloads) {
    QtHost host;
    Form dialog("TO852");
    dialog.setHost(&host);
    dialog.move(0, 0, 4000, 3000);
    auto& ok = dialog.add<CommandButton>("Command1");
    ok.move(100, 100, 1200, 400);
    std::vector<std::string> steps;
    // The click handler unloads its own form, which must end the modal loop started by show(true).
    dialog.on("Command1", Event::Click, [&](EventArgs& e) {
        steps.push_back("click");
        e.form.unload();
    });
    bool wasModal = false;
    // Records whether the modal widget is the dialog's own view, then clicks its button.
    whenModal([&](QWidget* w) {
        wasModal = w == host.existingView(dialog);
        QTest::mouseClick(host.existingView(dialog)->widgetOf(ok), Qt::LeftButton);
    });
    dialog.show(true);
    steps.push_back("returned");
    EXPECT_TRUE(wasModal);
    // "click" comes before "returned": show(true) does not come back until the form has unloaded.
    EXPECT_EQ(steps, (std::vector<std::string>{"click", "returned"}));
    EXPECT_FALSE(dialog.loaded());
    // The view still exists after the unload but is hidden.
    EXPECT_FALSE(host.existingView(dialog)->isVisible());
}

TEST(QtHostModal, QuitEndsTheModalLoopAndTheProgram) {
    QtHost host;
    Form main("Form1"), dialog("TO852");
    main.setHost(&host);
    dialog.setHost(&host);
    host.setMainForm(main);
    main.show();
    // quit(3) is called from inside the modal loop of the dialog.
    whenModal([&](QWidget*) { host.quit(3); });
    dialog.show(true);  // returns on quit although the dialog is still loaded
    EXPECT_TRUE(dialog.loaded());
    EXPECT_TRUE(host.quitting());
    // The application's event loop returns the exit code that was given to quit.
    EXPECT_EQ(QApplication::exec(), 3);
}

TEST(QtHostModal, UnloadingTheMainFormEndsTheProgram) {
    QtHost host;
    Form main("Form1");
    main.setHost(&host);
    host.setMainForm(main);
    main.show();
    main.hide();  // hiding is not the end
    EXPECT_FALSE(host.quitting());
    main.show();
    // The unload runs from the event loop once exec has started. Unloading the main form ends the
    // loop with code 0.
    QTimer::singleShot(0, [&] { main.unload(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(host.quitting());
}

TEST(QtHostPicture, PrintedTextsAreSavedAsABitmap) {
    QtHost host;
    Form f("Form1");
    auto& pic = f.add<PictureBox>("Picture1");
    pic.setBackColor(kWhite);
    pic.setForeColor(rgb(255, 0, 0));
    pic.setFontSize(14);
    // A red 14-point line at 150,150 twips, then a black line printed after it.
    pic.setCurrentX(150);
    pic.setCurrentY(150);
    pic.print("[3D]058期预测号码");
    pic.setForeColor(kBlack);
    pic.print("组选6: 012 013 ");
    TempDir tmp;
    std::string file = (tmp.path / "pic.BMP").string();
    // savePicture renders the panel at 320 by 120 pixels into the named file.
    ASSERT_TRUE(host.savePicture(pic, 320, 120, file));
    std::string bytes = platform::readFileOrEmpty(file);
    ASSERT_GE(bytes.size(), 2u);
    // "BM" is the signature at the start of every BMP file.
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    QImage img(QString::fromStdString(file));
    ASSERT_EQ(img.size(), QSize(320, 120));
    // The bottom-right corner shows the white background, not text.
    EXPECT_EQ(QColor(img.pixel(319, 119)), QColor(255, 255, 255));
    int red = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor c(img.pixel(x, y));
            // Strongly red pixels count towards the first line and dark pixels (lightness under
            // 60) towards the second.
            if (c.red() > 200 && c.green() < 80) ++red;
            if (c.lightness() < 60) ++dark;
        }
    EXPECT_GT(red, 100) << "the first line in red";
    EXPECT_GT(dark, 100) << "the second line in black";
    // Nothing is printed above the first line's place (10 px down at 96 dpi).
    for (int x = 0; x < img.width(); ++x) EXPECT_EQ(QColor(img.pixel(x, 5)), QColor(255, 255, 255));
    img.save(QString::fromStdString((qttest::screenshotDir() / "saved-picture.png").string()));

    // A folder that does not exist and a width of zero both make savePicture report failure.
    EXPECT_FALSE(host.savePicture(pic, 320, 120, (tmp.path / "missing" / "pic.BMP").string()));
    EXPECT_FALSE(host.savePicture(pic, 0, 120, file));
}

}  // namespace
