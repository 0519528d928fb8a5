// The gang screens of 8748-mcu: program with its verify, verify, blank check, AUTO and
// the security bit, every socket reported by its number from its own result.

#include <cstdio>
#include <functional>

#include "eprom_gang_family/menu_frame.hpp"
#include "mcs51_menu/menu_kit.hpp"
#include "run_state.hpp"

namespace mcs48_family {
namespace {

using mcs51_menu::kDone;
using mcs51_menu::kFail;
using mcs51_menu::step;
using operations::Desk;
using operations::OperationScreen;

constexpr int kColumn = 41;

// One socket's line: `good` with its number, or `bad` with its number and address.
bool socket_line(OperationScreen& screen, int row, int column, int s, const mcs48::SocketResults& r,
                 const char* good, const char* bad) {
  char text[48];
  const bool failed = r.failed[std::size_t(s)];
  if (failed)
    std::snprintf(text, sizeof text, bad, s + 1, static_cast<unsigned short>(r.address[std::size_t(s)] & 0xFFFF));
  else
    std::snprintf(text, sizeof text, good, s + 1);
  screen.put(row, column, text, failed ? kFail : kDone);
  if (failed) {
    screen.errbeep();
  } else {
    screen.desk().device.ledon();
    screen.bel();
  }
  return !failed;
}

// verifyop (or blankop) of each socket in turn, its line under the others; false when
// ESC stopped the sequence.
bool check_sockets(OperationScreen& screen, RunState& st, const mcs48::Selected& t, bool verify, int first_row,
                   int column, const char* good, const char* bad) {
  mcs48::SocketResults& r = st.gang->results();
  r.clear();
  for (int s = 0; s < mcs48::kSockets; ++s) {
    if (verify)
      st.gang->verifyop(t, s, st.zone(), st.program->buffers().main);
    else
      st.gang->blankop(t, s, st.zone());
    if (st.gang->aborted()) return false;
    socket_line(screen, first_row + s, column, s, r, good, bad);
  }
  return true;
}

void end_line(OperationScreen& screen, int row) { screen.put(row, kColumn, "END", kDone); }

// The window with its prompt; a go clears the rows below and runs the answer.
void gang_prompt(Desk& desk, RunState& st, const char* title, const char* prompt, int top,
                 const std::function<void(OperationScreen&, const mcs48::Selected&)>& go) {
  mcs51_menu::prompt_loop(
      desk, title, 41, {}, top + 1, kColumn, prompt, "Y",
      [&st, &go](OperationScreen& screen, char) {
        const std::optional<mcs48::Selected> t = st.selected();
        if (!t || !st.gang || !mcs51_menu::adaptor_fits(screen, 13, kColumn)) return;
        go(screen, *t);
      },
      top);
}

void prog_manu(Desk& desk, RunState& st) {
  gang_prompt(desk, st, "   PROGRAM :", "Ready to program (Y/<CR>)?", 11, [&st](OperationScreen& screen, const mcs48::Selected& t) {
    step(screen, 13, kColumn, "Programming now...", [&] { st.gang->progop(t, st.zone(), st.program->buffers().main); });
    const mcs48::SocketResults& r = st.gang->results();
    for (int s = 0; s < mcs48::kSockets; ++s) socket_line(screen, 16 + s, kColumn, s, r, " %d: ok", " %d error at %04hX");
    if (r.all_failed() || st.gang->aborted()) return end_line(screen, 21);
    bool done = true;
    step(screen, 14, kColumn, "Verifying now...", [&] {
      done = check_sockets(screen, st, t, true, 16, 60, " %d: ok", " %d: error at %04hX");
    });
    if (done) end_line(screen, 21);
  });
}

void check_manu(Desk& desk, RunState& st, bool verify) {
  const char* title = verify ? "   VERIFY with buffer:" : "   BLANK CHECK device:";
  const char* prompt = verify ? "Ready to verify (Y/<CR>)?" : "Ready to check (Y/<CR>)?";
  gang_prompt(desk, st, title, prompt, 11, [&st, verify](OperationScreen& screen, const mcs48::Selected& t) {
    bool done = true;
    step(screen, 13, kColumn, verify ? "Verifying now..." : "Blank checking now...", [&] {
      done = verify ? check_sockets(screen, st, t, true, 15, kColumn, "Socket%d: Verify ok", "Socket%d: Verify error at %04hX")
                    : check_sockets(screen, st, t, false, 15, kColumn, "Socket%d: Blank check ok",
                                    "Socket%d: Blank check error at %04hX");
    });
    if (done) end_line(screen, 20);
  });
}

void verify_manu(Desk& desk, RunState& st) { check_manu(desk, st, true); }
void blank_manu(Desk& desk, RunState& st) { check_manu(desk, st, false); }

// The security bit into the four sockets, each socket's line from `first_row`.
void security_step(OperationScreen& screen, RunState& st, const mcs48::Selected& t, int row, const char* text,
                   int first_row) {
  step(screen, row, kColumn, text, [&] { st.gang->security(t); });
  for (int s = 0; s < mcs48::kSockets; ++s)
    socket_line(screen, first_row + s, kColumn, s, st.gang->results(), "%d:Security bit programm. ok",
                "%d:Security bit programm. error");
}

void auto_manu(Desk& desk, RunState& st) {
  gang_prompt(desk, st, "   AUTO :", "Ready to start (Y/<CR>)?", 8, [&st](OperationScreen& screen, const mcs48::Selected& t) {
    const mcs48::SocketResults& r = st.gang->results();
    bool go = true;
    step(screen, 10, kColumn, "Blanking now ...", [&] { go = check_sockets(screen, st, t, false, 14, kColumn, "%d: ok", "%d: err%04hX"); });
    if (!go || r.all_failed()) return;
    step(screen, 11, kColumn, "Programming now...", [&] { st.gang->progop(t, st.zone(), st.program->buffers().main); });
    for (int s = 0; s < mcs48::kSockets; ++s) socket_line(screen, 14 + s, 54, s, r, "%d: ok", "%d: err%04hX");
    if (r.all_failed() || st.gang->aborted()) return;
    step(screen, 12, kColumn, "Verifying now ...", [&] { go = check_sockets(screen, st, t, true, 14, 68, "%d: ok", "%d: err%04hX"); });
    if (!go || r.all_failed()) return;
    if (t.cls.security_bit) security_step(screen, st, t, 18, "Security programming...", 19);
    end_line(screen, 13);
  });
}

void security_manu(Desk& desk, RunState& st) {
  gang_prompt(desk, st, "  security bit of 41AH/42AH/C42:", "Ready to program (Y/<CR>)?", 11,
              [&st](OperationScreen& screen, const mcs48::Selected& t) {
                if (!t.cls.security_bit) return;
                security_step(screen, st, t, 13, "Security Programming now...", 15);
                end_line(screen, 20);
              });
}

}  // namespace

operations::ScreenSet gang_screens(RunState& state) {
  using operations::Screen;
  RunState* st = &state;
  return eprom_gang_family::own_screens<RunState>("MCS-48 gang", [st] { return st->gang ? st : nullptr; },
                                                  {{Screen::Program, prog_manu},
                                                   {Screen::Verify, verify_manu},
                                                   {Screen::Blank, blank_manu},
                                                   {Screen::Auto, auto_manu},
                                                   {Screen::Security, security_manu}});
}

}  // namespace mcs48_family
