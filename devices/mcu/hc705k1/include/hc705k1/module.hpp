#pragma once
// The device module of hc705k1-mcu. The 68HC705K1 and 68HC705J1A run a loader that the
// programmer writes, with the reset vectors and the data, into the adaptor's 2 KB RAM
// (direct-addressed: E0h and E1h bits 0-4); the part's bootstrap firmware starts it, the
// loader works on the part and shows pass or fail on the status lines, and a read leaves
// the part's contents in the RAM. Every operation is a load (the RAM written and read
// back), a run with its status poll and a power-down on every path. The buffer doubles
// as the RAM's staging image: the loader range, the mailboxes and the data-area copies
// in it are scratch.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"
#include "sram_selfprog/adaptor_sram.hpp"

namespace hc705k1 {

enum class Group : std::uint8_t { K1, J1A };

struct TypeRow {
  const char* name;
  std::uint32_t size;
  Group group;
};

// MOTOROLA with the two K1 and the two J1A types.
device::TypeTables<TypeRow> tables();

// What each group keeps where in the adaptor RAM (and the buffer).
struct GroupLayout {
  std::uint16_t data_first, data_last;  // the data area
  std::uint16_t load_last;              // the data pass's last address: the vector bytes above it are kept
  std::uint16_t mailbox;                // the MOR byte in and out
  std::uint16_t mor_buffer;             // the MOR value to program, in the buffer
};
const GroupLayout& layout(Group group);

inline constexpr std::uint16_t kLoaderFirst = 0x0100, kVectorFirst = 0x07F8, kPcodeFirst = 0x03F0;
inline constexpr std::size_t kLoaderBytes = 256, kVectorBytes = 8, kPcodeBytes = 8;

// The loaders: program (and verify), compare (blank check and verify), read, MOR program
// and read, personality program and read (the K1 group only).
enum class Loader : std::uint8_t { Program, Compare, Read, MorProgram, MorRead, PcodeProgram, PcodeRead };
// The group's 256-byte loader, empty where the group has none.
std::span<const std::uint8_t> loader(Group group, Loader which);
std::span<const std::uint8_t> vectors(Group group);

// Results: 0 pass, 1 the part reported fail, 2 time-out, ESC or no pass, 3 the RAM did
// not read back what was written (fail_address()).
inline constexpr int kPass = 0, kFail = 1, kTimeOut = 2, kLoadError = 3;

using Pcode = std::array<std::uint8_t, kPcodeBytes>;

struct ModuleInputs {
  std::function<int()> typno;
  // The family's menus behind the device-command keys; false: not a key of theirs.
  std::function<bool(std::uint16_t)> command;
};

class K1Module final : public device::PortControl {
 public:
  K1Module(port::Port& port, ModuleInputs inputs, console::Buffer& buffer);

  int operate(device::Op, const device::OpArgument&) override { return device::kNoOperation; }
  bool device_command(std::uint16_t key) override { return in_.command && in_.command(key); }
  std::uint32_t resultadr() const override { return fail_address_; }
  std::uint32_t fail_address() const { return fail_address_; }
  Group group() const;

  // 'P' program, 'B' blank check, 'V' verify, 'R' read: the loader, the vectors and the
  // data area (the buffer's bytes for P and V, 00h for B and R) written and read back;
  // the supplies stay on after a good load. 0 or 3.
  int load_sram(char op);
  int progop();
  int blankop();
  int verifyop();
  // The read run, then the data area up to the last device address into the buffer.
  int readop();
  // The read run, then the data area into `image` (by address; the rest 00h).
  int read_device(std::vector<std::uint8_t>& image);
  // The MOR read into the buffer at the mailbox; the MOR programmed with `value`.
  int mor_read();
  int mor_prog(std::uint8_t value);
  // The personality code (K1 group) read into buffer 03F0h-03F7h, and programmed.
  int pcode_read();
  int pcode_prog(const Pcode& code);
  void work_off();

 private:
  enum class Run : std::uint8_t { Program, Compare, Read, MorProgram, MorRead, PcodeProgram, PcodeRead };
  enum class Status : std::uint8_t { Pass, Fail, Busy };
  struct Poll {
    int passes, reads, wait_ms;
    bool done_only;  // the K1's coded byte without its fail codes
  };

  void pin(int n, bool high);
  void supply(port::LatchLine ttl, port::LatchLine enable, bool on);
  void vcc(bool on);
  void vop(bool on);
  void vhh(bool on);
  void adrset(std::uint16_t address);
  void strobes_high();
  void power_up(bool mor_load);
  int load(Loader which, std::uint16_t first, std::span<const std::uint8_t> data, bool mor_load);
  int load_data_area(Loader which, bool zero);
  int load_mailbox(Loader which, std::uint8_t value);
  void run_start(bool read_form);
  void read_back_setup();
  Poll poll_of(Run run) const;
  Status status(bool done_only);
  int poll(Run run);
  // The run and its result; a read-back run then reads [first, last] into `into` while
  // the part is stopped. Every path powers down.
  int run(Run run, std::uint16_t first = 0, std::uint16_t last = 0, std::uint8_t* into = nullptr);
  bool esc();

  ModuleInputs in_;
  console::Buffer& buffer_;
  sram_selfprog::AdaptorSram sram_;
  std::uint32_t fail_address_ = 0;
};

// The step that numbers the next part: byte 0 counted up, the carry through all eight.
Pcode serial_next(Pcode code);

}  // namespace hc705k1
