// The operation menus of eprom-27c512: each runs its operation once per socket in use
// (sockets 1 to nsockets) and writes a line per socket; Y in the verify and blank-check
// menus means every socket in use, in the display and compare menus socket 1.

#include <array>
#include <cstdio>
#include <string>

#include "eprom_gang/split_levels.hpp"
#include "eprom_gang_family/menu_frame.hpp"
#include "eprom_gang_family/split_menus.hpp"
#include "operations/screen.hpp"

namespace eprom_gang_family {
namespace {

using eprom_gang::kOutOfTable;
using eprom_gang::kSockets;
using operations::Desk;
using operations::OperationScreen;
using operations::StepText;

// A line with the socket (a number or its digit) and an address.
template <class Socket>
std::string line(const char* format, Socket socket, std::uint32_t address = 0) {
  char text[48];
  std::snprintf(text, sizeof text, format, socket, static_cast<unsigned short>(address & 0xFFFF));
  return text;
}

struct Run {
  SplitMenus& m;
  OperationScreen& screen;

  console::Console& console() { return screen.console(); }
  const console::Buffer& buffer() { return m.program.buffers().main; }
  int nsockets() {
    const auto map = m.mapping();
    return map ? map->nsockets : kSockets;
  }
  bool refused(int r) {
    if (r != kOutOfTable) return false;
    screen.put(kStatusRow + 2, kFirstColumn, kOutOfTableText, kFailed);
    screen.errbeep();
    return true;
  }
  void failed(int row, const std::string& text, int colour_to) {
    console().put_color(row, kFirstColumn, row, colour_to, kFailed.colour);
    screen.put(row, kFirstColumn, text, kFailed);
    screen.errbeep();
  }
  void passed(int row, const std::string& text) {
    screen.put(row, kFirstColumn, text, kFinished);
    m.program.port()->pins.ledon();
    screen.bel();
  }
  // -2 refused, else the operation's answer.
  int verify(int n) {
    const auto map = m.mapping();
    return map ? m.engine.verifyop(m.setting(), *map, buffer(), n) : kOutOfTable;
  }
  int blank(int n) {
    const auto map = m.mapping();
    return map ? m.engine.blankop(m.setting(), *map, n) : kOutOfTable;
  }
  int program() {
    const auto map = m.mapping();
    if (!map) return kOutOfTable;
    // The COUNTER box the walk writes the address into.
    console::Console& c = console();
    c.put_color(20, 69, 23, 79, 63);
    c.window(20, 69, 23, 79);
    screen.put(21, 71, "COUNTER", kFinished);
    screen.put(22, 72, "00000", kFinished);
    return m.engine.progop(m.setting(), *map, buffer());
  }
  bool active(int n) { return !m.engine.records().socket[std::size_t(n - 1)].dead; }
  void catalyst_wait() {
    if (m.program.selection().mfgno == eprom_gang::kSplitCatalyst)
      for (int i = 0; i < 20; ++i) m.program.port()->delays.waitms(50);
  }
  // The verify of every socket still in the run after a program.
  void verify_active(const char* error) {
    const StepText text{"Verifying now... "};
    for (int n = 1; n <= nsockets(); ++n) {
      if (!active(n)) continue;
      screen.running(18, kFirstColumn, text);
      const int r = verify(n);
      screen.put(18, kFirstColumn, text.colour, kFinished);
      if (refused(r)) return;
      if (r)
        failed(18 + n, line(error, n, m.engine.erradr()), 64);
      else
        passed(18 + n, line("#%d Verify OK ! ", n));
    }
  }
  // The blank check of every socket in use, a line each.
  void blank_all() {
    const StepText text{"Blank checking all devices now... "};
    for (int n = 1; n <= nsockets(); ++n) {
      screen.running(kStatusRow, kFirstColumn, text);
      const int r = blank(n);
      screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
      if (refused(r)) return;
      if (r)
        failed(12 + n, line("#%d Blank check error at %04hX", n, m.engine.erradr()), 69);
      else
        passed(12 + n, line("#%d Blank check OK ! ", n));
    }
  }
  // Programming now; false when refused or ended by ESC.
  bool program_step(bool bell) {
    const StepText text{"Programming now... "};
    screen.running(kStatusRow, kFirstColumn, text);
    const int r = program();
    screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (refused(r)) return false;
    if (r == -1) {
      screen.put(13, kFirstColumn, "Terminated by user ! ", kFailed);
      screen.errbeep();
      return false;
    }
    for (int n = 1; n <= nsockets(); ++n) {
      if (!active(n)) continue;
      screen.put(12 + n, kFirstColumn, line("#%d Program OK ! ", n), kFinished);
      if (bell) screen.bel();
    }
    return true;
  }
};

PromptSpec spec(SplitMenus& m, std::string_view title, std::string_view prompt, std::string go = "Yy") {
  PromptSpec s{title, prompt, std::move(go)};
  s.partless = m.partless;
  s.over_current = over_current_test(m.program);
  return s;
}

// The menu frame with the buffer warning first.
void menu(Desk& desk, SplitMenus& m, const PromptSpec& s, const std::function<bool(Run&, std::uint16_t key)>& steps) {
  if (m.buffer_short) {
    buffer_warning(desk.console);
    return;
  }
  prompt_loop(desk, s, [&](OperationScreen& screen, std::uint16_t key) {
    Run run{m, screen};
    return steps(run, key);
  });
}

int socket_of(std::uint16_t key) { return key >= '1' && key <= '4' ? key - '0' : 1; }

void prog_manu(Desk& desk, SplitMenus& m) {
  menu(desk, m, spec(m, "   PROGRAM :", "Ready to program (Y/<CR>)? "), [](Run& run, std::uint16_t) {
    if (!run.program_step(true)) return false;
    run.catalyst_wait();
    run.verify_active("#%d Verify error at %04hX ");
    return false;
  });
}

void auto_manu(Desk& desk, SplitMenus& m) {
  menu(desk, m, spec(m, "  AUTO : ", "Ready to start (Y/<CR>)? "), [](Run& run, std::uint16_t) {
    run.blank_all();
    clear_area(run.screen, kStatusRow, kFirstColumn);
    // A socket that failed the blank check is still programmed.
    if (!run.program_step(false)) return false;
    run.catalyst_wait();
    run.verify_active("#%d Verify error at %04hX");
    return false;
  });
}

void verify_manu(Desk& desk, SplitMenus& m) {
  PromptSpec s = spec(m, "   VERIFY with buffer :", "Ready to verify (Y/1/2/3/4/<CR>)? ", "Yy1234");
  s.labels = [](OperationScreen& screen) { screen.put(21, kFirstColumn, "Press Y for verifying all devices ", kFinished); };
  menu(desk, m, s, [](Run& run, std::uint16_t key) {
    if (key == 'Y') {
      const StepText text{"Verifying all devices now... "};
      for (int n = 1; n <= run.nsockets(); ++n) {
        run.screen.running(kStatusRow, kFirstColumn, text);
        const int r = run.verify(n);
        run.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
        if (run.refused(r)) return false;
        if (r)
          run.failed(12 + n, line("#%d Verify error at %04hX", n, run.m.engine.erradr()), 64);
        else
          run.passed(12 + n, line("#%d Verify OK ! ", n));
      }
      return false;
    }
    const StepText text{"Verifying device with buffer"};
    run.screen.running(kStatusRow, kFirstColumn, text);
    const int r = run.verify(socket_of(key));
    run.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (run.refused(r)) return false;
    if (r)
      run.failed(13, line("Verify error in #%c,at %04hX", char(key), run.m.engine.erradr()), 66);
    else
      run.passed(13, line("Device #%c is verified OK ! ", char(key)));
    return false;
  });
}

void blank_manu(Desk& desk, SplitMenus& m) {
  PromptSpec s = spec(m, "   BLANK CHECK device:", "Ready to check (Y/1/2/3/4/<CR>)? ", "Yy1234");
  s.labels = [](OperationScreen& screen) { screen.put(21, kFirstColumn, "Press Y for checking all devices ", kFinished); };
  menu(desk, m, s, [](Run& run, std::uint16_t key) {
    if (key == 'Y') {
      run.blank_all();
      return false;
    }
    const StepText text{"Blank checking now... "};
    run.screen.running(kStatusRow, kFirstColumn, text);
    run.screen.put(13, kFirstColumn, line("( Checking the device #%c  )", char(key)), kFinished);
    const int r = run.blank(socket_of(key));
    run.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (run.refused(r)) return false;
    if (r) {
      run.screen.put(13, kFirstColumn, line("#%c Blank check error at %04hX", char(key), run.m.engine.erradr()), kFailed);
      run.screen.errbeep();
    } else {
      run.screen.put(13, kFirstColumn, line("Device #%c is OK !          ", char(key)), kFinished);
      run.screen.bel();
    }
    return false;
  });
}

void read_manu(Desk& desk, SplitMenus& m) {
  PromptSpec s = spec(m, "   READ to buffer :", "Ready to read (Y(1)/2/3/4/<CR>)?", "Yy1234");
  s.adaptor_check = true;
  menu(desk, m, s, [](Run& run, std::uint16_t key) {
    const int n = socket_of(key);
    const char digit = char('0' + n);
    run.screen.put(kStatusRow, kFirstColumn, line("Reading the device %c ", digit), kFinished);
    const StepText text{"Reading now... "};
    run.screen.running(13, kFirstColumn, text);
    const shell::ZoneGlobals& z = run.m.program.zones();
    const int r = run.m.engine.readop(run.m.setting(), {z.bufstart, z.bufend, z.devstart, z.devend + 1},
                                      run.m.program.buffers().main, n);
    if (run.refused(r)) return false;
    run.screen.put(14, kFirstColumn, line("#%c read OK ! ", digit), kFinished);
    run.screen.put(13, kFirstColumn, text.colour, kFinished);
    run.screen.success();
    run.m.program.zones().change_flag = 1;
    run.screen.desk().refresh_panel();
    return false;
  });
}

void compare_manu(Desk& desk, SplitMenus& m) {
  menu(desk, m, spec(m, "   COMPARE :", "Ready to compare (Y(1)/2/3/4/<CR>)? ", "Yy1234"), [&desk](Run& run, std::uint16_t key) {
    const int n = socket_of(key);
    const char digit = char('0' + n);
    run.screen.running(kStatusRow, kFirstColumn, StepText{"Comparing now... "});
    run.screen.put(13, kFirstColumn, line("( Comparing the device #%c )", digit), kFinished);
    const std::optional<eprom_gang::Mapping> map = run.m.mapping();
    if (!map || run.m.engine.read_begin(run.m.setting(), n) == kOutOfTable) {
      run.refused(kOutOfTable);
      return false;
    }
    const console::Buffer& buffer = run.buffer();
    const std::uint32_t stride = map->stride ? map->stride : 1, offset = map->offset[std::size_t(n - 1)];
    const std::optional<eprom_gang::ZoneWalk> walk =
        eprom_gang::zone_walk(map->zone, buffer.BufferLength(), stride, {0, 0, 0, offset});
    DifferenceForm form;
    form.heading = line("Error at device #%c :\n", digit);
    form.entry_wait_ms = 0;
    form.line_wait_ms = 30;
    form.status = "Comparing now...                      ";
    form.ok = line("Device #%c OK !                   ", digit);
    Differences differences(desk, run.screen, form);
    std::uint32_t v = map->zone.devstart;
    for (std::uint32_t x = walk ? walk->first : 1; walk && x <= walk->last; x += stride, ++v) {
      if ((x & 0xFF) == 0 && run.m.engine.intrup()) break;
      const std::uint8_t dev = run.m.engine.read_byte(v);
      const std::uint8_t buf = std::uint8_t(buffer.ReadBuffer(x + offset));
      if (dev != buf) {
        char entry[48];
        std::snprintf(entry, sizeof entry, "%04lX:%02hX - (%04lX:%02hX) , ", static_cast<unsigned long>(v),
                      static_cast<unsigned short>(dev), static_cast<unsigned long>(x + offset),
                      static_cast<unsigned short>(buf));
        if (!differences.add(entry)) break;
      }
      if (walk->last - x < stride) break;
    }
    run.m.engine.read_end();
    return differences.finish();
  });
}

void dspmas_manu(Desk& desk, SplitMenus& m) {
  menu(desk, m, spec(m, "   Display :", "Ready to display (Y(1)/2/3/4/<CR>)? ", "Yy1234"), [&desk](Run& run, std::uint16_t key) {
    const int n = socket_of(key);
    console::Console& c = desk.console;
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, 63);
    c.locate(0, 0);
    c.vid_puts(line("Press <ESC> to stop displaying device #%c \n", char('0' + n)));
    const std::optional<eprom_gang::Mapping> map = run.m.mapping();
    if (!map || run.m.engine.read_begin(run.m.setting(), n) == kOutOfTable) {
      c.vid_puts(kOutOfTableText);
      c.errbeep();
    } else {
      const eprom_gang::GangZone& z = map->zone;
      const std::uint32_t stride = map->stride ? map->stride : 1;
      const std::uint32_t lines = z.bufend >= z.bufstart ? ((z.bufend - z.bufstart) & ~0xFu) / 16 / stride + 1 : 0;
      byte_lines(desk, z.devstart, lines, z.devsize, [&run](std::uint32_t a) { return run.m.engine.read_byte(a); },
                 {.pause_first = true});
      run.m.engine.read_end();
    }
    c.vid_puts("\nPress any key to continue");
    c.getkey();
    return true;
  });
}

constexpr std::array<int, 4> kFixedSpeedMakers{eprom_gang::kSplitCypress, eprom_gang::kSplitMotorola,
                                               eprom_gang::kSplitTi, eprom_gang::kSplitWsi};
constexpr std::array<const char*, 11> kSpeedLines{
    "0.NORMAL: 50ms per byte",          "          5Vcc,default Vpp",
    "1.INTL  : 1ms retry 50 times",     "          6Vcc,default Vpp,intelligent",
    "2.QUICK : 0.1ms retry 50 times",   "          6.25Vcc,12.75Vpp,quick pulse",
    "3.INTR  : 1ms retry 50 times",     "          6Vcc,13.0Vpp,interactive",
    "4.FLASH(SNAP) : 0.1ms retry 50 times", "(EXPRESS) 6.5Vcc,13.0Vpp,flashrite",
    "  <CR> back to main menu."};

void speed_manu(Desk& desk, SplitMenus& m) {
  speed_menu(desk, m,
             {kSpeedLines, kFixedSpeedMakers, "  Program speed can not be changed  ", "SELECT NUMBER ? ", "01234",
              kNumberedSpeedCodes});
}

}  // namespace

operations::ScreenSet split_screens(std::function<SplitMenus*()> menus) {
  return gang_menu_screens<SplitMenus>("eprom-27c512", std::move(menus),
                                       {prog_manu, read_manu, auto_manu, verify_manu, blank_manu, compare_manu, dspmas_manu, speed_manu});
}

}  // namespace eprom_gang_family
