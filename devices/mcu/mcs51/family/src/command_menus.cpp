// The main-menu commands of 87c51-mcu: L the lock-bit menus, E the encryption-code menu
// or the Atmel erase, O the Dallas option register, X then y the signature read.

#include <cstdio>
#include <filesystem>
#include <string>

#include "eprom_gang_family/menu_frame.hpp"
#include "mcs51_encryption/key_box.hpp"
#include "screens.hpp"

namespace mcs51_family {
namespace {

using operations::OperationScreen;

void close_window(OperationScreen& screen) {
  screen.ledoff();
  screen.close();
}

// The adaptor check before a step touches the part.
bool adaptor_ok(OperationScreen& screen, int row) {
  if (screen.desk().device.check_pac() == 0) return true;
  screen.put(row, kColumn, operations::kWrongAdaptor, kFail);
  screen.errbeep();
  return false;
}

void lock_bits_menu(GangScreens& g, const mcs51::Selected& t) {
  RunState& st = g.state;
  OperationScreen screen(g.desk(), gang_window());
  screen.open(" program Lock bit: ");
  const bool three = t.row->lock_bits == 3;
  screen.put(13, kColumn, three ? "   Y : All lock bits (bit1,2,3)" : "   Y : All lock bits", kDone);
  screen.put(14, kColumn, "   1 : lock bit 1", kDone);
  screen.put(15, kColumn, "   2 : lock bit 2", kDone);
  for (;;) {
    const std::optional<char> key = choice(screen, 17, kColumn, "Select which number (Y/1/2/<CR>)? ", "Y12");
    if (!key) return close_window(screen);
    screen.ledoff();
    screen.clear_rows(20, 22);
    if (!adaptor_ok(screen, 20)) continue;
    mcs51::Power power = mcs51::Power::Done;
    step(screen, 20, kColumn, "Programming now...", [&] {
      if (*key == 'Y' || *key == '1') power = st.gang->lockbit(t, 1);
      if (power == mcs51::Power::Done && (*key == 'Y' || *key == '2')) power = st.gang->lockbit(t, 2);
      if (power == mcs51::Power::Done && *key == 'Y' && three) power = st.gang->lockbit(t, 3);
    });
    if (power == mcs51::Power::MixedVoltage) {
      screen.put(21, kColumn, kMixedVoltage, kFail);
      screen.errbeep();
      continue;
    }
    mcs51::SocketResults& res = st.gang->results();
    res.clear();
    screen.put(20, kColumn, "Lock bit program complete.", kDone);
    if (t.maker != mcs51::kPhilips) {
      // Only the Philips parts show their lock bits: the others are not told as good.
      screen.put(21, kColumn, kNotChecked, kDone);
      screen.bel();
      continue;
    }
    const auto status = st.gang->lockread(t);
    for (int s = 0; s < mcs51::kSockets; ++s) {
      const std::uint8_t b = status[std::size_t(s)];
      if (*key == 'Y' ? b != 0 : *key == '1' ? (b & 0x80) != 0 : (b & 0x40) != 0) res.fail(s, 0);
    }
    signal(screen, socket_row(screen, 21, 68, 9, res, "%d.ok     ", "%d.error  "));
  }
}

void one_lock_bit_menu(GangScreens& g, const mcs51::Selected& t) {
  OperationScreen screen(g.desk(), gang_window());
  screen.open(" program Lock bit: ");
  for (;;) {
    const std::optional<char> key = choice(screen, 12, kColumn, "Ready to program (Y/<CR>)?", "Y");
    if (!key) return close_window(screen);
    screen.ledoff();
    screen.clear_rows(13, 22);
    if (!adaptor_ok(screen, 13)) continue;
    step(screen, 13, kColumn, "Programming now...", [&] { g.state.gang->lockbit(t, 1); });
    screen.put(14, kColumn, "Program lock bit complete.", kDone);
    screen.put(15, kColumn, kNotChecked, kDone);
    screen.bel();
  }
}

void encryption_menu(GangScreens& g, const mcs51::Selected& t) {
  RunState& st = g.state;
  const int k = t.row->encryption == 64 ? 4 : 0;
  operations::WindowDesc w = operations::full_width();
  w.top = 11 - k;
  OperationScreen screen(g.desk(), w);
  console::Console& c = screen.console();
  screen.open("");
  screen.put(12 - k, 5, "   program Encryption code:", kDone);
  screen.put(14 - k, 1, "   1 : Edit Encryption code", kDone);
  screen.put(15 - k, 1, "   2 : Program Encryption code", kDone);
  screen.put(14 - k, 36, "   3 : Load Encryption code", kDone);
  screen.put(15 - k, 36, "   4 : Save Encryption code", kDone);
  auto clear_work = [&] { screen.clear_rows(18 - k, 22); };
  for (;;) {
    const std::optional<char> key = choice(screen, 17 - k, 1, "Select which number (1/2/3/4/<CR>)?", "1234", false);
    if (!key) {
      screen.close();
      return;
    }
    clear_work();
    if (*key == '1') {
      mcs51_encryption::draw_key_block(c, st.key, 19 - k, 0);
      if (k) mcs51_encryption::draw_key_block(c, st.key, 23 - k, 32);
      const std::optional<std::string> first = line_at(c, 22 - k, 5, 64);
      if (first) {
        st.key.edit_line(*first, 0);
        if (k)
          if (const std::optional<std::string> second = line_at(c, 26 - k, 5, 64)) st.key.edit_line(*second, 32);
      }
      draw_key_box(c, st);
      clear_work();
    } else if (*key == '2') {
      if (!adaptor_ok(screen, 19 - k)) continue;
      step(screen, 19 - k, 1, "Programming now...", [&] { st.gang->encryptop(t, st.key); });
      screen.put(20 - k, 1, kNotChecked, kDone);
      screen.success();
    } else if (*key == '3') {
      for (;;) {
        screen.put(19 - k, 1, "Load file name: ", kDone);
        const std::optional<std::string> name = line_at(c, 19 - k, 17, 24);
        if (!name) break;
        screen.put(20 - k, 1, "Loading now...", kDone);
        const mcs51_encryption::LoadResult r = mcs51_encryption::load_key_file(*name, st.key);
        if (!r.opened) {
          screen.put(21 - k, 1, "FILE NOT FOUND !", kFail);
          screen.errbeep();
          c.clscrn(19 - k, 17, 19 - k, 78);
          continue;
        }
        if (r.count < st.key.key_bytes()) {
          char text[64];
          std::snprintf(text, sizeof text, "Short file: %d of %d bytes loaded", r.count, st.key.key_bytes());
          screen.put(21 - k, 1, text, kFail);
          screen.errbeep();
        } else {
          screen.put(21 - k, 1, "Load ok", kDone);
          screen.bel();
        }
        draw_key_box(c, st);
        break;
      }
    } else {
      for (;;) {
        screen.put(19 - k, 1, "Save file name: ", kDone);
        const std::optional<std::string> name = line_at(c, 19 - k, 17, 24);
        if (!name) break;
        std::error_code ec;
        if (std::filesystem::exists(*name, ec)) {
          screen.put(20, 1, "FILE EXISTED! OVERRIDE(Y/N)?", kDone);
          int answer = 0;
          while (answer != 'Y' && answer != 'N') answer = std::toupper(c.getkey() & 0xFF);
          c.clscrn(20, 1, 20, 78);
          if (answer == 'N') {
            c.clscrn(19 - k, 17, 19 - k, 78);
            continue;
          }
        }
        screen.put(20 - k, 1, "Saving now...", kDone);
        if (mcs51_encryption::save_key_file(*name, st.key)) {
          screen.put(21 - k, 1, "Ok !", kDone);
          screen.bel();
        } else {
          screen.put(21 - k, 1, "Disk write error !", kFail);
          screen.errbeep();
        }
        break;
      }
    }
  }
}

void erase_menu(GangScreens& g, const mcs51::Selected& t) {
  RunState& st = g.state;
  OperationScreen screen(g.desk(), gang_window());
  screen.open(" ERASE: ");
  socket_labels(screen, 14);
  for (;;) {
    const std::optional<char> key = choice(screen, 12, kColumn, "Ready to erase (Y/<CR>)? ", "Y");
    if (!key) return close_window(screen);
    screen.ledoff();
    eprom_gang_family::clear_area(screen, 13, kResultColumn);
    screen.clear_rows(13, 13);
    if (!adaptor_ok(screen, 13)) continue;
    screen.console().cursor_off();
    mcs51::Power power = mcs51::Power::Done;
    step(screen, 13, kColumn, "Erasing now...", [&] {
      power = st.gang->eraseop();
      if (power == mcs51::Power::Done) st.gang->blankop(t, st.zone());
    });
    screen.console().cursor_on();
    if (power == mcs51::Power::MixedVoltage) {
      screen.put(14, kResultColumn, kMixedVoltage, kFail);
      screen.errbeep();
      continue;
    }
    screen.clear_rows(13, 13);
    screen.put(13, kColumn, "Erase complete.", kDone);
    signal(screen, socket_lines(screen, 14, st.gang->results(), "Erase filure", "Erase ok"));
  }
}

void option_menu(GangScreens& g) {
  RunState& st = g.state;
  OperationScreen screen(g.desk(), gang_window());
  screen.open(" OPTION Reg. Data: ");
  screen.put(12, kColumn, " 1.Edit Option Reg. data.", kDone);
  screen.put(13, kColumn, " 2.Read Option Reg. data.", kDone);
  screen.put(14, kColumn, " 3.Program Option Reg. data.", kDone);
  console::Console& c = screen.console();
  for (;;) {
    char text[48];
    std::snprintf(text, sizeof text, "**** Option Reg. data = (%02XH) ****", unsigned(st.option_data));
    screen.put(15, 43, text, operations::kTitleAttr);
    const std::optional<char> key = choice(screen, 16, kColumn, "Select which number (1/2/3/<CR>)? ", "123", false);
    if (!key) return close_window(screen);
    screen.clear_rows(17, 22);
    if (*key == '1') {
      screen.put(18, kColumn, "Enter Option Reg. data:", kDone);
      if (const std::optional<std::string> value = line_at(c, 18, 65, 2)) st.option_data = std::uint8_t(c.htou(*value));
    } else if (*key == '2') {
      if (!adaptor_ok(screen, 18)) continue;
      step(screen, 18, kColumn, "Reading now...", [&] { st.option_data = st.gang->option_read(); });
      screen.put(19, kColumn, "Read ok", kDone);
      screen.success();
    } else {
      if (!adaptor_ok(screen, 18)) continue;
      step(screen, 18, kColumn, "Programming now...", [&] { st.gang->option_prog(st.option_data); });
      signal(screen, socket_row(screen, 20, 66, 8, st.gang->results(), "%d.ok    ", "%d.error "));
    }
  }
}

}  // namespace

bool device_command(GangScreens& g, std::uint16_t key) {
  const std::optional<mcs51::Selected> t = g.state.selected();
  if (!t || !g.state.gang) return false;
  switch (key) {
    case 'L':
      if (t->row->lock_bits == 1)
        one_lock_bit_menu(g, *t);
      else
        lock_bits_menu(g, *t);
      return true;
    case 'E':
      if (t->maker == mcs51::kAtmel)
        erase_menu(g, *t);
      else if (t->row->encryption)
        encryption_menu(g, *t);
      return true;
    case 'O':
      if (t->maker == mcs51::kDallas) option_menu(g);
      return true;
    default: return false;
  }
}

void signature_menu(GangScreens& g) {
  const std::optional<mcs51::Selected> t = g.state.selected();
  if (!t || !g.state.gang) return;
  OperationScreen screen(g.desk(), gang_window());
  screen.open(" READ SIGNATURE: ");
  console::Console& c = screen.console();
  for (;;) {
    const std::optional<char> key = choice(screen, 12, kColumn, "Ready to read (Y/<CR>)? ", "Y");
    if (!key) return close_window(screen);
    screen.ledoff();
    screen.clear_rows(13, 22);
    if (!adaptor_ok(screen, 13)) continue;
    c.cursor_off();
    mcs51::Signatures sig;
    step(screen, 13, kColumn, "Reading now...", [&] { sig = g.state.gang->sigread(*t); });
    screen.put(16, 64, "4   3   2   1", kDone);
    for (std::size_t i = 0; i < sig.addresses.size(); ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "Signature code(%03XH)= ", unsigned(sig.addresses[i]));
      screen.put(17 + int(i), kColumn, text, kDone);
      for (int s = 0; s < mcs51::kSockets; ++s) {
        std::snprintf(text, sizeof text, "%02XH", unsigned(sig.bytes[i][std::size_t(s)]));
        screen.put(17 + int(i), 79 - 4 * (s + 1), text, kDone);
      }
    }
    c.cursor_on();
    screen.put(14, kColumn, "Read ok", kDone);
    screen.success();
  }
}

}  // namespace mcs51_family
