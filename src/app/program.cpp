/*
 * Builds the program: records its folder, hands Form1 the host, then builds Form1.
 */
#include "app/program.h"

#include "app/form1.h"

namespace app {

Program::Program(forms::Host& h, std::filesystem::path programFolder) : host(h) {
    session.programFolder = std::move(programFolder);
    form1.setHost(&host);
    buildForm1(*this);
}

}  // namespace app
