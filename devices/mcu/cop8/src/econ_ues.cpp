#include "cop8/econ_ues.hpp"

#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace cop8 {
namespace {

constexpr std::uint8_t kWindowAttr = 0x3F, kBlinkAttr = 0xBF, kErrorAttr = 0x4F;

constexpr std::array<const char*, 6> kEntries{"<1> Edit ECON Data ",  "<2> Read ECON Data ", "<3> Program ECON Data ",
                                              "<4> Edit UES Data ",   "<5> Read UES Data ",  "<6> Program UES Data "};
constexpr const char* kBitHeader = "BIT    7   6   5   4   3   2   1   0  ";
constexpr const char* kBitNames = "       X  POR SEC cki cki wat RAM HALT";
constexpr const char* kByteHeader = "BYTE   0   1   2   3   4   5   6   7  ";

// The left window's explanation of the ECON bits, rows 5-22.
constexpr std::array<const char*, 18> kEconLines{
    "bit 7 = X test bit. ( Don't care )", "bit 6 = 1 Power-on reset enable.",    "      = 0 Power-on reset disable.",
    "bit 5 = 1 Security enabled.",        "      = 0 Security disabled.",       "bits 4,3 ",
    "      = 0,0 External CKI.",          "      = 0,1 R/C oscillator.",        "      = 1,0 Crystal oscillator ",
    "            disabled.          ",    "      = 1,1 Crystal oscillator ",    "            enabled.           ",
    "bit 2 = 1 WATCHDOG feature disable.", "      = 0 WATCHDOG feature enable.", "bit 1 = 1 Select 64 byte RAM option.",
    "      = 0 Select 128 byte RAM option.", "bit 0 = 1 HALT mode disable.",   "      = 0 HALT mode enable."};

class EconUesScreen {
 public:
  EconUesScreen(Cop8saModule& m, const std::function<void()>& redraw) : m_(m), con_(m.console()), redraw_(redraw) {}

  void run();

 private:
  std::uint8_t econ() const { return std::uint8_t(m_.buffer().ReadBuffer(m_.econ_address())); }
  std::uint32_t ues_address(int k) const { return m_.econ_address() + 1 + std::uint32_t(k); }
  void draw_bits();
  void show_econ_bits();
  void input_econ();
  void ues_edit_cop8();
  // The device check before an entry; false when it refused the part.
  bool checked(bool ram_check, bool secured_read);
  void read_entry(bool ues);
  void program_entry(bool ues);
  void changed() {
    if (redraw_) redraw_();
  }

  Cop8saModule& m_;
  console::Console& con_;
  const std::function<void()>& redraw_;
};

void EconUesScreen::draw_bits() {
  char text[40];
  std::snprintf(text, sizeof text, "ADDRESS : %4lXH ", static_cast<unsigned long>(m_.econ_address()));
  con_.attrib(4, 1, text, kWindowAttr);
  for (std::size_t i = 0; i < kEconLines.size(); ++i) con_.attrib(5 + int(i), 1, kEconLines[i], kWindowAttr);
}

void EconUesScreen::show_econ_bits() {
  char text[48];
  std::snprintf(text, sizeof text, "current ECON bits : %02hX ", static_cast<unsigned short>(econ()));
  con_.attrib(20, 48, text, kWindowAttr);
  std::string bits = "      ";
  for (int b = 7; b >= 0; --b) {
    bits += "  ";
    bits += char('0' + (econ() >> b & 1));
    bits += ' ';
  }
  con_.attrib(18, 41, bits, kWindowAttr);
}

void EconUesScreen::input_econ() {
  show_econ_bits();
  con_.attrib(21, 48, "input ECON bits   : ", kWindowAttr);
  con_.locate(21, 68);
  std::array<char, 3> typed{};
  const int n = con_.getline(typed, 3);
  if (n <= 0 || typed[0] == 0x1B) return;
  if (const auto value = econ_entry(std::string_view(typed.data(), std::size_t(n)))) {
    m_.buffer().WriteToBuffer(*value, m_.econ_address());
    show_econ_bits();
    changed();
  }
}

void EconUesScreen::ues_edit_cop8() {
  std::array<std::uint8_t, 8> ues{};
  for (int k = 0; k < 8; ++k) ues[std::size_t(k)] = std::uint8_t(m_.buffer().ReadBuffer(ues_address(k)));
  auto show = [&] {
    char text[8];
    for (int k = 0; k < 8; ++k) {
      std::snprintf(text, sizeof text, "%02hX", static_cast<unsigned short>(ues[std::size_t(k)]));
      con_.attrib(18, 47 + 4 * k, text, kWindowAttr);
      const std::uint8_t u = ues[std::size_t(k)];
      const char ch[2] = {u >= 32 && u < 127 ? char(u) : ' ', 0};
      con_.attrib(20, 48 + 4 * k, ch, kWindowAttr);
    }
  };
  show();
  int cursor = 0;  // 0-15: byte cursor / 2, high nibble first
  const console::ConsoleOptions& keys = con_.options();
  for (;;) {
    con_.locate(18, 47 + 4 * (cursor / 2) + cursor % 2);
    const std::uint16_t key = con_.read_key();  // the arrows' scan codes too
    if (key == '\r' || key == '\n') {
      for (int k = 0; k < 8; ++k) m_.buffer().WriteToBuffer(ues[std::size_t(k)], ues_address(k));
      changed();
      return;
    }
    if (key == 0x1B) return;
    if (key == keys.EXT_CURLF) {
      cursor = (cursor + 15) % 16;
      continue;
    }
    if (key != keys.EXT_CURRT && (key & 0xFF) && std::isxdigit(key & 0xFF)) {
      const int digit = std::isdigit(key & 0xFF) ? (key & 0xFF) - '0' : std::toupper(key & 0xFF) - 'A' + 10;
      std::uint8_t& u = ues[std::size_t(cursor / 2)];
      u = cursor % 2 ? std::uint8_t((u & 0xF0) | digit) : std::uint8_t((u & 0x0F) | digit << 4);
      show();
    }
    cursor = (cursor + 1) % 16;
  }
}

bool EconUesScreen::checked(bool ram_check, bool secured_read) {
  if (!m_.id_check()) {
    con_.attrib(15, 41, " ID check : Disable", kErrorAttr);
    return true;
  }
  if (m_.secure_test(ram_check, secured_read) == kCheckRefused) {
    con_.errbeep();
    return false;
  }
  return true;
}

void EconUesScreen::read_entry(bool ues) {
  if (!checked(false, true)) return;
  const char* running = ues ? "Reading UES now..." : "Reading ECON now...";
  con_.attrib(16, 41, running, kBlinkAttr);
  con_.attrib(17, 41, ues ? kByteHeader : kBitHeader, kWindowAttr);
  if (!ues) con_.attrib(18, 41, kBitNames, kWindowAttr);
  if (ues)
    m_.read_ues();
  else
    m_.read_econ();
  con_.attrib(16, 41, running, kWindowAttr);
  con_.attrib(20, 41, "Read ok", kWindowAttr);
  con_.machine().stdout_put('\a');
  m_.ledon();
  changed();
}

void EconUesScreen::program_entry(bool ues) {
  if (!checked(true, false)) return;
  const char* running = ues ? " Programming UES now ..." : " Programming ECON now ...";
  con_.attrib(16, 41, running, kBlinkAttr);
  int result;
  if (ues) {
    result = m_.program_ues();
    if (result == 0) result = m_.verify_ues();
  } else {
    result = m_.program_econ();
  }
  con_.attrib(16, 41, running, kWindowAttr);
  if (result == 0) {
    con_.attrib(17, 41, " Program ok", kWindowAttr);
    con_.machine().stdout_put('\a');
    m_.ledon();
  } else {
    con_.attrib(17, 41, " Program error  ", kErrorAttr);
    con_.errbeep();
  }
}

void EconUesScreen::run() {
  con_.window(3, 0, 23, 38);
  con_.drawbox(3, 0, 23, 38, 0, " ECON Register:");
  con_.clear_area(4, 1, 22, 37);
  con_.put_color(4, 1, 22, 37, kWindowAttr);
  draw_bits();
  con_.window(8, 40, 23, 79);
  con_.drawbox(8, 40, 23, 79, 0, " ECON & UES function ");
  con_.clear_area(9, 41, 22, 78);
  con_.put_color(9, 41, 22, 78, kWindowAttr);
  for (std::size_t i = 0; i < kEntries.size(); ++i) con_.attrib(9 + int(i), 41, kEntries[i], kWindowAttr);
  for (;;) {
    con_.clear_area(22, 41, 22, 78);
    con_.attrib(22, 41, "SELECT NUMBER ( (1 - 6) /<CR> )? ", kWindowAttr);
    con_.locate(22, 74);
    std::uint16_t key = std::uint16_t(con_.getkey() & 0xFF);
    if (key == '\r' || key == '\n' || key == 0x1B || key == 'q' || key == 'Q') break;
    key = std::uint16_t(std::toupper(key));
    if (key < '1' || key > '6') continue;
    con_.vid_printf("%c", int(key));
    con_.clear_area(15, 41, 21, 78);
    m_.ledoff();
    switch (key) {
      case '1':
        con_.attrib(15, 41, "Edit ECON Data", kWindowAttr);
        con_.attrib(16, 41, kBitHeader, kWindowAttr);
        con_.attrib(17, 41, kBitNames, kWindowAttr);
        con_.attrib(19, 48, "bit 7 = X Don't care.", kWindowAttr);
        input_econ();
        break;
      case '2': read_entry(false); break;
      case '3': program_entry(false); break;
      case '4':
        con_.attrib(15, 41, "Edit UES Data", kWindowAttr);
        con_.attrib(16, 41, kByteHeader, kWindowAttr);
        ues_edit_cop8();
        break;
      case '5': read_entry(true); break;
      case '6': program_entry(true); break;
    }
  }
  con_.clscrn(3, 0, 23, 79);
}

}  // namespace

std::optional<std::uint8_t> econ_entry(std::string_view typed) {
  if (typed.empty() || typed[0] == 0x1B) return std::nullopt;
  unsigned value = 0;
  for (char c : typed) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
    value = value * 16 + unsigned(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
  }
  return std::uint8_t(value & 0x7F);
}

void econ_ues_manu(Cop8saModule& module, const std::function<void()>& redraw) {
  EconUesScreen(module, redraw).run();
}

}  // namespace cop8
