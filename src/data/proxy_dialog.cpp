/*
 * Builds the modal proxy dialog and turns its fields into the seven-line proxy file.
 * BuildProxyDialog creates the controls and binds their handlers. Check3 shows the Frame4 field
 * group, Check4 shows the login rows, OK runs save and Cancel unloads. save writes the file
 * atomically from ProxyFileText and then calls DisableProxy. ShowProxyDialog builds a fresh form
 * on every call.
 */
#include "data/proxy_dialog.h"

#include "data/downloads.h"
#include "platform/files.h"
#include "platform/vb.h"

namespace data {

using namespace forms;

namespace {

constexpr Colour kFieldBack = rgb(245, 248, 233);
constexpr const char* kPanel = "jcFrames1";

void setVisible(Form& f, std::initializer_list<const char*> names, bool v) {
    for (const char* n : names) f.control(n).setVisible(v);
}

void save(Form& f, Session& s) {
    Host& host = f.host();
    bool useProxy = f.get<CheckBox>("Check3").checked();
    bool useLogin = f.get<CheckBox>("Check4").checked();
    // With either box unticked nothing is checked, and empty fields are written as they stand.
    if (useProxy && useLogin) {
        // Blanks count as filled, as typed.
        if (f.control("Text7").text().empty() || f.control("Text8").text().empty()) {
            host.message(kProxyAddressMissing, Buttons::OK, Icon::Critical);
            f.setFocus(&f.control("Text7"));
            return;
        }
        if (f.control("Text9").text().empty() || f.control("Text10").text().empty()) {
            host.message(kProxyLoginMissing, Buttons::OK, Icon::Critical);
            f.setFocus(&f.control("Text9"));
            return;
        }
    }
    // DisableProxy runs before the result is checked, so a failed write still resets the proxy
    // settings.
    bool written = platform::writeTextGbkAtomic(s.dataFolder / kProxyFileName, ProxyFileText(f));
    DisableProxy(s);
    if (!written) {
        host.message(kProxySaveFailedMessage, Buttons::OK, Icon::Critical);
        return;
    }
    host.message(kProxySavedMessage, Buttons::OK, Icon::Information);
    // The dialog closes only after a successful write; after a failure it stays open for another
    // try.
    f.unload();
}

}  // namespace

// Line order is: the use-proxy flag, the address (Text8), the port (Text7), the use-login flag,
// the user (Text10), the empty password line, then the type as a 1-based number. The default HTTP
// at list index 2 is written as 3.
std::string ProxyFileText(const Form& f) {
    auto flag = [&](const char* name) { return platform::PrintedNumber(f.get<CheckBox>(name).checked() ? 1 : 0); };
    const auto& type = f.get<ComboBox>("Combo1");
    std::string lines[7] = {
        flag("Check3"),
        platform::Trim(f.control("Text8").text()),
        platform::Trim(f.control("Text7").text()),
        flag("Check4"),
        platform::Trim(f.control("Text10").text()),
        std::string(),  // the password is a secret: nothing reads it back, so it is not kept
        platform::PrintedNumber(type.listIndex() + 1),
    };
    std::string out;
    // Every line, the last one included, ends in CR LF.
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

void BuildProxyDialog(Form& f, Session& s) {
    f.setCaption("代理服务器设置");
    f.move(0, 0, 6300, 5100);
    auto& panel = f.add<Frame>(kPanel);
    panel.setCaption("如果你使用了代理服务器,请设置代理服务器" + std::string(32, ' '));
    panel.move(0, 0, 6250, 4950);

    auto& useProxy = f.add<CheckBox>("Check3", -1, &panel);
    useProxy.setCaption("使用代理服务器");
    useProxy.move(240, 360, 2400, 300);

    auto& fields = f.add<Frame>("Frame4", -1, &panel);
    fields.setBorder(false);
    fields.move(240, 720, 5760, 2400);
    // Hidden at start; only a Check3 click shows it, following the box's checked state.
    fields.setVisible(false);
    // Adds a label and a text box side by side in Frame4; the label sits 45 units lower so that it
    // lines up with the box.
    auto row = [&](const char* label, const char* box, double top, const std::string& caption) {
        auto& l = f.add<Label>(label, -1, &fields);
        l.setCaption(caption);
        l.move(0, top + 45, 1800, 255);
        f.add<TextBox>(box, -1, &fields).move(1860, top, 3600, 315);
    };
    row("Label10", "Text8", 0, "代理服务器地址:");
    row("Label9", "Text7", 420, "端口:");
    f.control("Text7").setText("80");
    auto& useLogin = f.add<CheckBox>("Check4", -1, &fields);
    useLogin.setCaption("使用验证:");
    useLogin.move(0, 840, 1800, 300);
    // The login box starts ticked while its rows are visible, so the first click hides them.
    useLogin.setValue(1);
    row("Label12", "Text10", 1200, "用户名:");
    row("Label11", "Text9", 1620, "密码:");
    f.get<TextBox>("Text9").setPassword(true);
    auto& typeLabel = f.add<Label>("Label2", -1, &fields);
    typeLabel.setCaption("代理服务器类型:");
    typeLabel.move(0, 2085, 1800, 255);
    auto& type = f.add<ComboBox>("Combo1", -1, &fields);
    type.setStyle(2);
    type.setItems({"SOCKS4", "SOCKS5", "HTTP"});
    type.move(1860, 2040, 3600, 315);

    auto& ok = f.add<CommandButton>("Command1", -1, &panel);
    ok.setCaption("确定");
    ok.move(1500, 3300, 1200, 420);
    auto& cancel = f.add<CommandButton>("Command2", -1, &panel);
    cancel.setCaption("取消");
    // Escape triggers Cancel, which unloads the dialog without saving.
    cancel.setCancel(true);
    cancel.move(3300, 3300, 1200, 420);

    auto& warning = f.add<Label>("Label1", -1, &panel);
    warning.setCaption("如果你不知道 (代理服务器) 请不要设置,因为设置错误会导致数据不能下载,切记!!! ");
    warning.setForeColor(rgb(255, 0, 255));
    warning.setFontName("楷体_GB2312");
    warning.setFontSize(12);
    warning.move(240, 3900, 5760, 840);

    f.onForm(Event::Load, [](EventArgs& e) {
        Form& d = e.form;
        for (const char* n : {"Check3", "Frame4", "Check4"}) d.control(n).setBackColor(kFieldBack);
        d.control(kPanel).move(0, 0, d.width() - 50, d.height() - 150);
        d.get<ComboBox>("Combo1").setListIndex(2);  // "HTTP"
    });
    f.on("Check3", Event::Click,
         [](EventArgs& e) { e.form.control("Frame4").setVisible(e.form.get<CheckBox>("Check3").checked()); });
    f.on("Check4", Event::Click, [](EventArgs& e) {
        setVisible(e.form, {"Label12", "Label11", "Text10", "Text9"}, e.form.get<CheckBox>("Check4").checked());
    });
    // The session is captured by reference and must outlive the form.
    f.on("Command1", Event::Click, [&s](EventArgs& e) { save(e.form, s); });
    f.on("Command2", Event::Click, [](EventArgs& e) { e.form.unload(); });
}

void ShowProxyDialog(const Form& mainWindow, Session& s, Host& host) {
    Form dlg("DOWNLOADSERVER");
    dlg.setHost(&host);
    dlg.setFixedDialog(true);
    BuildProxyDialog(dlg, s);
    dlg.centreOver(mainWindow);
    dlg.show(true);
}

}  // namespace data
