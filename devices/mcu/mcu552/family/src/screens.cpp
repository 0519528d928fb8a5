// The screens of mcu-87c552 beyond the frame's: the type's menu lines and key box, the
// lock-bit and security-byte menus, the encryption-code menu, erase, the option
// register, the signature read and AUTO.

#include <array>
#include <cctype>
#include <cstdio>
#include <string>

#include "mcs51_encryption/key_box.hpp"
#include "mcs51_encryption/key_grid.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "operations/screen.hpp"
#include "run_state.hpp"

namespace mcu552_family {
namespace {

using operations::Attr;
using operations::OperationScreen;
using mcu552::Selected;

constexpr Attr kDone{0x3F, 0x07};
constexpr Attr kFail{0x4F, 0x70};
constexpr Attr kRun{0xAF, 0xF0};
constexpr int kColumn = 41, kLastColumn = 78;
constexpr const char* kWrongAdaptor = "The PAC inserted is not correct !";

bool has_key_table(const Selected& t) { return t.row->encryption != 0; }
bool is_flash(const Selected& t) { return t.row->klass == mcu552::AlgorithmClass::Flash; }

std::string hex2(unsigned v) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", v & 0xFF);
  return text;
}

// The step's text blinking while `work` runs, then plain.
void step(OperationScreen& screen, int row, std::string_view text, const std::function<void()>& work) {
  screen.put(row, kColumn, text, kRun);
  work();
  screen.put(row, kColumn, text, kDone);
}

void good(OperationScreen& screen, int row, std::string_view text) {
  screen.put(row, kColumn, text, kDone);
  screen.success();
}

void bad(OperationScreen& screen, int row, std::string_view text) {
  screen.console().put_color(row, kColumn, row, kLastColumn, kFail.colour);
  screen.put(row, kColumn, text, kFail);
  screen.errbeep();
}

// The adaptor check before a step: false (the message shown) when the adaptor is wrong.
bool adaptor_fits(OperationScreen& screen, int row) {
  if (screen.desk().device.check_pac() == 0) return true;
  bad(screen, row, kWrongAdaptor);
  return false;
}

// A prompt answered by one of `keys` (folded) or the start button; nothing for CR, LF, ESC.
std::optional<char> choice(OperationScreen& screen, int row, std::string_view prompt, std::string_view keys) {
  console::Console& c = screen.console();
  c.clscrn(row, kColumn, row, kLastColumn);
  screen.put(row, kColumn, prompt, kDone);
  for (;;) {
    c.locate(row, kColumn + int(prompt.size()));
    const std::uint16_t key = screen.desk().device.buttonhit();
    if (key == 0 || key > 0xFF) continue;
    if (key == 0x0D || key == 0x0A || key == 0x1B) return std::nullopt;
    const char k = char(std::toupper(key & 0xFF));
    if (keys.find(k) == std::string_view::npos) continue;
    c.echo_putch(std::uint8_t(key));
    return k;
  }
}

// The window over rows 11-23: `answer` runs for each key of `keys` until CR, LF or ESC.
void prompt_loop(RunState& st, operations::Desk& desk, std::string_view title, const std::function<void(OperationScreen&)>& draw,
                 int prompt_row, std::string_view prompt, std::string_view keys,
                 const std::function<void(OperationScreen&, const Selected&, char)>& answer) {
  OperationScreen screen(desk, operations::upper_right(11, 23));
  screen.open(title);
  if (draw) draw(screen);
  for (;;) {
    const auto t = st.selected();
    if (!t) break;
    const std::optional<char> k = choice(screen, prompt_row, prompt, keys);
    if (!k) break;
    screen.ledoff();
    screen.clear_rows(prompt_row + 1, 22);
    answer(screen, *t, *k);
  }
  screen.ledoff();
  screen.close();
}

const char* const kLockStatus[4][2] = {{"All lock bits are not programmed", ""},
                                       {"Lock bit 1 is programmed", "Lock bit 2 is not programmed"},
                                       {"Lock bit 1 is not programmed", "Lock bit 2 is programmed"},
                                       {"All lock bits are programmed", ""}};

// The Philips parts whose lock bits the menu reads back.
bool menu_reads_back(const Selected& t) { return t.maker == mcu552::kPhilips && t.type <= 2; }
bool auto_reads_back(const Selected& t) { return t.maker == mcu552::kPhilips && t.type <= 1; }

// The lock bits a key programs: Y all, 1 lock bit 1, 2 lock bit 2.
void program_lock_bits(mcu552::Device& d, const Selected& t, char key) {
  if (key == '1' || key == 'Y') d.lockbit(t, 1);
  if (key == '2' || key == 'Y') d.lockbit(t, 2);
  if (key == 'Y' && t.row->lock_bits >= 3) d.lockbit(t, 3);
}

// The status the read-back must show after a key; one accepted status list per menu.
bool status_accepted(int status, char key) {
  if (key == 'Y') return status == 3;
  if (key == '1') return status == 1 || status == 3;
  if (key == '2') return status == 2 || status == 3;
  return false;
}

void lock_menu(RunState& st, operations::Desk& desk, const Selected& type) {
  const bool offers_read = type.maker == mcu552::kPhilips && (type.type < 2 || type.type > 4);
  auto draw = [offers_read](OperationScreen& s) {
    s.put(13, kColumn, "   Y : All lock bits", kDone);
    s.put(14, kColumn, "   1 : lock bit 1", kDone);
    s.put(15, kColumn, "   2 : lock bit 2", kDone);
    if (offers_read) s.put(16, kColumn, "   3 : Read lock bits message", kDone);
  };
  prompt_loop(st, desk, " program Lock bit: ", draw, 18,
              offers_read ? "Select which number (Y/1/2/3/<CR>)?" : "Select which number (Y/1/2/<CR>)?",
              offers_read ? "Y123" : "Y12", [&st](OperationScreen& s, const Selected& t, char k) {
                if (!adaptor_fits(s, 20)) return;
                if (k == '3') {
                  int status = 0;
                  step(s, 20, "Reading now ...", [&] { status = st.device->lockread(t); });
                  s.put(21, kColumn, kLockStatus[status][0], kDone);
                  s.put(22, kColumn, kLockStatus[status][1], kDone);
                  s.success();
                  return;
                }
                step(s, 20, "Programming now...", [&] { program_lock_bits(*st.device, t, k); });
                // Lock bits that are not read back are not told as programmed.
                if (!menu_reads_back(t)) {
                  good(s, 21, "done (not read back)");
                  return;
                }
                if (status_accepted(st.device->lockread(t), k))
                  good(s, 21, "ok");
                else
                  bad(s, 21, "Program error !");
              });
}

void security_menu(RunState& st, operations::Desk& desk) {
  prompt_loop(st, desk, " Program security byte: ", {}, 12, "Ready to program (Y/<CR>)?", "Y",
              [&st](OperationScreen& s, const Selected& t, char) {
                if (!adaptor_fits(s, 13)) return;
                step(s, 13, "Programming now...", [&] { st.device->security(t); });
                good(s, 14, "Program ok");
              });
}

void erase_menu(RunState& st, operations::Desk& desk) {
  prompt_loop(st, desk, " ERASE: ", {}, 12, "Ready to erase (Y/<CR>)?", "Y",
              [&st](OperationScreen& s, const Selected& t, char) {
                if (!adaptor_fits(s, 13)) return;
                int r = 1;
                step(s, 13, "Erasing now...", [&] {
                  st.device->erase(t);
                  r = st.device->blankop(t, st.zone(), st.program->buffers().main);
                });
                if (r == 0)
                  good(s, 14, "Erase ok");
                else
                  bad(s, 14, "Erase error");
              });
}

std::optional<std::string> line_at(console::Console& console, int row, int column, int maximum) {
  console.locate(row, column);
  std::array<char, 80> buffer{};
  const int n = console.getline(buffer, maximum + 1);
  if (n <= 0 || buffer[0] == 0x1B) return std::nullopt;
  return std::string(buffer.data(), std::size_t(n));
}

void encryption_menu(RunState& st, operations::Desk& desk) {
  OperationScreen screen(desk, operations::WindowDesc{11, 24, 0, 79});
  screen.open(" Encryption code: ");
  console::Console& c = screen.console();
  screen.put(12, 1, "1 : Edit Encryption code", kDone);
  screen.put(13, 1, "2 : Program Encryption code", kDone);
  screen.put(12, 40, "3 : Load Encryption code", kDone);
  screen.put(13, 40, "4 : Save Encryption code", kDone);
  for (;;) {
    const auto t = st.selected();
    if (!t) break;
    screen.put(14, 1, "Select which number (1/2/3/4/<CR>)?", kDone);
    c.locate(14, 39);
    screen.ledoff();
    const std::uint16_t key = c.getkey();
    if (key == 0x0D || key == 0x0A || key == 0x1B) break;
    c.clscrn(15, 1, 23, 78);
    if (key == '1') {
      if (mcs51_encryption::edit_key_grid(c, st.key, {.header_row = 15})) draw_key_box(c, st);
    } else if (key == '2') {
      if (screen.desk().device.check_pac() != 0) {
        screen.put(16, 1, kWrongAdaptor, kFail);
        screen.errbeep();
        continue;
      }
      screen.put(16, 1, "Programming now...", kRun);
      st.device->encrypt(*t, st.key);
      screen.put(16, 1, "Programming now...", kDone);
      screen.put(17, 1, "ok !", kDone);
      screen.success();
    } else if (key == '3') {
      for (;;) {
        screen.put(16, 1, "Load file name: ", kDone);
        const auto name = line_at(c, 16, 17, 59);
        if (!name) break;
        screen.put(17, 1, "Loading now...", kDone);
        const mcs51_encryption::LoadResult r = mcs51_encryption::load_key_file(*name, st.key);
        if (!r.opened) {
          screen.put(18, 1, "FILE NOT FOUND !", kFail);
          screen.errbeep();
          c.clscrn(16, 17, 16, 78);
          continue;
        }
        screen.put(18, 1, "Load ok", kDone);
        screen.bel();
        draw_key_box(c, st);
        break;
      }
    } else if (key == '4') {
      screen.put(16, 1, "Save file name: ", kDone);
      if (const auto name = line_at(c, 16, 17, 59)) {
        screen.put(17, 1, "Saving now...", kDone);
        if (mcs51_encryption::save_key_file(*name, st.key)) {
          screen.put(18, 1, "Ok !", kDone);
          screen.bel();
        } else {
          screen.put(18, 1, "Disk write error !", kFail);
          screen.errbeep();
        }
      }
    }
  }
  screen.ledoff();
  screen.close();
}

void option_menu(RunState& st, operations::Desk& desk) {
  auto draw = [&st](OperationScreen& s) {
    s.put(13, kColumn, "1 : Edit option data", kDone);
    s.put(14, kColumn, "2 : Read option register", kDone);
    s.put(15, kColumn, "3 : Program option register", kDone);
    s.put(17, kColumn, "**** Option Reg. data = (" + hex2(st.option_data) + "H) ****", kDone);
  };
  prompt_loop(st, desk, " OPTION Reg. Data: ", draw, 12, "Select which number (1/2/3/<CR>)?", "123",
              [&st](OperationScreen& s, const Selected& t, char k) {
                if (k == '1') {
                  s.put(18, kColumn, "New data (hex): ", kDone);
                  if (const auto line = line_at(s.console(), 18, 57, 2)) {
                    unsigned v = 0;
                    if (std::sscanf(line->c_str(), "%x", &v) == 1) st.option_data = std::uint8_t(v);
                  }
                } else if (adaptor_fits(s, 18)) {
                  if (k == '2') {
                    step(s, 18, "Reading now...", [&] { st.option_data = st.device->option_read(t); });
                    good(s, 19, "Read ok");
                  } else {
                    bool ok = false;
                    step(s, 18, "Programming now...", [&] { ok = st.device->option_prog(t, st.option_data); });
                    if (ok)
                      good(s, 19, "Program ok");
                    else
                      bad(s, 19, "Program error");
                  }
                }
                s.put(17, kColumn, "**** Option Reg. data = (" + hex2(st.option_data) + "H) ****", kDone);
              });
}

void auto_menu(RunState& st, operations::Desk& desk, const Selected& type) {
  const int locks = type.row->lock_bits;
  static const char* const kPrompts[4] = {"Ready to start (Y/<CR>)?", "Ready to start (Y/0/<CR>)?",
                                          "Ready to start (Y/0/1/<CR>)?", "Ready to start (Y/0/1/2/<CR>)?"};
  static const char* const kKeys[4] = {"Y", "Y0", "Y01", "Y012"};
  const int n = locks > 3 ? 3 : locks;
  prompt_loop(st, desk, " AUTO: ", {}, 12, kPrompts[n], kKeys[n], [&st](OperationScreen& s, const Selected& t, char k) {
    if (!adaptor_fits(s, 13)) return;
    mcu552::Device& d = *st.device;
    const console::Buffer& buffer = st.program->buffers().main;
    int row = 13;
    auto fail_at = [&](const char* format) {
      char text[48];
      std::snprintf(text, sizeof text, format, static_cast<unsigned long>(d.resultadr()));
      bad(s, row, text);
    };
    if (is_flash(t)) {
      step(s, row, "Erasing now...", [&] { d.erase(t); });
      ++row;
    }
    int r = 0;
    step(s, row, "Blank checking now...", [&] { r = d.blankop(t, st.zone(), buffer); });
    if (r != 0) return fail_at("Blank check error at %05lX");
    s.put(row++, kColumn, "Blank check ok       ", kDone);
    if (has_key_table(t)) {
      step(s, row, "Programming encryption code now...", [&] { d.encrypt(t, st.key); });
      s.put(row++, kColumn, "Program ok                        ", kDone);
    }
    step(s, row, "Programming now...", [&] { r = d.progop(t, st.zone(), buffer, st.key); });
    if (r != 0) return fail_at("Program error at %05lX");
    s.put(row++, kColumn, "Program ok        ", kDone);
    step(s, row, "Verifying now...", [&] { r = d.verifyop(t, st.zone(), buffer, st.key); });
    if (r != 0) return fail_at("Verify error at %05lX");
    s.put(row++, kColumn, "Verify ok       ", kDone);
    if (k != '0' && t.row->lock_bits > 0) {
      bool read_back = false;
      if (is_flash(t)) {
        step(s, row, "Program security byte now...", [&] { d.security(t); });
      } else {
        const char* text = k == '1' ? "Program lockbit 1 now..." : k == '2' ? "Program lockbit 1&2 now..." : "Program all lockbits now...";
        // AUTO's key 2 programs lock bits 1 and 2; Y all of them.
        step(s, row, text, [&] {
          d.lockbit(t, 1);
          if (k != '1') d.lockbit(t, 2);
          if (k == 'Y' && t.row->lock_bits >= 3) d.lockbit(t, 3);
        });
        read_back = auto_reads_back(t) && k != '2';
        if (read_back && !status_accepted(d.lockread(t), k)) return bad(s, row + 1, "Program error !");
      }
      // Lock bits that are not read back are not told as programmed.
      s.put(row + 1, kColumn, read_back ? "program ok" : "done (not read back)", kDone);
    }
    s.success();
  });
}

}  // namespace

void draw_key_box(console::Console& console, const RunState& state) { mcs51_encryption::draw_key_box(console, state.key); }

void set_menu_lines(console::Console& console, const RunState& state) {
  const auto t = state.selected();
  if (!t) return;
  const mcu552::TypeRow& r = *t->row;
  auto line = [&console](int row, const char* text) { console.attrib(row, 0, text, 0x3F); };
  line(13, t->maker == mcu552::kDallas ? "Z. Target zone    O. Option Reg. data" : "Z. Target zone                       ");
  if (r.lock_bits)
    line(15, r.encryption ? "P. Program        A. Auto(B&E&P&V&L)" : "P. Program        A. Auto(B&P&V&L)   ");
  else
    line(15, "P. Program        A. Auto(B&P&V)     ");
  if (r.lock_bits)
    line(18, is_flash(*t) ? "L. Program security byte (7FFFH)" : "L. Program lock bit             ");
  else
    line(18, "                                ");
  line(19, r.encryption ? "E. Program encryption code           "
                        : is_flash(*t) ? "E. Erase                             " : "                                     ");
  draw_key_box(console, state);
  // put_buf_struc
  shell::Program& p = *state.program;
  if (p.structures()) {
    p.structures()->put_buf_struc();
    return;
  }
  char text[48];
  std::snprintf(text, sizeof text, "Buffer size: %uK bytes   ", unsigned(p.buffers().main.BufferLength() / 1024));
  console.attrib(22, 0, text, 0x3F);
  console.attrib(23, 0, "Buffer structure: PC MEMORY     ", 0x3F);
}

bool device_command(RunState& st, operations::Desk& desk, std::uint16_t key) {
  const auto t = st.selected();
  if (!t || !st.device) return false;
  switch (key) {
    case 'L':
      if (!t->row->lock_bits) return false;
      if (is_flash(*t))
        security_menu(st, desk);
      else
        lock_menu(st, desk, *t);
      return true;
    case 'E':
      if (has_key_table(*t)) {
        encryption_menu(st, desk);
        return true;
      }
      if (!is_flash(*t)) return false;
      erase_menu(st, desk);
      return true;
    case 'O':
      if (t->maker != mcu552::kDallas) return false;
      option_menu(st, desk);
      return true;
    case 'A': auto_menu(st, desk, *t); return true;
    default: return false;
  }
}

void signature_menu(RunState& st, operations::Desk& desk) {
  prompt_loop(st, desk, " READ SIGNATURE: ", {}, 12, "Ready to read (Y/<CR>)? ", "Y",
              [&st](OperationScreen& s, const Selected& t, char) {
                if (!adaptor_fits(s, 13)) return;
                std::vector<mcu552::SignatureLine> lines;
                step(s, 13, "Reading now...", [&] { lines = st.device->sigread(t); });
                for (std::size_t i = 0; i < lines.size(); ++i) {
                  char text[40];
                  std::snprintf(text, sizeof text, "Signature code(%03XH) = %02XH", unsigned(lines[i].address),
                                unsigned(lines[i].value));
                  s.put(16 + int(i), 42, text, kDone);
                }
                good(s, 14, "Read ok");
              });
}

}  // namespace mcu552_family
