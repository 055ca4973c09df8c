// A program with the full main window, driven through the scripted host.
#pragma once

#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/program.h"
#include "scripted_host.h"

namespace app_test {

struct ProgramTest : ::testing::Test {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent-program-folder"};
    forms::Form& f = prog.form1;

    template <class T>
    T& get(const std::string& name, int index = -1) {
        return f.get<T>(name, index);
    }
    forms::Control& at(const std::string& name, int index = -1) { return f.control(name, index); }
};

}  // namespace app_test
