#pragma once
// The device module of hc705bd3-mcu. The MC68HC705BD3's bootstrap firmware programs and
// verifies its EPROM from the adaptor's counter-addressed SRAM, and dumps it into the
// SRAM; it reports one coded status (done, failed, busy). Every SRAM image ends with a
// 16-byte trailer after the zone, which the firmware checks.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"
#include "sram_selfprog/adaptor_sram.hpp"

namespace bd3 {

struct TypeRow {
  const char* name;
  std::uint32_t size;
  int vpp_label;  // index into kVppLabels
  std::uint8_t blank;
  const char* adaptor;
};

struct VppLabel {
  const char* text;
  std::uint16_t code;
};
inline constexpr std::array<VppLabel, 4> kVppLabels{{{"9.0V", 90}, {"13.5V", 135}, {"16V", 160}, {"16.5V", 165}}};

inline constexpr std::array<std::uint8_t, 16> kTrailer{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                       0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};

// MOTOROLA with the MC68HC705BD3.
device::TypeTables<TypeRow> tables();
// What is wrong with the rows: a Vpp label outside kVppLabels, a Vpp above the part's
// programming level.
std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables);

struct WalkZone {
  std::uint32_t bufstart = 0, bufend = 0;
};

struct ModuleInputs {
  std::function<WalkZone()> zone;
  std::function<int()> typno;
};

// Every operation gives 0 or 1 (failed, time-out, ESC, still busy; a load: fail_address).
class Bd3Module final : public device::PortControl {
 public:
  Bd3Module(port::Port& port, ModuleInputs inputs, console::Buffer& buffer);

  int operate(device::Op, const device::OpArgument&) override { return device::kNoOperation; }
  std::uint32_t resultadr() const override { return fail_address_; }
  std::uint32_t fail_address() const { return fail_address_; }

  // The zone (or FFh for every zone byte: `blank`) and the trailer into the SRAM, read
  // back; the supplies stay on after a good load.
  int bootload_bd3(bool blank);
  // The trailer alone, for a read.
  int trailer_load_bd3();
  int selfprog_bd3();
  int verify_bd3();
  int blank_bd3();
  // The dump run, then the SRAM read out into the buffer zone.
  int dump_bd3();
  void poweroff_bd3();

 private:
  void pin(int n, bool high);
  void start_state();
  void load_opening();
  void preparation(int mode);
  void setmode_bd3(int mode);
  void vhh_on_f3b4(bool on);
  void vop_on_e3b3(bool on);
  void vcc_on_e3b57();
  void wait10u() { port().delays.dly10u(); }
  bool esc();
  void release_part(int start_ms);
  int start_and_wait(int passes);
  int status_result(int passes);
  bool guarded() const { return (in_.typno ? in_.typno() : 0) != 0; }
  std::uint32_t zone_size() const;

  ModuleInputs in_;
  console::Buffer& buffer_;
  sram_selfprog::AdaptorSram sram_;
  std::uint32_t fail_address_ = 0;
};

}  // namespace bd3
