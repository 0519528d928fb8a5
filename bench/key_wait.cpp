// The processor time a program takes while it waits at an operation prompt: each
// program runs on the simulator in a pseudo-terminal of 80x25, is sent P and, once
// "Ready to program (Y/<CR>)?" shows, left at that prompt for 10 s. One program for
// each form of key wait (the sampling button test with the keyboard polled by the
// screen, the filtered key loop, press and release, the sampling wrapper). Target:
// under 0.2 s of processor time in the 10 s.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kIdle{10};

// A program on a pseudo-terminal, its output read and kept as text without escape sequences.
class Pane {
 public:
  Pane(const std::string& program, const fs::path& directory) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = ::forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(directory.c_str()) != 0) ::_exit(127);
      ::setenv("TERM", "xterm", 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Pane() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) ::close(fd_);
  }
  bool started() const { return pid_ > 0; }

  // Reads output until text shows or the time is up.
  bool wait_for(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      if (seen_.find(text) != std::string::npos) return true;
      drain(50);
    }
    return seen_.find(text) != std::string::npos;
  }
  // Reads output for the given time (a program whose output is not read would block).
  void drain_for(std::chrono::milliseconds time) {
    const auto end = Clock::now() + time;
    while (Clock::now() < end) drain(100);
  }
  void send(const std::string& keys) { [[maybe_unused]] auto n = ::write(fd_, keys.data(), keys.size()); }

  // User and system time of the process so far, in seconds.
  std::optional<double> cpu_seconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) utime = std::stoull(field);
      if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
  }

 private:
  void drain(int wait_ms) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, wait_ms) <= 0) return;
    char bytes[4096];
    const ssize_t n = ::read(fd_, bytes, sizeof bytes);
    for (ssize_t i = 0; i < n; ++i) keep(bytes[i]);
  }
  // Drops CSI and other escape sequences; keeps the characters drawn.
  void keep(char c) {
    switch (escape_) {
      case Escape::None:
        if (c == '\x1b') escape_ = Escape::Start;
        else seen_ += c;
        return;
      case Escape::Start:
        escape_ = c == '[' ? Escape::Csi : c == '(' || c == ')' ? Escape::Charset : Escape::None;
        return;
      case Escape::Charset:
        escape_ = Escape::None;
        return;
      case Escape::Csi:
        if (c >= 0x40 && c <= 0x7E) escape_ = Escape::None;
        return;
    }
  }

  enum class Escape { None, Start, Csi, Charset };
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string seen_;
  Escape escape_ = Escape::None;
};

void IdleAtProgramPrompt(benchmark::State& state, const char* program) {
  const fs::path directory = fs::temp_directory_path() / ("bench-key-wait-" + std::to_string(::getpid()));
  fs::create_directories(directory);
  double cpu = 0;
  for (auto _ : state) {
    Pane pane(program, directory);
    if (!pane.started() || !pane.wait_for("Select function ?", std::chrono::seconds(30))) {
      state.SkipWithError("the main screen never showed");
      break;
    }
    pane.send("P");
    if (!pane.wait_for("Ready to program (Y/<CR>)?", std::chrono::seconds(30))) {
      state.SkipWithError("the program prompt never showed");
      break;
    }
    pane.drain_for(std::chrono::milliseconds(500));
    const auto before = pane.cpu_seconds();
    const auto begin = Clock::now();
    pane.drain_for(kIdle);
    const auto after = pane.cpu_seconds();
    const std::chrono::duration<double> took = Clock::now() - begin;
    if (!before || !after) {
      state.SkipWithError("no processor time in /proc");
      break;
    }
    cpu = *after - *before;
    state.SetIterationTime(took.count());
  }
  fs::remove_all(directory);
  state.counters["cpu_s_in_10s"] = cpu;
  state.counters["core_share"] = cpu / double(kIdle.count());
  state.counters["PASS"] = cpu < 0.2 ? 1 : 0;
}

BENCHMARK_CAPTURE(IdleAtProgramPrompt, eprom32_sampling_button, KEY_WAIT_BIN "/eprom-32pin")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleAtProgramPrompt, gal22v10_filtered_key_loop, KEY_WAIT_BIN "/gal22v10-pld")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleAtProgramPrompt, max5000_press_and_release, KEY_WAIT_BIN "/max5000-cpld")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleAtProgramPrompt, cop87l_waitbutton, KEY_WAIT_BIN "/cop87l-mcu")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
