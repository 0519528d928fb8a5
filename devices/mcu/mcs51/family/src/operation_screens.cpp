// The operation screens of 87c51-mcu: program, read by socket key, verify, blank check,
// compare and display decoded through the key table, and AUTO with its lock-bit choice.

#include <array>
#include <cstdio>
#include <string>

#include "eprom_gang_family/menu_frame.hpp"
#include "screens.hpp"

namespace mcs51_family {
namespace {

using operations::Desk;
using operations::OperationScreen;

// The window with its prompt; a go clears rows 13 to 22 (the labels stay) and runs the
// answer with its key (true: back to the main menu); CR, LF and ESC close it.
void prompt_loop(Desk& desk, std::string_view title, std::string_view prompt, std::string go_keys,
                 int label_row, const std::function<bool(OperationScreen&, char)>& answer,
                 const std::function<void(OperationScreen&)>& opened = {}) {
  OperationScreen screen(desk, gang_window());
  screen.open(title);
  if (label_row > 0) socket_labels(screen, label_row);
  if (opened) opened(screen);
  operations::PromptRule rule;
  rule.go_keys = std::move(go_keys);
  for (;;) {
    const operations::Answer a = screen.ask(prompt, rule);
    desk.key_flag() = 0;
    if (a == operations::Answer::Leave) {
      screen.ledoff();
      screen.close();
      return;
    }
    if (a == operations::Answer::Again) continue;
    screen.ledoff();
    eprom_gang_family::clear_area(screen, 13, kColumn);
    if (label_row > 0) socket_labels(screen, label_row);
    if (answer(screen, char(std::toupper(screen.key() & 0xFF)))) return;
  }
}

bool mixed(OperationScreen& screen, int row, mcs51::Power power) {
  if (power != mcs51::Power::MixedVoltage) return false;
  screen.put(row, kColumn, kMixedVoltage, kFail);
  screen.errbeep();
  return true;
}

// A whole step: its text at `row` while it runs, the finished text, the socket lines
// below; true when a socket is left.
bool gang_step(OperationScreen& screen, RunState& st, int row, const char* running, const char* done,
               const char* failed, const char* good, const std::function<mcs51::Power()>& work) {
  mcs51::Power power = mcs51::Power::Done;
  step(screen, row, kColumn, running, [&] { power = work(); });
  screen.console().clscrn(row, kColumn, row, kLastColumn);
  if (mixed(screen, row + 1, power)) return false;
  screen.put(row, kColumn, done, kDone);
  return socket_lines(screen, row + 1, st.gang->results(), failed, good);
}

void prog_manu(Desk& desk, RunState& st) {
  prompt_loop(desk, " PROGRAM: ", "Ready to program (Y/<CR>)?", "Yy", 14, [&st](OperationScreen& screen, char) {
    const auto t = st.selected();
    if (!t) return true;
    const bool good = gang_step(screen, st, 13, "Programming now...", "Program complete.", "Program error at %04hX",
                                "Program ok", [&] { return st.gang->progop(*t, st.zone(), st.program->buffers().main, st.key); });
    signal(screen, good);
    return false;
  });
}

void check_screen(Desk& desk, RunState& st, bool verify) {
  const char* title = verify ? " VERIFY: " : " BLANK CHECK: ";
  const char* prompt = verify ? "Ready to verify (Y/<CR>)?" : "Ready to check (Y/<CR>)?";
  prompt_loop(desk, title, prompt, "Yy", 14, [&st, verify](OperationScreen& screen, char) {
    const auto t = st.selected();
    if (!t) return true;
    const bool good =
        verify ? gang_step(screen, st, 13, "Verifying now...", "Verify complete.", "Verify error at %04hX", "Verify ok",
                           [&] {
                             st.gang->verifyop(*t, st.zone(), st.program->buffers().main, st.key);
                             return mcs51::Power::Done;
                           })
               : gang_step(screen, st, 13, "Blank checking now...", "Blank check complete.",
                           "Blank check error at %04hX", "Blank check ok", [&] {
                             st.gang->blankop(*t, st.zone());
                             return mcs51::Power::Done;
                           });
    signal(screen, good);
    return false;
  });
}

void verify_manu(Desk& desk, RunState& st) { check_screen(desk, st, true); }
void blank_manu(Desk& desk, RunState& st) { check_screen(desk, st, false); }

int socket_of(char key) { return key == 'Y' ? 0 : key - '1'; }

void read_manu(Desk& desk, RunState& st) {
  prompt_loop(desk, " READ to buffer: ", "Ready to read (Y/<CR>)?", "Yy1234", 0, [&st, &desk](OperationScreen& screen, char key) {
    const auto t = st.selected();
    if (!t) return true;
    int r = 1;
    step(screen, 13, kColumn, "Reading now...", [&] {
      r = st.gang->readop(*t, socket_of(key), st.zone(), st.program->buffers().main, st.key);
    });
    if (r != 0) {
      screen.put(14, kColumn, "Read error", kFail);
      screen.errbeep();
      return false;
    }
    screen.put(14, kColumn, "Read ok", kDone);
    screen.success();
    st.program->zones().change_flag = 1;
    desk.refresh_panel();
    return false;
  });
}

void compare_manu(Desk& desk, RunState& st) {
  prompt_loop(desk, " COMPARE: ", "Ready to compare (Y(1)/2/3/4/<CR>)?", "Yy1234", 0,
              [&](OperationScreen& screen, char key) {
                const auto t = st.selected();
                if (!t) return true;
                screen.put(13, kColumn, "Comparing now...", kRun);
                const int s = socket_of(key);
                const mcu_eprom::Zone z = st.zone();
                const console::Buffer& buffer = st.program->buffers().main;
                const std::optional<std::uint32_t> last = mcu_eprom::walk_end(z, buffer.BufferLength());
                eprom_gang_family::Differences differences(desk, screen);
                bool any = false;
                st.gang->read_begin(*t, s);
                std::uint32_t c = z.devstart;
                for (std::uint32_t b = z.bufstart; last && b <= *last; ++b, ++c) {
                  const std::uint8_t g = st.key.decode(st.gang->read_raw(std::uint16_t(c)), c);
                  const std::uint8_t want = std::uint8_t(buffer.ReadBuffer(b));
                  if (g == want) continue;
                  any = true;
                  char entry[48];
                  std::snprintf(entry, sizeof entry, "%04lX:%02hX - (%04lX:%02hX) , ", static_cast<unsigned long>(c),
                                static_cast<unsigned short>(g), static_cast<unsigned long>(b),
                                static_cast<unsigned short>(want));
                  if (!differences.add(entry)) break;
                }
                st.gang->read_end(s);
                // With differences the list filled the screen: a key, then the main menu.
                if (any) return differences.finish();
                screen.put(13, kColumn, "Comparing now...", kDone);
                screen.put(14, kColumn, "Compare ok", kDone);
                screen.success();
                return false;
              });
}

void dspmas_manu(Desk& desk, RunState& st) {
  console::Console& c = desk.console;
  const auto t = st.selected();
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, 0x3F);
  if (!t) return;
  operations::put_text(c, 24, 0, "Press <ESC> to stop displaying", kDone);
  const mcu_eprom::Zone z = st.zone();
  const std::uint32_t from = z.bufstart & ~0xFu;
  std::uint32_t lines = z.bufend >= from ? ((z.bufend - from) >> 4) + 1 : 0;
  if (z.devstart < z.devsize) lines = std::min(lines, (z.devsize - z.devstart + 15) / 16);
  st.gang->read_begin(*t, 0);
  std::uint32_t a = z.devstart;
  for (std::uint32_t n = 0; n < lines; ++n, a += 16) {
    c.scrollup(0, 0, 23, 79);
    char text[16];
    std::snprintf(text, sizeof text, "%04lX  ", static_cast<unsigned long>(a & 0xFFFF));
    operations::put_text(c, 23, 0, text, kDone);
    std::string chars;
    for (int j = 0; j < 16; ++j) {
      const std::uint32_t at = a + std::uint32_t(j);
      const std::uint8_t b = at < z.devsize ? st.key.decode(st.gang->read_raw(std::uint16_t(at)), at) : 0xFF;
      std::snprintf(text, sizeof text, "%02hX ", static_cast<unsigned short>(b));
      operations::put_text(c, 23, 3 * (j + j / 8 + 2), text, kDone);
      chars += b < 0x20 || b > 0x7E ? '.' : char(b);
    }
    operations::put_text(c, 23, 30, "-- ", kDone);
    operations::put_text(c, 23, 60, chars, kDone);
    if (desk.keys.key_pending() && desk.keys.read_key(0) == 0x1B) break;
    c.waitms(30);
  }
  st.gang->read_end(0);
  operations::put_text(c, 24, 0, "Press any key to continue.    ", kDone);
  c.getkey();
}

// AUTO: erase (ATMEL), blank check, key table, option register (DALLAS), program,
// verify, then the lock bits chosen at the prompt.
struct AutoRun {
  OperationScreen& screen;
  RunState& st;
  const mcs51::Selected& t;
  char answer;

  console::Console& c() { return screen.console(); }

  bool step_lines(const char* running, const char* done, const char* failed, const char* good,
                  const std::function<mcs51::Power()>& work) {
    c().clscrn(14, kColumn, 22, kLastColumn);
    socket_labels(screen, 15);
    const bool any = gang_step(screen, st, 14, running, done, failed, good, work);
    if (!any) screen.errbeep();
    return any;
  }

  void run() {
    const mcu_eprom::Zone z = st.zone();
    const console::Buffer& buffer = st.program->buffers().main;
    if (t.maker == mcs51::kAtmel) {
      mcs51::Power power = mcs51::Power::Done;
      step(screen, 14, kColumn, "Erasing now...", [&] { power = st.gang->eraseop(); });
      if (mixed(screen, 15, power)) return;
    }
    if (!step_lines("Blank checking now...", "Blank check complete.", "Blank check error at %04hX", "Blank check ok",
                    [&] {
                      st.gang->blankop(t, z);
                      return mcs51::Power::Done;
                    }))
      return;
    if (t.row->encryption) {
      c().clscrn(14, kColumn, 14, kLastColumn);
      step(screen, 14, kColumn, "Programming encryption code now...", [&] { st.gang->encryptop(t, st.key); });
    }
    if (t.maker == mcs51::kDallas &&
        !step_lines("Programming Option Reg. now...", "Programming Option Reg. now...", "Program error", "Program ok", [&] {
          st.gang->option_prog(st.option_data);
          return mcs51::Power::Done;
        }))
      return;
    if (!step_lines("Programming now...", "Program complete. ", "Program error at %04hX", "Program ok",
                    [&] { return st.gang->progop(t, z, buffer, st.key); }))
      return;
    const bool verified = step_lines("Verifying now...", "Verify complete.", "Verify error at %04hX", "Verify ok", [&] {
      st.gang->verifyop(t, z, buffer, st.key);
      return mcs51::Power::Done;
    });
    if (!verified) return;
    if (answer != '0' && !lock_bits()) return;
    screen.bel();
  }

  // false when the auto ends without a bell.
  bool lock_bits() {
    const int k = t.row->lock_bits;
    mcs51::SocketResults& res = st.gang->results();
    if (res.failed[0] || res.failed[1] || res.failed[2] || res.failed[3]) {
      screen.bel();
      screen.put(19, kColumn, "Continue program lockbit (Y/N)?", kFail);
      c().locate(19, 73);
      screen.bel();
      for (;;) {
        const int key = std::toupper(c().getkey() & 0xFF);
        if (key == 'N') return false;
        if (key == 'Y') break;
      }
    }
    const bool all = answer == 'Y';
    const char* running = k == 1 ? "Program lockbit now..."
                          : all  ? "Program all lockbits now..."
                          : answer == '1' ? "Program lockbit 1 now..."
                                          : "Program lockbit 1 & 2 now...";
    const char* done = k == 1 ? "Program lockbit complete. "
                       : all  ? "Program all lockbit complete. "
                       : answer == '1' ? "Program lockbit 1 complete.     "
                                       : "Program lockbit 1 & 2 complete.";
    mcs51::Power power = mcs51::Power::Done;
    step(screen, 20, kColumn, running, [&] {
      power = st.gang->lockbit(t, 1);
      if (power == mcs51::Power::Done && k > 1 && (all || answer == '2')) power = st.gang->lockbit(t, 2);
      if (power == mcs51::Power::Done && k == 3 && all) power = st.gang->lockbit(t, 3);
    });
    screen.put(20, kColumn, done, kDone);
    if (mixed(screen, 21, power)) return false;
    res.clear();
    if (t.maker != mcs51::kPhilips) {
      screen.put(21, kColumn, kNotChecked, kDone);
      return true;
    }
    const std::array<std::uint8_t, mcs51::kSockets> status = st.gang->lockread(t);
    for (int s = 0; s < mcs51::kSockets; ++s) {
      const std::uint8_t b = status[std::size_t(s)];
      const bool bad = answer == '1' ? (b & 0x80) != 0 : answer == '2' ? (b & 0x40) != 0 : b != 0;
      if (bad) res.fail(s, 0);
    }
    if (!socket_row(screen, 21, 68, 9, res, "%d.ok     ", "%d.error  ")) {
      screen.errbeep();
      return false;
    }
    return true;
  }
};

void auto_manu(Desk& desk, RunState& st) {
  const auto t0 = st.selected();
  if (!t0) return;
  const int k = t0->row->lock_bits;
  static constexpr const char* kPrompts[] = {"Ready to start (Y/<CR>)?", "Ready to start (Y/0/<CR>)?",
                                             "Ready to start (Y/0/1/<CR>)?", "Ready to start (Y/0/1/2/<CR>)?"};
  static constexpr const char* kHelp[] = {" Y: program all lockbits.", " 0: don't program lockbit.",
                                          " 1: program lockbit 1.", " 2: program lockbit 1 & 2."};
  std::string keys = "Yy";
  for (int d = 0; d < k; ++d) keys += char('0' + d);
  prompt_loop(
      desk, " AUTO: ", kPrompts[k], keys, 0,
      [&st](OperationScreen& screen, char answer) {
        const auto t = st.selected();
        if (!t) return true;
        AutoRun{screen, st, *t, answer}.run();
        return false;
      },
      [k](OperationScreen& screen) {
        for (int i = 0; k > 0 && i <= k; ++i) screen.put(13 + i, kColumn, kHelp[i], kDone);
      });
}

}  // namespace

operations::ScreenSet gang_screens(RunState& state) {
  using operations::Screen;
  RunState* st = &state;
  return eprom_gang_family::own_screens<RunState>("MCS-51 gang", [st] { return st->gang ? st : nullptr; },
                                                  {{Screen::Program, prog_manu},
                                                   {Screen::Read, read_manu},
                                                   {Screen::Auto, auto_manu},
                                                   {Screen::Verify, verify_manu},
                                                   {Screen::Blank, blank_manu},
                                                   {Screen::Compare, compare_manu},
                                                   {Screen::Display, dspmas_manu}});
}

}  // namespace mcs51_family
