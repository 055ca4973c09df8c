// The proxy dialog DOWNLOADSERVER ("代理服务器设置"): address, port, type and an optional login of
// a proxy server, saved to the proxy file "server" of the data folder. Downloads never read that
// file back: saving resets the proxy settings to "no proxy". The password is never written.
#pragma once

#include "data/session.h"
#include "forms/form.h"
#include "forms/host.h"

namespace data {

inline constexpr const char* kProxyFileName = "server";
inline constexpr const char* kProxySavedMessage = "OK,已设置成功";
inline constexpr const char* kProxySaveFailedMessage = "代理服务器设置保存失败";
inline constexpr const char* kProxyAddressMissing = "请设置代理服务器和端口";
inline constexpr const char* kProxyLoginMissing = "请设置用户名和密码";

// Adds the dialog's controls to an empty form and binds its handlers (Load, the two check boxes
// and the two buttons).
void BuildProxyDialog(forms::Form& dlg, Session& s);

// The seven lines of the proxy file as the dialog's fields give them (line 6 always empty).
std::string ProxyFileText(const forms::Form& dlg);

// Shows the dialog modally, centred over the main window; it starts from its designed values every
// time.
void ShowProxyDialog(const forms::Form& mainWindow, Session& s, forms::Host& host);

}  // namespace data
