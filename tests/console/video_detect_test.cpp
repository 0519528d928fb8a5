// Finding the display adapter and the text page at start-up.
#include <gtest/gtest.h>

#include <functional>

#include "console_rig.hpp"

namespace console_test {
namespace {

using platform::VideoAdapterConfig;

struct DetectCase {
  const char* name;
  const char* deliverable;
  VideoAdapterConfig adapter;
  std::function<void(RigSetup&)> edition = [](RigSetup&) {};
  int bw = 0;
  // expected
  std::uint16_t segment = 0xB800;
  std::uint16_t offset = 0;
  int vid_mod = 1;
  const char* refusal = nullptr;
};

VideoAdapterConfig with_mode(VideoAdapterConfig c, std::uint8_t mode, std::uint8_t page = 0) {
  c.mode = mode;
  c.page = page;
  return c;
}
VideoAdapterConfig with_dcc(std::uint8_t code) {
  VideoAdapterConfig c = VideoAdapterConfig::vga_colour();
  c.display_combination = code;
  return c;
}
VideoAdapterConfig with_ega_switches(std::uint8_t switches) {
  VideoAdapterConfig c = VideoAdapterConfig::ega_colour();
  c.ega_switches = switches;
  return c;
}

constexpr const char* kNoAdapter = "Invalid display adapter !\n";
constexpr const char* kNot80 = "Video must be in 80 column text mode !";

void pc98(RigSetup& s) { s.pc98 = true; }
void machine_type_1(RigSetup& s) { s.options.MachineType = 1; }
void computer(RigSetup& s, int value) { s.options.Computer = value; }

const DetectCase kCases[] = {
    {"VgaColour", "max5000-cpld", VideoAdapterConfig::vga_colour()},
    {"VgaMono", "max5000-cpld", VideoAdapterConfig::vga_mono(), {}, 0, 0xB000, 0, 0},
    {"EgaColourSwitches", "max5000-cpld", VideoAdapterConfig::ega_colour()},
    {"EgaMonoSwitchesColourMode", "max5000-cpld", with_mode(with_ega_switches(0x0B), 3), {}, 0, 0xB800, 0, 0},
    {"CgaByCombinationCode", "max5000-cpld", with_dcc(0x02), {}, 0, 0xB800, 0, 0},
    {"CgaByController", "max5000-cpld", VideoAdapterConfig::cga(), {}, 0, 0xB800, 0, 0},
    {"MdaByController", "max5000-cpld", VideoAdapterConfig::mda(), {}, 0, 0xB000, 0, 0},
    {"Mode7OnColourClass", "max5000-cpld", with_mode(VideoAdapterConfig::vga_colour(), 7), {}, 0, 0xB000, 0, 0},
    {"Mode2Accepted", "max5000-cpld", with_mode(VideoAdapterConfig::vga_colour(), 2)},
    {"Page2Offset", "max5000-cpld", with_mode(VideoAdapterConfig::vga_colour(), 3, 2), {}, 0, 0xB800, 0x2000},
    {"BwForcesMono", "max5000-cpld", VideoAdapterConfig::vga_colour(), {}, 1, 0xB800, 0, 0},
    {"Mode1Refused", "max5000-cpld", with_mode(VideoAdapterConfig::vga_colour(), 1), {}, 0, 0, 0, 0, kNot80},
    {"GraphicsModeRefused", "gal16v8-pld", with_mode(VideoAdapterConfig::vga_colour(), 0x12), {}, 0, 0, 0, 0, kNot80},
    {"NoAdapterRefused", "gal16v8-pld", VideoAdapterConfig::none(), {}, 0, 0, 0, 0, kNoAdapter},
    {"DisplayCodeZeroIsNoAdapter", "pic16-mcu", with_dcc(0x00), {}, 0, 0, 0, 0, kNoAdapter},
    {"UnknownDisplayCodeProbesOn", "pic16-mcu", with_dcc(0xFF)},
    // start-up variants
    {"FixedMachineNoDetection", "tms370-mcu", VideoAdapterConfig::none(), machine_type_1, 0, 0xB800, 0, 0},
    {"FixedMachineIgnoredElsewhere", "max5000-cpld", VideoAdapterConfig::none(), machine_type_1, 0, 0, 0, 0,
     kNoAdapter},
    {"Pc98DirectVideo", "max5000-cpld", VideoAdapterConfig::none(), pc98, 0, 0xA000, 0, 0},
    {"Pc98BoxTable", "pic16-mcu", VideoAdapterConfig::none(), pc98, 0, 0xA000, 0, 0},
    {"Pc98IgnoredByBiosCursor", "gal16v8-pld", VideoAdapterConfig::vga_colour(), pc98},
    {"MainModuleAppliesBw", "memory-card", VideoAdapterConfig::vga_colour(), {}, 1},
    {"PlsiComputer0Fixed", "plsi-cpld", VideoAdapterConfig::none(), [](RigSetup& s) { computer(s, 0); }, 0,
     0xB800, 0, 0},
    {"PlsiComputer2Pc98", "plsi-cpld", VideoAdapterConfig::none(), pc98, 0, 0xA000, 0, 0},
    {"PlsiComputer3Detects", "plsi-cpld", VideoAdapterConfig::vga_colour(), [](RigSetup& s) { computer(s, 3); }},
    {"PlsiComputer0Bw", "plsi-cpld", VideoAdapterConfig::none(), [](RigSetup& s) { computer(s, 0); }, 1, 0xB800,
     0, 0},
    // page-0 family
    {"Page0Vga", "87c51-mcu", VideoAdapterConfig::vga_colour()},
    {"Page0RefusesNothing", "87c51-mcu", with_mode(VideoAdapterConfig::none(), 1), {}, 0, 0xB800, 0, 1},
    {"Page0PageIgnored", "87c51-mcu", with_mode(VideoAdapterConfig::vga_colour(), 3, 2)},
    {"Page0Mode7", "87c51-mcu", with_mode(VideoAdapterConfig::vga_colour(), 7), {}, 0, 0xB000, 0, 0},
    {"Page0CgaCode", "87c51-mcu", with_dcc(0x02), {}, 0, 0xB800, 0, 0},
    {"Page0EgaSwitchesZero", "87c51-mcu", with_ega_switches(0), {}, 0, 0xB800, 0, 0},
    {"Page0EgaSwitchesColour", "87c51-mcu", with_ega_switches(9)},
    {"Page0ColourController", "87c51-mcu", VideoAdapterConfig::cga(), {}, 0, 0xB800, 0, 0},
    {"Page0Bw", "87c51-mcu", VideoAdapterConfig::vga_colour(), {}, 1, 0xB800, 0, 0},
    {"Pz5032IbmFollowsPage0", "pz5032-cpld", with_mode(VideoAdapterConfig::vga_colour(), 3, 1)},
};

void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }

class VideoDetection : public ::testing::TestWithParam<DetectCase> {};

TEST_P(VideoDetection, FillsVideoGlobalsOrRefuses) {
  const DetectCase& c = GetParam();
  RigSetup setup;
  setup.adapter = c.adapter;
  if (c.edition) c.edition(setup);
  Rig rig(c.deliverable, setup);
  rig.con.vid_bw = c.bw;
  rig.con.vid_mod = -1;  // detection must set it
  auto refused = rig.con.get_video_mode();
  if (c.refusal) {
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, c.refusal);
    EXPECT_EQ(refused->exit_code, 1);
    return;
  }
  ASSERT_FALSE(refused.has_value()) << refused->message;
  EXPECT_EQ(rig.con.vid_mem.segment, c.segment);
  EXPECT_EQ(rig.con.vid_mem.offset, c.offset);
  EXPECT_EQ(rig.con.vid_mod, c.vid_mod);
}

INSTANTIATE_TEST_SUITE_P(Adapters, VideoDetection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VideoDetectionMainModule, BwTestAfterTheCall) {
  Rig rig("memory-card");
  rig.con.vid_bw = 1;
  rig.detected();
  EXPECT_EQ(rig.con.vid_mod, 1);
  rig.con.apply_vid_bw();
  EXPECT_EQ(rig.con.vid_mod, 0);
}

TEST(VideoDetectionPc98, DirectVideoHidesFunctionLineBoxTableDoesNot) {
  Rig direct("tms370-mcu", pc98_setup());
  direct.detected();
  EXPECT_TRUE(direct.machine.pc98_function_line_hidden());

  Rig box("pic16-mcu", pc98_setup());
  box.detected();
  EXPECT_FALSE(box.machine.pc98_function_line_hidden());
  Rig plsi("plsi-cpld", pc98_setup());
  plsi.detected();
  EXPECT_FALSE(plsi.machine.pc98_function_line_hidden());
}

TEST(VideoDetectionPc98, Pz5032TakesOnlyTheSegment) {
  Rig rig("pz5032-cpld", pc98_setup());
  rig.con.vid_mod = 1;
  rig.con.vid_bw = 1;
  rig.detected();
  EXPECT_EQ(rig.con.vid_mem, (platform::FarPtr{0xA000, 0}));
  EXPECT_EQ(rig.con.vid_mod, 1);
}

TEST(VideoDetectionPage0, SelectsPageZero) {
  RigSetup setup;
  setup.adapter = with_mode(VideoAdapterConfig::vga_colour(), 3, 3);
  Rig rig("cy7c330-pld", setup);
  rig.detected();
  EXPECT_EQ(rig.machine.video_bios().active_page(), 0);
}

TEST(Chk6845, AnswersWhereAControllerIsAndRestoresTheCursorRegister) {
  Rig rig("max5000-cpld", RigSetup{VideoAdapterConfig::cga()});
  auto& bios = rig.machine.video_bios();
  bios.set_cursor(0, 3, 7);  // cursor location 3 * 80 + 7 = 247 = 00F7h
  EXPECT_EQ(rig.con.chk_6845(0x3D4), 1);
  EXPECT_EQ(rig.con.chk_6845(0x3B4), 0);
  bios.crtc_out(0x3D4, 0x0F);
  EXPECT_EQ(bios.crtc_in(0x3D5), 0xF7);
}

}  // namespace
}  // namespace console_test
