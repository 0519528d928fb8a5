#include "gal26cv12/lattice_driver.hpp"

namespace gal26cv12 {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr LatchLine kSdin = ttl_line(2, 0x04), kSclk = ttl_line(2, 0x02), kSdout = ttl_line(2, 0x20);
constexpr LatchLine kStb = ttl_line(2, 0x10), kArch = ttl_line(1, 0x80), kPv = ttl_line(1, 0x04);
constexpr LatchLine kVpp = ttl_line(1, 0x02);

const port::LineSet kPinsInit{{0xFF, 0x00, 0x0C, 0x00, 0x00}, {0, 0, 0x30, 0, 0}, 0x1E};
const port::LineSet kOutsHigh{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0xA0, 0x7F, 0x07}, 0x1C};
// The erase pulse's lines: E1 bits 2, 3, 5, 6, 7 and E2 bit 0; afterwards E1 keeps
// only bits 0, 1 and 4.
const port::LineSet kEraseLines{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 0xEC, 0x01, 0, 0}, 0x06};
const port::LineSet kEraseEnd{{0xFF, 0x13, 0xFE, 0xFF, 0xFF}, {0, 0, 0, 0, 0}, 0x06};

constexpr int kVopRest = 43, kVopCheck = 121;
constexpr int kVpFirst = 50, kVpStep = 5, kVpEntries = 31;  // pes_vop: 50, 55, ..., 200
constexpr std::array<int, 7> kPesEraseMs{10, 25, 50, 100, 200, 400, 800};
constexpr std::array<int, 14> kPesPulseMs{0, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200};

}  // namespace

std::optional<AlgorithmClass> algorithm_class(const Signature& sig) {
  switch (sig[1] & 0x7F) {
    case 0: return AlgorithmClass{3, 121, 165, 10, 100};
    case 1: return AlgorithmClass{4, 121, 157, 80, 100};
    case 2: return AlgorithmClass{5, 122, 145, 40, 100};
    case 3: return AlgorithmClass{6, 122, 140, 80, 100};
    case 5: {
      const std::size_t erase = sig[4] >> 2 & 0x07, pulse = std::size_t((sig[4] >> 5 & 0x07) | (sig[5] & 1) << 3);
      const int vop = (sig[6] & 0x07) << 2 | (sig[5] >> 6 & 0x03);
      if (erase >= kPesEraseMs.size() || pulse >= kPesPulseMs.size() || vop >= kVpEntries) return std::nullopt;
      return AlgorithmClass{7, 121, kVpFirst + kVpStep * vop, kPesPulseMs[pulse], kPesEraseMs[erase]};
    }
    default: return std::nullopt;
  }
}

bool device_fits(std::uint8_t device, int type) {
  return type == 0 ? device == 0x58 || device == 0x59 : type == 1 && (device == 0x5C || device == 0x5D);
}

bool takes_pt_row(std::uint8_t device, int type) { return (type == 0 && device == 0x59) || (type == 1 && device == 0x5D); }

void LatticeDriver::pins_init() { lines().apply(kPinsInit); }
void LatticeDriver::outs_high() { lines().apply(kOutsHigh); }

void LatticeDriver::vpp_on() {
  lines().raise(kVpp);
  lines().raise(port::vop_switch(kVpp));
  for (int v = kVopRest; v <= kVopCheck; ++v) set_vop(v);
}

void LatticeDriver::vpp_off() {
  set_vop(kVopRest);
  delays().dly1m();
  delays().dly2m();
  lines().lower(port::vop_switch(kVpp));
  lines().lower(kVpp);
}

void LatticeDriver::strobe_pulse() {
  lines().lower(kStb);
  lines().raise(kStb);
}

void LatticeDriver::clock() { lines().pulse(kSclk, true); }

void LatticeDriver::shift_bit(bool one) {
  lines().drive(kSdin, one);
  clock();
}

bool LatticeDriver::read_bit() {
  const bool high = lines().read(kSdout);
  clock();
  return high;
}

void LatticeDriver::arch_select(bool high) { lines().drive(kArch, high); }

void LatticeDriver::shift_addr(int row) {
  for (int i = 0; i < 6; ++i) shift_bit(row >> i & 1);
}

void LatticeDriver::prog_pulse(int ms) {
  lines().raise(kPv);
  delays().dly1m();
  lines().lower(kStb);
  delays().waitms(std::uint16_t(ms));
  lines().raise(kStb);
  delays().dly01m();
  lines().lower(kPv);
  delays().dly1m();
}

void LatticeDriver::erase_pulse(int ms) {
  lines().apply(kEraseLines);
  delays().dly1m();
  lines().lower(kStb);
  delays().waitms(std::uint16_t(ms));
  lines().raise(kStb);
  lines().apply(kEraseEnd);
  delays().dly05m();
}

// Up to two codes past the target, then back to one past it.
void LatticeDriver::vop_ramp() {
  for (int v = class_.ramp_start; v <= class_.vop + 2; ++v) {
    set_vop(v);
    delays().dly1m();
  }
  set_vop(class_.vop + 2);
  delays().dly1m();
  set_vop(class_.vop + 1);
  delays().dly1m();
  delays().dly10m();
}

void LatticeDriver::power_off() {
  outs_high();
  vpp_off();
  delays().waitms(20);
  lines().lower(kStb);
  supply_off();
}

int LatticeDriver::sigcheck() {
  pins_init();
  pins().envcc_ramp();
  delays().waitms(200);
  vpp_on();
  delays().dly10m();
  arch_select(false);
  shift_addr(kLatSignatureRow);
  strobe_pulse();
  for (std::uint8_t& byte : sig) {
    byte = 0;
    for (int j = 0; j < 8; ++j)
      if (read_bit()) byte |= std::uint8_t(1 << j);
  }
  const bool maker_right = sig[3] == kLatticeCode && c_.type.layout == Layout::Gal26cv12;
  const bool device_right = device_fits(sig[2], c_.type.type);
  if (!maker_right || !device_right) {
    power_off();
    refuse(maker_right ? "Device error " : device_right ? "Manufacturer's ID error" : "Manufacturer's ID & Device error");
    return 1;
  }
  const std::optional<AlgorithmClass> c = algorithm_class(sig);
  if (!c) {
    refuse("Algorithm error");
    power_off();
    return 1;
  }
  class_ = *c;
  return c->number;
}

int LatticeDriver::progop() {
  if (sigcheck() == 1) return 1;
  const Geometry& g = geometry();
  vop_ramp();
  erase_pulse(class_.erase_ms);
  vpp_off();
  delays().dly10m();
  vpp_on();
  for (int v = class_.ramp_start; v <= class_.vop + 1; v += 2) set_vop(v);
  delays().dly10m();

  const auto end_row = [this](int row) {
    shift_addr(row);
    lines().lower(kSdin);
  };
  for (int r = 0; r < g.term_len; ++r) {
    arch_select(false);
    for (int t = 0; t < g.term_count; ++t) shift_bit(fuse(t * g.term_len + r));
    end_row(r);
    prog_pulse(class_.pulse_ms);
  }
  arch_select(false);
  for (int b = 0; b < g.term_count; ++b) shift_bit(b < g.ues_count && fuse(g.ues_base() + b));
  end_row(kLatUesRow);
  prog_pulse(class_.pulse_ms);
  arch_select(true);
  for (int c = 0; c < g.arch_count / 2; ++c) {
    shift_bit(fuse(g.arch_base() + 2 * c + 1));
    shift_bit(fuse(g.arch_base() + 2 * c));
  }
  prog_pulse(class_.pulse_ms);
  if (takes_pt_row(sig[2], c_.type.type)) {
    arch_select(false);
    for (int t = 0; t < g.term_count; ++t) {
      bool any = false;
      for (int l = 0; l < g.term_len && !any; ++l) any = c_.work.ReadBuffer(std::uint32_t(t * g.term_len + l)) == '1';
      shift_bit(any);
    }
    end_row(kLatPtRow);
    prog_pulse(class_.pulse_ms);
  }
  power_off();
  return 0;
}

int LatticeDriver::readop() {
  if (sigcheck() == 1) return 1;
  const Geometry& g = geometry();
  vop_ramp();
  for (int r = 0; r < g.term_len; ++r) {
    arch_select(false);
    shift_addr(r);
    strobe_pulse();
    for (int t = 0; t < g.term_count; ++t) store(t * g.term_len + r, read_bit());
  }
  arch_select(false);
  shift_addr(kLatUesRow);
  strobe_pulse();
  for (int b = 0; b < g.ues_count; ++b) store(g.ues_base() + b, read_bit());
  arch_select(true);
  strobe_pulse();
  for (int c = 0; c < g.arch_count / 2; ++c) {
    store(g.arch_base() + 2 * c + 1, read_bit());
    store(g.arch_base() + 2 * c, read_bit());
  }
  power_off();
  return 0;
}

int LatticeDriver::secureop() {
  if (sigcheck() == 1) return 1;
  vop_ramp();
  arch_select(false);
  shift_addr(kLatSecurityRow);
  prog_pulse(class_.pulse_ms);
  power_off();
  return 0;
}

int LatticeDriver::eraseop() {
  if (sigcheck() == 1) return 1;
  vop_ramp();
  erase_pulse(class_.erase_ms);
  power_off();
  return 0;
}

}  // namespace gal26cv12
