#pragma once
// The device module of pic17c4x-mcu: the PIC17C42/43/44 over the word bus with the clock
// on socket pin 28 and the programming pulse on pin 29; the program memory by words and
// the eight configuration fuses at FE00h-FE07h, which read back together as the low byte
// of the word at FE00h. Each operation is one power cycle, switched off on every path.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"
#include "pic17/word_bus.hpp"

namespace pic17 {

struct TypeRow {
  const char* name = nullptr;
  std::uint32_t words = 0;
  std::uint16_t unused = 3;
};

device::TypeTables<TypeRow> pic17c4x_tables();

inline constexpr std::uint16_t kFuseAddress = 0xFE00;
inline constexpr std::uint8_t kErasedFuses = 0xFF;
// FPMM1 (bit 6) and FPMM0 (bit 4): both 0 is microcontroller mode, protected.
inline constexpr std::uint8_t kModeBits = 0x50;
inline constexpr std::uint8_t kProtectFuses = 0xBF;

// The word bus of the 17C4x adaptor: bits 0-7 on pins 1-8, 8-15 on pins 9-16.
BusLines pic17c4x_lines();

// Results of the memory operations: 0 passed, else the word address in resultadr().
enum Result : int {
  kPassed = 0,
  kWordError = 1,     // a word that failed, or ESC
  kFusesNotBlank = 2, // blank check: the configuration fuses are not all erased
  kFuseError = 3,     // the configuration read back differs
};

// The configuration steps, as the Selector of Op::Security.
enum class FuseOp : int {
  Read = 1,           // the byte read becomes the configuration
  Verify,             // kFuseError when the byte read differs
  Program,            // the configuration's 0 bits pulsed (no failure of its own)
  AutoProgram,        // FPMM1 and FPMM0 cleared in the configuration first, then programmed
  ProtectProgram,     // BFh programmed; the configuration itself stays as it was
  ProtectVerify,      // kFuseError unless both FPMM bits read 0
};

struct Zone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;  // word addresses
};

struct ModuleInputs {
  std::function<std::uint32_t()> words;  // program memory of the selected type
  std::function<Zone()> zone;
  console::Buffer* buffer = nullptr;
  std::uint8_t* fuses = nullptr;  // config_fuses
  // The program walk's word address (every 16 words, and where it ended).
  std::function<void(std::uint32_t)> progress;
};

class Pic17c4xModule final : public device::PortControl {
 public:
  Pic17c4xModule(port::Port& port, ModuleInputs inputs);

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }
  // Display and compare: the part's words by byte address (even the low byte).
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop();
  int verifyop();
  int readop();
  int blankop();
  std::uint8_t read_config();
  int verify_config(std::uint8_t expected);
  int program_config(std::uint8_t fuses);

 private:
  struct Levels {
    int vcc, vhh;
    bool wait_1ms, wait_before_vpp, wait_after_bus;
    int clock_lead_us, clock_high_us;
  };
  void power_up(const Levels& levels, std::uint16_t address);
  void power_down();
  template <class Steps>
  int cycle(const Levels& levels, std::uint16_t address, Steps steps);
  bool escaped();
  std::uint16_t buffer_word(std::uint32_t word) const;
  std::uint32_t zone_words() const;
  std::uint16_t read_step(int wait_us);
  void clocks(int count, int high_us);

  ModuleInputs inputs_;
  WordBus bus_;
  std::uint32_t fail_address_ = 0;
  bool listing_ = false;
  std::optional<std::uint32_t> reading_;  // the part open for a listing: its next word
  std::optional<std::pair<std::uint32_t, std::uint16_t>> read_word_;
};

}  // namespace pic17
