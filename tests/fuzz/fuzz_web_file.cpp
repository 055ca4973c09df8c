// A local or downloaded HTML page shown in the web view and tested for the page of further software.
#include "app/navigation.h"
#include "forms/form.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    forms::Form form("Form1");
    auto& view = form.add<forms::WebView>("webr1");
    app::loadWebFile(view, (fuzzinput::folderWithFile("allsoft.htm", bytes) / "allsoft.htm").string());
    app::isSoftwarePage(view.html());
    app::isSoftwarePage(bytes);
    return 0;
}
