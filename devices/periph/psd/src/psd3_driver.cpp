#include "psd/psd3_driver.hpp"

namespace psd {
namespace {

constexpr std::uint8_t E1 = 0xE1, E2 = 0xE2, E3 = 0xE3, E4 = 0xE4, kVccEnable1 = 0xEE, kVhhEnable0 = 0xF0;
constexpr std::uint8_t kVccPin1 = 0x20;  // EEh bit 5

constexpr port::LatchLine kEntryStrobe = port::ttl_pin(2), kReadStrobe = port::ttl_pin(3),
                          kAcrStrobe = port::ttl_pin(4), kProgramPulse = port::ttl_pin(6);
constexpr port::LatchLine kVopPin7 = port::vop_switch(port::ttl_pin(7)), kVopPin5 = port::vop_switch(port::ttl_pin(5));
constexpr port::LatchLine kVhhPin1 = port::vhh_switch(port::ttl_pin(1));

std::uint32_t bit(std::uint32_t v, int from) { return v >> from & 1; }

}  // namespace

void Psd3Driver::psd3_addr(std::uint32_t a) {
  std::uint8_t high = 0, middle = std::uint8_t(a >> 8 & 0x0F);
  switch (type_.eprom_end) {
    case 0x07FFF:
      high = std::uint8_t(a >> 16 & 7);
      middle |= std::uint8_t(bit(a, 12) << 5 | bit(a, 13) << 6 | bit(a, 14) << 7);
      break;
    case 0x0FFFF:  // address bit 13 reaches no pin
      high = std::uint8_t(a >> 15 & 7);
      middle |= std::uint8_t(bit(a, 12) << 4 | bit(a, 14) << 7);
      break;
    default:  // 1FFFF: address bit 14 reaches no pin
      high = std::uint8_t(a >> 16 & 7);
      middle |= std::uint8_t(bit(a, 12) << 4 | bit(a, 13) << 5 | bit(a, 15) << 7);
      break;
  }
  port_.io.change_shadow(E2, 0x8F, std::uint8_t(high << 4));
  port_.io.write_latch(E2);
  port_.io.load_latch(E4, middle);
  port_.io.load_latch(E3, std::uint8_t(a));
}

void Psd3Driver::psd3_pad_addr(std::uint16_t index) {
  index &= 0x3FF;
  port_.io.change_shadow(E2, 0x8F, std::uint8_t((index & 7) << 4));
  port_.io.write_latch(E2);
  port_.io.load_latch(E3, std::uint8_t(bit(index, 3) << 1 | bit(index, 9) << 2));
  port_.io.load_latch(E4, std::uint8_t((index >> 4 & 0x1F) << 3));
}

void Psd3Driver::psd_data_out(std::uint8_t value) { port_.io.out_latch(E1, value); }

std::uint8_t Psd3Driver::psd_data_in(bool three_bits) {
  port_.io.out_latch(E1, 0xFF);
  const std::uint8_t v = port_.io.read_index(E1);
  return three_bits ? std::uint8_t(v & 0x07) : v;
}

std::uint8_t Psd3Driver::read_cycle(bool three_bits) {
  port_.lines.lower(kReadStrobe);
  const std::uint8_t v = psd_data_in(three_bits);
  port_.lines.raise(kReadStrobe);
  return v;
}

std::uint8_t Psd3Driver::program_pulse(std::uint8_t value, port::DelayId width, bool three_bits) {
  psd_data_out(value);
  port_.lines.raise(kProgramPulse);
  port_.delays.run(width);
  port_.lines.lower(kProgramPulse);
  return read_cycle(three_bits);
}

std::uint8_t Psd3Driver::acr_pulse(std::uint8_t value) {
  psd_data_out(value);
  port_.lines.lower(kAcrStrobe);
  port_.lines.raise(kProgramPulse);
  port_.delays.dly50m();
  port_.lines.lower(kProgramPulse);
  port_.lines.raise(kAcrStrobe);
  return read_cycle(false);
}

void Psd3Driver::latch_e8_b6_set() { port_.lines.raise(kVopPin7); }
void Psd3Driver::latch_e8_b6_clr() { port_.lines.lower(kVopPin7); }
void Psd3Driver::latch_ee_clear() { port_.lines.load(kVccEnable1, 0); }

void Psd3Driver::psd3_enter() {
  latch_e8_b6_set();
  port_.delays.waitms(100);
  psd3_addr(6);
  psd_data_out(0);
  port_.lines.lower(kEntryStrobe);
  port_.delays.dly01m();
  port_.lines.raise(kEntryStrobe);
  port_.delays.dly01m();
  port_.lines.raise(kVopPin5);
  port_.delays.dly1m();
  port_.lines.lower(kVopPin5);
  port_.delays.dly1m();
  latch_e8_b6_clr();
  port_.delays.dly1m();
}

void Psd3Driver::psd3_ctrl(int code) {
  struct Write {
    int code;
    std::uint32_t address;
    std::uint8_t data;
  };
  constexpr Write kWrites[] = {{1, 0, 0x01},  {2, 0, 0x02},  {4, 0, 0x04},   {8, 0, 0x08},
                               {32, 4, 0x00}, {64, 2, 0x10}, {128, 4, 0x80}};
  for (const Write& w : kWrites)
    if (w.code == code) {
      psd3_addr(w.address);
      psd_data_out(w.data);
    }
  port_.lines.raise(kVopPin5);
  port_.delays.dly01m();
  port_.lines.lower(kVopPin5);
  port_.delays.waitms(200);
}

void Psd3Driver::psd3_vcc_on() {
  port_.lines.lower(kProgramPulse);
  port_.io.set_latch_bits(kVccEnable1, kVccPin1);
}

void Psd3Driver::psd3_vhh_supply_on() {
  port_.lines.lower(kProgramPulse);
  port_.lines.raise(kVhhPin1);
}

void Psd3Driver::psd3_read_id() {
  port_.pins.setvcc(125);
  port_.pins.setvop(128);
  port_.delays.waitms(200);
  psd3_vcc_on();
  port_.delays.waitms(200);
  psd3_enter();
  psd3_ctrl(int(Psd3Ctrl::Eprom));
  psd3_ctrl(int(Psd3Ctrl::Id));
  psd3_addr(1);
  psd_id = read_cycle(false);
  WorkOFF();
}

void Psd3Driver::WorkOFF() {
  latch_e8_b6_clr();
  port_.delays.waitms(200);
  port_.lines.load(kVhhEnable0, 0);
  port_.delays.waitms(200);
  latch_ee_clear();
  port_.delays.waitms(200);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
  port_.delays.waitms(60);
}

}  // namespace psd
