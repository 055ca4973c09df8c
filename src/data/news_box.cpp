/*
 * Builds and shows the modal news box. BuildNewsBox lays out a frame, a heading, a scrolling text
 * box and one OK button. Its Load handler reads NEW.TXT, keeps the bytes before the version marker
 * and centres the box horizontally over the main window. ShowNewsBox keeps the form alive only
 * during the modal show, and the handler's captured references rely on that.
 */
#include "data/news_box.h"

#include "platform/files.h"
#include "platform/gbk.h"

namespace data {

using namespace forms;

void BuildNewsBox(Form& f, const Session& s, std::string& newsText, const Form& mainWindow) {
    f.setCaption("最新消息");
    f.move(0, 0, 7200, 6000);
    auto& panel = f.add<Frame>("jcFrames1");
    panel.setCaption("最新消息     ");
    auto& heading = f.add<Label>("Label1", -1, &panel);
    heading.setCaption("本软件的最新消息和公告");
    heading.setForeColor(rgb(0, 0, 255));
    heading.setFontSize(12);
    heading.move(240, 300, 6600, 360);
    auto& text = f.add<TextBox>("Text1", -1, &panel);
    text.setMultiLine(true);
    text.setScrollBars(true);
    text.setFontSize(10.5);
    text.move(240, 720, 6600, 4140);
    auto& ok = f.add<CommandButton>("Command22", 0, &panel);
    ok.setCaption("确定");
    ok.setCancel(true);  // the box's only button: Escape closes it
    ok.move(2880, 5010, 1320, 420);

    f.onForm(Event::Load, [&s, &newsText, &mainWindow](EventArgs& e) {
        Form& box = e.form;
        box.control("jcFrames1").move(0, 0, box.width(), box.height());
        const std::string bytes = platform::readFileOrEmpty(s.dataFolder / "NEW.TXT");
        // The file is read as raw bytes, so the marker is converted to GBK before it is searched
        // for.
        const std::size_t p = bytes.find(platform::toGbk(s.versionText + "开始从这里开始"));
        // When NEW.TXT lacks the marker or reads as empty, newsText keeps its earlier bytes, so
        // the box shows the last news read in this run.
        if (p != std::string::npos) newsText = bytes.substr(0, p);
        box.control("Text1").setText(platform::fromGbk(newsText));
        box.move(mainWindow.left() + mainWindow.width() / 2 - box.width() / 2, mainWindow.top(), box.width(),
                 box.height());
    });
    f.on("Command22", Event::Click, [](EventArgs& e) { e.form.unload(); });
}

void ShowNewsBox(const Form& mainWindow, const Session& s, std::string& newsText, Host& host) {
    Form box("LOADTXT");
    box.setHost(&host);
    box.setFixedDialog(true);
    BuildNewsBox(box, s, newsText, mainWindow);
    box.show(true);
}

}  // namespace data
