// The main-menu commands of 97c100-mcu: E the encryption-code menu (the main screen,
// drawn again after it, shows the new key), L the lock bits, A AUTO.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "mcs51_encryption/key_box.hpp"
#include "mcs51_menu/menu_kit.hpp"
#include "operations/screen.hpp"
#include "run_state.hpp"

namespace c100_family {
namespace {

using operations::OperationScreen;

using mcs51_menu::adaptor_fits;
using mcs51_menu::bad;
using mcs51_menu::choice;
using mcs51_menu::kDone;
using mcs51_menu::line_at;
using mcs51_menu::step;

constexpr int kColumn = 41;
constexpr const char* kIncorrect = " incorrect Device ";
// Lock bits show no status on this part: nothing says they took.
constexpr const char* kNotReadBack = "done (not read back)";

void prompt_loop(operations::Desk& desk, std::string_view title, const std::function<void(OperationScreen&)>& draw,
                 int prompt_row, std::string_view prompt, std::string_view keys,
                 const std::function<void(OperationScreen&, char)>& answer) {
  mcs51_menu::prompt_loop(desk, title, 45, draw, prompt_row, kColumn, prompt, keys, answer);
}

// The lock bits of a key: Y and the menu's 1 and 2 as they say; AUTO's 2 both.
void program_lock_bits(c100::Device& d, char key, bool auto_two_is_both) {
  if (key == 'Y' || key == '1' || (key == '2' && auto_two_is_both)) d.lockbit(1);
  if (key == 'Y' || key == '2') d.lockbit(2);
}

void lock_menu(RunState& st, operations::Desk& desk) {
  auto draw = [](OperationScreen& s) {
    s.put(13, kColumn, "   Y : All lock bits", kDone);
    s.put(14, kColumn, "   1 : lock bit 1", kDone);
    s.put(15, kColumn, "   2 : lock bit 2", kDone);
  };
  prompt_loop(desk, " program Lock bit : ", draw, 17, "Select which number (Y/1/2/<CR>)?", "Y12",
              [&st](OperationScreen& s, char k) {
                if (!adaptor_fits(s, 19, kColumn)) return;
                step(s, 19, kColumn, "Programming now...", [&] { program_lock_bits(*st.device, k, false); });
                s.put(20, kColumn, kNotReadBack, kDone);
                s.success();
              });
}

void auto_menu(RunState& st, operations::Desk& desk) {
  prompt_loop(desk, " AUTO : ", {}, 12, "Ready to start (Y/1/2/<CR>)?", "Y12", [&st](OperationScreen& s, char k) {
    if (!adaptor_fits(s, 13, kColumn)) return;
    c100::Device& d = *st.device;
    const console::Buffer& buffer = st.program->buffers().main;
    // Each step: its text, the operation, the failure text with the address.
    struct Stage {
      const char* running;
      std::function<int()> run;
      const char* ok;
      const char* failed;
    };
    const Stage stages[] = {
        {"Blank checking now...", [&] { return d.blankop(st.zone(), buffer); }, "Blank check ok", "Blank check error at %04hX"},
        {"Programming encryption code now...", [&] { return d.encryptop(st.key); }, "Program ok", nullptr},
        {"Programming now...", [&] { return d.progop(st.zone(), buffer, st.key); }, "Program ok", "Program error at %04hX"},
        {"Verifying now...", [&] { return d.verifyop(st.zone(), buffer, st.key); }, "Verify ok", "Verify error at %04hX"},
    };
    int row = 13;
    for (std::size_t i = 0; i < std::size(stages); ++i) {
      const Stage& stage = stages[i];
      int r = 0;
      step(s, row, kColumn, stage.running, [&] { r = stage.run(); });
      ++row;
      if (r == c100::kWrongDevice) return bad(s, 22, kColumn, kIncorrect);
      if (r != 0 && stage.failed) {
        char text[40];
        std::snprintf(text, sizeof text, stage.failed, static_cast<unsigned short>(d.resultadr()));
        return bad(s, row, kColumn, text);
      }
      s.put(row++, kColumn, stage.ok, kDone);
      if (i < 2) s.desk().console.waitms(600);
    }
    const char* text = k == '1' ? "Program lockbit 1 now..." : k == '2' ? "Program lockbit 2 now..." : "Program all lockbits now...";
    step(s, row++, kColumn, text, [&] { program_lock_bits(d, k, true); });
    s.put(row, kColumn, kNotReadBack, kDone);
    s.success();
  });
}

void encryption_menu(RunState& st, operations::Desk& desk) {
  operations::WindowDesc w = operations::full_width();
  w.top = 7;
  OperationScreen screen(desk, w);
  console::Console& c = screen.console();
  screen.open("");
  screen.put(8, 5, "   program Encryption code:", kDone);
  screen.put(10, 1, "   1 : Edit Encryption code", kDone);
  screen.put(11, 1, "   2 : Program Encryption code", kDone);
  screen.put(10, 36, "   3 : Load Encryption code", kDone);
  screen.put(11, 36, "   4 : Save Encryption code", kDone);
  auto clear_work = [&] { screen.clear_rows(14, 22); };
  for (;;) {
    const std::optional<char> key = choice(screen, 13, 1, "Select which number (1/2/3/4/<CR>)?", "1234", false);
    if (!key) break;
    clear_work();
    if (*key == '1') {
      // A line sets at most the 32 bytes of its block.
      mcs51_encryption::draw_key_block(c, st.key, 14, 0);
      mcs51_encryption::draw_key_block(c, st.key, 18, 32);
      if (const std::optional<std::string> first = line_at(c, 17, 5, 2 * mcs51_encryption::kPairsPerLine)) {
        st.key.edit_line(*first, 0);
        if (const std::optional<std::string> second = line_at(c, 21, 5, 2 * mcs51_encryption::kPairsPerLine))
          st.key.edit_line(*second, 32);
      }
      clear_work();
    } else if (*key == '2') {
      if (!adaptor_fits(screen, 14, 1)) continue;
      int r = 0;
      step(screen, 14, 1, "Programming now...", [&] { r = st.device->encryptop(st.key); });
      if (r == c100::kWrongDevice) {
        bad(screen, 22, 1, kIncorrect);
        continue;
      }
      // The part never shows its key: programmed, not checked.
      screen.put(15, 1, "ok (not read back)", kDone);
      screen.success();
    } else if (*key == '3') {
      mcs51_menu::load_key_dialog(screen, 14, 1, 25, st.key);
    } else {
      mcs51_menu::save_key_dialog(screen, 14, 1, 25, st.key);
    }
  }
  screen.ledoff();
  screen.close();
}

}  // namespace

bool device_command(RunState& st, operations::Desk& desk, std::uint16_t key) {
  if (!st.device || !st.program) return false;
  switch (key) {
    case 'E': encryption_menu(st, desk); return true;
    case 'L': lock_menu(st, desk); return true;
    case 'A': auto_menu(st, desk); return true;
    default: return false;
  }
}

}  // namespace c100_family
