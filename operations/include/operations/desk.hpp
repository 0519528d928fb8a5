#pragma once
// What the operation screens work with: the console, the device module, the keyboard
// services of the button waits and the abort poll, and the frame's zone and panels.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "port/operator_checks.hpp"
#include "device/module.hpp"

namespace operations {

struct Zone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;
  std::uint32_t devend = 0;  // read by the listings that walk device addresses
};

// The memory parts of a program whose types have an EEPROM part, an EPROM part or both.
struct TwoParts {
  int RomType = 0;  // 0 EEPROM part only, 1 EPROM part only, 2 both
  int Choice = 0;   // the part an operation works on: 0 EEPROM, 1 EPROM
  std::uint32_t Size_EE = 0, Size_E = 0;
  // Copies the zone of the chosen part into the working zone; returns the part size.
  std::function<std::uint32_t()> GetMargine;
};

// The keyboard as the button waits and the abort poll see it. A pushed-back key goes in
// front of the console input and counts as waiting, as kbhit sees a key after ungetch.
class ConsoleKeys final : public port::KeyInput {
 public:
  explicit ConsoleKeys(console::Console& console) : console_(console) {}
  bool key_pending() override;
  std::uint16_t read_key(int reader) override;
  void push_back(std::uint16_t key) override;
  void wait_for_key(std::chrono::milliseconds limit) override;

 private:
  console::Console& console_;
};

// The fuse rows of the device image that the device module's read fills, and the
// further fuse sections of the type, for the JEDEC-form display. A part made of blocks
// lists each block's rows and sections in turn (ESC ends that block's rows), then the
// view's sections.
struct FuseMapView {
  struct Section {
    std::uint32_t first = 0, length = 0;
  };
  struct Block {
    std::uint32_t first = 0, row_length = 0, rows = 0;
    std::vector<Section> sections;
  };
  std::uint32_t row_length = 0, rows = 0;
  std::vector<Block> blocks;
  std::vector<Section> sections;
  std::function<char(std::uint32_t fuse)> fuse;
};

// A control word that a compare checks after the array.
struct ControlWord {
  std::uint32_t address = 0;
  std::uint16_t device = 0, expected = 0;
};

struct Desk {
  // Installs the keyboard services in the operator checks (when there are any) for as
  // long as the desk lives.
  Desk(console::Console& console, device::Module& device, port::OperatorChecks* checks);
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  bool monochrome() const { return console.vid_mod == 0; }
  // The pending-key flag of the abort poll.
  std::uint16_t& key_flag() { return checks ? checks->key_flag : own_key_flag_; }
  int type() const { return typno ? typno() : 0; }
  Zone zone() const { return current_zone ? current_zone() : Zone{}; }
  std::uint16_t buffer_byte(std::uint32_t address) const { return ReadBuffer ? ReadBuffer(address) : 0xFF; }
  void refresh_panel() {
    if (target_zone) target_zone(1);
  }

  console::Console& console;
  device::Module& device;
  port::OperatorChecks* checks;
  ConsoleKeys keys;

  int PROGRAMMER = 2;                           // the edition's programmer kind
  std::function<int()> typno;                   // the selected type index
  std::function<Zone()> current_zone;           // the working zone
  std::function<std::optional<Zone>()> data_zone;  // a second memory of the part (none: no such memory)
  std::function<std::uint16_t(std::uint32_t)> ReadBuffer;
  std::function<void(int)> target_zone;         // the TARGET ZONE panel (flag 1: new checksum)
  std::function<void()> stat_zone;              // the status panel
  std::function<void()> chkclk;                 // recalibrates the delay set
  std::function<void(std::uint32_t)> set_device_end;  // the zone's device end address
  std::function<FuseMapView()> fuse_map;
  std::function<std::string_view()> socket_label;   // over the gang headings; none: "Algorithm: "
  std::function<std::uint16_t(std::uint32_t)> image_byte;  // the device image a read filled
  std::function<std::uint8_t(std::uint32_t)> compare_mask;  // the bits a compare checks of the byte at a device address
  std::function<std::optional<ControlWord>()> control_word;
  // The line a device listing ends with when no ESC ended it, read while the part is
  // still set for reading (empty: none).
  std::function<std::string()> listing_trailer;
  std::function<int()> device_option;  // a setting steps may end at (pic12c5xx-mcu: the oscillator)
  TwoParts parts;

 private:
  std::uint16_t own_key_flag_ = 0;
};

}  // namespace operations
