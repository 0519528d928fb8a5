#include "mach5/routines.hpp"

#include "mach/routines.hpp"

namespace mach5 {

using cpld_tap::Step;
using port::LatchLine;
using port::ttl_line;

namespace {

// The supply and fixed pins in the order they are switched on: TTL pins 34, 36, 40;
// VCC; VHH and Vop switches; TTL pin 1; VCC; VHH; Vop.
constexpr LatchLine kPinsOn[] = {{0xE4, 0x8A}, {0xED, 0x07}, {0xF4, 0x82}, {0xEC, 0x08},
                                 {0xE0, 0x01}, {0xEE, 0x20}, {0xF0, 0x01}, {0xE8, 0x01}};
constexpr std::uint8_t kSwitchesOff[] = {0xED, 0xF4, 0xEC, 0xEE, 0xF0, 0xE8};

}  // namespace

cpld_tap::Wiring jtag_wiring() { return {ttl_line(1, 0x20), ttl_line(2, 0x04), ttl_line(0, 0x40), ttl_line(3, 0x02)}; }

// The MACH clocking with 6-bit instructions; the way out of Exit1-DR takes TDI low before
// TMS high, and Test-Logic-Reset is five clocks with TMS high.
cpld_tap::Profile jtag_profile() {
  cpld_tap::Profile p = mach::jtag_profile(6);
  p.dr_exit = {Step::TdiLow, Step::TmsHigh, Step::Clock, Step::TdiTmsLow, Step::Clock};
  p.reset = {Step::TmsHigh, Step::Clock, Step::Clock, Step::Clock, Step::Clock, Step::Clock};
  p.tms_written_first = true;
  return p;
}

Mach5Port::Mach5Port(port::Port& port, int type)
    : port_(port), type_(type), g_(mach5::geometry(type)), tap_(port.lines, jtag_wiring(), jtag_profile()) {}

void Mach5Port::select(int type) {
  type_ = type;
  g_ = mach5::geometry(type);
}

void Mach5Port::pins_on() {
  for (LatchLine l : kPinsOn) lines().raise(l);
}

void Mach5Port::pins_off() {
  for (std::uint8_t code : kSwitchesOff) lines().load(code, 0x00);
}

void Mach5Port::boundary_preload() {
  tap_ir(kPreload);
  tap_.enter_dr();
  tap_.clocks(g_.boundary, false, true);
  tap_.exit_dr();
}

void Mach5Port::tap_reset() {
  tap_.reset();
  boundary_preload();
  tap_ir(kMode);
  tap_.enter_dr();
  tap_.shift_value(0b01000, 5);
  tap_.exit_dr();
}

void Mach5Port::addr_zero() {
  tap_ir(kColumnAddress);
  tap_.enter_dr();
  tap_.clocks(kColumns, false, true);
  tap_.exit_dr();
  tap_ir(kDataLoad);
  tap_.enter_dr();
  tap_.clocks(g_.drlen, false, true);
  tap_.exit_dr();
}

void Mach5Port::addr_first() {
  tap_ir(kColumnAddress);
  tap_.tdi(false);
  tap_.enter_dr();
  tap_.clocks(kColumns - 1, false, false);
  tap_.tdi_tms(true);
  tap_.tck();
  tap_.exit_dr();
}

void Mach5Port::addr_next() {
  tap_ir(kColumnAddress);
  tap_.enter_dr();
  tap_.tms(true);
  tap_.tck();
  tap_.exit_dr();
}

void Mach5Port::addr_select(int k) {
  tap_ir(kColumnAddress);
  tap_.enter_dr();
  for (int i = kColumns; i >= 0; --i) tap_.shift(i == k, i == 0);
  tap_.exit_dr();
}

void Mach5Port::dr_marker() {
  tap_ir(kDataLoad);
  tap_.enter_dr();
  tap_.clocks(g_.drlen - 1, false, false);
  tap_.tdi(true);
  tap_.tms(true);
  tap_.tck();
  tap_.exit_dr();
}

void Mach5Port::isp_pulse(int n) {
  for (int i = 0; i < n; ++i) {
    delays().dly01m();
    delays().dly05m();
    delays().dly01m();
    delays().dly01m();
    delays().dly01m();
  }
  tap_.tms(true);
  tap_.tck();  // Select-DR-Scan
  delays().waitms(10);
  tap_.tms(false);
  tap_.tck();  // Capture-DR
  tap_.tms(true);
  tap_.tck();  // Exit1-DR
  tap_.tck();  // Update-DR
  tap_.tms(false);
  tap_.tck();  // Run-Test/Idle
}

void Mach5Port::load(const std::vector<bool>& bits) {
  tap_ir(kDataLoad);
  tap_.enter_dr();
  for (std::size_t p = 0; p < bits.size(); ++p) tap_.shift(bits[p], p + 1 == bits.size());
  tap_.exit_dr();
}

std::vector<bool> Mach5Port::read(const Load& load) {
  const std::size_t n = load.cells.size();
  std::vector<bool> bits(n, true);
  tap_.enter_dr();
  tap_.tdi(false);
  for (std::size_t k = 0; k < n; ++k) {
    if (load.cells[n - 1 - k] != kFixedOne) bits[k] = tap_.tdo();
    if (k + 1 == n) tap_.tdi_tms(true);
    tap_.tck();
  }
  tap_.exit_dr();
  return bits;
}

std::uint32_t Mach5Port::read_idcode() {
  tap_ir(kIdcode);
  tap_.enter_dr();
  const auto id = std::uint32_t(tap_.read_value(32));
  tap_.exit_dr();
  return id;
}

void Mach5Port::power_on() {
  port_.pins.setvcc(std::uint16_t(type_row(type_).vcc));
  delays().waitms(100);
  pins_on();
  for (int i = 0; i < 4; ++i) delays().waitms(500);
}

int Mach5Port::mach_powerup() {
  power_on();
  tap_.reset();
  boundary_preload();
  last_id = read_idcode();
  if (!idcode_matches(type_, *last_id) && id_check) {
    pins_off();
    port_.pins.setvhh(0);
    port_.pins.setvcc(0);
    delays().waitms(100);
    port_.pins.initio();
    return 1;
  }
  return 0;
}

void Mach5Port::mach_powerdown() {
  delays().waitms(200);
  pins_off();
  delays().waitms(100);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  delays().waitms(500);
  port_.pins.initio();
}

}  // namespace mach5
