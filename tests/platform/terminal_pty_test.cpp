// The terminal front end on a pseudo-terminal: refusal of a small screen, a key
// through the decoder, and the terminal given back on a termination request, a
// crash and std::exit.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/terminal.hpp"

namespace platform {
namespace {

constexpr std::string_view kEnterAlternate = "\033[?1049h";
constexpr std::string_view kLeaveAlternate = "\033[?1049l";

struct PtyRun {
  std::string output;
  int status = 0;
  termios modes_after{};
};

// Runs child in a process on a new pseudo-terminal of the given size. Once the child's
// output shows the alternate screen, send is called with the master and the pid.
PtyRun run_on_pty(int columns, int rows, const std::function<int()>& child,
               const std::function<void(int master, pid_t pid)>& send = {}, const char* term = "xterm-256color") {
  winsize size{};
  size.ws_row = std::uint16_t(rows);
  size.ws_col = std::uint16_t(columns);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", term, 1);
    _exit(child());
  }
  PtyRun run;
  if (pid < 0) return run;
  bool sent = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
      char buffer[4096];
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) run.output.append(buffer, std::size_t(n));
    }
    if (!sent && send && run.output.find(kEnterAlternate) != std::string::npos) {
      sent = true;
      send(master, pid);
    }
    if (::waitpid(pid, &run.status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &run.status, 0);
      break;
    }
  }
  ::tcgetattr(master, &run.modes_after);
  ::close(master);
  return run;
}

bool cooked(const termios& t) { return (t.c_lflag & ICANON) && (t.c_lflag & ECHO) && (t.c_lflag & ISIG); }

int open_and_wait_for_a_key() {
  Machine machine;
  auto opening = TerminalFrontEnd::open();
  if (!opening) return report_refused_terminal(opening);
  machine.attach(opening.terminal.get());
  try {
    BiosKey key = machine.keyboard().bios_read();
    return key == keys::F5 ? 5 : 99;
  } catch (const TerminationRequested& request) {
    return 40 + request.signal;
  }
}

// A screen under 80x25 gets the program's message and the sizes; a terminal without
// cursor addressing is told so. Neither is taken over.
TEST(TerminalPty, RefusesASmallScreenAndATerminalWithoutCursorAddressing) {
  struct Case {
    int columns, rows;
    const char* term;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {70, 25, "xterm-256color",
       {"Video must be in 80 column text mode !", "The terminal is 70x25; it needs at least 80x25."}},
      {80, 24, "xterm-256color",
       {"Video must be in 80 column text mode !", "The terminal is 80x24; it needs at least 80x25."}},
      {80, 25, "dumb", {"the terminal type dumb has no cursor addressing"}},
  };
  for (const Case& c : cases) {
    PtyRun run = run_on_pty(c.columns, c.rows, open_and_wait_for_a_key, {}, c.term);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    for (const std::string& line : c.lines) EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(kEnterAlternate), std::string::npos);
  }
}

TEST(TerminalPty, DecodesAKeyAndRestoresTheTerminalAtTheEnd) {
  PtyRun run = run_on_pty(80, 25, open_and_wait_for_a_key, [](int master, pid_t) {
    ssize_t n = ::write(master, "\033[15~", 5);
    (void)n;
  });
  ASSERT_TRUE(WIFEXITED(run.status)) << WTERMSIG(run.status) << testing::PrintToString(run.output);
  EXPECT_EQ(WEXITSTATUS(run.status), 5);
  EXPECT_NE(run.output.find(kLeaveAlternate), std::string::npos);
  EXPECT_TRUE(cooked(run.modes_after));
}

// A resize while the program waits for a key draws the screen again without a key.
TEST(TerminalPty, ResizeRedrawsAtOnce) {
  bool redrawn = false;
  PtyRun run = run_on_pty(80, 25, open_and_wait_for_a_key, [&](int master, pid_t pid) {
    // Let the first drawing finish, then drain it.
    char buffer[4096];
    for (pollfd p{master, POLLIN, 0}; ::poll(&p, 1, 300) > 0;)
      if (::read(master, buffer, sizeof buffer) <= 0) break;
    winsize bigger{};
    bigger.ws_row = 30;
    bigger.ws_col = 100;
    ::ioctl(master, TIOCSWINSZ, &bigger);
    ::kill(pid, SIGWINCH);
    pollfd p{master, POLLIN, 0};
    redrawn = ::poll(&p, 1, 1000) > 0;
    ::kill(pid, SIGTERM);
  });
  EXPECT_TRUE(redrawn);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 40 + SIGTERM);
}

TEST(TerminalPty, TerminationSignalBecomesARequestTheProgramCatches) {
  PtyRun run = run_on_pty(80, 25, open_and_wait_for_a_key, [](int, pid_t pid) { ::kill(pid, SIGTERM); });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 40 + SIGTERM);
  EXPECT_NE(run.output.find(kLeaveAlternate), std::string::npos);
  EXPECT_TRUE(cooked(run.modes_after));
}

TEST(TerminalPty, CrashRestoresTheTerminalAndEndsByTheSignal) {
  PtyRun run = run_on_pty(80, 25, open_and_wait_for_a_key, [](int, pid_t pid) { ::kill(pid, SIGSEGV); });
  ASSERT_TRUE(WIFSIGNALED(run.status));
  EXPECT_EQ(WTERMSIG(run.status), SIGSEGV);
  EXPECT_NE(run.output.find(kLeaveAlternate), std::string::npos);
  EXPECT_TRUE(cooked(run.modes_after));
}

TEST(TerminalPty, ExitWithTheTerminalOpenRestoresIt) {
  PtyRun run = run_on_pty(80, 25, [] {
    auto opening = TerminalFrontEnd::open();
    if (!opening) return 1;
    std::exit(7);
  });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 7);
  EXPECT_NE(run.output.find(kLeaveAlternate), std::string::npos);
  EXPECT_TRUE(cooked(run.modes_after));
}

TEST(TerminalPty, SecondOpenIsRefusedWhileOneHoldsTheTerminal) {
  PtyRun run = run_on_pty(80, 25, [] {
    auto first = TerminalFrontEnd::open();
    auto second = TerminalFrontEnd::open();
    return first && !second && second.refusal == TerminalRefusal::AlreadyOpen ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

}  // namespace
}  // namespace platform
