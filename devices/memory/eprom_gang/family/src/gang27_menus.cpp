// The menus of 27c512-gang: program, verify, blank check and auto list a line per
// socket; read and compare ask for the socket; the device display lists socket 1; the
// speed menu changes the selected type's speed code for the rest of the run.

#include "eprom_gang_family/gang27_menus.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "eprom_gang_family/menu_frame.hpp"
#include "operations/screen.hpp"

namespace eprom_gang_family {
namespace {

using eprom_gang::kOutOfTable;
using eprom_gang::kSockets;
using operations::Desk;
using operations::OperationScreen;
using operations::StepText;

constexpr const char* kProgramFailure = " # %d  error at %04hX";

std::string with_address(const char* format, int socket, std::uint32_t address) {
  char text[40];
  if (socket > 0)
    std::snprintf(text, sizeof text, format, socket, static_cast<unsigned short>(address & 0xFFFF));
  else
    std::snprintf(text, sizeof text, format, static_cast<unsigned short>(address & 0xFFFF));
  return text;
}

struct Run {
  Gang27Menus& m;
  OperationScreen& screen;

  console::Console& console() { return screen.console(); }
  const console::Buffer& buffer() { return m.program.buffers().main; }
  const eprom_gang::SocketRecords& records() { return m.engine.records(); }

  bool refused(int r, int column = kFirstColumn) {
    if (r != kOutOfTable) return false;
    screen.put(kStatusRow + 1, column, kOutOfTableText, kFailed);
    screen.errbeep();
    return true;
  }
  // One line per socket from `row`: the failing ones with their address (the line
  // coloured to `colour_to`), the good ones with `good` and the LED on. A socket that
  // failed programming (`programmed`) is told with its program failure instead.
  void socket_lines(int row, int column, const char* error, const char* good, int colour_to,
                    const eprom_gang::SocketRecords* programmed = nullptr) {
    for (int k = 0; k < kSockets; ++k) {
      const eprom_gang::SocketRecord* rec = &records().socket[std::size_t(k)];
      const char* failure = error;
      if (programmed && programmed->socket[std::size_t(k)].failed) {
        rec = &programmed->socket[std::size_t(k)];
        failure = kProgramFailure;
      }
      const int at = row + k;
      if (rec->failed) {
        console().put_color(at, column, at, colour_to, kFailed.colour);
        screen.put(at, column, with_address(failure, column == kFirstColumn ? k + 1 : 0, rec->address), kFailed);
      } else {
        screen.put(at, column, with_address(good, column == kFirstColumn ? k + 1 : 0, 0), kFinished);
        m.program.port()->pins.ledon();
      }
    }
  }
};

PromptSpec spec(Gang27Menus& m, std::string_view title, std::string_view prompt, std::string go = "Yy") {
  PromptSpec s{title, prompt, std::move(go)};
  s.adaptor_check = true;
  s.over_current = over_current_test(m.program);
  return s;
}

void menu(Desk& desk, Gang27Menus& m, const PromptSpec& s, const std::function<void(Run&, int socket)>& steps) {
  prompt_loop(desk, s, [&](OperationScreen& screen, std::uint16_t key) {
    Run run{m, screen};
    steps(run, key >= '1' && key <= '4' ? key - '0' : 1);
    return false;
  });
}

void prog_manu(Desk& desk, Gang27Menus& m) {
  menu(desk, m, spec(m, "   PROGRAM :", "Ready to program (Y/<CR>)?"), [](Run& run, int) {
    const StepText text{"Programming now... "};
    run.screen.running(kStatusRow, kFirstColumn, text);
    const int r = run.m.engine.progop(run.m.setting(), run.m.zone(), run.buffer());
    run.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (run.refused(r)) return;
    if (r != 0) {
      for (int k = 0; k < kSockets; ++k) {
        run.console().put_color(14 + k, kFirstColumn, 14 + k, 60, kFailed.colour);
        run.screen.put(14 + k, kFirstColumn,
                       with_address(kProgramFailure, k + 1, run.records().socket[std::size_t(k)].address), kFailed);
      }
      run.screen.errbeep();
      return;
    }
    // A socket that failed while programming keeps that failure: no " OK !" for the pass,
    // and its line tells the address it failed at whatever the verify reads.
    const eprom_gang::SocketRecords programmed = run.records();
    const bool all_programmed = std::none_of(programmed.socket.begin(), programmed.socket.end(),
                                             [](const eprom_gang::SocketRecord& rec) { return rec.failed; });
    if (all_programmed) run.screen.put(13, kFirstColumn, " OK !", kFinished);
    if (run.m.program.selection().mfgno == kGangCatalyst)
      for (int i = 0; i < 20; ++i) run.m.program.port()->delays.waitms(50);
    run.screen.put(14, kFirstColumn, "Verifying ...", kFinished);
    const int v = run.m.engine.verifyop(run.m.setting(), run.m.zone(), run.buffer());
    run.socket_lines(16, kFirstColumn, " # %d  Error at %05hX", " # %d  OK", 60, &programmed);
    // A failed verify is never rung in as a success.
    if (v == 0 && all_programmed)
      run.screen.bel();
    else
      run.screen.errbeep();
  });
}

void check_manu(Desk& desk, Gang27Menus& m, bool verify) {
  PromptSpec s = verify ? spec(m, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)?")
                        : spec(m, "   BLANK CHECK device :", "Ready to check (Y/<CR>)?");
  menu(desk, m, s, [verify](Run& run, int) {
    const StepText text{verify ? "Verifying ..." : "Blank checking ..."};
    run.screen.running(kStatusRow, kFirstColumn, text);
    const int r = verify ? run.m.engine.verifyop(run.m.setting(), run.m.zone(), run.buffer())
                         : run.m.engine.blankop(run.m.setting(), run.m.zone());
    run.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (run.refused(r)) return;
    if (verify)
      run.socket_lines(14, kFirstColumn, " # %d  Error at %05hX", " # %d  OK", 61);
    else
      run.socket_lines(14, kFirstColumn, " # %d  Error at %04hX", " # %d  OK", 60);
    if (r == 0)
      run.screen.bel();
    else
      run.screen.errbeep();
  });
}

void verify_manu(Desk& desk, Gang27Menus& m) { check_manu(desk, m, true); }
void blank_manu(Desk& desk, Gang27Menus& m) { check_manu(desk, m, false); }

void auto_manu(Desk& desk, Gang27Menus& m) {
  PromptSpec s = spec(m, "   AUTO :", "Ready to start (Y/<CR>)?");
  s.window = operations::WindowDesc{10, 23, 20, 79, 25, operations::TitleForm::ColouredWidth};
  s.labels = [](OperationScreen& screen) {
    for (int k = 0; k < kSockets; ++k) screen.put(15 + k, 22, with_address("# %d", k + 1, 0), kFinished);
  };
  menu(desk, m, s, [](Run& run, int) {
    const auto column_of = [&run](int column, const char* error, const char* good, int from, int to) {
      for (int k = 0; k < kSockets; ++k) {
        const eprom_gang::SocketRecord& rec = run.records().socket[std::size_t(k)];
        if (rec.failed) {
          run.console().put_color(15 + k, from, 15 + k, to, kFailed.colour);
          run.screen.put(15 + k, column, with_address(error, 0, rec.address), kFailed);
        } else {
          run.screen.put(15 + k, column, good, kFinished);
        }
      }
    };
    run.screen.running(13, 26, StepText{"Blank checking"});
    const int b = run.m.engine.blankop(run.m.setting(), run.m.zone());
    run.screen.put(13, 26, "Blank checking", kFinished);
    if (run.refused(b, 26)) return;
    column_of(26, "Error at %04hX", "  OK", 26, 38);
    if (run.records().all_failed()) {
      run.screen.errbeep();
      return;
    }
    run.screen.running(13, 46, StepText{"Programming "});
    run.m.engine.progop(run.m.setting(), run.m.zone(), run.buffer());
    run.screen.put(13, 46, "Programming ", kFinished);
    column_of(46, "Error at %04hX", "OK", 45, 59);
    run.screen.running(13, 64, StepText{"Verifying "});
    const int v = run.m.engine.verifyop(run.m.setting(), run.m.zone(), run.buffer());
    run.screen.put(13, 64, "Verifying ", kFinished);
    column_of(64, "Error at %05hX", "OK", 63, 78);
    if (!run.records().all_failed()) run.m.program.port()->pins.ledon();
    if (v == 0)
      run.screen.bel();
    else
      run.screen.errbeep();
  });
}

void read_manu(Desk& desk, Gang27Menus& m) {
  menu(desk, m, spec(m, "   READ to buffer :", "Ready to read (Y(1)/2/3/4/<CR>)?", "Yy1234"), [](Run& run, int socket) {
    const StepText text{"Reading ..."};
    run.screen.running(kStatusRow, kFirstColumn, text);
    const int r = run.m.engine.readop(run.m.setting(), run.m.zone(), run.m.program.buffers().main, socket);
    run.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (run.refused(r)) return;
    run.screen.put(13, kFirstColumn, " OK ! ", kFinished);
    run.screen.success();
    run.m.program.zones().change_flag = 1;
    run.screen.desk().refresh_panel();
  });
}

void compare_manu(Desk& desk, Gang27Menus& m) {
  PromptSpec s = spec(m, "   COMPARE :", "Ready to compare (Y(1)/2/3/4/<CR>)?", "Yy1234");
  prompt_loop(desk, s, [&m, &desk](OperationScreen& screen, std::uint16_t key) {
    const int socket = key >= '1' && key <= '4' ? key - '0' : 1;
    screen.running(kStatusRow, kFirstColumn, StepText{"Comparing ..."});
    if (m.engine.read_begin(m.setting(), socket) == kOutOfTable) {
      screen.put(kStatusRow + 1, kFirstColumn, kOutOfTableText, kFailed);
      screen.errbeep();
      return false;
    }
    const eprom_gang::GangZone z = m.zone();
    const console::Buffer& buffer = m.program.buffers().main;
    const std::optional<eprom_gang::ZoneWalk> walk = eprom_gang::zone_walk(z, buffer.BufferLength());
    DifferenceForm form;
    form.heading = std::string("Error at device #") + char('0' + socket) + " :\n";
    form.entry_wait_ms = 0;
    form.line_wait_ms = 30;
    form.status = "Comparing ...";
    form.ok = " OK !";
    Differences differences(desk, screen, form);
    std::uint32_t v = z.devstart;
    for (std::uint32_t a = walk ? walk->first : 1; walk && a <= walk->last; ++a, ++v) {
      if ((a & 0xFF) == 0 && m.engine.intrup()) break;
      const std::uint8_t dev = m.engine.read_byte(v);
      const std::uint8_t buf = std::uint8_t(buffer.ReadBuffer(a));
      if (dev == buf) continue;
      char entry[48];
      std::snprintf(entry, sizeof entry, "%04lX:%02hX - (%04lX:%02hX) , ", static_cast<unsigned long>(v),
                    static_cast<unsigned short>(dev), static_cast<unsigned long>(a), static_cast<unsigned short>(buf));
      if (!differences.add(entry)) break;
    }
    m.engine.read_end();
    return differences.finish();
  });
}

void dspmas_manu(Desk& desk, Gang27Menus& m) {
  device_display(desk, m, {"Press any key to continue", {.address_format = "\n%04lX  ", .address_mask = 0xFFFF, .pause_ms = 0}},
                 [&m] { return m.engine.read_begin(m.setting(), 1) != kOutOfTable; });
}

constexpr std::array<int, 2> kFixedSpeedMakers{kGangTi, kGangWsi};
constexpr std::array<const char*, 11> kSpeedLines{
    "0.NORMAL: 50ms per byte",          "          5Vcc,default Vpp",
    "1.INTL  : 1ms retry 50 times",     "          6Vcc,default Vpp,intelligent",
    "2.QUICK : 0.1ms retry 50 times",   "          6.25Vcc,12.75Vpp,quick pulse",
    "3.INTR  : 1ms retry 50 times",     "          6Vcc,13.0Vpp,interactive",
    "4.FLASH : 0.1ms retry 50 times",   "          6.5Vcc,13.0Vpp,flashrite",
    "  <CR> back to main menu."};

void speed_manu(Desk& desk, Gang27Menus& m) {
  speed_menu(desk, m,
             {kSpeedLines, kFixedSpeedMakers, "Program speed can not be changed", "SELECT NUMBER ? ", "01234",
              kNumberedSpeedCodes});
}

}  // namespace

operations::ScreenSet gang27_screens(std::function<Gang27Menus*()> menus) {
  return gang_menu_screens<Gang27Menus>("27c512-gang", std::move(menus),
                                        {prog_manu, read_manu, auto_manu, verify_manu, blank_manu, compare_manu, dspmas_manu, speed_manu});
}

}  // namespace eprom_gang_family
