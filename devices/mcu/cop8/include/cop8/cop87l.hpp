#pragma once
// The device module of cop87l-mcu: COP87L80 and COP87L88 one-time-programmable parts in
// their programming mode. A transfer shifts a 16-bit address (pins 18 and 19, the low
// and high byte a bit each clock of pin 26) and a data byte (pin 17) together, eight
// clocks, between strobes of pin 28; a byte programs on a pulse of pin 35. A read (pin 16
// low) returns the byte of the address the transfer before latched while the next
// address is shifted in. Before each operation the device check reads the memory size
// from the part's architecture code unless the Internal Use menu switched it off.
// Results: 0; 1 after a failure with fail_address, or after Esc.

#include <cstdint>
#include <functional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"

namespace cop8 {

struct Cop87lRow {
  const char* name;
  std::uint32_t size;
  const char* adaptor;
};

// National with the five COP87L types.
device::TypeTables<Cop87lRow> cop87l_tables();

// The memory size an identification reports: the architecture code's size, 32768 for
// any other code or a device code other than 12h.
std::uint32_t cop87l_size(std::uint8_t device_code, std::uint8_t architecture_code);

struct Cop87lZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0, devend = 0;
};

struct Cop87lInputs {
  std::function<Cop87lZone()> zone;
  std::function<const Cop87lRow*()> type;
  std::function<void(std::uint32_t)> set_device_end;  // and the buffer end
};

class Cop87lModule final : public device::PortControl {
 public:
  Cop87lModule(port::Port& port, console::Console& console, Cop87lInputs inputs, console::Buffer& buffer)
      : PortControl(port), console_(console), in_(std::move(inputs)), buffer_(buffer) {}

  // Program, Read, Verify, Blank, Security; SizeRead (0 with the check off).
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop_cop87l();
  int readop_cop87l();
  int verifyop_cop87l() { return compare_walk(false); }
  int blankop_cop87l() { return compare_walk(true); }
  int secureop_cop87l();
  std::uint32_t read_memsize();
  void show_id_cop87l();

  bool id_check() const { return id_check_; }
  void set_id_check(bool on);
  const Cop87lRow* type() const { return in_.type ? in_.type() : nullptr; }

  void addr_cop87l(std::uint16_t address);
  void write_cop87l(std::uint16_t address, std::uint8_t data);
  std::uint8_t read_cop87l(std::uint16_t next);

 private:
  void pin(int n, bool high);
  void strobe();
  void clock();
  // Eight clocks with the address; the data too when given; the read's bits sampled.
  std::uint8_t shift(std::uint16_t address, const std::uint8_t* data, bool sample);
  void powerup_cop87l(std::uint16_t vcc);
  void powerdown_cop87l();
  struct Codes {
    std::uint8_t device, architecture;
  };
  Codes identification();
  int compare_walk(bool blank);
  bool escape();
  void show_address(std::uint32_t address);

  console::Console& console_;
  Cop87lInputs in_;
  console::Buffer& buffer_;
  bool id_check_ = true;
  std::uint32_t fail_address_ = 0;
  bool reading_ = false;
  std::uint32_t next_read_ = 0;
};

}  // namespace cop8
