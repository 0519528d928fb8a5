#pragma once
// The device module of tms370-mcu: program, read, blank check, verify and erase of the
// data EEPROM and the program EPROM over the bus-stepping interface, each operation one
// power cycle that ends with WorkOFF on every path.
//
// Results: 0; 1 blank-check, 2 program, 3 verify failure and 4 ESC, each at resultadr;
// 5 / 6 a bus time-out in the EEPROM / EPROM part of a read or blank check of both;
// kTimeOut (256) a bus time-out.

#include <functional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "tms370/bus.hpp"

namespace tms370 {

struct WalkZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;
};

// What the module reads of the run: the type's working values, the memory parts and
// the working zone of the part chosen.
struct ModuleInputs {
  std::function<BusSetting()> setting;  // Choice included
  std::function<int()> RomType;
  std::function<WalkZone()> zone;
  // Choice set and the working zone made that part's.
  std::function<void(int choice)> choose;
  console::Buffer* buffer = nullptr;
};

inline constexpr int kPulsesPerByte = 25;

class Tms370Module final : public device::PortControl {
 public:
  Tms370Module(port::Port& port, console::Console& console, ModuleInputs inputs)
      : PortControl(port), bus_(port), console_(console), inputs_(std::move(inputs)) {}

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return resultadr_; }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop();
  int verifyop(int level);
  int readop() { return by_part([this] { return read_part(); }); }
  int blankop() { return by_part([this] { return blank_part(); }); }
  int eraseop();

  Bus& bus() { return bus_; }

 private:
  using ByteStep = std::function<int(std::uint32_t buffer_address, std::uint32_t device_address)>;

  void take_setting(int choice);
  int choice() const { return bus_.setting().Choice; }
  // The power-cycle opening: supply level, program or read mode, reset vector, the
  // EPROM's Vpp switches (programming), memories on, bank registers off (reading the EPROM).
  int open(int level, bool program);
  // The zone byte by byte with the progress counter and ESC; 0 or the step's code.
  int walk(const ByteStep& step);
  void ShowCurrentAddress(std::uint32_t address);
  int failed_at(int code, std::uint32_t address) {
    resultadr_ = address;
    return code;
  }
  int read_part();
  int blank_part();
  int verify_part(int level);
  int program_eeprom();
  int program_eprom();
  int by_part(const std::function<int()>& worker);

  Bus bus_;
  console::Console& console_;
  ModuleInputs inputs_;
  std::uint32_t resultadr_ = 0;
  bool reading_ = false;
};

}  // namespace tms370
