// The screens of 87c751-mcu beyond the frame's: the type's menu lines and key box, AUTO,
// the lock-bit menu with its read-back, the encryption-code menu with the nibble grid
// and the key files, the signature read. Each confirmation recalibrates the delay set;
// these programs make no adaptor check.

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "mcs51_encryption/key_box.hpp"
#include "mcs51_encryption/key_grid.hpp"
#include "mcs51_menu/menu_kit.hpp"
#include "operations/screen.hpp"
#include "run_state.hpp"

namespace c75x_family {
namespace {

using operations::OperationScreen;

using mcs51_menu::bad;
using mcs51_menu::choice;
using mcs51_menu::kDone;
using mcs51_menu::step;

constexpr int kColumn = 41;

bool has_lock_bits(const c75x::TypeRow& t) { return t.lock_bits != 0; }

void recalibrate(operations::Desk& desk) {
  if (desk.chkclk) desk.chkclk();
}

// What lockread must show after a key: 1 bit 7, 2 bit 6, Y both (one bit that reads
// unprogrammed is an error).
bool lock_bits_took(std::uint8_t status, char key) {
  const bool one = status & c75x::kLock1Programmed, two = status & c75x::kLock2Programmed;
  if (key == '1') return one;
  if (key == '2') return two;
  return one && two;
}

void program_lock_bits(c75x::Device& d, const c75x::TypeRow& t, char key) {
  if (key == 'Y' || key == '1') d.lockbit(t, 1);
  if (key == 'Y' || key == '2') d.lockbit(t, 2);
}

void good(OperationScreen& s, int row, std::string_view text) {
  s.put(row, kColumn, text, kDone);
  s.success();
}

// A step whose result replaces its text on its row; false (the error shown) on failure.
bool run_step(OperationScreen& s, int row, const char* running, const std::function<int()>& work, const char* ok,
              const char* failed, const c75x::Device& device) {
  int r = 0;
  step(s, row, kColumn, running, [&] { r = work(); });
  s.console().clscrn(row, kColumn, row, mcs51_menu::kLastColumn);
  if (r != 0) {
    char text[40];
    std::snprintf(text, sizeof text, failed, static_cast<unsigned short>(device.resultadr()));
    bad(s, row, kColumn, text);
    return false;
  }
  s.put(row, kColumn, ok, kDone);
  return true;
}

void auto_menu(RunState& st, operations::Desk& desk, const c75x::TypeRow& type) {
  const bool locks = has_lock_bits(type);
  auto draw = [locks](OperationScreen& s) {
    if (!locks) return;
    s.put(12, kColumn, " Y: program all lockbits.", kDone);
    s.put(13, kColumn, " 0: don't program lockbit.", kDone);
    s.put(14, kColumn, " 1: program lockbit 1.", kDone);
    s.put(15, kColumn, " 2: program lockbit 2.", kDone);
  };
  const int prompt_row = locks ? 17 : 12;
  mcs51_menu::prompt_loop(
      desk, " AUTO: ", 45, draw, prompt_row, kColumn, locks ? "Ready to start (Y/0/1/2/<CR>)? " : "Ready to start (Y/<CR>)? ",
      locks ? "Y012" : "Y", [&st, &desk, prompt_row](OperationScreen& s, char k) {
        recalibrate(desk);
        const c75x::TypeRow* t = st.type();
        if (!t) return;
        c75x::Device& d = *st.device;
        const console::Buffer& buffer = st.program->buffers().main;
        int row = prompt_row + 1;
        if (!run_step(s, row++, "Blank checking now...", [&] { return d.blankop(*t, st.zone(), buffer); },
                      "Blank check ok", "Blank check error at %04hX", d) ||
            !run_step(s, row++, "Programming now...", [&] { return d.progop(*t, st.zone(), buffer, st.key); },
                      "Program ok", "Program error at %04hX", d) ||
            !run_step(s, row++, "Verifying now...", [&] { return d.verifyop(*t, st.zone(), buffer, st.key); },
                      "Verify ok", "Verify error at %04hX", d))
          return;
        if (has_lock_bits(*t) && k != '0') {
          const char* text = k == '1'   ? "Programming lockbit 1 now..."
                             : k == '2' ? "Programming lockbit 2 now..."
                                        : "Programming all lockbits now...";
          std::uint8_t status = 0;
          step(s, row++, kColumn, text, [&] {
            program_lock_bits(d, *t, k);
            status = d.lockread(*t);
          });
          if (!lock_bits_took(status, k)) return bad(s, row, kColumn, "Program error !");
          s.put(row, kColumn, "OK", kDone);
        }
        s.success();
      });
}

void lock_menu(RunState& st, operations::Desk& desk) {
  auto draw = [](OperationScreen& s) {
    s.put(13, kColumn, " Y : All lock bits", kDone);
    s.put(14, kColumn, " 1 : lock bit 1", kDone);
    s.put(15, kColumn, " 2 : lock bit 2", kDone);
    s.put(16, kColumn, " 3 : Read lockbits message", kDone);
  };
  mcs51_menu::prompt_loop(desk, " program Lock bit: ", 45, draw, 18, kColumn, "Select which (Y/1/2/3/<CR>)? ", "Y123",
                          [&st, &desk](OperationScreen& s, char k) {
                            recalibrate(desk);
                            const c75x::TypeRow* t = st.type();
                            if (!t) return;
                            c75x::Device& d = *st.device;
                            std::uint8_t status = 0;
                            step(s, 19, kColumn, k == '3' ? "Reading now..." : "Programming now...", [&] {
                              if (k != '3') program_lock_bits(d, *t, k);
                              status = d.lockread(*t);
                            });
                            if (k == '3') {
                              s.put(20, kColumn,
                                    status & c75x::kLock1Programmed ? "Lock bit 1 is programmed" : "Lock bit 1 is not programmed",
                                    kDone);
                              s.put(21, kColumn,
                                    status & c75x::kLock2Programmed ? "Lock bit 2 is programmed" : "Lock bit 2 is not programmed",
                                    kDone);
                              s.bel();
                              return;
                            }
                            if (lock_bits_took(status, k))
                              good(s, 20, "OK");
                            else
                              bad(s, 20, kColumn, "ERROR !");
                          });
}

void encryption_menu(RunState& st, operations::Desk& desk, const c75x::TypeRow& type) {
  OperationScreen screen(desk, operations::WindowDesc{11, 24, 0, 79});
  screen.open(" Encryption code: ");
  console::Console& c = screen.console();
  const bool readable = type.group != c75x::kWide;
  if (readable) screen.put(12, 1, "0 : Read Encryption code", kDone);
  screen.put(13, 1, "1 : Edit Encryption code", kDone);
  screen.put(14, 1, "2 : Program Encryption code", kDone);
  screen.put(13, 40, "3 : Load Encryption code", kDone);
  screen.put(14, 40, "4 : Save Encryption code", kDone);
  auto redraw_box = [&] { mcs51_encryption::draw_key_box(c, st.key, mcs51_encryption::KeyBoxRows::BySize); };
  for (;;) {
    const c75x::TypeRow* t = st.type();
    if (!t) break;
    const std::optional<char> key =
        choice(screen, 15, 1, "Select which number (0/1/2/3/4/<CR>)?", readable ? "01234" : "1234", false);
    if (!key) break;
    screen.ledoff();
    c.clscrn(16, 1, 23, 78);
    if (*key == '0') {
      recalibrate(desk);
      step(screen, 16, 1, "Read now...", [&] { st.device->enc_read(*t, st.key); });
      screen.put(17, 1, "ok", kDone);
      screen.success();
      redraw_box();
    } else if (*key == '1') {
      if (mcs51_encryption::edit_key_grid(c, st.key, {.header_row = 20})) redraw_box();
      c.clscrn(20, 1, 23, 78);
    } else if (*key == '2') {
      recalibrate(desk);
      step(screen, 16, 1, "Programming now...", [&] { st.device->encryptop(*t, st.key); });
      // The part's table is not read back here: programmed, not checked.
      screen.put(17, 1, "Program ok (not read back)", kDone);
      screen.success();
    } else if (*key == '3') {
      if (mcs51_menu::load_key_dialog(screen, 16, 1, 60, st.key)) redraw_box();
    } else {
      mcs51_menu::save_key_dialog(screen, 16, 1, 60, st.key);
    }
  }
  screen.ledoff();
  screen.close();
}

}  // namespace

void draw_type_lines(console::Console& console, const RunState& state) {
  const c75x::TypeRow* t = state.type();
  if (!t) return;
  const bool locks = has_lock_bits(*t);
  auto line = [&console](int row, const char* text) { console.attrib(row, 0, text, 0x3F); };
  line(14, locks ? "P. Program         A. Auto(B&P&V&L)" : "P. Program         A. Auto(B&P&V)  ");
  line(17, locks ? "L. Program lock bit       " : "                          ");
  line(18, locks ? "E. Program encryption code" : "                          ");
  mcs51_encryption::draw_key_box(console, state.key, mcs51_encryption::KeyBoxRows::BySize);
}

bool device_command(RunState& st, operations::Desk& desk, std::uint16_t key) {
  const c75x::TypeRow* t = st.type();
  if (!t || !st.device || !st.program) return false;
  switch (key) {
    case 'A': auto_menu(st, desk, *t); return true;
    case 'L':
      if (!has_lock_bits(*t)) return false;
      lock_menu(st, desk);
      return true;
    case 'E':
      if (!t->table) return false;
      encryption_menu(st, desk, *t);
      return true;
    default: return false;
  }
}

void signature_menu(RunState& st, operations::Desk& desk) {
  const c75x::TypeRow* type = st.type();
  if (!type || type->group != c75x::kWide || !st.device) return;
  mcs51_menu::prompt_loop(desk, " READ SIGNATURE: ", 45, {}, 12, kColumn, "Ready to read (Y/<CR>)? ", "Y",
                          [&st, &desk](OperationScreen& s, char) {
                            recalibrate(desk);
                            const c75x::TypeRow* t = st.type();
                            if (!t) return;
                            std::array<std::uint8_t, 2> bytes{};
                            step(s, 13, kColumn, "Reading now...", [&] { bytes = st.device->sigread(*t); });
                            for (std::size_t i = 0; i < bytes.size(); ++i) {
                              char text[40];
                              std::snprintf(text, sizeof text, "Signature code(0X%04XH) = %02XH",
                                            unsigned(c75x::kSignatureAddresses[i]), unsigned(bytes[i]));
                              s.put(16 + int(i), 42, text, kDone);
                            }
                            good(s, 14, "Read ok");
                          });
}

}  // namespace c75x_family
