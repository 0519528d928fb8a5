#include <gtest/gtest.h>

#include <string>

#include "platform/video.hpp"

namespace platform {
namespace {

// The controller probe of the video detection: select the cursor-location-low
// register, keep it, write 55h and AAh and read each back, then restore it.
bool probe(VideoBios& bios, std::uint16_t port) {
  bios.crtc_out(port, 0x0F);
  const std::uint8_t kept = bios.crtc_in(port + 1);
  bool answered = false;
  bios.crtc_out(port + 1, 0x55);
  if (bios.crtc_in(port + 1) == 0x55) {
    bios.crtc_out(port + 1, 0xAA);
    answered = bios.crtc_in(port + 1) == 0xAA;
  }
  bios.crtc_out(port + 1, kept);
  return answered;
}

struct Adapter {
  std::string name;
  VideoAdapterConfig config;
  bool colour, mono;
};

TEST(Crtc, ProbeFindsTheControllersEachAdapterHas) {
  const Adapter adapters[] = {
      {"vga_colour", VideoAdapterConfig::vga_colour(), true, false},
      {"vga_mono", VideoAdapterConfig::vga_mono(), false, true},
      {"ega_colour", VideoAdapterConfig::ega_colour(), true, false},
      {"cga", VideoAdapterConfig::cga(), true, false},
      {"mda", VideoAdapterConfig::mda(), false, true},
      {"none", VideoAdapterConfig::none(), false, false},
  };
  for (const Adapter& a : adapters) {
    VideoMemory memory;
    VideoBios bios(memory, a.config);
    EXPECT_EQ(probe(bios, 0x3D4), a.colour) << a.name;
    EXPECT_EQ(probe(bios, 0x3B4), a.mono) << a.name;
  }
}

TEST(Crtc, AbsentControllerReadsFFh) {
  VideoMemory memory;
  VideoBios bios(memory, VideoAdapterConfig::none());
  bios.crtc_out(0x3D4, 0x0F);
  bios.crtc_out(0x3D5, 0x55);
  EXPECT_EQ(bios.crtc_in(0x3D5), 0xFF);
  EXPECT_EQ(bios.crtc_in(0x3B5), 0xFF);
}

TEST(Crtc, ProbeLeavesTheCursorLocationAsItFoundIt) {
  VideoMemory memory;
  VideoBios bios(memory, VideoAdapterConfig::vga_colour());
  bios.set_cursor(0, 1, 3);  // cursor address 83 = 53h
  bios.crtc_out(0x3D4, 0x0F);
  ASSERT_EQ(bios.crtc_in(0x3D5), 0x53);
  ASSERT_TRUE(probe(bios, 0x3D4));
  bios.crtc_out(0x3D4, 0x0F);
  EXPECT_EQ(bios.crtc_in(0x3D5), 0x53);
}

TEST(VideoAdapter, PresetsAnswerTheBiosQueries) {
  EXPECT_EQ(VideoAdapterConfig::vga_colour().display_combination, 0x08);
  EXPECT_EQ(VideoAdapterConfig::vga_mono().display_combination, 0x07);
  EXPECT_EQ(VideoAdapterConfig::vga_mono().mode, 7);
  EXPECT_FALSE(VideoAdapterConfig::ega_colour().display_combination);
  EXPECT_EQ(VideoAdapterConfig::ega_colour().ega_switches, 0x09);
  EXPECT_FALSE(VideoAdapterConfig::cga().ega_switches);
  EXPECT_FALSE(VideoAdapterConfig::mda().display_combination);
  EXPECT_EQ(VideoAdapterConfig::mda().mode, 7);
  EXPECT_FALSE(VideoAdapterConfig::none().ega_switches);
}

}  // namespace
}  // namespace platform
