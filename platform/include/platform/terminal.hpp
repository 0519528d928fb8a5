#pragma once
// The front end on a real terminal (ncursesw): the 80x25 cell screen on the alternate
// screen, keys in raw mode decoded to BIOS values, the terminal restored on every exit.
//
//   platform::Machine machine;
//   auto opening = platform::TerminalFrontEnd::open();
//   if (!opening) return platform::report_refused_terminal(opening);  // prints, returns 1
//   machine.attach(opening.terminal.get());
//   try { run(machine); } catch (const platform::TerminationRequested&) { quit(machine); }
//
// SIGINT, SIGTERM and SIGHUP only raise a flag; the next pump throws
// TerminationRequested (and keeps throwing while the request stands), and
// termination_requested() reads the flag. A second such signal before the program
// has ended restores the terminal and ends the process at once. A crash (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT) or std::exit restores the terminal too.

#include <array>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>

#include "platform/cell_style.hpp"
#include "platform/front_end.hpp"
#include "platform/key_decoder.hpp"
#include "platform/machine.hpp"

struct screen;  // ncurses' SCREEN

namespace platform {

struct TerminalOptions {
  // How long an ESC waits for the rest of a key sequence before it counts as Esc.
  int escape_timeout_ms = 100;
};

enum class TerminalRefusal { None, NotATerminal, TooSmall, NoCursorAddressing, AlreadyOpen, CursesFailed };

class TerminalFrontEnd;

struct TerminalOpening {
  std::unique_ptr<TerminalFrontEnd> terminal;  // empty when refused
  TerminalRefusal refusal = TerminalRefusal::None;
  std::string detail;
  explicit operator bool() const { return terminal != nullptr; }
};

// Prints why the terminal was refused on standard error - for a terminal under 80x25
// "Video must be in 80 column text mode !" and a line with the size found and the size
// needed - and returns the exit code, 1.
int report_refused_terminal(const TerminalOpening& opening);

class TerminalFrontEnd final : public FrontEnd {
 public:
  // Takes stdin and stdout, which must be a terminal of at least 80x25 with cursor
  // addressing (TERM=dumb is refused); one at a time.
  static TerminalOpening open(TerminalOptions options = {});
  ~TerminalFrontEnd() override;
  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  // Draws the attached machine before it blocks; a poll draws at most every 20 ms.
  void pump(Keyboard& keyboard, bool wait) override;
  // Blocks in poll() on stdin for up to limit (a key or a signal ends it early).
  void pump_for(Keyboard& keyboard, std::chrono::milliseconds limit) override;
  // Draws only the cells that changed since the last present, then the cursor.
  void present(const Machine& machine) override;
  void bell() override;
  void pause(const Machine& machine, int ms) override;
  // endwin() for a child program, and back to raw mode with the screen redrawn.
  // SIGINT while suspended belongs to the child and raises no request.
  void suspend() override;
  void resume() override;
  void attached(const Machine* machine) override { machine_ = machine; }
  // Also true once stdin has closed (the terminal hung up), with signal 0.
  bool termination_requested() const override;
  int termination_signal() const;

 private:
  enum class Palette { None, Bold8, Colours16 };
  struct Drawn {
    std::uint8_t character = 0;
    std::uint8_t attribute = 0;
    bool valid = false;
  };

  TerminalFrontEnd(TerminalOptions options, screen* curses_screen);
  void set_up_colours();
  void throw_if_terminated() const;
  bool read_keys(Keyboard& keyboard, int wait_ms);
  // Up to limit_ms, less while an ESC waits for the rest of its sequence.
  int read_wait_ms(int limit_ms) const;
  // One read that may block, then the termination and resize checks.
  bool blocking_read(Keyboard& keyboard, int limit_ms);
  bool deliver(Keyboard& keyboard);
  void check_size();
  bool size_changed() const;
  void draw_cell(int row, int column, ScreenCell cell, AttributeSet set);
  void invalidate();

  TerminalOptions options_;
  screen* screen_;
  const Machine* machine_ = nullptr;
  KeyDecoder decoder_;
  Palette palette_ = Palette::None;
  AttributeSet drawn_set_ = AttributeSet::Colour;
  std::array<Drawn, kRows * kColumns> drawn_{};
  int cursor_state_ = -1;  // curs_set value last given
  int rows_ = 0, columns_ = 0;
  std::chrono::steady_clock::time_point last_present_{};
  std::chrono::steady_clock::time_point holding_since_{};
  bool suspended_ = false;
  bool input_closed_ = false;
  std::array<struct sigaction, 9> previous_actions_{};
};

}  // namespace platform
