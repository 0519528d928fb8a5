#include "control_word_menu.hpp"

#include <cctype>
#include <cstdio>
#include <string>

#include "mcs51_menu/menu_kit.hpp"

namespace cy7c27x_family {
namespace {

using mcs51_menu::kDone;
using operations::OperationScreen;

constexpr operations::Attr kFail{0x4F, 0x70};
constexpr int kColumn = 41, kWork = 18;

bool adaptor_fits(OperationScreen& s) {
  if (s.desk().device.check_pac() == 0) return true;
  s.put(kWork, kColumn, operations::kWrongAdaptor, kFail);
  s.errbeep();
  return false;
}

void result(OperationScreen& s, int row, bool ok, std::string_view pass, std::string_view failed) {
  if (ok) {
    s.put(row, kColumn, pass, kDone);
    return;
  }
  s.put(row, kColumn, failed, kFail);
  s.errbeep();
}

// Up to four characters: each hex digit shifts the value left by 4 and adds itself.
void edit(OperationScreen& s, cy7c27x::Cy7c27xModule& m, const std::function<void()>& redraw_zone) {
  s.put(kWork, kColumn, " Enter control word ( Use Hex code ) ", kDone);
  const std::optional<std::string> line = mcs51_menu::line_at(s.console(), kWork + 1, kColumn, 4);
  if (!line) return;
  std::uint16_t v = 0;
  for (const char c : *line) {
    if (c == '\0') break;
    if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
    v = std::uint16_t(v << 4 | (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10));
  }
  m.set_cw_value(v);
  if (redraw_zone) redraw_zone();
}

}  // namespace

void control_word_menu(operations::Desk& desk, cy7c27x::Cy7c27xModule& m, const std::function<void()>& redraw_zone) {
  OperationScreen s(desk, operations::upper_right(10, 23));
  s.open(" Program control word: ");
  const unsigned hi = m.cw_address() + 1, lo = m.cw_address();
  auto draw = [&] {
    char text[64];
    const char* lines[] = {"1. Edit control word   (%04XH,%04XH)", "2. Program control word(%04XH,%04XH)",
                           "3. Verify control word (%04XH,%04XH)", "4. Read control word   (%04XH,%04XH)"};
    for (int i = 0; i < 4; ++i) {
      std::snprintf(text, sizeof text, lines[i], hi, lo);
      s.put(12 + i, kColumn, text, kDone);
    }
    std::snprintf(text, sizeof text, " ** control word value: %04X **", unsigned(m.cw_value()));
    s.put(16, kColumn, text, kDone);
  };
  draw();
  for (;;) {
    const std::optional<char> k = mcs51_menu::choice(s, 11, kColumn, "Select which number(1/2/3/4/<CR>)?", "1234", false);
    if (!k) break;
    s.ledoff();
    s.clear_rows(kWork, 22);
    int r = 0;
    switch (*k) {
      case '1': edit(s, m, redraw_zone); break;
      case '2':
        if (!adaptor_fits(s)) break;
        mcs51_menu::step(s, kWork, kColumn, "Programming now...", [&] { r = m.cw_progop(); });
        result(s, kWork + 1, r == 0, "Program ok", "program error");
        if (r != 0) break;
        mcs51_menu::step(s, kWork + 2, kColumn, "Verifying now...", [&] { r = m.cw_verifyop(); });
        result(s, kWork + 3, r == 0, "Verify ok", "Verify error");
        if (r == 0) s.success();
        break;
      case '3':
        if (!adaptor_fits(s)) break;
        mcs51_menu::step(s, kWork, kColumn, "Verifying now...", [&] { r = m.cw_verifyop(); });
        result(s, kWork + 1, r == 0, "Verify ok", "Verify error");
        if (r == 0) s.success();
        break;
      case '4': {
        if (!adaptor_fits(s)) break;
        std::uint16_t v = 0;
        mcs51_menu::step(s, kWork, kColumn, "Reading now...", [&] { v = m.cw_readop(false); });
        char text[32];
        std::snprintf(text, sizeof text, "Control word = %04hX ", static_cast<unsigned short>(v));
        s.put(kWork + 1, kColumn, "Read ok", kDone);
        s.put(kWork + 2, kColumn, text, kDone);
        s.success();
        if (redraw_zone) redraw_zone();
        break;
      }
    }
    draw();
  }
  s.ledoff();
  s.close();
}

}  // namespace cy7c27x_family
