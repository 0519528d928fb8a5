// The display adapters the video detection tells apart, as the BIOS and the CRT
// controller ports of each answer.
#include "platform/video.hpp"

namespace platform {

namespace {
// EGA switch settings (INT 10h AH=12h BL=10h, CL): enhanced colour display, monochrome display.
constexpr std::uint8_t kEgaColourSwitches = 0x09;
constexpr std::uint8_t kEgaMonoSwitches = 0x0B;
// Display combination codes (INT 10h AX=1A00h, BL).
constexpr std::uint8_t kDccVgaMono = 0x07;
constexpr std::uint8_t kDccVgaColour = 0x08;
constexpr std::uint8_t kColourTextMode = 3;
}  // namespace

VideoAdapterConfig VideoAdapterConfig::vga_colour() {
  VideoAdapterConfig c;
  c.display_combination = kDccVgaColour;
  c.ega_switches = kEgaColourSwitches;
  return c;
}

VideoAdapterConfig VideoAdapterConfig::vga_mono() {
  VideoAdapterConfig c = mda();
  c.display_combination = kDccVgaMono;
  c.ega_switches = kEgaMonoSwitches;
  return c;
}

VideoAdapterConfig VideoAdapterConfig::ega_colour() {
  VideoAdapterConfig c;
  c.ega_switches = kEgaColourSwitches;
  return c;
}

VideoAdapterConfig VideoAdapterConfig::cga() { return VideoAdapterConfig{}; }

VideoAdapterConfig VideoAdapterConfig::mda() {
  VideoAdapterConfig c;
  c.crtc_colour = false;
  c.crtc_mono = true;
  c.mode = kMonoTextMode;
  return c;
}

VideoAdapterConfig VideoAdapterConfig::none() {
  VideoAdapterConfig c;
  c.crtc_colour = false;
  c.mode = kColourTextMode;
  return c;
}

}  // namespace platform
