#include "atf22v10/isp_ops.hpp"

#include <algorithm>

namespace atf22v10 {
namespace {

constexpr int kGdsLines = 13, kGdsArrayLines = 11, kGdsArrayWidth = 11, kGdsUesWidth = 16, kGdsLineStages = 16;
constexpr int kGdsArchLines = 3, kGdsArchWidth = 22;
constexpr std::uint16_t kGdsPulseMs = 50, kGalPulseMs = 80, kEraseMs = 100;
constexpr int kUesRowFuses = 64, kArchAddress = 46, kSecurityRow = 61;

// The 8 bits of v in reverse order: an address sent from bit 7 down goes out bit 0 first.
int bitrev8(int v) {
  int r = 0;
  for (int b = 0; b < 8; ++b)
    if (v >> b & 1) r |= 0x80 >> b;
  return r;
}
// An architecture line's 2-bit address with its bits swapped: sent bit 1 first, it goes out bit 0 first.
int swapped2(int k) { return (k & 1) << 1 | (k >> 1 & 1); }

}  // namespace

cpld_isp::IspLines isp_lines() {
  return {port::ttl_line(2, 0x04), port::ttl_line(2, 0x10), port::ttl_line(2, 0x02), port::ttl_line(2, 0x20)};
}

cpld_isp::IspSupply isp_supply() {
  cpld_isp::IspSupply s;
  s.vhh_switch = {std::uint8_t(port::latch::kVhhEnable + 2), 0x40};
  return s;
}

IspOperations::IspOperations(port::Port& port, const Layout& layout)
    : isp_(port, isp_lines(), isp_supply()), layout_(layout) {}

int IspOperations::powerup_id() {
  isp_.supply_vcc();
  isp_.power_on();
  const std::uint8_t expected = layout_.isptype == kIspGds18 ? kGds18Id : kGal22v10Id;
  const bool known = layout_.isptype == kIspGds18 || layout_.isptype == kIspGal22v10;
  if (!known || isp_.read_id() != expected) {
    isp_.power_down();
    return kIdError;
  }
  isp_.execute();
  return 0;
}

int IspOperations::eraseop() {
  if (powerup_id() != 0) return kIdError;
  isp_.command(cpld_isp::kIspBulkErase);
  isp_.execute();
  isp_.idle();
  isp_.wait_ms(kEraseMs);
  isp_.execute();
  isp_.power_down();
  return 0;
}

int IspOperations::securityop() {
  if (powerup_id() != 0) return kIdError;
  isp_.command(cpld_isp::kIspDataShift);
  isp_.execute();
  isp_.address6(kSecurityRow);
  isp_.execute();
  isp_.command(cpld_isp::kIspProgram);
  isp_.execute();
  isp_.idle();
  isp_.wait_ms(kGalPulseMs);
  isp_.execute();
  isp_.power_down();
  return 0;
}

int IspOperations::progop(std::span<const std::uint8_t> map) {
  eraseop();
  if (powerup_id() != 0) return kIdError;
  if (layout_.isptype == kIspGds18) program_gds(map);
  else program_22v10(map);
  isp_.execute();
  isp_.power_down();
  return 0;
}

int IspOperations::readop(std::span<std::uint8_t> work) {
  std::fill_n(work.begin(), std::min<std::size_t>(work.size(), layout_.fuse_count), std::uint8_t('1'));
  if (powerup_id() != 0) return kIdError;
  if (layout_.isptype == kIspGds18) read_gds(work);
  else read_22v10(work);
  isp_.power_down();
  return 0;
}

void IspOperations::fuse_bit(std::span<const std::uint8_t> map, std::uint32_t n) {
  isp_.data_bit(n >= layout_.fuse_count || n >= map.size() || map[n] != '0');
}

void IspOperations::store(std::span<std::uint8_t> work, std::uint32_t n, bool bit) const {
  if (n < layout_.fuse_count && n < work.size()) work[n] = bit ? '1' : '0';
}

void IspOperations::program_gds(std::span<const std::uint8_t> map) {
  std::uint32_t n = 0;
  for (int i = 0; i < kGdsLines; ++i) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.mode(false);
    for (int b = 0; b < (i < kGdsArrayLines ? kGdsArrayWidth : kGdsUesWidth); ++b) fuse_bit(map, n++);
    isp_.address8(bitrev8(4 * i + 3));
    isp_.program_pulse(kGdsPulseMs);
  }
  for (int k = 1; k <= kGdsArchLines; ++k) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.mode(false);
    for (int b = 0; b < kGdsArchWidth; ++b) fuse_bit(map, n++);
    isp_.address2(swapped2(k));
    isp_.program_pulse(kGdsPulseMs);
  }
}

void IspOperations::read_gds(std::span<std::uint8_t> work) {
  std::uint32_t n = 0;
  const auto shift_out = [&](int positions, int skipped) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.mode(false);
    for (int p = 0; p < positions; ++p) {
      if (p >= skipped) store(work, n++, isp_.read_bit());
      if (p < positions - 1) isp_.clock();
    }
    isp_.execute();
  };
  for (int i = 0; i < kGdsLines; ++i) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.address8(bitrev8(4 * i + 3));
    isp_.verify_load();
    shift_out(kGdsLineStages, i < kGdsArrayLines ? kGdsLineStages - kGdsArrayWidth : 0);
  }
  for (int k = 1; k <= kGdsArchLines; ++k) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.address2(swapped2(k));
    isp_.verify_load();
    shift_out(kGdsArchWidth, 0);
  }
}

void IspOperations::program_22v10(std::span<const std::uint8_t> map) {
  const Layout& l = layout_;
  const int acols = l.row.acols, w = l.row.archw;
  const std::uint32_t ues_row = l.array_end + std::uint32_t(w);
  for (int i = 0; i <= acols; ++i) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.mode(false);
    for (int j = 0; j < l.row.arows; ++j) {
      if (i < acols) fuse_bit(map, l.array_fuse(j, i));
      else if (j < kUesRowFuses) fuse_bit(map, ues_row + std::uint32_t(j));
      else isp_.data_bit(true);
    }
    isp_.address6(i);
    isp_.program_pulse(kGalPulseMs);
  }
  for (int k = 1; k <= l.row.archn; ++k) {
    isp_.command(cpld_isp::kIspArchShift);
    isp_.execute();
    isp_.mode(false);
    isp_.address6(kArchAddress);
    for (int m = 0; m + 1 < w; m += 2) {
      fuse_bit(map, l.array_end + std::uint32_t(m + 1));
      fuse_bit(map, l.array_end + std::uint32_t(m));
    }
    isp_.program_pulse(kGalPulseMs);
  }
}

void IspOperations::read_22v10(std::span<std::uint8_t> work) {
  const Layout& l = layout_;
  const int acols = l.row.acols, w = l.row.archw;
  isp_.command(cpld_isp::kIspDataShift);
  isp_.execute();
  isp_.mode(false);
  isp_.data(true);
  for (int j = 0; j < l.row.arows; ++j) isp_.clock();
  isp_.execute();
  isp_.mode(false);
  isp_.data(false);
  isp_.address6(0);
  for (int i = 0; i <= acols; ++i) {
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.address6(i);
    isp_.verify_load();
    isp_.command(cpld_isp::kIspDataShift);
    isp_.execute();
    isp_.mode(false);
    const int bits = i < acols ? l.row.arows : kUesRowFuses;
    for (int j = 0; j < bits; ++j) {
      const std::uint32_t n = i < acols ? l.array_fuse(j, i) : l.array_end + std::uint32_t(w + j);
      store(work, n, isp_.read_bit());
      if (j < bits - 1) isp_.clock();
    }
    isp_.execute();
  }
  for (int k = 1; k <= l.row.archn; ++k) {
    isp_.mode(false);
    isp_.clock();
    isp_.command(cpld_isp::kIspArchShift);
    isp_.execute();
    isp_.address6(kArchAddress);
    isp_.verify_load();
    isp_.mode(false);
    isp_.clock();
    isp_.command(cpld_isp::kIspArchShift);
    isp_.execute();
    isp_.mode(false);
    isp_.data(true);
    for (int j = 1; j <= w; ++j) {
      store(work, l.array_end + std::uint32_t(j % 2 ? j : j - 2), isp_.read_bit());
      if (j < w) isp_.clock();
    }
    isp_.execute();
  }
}

}  // namespace atf22v10
