#pragma once
// The device module of mc68705-mcu. The parts' bootstrap firmware programs and verifies
// the EPROM from the adaptor's SRAM: the module loads the SRAM with the zone and checks
// it, then starts the part with the programming supplies and watches its status lines.
// Two adaptors: the 68705 group's SRAM is counter-addressed and the part reports
// "programmed" and "verified"; the 68HC705 group's SRAM is directly addressed, the part
// has a firmware mode on three pins and holds the failing address when a compare fails.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"
#include "sram_selfprog/adaptor_sram.hpp"

namespace mc68705 {

enum class Group : std::uint8_t { M68705, Hc705 };

struct TypeRow {
  const char* name;
  std::uint32_t size;
  const char* vpp;      // the label the status zone shows
  Group group;
  const char* adaptor;  // the adaptor's name in the adaptor prompt
  std::uint16_t vop_run, vop_secure;
  const char* part;     // the simulated part's kind
};

// MOTOROLA with its nine types.
device::TypeTables<TypeRow> tables();
// What is wrong with the rows: no EPROM, Vpp label, adaptor or part; a run or secure Vop
// above the programming level of the row's group.
std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables);

// Results: 0; 1 a failed load, blank check or verify (fail_address); 2 and 3 of the runs.
inline constexpr int kFailed = 1, kResult2 = 2, kResult3 = 3;

struct WalkZone {
  std::uint32_t bufstart = 0, bufend = 0;
};

struct ModuleInputs {
  std::function<WalkZone()> zone;
  std::function<const TypeRow*()> type;
};

class Mc68705Module final : public device::PortControl {
 public:
  Mc68705Module(port::Port& port, console::Console& console, ModuleInputs inputs, console::Buffer& buffer);

  // The screens drive the operations themselves.
  int operate(device::Op, const device::OpArgument&) override { return device::kNoOperation; }
  std::uint32_t resultadr() const override { return fail_address_; }

  const TypeRow* type() const { return in_.type ? in_.type() : nullptr; }
  std::uint32_t fail_address() const { return fail_address_; }

  // The SRAM load of the selected type's group: 0, or 1 with fail_address the offset.
  int sramload();
  // The run after a good load. `programmed` is called when the part reports its
  // programming done. 68705: 0, 2 ("programmed" never seen), 3 ("verified" never seen);
  // 68HC705: 0, 3 ("programmed" never seen), 2 ("verified" never seen, fail_address
  // from the part's pins).
  int selfprog(const std::function<void()>& programmed);
  // 0 blank, 1 not (68HC705: fail_address).
  int blank();
  // 68HC705: the part's compare against the loaded SRAM, 0 or 1 with fail_address.
  int verify();
  // 68HC705: the secure mode run; no status is read.
  int secure();
  // Whether the part answered the last verify at all (its "programmed" line).
  bool verify_answered() const { return verify_answered_; }

 private:
  void pin(int n, bool high);
  void vcc_on_ee45();
  void vcc_prog_on();
  void vcc_off_705(bool also_ee);
  void setmode_705(int mode);  // pins 17-19
  bool status_low(std::uint8_t index, std::uint8_t mask);
  bool esc_dropping_others();
  std::vector<std::uint8_t> zone_image() const;
  std::uint32_t fail_addr_pins();
  void release_address_pins();
  int sramload_68705();
  int sramload_705c8();
  int finish_load(std::optional<std::uint32_t> failed, bool also_ee);
  int selfprog_68705(const std::function<void()>& programmed);
  int selfprog_705c8(const std::function<void()>& programmed);
  void powerdown_68705(int final_wait_ms);
  int blank_68705();
  int verify_705c8(bool blank);

  console::Console& console_;
  ModuleInputs in_;
  console::Buffer& buffer_;
  sram_selfprog::AdaptorSram counter_sram_, direct_sram_;
  std::uint32_t fail_address_ = 0;
  bool verify_answered_ = false;
};

}  // namespace mc68705
