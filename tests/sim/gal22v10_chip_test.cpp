// The GAL22V10 part in edit mode, driven line by line, on its gang adaptor through the
// programmer's latches, and its names.

#include <gtest/gtest.h>

#include "sim/chips/pld/gal22v10.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::chips::Gal22v10Chip;
using sim::chips::Gal22v10Lines;
using sim::chips::Gal22v10Part;

// Keeps the line levels in l and the part's time in t_ns. The part sees a change of either only
// when apply passes them on, so a test that sets l directly must call apply, or a method that
// does, before the change counts. The level the part returns stays in out until the next apply.
class Lines {
 public:
  explicit Lines(Gal22v10Part part) : chip(std::move(part)) {}
  void apply() { out = chip.update(l, t_ns); }
  void wait_ms(double ms) { t_ns += std::uint64_t(ms * 1e6); }
  // The data bit is applied before the clock rises, and both edges are applied separately so that
  // the part sees a full pulse.
  void clock(bool sdin) {
    l.sdin = sdin;
    apply();
    l.sclk = true;
    apply();
    l.sclk = false;
    apply();
  }
  // Six bits go in lowest first: row 58, 111010 in binary, is sent as 0, 1, 0, 1, 1, 1.
  void address(int row) {
    for (int b = 0; b < 6; ++b) clock(row >> b & 1);
  }
  // With pv low the strobe loads a row for reading; with pv high it is a programming pulse as long
  // as ms. The wait lies between the two strobe edges, and pv falls only after the strobe has
  // ended.
  void strobe(bool pv, double ms = 0) {
    l.pv = pv;
    l.stb = false;
    apply();
    wait_ms(ms);
    l.stb = true;
    apply();
    l.pv = false;
    apply();
  }
  // The row loaded, then n bits out, a clock after each.
  std::string read(int row, int n) {
    address(row);
    strobe(false);
    std::string bits;
    for (int i = 0; i < n; ++i) {
      // The load already puts the first bit on the output, so it is sampled before the clock;
      // clocking first would lose bit 0. The dereference needs a part that is driving its output.
      bits += *out ? '1' : '0';
      clock(false);
    }
    return bits;
  }
  // Supply, edit level 12.0 V, the signature row read, then the programming level.
  std::string power(int vpp_mv) {
    l.vcc_mv = 5000;
    apply();
    // The supply gets 20 ms before the edit level rises, and the signature row is read before the
    // level goes on to vpp_mv.
    wait_ms(20);
    l.edit_mv = 12000;
    apply();
    const std::string signature = read(58, 128);
    l.edit_mv = vpp_mv;
    apply();
    return signature;
  }

  Gal22v10Chip chip;
  Gal22v10Lines l;
  std::uint64_t t_ns = 0;
  std::optional<bool> out;
};

// Lowest bit first, the order in which the part shifts a byte out: 49h becomes 10010010.
std::string byte_bits(std::uint8_t b) {
  std::string bits;
  for (int j = 0; j < 8; ++j) bits += (b >> j & 1) ? '1' : '0';
  return bits;
}

TEST(Gal22v10Chip, SignatureRowsAddressedAfterTheDataAndTheArchitectureRegister) {
  Lines p(sim::chips::gal22v10_part(sim::chips::k22v10Lattice, 1, 0x49));
  const std::string signature = p.power(15700);
  // Skips signature byte 0. Bytes 1 and 2 are the 1 and 49h passed to gal22v10_part, and A1h
  // follows as byte 3.
  EXPECT_EQ(signature.substr(8, 24), byte_bits(1) + byte_bits(0x49) + byte_bits(0xA1));

  // Row 7: product term 0 shifted first, then the address.
  std::string row(132, '1');
  // Zeros at both ends make a missing or extra clock visible at either end of the row.
  row[0] = '0';
  row[131] = '0';
  // Data and address go through one shift chain: 132 data bits, then 6 address bits, 138 clocks
  // before the strobe.
  for (char c : row) p.clock(c == '1');
  p.address(7);
  p.strobe(true, 80);
  EXPECT_EQ(p.read(7, 132), row);

  // The architecture register: 20 bits, no address.
  p.l.arch = true;
  // Only bit 3 goes in as 0, so the text read back must have its one 0 in the fourth place.
  for (int i = 0; i < 20; ++i) p.clock(i != 3);
  p.strobe(true, 80);
  // Row -1 stands for the architecture register in cell.
  EXPECT_FALSE(p.chip.cell(-1, 3));
  p.strobe(false);
  std::string arch;
  for (int i = 0; i < 20; ++i) {
    arch += *p.out ? '1' : '0';
    p.clock(false);
  }
  EXPECT_EQ(arch, "11101111111111111111");
  p.l.arch = false;

  // Security row 61, then the array reads all ones; the bulk erase clears it.
  p.address(61);
  p.strobe(true, 80);
  EXPECT_TRUE(p.chip.secured());
  EXPECT_EQ(p.read(7, 132), std::string(132, '1'));
  // The bulk erase is chosen by its own line and not by a row address. The line stays up for the
  // whole strobe.
  p.l.erase = true;
  p.strobe(true, 100);
  p.l.erase = false;
  EXPECT_FALSE(p.chip.secured());
  // Bit 0 of row 7 was programmed to 0, so this shows the array itself was erased and is not
  // merely hidden.
  EXPECT_TRUE(p.chip.cell(7, 0));
  // The message is built only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(p.chip.breaches().empty()) << p.chip.breaches().front().text();
}

TEST(Gal22v10Chip, APulseShorterThanItsAlgorithmOrAboveItsLevelIsABreach) {
  Lines p(sim::chips::gal22v10_part(sim::chips::k22v10Ns, 3));  // 14.0 V, 80 ms
  p.power(14000);
  p.address(2);
  // Half of the 80 ms this algorithm asks for, so the pulse is recorded as a breach and not
  // counted.
  p.strobe(true, 40);
  EXPECT_EQ(p.chip.pulses(), 0);
  // 16.4 V is the level of another algorithm and above this part's 14.0 V.
  p.l.edit_mv = 16400;
  p.apply();
  ASSERT_GE(p.chip.breaches().size(), 2u);
  EXPECT_EQ(p.chip.breaches()[0].rule, sim::Rule::PulseTooShort);
  EXPECT_EQ(p.chip.breaches()[1].rule, sim::Rule::PinAboveMaximum);
}

TEST(Gal22v10Gang, EachSocketShiftsOnItsOwnClockAndAnswersOnItsOwnPin) {
  constexpr std::uint16_t kBase = 0x2E0;
  sim::SimulatedProgrammer p;
  breach_check::BreachCheck breaches_fail{p};
  // Socket 2 is left empty and socket 3 gets another device code, so an answer taken from the
  // wrong socket shows.
  p.plug(sim::chips::make_gal22v10_chip("gal22v10:lattice,-,ns+id=4A,lattice+algo=2"));
  using sim_test::read_index;
  using sim_test::write_latch;
  // Clocks low (E2 bit 1, E0 bits 3-5), data outs high, strobe high; VCC on pin 32.
  write_latch(p, kBase, 0xE0, 0x07);
  write_latch(p, kBase, 0xE1, 0x02);
  write_latch(p, kBase, 0xE2, 0x30);
  write_latch(p, kBase, 0xE3, 0x80);
  write_latch(p, kBase, 0xE7, 125 + 15);
  write_latch(p, kBase, 0xED, 0x08);
  p.clock().wait_ns(20'000'000);
  // The code is the level in steps of 0.1 V plus 6. It is written before the switch that puts Vop
  // on the pin.
  write_latch(p, kBase, 0xE5, 120 + 6);
  write_latch(p, kBase, 0xE9, 0x02);  // 12.0 V on pin 10
  const std::array<std::pair<std::uint8_t, std::uint8_t>, 4> clocks{{{0xE2, 0x02}, {0xE0, 0x08}, {0xE0, 0x10}, {0xE0, 0x20}}};
  const std::uint8_t idle[2] = {0x07, 0x30};  // E0, E2
  // Shifts one bit into socket s alone. Socket 1's clock shares latch E2 with the data line, so
  // its clock writes must keep the data bit: a 1 is written as 34h, 36h, 34h. The other clocks are
  // in E0, where socket 3 gets 17h, then 07h.
  auto pulse = [&](int s, bool sdin) {
    const std::uint8_t e2 = std::uint8_t(idle[1] | (sdin ? 0x04 : 0));
    write_latch(p, kBase, 0xE2, e2);
    const auto [code, bit] = clocks[std::size_t(s)];
    write_latch(p, kBase, code, std::uint8_t((code == 0xE2 ? e2 : idle[0]) | bit));
    write_latch(p, kBase, code, code == 0xE2 ? e2 : idle[0]);
  };
  std::array<std::uint8_t, 4> device{};
  for (int s = 0; s < 4; ++s) {
    for (int b = 0; b < 6; ++b) pulse(s, 58 >> b & 1);
    write_latch(p, kBase, 0xE2, idle[1] & ~0x10);  // strobe low: load
    write_latch(p, kBase, 0xE2, idle[1]);
    for (int b = 0; b < 24; ++b) {
      const std::uint8_t pins = s == 0 ? read_index(p, kBase, 0xE2) : read_index(p, kBase, 0xE0);
      // Socket 1 answers on E2 bit 5, sockets 2 to 4 on E0 bits 0 to 2.
      const bool high = s == 0 ? (pins & 0x20) : (pins >> (s - 1) & 1);
      // Bits 0 to 15 are signature bytes 0 and 1; bits 16 to 23 form byte 2, the device code.
      if (b >= 16 && high) device[std::size_t(s)] |= std::uint8_t(1 << (b - 16));
      pulse(s, false);
    }
  }
  EXPECT_EQ(device[0], 0x48);
  EXPECT_EQ(device[1], 0xFF) << "empty socket";
  EXPECT_EQ(device[2], 0x4A);
  EXPECT_EQ(device[3], 0x48);
  // The programming level goes first and the supply 20 ms later; the other order would take the
  // supply away under the edit level.
  write_latch(p, kBase, 0xE9, 0x00);
  p.clock().wait_ns(20'000'000);
  write_latch(p, kBase, 0xED, 0x00);
}

TEST(Gal22v10Catalog, NamesAndDescriptions) {
  auto mixed = sim::chips::make_gal22v10_gang("gal22v10:ns+algo=3,-,lattice+maker=8F+stuck=3.5+secured");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->chip(0)->part().signature[3], 0x8F);
  EXPECT_EQ(mixed->chip(0)->part().erase_ms, 50);
  EXPECT_EQ(mixed->chip(0)->part().vpp_mv, 14000);
  EXPECT_FALSE(mixed->chip(1));
  // The maker flag changes signature byte 3 only: the erase time below is still the 100 ms of the
  // lattice kind, not the 50 ms of ns.
  EXPECT_EQ(mixed->chip(2)->part().signature[3], 0x8F);
  EXPECT_EQ(mixed->chip(2)->part().erase_ms, 100);
  EXPECT_TRUE(mixed->chip(2)->secured());
  ASSERT_TRUE(sim::chips::make_gal22v10_gang("gal22v10"));
  // The last one names five parts for four sockets.
  for (const char* bad : {"gal22v10:amd", "gal22v10:lattice+algo=200", "gal22v10:ns+shiny", "gal22v10:ns,ns,ns,ns,ns"})
    EXPECT_FALSE(sim::chips::make_gal22v10_chip(bad)) << bad;
}

}  // namespace
