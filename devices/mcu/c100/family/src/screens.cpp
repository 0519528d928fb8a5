// The main-menu commands of 97c100-mcu: E the encryption-code menu (the main screen,
// drawn again after it, shows the new key), L the lock bits, A AUTO.

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "mcs51_encryption/key_box.hpp"
#include "mcs51_menu/menu_kit.hpp"
#include "operations/screen.hpp"
#include "run_state.hpp"

namespace c100_family {
namespace {

using operations::Attr;
using operations::OperationScreen;

using mcs51_menu::choice;
using mcs51_menu::kDone;
using mcs51_menu::line_at;
using mcs51_menu::step;

constexpr Attr kFail{0x4F, 0x70};
constexpr int kColumn = 41;
constexpr const char* kIncorrect = " incorrect Device ";
// Lock bits show no status on this part: nothing says they took.
constexpr const char* kNotReadBack = "done (not read back)";

void bad(OperationScreen& screen, int row, int column, std::string_view text) {
  screen.console().put_color(row, column, row, column + int(text.size()) - 1, kFail.colour);
  screen.put(row, column, text, kFail);
  screen.errbeep();
}

bool adaptor_fits(OperationScreen& screen, int row, int column) {
  if (screen.desk().device.check_pac() == 0) return true;
  bad(screen, row, column, operations::kWrongAdaptor);
  return false;
}

// The window over rows 11-23: `answer` runs for each key until CR, LF or ESC.
void prompt_loop(operations::Desk& desk, std::string_view title, const std::function<void(OperationScreen&)>& draw,
                 int prompt_row, std::string_view prompt, std::string_view keys,
                 const std::function<void(OperationScreen&, char)>& answer) {
  OperationScreen screen(desk, operations::upper_right(11, 23, 45));
  screen.open(title);
  if (draw) draw(screen);
  for (;;) {
    const std::optional<char> k = choice(screen, prompt_row, kColumn, prompt, keys, true);
    if (!k) break;
    screen.ledoff();
    screen.clear_rows(prompt_row + 1, 22);
    answer(screen, *k);
  }
  screen.ledoff();
  screen.close();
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
      for (;;) {
        screen.put(14, 1, "Load file name: ", kDone);
        const std::optional<std::string> name = line_at(c, 14, 17, 25);
        if (!name) break;
        screen.put(15, 1, "Loading now...", kDone);
        const mcs51_encryption::LoadResult r = mcs51_encryption::load_key_file(*name, st.key);
        if (!r.opened) {
          bad(screen, 16, 1, "FILE NOT FOUND !");
          c.clscrn(14, 17, 14, 78);
          continue;
        }
        if (r.count < st.key.key_bytes()) {
          char text[64];
          std::snprintf(text, sizeof text, "Short file: %d of %d bytes loaded", r.count, st.key.key_bytes());
          bad(screen, 16, 1, text);
        } else {
          screen.put(16, 1, "Load ok", kDone);
          screen.bel();
        }
        break;
      }
    } else {
      for (;;) {
        screen.put(14, 1, "Save file name: ", kDone);
        const std::optional<std::string> name = line_at(c, 14, 17, 25);
        if (!name) break;
        std::error_code ec;
        if (std::filesystem::exists(*name, ec)) {
          screen.put(15, 1, "FILE EXISTED! OVERRIDE(Y/N)?", kDone);
          int answer = 0;
          while (answer != 'Y' && answer != 'N') answer = std::toupper(c.getkey() & 0xFF);
          c.clscrn(15, 1, 15, 78);
          if (answer == 'N') {
            c.clscrn(14, 17, 14, 78);
            continue;
          }
        }
        screen.put(15, 1, "Saving now...", kDone);
        if (mcs51_encryption::save_key_file(*name, st.key)) {
          screen.put(16, 1, "Ok !", kDone);
          screen.bel();
        } else {
          bad(screen, 16, 1, "Disk write error !");
        }
        break;
      }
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
