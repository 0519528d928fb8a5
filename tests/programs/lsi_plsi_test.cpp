// lsi1000-cpld and plsi-cpld whole on simulated pLSI and ispLSI parts: PROGRAM shows
// "  Ok" under both steps, a fuse that will not program is reported at its product term
// and input line, AUTO's security step counts a verify that fails as "  Ok", a VIEP code
// without a level is refused before Vop is set, READ brings the part's signature into the
// UES editor, the UES edited after a read is programmed and verified by the program screen, and a file received over COM1 (lrzsz's
// sx over a socat pair) loads into plsi-cpld's fuse map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "formats/jedec_reader.hpp"
#include "part_run.hpp"
#include "platform/keyboard.hpp"
#include "platform/port_trace.hpp"
#include "plsi_family/family.hpp"
#include "programs/family_frame.hpp"
#include "serial_pair.hpp"
#include "sim/chips/cpld-jedec/isp_lsi.hpp"

namespace {

namespace fs = std::filesystem;
using sim::chips::IspChip;

std::unique_ptr<IspChip> make_part(const char* description, const sim::chips::IspWiring& wiring) {
  std::string error;
  auto p = sim::chips::make_isp(description, wiring, error);
  EXPECT_TRUE(p) << error;
  return p;
}

// Key 2 fills the fuse characters at random (or all with one character).
struct LsiRun : frame_test::PartRun<IspChip> {
  LsiRun(const char* description, char fill = 0)
      : PartRun("lsi1000-cpld", make_part(description, sim::chips::kIspPairWiring), 0, 0) {
    run.before_run = [fill](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [fill](shell::Program& q) {
        std::mt19937 random(11);
        for (std::uint32_t a = 0; a < 15360; ++a)
          q.buffers().main.WriteToBuffer(std::uint8_t(fill ? fill : random() & 1 ? '1' : '0'), a);
      });
    };
  }
};

TEST(Lsi1000Program, ProgramShowsOkUnderBothStepsAndThePartHoldsTheMap) {
  LsiRun r("plsi1016");
  r.run_keys("2PY");
  EXPECT_EQ(r.at(12, 41, 30), "Programming array fuses now...");
  EXPECT_EQ(r.at(13, 41, 4), "  Ok");
  EXPECT_EQ(r.at(14, 41, 28), "Verifying array fuses now...");
  EXPECT_EQ(r.at(15, 41, 4), "  Ok");
  EXPECT_EQ(r.part->program_pulses(), 2 * 96);
  EXPECT_FALSE(r.part->powered());
  r.expect_unpowered();
}

TEST(Lsi1000Program, AFuseThatWillNotProgramIsShownAtItsProductTermAndInputLine) {
  LsiRun r("isplsi1016:blank+stuck=5.100", '0');
  r.run_keys("T1\r\r2PY");
  EXPECT_EQ(r.at(13, 41, 4), "  Ok");
  EXPECT_EQ(r.at(16, 41, 18), "Error at AND array");
  EXPECT_EQ(r.at(17, 41, 17), "Product term : 05");
  EXPECT_EQ(r.at(18, 41, 18), "Input   line : 100");
}

TEST(Lsi1000Program, AutoEndsWithTheSecurityStepProvenByAFailingVerify) {
  LsiRun r("plsi1016");
  r.run_keys("2AY");
  EXPECT_EQ(r.at(18, 41, 22), "Security fuse blow now");
  EXPECT_EQ(r.at(19, 41, 4), "  Ok");
  EXPECT_TRUE(r.part->secured());
}

struct PlsiRun : frame_test::PartRun<IspChip> {
  explicit PlsiRun(const char* description) : PartRun("plsi-cpld", make_part(description, sim::chips::kIspRangeWiring), 0, 0) {}
};

TEST(PlsiProgram, AViepCodeWithoutALevelIsRefusedBeforeVopIsSet) {
  PlsiRun r("plsi1016:blank+viep=31");
  r.run.record_transfers = true;
  r.run_keys("PY");
  EXPECT_EQ(r.at(13, 41, 20), "Electronic ID Error!");
  EXPECT_EQ(r.part->erase_pulses() + r.part->program_pulses(), 0);
  for (const platform::LatchAccess& a : platform::latch_accesses(r.run.transfers(), 0x2E0)) {
    // Vop's DAC never above its offset of 6 (0 V), its switch of pin 11 never on.
    ASSERT_FALSE(a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE5 && a.value > 6) << int(a.value);
    ASSERT_FALSE(a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE9 && (a.value & 0x04));
  }
}

TEST(PlsiProgram, AHighVoltagePartProgramsAndVerifiesThroughItsRamps) {
  PlsiRun r("plsi1016");
  r.run_keys("PY");
  EXPECT_EQ(r.at(13, 41, 4), "  Ok");
  EXPECT_EQ(r.at(15, 41, 4), "  Ok");
  EXPECT_EQ(r.part->erase_pulses(), 1);
  EXPECT_EQ(r.part->program_pulses(), 2 * 96);
}

TEST(PlsiProgram, TheUesReadAndEditedIsProgrammedAndVerifiedAfterTheArray) {
  PlsiRun r("isplsi1016");
  // The ispLSI1016 type; "*", the UES menu: read it, edit byte 2's bit 0 to 1 (Down, Down, "1"), back; then PROGRAM.
  r.run.keys.text("T8\r\r*U1");
  r.run.keys.text("3").key(platform::keys::Down).key(platform::keys::Down).text("1").key(platform::keys::Esc);
  r.run.keys.text("QPY");
  EXPECT_THROW(r.run.start(), platform::KeysExhausted);
  EXPECT_EQ(r.at(16, 41, 30), "Programming UES/PES now ......");
  EXPECT_EQ(r.at(17, 41, 4), "  Ok");
  EXPECT_EQ(r.at(18, 41, 28), "Verifying UES/PES now ......");
  EXPECT_EQ(r.at(19, 41, 4), "  Ok");
  EXPECT_EQ(r.part->ues_pulses(), 1);
  EXPECT_TRUE(r.part->signature()[16]);  // the device ID C0h now C1h
  EXPECT_TRUE(r.part->signature()[0]);    // the program select still FFh
}

TEST(PlsiProgram, ReadBringsThePartsSignatureIntoTheUesEditor) {
  PlsiRun r("isplsi1016");
  r.run.keys.text("T8\r\rRY").key(platform::keys::Esc).text("*U3");
  EXPECT_THROW(r.run.start(), platform::KeysExhausted);
  EXPECT_EQ(r.at(1, 53, 15), "UES edit screen");
  EXPECT_EQ(r.at(4, 41, 16), "000 11111111  FF");  // program select
  EXPECT_EQ(r.at(6, 41, 16), "002 00000011  C0");  // device ID
}

TEST(PlsiProgram, AUesThatDoesNotTakeIsReported) {
  PlsiRun r("isplsi1016:blank+uesfail");
  r.run.keys.text("T8\r\r*U1");
  r.run.keys.text("3").key(platform::keys::Down).key(platform::keys::Down).text("1").key(platform::keys::Esc);
  r.run.keys.text("QPY");
  EXPECT_THROW(r.run.start(), platform::KeysExhausted);
  EXPECT_EQ(r.at(19, 41, 22), "Program PES/UES failed");
}

// plsi-cpld's COM1 edition receives with W what lrzsz's sx sends from the far end.
using PlsiCom1 = serial_pair::SocatPairTest;

TEST_F(PlsiCom1, AFileReceivedOverCom1LoadsIntoTheFuseMap) {
  // A pLSI1016 map of 15360 fuses, every eighth fuse 1, as the program writes it.
  std::string body = "\x02\r\npLSI1016\r\nFuse map produced by universal device programmer*\r\nQF15360*\r\n";
  for (int n = 0; n < 15360; n += 40) {
    char number[16];
    std::snprintf(number, sizeof number, "L%06d ", n);
    body += number;
    for (int k = 0; k < 40; ++k) body += (n + k) % 8 == 0 ? '1' : '0';
    body += "*\r\n";
  }
  body += "C0780*\r\n";  // 1920 bytes of 01h
  char tail[16];
  std::snprintf(tail, sizeof tail, "\x03%04X\r\n", formats::jedec::jedsum(body));
  std::ofstream(dir_ / "sent.jed", std::ios::binary) << body + tail;
  peer("sx -q " + (dir_ / "sent.jed").string());

  frame_test::ProgramRun run("plsi-cpld");
  run.family = [] { return plsi_family::plsi_family(0); };
  run.environment = {{"DEVPROG_COM1", (dir_ / "a").string()}, {"XDG_STATE_HOME", (dir_ / "state").string()}};
  run.keys.set_idle_polls(10'000'000);
  run.keys.text("Wy").key(platform::keys::Enter);
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  peer_.join();
  EXPECT_EQ(peer_status_, 0);
  for (std::uint32_t a = 0; a < 15360 / 8; ++a) ASSERT_EQ(run.program->buffers().main.ReadBuffer(a), 0x01) << a;
  EXPECT_NE(run.row_text(5).find("Check Sum : 0780"), std::string::npos) << run.row_text(5);
}

}  // namespace
