// Runs work in a child process that is killed just before its n-th file step (see
// platform::setFileStepHook), as a program stopped at that moment would be, or held there while
// this process does something else.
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

inline int holdSignal = -1, holdRelease = -1;

// Runs work in a child process that waits just before its n-th file step (n from 0) until
// whileHeld, run in this process meanwhile, has returned; then the child goes on to its end.
// True when the child was held; false when the work ended before its n-th step.
inline bool heldAtFileStep(int n, const std::function<void()>& work, const std::function<void()>& whileHeld) {
    int held[2], release[2];
    if (::pipe(held) != 0) return false;
    if (::pipe(release) != 0) {
        ::close(held[0]);
        ::close(held[1]);
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(held[0]);
        ::close(release[1]);
        fileStepsLeft = n;
        holdSignal = held[1];
        holdRelease = release[0];
        platform::setFileStepHook([] {
            if (fileStepsLeft-- != 0) return;
            char c = 'h';
            if (::write(holdSignal, &c, 1) == 1) (void)!::read(holdRelease, &c, 1);
        });
        work();
        ::_exit(0);
    }
    ::close(held[1]);
    ::close(release[0]);
    char c = 0;
    const bool wasHeld = ::read(held[0], &c, 1) == 1;  // end of file: the child ended unheld
    if (wasHeld) whileHeld();
    ::close(release[1]);
    ::close(held[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return wasHeld;
}

}  // namespace testing_support
