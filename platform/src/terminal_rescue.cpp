// The one place with mutable namespace-scope state: a signal handler (and an atexit
// hook, which cannot take an argument either) can reach nothing else. It holds only
// what those need: the request flag and the terminal's saved modes with the bytes that
// leave the alternate screen. Everything else lives in the TerminalFrontEnd object.
#include "terminal_rescue.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform::rescue {

namespace {

constexpr std::string_view kDefaultRestore = "\033[0m\033[?25h\033[?1049l";
constexpr std::size_t kRestoreCapacity = 128;

struct Store {
  volatile std::sig_atomic_t armed = 0;
  volatile std::sig_atomic_t request = 0;
  volatile std::sig_atomic_t child_owns_terminal = 0;
  bool exit_hook_registered = false;
  termios saved{};
  char restore[kRestoreCapacity]{};
  std::size_t restore_length = 0;
};

Store store;

// Async-signal-safe: write(2) and tcsetattr(3) only.
void restore_terminal() {
  if (!store.armed) return;
  store.armed = 0;
  ssize_t ignored = ::write(STDOUT_FILENO, store.restore, store.restore_length);
  (void)ignored;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &store.saved);
}

void die_as(int signal_number) {
  restore_terminal();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void on_request(int signal_number) {
  if (signal_number == SIGINT && store.child_owns_terminal) return;
  if (store.request != 0) {
    die_as(signal_number);  // asked twice: the program is not listening
    return;
  }
  store.request = signal_number;
}

void on_crash(int signal_number) { die_as(signal_number); }

void on_exit() { restore_terminal(); }

void copy_restore(std::string_view sequence) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < sequence.size() && n < kRestoreCapacity; ++i) {
    if (sequence[i] == '$' && i + 1 < sequence.size() && sequence[i + 1] == '<') {
      std::size_t end = sequence.find('>', i);  // terminfo padding: no bytes of its own
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    store.restore[n++] = sequence[i];
  }
  store.restore_length = n;
}

}  // namespace

bool arm(const termios& saved) {
  if (store.armed) return false;
  store.saved = saved;
  store.request = 0;
  store.child_owns_terminal = 0;
  copy_restore(kDefaultRestore);
  if (!store.exit_hook_registered) store.exit_hook_registered = std::atexit(on_exit) == 0;
  store.armed = 1;
  return true;
}

void set_restore_sequence(std::string_view sequence) { copy_restore(sequence); }

void install(PreviousActions& previous) {
  std::size_t slot = 0;
  auto set = [&](int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking poll returns EINTR
    ::sigaction(signal_number, &action, &previous[slot++]);
  };
  for (int s : kRequestSignals) set(s, on_request);
  for (int s : kCrashSignals) set(s, on_crash);
}

void uninstall(const PreviousActions& previous) {
  std::size_t slot = 0;
  for (int s : kRequestSignals) ::sigaction(s, &previous[slot++], nullptr);
  for (int s : kCrashSignals) ::sigaction(s, &previous[slot++], nullptr);
}

void disarm() {
  store.armed = 0;
  store.request = 0;
}

int requested_signal() { return store.request; }

void set_child_owns_terminal(bool owns) { store.child_owns_terminal = owns ? 1 : 0; }

}  // namespace platform::rescue
