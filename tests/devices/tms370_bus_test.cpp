// The TMS370 module's choice of memory-control register by layout and address.
#include <gtest/gtest.h>

#include "tms370/bus.hpp"

namespace {

struct RegisterCase {
  int choice, others, algorithm;
  std::uint32_t address;
  std::uint16_t expected;
};

TEST(Tms370Bus, ControlRegisterByLayoutAndAddress) {
  const RegisterCase cases[] = {
      {0, 5, 1, 0x6000, 0x101A},  // the EEPROM: always its own register
      {0, 4, 1, 0x2000, 0x101A},
      {1, 5, 1, 0x5FFF, 0x101E}, {1, 5, 1, 0x6000, 0x101C}, {1, 5, 1, 0x9FFF, 0x101C}, {1, 5, 1, 0xA000, 0x1014},
      {1, 4, 1, 0x2000, 0x101E}, {1, 4, 2, 0x5FFF, 0x101E}, {1, 4, 1, 0x6000, 0x101C}, {1, 4, 1, 0x07CF, 0x101C},
      {1, 4, 0, 0x2000, 0x101C}, {1, 4, 0, 0x6000, 0x101E},  // algorithm 0: reversed
      {1, 3, 1, 0x2000, 0x101E}, {1, 3, 1, 0x07D0, 0x101C},
      {1, 0, 1, 0x7000, 0x101C}, {1, 2, 1, 0x4000, 0x101C},
  };
  for (const RegisterCase& c : cases) {
    tms370::BusSetting s;
    s.Choice = c.choice, s.Others = c.others, s.Algorithm = c.algorithm;
    EXPECT_EQ(tms370::control_register(s, c.address), c.expected)
        << "choice " << c.choice << " layout " << c.others << " algorithm " << c.algorithm << " at " << std::hex
        << c.address;
  }
}

TEST(Tms370Bus, BankRegistersInWriteOrder) {
  EXPECT_EQ(tms370::bank_registers(5).count, 3);
  EXPECT_EQ(tms370::bank_registers(5).registers[2], 0x1014);
  EXPECT_EQ(tms370::bank_registers(4).registers[0], 0x101E);
  EXPECT_EQ(tms370::bank_registers(0).count, 1);
  EXPECT_EQ(tms370::bank_registers(0).registers[0], 0x101C);
}

}  // namespace
