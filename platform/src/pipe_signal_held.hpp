#pragma once
// SIGPIPE held back while writing to a pipe or FIFO whose reader may have gone, so that
// a closed reader is the EPIPE of the write and never ends the program.

#include <pthread.h>
#include <signal.h>
#include <time.h>

namespace platform {

class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigset_t pipe = pipe_set();
    sigpending(&pending_before_);
    pthread_sigmask(SIG_BLOCK, &pipe, &old_);
  }
  ~PipeSignalHeld() {
    // A SIGPIPE that our writes raised is taken here; one pending before is left.
    if (!sigismember(&pending_before_, SIGPIPE)) {
      sigset_t pipe = pipe_set(), now;
      sigpending(&now);
      if (sigismember(&now, SIGPIPE)) {
        const timespec zero{0, 0};
        sigtimedwait(&pipe, nullptr, &zero);
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  static sigset_t pipe_set() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    return pipe;
  }
  sigset_t old_{}, pending_before_{};
};

}  // namespace platform
