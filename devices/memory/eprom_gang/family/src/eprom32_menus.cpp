// The prompt loop of the eprom-32pin menus: the window, the prompt answered by a key or
// the start button, the over-current check, the steps with their socket columns, and
// the success and error signals. A key typed during an operation answers the next prompt.

#include "eprom_gang_family/eprom32_menus.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "eprom_gang_family/menu_frame.hpp"
#include "operations/screen.hpp"

namespace eprom_gang_family {

namespace {

using eprom_gang::kOutOfTable;
using eprom_gang::kSockets;
using operations::Attr;
using operations::Desk;
using operations::OperationScreen;
using operations::StepText;

// One step: its status text and column, where its socket results go, and the text of
// a good socket.
struct Step {
  const char* text;
  int status_column, result_column;
  const char* good;
  const char* done = nullptr;  // the finished form, when it differs
};

enum class Op { Program, Verify, Blank };

struct Menu {
  Eprom32Menus& m;
  OperationScreen& screen;

  console::Console& console() { return screen.console(); }

  void clear_area(int first_row, int first_column) { eprom_gang_family::clear_area(screen, first_row, first_column); }

  int run(Op op) {
    const eprom_gang::Eprom32Setting s = m.setting();
    const eprom_gang::GangZone z = m.zone();
    const console::Buffer& b = m.program.buffers().main;
    switch (op) {
      case Op::Program: return m.engine.progop(s, z, b);
      case Op::Verify: return m.engine.verifyop(s, z, b);
      case Op::Blank: return m.engine.blankop(s, z);
    }
    return kOutOfTable;
  }

  // Runs the step; its result columns; false when the operation was refused.
  bool step(const Step& st, Op op, int& result, bool clear_after = false) {
    screen.running(kStatusRow, st.status_column, StepText{st.text});
    result = run(op);
    if (clear_after) clear_area(kStatusRow, kFirstColumn);
    screen.put(kStatusRow, st.status_column, st.done ? st.done : st.text, kFinished);
    if (result == kOutOfTable) {
      screen.put(kStatusRow + 1, kFirstColumn, kOutOfTableText, kFailed);
      screen.errbeep();
      return false;
    }
    const eprom_gang::SocketFailures& f = m.engine.failures();
    for (int k = 0; k < kSockets; ++k) {
      char text[24];
      const int row = 13 + k;
      if (result != 0 && (f.textool >> k & 1)) {
        std::snprintf(text, sizeof text, "#%d Err %05lX", k + 1, static_cast<unsigned long>(f.tooladr[std::size_t(k)] & 0xFFFFF));
        console().put_color(row, st.result_column, row, std::min(st.result_column + 12, kLastColumn), kFailed.colour);
        screen.put(row, st.result_column, text, kFailed);
      } else {
        std::snprintf(text, sizeof text, result == 0 ? "#%d OK" : st.good, k + 1);
        screen.put(row, st.result_column, text, kFinished);
      }
    }
    return true;
  }
  bool all_failed() const { return m.engine.failures().textool == 0x0F; }
};

// The prompt loop of every menu; `steps` runs one answer.
void prompt_loop(Desk& desk, std::string_view title, std::string_view prompt, bool clears_textool,
                 const std::function<void(Menu&)>& steps, Eprom32Menus& m) {
  PromptSpec spec{title, prompt};
  if (clears_textool) spec.again = [&m] { m.engine.failures().textool = 0; };
  spec.over_current = over_current_test(m.program);
  prompt_loop(desk, spec, [&](OperationScreen& screen, std::uint16_t) {
    Menu menu{m, screen};
    steps(menu);
    m.engine.failures().textool = 0;
    return false;
  });
}

void finish(Menu& menu, int verify_result) {
  if (verify_result != 0) {
    menu.screen.errbeep();
  } else {
    menu.screen.success();
  }
}

void prog_manu(Desk& desk, Eprom32Menus& m) {
  prompt_loop(desk, "   PROGRAM :", "Ready to program (Y/<CR>)?", true, [](Menu& menu) {
    int r = 0;
    if (!menu.step({"Programming now... ", 41, 41, "#%d Ok"}, Op::Program, r)) return;
    if (menu.all_failed()) {
      menu.screen.errbeep();
      return;
    }
    if (!menu.step({"Verifying now... ", 60, 60, "#%d OK"}, Op::Verify, r)) return;
    finish(menu, r);
  }, m);
}

void auto_manu(Desk& desk, Eprom32Menus& m) {
  prompt_loop(desk, "   AUTO :", "Ready to start (Y/<CR>)?", true, [](Menu& menu) {
    int r = 0;
    if (!menu.step({"Blank checking now... ", 41, 41, "#%d OK"}, Op::Blank, r, true)) return;
    if (menu.all_failed()) {
      menu.screen.errbeep();
      return;
    }
    if (r == 0) menu.screen.bel();
    if (!menu.step({"Programming now... ", 53, 54, "#%d Ok"}, Op::Program, r)) return;
    menu.console().clscrn(kStatusRow, 60, kStatusRow, kLastColumn);
    if (menu.all_failed()) {
      menu.screen.errbeep();
      return;
    }
    if (r == 0) menu.screen.bel();
    if (!menu.step({"Verify now...", 66, 67, "#%d OK"}, Op::Verify, r)) return;
    menu.console().clscrn(kStatusRow, 72, kStatusRow, kLastColumn);
    finish(menu, r);
  }, m);
}

void verify_manu(Desk& desk, Eprom32Menus& m) {
  prompt_loop(desk, "   VERIFY with buffer:", "Ready to verify (Y/<CR>)?", true, [](Menu& menu) {
    int r = 0;
    if (menu.step({"Verifying now... ", 41, 41, "#%d OK", "Verify complete !"}, Op::Verify, r)) finish(menu, r);
  }, m);
}

void blank_manu(Desk& desk, Eprom32Menus& m) {
  prompt_loop(desk, "   BLANK CHECK device:", "Ready to check (Y/<CR>)?", true, [](Menu& menu) {
    int r = 0;
    if (menu.step({"Blank checking now... ", 41, 41, "#%d Ok", "Blank check complete !"}, Op::Blank, r))
      finish(menu, r);
  }, m);
}

void read_manu(Desk& desk, Eprom32Menus& m) {
  prompt_loop(desk, "   READ to buffer:", "Ready to read (Y/<CR>)?", false, [](Menu& menu) {
    const StepText text{"Reading now... "};
    menu.screen.running(kStatusRow, kFirstColumn, text);
    const int r = menu.m.engine.readop(menu.m.setting(), menu.m.zone(), menu.m.program.buffers().main);
    menu.screen.put(kStatusRow, kFirstColumn, text.colour, kFinished);
    if (r == kOutOfTable) {
      menu.screen.put(kStatusRow + 1, kFirstColumn, kOutOfTableText, kFailed);
      menu.screen.errbeep();
      return;
    }
    menu.screen.put(13, kFirstColumn, "Read ok", kFinished);
    menu.screen.success();
    menu.m.program.zones().change_flag = 1;
    menu.screen.desk().refresh_panel();
  }, m);
}

// The compare screen: socket 1 against the zone; the differences on the whole screen,
// three a line, until ESC.
void compare_manu(Desk& desk, Eprom32Menus& m) {
  OperationScreen screen(desk, operations::upper_right(10, 23, 45, operations::TitleForm::ColouredWidth));
  screen.open("   COMPARE :");
  console::Console& c = screen.console();
  for (;;) {
    const operations::Answer a = screen.ask("Ready to compare (Y/<CR>)?");
    desk.key_flag() = 0;
    if (a == operations::Answer::Leave) {
      screen.ledoff();
      screen.close();
      return;
    }
    if (a == operations::Answer::Again) continue;
    screen.ledoff();
    c.clscrn(12, kFirstColumn, 16, kLastColumn);
    if (told_over_current(screen, kFirstColumn, over_current_test(m.program))) continue;
    screen.running(kStatusRow, kFirstColumn, StepText{"Comparing now... "});
    const eprom_gang::Eprom32Setting s = m.setting();
    if (m.engine.read_begin(s) == kOutOfTable) {
      screen.put(kStatusRow + 1, kFirstColumn, kOutOfTableText, kFailed);
      screen.errbeep();
      continue;
    }
    const eprom_gang::GangZone z = m.zone();
    const console::Buffer& buffer = m.program.buffers().main;
    const std::optional<std::uint32_t> last = eprom_gang::walk_end(z, buffer.BufferLength());
    Differences differences(desk, screen);
    std::uint32_t v = z.devstart;
    for (std::uint32_t addr = z.bufstart; last && addr <= *last; ++addr, ++v) {
      if ((v & 0xFF) == 0 && m.engine.intrup()) break;
      const std::uint8_t dev = m.engine.read_byte(v);
      const std::uint8_t buf = std::uint8_t(buffer.ReadBuffer(addr));
      if (dev == buf) continue;
      char entry[48];
      std::snprintf(entry, sizeof entry, "%05lX:%02hX - (%05lX:%02hX) , ", static_cast<unsigned long>(v & 0xFFFFF),
                    static_cast<unsigned short>(dev), static_cast<unsigned long>(addr & 0xFFFFF),
                    static_cast<unsigned short>(buf));
      if (!differences.add(entry)) break;
    }
    m.engine.read_end();
    if (differences.finish()) return;
  }
}

// The device display: socket 1 from devstart, sixteen bytes a line, until ESC.
void dspmas_manu(Desk& desk, Eprom32Menus& m) {
  device_display(desk, m, {"Press any key to continue ...", {}},
                 [&m] { return m.engine.read_begin(m.setting()) != kOutOfTable; });
}

// speed_manu: the speed code of the selected type, for the makers whose speed may change.
constexpr std::array<int, 6> kFixedSpeedMakers{2, 4, 5, 7, 14, 16};
constexpr std::array<const char*, 11> kSpeedLines{
    "1.INTL  : 0.2ms retry 50 times", "          6Vcc,12.5Vpp,intelligent", "2.QUICK : 0.1ms retry 50 times",
    "          6.25Vcc,12.75Vpp,quick pulse", "3.INTR  : 1ms retry 50 times", "          6Vcc,13.0Vpp,interactive",
    "4.FLASH : 0.1ms retry 50 times", "  (SNAP)  6.5Vcc,13.0Vpp,flashrite", "5.NSCMOS: 0.5ms retry 50 times",
    "          6Vcc,13.0Vpp,NS CMOS", "  <CR> back to main menu."};

// Keys 1 to 4 the codes of their number, key 5 NSCMOS.
constexpr std::array<int, 5> kSpeedCodes{1, 2, 3, 4, 7};

void speed_manu(Desk& desk, Eprom32Menus& m) {
  speed_menu(desk, m,
             {kSpeedLines, kFixedSpeedMakers, "  Program speed can not be changed  ", "  SELECT NUMBER ?", "12345",
              kSpeedCodes});
}

}  // namespace

operations::ScreenSet eprom32_screens(std::function<Eprom32Menus*()> menus) {
  return gang_menu_screens<Eprom32Menus>("four-socket EPROM", std::move(menus),
                                         {prog_manu, read_manu, auto_manu, verify_manu, blank_manu, compare_manu, dspmas_manu, speed_manu});
}

}  // namespace eprom_gang_family
