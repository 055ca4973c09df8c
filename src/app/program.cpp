#include "app/program.h"

namespace app {

Program::Program(forms::Host& h, std::filesystem::path programFolder) : host(h) {
    session.programFolder = std::move(programFolder);
    form1.setHost(&host);
}

}  // namespace app
