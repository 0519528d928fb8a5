// The V8 part in edit mode, driven line by line, and on the gang adaptor through the
// programmer's latches.

#include <gtest/gtest.h>

#include <vector>

#include "sim/chips/pld/gal_catalog.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::chips::GalChip;
using sim::chips::GalFamily;
using sim::chips::GalGeneration;
using sim::chips::GalLines;
using sim::chips::GalPart;
using sim::Rule;
using Bits = std::vector<bool>;

// The part's pins set one change at a time, as latch writes set them.
class Lines {
 public:
  explicit Lines(GalPart part) : chip(std::move(part)) {}

  // Passes the levels and the time to the part. Until it runs, a changed level or a wait is
  // unknown to the part; an empty out afterwards means that the part drives nothing.
  void apply() { out = chip.update(l, t_ns); }
  // Supply, then the edit level once the supply has settled, then the signature row read.
  void power(int edit_mv = 12000) {
    // The 20 ms let the supply settle before the edit level rises. Reading row 58 with no bits
    // still loads the signature row, which the part wants to see before a level above the edit
    // level.
    l.vcc_mv = 5000;
    apply();
    wait_ms(20);
    l.edit_mv = edit_mv;
    apply();
    read(58, 0);
  }
  // The edit level off, then the supply once the part has had its time.
  void power_off() {
    // The opposite order, or a wait of only 3 ms, is recorded as the supply falling under the
    // programming level.
    l.edit_mv = 0;
    apply();
    wait_ms(20);
    l.vcc_mv = 0;
    apply();
  }
  // Keeps the kind and order of the breaches and drops pin, level and time, so a test can compare
  // a whole sequence at once.
  std::vector<Rule> rules() const {
    std::vector<Rule> r;
    for (const sim::Breach& b : chip.breaches()) r.push_back(b.rule);
    return r;
  }
  // Moves the time only; the part notices at the next apply, which is how a pulse gets its length.
  void wait_ms(double ms) { t_ns += std::uint64_t(ms * 1e6); }
  void row(int r) {
    l.row = r;
    apply();
  }
  void clock(bool sdin) {
    l.sdin = sdin;
    apply();
    l.sclk = true;
    apply();
    l.sclk = false;
    apply();
  }
  // Loads row r with the program line low, so the strobe does not write, then shifts n bits out.
  // With n = 0 the row is loaded and nothing is clocked.
  Bits read(int r, int n) {
    row(r);
    l.pv = false;
    l.stb = false;
    apply();
    l.stb = true;
    apply();
    Bits bits;
    for (int i = 0; i < n; ++i) {
      // An undriven output counts as high, so a part that does not answer reads as all ones, like
      // an erased row. The bit is taken before the clock because the load already presents bit 0.
      bits.push_back(out.value_or(true));
      clock(false);
    }
    return bits;
  }
  // Row, level and program line are in place before the strobe falls, and its two edges are ms
  // apart. The edit pin stays at vpp_mv afterwards, so a read that follows runs at that level.
  void pulse(int r, double ms, int vpp_mv) {
    row(r);
    l.edit_mv = vpp_mv;
    l.pv = true;
    apply();
    l.stb = false;
    apply();
    wait_ms(ms);
    l.stb = true;
    apply();
    l.pv = false;
    apply();
  }
  // Fills the shift register first, as the pulse stores what it holds. On this part the row comes
  // from the row lines, so no address bits follow the data.
  void write(int r, const Bits& bits, double ms, int vpp_mv) {
    row(r);
    for (bool b : bits) clock(b);
    pulse(r, ms, vpp_mv);
  }

  GalChip chip;
  GalLines l;
  std::uint64_t t_ns = 0;
  std::optional<bool> out;
};

// One bit in three is 0, at a place set by the seed: seed 1 clears bits 2, 5, 8 and so on, seed 2
// bits 1, 4, 7. Patterns with different seeds from 0 to 2 therefore have no 0 in common.
Bits pattern(int n, unsigned seed) {
  Bits b;
  for (int i = 0; i < n; ++i) b.push_back(((i * 7 + seed) % 3) != 0);
  return b;
}

GalPart a16() { return sim::chips::gal_part(GalFamily::V16, GalGeneration::A); }  // 16.4 V, 10 ms

TEST(GalChip, SignatureRowShiftsOutByteZeroBitZeroFirst) {
  GalPart part = a16();
  part.signature = {0x81, 0x02, 0x1A, 0x00, 0x64, 0x41, 0x02, 0xF0};
  Lines p(part);
  p.power();
  const Bits bits = p.read(58, 64);
  // Bit b of the stream is bit b % 8 of byte b / 8, so byte 2 starts at position 16 and 1Ah sets
  // bits 17, 19 and 20.
  for (int b = 0; b < 64; ++b) EXPECT_EQ(bits[b], bool(part.signature[b / 8] >> (b % 8) & 1)) << b;
}

TEST(GalChip, DrivesNothingUnpoweredOrOutsideEditMode) {
  Lines p(a16());
  p.apply();
  EXPECT_FALSE(p.out);
  p.l.vcc_mv = 5000;
  p.l.edit_mv = 5000;  // a TTL high
  p.apply();
  // The supply alone powers the part; with only a TTL high on the edit pin it is not in edit mode
  // and leaves its output undriven.
  EXPECT_TRUE(p.chip.powered());
  EXPECT_FALSE(p.out);
  p.l.vcc_mv = 6000;  // above the working range
  p.l.edit_mv = 12000;
  p.apply();
  EXPECT_FALSE(p.out);
  p.l.vcc_mv = 5000;
  p.apply();
  EXPECT_TRUE(p.out);
}

TEST(GalChip, ProgramsRowsAtItsVoltageAndPulseAndKeepsThemThroughPowerOff) {
  Lines p(a16());
  p.power();
  const Bits array = pattern(64, 1), ues = pattern(64, 2), arch = pattern(82, 0);
  // 10.5 ms and 16.5 V are a little over the part's 10 ms and 16.4 V and must still pass without a
  // breach.
  p.write(5, array, 10.5, 16500);
  p.write(32, ues, 10.5, 16500);
  p.write(60, arch, 10.5, 16500);
  EXPECT_TRUE(p.chip.breaches().empty());
  EXPECT_EQ(p.chip.pulses(), 3);
  // The supply is taken away and brought back before reading, so the rows must come from the cells
  // and not from data left in the shift register.
  p.power_off();
  p.power();
  EXPECT_EQ(p.read(5, 64), array);
  EXPECT_EQ(p.read(32, 64), ues);
  EXPECT_EQ(p.read(60, 82), arch);
  EXPECT_EQ(p.read(6, 64), Bits(64, true)) << "other rows stay erased";
}

TEST(GalChip, PulsesOutsideTheDataSheetAreRecordedAndThoseItCannotTakeWriteNothing) {
  struct Case {
    double ms;
    int mv;
    Rule rule;
    bool written;
  } cases[] = {
      {9.0, 16400, Rule::PulseTooShort, false},
      {10.0, 16000, Rule::PulseLevelLow, false},
      {10.0, 16800, Rule::PulseLevelHigh, false},
      {100.0, 16400, Rule::PulseTooLong, true},
  };
  // A new part for each case, so that neither breaches nor written cells carry over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    Lines p(a16());
    p.power();
    p.write(3, Bits(64, false), c.ms, c.mv);
    EXPECT_EQ(p.rules(), std::vector<Rule>{c.rule});
    // Zeros were sent, so a written row reads all 0 and a refused one all 1. The 100 ms pulse
    // breaks a rule and still writes; the other three leave the row erased.
    EXPECT_EQ(p.read(3, 64), Bits(64, !c.written));
  }
}

TEST(GalChip, PowerOrderAndLevelRulesAreRecordedWithPinLevelAndTime) {
  {
    Lines p(a16());
    p.l.edit_mv = 12000;  // before the supply
    p.apply();
    p.wait_ms(1);
    p.l.vcc_mv = 5000;
    p.apply();
    EXPECT_EQ(p.rules(), std::vector<Rule>{Rule::ProgrammingWithoutSupply});
    EXPECT_EQ(p.chip.breaches()[0].pin, "edit");
    EXPECT_EQ(p.chip.breaches()[0].mv, 12000);
  }
  {
    Lines p(a16());
    p.l.vcc_mv = 5000;
    p.apply();
    p.wait_ms(2);
    p.l.edit_mv = 12000;  // the supply not yet settled
    p.apply();
    EXPECT_EQ(p.rules(), std::vector<Rule>{Rule::ProgrammingBeforeSettled});
    // The time is that of the apply that raised the edit level: 2 ms after the supply came up.
    EXPECT_EQ(p.chip.breaches()[0].time_ns, 2'000'000u);
  }
  {
    Lines p(a16());
    p.power();
    // The first of the two breaches: the supply goes while the edit pin is still at 12 V.
    p.l.vcc_mv = 0;  // under the edit level
    p.apply();
    p.l.edit_mv = 0;
    p.apply();
    p.power();
    // The second one: 4.3 V ends the edit level properly, but the supply follows after 3 ms, where
    // power_off waits 20.
    p.l.edit_mv = 4300;
    p.apply();
    p.wait_ms(3);  // too soon after it
    p.l.vcc_mv = 0;
    p.apply();
    EXPECT_EQ(p.rules(), (std::vector<Rule>{Rule::SupplyFellUnderProgramming, Rule::SupplyFellUnderProgramming}));
  }
  {
    Lines p(a16());
    p.l.vcc_mv = 5000;
    p.apply();
    p.wait_ms(20);
    // 14 V is below the part's own 16.4 V and is still a breach here, because the signature row
    // has not been read yet.
    p.l.edit_mv = 14000;  // above the edit level before the signature was read
    p.apply();
    p.read(58, 0);
    p.l.edit_mv = 16400;  // its Vpp, once it was
    p.apply();
    p.l.edit_mv = 18000;  // far above its Vpp
    p.apply();
    // One apply records three breaches, in this order: the supply's maximum, the logic pin's
    // maximum, and the supply rule for an edit level that is on. The last is recorded although the
    // supply rose.
    p.l.vcc_mv = 7500;
    p.l.logic_mv = 12000;
    p.apply();
    EXPECT_EQ(p.rules(), (std::vector<Rule>{Rule::PinAboveStateLimit, Rule::PinAboveMaximum,
                                            Rule::SupplyAboveMaximum, Rule::PinAboveMaximum,
                                            Rule::SupplyFellUnderProgramming}));
    EXPECT_EQ(p.chip.breaches()[3].pin, "logic");
  }
}

TEST(GalChip, ProgrammedCellsStayUntilTheBulkEraseWhichAlsoClearsSecurity) {
  Lines p(a16());
  p.power();
  const Bits first = pattern(64, 1), second = pattern(64, 2);
  p.write(7, first, 10, 16400);
  p.write(7, second, 10, 16400);
  Bits both(64);
  // A pulse turns ones into zeros and cannot turn them back, so two writes leave the AND of both.
  // With seeds 1 and 2 only bits 0, 3, 6 and so on stay 1.
  for (int i = 0; i < 64; ++i) both[i] = first[i] && second[i];
  EXPECT_EQ(p.read(7, 64), both);

  // A pulse on row 61 secures the part whatever the shift register holds; no data is clocked for
  // it.
  p.pulse(61, 10, 16400);
  EXPECT_TRUE(p.chip.secured());
  EXPECT_EQ(p.read(7, 64), Bits(64, true)) << "a secured part hides its array";
  p.write(32, first, 10, 16400);
  EXPECT_EQ(p.read(32, 64), first) << "the user signature stays readable";

  p.pulse(63, 99, 16400);
  EXPECT_TRUE(p.chip.secured()) << "the erase needs its full 100 ms";
  p.pulse(63, 100, 16400);
  EXPECT_FALSE(p.chip.secured());
  // Here the ones mean erased cells: the part is no longer secured, so it no longer hides the
  // array.
  EXPECT_EQ(p.read(7, 64), Bits(64, true));
  EXPECT_EQ(p.read(32, 64), Bits(64, true));
}

TEST(GalChip, StuckCellNeverProgramsAndSignatureRowIsReadOnly) {
  GalPart part = a16();
  // Row 4, bit 9: it stays 1 when the whole row is programmed to 0.
  part.stuck = {{4, 9}};
  part.signature[2] = 0x1A;
  Lines p(part);
  p.power();
  p.write(4, Bits(64, false), 10, 16400);
  Bits expected(64, false);
  expected[9] = true;
  EXPECT_EQ(p.read(4, 64), expected);
  p.write(58, Bits(64, false), 10, 16400);
  // Position 17 is bit 1 of signature byte 2. It is 1 in 1Ah and would be 0 if the write of zeros
  // had gone in.
  EXPECT_EQ(p.read(58, 64)[17], true) << "device code 1Ah still there";
}

TEST(GalChip, LeavingEditModeLosesAPulseUnderWay) {
  Lines p(a16());
  p.power();
  p.row(2);
  for (int i = 0; i < 64; ++i) p.clock(false);
  p.l.pv = true;
  p.l.edit_mv = 16400;
  p.apply();
  p.l.stb = false;
  p.apply();
  p.wait_ms(5);
  // Leaves edit mode 5 ms into the pulse with the strobe still low.
  p.l.edit_mv = 4300;
  p.apply();
  // The strobe is low for 11 ms in all, more than the 10 ms needed, so a part that timed the
  // strobe alone would have written the row.
  p.wait_ms(6);
  p.l.stb = true;
  p.apply();
  p.power();
  EXPECT_EQ(p.read(2, 64), Bits(64, true));
  EXPECT_EQ(p.chip.pulses(), 0);
}

// Through the programmer: the 16V8 gang wiring.
constexpr std::uint16_t kBase = 0x2E0;

TEST(GalGang, EachSocketAnswersOnItsOwnPinAndAnEmptyOneReadsHigh) {
  sim::SimulatedProgrammer p;
  breach_check::BreachCheck breaches_fail{p};
  // Parts 1 and 4 are alike, part 3 has its own device code and socket 2 is empty, so a mix-up of
  // the answer pins shows.
  p.plug(sim::chips::make_gal_chip("gal16v8:a,-,first+id=5C,a"));
  using sim_test::read_index;
  using sim_test::write_latch;
  // Every TTL pin high but clock and program select; the edit pin high,
  // then Vop 12.0 V on it; VCC 5.0 V on pin 30.
  write_latch(p, kBase, 0xE0, 0xFF);
  write_latch(p, kBase, 0xE1, 0xFF);
  write_latch(p, kBase, 0xE2, 0xFD);
  write_latch(p, kBase, 0xE3, 0xFF & ~0x10);
  write_latch(p, kBase, 0xE7, 125 + 15);
  write_latch(p, kBase, 0xED, 0x20);
  p.clock().wait_ns(20'000'000);  // the supply settles
  write_latch(p, kBase, 0xE5, 120 + 6);
  write_latch(p, kBase, 0xE9, 0x08);
  // Row 58: bits 0 to 4 on E3 bit 3, E1 bits 4-7; bit 5 on E2 bit 0.
  write_latch(p, kBase, 0xE3, 0xFF & ~0x10 & ~0x08);  // RA0 = 0
  // With RA0 low and RA5 high this selects row 2 + 8 + 16 + 32 = 58.
  write_latch(p, kBase, 0xE1, 0xDF);                   // RA1 = 1, RA2 = 0, RA3-4 = 1
  const std::uint8_t e2 = 0xFD;                        // RA5 = 1, data in high
  // E2 bit 4 is the strobe: low and high again loads the signature row in the plugged parts
  // together.
  write_latch(p, kBase, 0xE2, e2 & ~0x10);
  write_latch(p, kBase, 0xE2, e2);
  std::array<std::uint8_t, 4> code{};
  for (int b = 0; b < 24; ++b) {
    const std::uint8_t e2_pins = read_index(p, kBase, 0xE2);
    const std::uint8_t e0_pins = read_index(p, kBase, 0xE0);
    // Socket 1 answers on E2 bit 5, sockets 2 to 4 on E0 bits 0 to 2.
    const bool bits[4] = {bool(e2_pins & 0x20), bool(e0_pins & 1), bool(e0_pins & 2), bool(e0_pins & 4)};
    for (int s = 0; s < 4; ++s)
      if (b >= 16 && bits[s]) code[s] |= std::uint8_t(1 << (b - 16));
    // E2 bit 1 is the one clock for the whole gang, so the sockets must be sampled before it moves
    // them on together.
    write_latch(p, kBase, 0xE2, e2 | 0x02);
    write_latch(p, kBase, 0xE2, e2);
  }
  EXPECT_EQ(code[0], 0x1A);
  EXPECT_EQ(code[1], 0xFF) << "empty socket";
  EXPECT_EQ(code[2], 0x5C);
  EXPECT_EQ(code[3], 0x1A);
}

TEST(GalGang, TheSimulatorToldToStopEndsTheTransferThatBrokeARuleAndRecordsTheRest) {
  sim::SimConfig config;
  config.stop_at_breach = true;
  sim::SimulatedProgrammer p(config);
  p.plug(sim::chips::make_gal_chip("gal16v8:a,a"));
  sim_test::write_latch(p, kBase, 0xE5, 120 + 6);
  try {
    sim_test::write_latch(p, kBase, 0xE9, 0x08);  // 12.0 V on the edit pin with no supply
    // Reached only if the write returned without an exception.
    ADD_FAILURE() << "no stop";
  } catch (const sim::BreachStop& stop) {
    // The text names the first part alone; the second part's breach is found in the list below.
    EXPECT_EQ(std::string(stop.what()),
              "the simulated part's electrical rules were broken: TEXTOOL 1: pin edit (socket pin 12) at 12.00 V, "
              "0.004 ms: programming level while the supply is off (VCC at 0.00 V)");
  }
  EXPECT_NO_THROW(sim_test::write_latch(p, kBase, 0xE9, 0x00)) << "the run is ending: later transfers go through";
  // Both parts hang on the same edit pin, so one write breaks the rule in each, and stopping does
  // not cut the list short.
  ASSERT_EQ(p.breaches().entries().size(), 2u) << "one a part";
  EXPECT_EQ(p.breaches().entries()[1].part, "TEXTOOL 2");
  p.breaches().take();
}

TEST(GalCatalog, NamesAndDescriptions) {
  // The model's name alone fills the four sockets with the same part.
  auto four = sim::chips::make_gal_gang("gal20v8");
  ASSERT_TRUE(four);
  for (int s = 0; s < 4; ++s) {
    ASSERT_TRUE(four->chip(s));
    EXPECT_EQ(four->chip(s)->part().input_lines, 40);
    EXPECT_EQ(four->chip(s)->part().signature[2], 0x20);
  }
  EXPECT_EQ(four->wiring().sdout[0], 23);

  auto mixed = sim::chips::make_gal_gang("gal16v8:a+algo=3+secured,-,first+stuck=3.5+sig=0001020304050607");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->chip(0)->part().signature[1], 3);
  EXPECT_EQ(mixed->chip(0)->part().signature[2], 0x1A);
  // The algo flag sets more than its signature byte: 3 gives 14.5 V and 40 ms where the plain kind
  // a has 16.4 V and 10 ms.
  EXPECT_EQ(mixed->chip(0)->part().vpp_mv, 14500);
  EXPECT_EQ(mixed->chip(0)->part().program_ms, 40);
  EXPECT_TRUE(mixed->chip(0)->secured());
  EXPECT_FALSE(mixed->chip(1));
  EXPECT_EQ(mixed->chip(2)->part().stuck, (std::vector<std::pair<int, int>>{{3, 5}}));
  // The 16 hex digits after sig fill bytes 0 to 7 in order, so the last pair lands in byte 7.
  EXPECT_EQ(mixed->chip(2)->part().signature[7], 0x07);
  // Once kinds are listed, a socket past the end of the list stays empty.
  EXPECT_FALSE(mixed->chip(3));

  // Among the refused are five parts for four sockets, a stuck cell without its bit, a signature
  // that is not 16 digits, an empty kind, and an identity too large for a byte.
  for (const char* bad : {"gal22v10", "gal16v8:b", "gal16v8:a+algo=200", "gal16v8:a,a,a,a,a",
                          "gal16v8:a+stuck=3", "gal16v8:a+sig=00", "gal16v8:a+shiny", "gal16v8:+ns", "gal16v8:a+id=1FF"})
    EXPECT_FALSE(sim::chips::make_gal_chip(bad)) << bad;
}

// A fault names a cell the part has (the array rows, the user signature after them, the
// architecture row) or the description is refused with the word and what was expected.
TEST(GalCatalog, CellsOutsideThePartAreRefusedWithTheReason) {
  struct Case {
    const char* description;
    const char* reason;  // empty: accepted
  };
  // The limits are tried from both sides: 31.63 is the last bit of its row and 31.64 is refused,
  // row 32 is accepted and 33 is not. The 20V8 has more rows, so 40.63 is good there and row 41 is
  // refused. Row 58 can be read but holds no cell that a fault may name.
  for (const Case& c : {
           Case{"gal16v8:a+stuck=99.99", "stuck=99.99: no such cell; rows 0-32 hold bits 0-63, row 60 bits 0-81"},
           Case{"gal16v8:a+stuck=31.64", "stuck=31.64: no such cell; rows 0-32 hold bits 0-63, row 60 bits 0-81"},
           Case{"gal16v8:a+slow=33.0", "slow=33.0: no such cell; rows 0-32 hold bits 0-63, row 60 bits 0-81"},
           Case{"gal16v8:a+stuck=58.3", "stuck=58.3: no such cell; rows 0-32 hold bits 0-63, row 60 bits 0-81"},
           Case{"gal20v8:first+stuck=41.0", "stuck=41.0: no such cell; rows 0-40 hold bits 0-63, row 60 bits 0-81"},
           Case{"gal16v8:a,b", "kind \"b\": first, a or - expected"},
           Case{"gal16v8:a+shiny", "\"shiny\": not a V8 part's flag (algo=N, ns, sig=16 hex digits, id, stuck, slow, "
                                   "pulse, secured)"},
           Case{"gal16v8:a+stuck=x.1", "\"stuck=x.1\": stuck=ROW.BIT, ROW decimal or hex after 0x, BIT decimal expected"},
           Case{"gal16v8+stuck=3.5", "\"+stuck=3.5\" after the model's name: flags follow a kind, as in gal16v8:KIND+FLAGS"},
           Case{"gal16v8:a+stuck=31.63", ""},
           Case{"gal16v8:a+stuck=32.0", ""},
           Case{"gal20v8:a+stuck=40.63+slow=60.81", ""},
       }) {
    // New for each case, so a reason from the case before cannot be taken for this one's.
    std::string error;
    const auto gang = sim::chips::make_gal_gang(c.description, error);
    EXPECT_EQ(bool(gang), *c.reason == 0) << c.description;
    EXPECT_EQ(error, c.reason) << c.description;
  }
}

}  // namespace
