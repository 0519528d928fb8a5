// The four-socket screens of peel22cv10 and peel18cv8: each asks, runs its operations
// on all four sockets and shows one result a socket under the socket header.

#include "peel_family/screens.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "pld_gang_screens/four_columns.hpp"

namespace peel_family {

namespace {

using operations::Desk;
using operations::OperationScreen;
using operations::StepText;
using peel::SocketRecord;
namespace gang = pld_gang_screens;

constexpr int kColumnWidth = 19;

bool cv8(const Run& r) { return r.kind() == peel::Program::Cv8; }
const gang::ErrorForm& errors(const Run& r) { return cv8(r) ? gang::kCv8Errors : gang::kCv10Errors; }

// The sockets that failed a step of the auto sequence, with the report of their failure.
struct Marks {
  std::array<bool, peel::kSockets> failed{};
  std::array<SocketRecord, peel::kSockets> record{};
};

struct Steps {
  Run& run;
  OperationScreen& screen;
  peel::Layout layout;

  console::Console& console() { return screen.console(); }
  peel::GangDriver& driver() { return run.module.driver(); }
  const SocketRecord& record(int s) { return driver().records()[std::size_t(s)]; }

  // The step's text blinking on row 12 while `op` runs.
  void step(const char* text, int column, const std::function<void()>& op) {
    console().clscrn(gang::kStepRow, column, gang::kStepRow, screen.window().last_column());
    screen.running(gang::kStepRow, column, StepText{text});
    op();
    screen.finished(gang::kStepRow, column, StepText{text});
  }

  void clear_column(int s) {
    const int c = gang::kColumns.column(s);
    console().clscrn(gang::kResultRow, c, gang::kResultRow + 2, c + kColumnWidth - 1);
  }

  // Socket columns: the report of a failed socket (a marked socket's earlier one), else
  // the OK text; `check` tells whether the step left a failure in the record. Returns
  // the sockets that passed, none of them marked.
  int results(const char* ok, bool check, Marks* marks, const char* error_text = nullptr) {
    int passed = 0;
    for (int s = 0; s < peel::kSockets; ++s) {
      clear_column(s);
      const int column = gang::kColumns.column(s);
      const bool earlier = marks && marks->failed[std::size_t(s)];
      const bool failed = earlier || (check && record(s).fail);
      if (!failed) {
        screen.put(gang::kResultRow, column, ok, gang::kFinished);
        ++passed;
        continue;
      }
      if (marks && !earlier) {
        marks->failed[std::size_t(s)] = true;
        marks->record[std::size_t(s)] = record(s);
      }
      if (error_text) screen.put(gang::kResultRow, column, error_text, gang::kError);
      else gang::show_error(console(), gang::kResultRow, column, earlier ? marks->record[std::size_t(s)] : record(s),
                            errors(run));
    }
    return passed;
  }

  // The end of a screen: the success signal when any socket passed, else errbeep
  // (peel18cv8: the LED for any pass and always one BEL).
  void signal(int passed) {
    if (cv8(run)) {
      if (passed > 0) screen.desk().device.ledon();
      screen.bel();
      return;
    }
    if (passed > 0) screen.success();
    else screen.errbeep();
  }
};

using StepsFn = void (*)(Steps&);

// The frame of a screen, its header and its steps on the selected type.
void screen(Desk& desk, Run& run, const operations::WindowDesc& window, const char* title, const char* prompt,
            bool header, StepsFn body) {
  gang::prompt_loop(desk, window, title, prompt, [&](OperationScreen& s) {
    const std::optional<peel::Layout> layout = run.layout();
    if (!layout) return;
    if (header) gang::socket_header(s.console());
    Steps steps{run, s, *layout};
    body(steps);
  });
}

const char* title(const Run& r, const char* cv10, const char* cv8_title) { return cv8(r) ? cv8_title : cv10; }

void prog_manu(Desk& desk, Run& run) {
  screen(desk, run, operations::full_width(), "   PROGRAM :", "Ready to program (Y/<CR>)? ", true, [](Steps& st) {
    const peel::Layout& l = st.layout;
    if (cv8(st.run)) st.run.copy_in();
    st.step("Programming array fuses now...", 1, [&] { st.driver().program(l); });
    st.run.copy_in();
    st.step(cv8(st.run) ? "Verifying array fuses now...  " : "Verifying array fuses now...", 1,
            [&] { st.driver().verify(l); });
    st.signal(st.results("OK ! ", true, nullptr));
  });
}

void verify_manu(Desk& desk, Run& run) {
  screen(desk, run, operations::full_width(), title(run, "  VERIFY with buffer : ", "   VERIFY with buffer :"),
         "Ready to verify (Y/<CR>)? ", true, [](Steps& st) {
           st.run.copy_in();
           st.step("Verifying array fuses now...", 1, [&] { st.driver().verify(st.layout); });
           st.signal(st.results(cv8(st.run) ? "OK ! " : "Verify OK . ", true, nullptr));
         });
}

void blank_manu(Desk& desk, Run& run) {
  screen(desk, run, operations::full_width(), title(run, " BLANK CHECK device : ", "   BLANK CHECK device :"),
         "Ready to check (Y/<CR>)? ", true, [](Steps& st) {
           st.run.copy_in();
           st.step("Blank checking array fuses now...", 1, [&] { st.driver().blank(st.layout, false); });
           st.signal(st.results(cv8(st.run) ? "OK ! " : "Blank OK . ", true, nullptr));
         });
}

void read_manu(Desk& desk, Run& run) {
  const bool right = cv8(run);
  screen(desk, run, right ? operations::upper_right(10, 23) : operations::full_width(),
         title(run, " READ TO BUFFER : ", "   READ to buffer :"), "Ready to read (Y/<CR>)? ", false, [](Steps& st) {
           const int column = st.screen.window().first_column();
           if (cv8(st.run)) st.run.copy_in();
           st.step("Reading array fuses now...", column, [&] { st.driver().read(st.layout, 1); });
           st.run.copy_back();
           st.screen.put(13, column, cv8(st.run) ? " OK ! " : "Read completed . ", gang::kFinished);
           st.screen.success();
           st.run.program.zones().change_flag = 1;
           st.screen.desk().refresh_panel();
         });
}

// peel22cv10: "OK ! " or "ERROR ! " in the socket columns. peel18cv8: one line a socket
// in the right half, from `first_row` two rows apart.
void socket_lines(Steps& st, int first_row, const std::function<bool(int)>& ok) {
  for (int s = 0; s < peel::kSockets; ++s) {
    const bool good = ok(s);
    char text[24];
    std::snprintf(text, sizeof text, good ? "#%d.  OK !" : "#%d.  Error !", s + 1);
    const int row = first_row + 2 * (s + 1);
    if (!good) st.console().put_color(row, 42, row, 54, gang::kError.colour);
    st.screen.put(row, 42, text, good ? gang::kFinished : gang::kError);
  }
  st.screen.bel();
}

void security_manu(Desk& desk, Run& run) {
  if (cv8(run)) {
    screen(desk, run, operations::upper_right(10, 23), "   SECURITY fuse blow :", "Ready to blow (Y/<CR>)? ", false,
           [](Steps& st) {
             st.step("Security fuse blow now ...", 41, [&] {
               st.driver().secure(st.layout);
               st.driver().verify(st.layout);
             });
             // A secured part no longer reads back the map.
             socket_lines(st, 12, [&](int s) { return st.record(s).fail; });
           });
    return;
  }
  screen(desk, run, operations::full_width(), "  SECURITY fuse blow : ", "Ready to blow (Y/<CR>)? ", true,
         [](Steps& st) {
           st.step("Security fuse blow now...", 1, [&] { st.driver().secure(st.layout); });
           st.signal(st.results("OK ! ", true, nullptr, "ERROR ! "));
         });
}

void erase_manu(Desk& desk, Run& run) {
  if (cv8(run)) {
    screen(desk, run, operations::upper_right(10, 23), "   ERASE fuses :", "Ready to erase (Y/<CR>)? ", false,
           [](Steps& st) {
             st.step("Erasing array fuses now...", 41, [&] {
               st.driver().erase(st.layout);
               st.driver().blank(st.layout, false);
             });
             socket_lines(st, 13, [&](int s) { return !st.record(s).fail; });
           });
    return;
  }
  screen(desk, run, operations::full_width(), " ERASE array fuse : ", "Ready to erase (Y/<CR>)? ", true,
         [](Steps& st) {
           st.run.copy_in();
           st.step("Erasing array fuse now...", 1, [&] {
             st.driver().erase(st.layout);
             st.driver().blank(st.layout, false);
           });
           st.signal(st.results("OK ! ", true, nullptr, "ERROR ! "));
         });
}

// Erase, blank check, program, verify, security: each step runs while the one before
// passed a socket; a socket that failed a step keeps its report at every later step.
void auto_manu(Desk& desk, Run& run) {
  screen(desk, run, operations::full_width(), title(run, "  AUTO : ", "   AUTO :"), "Ready to start (Y/<CR>)? ", true,
         [](Steps& st) {
           const peel::Layout& l = st.layout;
           const bool v8 = cv8(st.run);
           Marks marks;
           auto stop = [&st](int passed) {
             if (passed == 0) st.screen.errbeep();
             return passed == 0;
           };
           if (!v8) st.run.copy_in();
           st.step("Erasing array fuses now...", 1, [&] { st.driver().erase(l); });
           st.run.copy_in();
           st.step("Blank checking array fuses now...", 1, [&] { st.driver().blank(l, false); });
           if (v8) st.run.copy_in();
           if (stop(st.results(v8 ? "OK ! " : "Blank OK . ", true, &marks))) return;
           if (v8) st.run.copy_in();
           st.step("Programming array fuses now...", 1, [&] { st.driver().program(l); });
           if (stop(st.results(v8 ? "OK ! " : "Program complete . ", false, &marks))) return;
           st.run.copy_in();
           st.step("Verifying array fuses now...", 1, [&] { st.driver().verify(l); });
           if (stop(st.results(v8 ? "OK ! " : "Verify OK . ", true, &marks))) return;
           if (v8) {
             st.step("Security fuse blow now...", 1, [&] {
               st.driver().secure(l);
               st.driver().verify(l);
             });
             int secured = 0;
             for (int s = 0; s < peel::kSockets; ++s) {
               st.clear_column(s);
               const bool good = st.record(s).fail && !marks.failed[std::size_t(s)];
               secured += good;
               st.screen.put(gang::kResultRow, gang::kColumns.column(s), good ? "OK ! " : "Error ! ",
                             good ? gang::kFinished : gang::kError);
             }
             if (stop(secured)) return;
             st.screen.success();
             return;
           }
           st.step("Security fuses blow now...", 1, [&] { st.driver().secure(l); });
           if (stop(st.results("Security OK . ", true, &marks))) return;
           st.screen.success();
         });
}

}  // namespace

std::optional<peel::Layout> Run::layout() const {
  const auto tables = peel::type_tables(kind());
  return peel::selected_layout(kind(), tables, program.selection());
}

void Run::copy_in() {
  const std::uint32_t n = cv8(*this) ? peel::kCv8CopyBytes : peel::kImageBytes;
  const auto from = program.buffers().main.bytes(0, n);
  const auto to = program.buffers().second.bytes(0, n);
  std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

void Run::copy_back() {
  const std::uint32_t n = cv8(*this) ? peel::kCv8CopyBytes : peel::kImageBytes;
  const auto from = program.buffers().second.bytes(0, n);
  const auto to = program.buffers().main.bytes(0, n);
  std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

operations::ScreenSet peel_screens(std::function<Run*()> run) {
  using operations::Screen;
  operations::ScreenSet set;
  set.name = "four-socket PEEL";
  auto entry = [&](Screen screen, void (*menu)(Desk&, Run&)) {
    operations::ScreenEntry e;
    e.screen = screen;
    e.flow = operations::Flow::Own;
    e.own = [run, menu](Desk& d) {
      if (Run* r = run()) menu(d, *r);
    };
    set.screens.push_back(std::move(e));
  };
  entry(Screen::Program, prog_manu);
  entry(Screen::Read, read_manu);
  entry(Screen::Auto, auto_manu);
  entry(Screen::Verify, verify_manu);
  entry(Screen::Blank, blank_manu);
  entry(Screen::Erase, erase_manu);
  entry(Screen::Security, security_manu);
  entry(Screen::Display, dspmas_manu);
  return set;
}

}  // namespace peel_family
