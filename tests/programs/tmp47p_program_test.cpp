// tmp47p-mcu whole on simulated TMP47P parts of each pin group: the program loop with
// its three algorithms as the part measured them, FFh bytes over-programmed and checked
// without a pulse of their own, group 2's Vpp only around each pulse, the offset zones,
// the speed menu on the run's copy of the type row, and the security pulse told as not
// read back.

#include <gtest/gtest.h>

#include <random>

#include "byte_eprom_run.hpp"
#include "platform/port_trace.hpp"

namespace {

// The numbers that Tmp47pRun types after T. Each must match the program's type list, and the chip
// name passed with it must name the same part.
constexpr int kTmp91p640 = 1, kTmp47p403 = 2, kTmp47p241 = 3, kTmp47p400 = 4, kTmp87p844 = 5, kTmp87ph46 = 7,
              kTmp47p443 = 8, kTmp47p421 = 10, kTmp47p857 = 11;
// The part reports pulse widths in nanoseconds, so this is one millisecond.
constexpr std::uint64_t kMs = 1'000'000;

// Puts the type selection into the key string: `before`, then T, the number and two Enters, so
// type 4 gives T4 and two Enters. Keys in `before` therefore act before the type is chosen.
struct Tmp47pRun : frame_test::ByteEpromRun {
  Tmp47pRun(int type, const std::string& chip, int byte = -1, const std::string& before = "")
      : ByteEpromRun("tmp47p-mcu", chip, byte, 7, before + "T" + std::to_string(type) + "\r\r") {}
};

TEST(Tmp47pProgram, EachPinGroupProgramsVerifiesAndReadsItsZone) {
  struct Case {
    int type;
    const char* chip;
    // Buffer and part addresses may differ: the TMP87P844 takes buffer E000h-FFFFh into its cells
    // 6000h-7FFFh. The COUNTER ends on the part's side, at devstart + size - 1 = 7FFFh.
    std::uint32_t bufstart, devstart, size;
    const char* last;  // the COUNTER at the end
  };
  for (const Case& c : {Case{kTmp47p400, "tmp47p400vnvf", 0, 0, 0x1000, "00FFF"},
                        Case{kTmp47p403, "tmp47p403vnvm", 0, 0, 0x1000, "00FFF"},
                        Case{kTmp47p421, "tmp47p421adf", 0, 0, 0x1000, "00FFF"},
                        Case{kTmp87p844, "tmp87p844n", 0xE000, 0x6000, 0x2000, "07FFF"},
                        Case{kTmp87ph46, "tmp87ph46n", 0xC000, 0x4000, 0x4000, "07FFF"}}) {
    SCOPED_TRACE(c.chip);
    Tmp47pRun t(c.type, c.chip);
    t.keys("PY");
    EXPECT_EQ(t.at(13, 41, 6), " OK ! ") << "program";
    EXPECT_EQ(t.at(15, 41, 6), " OK ! ") << "verify";
    EXPECT_EQ(t.at(8, 72, 5), c.last);
    // The read gets a run and a part of its own, programmed first so that there is something to
    // read back. Its buffer is later compared with that of `t`, which works because both runs are
    // filled with the same bytes.
    Tmp47pRun r(c.type, c.chip);
    r.keys("PY\r2RY");
    EXPECT_EQ(r.at(13, 41, 6), " OK ! ") << "read";
    std::mt19937 random(7);
    const console::Buffer& loaded = t.run.program->buffers().main;
    const console::Buffer& read = r.run.program->buffers().main;
    for (std::uint32_t i = 0; i < c.size; ++i) {
      // The same offset is used on both sides: for the TMP87PH46, buffer C000h + i belongs to cell
      // 4000h + i.
      const std::uint8_t byte = loaded.ReadBuffer(c.bufstart + i);
      ASSERT_EQ(t.part->cells().read(c.devstart + i), byte) << i;
      ASSERT_EQ(read.ReadBuffer(c.bufstart + i), byte) << i;
    }
    // Cells below an offset zone must stay blank; data sent to the wrong base would show here.
    // With devstart 0 the loop has nothing to check.
    for (std::uint32_t a = 0; a < c.devstart; ++a) ASSERT_EQ(t.part->cells().read(a), 0xFF) << "below the zone " << a;
    t.run.expect_unpowered();
  }
}

TEST(Tmp47pProgram, EachAlgorithmPulsesAndOverProgramsAsItsTypeSays) {
  struct Case {
    int type;
    const char* chip;
    std::uint64_t pulse_ns, over_ns;  // a byte that takes at the second pulse
  };
  // With n = 2 pulses needed, three of the types over-program for 3 x n x the pulse width: 6 ms
  // after 1 ms pulses, 300 ms after 50 ms ones. The TMP87PH46 gets just one more pulse of 100 us.
  for (const Case& c : {Case{kTmp47p403, "tmp47p403vnvm:blank+pulses=2", 1 * kMs, 6 * kMs},
                        Case{kTmp87ph46, "tmp87ph46n:blank+pulses=2", 100'000, 100'000},
                        Case{kTmp47p421, "tmp47p421adf:blank+pulses=2", 50 * kMs, 300 * kMs},
                        Case{kTmp47p241, "tmp47p241vnvm:blank+pulses=2", 1 * kMs, 6 * kMs}}) {
    SCOPED_TRACE(c.chip);
    Tmp47pRun t(c.type, c.chip, 0x00);
    t.keys("PY");
    EXPECT_EQ(t.at(13, 41, 6), " OK ! ");
    // The cell lies 10h into the zone, and the TMP87PH46's zone starts at 4000h in the part.
    const std::uint32_t at = c.type == kTmp87ph46 ? 0x4010 : 0x10;
    const auto p = t.part->pulses_at(at);
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const std::uint64_t want = i < 2 ? c.pulse_ns : c.over_ns;
      EXPECT_GE(p[std::size_t(i)].width_ns, want) << i;
      // The margin is 5 % plus 20 us: a 1 ms pulse may last up to 1.07 ms and a 6 ms one up to
      // 6.32 ms, too little to hide another 1 ms step.
      EXPECT_LT(p[std::size_t(i)].width_ns, want + want / 20 + 20'000) << i;
    }
  }
}

TEST(Tmp47pProgram, FFBytesGetOnlyTheOverProgramPulseAndItsCheck) {
  // 00h at 0010h takes at the first pulse; every FFh byte then gets 3 x 1 ms.
  Tmp47pRun t(kTmp47p403, "tmp47p403vnvm", 0xFF);
  // The fixture's own hook is copied into `inner` before it is replaced, as a reference to
  // before_run would make the new hook call itself. It runs first, so the Load entry set here
  // comes last.
  t.run.before_run = [inner = t.run.before_run](shell::Program& p) {
    inner(p);
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) { q.buffers().main.WriteToBuffer(0x00, 0x10); });
  };
  // Key 2 runs the Load entry above, so the 00h is in the buffer before P programs it.
  t.keys("2PY");
  EXPECT_EQ(t.at(13, 41, 6), " OK ! ");
  for (std::uint32_t a : {0x0u, 0x11u, 0xFFFu}) {
    const auto p = t.part->pulses_at(a);
    ASSERT_EQ(p.size(), 1u) << a;
    EXPECT_GE(p[0].width_ns, 3 * kMs) << a;
    EXPECT_LT(p[0].width_ns, 3 * kMs + 20'000) << a;
  }
  // One programming pulse and one over-program pulse, against the single pulse of an FFh byte.
  EXPECT_EQ(t.part->pulses_at(0x10).size(), 2u);

  // A cell that is not blank under an FFh byte fails the over-program check.
  Tmp47pRun programmed(kTmp47p403, "tmp47p403vnvm:blank+notblank=123", 0xFF);
  programmed.keys("PY");
  EXPECT_EQ(programmed.at(13, 41, 25), "Program error ! at 00123 ");
  // The single pulse shows that the check comes after the over-program pulse, not before it.
  EXPECT_EQ(programmed.part->pulses_at(0x123).size(), 1u);
  programmed.run.expect_unpowered();

  // The address after stuck= is decimal, 1000 being 3E8h, while the 123 after notblank= above is
  // hexadecimal.
  Tmp47pRun dead(kTmp47p400, "tmp47p400vnvf:blank+stuck=1000.7", 0x00);
  dead.keys("PY");
  EXPECT_EQ(dead.at(13, 41, 25), "Program error ! at 003E8 ");
  // The byte is given up after 25 pulses, with no over-program pulse after them.
  EXPECT_EQ(dead.part->pulses_at(0x3E8).size(), 25u);
  dead.run.expect_unpowered();
}

TEST(Tmp47pProgram, Group2HasVppOnlyAroundEachPulse) {
  Tmp47pRun t(kTmp47p421, "tmp47p421adf", -1);
  // Recording has to be on before keys() starts the run, or there would be no latch writes to go
  // through.
  t.run.record_transfers = true;
  t.keys("PY");
  EXPECT_EQ(t.at(13, 41, 6), " OK ! ");
  int on = 0, counted = 0;
  bool vpp = false;
  for (const platform::LatchAccess& a : platform::latch_accesses(t.run.transfers(), 0x2E0)) {
    if (a.kind != platform::LatchAccess::Kind::Write) continue;
    EXPECT_FALSE(a.code == 0xE8 && a.value != 0) << "no constant Vpp";
    if (a.code == 0xEB) {
      // Writing 08h to EBh switches Vpp on. A second 08h with no other value written in between
      // would mean that Vpp stayed on from one pulse to the next.
      EXPECT_FALSE(vpp && a.value == 0x08) << "off between pulses";
      vpp = a.value == 0x08;
      on += vpp;
    }
  }
  for (const auto& p : t.part->pulses()) counted += p.counted;
  EXPECT_FALSE(vpp);
  // Each switching-on must belong to one pulse. As `counted` must reach the same number, no pulse
  // may lack its `counted` flag.
  EXPECT_EQ(on, int(t.part->pulses().size()));
  EXPECT_EQ(counted, on);
}

TEST(Tmp47pProgram, SpeedMenuChangesTheRunsCopyOfTheRowOnly) {
  // QUICK by the table; 1 makes it INTL: 1 ms pulses and 3 x n ms of over-program.
  Tmp47pRun quick(kTmp91p640, "tmp91p640enf10", 0x00);
  // With no further keys the run stops at the main screen, right after the type selection.
  quick.keys("");
  EXPECT_EQ(quick.at(1, 63, 16), "*PGMSPEED: QUICK");
  EXPECT_EQ(quick.at(14, 0, 21), "S. Program speed,algo");
  Tmp47pRun intl(kTmp91p640, "tmp91p640enf10:blank+pulses=2", 0x00);
  intl.keys("S1\rPY");
  EXPECT_EQ(intl.at(1, 63, 15), "*PGMSPEED: INTL");
  EXPECT_EQ(intl.at(2, 40, 12), "*VPP :12.75V") << "the Vpp index stays";
  EXPECT_EQ(intl.at(13, 41, 6), " OK ! ");
  const auto p = intl.part->pulses_at(0x10);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_GE(p[0].width_ns, 1 * kMs);
  // The byte takes at the second pulse, so the over-program lasts 3 x 2 = 6 ms.
  EXPECT_GE(p[2].width_ns, 6 * kMs);
  EXPECT_LT(p[2].width_ns, 6 * kMs + 20'000);
  // The next run starts from the table again.
  Tmp47pRun again(kTmp91p640, "tmp91p640enf10", 0x00);
  again.keys("");
  EXPECT_EQ(again.at(1, 63, 16), "*PGMSPEED: QUICK");

  // A type whose speed menu is locked: no line, S does nothing.
  Tmp47pRun locked(kTmp47p400, "tmp47p400vnvf", 0x00);
  locked.keys("S1");
  EXPECT_EQ(locked.at(14, 0, 21), std::string(21, ' '));
  EXPECT_EQ(locked.at(1, 63, 15), "*PGMSPEED: INTL");
}

TEST(Tmp47pProgram, SecurityPulsesTheTypesCellUnchecked) {
  struct Case {
    int type;
    const char* chip;
    std::uint32_t cell;
    // FFh here means that only bit 0 is checked; it cannot be a real expectation, since bit 0 has
    // to read 0 in each case.
    std::uint8_t value;
  };
  for (const Case& c : {Case{kTmp91p640, "tmp91p640enf10", 0x8000, 0x00}, Case{kTmp47p241, "tmp47p241vnvm", 0x800, 0x00},
                        Case{kTmp87p844, "tmp87p844n", 0x8000, 0xFE}, Case{kTmp47p443, "tmp47p443vn", 0x1000, 0xFF},
                        Case{kTmp47p857, "tmp47p857vf", 0x2000, 0xFE}}) {
    SCOPED_TRACE(c.chip);
    Tmp47pRun t(c.type, c.chip, 0x00);
    t.keys("LY");
    EXPECT_EQ(t.at(18, 0, 13), "L. Security  ");
    EXPECT_EQ(t.at(12, 41, 16), "Securing now... ");
    EXPECT_EQ(t.at(13, 41, 24), " Written, not read back ");
    // Exactly one pulse: the security step neither retries nor over-programs.
    ASSERT_EQ(t.part->pulses().size(), 1u);
    EXPECT_TRUE(t.part->pulses()[0].counted);
    EXPECT_EQ(t.part->pulses()[0].address, c.cell);
    EXPECT_EQ(t.part->cells().read(c.cell) & 0x01, 0);
    if (c.value != 0xFF) { EXPECT_EQ(t.part->cells().read(c.cell), c.value); }
    t.run.expect_unpowered();
  }
}

TEST(Tmp47pProgram, AutoEndsWithTheSecurityStepOnlyWhereTheTypeHasOne) {
  Tmp47pRun secured(kTmp47p400, "tmp47p400vnvf");
  secured.keys("AY");
  EXPECT_EQ(secured.at(17, 41, 6), " OK ! ") << "verify";
  EXPECT_EQ(secured.at(18, 41, 16), "Securing now... ");
  EXPECT_EQ(secured.at(19, 41, 24), " Written, not read back ");
  // Cell 1000h lies just past this type's zone, which ends at 0FFFh, so the security step wrote it
  // and not the program loop.
  EXPECT_EQ(secured.part->cells().read(0x1000), 0x00);
  EXPECT_TRUE(secured.run.programmer.led_on());

  Tmp47pRun open(kTmp87ph46, "tmp87ph46n");
  open.keys("AY");
  EXPECT_EQ(open.at(17, 41, 6), " OK ! ");
  // Without a security cell AUTO ends at the verify: nothing is written below it, and the menu on
  // the left has no L line either.
  EXPECT_EQ(open.at(18, 41, 16), std::string(16, ' '));
  EXPECT_EQ(open.at(18, 0, 13), std::string(13, ' '));
  EXPECT_TRUE(open.run.programmer.led_on());
  open.run.expect_unpowered();
}

}  // namespace
