#include <array>

#include "console/console.hpp"

namespace console {

using platform::FarPtr;

namespace {

// Display combination code 0..0Dh and EGA switch setting / 2 to adapter class.
constexpr std::array<std::uint8_t, 14> dcc_table{0, 1, 2, 0, 3, 1, 0, 4, 5, 0, 3, 4, 5, 0};
constexpr std::array<std::uint8_t, 6> ega_table{2, 3, 1, 2, 3, 1};

// Adapter classes.
enum AdapterClass : std::uint8_t {
  kNoAdapter = 0,
  kMonoAdapter = 1,
  kCga = 2,
  kEgaColour = 3,
  kVgaMono = 4,
  kVgaColour = 5,
};

constexpr std::uint16_t kColourCrtc = 0x3D4;
constexpr std::uint16_t kMonoCrtc = 0x3B4;
constexpr std::uint8_t kCursorLocationLow = 0x0F;

}  // namespace

int Console::chk_6845(std::uint16_t port) {
  auto& bios = machine_.video_bios();
  const std::uint16_t data = std::uint16_t(port + 1);
  bios.crtc_out(port, kCursorLocationLow);
  const std::uint8_t kept = bios.crtc_in(data);
  bool answered = false;
  bios.crtc_out(data, 0x55);
  if (bios.crtc_in(data) == 0x55) {
    bios.crtc_out(data, 0xAA);
    answered = bios.crtc_in(data) == 0xAA;
  }
  bios.crtc_out(data, kept);
  return answered ? 1 : 0;
}

// A code or switch setting outside the tables names no adapter; the next probe decides.
std::uint8_t Console::adapter_class() {
  const auto& bios = machine_.video_bios();
  if (auto code = bios.display_combination(); code && *code < dcc_table.size()) return dcc_table[*code];
  if (auto switches = bios.ega_switches(); switches && *switches / 2u < ega_table.size())
    return ega_table[*switches / 2u];
  if (chk_6845(kColourCrtc)) return kCga;
  if (chk_6845(kMonoCrtc)) return kMonoAdapter;
  return kNoAdapter;
}

bool Console::mono_like() {
  const auto& bios = machine_.video_bios();
  if (auto code = bios.display_combination()) return *code == 2;
  if (auto switches = bios.ega_switches()) return *switches == 0;
  return chk_6845(kColourCrtc) != 0;
}

std::optional<ConsoleExit> Console::get_video_mode() {
  if (profile_.detect == VideoDetect::Page0) {
    detect_page0();
    return std::nullopt;
  }
  return detect_adapter();
}

std::optional<ConsoleExit> Console::detect_adapter() {
  if (profile_.detect_machine_type && options_.MachineType == 1) {
    vid_mem = FarPtr{platform::kColourTextSegment, 0};
    vid_mod = 0;
    return std::nullopt;
  }
  if (profile_.detect_fixed_on_computer_0 && options_.Computer == 0) {
    vid_mem = FarPtr{platform::kColourTextSegment, 0};
    vid_mod = 0;
  } else if (profile_.detect_pc98 != Pc98Video::None && pc98()) {
    vid_mem = FarPtr{platform::kPc98TextSegment, 0};
    vid_mod = 0;
    if (profile_.detect_pc98 == Pc98Video::Escape) stdout_text("\x1b[>1h");
  } else {
    const std::uint8_t adapter = adapter_class();
    if (adapter == kNoAdapter) return ConsoleExit{"Invalid display adapter !\n", 1};
    vid_mod = (adapter == kMonoAdapter || adapter == kCga || adapter == kVgaMono) ? 0 : 1;
    const auto& bios = machine_.video_bios();
    const std::uint8_t mode = bios.video_mode();
    std::uint16_t segment;
    if (mode == 2 || mode == 3) {
      segment = platform::kColourTextSegment;
    } else if (mode == 7) {
      segment = platform::kMonoTextSegment;
      vid_mod = 0;
    } else {
      return ConsoleExit{"Video must be in 80 column text mode !", 1};
    }
    vid_mem = FarPtr{segment, std::uint16_t(bios.active_page() * platform::kTextPageBytes)};
  }
  if (profile_.detect_applies_bw) apply_vid_bw();
  return std::nullopt;
}

void Console::detect_page0() {
  if (profile_.detect_pc98 == Pc98Video::SegmentOnly && pc98()) {
    vid_mem = FarPtr{platform::kPc98TextSegment, 0};
    return;
  }
  auto& bios = machine_.video_bios();
  const std::uint8_t mode = bios.video_mode();
  vid_mem = FarPtr{mode == 7 ? platform::kMonoTextSegment : platform::kColourTextSegment, 0};
  vid_mod = (mode == 7 || mono_like()) ? 0 : 1;
  if (profile_.detect_applies_bw) apply_vid_bw();
  bios.select_page(0);
}

void Console::apply_vid_bw() {
  if (vid_bw == 1) vid_mod = 0;
}

}  // namespace console
