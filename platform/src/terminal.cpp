// The terminal front end: the cell screen drawn with ncursesw, keys read from stdin.
#include "platform/terminal.hpp"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#define NCURSES_NOMACROS  // timeout(), erase() ... as functions, not macros over our names
#include <curses.h>

#include "platform/code_page.hpp"
#include "terminal_rescue.hpp"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollPresentInterval = std::chrono::milliseconds(20);
constexpr int kIdleWakeMs = 250;  // a blocked read looks at the signal flag this often
constexpr std::size_t kReadChunk = 256;
constexpr int kDosToCurses[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

static_assert(std::tuple_size_v<rescue::PreviousActions> == 9, "terminal.hpp keeps one slot per handled signal");

bool utf8_locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void choose_utf8_locale() {
  std::setlocale(LC_CTYPE, "");
  if (!utf8_locale()) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Rows and columns of the terminal on stdout, 0 when it will not say.
void window_size(int& rows, int& columns) {
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) {
    rows = ws.ws_row;
    columns = ws.ws_col;
  } else {
    rows = columns = 0;
  }
}

std::string terminfo_string(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// Pair numbers put foreground 7 on background 0 at pair 0, the terminal's default pair.
short pair_number(int foreground, int background, int colours) {
  return short(background * colours + (foreground ^ 7));
}

TerminalOpening refused(TerminalRefusal why, std::string detail) {
  TerminalOpening opening;
  opening.refusal = why;
  opening.detail = std::move(detail);
  return opening;
}

std::string size_found(int rows, int columns) {
  return "The terminal is " + std::to_string(columns) + "x" + std::to_string(rows) + "; it needs at least " +
         std::to_string(kColumns) + "x" + std::to_string(kRows) + ".";
}

std::string term_name() {
  const char* term = std::getenv("TERM");
  return term && *term ? term : "(unset)";
}

}  // namespace

int report_refused_terminal(const TerminalOpening& opening) {
  if (opening.refusal == TerminalRefusal::TooSmall) std::cerr << "Video must be in 80 column text mode !\n";
  std::cerr << opening.detail << std::endl;
  return 1;
}

TerminalOpening TerminalFrontEnd::open(TerminalOptions options) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    return refused(TerminalRefusal::NotATerminal, "standard input and output must be a terminal");
  }
  int rows = 0, columns = 0;
  window_size(rows, columns);
  if (rows > 0 && columns > 0 && (rows < kRows || columns < kColumns)) {
    return refused(TerminalRefusal::TooSmall, size_found(rows, columns));
  }
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
    return refused(TerminalRefusal::NotATerminal, std::string("cannot read the terminal modes: ") + std::strerror(errno));
  }
  if (!rescue::arm(saved)) return refused(TerminalRefusal::AlreadyOpen, "the terminal is already in use");

  rescue::PreviousActions previous{};
  rescue::install(previous);  // before newterm, so that ncurses leaves these signals to us
  choose_utf8_locale();
  screen* s = newterm(nullptr, stdout, stdin);
  if (s == nullptr) {
    rescue::uninstall(previous);
    rescue::disarm();
    return refused(TerminalRefusal::CursesFailed, "cannot use the terminal type " + term_name());
  }
  set_term(s);
  // The cell screen needs cursor addressing; a dumb terminal has none.
  const char* cup = tigetstr(const_cast<char*>("cup"));
  if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(s);
    rescue::uninstall(previous);
    rescue::disarm();
    return refused(TerminalRefusal::NoCursorAddressing,
                   "the terminal type " + term_name() + " has no cursor addressing; a full-screen terminal is needed");
  }
  std::unique_ptr<TerminalFrontEnd> front_end(new TerminalFrontEnd(options, s));
  front_end->previous_actions_ = previous;
  if (front_end->rows_ < kRows || front_end->columns_ < kColumns) {
    // the destructor restores the terminal
    return refused(TerminalRefusal::TooSmall, size_found(front_end->rows_, front_end->columns_));
  }
  TerminalOpening opening;
  opening.terminal = std::move(front_end);
  return opening;
}

TerminalFrontEnd::TerminalFrontEnd(TerminalOptions options, screen* curses_screen)
    : options_(options), screen_(curses_screen) {
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded from the bytes (KeyDecoder)
  meta(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  // Raw bytes in: no CR to LF mapping, no flow control, all eight bits.
  termios modes{};
  if (::tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~tcflag_t(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  def_prog_mode();
  rescue::set_restore_sequence(terminfo_string("sgr0") + terminfo_string("cnorm") + terminfo_string("rmcup"));
  set_up_colours();
  getmaxyx(stdscr, rows_, columns_);
  erase();
  wnoutrefresh(stdscr);
  doupdate();
}

TerminalFrontEnd::~TerminalFrontEnd() {
  if (!suspended_) endwin();
  delscreen(screen_);
  rescue::uninstall(previous_actions_);
  rescue::disarm();
}

void TerminalFrontEnd::set_up_colours() {
  if (!has_colors() || start_color() == ERR) return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  const int colours = (COLORS >= 16 && COLOR_PAIRS >= 16 * 8) ? 16 : 8;
  if (COLOR_PAIRS < colours * 8) return;
  palette_ = colours == 16 ? Palette::Colours16 : Palette::Bold8;
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < colours; ++foreground) {
      const short pair = pair_number(foreground, background, colours);
      if (pair == 0) continue;
      init_pair(pair, short(kDosToCurses[foreground & 7] + (foreground & 8)), short(kDosToCurses[background]));
    }
  }
}

void TerminalFrontEnd::throw_if_terminated() const {
  if (int s = rescue::requested_signal(); s != 0) throw TerminationRequested(s);
  if (input_closed_) throw TerminationRequested(0);
}

bool TerminalFrontEnd::termination_requested() const { return rescue::requested_signal() != 0 || input_closed_; }

int TerminalFrontEnd::termination_signal() const { return rescue::requested_signal(); }

bool TerminalFrontEnd::deliver(Keyboard& keyboard) {
  bool any = false;
  while (auto decoded = decoder_.next()) {
    if (decoded->ignored) continue;
    keyboard.press(decoded->key);
    any = true;
  }
  return any;
}

// Reads what stdin holds, waiting up to wait_ms for the first byte. Returns whether a
// key was delivered.
bool TerminalFrontEnd::read_keys(Keyboard& keyboard, int wait_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int timeout = wait_ms;
  for (;;) {
    int ready = ::poll(&input, 1, timeout);
    if (ready < 0 && errno == EINTR) break;
    if (ready == 0) break;
    std::uint8_t bytes[kReadChunk];
    ssize_t n = ready < 0 ? -1 : ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) break;
    if (n <= 0) {
      input_closed_ = true;  // the terminal has gone
      throw_if_terminated();
    }
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(bytes[i]);
    timeout = 0;
  }
  const auto now = Clock::now();
  if (!decoder_.holding()) {
    holding_since_ = {};
  } else if (holding_since_ == Clock::time_point{}) {
    holding_since_ = now;
  } else if (now - holding_since_ >= std::chrono::milliseconds(options_.escape_timeout_ms)) {
    decoder_.timeout();
    holding_since_ = {};
  }
  return deliver(keyboard);
}

int TerminalFrontEnd::read_wait_ms(int limit_ms) const {
  if (!decoder_.holding()) return limit_ms;
  const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - holding_since_);
  return std::clamp(options_.escape_timeout_ms - int(held.count()), 0, limit_ms);
}

bool TerminalFrontEnd::blocking_read(Keyboard& keyboard, int limit_ms) {
  const bool delivered = read_keys(keyboard, read_wait_ms(limit_ms));
  throw_if_terminated();
  // A resize interrupts the wait (SIGWINCH) or is seen at the next wake: drawn at once.
  if (machine_ && !suspended_ && size_changed()) present(*machine_);
  return delivered;
}

void TerminalFrontEnd::pump(Keyboard& keyboard, bool wait) {
  throw_if_terminated();
  if (machine_ && !suspended_ && (wait || Clock::now() - last_present_ >= kPollPresentInterval)) present(*machine_);
  bool delivered = read_keys(keyboard, 0);
  while (wait && !delivered) delivered = blocking_read(keyboard, kIdleWakeMs);
}

void TerminalFrontEnd::pump_for(Keyboard& keyboard, std::chrono::milliseconds limit) {
  throw_if_terminated();
  if (machine_ && !suspended_ && Clock::now() - last_present_ >= kPollPresentInterval) present(*machine_);
  blocking_read(keyboard, int(std::clamp<long long>(limit.count(), 0, kIdleWakeMs)));
}

bool TerminalFrontEnd::size_changed() const {
  int rows = 0, columns = 0;
  window_size(rows, columns);
  return rows > 0 && columns > 0 && (rows != rows_ || columns != columns_);
}

void TerminalFrontEnd::check_size() {
  int rows = 0, columns = 0;
  window_size(rows, columns);
  if (rows <= 0 || columns <= 0 || (rows == rows_ && columns == columns_)) return;
  resize_term(rows, columns);
  rows_ = rows;
  columns_ = columns;
  invalidate();
}

void TerminalFrontEnd::invalidate() {
  drawn_.fill(Drawn{});
  cursor_state_ = -1;
  erase();
  clearok(curscr, TRUE);
}

void TerminalFrontEnd::draw_cell(int row, int column, ScreenCell cell, AttributeSet set) {
  const CellStyle style = cell_style(cell.attribute, set);
  attr_t attributes = A_NORMAL;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.underline) attributes |= A_UNDERLINE;
  short pair = 0;
  if (set == AttributeSet::Monochrome || palette_ == Palette::None) {
    if (style.foreground & 8) attributes |= A_BOLD;
  } else if (palette_ == Palette::Colours16) {
    pair = pair_number(style.foreground, style.background, 16);
  } else {
    pair = pair_number(style.foreground & 7, style.background, 8);
    if (style.foreground & 8) attributes |= A_BOLD;
  }
  wchar_t text[2] = {L' ', L'\0'};
  if (!style.invisible) {
    text[0] = wchar_t(set == AttributeSet::Pc98 ? pc98_to_unicode(cell.character) : cp437_to_unicode(cell.character));
  }
  cchar_t glyph{};
  setcchar(&glyph, text, attributes, pair, nullptr);
  mvwadd_wch(stdscr, row, column, &glyph);
}

void TerminalFrontEnd::present(const Machine& machine) {
  if (suspended_) return;
  check_size();
  const AttributeSet set = attribute_set_of(machine);
  if (set != drawn_set_) {
    drawn_set_ = set;
    invalidate();
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const ScreenCell cell = machine.screen_cell(row, column);
      Drawn& drawn = drawn_[row * kColumns + column];
      if (drawn.valid && drawn.character == cell.character && drawn.attribute == cell.attribute) continue;
      draw_cell(row, column, cell, set);
      drawn = Drawn{cell.character, cell.attribute, true};
    }
  }
  const int cursor = machine.cursor_visible() ? 1 : 0;
  if (cursor) wmove(stdscr, machine.cursor_row(), machine.cursor_column());
  if (cursor != cursor_state_) {
    curs_set(cursor);
    cursor_state_ = cursor;
  }
  wnoutrefresh(stdscr);
  doupdate();
  last_present_ = Clock::now();
}

void TerminalFrontEnd::bell() { beep(); }

void TerminalFrontEnd::pause(const Machine& machine, int ms) {
  throw_if_terminated();
  present(machine);
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    ::poll(nullptr, 0, int(std::min<long long>(left + 1, kIdleWakeMs)));  // a signal wakes it early
    throw_if_terminated();
  }
}

void TerminalFrontEnd::suspend() {
  if (suspended_) return;
  rescue::set_child_owns_terminal(true);
  endwin();
  suspended_ = true;
}

void TerminalFrontEnd::resume() {
  if (!suspended_) return;
  suspended_ = false;
  reset_prog_mode();
  rescue::set_child_owns_terminal(false);
  invalidate();
  if (machine_) {
    present(*machine_);
  } else {
    refresh();
  }
}

}  // namespace platform
