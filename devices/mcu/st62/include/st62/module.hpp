#pragma once
// The device module of st62t-mcu: the ST62T/E15, E25 and E65B through their two-wire
// frames. Program memory is reached a 64-byte page at a time through the data window
// 40h-7Fh; each written byte is compared with its echo, five tries. Program, read,
// verify and blank check of the zone (the reserved areas never programmed, verified or
// tested), the readout protection with its status, and the E65B's data EEPROM (buffer
// 3000h-307Fh, two banks) and option byte. Results: 0, or 1 with resultadr (a failure,
// or ESC); the AUTO steps that take in the data EEPROM give 2 for its failure.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "mcu_eprom_family/engine_module.hpp"
#include "serial_frame/frame.hpp"

namespace st62 {

// The status zone's box of the E65B (rows 8-10): its option byte and data EEPROM; other
// types have the rows cleared.
void draw_option_box(console::Console& console, int typno, std::uint8_t option);

inline constexpr int kE15 = 0, kE25 = 1, kE65B = 2;
inline constexpr int kTries = 5;
inline constexpr int kEepromFailed = 2;
// A byte read refused: the part is readout-protected.
inline constexpr int kProtected = 2;
inline constexpr std::uint32_t kEepromBuffer = 0x3000, kEepromBytes = 0x80;
inline constexpr std::uint8_t kOptionMask = 0xCE;  // bits 0, 4 and 5 are always 0

// The adaptor's lines of one wiring group and its supply switches.
struct Group {
  serial_frame::Wiring frame;
  port::LatchLine mode;
  struct Load {
    std::uint8_t code, value;
    std::uint16_t wait_ms;  // after the load
  };
  std::array<Load, 2> supply_on;
  std::uint8_t vpp_on;  // Vop-enable E9h
};
const Group& group_of(int typno);
// Addresses of a type never programmed, verified, tested for blank or compared.
bool reserved(int typno, std::uint32_t address);

// Selector of Program and Verify that takes in the E65B's data EEPROM; of Security the
// option byte in place of the readout protection.
inline constexpr int kWithEeprom = 1, kOptionByte = 2;

class St62Module final : public mcu_eprom_family::EngineModule {
 public:
  explicit St62Module(const mcu_eprom_family::ModuleInputs& in) : EngineModule(in), console_(in.console) {
    if (in.draws_status) in.draws_status([this](console::Console& c, int typno) { draw_option_box(c, typno, option_); });
  }

  int operate(device::Op op, const device::OpArgument& argument) override;
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;
  // E the data EEPROM screen and L the option-byte screen of the ST62T/E65B.
  bool device_command(std::uint16_t key) override;

  int progop();
  int readop();
  int verifyop();
  int blankop();
  // Protects the part; 0 only when the part then reads as protected.
  int protectop();
  bool protect_st62();
  int eeprom_prog_st62();
  int eeprom_read_st62();
  int eeprom_verify_st62();
  int option_prog_st62();
  int option_read_st62();
  std::uint8_t option_byte() const { return option_; }
  void set_option_byte(std::uint8_t value) { option_ = std::uint8_t(value & kOptionMask); }
  int typno() const { return setting_().typno; }
  // Addresses never programmed, verified or tested for blank.
  bool reserved(std::uint32_t address) const;

  // The frame routines.
  std::uint8_t send(std::uint8_t v, std::optional<port::DelayId> hold = {});
  std::uint8_t recv();
  std::uint8_t rd(std::uint8_t address);
  std::uint8_t wr(std::uint8_t address, std::uint8_t v, port::DelayId after = port::DelayId::dly1m);
  void setreg(std::uint8_t reg, std::uint8_t v, bool slow = false);
  void setpage(std::uint8_t page);

 private:
  enum class Walk { Program, Read, Verify, Blank };
  serial_frame::Frame frame() { return serial_frame::Frame(port(), group().frame); }
  const Group& group() { return group_of(typno()); }
  void power_up(bool vpp, bool option_space = false);
  void power_down();
  void vpp(bool on);
  void enter();
  int walk(Walk kind);
  int eeprom_walk(bool verify);
  // The EEPROM image 3000h-307Fh lies inside the buffer (else resultadr 3000h).
  bool eeprom_in_buffer();
  void eeprom_manu();
  void option_manu();
  void show_option_bits();
  std::uint16_t ask(int row, int column, std::string_view prompt);
  void result(int row, int column, std::string_view text, bool ok);
  std::uint8_t last_page() const { return setting_().typno == kE15 ? 0x1F : 0x3F; }

  console::Console& console_;
  std::uint8_t option_ = 0;
  int page_ = -1;  // the page in the window during a byte read
  bool reading_ = false;
};

mcu_eprom_family::McuTables tables();
std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace st62
