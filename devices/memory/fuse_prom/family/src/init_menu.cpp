// Key I of 82hs-prom (the registered types): the initialization byte at buffer 400h,
// edited a nibble at a time, programmed (then verified), verified or read.
#include "init_menu.hpp"

#include <cctype>
#include <cstdio>

#include "mcs51_menu/menu_kit.hpp"

namespace fuse_prom_family {
namespace {

using mcs51_menu::kDone;
using operations::OperationScreen;

constexpr operations::Attr kFail{0x4F, 0x70};
constexpr int kColumn = 41, kWork = 18;

std::string value_line(std::uint8_t v) {
  char text[48];
  std::snprintf(text, sizeof text, " ** initial byte ($0400H) value: %02hX **", static_cast<unsigned short>(v));
  return text;
}

bool adaptor_fits(OperationScreen& s) {
  if (s.desk().device.check_pac() == 0) return true;
  s.put(kWork, kColumn, operations::kWrongAdaptor, kFail);
  s.errbeep();
  return false;
}

void fail(OperationScreen& s, int row, std::string_view text) {
  s.put(row, kColumn, text, kFail);
  s.errbeep();
}

// 82HS prompt for one byte: the first hex digit is the high nibble, the second the low.
void edit(OperationScreen& s, const InitMenuInputs& in) {
  s.put(kWork, kColumn, " Enter initial byte ( Use Hex code ) ", kDone);
  const std::optional<std::string> line = mcs51_menu::line_at(s.console(), kWork + 1, kColumn, 2);
  if (!line) return;
  std::uint8_t v = std::uint8_t(in.buffer.ReadBuffer(fuse_prom::kInitOffset));
  for (std::size_t i = 0; i < line->size() && i < 2; ++i) {
    const char c = (*line)[i];
    if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
    v = i == 0 ? std::uint8_t((v & 0x0F) | digit << 4) : std::uint8_t((v & 0xF0) | digit);
    in.buffer.WriteToBuffer(v, fuse_prom::kInitOffset);
    if (in.redraw_zone) in.redraw_zone();
  }
}

}  // namespace

void init_byte_menu(operations::Desk& desk, const InitMenuInputs& in) {
  OperationScreen s(desk, operations::upper_right(10, 23, 45, operations::TitleForm::Box));
  s.open(" Program initial byte: ");
  auto draw = [&] {
    s.put(12, kColumn, "1. Edit initial byte   ($0400H)", kDone);
    s.put(13, kColumn, "2. Program intial byte ($0400H)", kDone);
    s.put(14, kColumn, "3. Verify intial byte  ($0400H)", kDone);
    s.put(15, kColumn, "4. Read intial byte    ($0400H)", kDone);
    s.put(16, kColumn, value_line(std::uint8_t(in.buffer.ReadBuffer(fuse_prom::kInitOffset))), kDone);
  };
  draw();
  for (;;) {
    const std::optional<char> k = mcs51_menu::choice(s, 11, kColumn, "Select which number (1/2/3/4/<CR>)?", "1234", false);
    if (!k) break;
    s.ledoff();
    s.clear_rows(kWork, 22);
    switch (*k) {
      case '1': edit(s, in); break;
      case '2': {
        if (!adaptor_fits(s)) break;
        int r = 0;
        mcs51_menu::step(s, kWork, kColumn, "Programming now...", [&] { r = in.module.initbyte_progop(); });
        if (r != 0) {
          fail(s, kWork + 1, "program error");
          break;
        }
        s.put(kWork + 1, kColumn, "Program ok", kDone);
        mcs51_menu::step(s, kWork + 2, kColumn, "Verifying now...", [&] { r = in.module.initbyte_verifyop(); });
        if (r != 0) {
          fail(s, kWork + 3, "Verify error");
          break;
        }
        s.put(kWork + 3, kColumn, "Verify ok", kDone);
        s.success();
        break;
      }
      case '3': {
        if (!adaptor_fits(s)) break;
        int r = 0;
        mcs51_menu::step(s, kWork, kColumn, "Verifying now...", [&] { r = in.module.initbyte_verifyop(); });
        if (r != 0) {
          fail(s, kWork + 1, "Verify error");
          break;
        }
        s.put(kWork + 1, kColumn, "Verify ok", kDone);
        s.success();
        break;
      }
      case '4': {
        if (!adaptor_fits(s)) break;
        std::uint8_t v = 0;
        mcs51_menu::step(s, kWork, kColumn, "Reading now...", [&] { v = in.module.initbyte_readop(); });
        char text[32];
        std::snprintf(text, sizeof text, "Initial byte value = %02hX ", static_cast<unsigned short>(v));
        s.put(kWork + 1, kColumn, "Read ok", kDone);
        s.put(kWork + 2, kColumn, text, kDone);
        s.success();
        if (in.redraw_zone) in.redraw_zone();
        break;
      }
    }
    draw();
  }
  s.ledoff();
  s.close();
}

}  // namespace fuse_prom_family
