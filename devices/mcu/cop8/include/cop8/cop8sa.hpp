#pragma once
// The device module of cop8sa-mcu: COP8SA one-time-programmable parts over the frames
// of Cop8saLink. The zone holds the program memory, then the ECON byte (zone end minus 8)
// and the eight UES bytes (zone end minus 7 to zone end). Before each operation the
// device check reads the part's device and architecture codes and its ECON unless the
// Internal Use menu switched it off.
// Results: 0; 1 after a failure with fail_address, or after Esc. The device check
// answers kCheckRefused when it refused the part (its reason on row 15).

#include <cstdint>
#include <functional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "cop8/cop8sa_link.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"

namespace cop8 {

struct Cop8saRow {
  const char* name;
  std::uint16_t econ_count, ues_count;
  std::uint32_t size;
  const char* adaptor;
  // ECON count + UES count + size - 1.
  std::uint32_t zone_end() const { return std::uint32_t(econ_count) + ues_count + size - 1; }
};

// National with the four COP8SA types.
device::TypeTables<Cop8saRow> cop8sa_tables();

struct Cop8saZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;
};

struct Cop8saInputs {
  std::function<Cop8saZone()> zone;
  std::function<const Cop8saRow*()> type;
  std::function<void(std::uint32_t)> set_zone_end;  // the buffer end (and the device end)
};

inline constexpr int kCheckRefused = 1;
// Security results beside 0 (ok) and 1 (failed).
inline constexpr int kSecurityVerifyError = 0x12, kSecurityProgramError = 0x13, kSecuredUnreadable = 0x55;

class Cop8saModule final : public device::PortControl {
 public:
  Cop8saModule(port::Port& port, console::Console& console, Cop8saInputs inputs, console::Buffer& buffer)
      : PortControl(port), link_(port), console_(console), in_(std::move(inputs)), buffer_(buffer) {}

  void initio() override;
  // Program, Read, Verify, Blank, Security; DeviceCheck (Selector 1: with the RAM check).
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop_cop8sa();
  int readop_cop8sa();
  int verifyop_cop8sa();
  int blankop_cop8sa();
  int secureop_cop8sa();
  // The device check: the zone end, or kCheckRefused (the part already powered down).
  // Shows "EPROM SIZE : %d K" at (13, 50) when it passes (a listing: at (13, 8)); with
  // the check off it runs nothing and says so at (13, 41) (a listing: silently).
  int size_step(bool ram_check, bool listing);
  std::int64_t secure_test(bool ram_check, bool secured_read);

  // The Internal Use menu's entries.
  bool id_check() const { return id_check_; }
  void set_id_check(bool on);
  void show_id_cop8sa();

  // The ECON and UES workers of key E.
  int read_econ();
  int read_ues();
  int verify_ues();
  int program_ues();
  int program_econ();

  std::uint32_t econ_address() const;
  console::Buffer& buffer() { return buffer_; }
  console::Console& console() { return console_; }
  const Cop8saRow* type() const { return in_.type ? in_.type() : nullptr; }

 private:
  enum class Walk { Read, Verify, Blank };
  // 0, 1 at a difference, kEscaped after Esc.
  int read_walk(Walk walk);
  static int told(int walk_result);
  void opening(std::uint16_t vcc);
  void closing();
  void option_opening(std::uint16_t vcc);
  // Esc at a 256-byte boundary ends the walk; another key is kept for the prompt.
  bool escape();
  void show_address(std::uint32_t address);
  void show_refusal(const char* text);
  // The frame that brings buffer address b's byte in the read sequence (zone end z).
  std::uint8_t read_frame(std::uint32_t b, std::uint32_t z);
  // The device check's frames: device code, architecture code, ECON.
  struct Codes {
    std::uint8_t device, architecture, econ;
  };
  Codes read_codes();
  static bool known_device(std::uint8_t code) { return code == 0x00 || code == 0x20 || code == 0x21; }

  Cop8saLink link_;
  console::Console& console_;
  Cop8saInputs in_;
  console::Buffer& buffer_;
  bool id_check_ = true;
  std::uint32_t fail_address_ = 0;
  bool reading_ = false;
  std::uint32_t next_read_ = 0;  // the buffer address whose byte the next frame brings
};

}  // namespace cop8
