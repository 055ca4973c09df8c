// The one codec between the program's UTF-8 and the GBK (code page 936) bytes of its files.
#pragma once

#include <string>

namespace platform {

// UTF-8 -> GBK bytes. A character GBK cannot hold becomes "?".
std::string toGbk(const std::string& utf8);
// GBK bytes -> UTF-8. A byte sequence that is not GBK becomes "?" per byte.
std::string fromGbk(const std::string& gbk);

}  // namespace platform
