#include "mach/compare.hpp"

namespace mach {

namespace {

bool electrical_blank_zero(int type, bool after_security) {
  switch (type) {
    case 6: case 7: case 11: case 12: case 19: case 20: case 21: case 22: return true;
    case 10: return !after_security;
    default: return false;
  }
}

}  // namespace

CompareResult compare(int type, const FuseBits& device, const FuseBits* want, bool after_security) {
  const Geometry g = geometry(type);
  CompareResult r;
  auto expect = [&](std::uint32_t fuse, bool blank) { return want ? want->get(fuse) : blank; };
  for (int n = 0; n < g.blocks; ++n)
    for (int row = 0; row < g.rows; ++row)
      for (int c = 0; c < g.cols; ++c) {
        const std::uint32_t f = array_fuse(g, n, row, c);
        if (device.get(f) != expect(f, true)) {
          r.code = kArrayError;
          r.at = {f, n, row, c, f, std::nullopt};
          return r;
        }
      }
  for (int n = 0; n < g.blocks; ++n)
    for (int k = 0; k < g.archfuses; ++k) {
      const std::uint32_t f = arch_fuse(g, n, k);
      if (device.get(f) != expect(f, true)) {
        r.code = kArchError;
        r.at = {f, n, std::nullopt, std::nullopt, f, std::nullopt};
        return r;
      }
    }
  const bool zero = electrical_blank_zero(type, after_security);
  for (int i = 0; i < g.efuses; ++i) {
    const std::uint32_t f = g.qf + std::uint32_t(i);
    if (device.get(f) != expect(f, !zero)) {
      r.code = kElectricalError;
      r.at = {f, std::nullopt, std::nullopt, std::nullopt, f, g.efuses - 1 - i};
      return r;
    }
  }
  for (int i = 0; i < g.ucbits; ++i) {
    const std::uint32_t f = g.total + std::uint32_t(i);
    if (device.get(f) != expect(f, true)) {
      r.code = kUserCodeError;
      r.at = {f, std::nullopt, std::nullopt, std::nullopt, f, g.ucbits - 1 - i};
      return r;
    }
  }
  return r;
}

const cpld_kit::ResultTable& result_table() {
  using cpld_kit::Sound;
  constexpr cpld_kit::Attribute ok{0x3F, 0x3F}, error{0x4F, 0x4F};
  static const cpld_kit::ResultTable table{{
      {kOk, "  Ok", false, 0, 0, ok, Sound::None},
      {kIdError, "ID Error !", false, 0, 0, error, Sound::ErrorBeep},
      {kSecurityFailed, "Failed !", false, 0, 0, error, Sound::ErrorBeep},
      {kSecurityUnproven, "Can't check: part reads blank", false, 0, 0, error, Sound::ErrorBeep},
      {kArrayError, "Error at %c block array", false, 0, 0, error, Sound::None},
      {kArrayError, "Product term : %03u", false, 1, 0, error, Sound::None},
      {kArrayError, "Input   line : %03u", false, 2, 0, error, Sound::ErrorBeep},
      {kArchError, "Error at :", false, 0, 0, error, Sound::None},
      {kArchError, "%c block architecture Sx fuse", false, 1, 0, error, Sound::None},
      {kArchError, "error address= %07u", false, 2, 0, error, Sound::ErrorBeep},
      {kElectricalError, "Error at :", false, 0, 0, error, Sound::None},
      {kElectricalError, "Electrical data bit:%03u", false, 1, 0, error, Sound::ErrorBeep},
      {kUserCodeError, "Error at :", false, 0, 0, error, Sound::None},
      {kUserCodeError, "USER CODE data bit:%03u", false, 1, 0, error, Sound::ErrorBeep},
  }};
  return table;
}

void mach_result(console::Console& console, int row, int column, int code, const cpld_kit::FailurePosition& at) {
  const std::vector<const cpld_kit::ResultLine*> lines = result_table().of(code);
  if (lines.empty()) {
    console.errbeep();
    return;
  }
  const std::uint32_t letter = std::uint32_t('A' + at.block.value_or(0));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::uint32_t value = 0;
    if (code == kArrayError) value = i == 0 ? letter : i == 1 ? std::uint32_t(at.row.value_or(0)) : std::uint32_t(at.column.value_or(0));
    else if (code == kArchError) value = i == 1 ? letter : std::uint32_t(at.fuse.value_or(0));
    else value = std::uint32_t(at.bit.value_or(0));
    cpld_kit::ResultLine line = *lines[i];
    line.row_offset = 0;
    line.column = column;
    cpld_kit::ResultTable one{{line}};
    cpld_kit::report(console, one, code, row + lines[i]->row_offset, value);
  }
}

}  // namespace mach
