// Runs work in a child process that is killed just before its n-th file step (see
// platform::setFileStepHook), as a program stopped at that moment would be.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/files.h"

namespace testing_support {

inline int fileStepsLeft = 0;

// True when the child was killed; false when the work ended before its n-th step (n from 0).
inline bool killedAtFileStep(int n, const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        fileStepsLeft = n;
        platform::setFileStepHook([] {
            if (fileStepsLeft-- == 0) ::kill(::getpid(), SIGKILL);
        });
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testing_support
