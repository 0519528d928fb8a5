#pragma once
// The device module of pic16-mcu: program, verify, read, blank check, erase, the
// configuration word and the IDs of the three kinds of type. Kind 1 goes over the PIC
// serial engine's 14-bit column on the layout's serial lines; kinds 0 and 2 over the
// 12-bit parallel bus with its address clock and program strobe; kind 2 also programs
// its serial data EEPROM. Each operation is one power cycle, switched off on every path.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "pic16/id_config.hpp"
#include "pic16/layouts.hpp"
#include "pic16/types.hpp"
#include "pic_serial/engine.hpp"

namespace pic16 {

// Results: 0 passed, else the error kind (the word's byte offset in resultadr()).
enum Result : int {
  kPassed = 0,
  kWordError = 1,
  kIdError = 2,
  kConfigError = 3,
  kDataError = 4,        // data memory, data EEPROM (resultadr(): its buffer address)
  kNoErase = 5,          // a type without data memory has no erase
  kBlankErased = 10,     // AUTO: the blank check failed (10 + its error) and the part was erased
};

// The configuration, ID and screen steps, as the Selector of Op::Security.
enum class PicOp : int {
  ProgramConfig = 1,   // progcfg, then the read back
  VerifyConfig,        // verifycfg
  ReadConfig,          // readcfg: the value read becomes the configuration
  ProgramIds,          // progid
  VerifyIds,           // verifyid
  ReadIds,             // readid
  AutoBlank,           // blankop; a failure on a type with data memory erases the part
  AutoConfigProgram,   // progcfg with the protection bits cleared
  AutoConfigVerify,    // verifycfg against that value
  ProtectProgram,      // progcfg with the protect screen's value (result always 0)
  ProtectVerify,       // readcfg: 1 when a protection bit still reads 1
  SerialStep,          // the IDs stepped when serial numbering is on
  EraseCheck,          // kNoErase for a type without data memory, else 0
};

// read_begin's part of the data memory (its bytes by index); 0 the program words.
inline constexpr int kDataPart = 1;

// Program: Selector 0 without the IDs, 1 with them; Verify: Selector 0, 1 or 2 (scope).

struct Zone {
  std::uint32_t bufstart = 0, bufend = 1023;
  std::uint32_t data_start = 0xD000;  // the data memory's image in the buffer
};

struct ModuleInputs {
  std::function<Working()> working;
  std::function<Zone()> zone;
  console::Buffer* buffer = nullptr;
  IdConfig* values = nullptr;
  // The program walk's byte offset (every 8 words, and its end).
  std::function<void(std::uint32_t)> progress;
  // Whether serial numbering is on; after the serial step changed the IDs.
  std::function<bool()> serial_numbering;
  std::function<void()> serial_stepped;
};

class Pic16Module final : public device::PortControl {
 public:
  Pic16Module(port::Port& port, ModuleInputs inputs) : PortControl(port), inputs_(std::move(inputs)) {}

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return error_address_; }
  // Display and compare: the words by byte address (even the low byte, odd the high).
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop(bool with_ids);
  int verifyop(int scope);
  int readop();
  int blankop();
  int eraseop();
  int progcfg(bool erase_mode);
  int readcfg(std::uint8_t& value);
  int verifycfg();
  int progid();
  int verifyid();
  int readid();
  int eraseop_eep();

 private:
  struct Walk;
  void begin(bool config_levels = false);
  int cycle(const std::function<int()>& steps, bool config_levels = false);
  void power_off();
  void vpp_on();
  void vpp_off();
  void vcc_off();
  bool escaped();
  int failed(int code, std::uint32_t address) {
    error_address_ = address;
    return code;
  }
  std::uint16_t buffer_word(std::uint32_t word) const;
  std::uint32_t zone_words() const;
  void store_word(std::uint32_t word, std::uint16_t value, std::uint8_t high_mask);

  // Kind 1.
  pic_serial::SerialEngine serial(bool ids = false);
  void serial_to(std::uint32_t address);
  void serial_to_data();
  int read_data_byte(std::uint32_t index);
  int serial_program();
  int serial_data_program();
  int serial_ids_program();
  int serial_verify(int scope);
  int serial_read();
  int serial_blank();
  int serial_progcfg(bool erase_mode);
  std::uint8_t serial_readcfg();
  // Kinds 0 and 2.
  void clock_pulse();
  void bus_write(std::uint16_t word);
  std::uint16_t bus_read();
  std::uint16_t bus_verify_read();
  std::uint16_t clocked_read();
  bool bus_program(std::uint16_t word, std::uint16_t mask, int settle_us);
  int parallel_program(bool with_ids);
  int parallel_verify(int scope);
  int parallel_read();
  int parallel_blank();
  void parallel_progcfg();
  void walk_to_ids(bool programming);
  // The serial data EEPROM.
  void eep_power_on();
  void eep_power_off();
  void eep_start();
  void eep_stop();
  void eep_put_byte(std::uint8_t byte);
  std::uint8_t eep_get_byte();
  void eep_write(std::uint8_t address, std::uint8_t byte);
  std::uint8_t eep_read(std::uint8_t address);
  int eep_walk(bool write);
  void eep_read_all();

  void wait_us(int us);
  std::uint8_t config_read_back(std::uint16_t value) const;

  ModuleInputs inputs_;
  Working working_;
  SocketLayout layout_;
  std::uint32_t position_ = 0;  // the part's address counter
  std::uint32_t error_address_ = 0;
  bool reading_ = false;
  bool reading_data_ = false;
  std::optional<std::pair<std::uint32_t, std::uint16_t>> read_word_;
};

}  // namespace pic16
