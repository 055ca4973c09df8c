#include "app/picture_export.h"

#include <filesystem>
#include <system_error>

#include "app/program.h"
#include "data/settings.h"
#include "forms/form.h"
#include "forms/host.h"
#include "forms/utf8.h"
#include "numbers/digits.h"
#include "numbers/file_dialogs.h"
#include "platform/files.h"

namespace app {

namespace {

namespace fs = std::filesystem;

const char* const kCrLf = "\r\n";
const char* const kKeyword = "DIRX808";
const char* const kPictureFont = "WenQuanYi Micro Hei";

// The numbers of a list, ten to a line, each followed by one blank; a line break after every tenth.
void appendNumberLines(std::string& b, const std::string& list) {
    const std::string digits = numbers::DigitsOnly(list);
    int k = 0;
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        b.append(digits, i, 3).push_back(' ');
        if (++k > 9) {
            b += kCrLf;
            k = 0;
        }
    }
}

// One print call: every line break of the text starts a new line, and the call ends with one.
void appendPrintedLines(std::vector<std::string>& lines, const std::string& text) {
    std::size_t start = 0;
    while (true) {
        std::size_t br = text.find(kCrLf, start);
        lines.push_back(text.substr(start, br == std::string::npos ? std::string::npos : br - start));
        if (br == std::string::npos) break;
        start = br + 2;
    }
}

// The texts of the four print calls.
std::vector<std::string> pictureTexts(const std::string& windowCaption, const std::string& panelCaption,
                                      const std::string& group6Label, const std::string& group3Label,
                                      const std::string& group6List, const std::string& group3List) {
    std::string b;
    appendNumberLines(b, group6List);
    b += std::string(kCrLf) + kCrLf + group3Label + kCrLf;
    appendNumberLines(b, group3List);
    b += kCrLf;
    return {windowCaption + kCrLf, panelCaption + kCrLf, group6Label + kCrLf, b};
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string captionOf(const forms::Form& f, const std::string& name, int index = -1) {
    forms::Control* c = f.find(name, index);
    return c ? c->caption() : std::string();
}

// The keyword name: create the data root, say where it is and end the program.
void makeDataRoot(Program& prog) {
    fs::path root = prog.session.dataRoot.empty() ? platform::dataHome() / "FernoData" : prog.session.dataRoot;
    platform::makeOwnFolder(root);
    std::string shown = root.string();
    while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    prog.host.message("设置自定义目录成功，请重新打开软件,数据目录位置" + shown, forms::Buttons::OK,
                      forms::Icon::Information);
    prog.host.quit(0);
}

}  // namespace

std::vector<std::string> resultPictureLines(const std::string& windowCaption, const std::string& panelCaption,
                                            const std::string& group6Label, const std::string& group3Label,
                                            const std::string& group6List, const std::string& group3List) {
    std::vector<std::string> lines;
    for (const std::string& t :
         pictureTexts(windowCaption, panelCaption, group6Label, group3Label, group6List, group3List))
        appendPrintedLines(lines, t);
    return lines;
}

void ExportNumbersPicture(Program& prog) {
    forms::Form& f = prog.form1;
    const std::string path =
        numbers::AskFileName(prog.host, false, "保存结果", numbers::DialogMode::Picture, captionOf(f, "jcFrames5"));
    if (forms::utf8::length(path) <= 4) return;  // a cancelled picture dialog gives ".BMP"
    if (upper(path).find(kKeyword) != std::string::npos) {
        makeDataRoot(prog);
        return;
    }

    auto& picture = f.get<forms::PictureBox>("Picture1");
    picture.setWidth(kResultPictureTwips);
    picture.setHeight(kResultPictureTwips);
    picture.setBold(true);
    picture.setForeColor(forms::rgb(0, 175, 0));
    picture.setFontSize(13);
    if (picture.fontName().empty()) picture.setFontName(kPictureFont);
    picture.cls();
    auto text = [&](const char* name, int index = -1) {
        forms::Control* c = f.find(name, index);
        return c ? c->text() : std::string();
    };
    for (const std::string& line :
         resultPictureLines(f.caption(), captionOf(f, "jcFrames5"), captionOf(f, "Label22", 3),
                            captionOf(f, "Label22", 4), text("Text1"), text("Text2")))
        picture.print(line);

    // A picture that could not be saved is reported, so that nobody takes it for saved; the
    // viewer opens only a saved one.
    if (!prog.host.savePicture(picture, kResultPicturePixels, kResultPicturePixels, path)) {
        data::ReportSaveFailure(prog.host);
        return;
    }
    prog.host.openWithDesktop(path);
}

void bindPictureExport(Program& prog) {
    prog.form1.on("Command6", forms::Event::Click, [&prog](forms::EventArgs&) { ExportNumbersPicture(prog); });
}

}  // namespace app
