#pragma once
// The gang EEPROM engine of eeprom-28c256: program (page write, pulse-and-verify byte
// write, flash byte write), verify, blank check, read, the socket reads of compare and
// display, erase by the type's erase kind, software data protection and the NOVRAM
// store and recall. Same-data writes go to the four sockets in one cycle; reads and
// verifies are socket by socket. Every operation powers the sockets up and down
// itself; a socket that fails is marked with its address and left alone while the
// others go on. A type without programming data is refused before any level is set.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <optional>
#include <vector>

#include "console/buffer.hpp"
#include "eeprom_gang/bus.hpp"
#include "eeprom_gang/types.hpp"
#include "memory_screen/engine_screen.hpp"
#include "port/port.hpp"

namespace eeprom_gang {

// The answer of an operation on a type without programming data.
inline constexpr int kNoData = -3;

struct GangZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;
};

// sockfail and failadr: socket 0 (TEXTOOL #1) first.
struct SocketRecord {
  std::array<bool, kSockets> sockfail{};
  std::array<std::uint32_t, kSockets> failadr{};
  void clear() { sockfail = {}, failadr = {}; }
  void fail(int s, std::uint32_t address) {
    sockfail[std::size_t(s)] = true;
    failadr[std::size_t(s)] = address;
  }
  bool all_failed(int first = 0, int last = kSockets - 1) const;
  bool any_failed() const;
};

// What the erase menu chose: the sector marks of a sector erase (eight and ALL), the block
// range of a block-range erase (start, end exclusive), the boot block (0 to 3, 4 all).
struct EraseChoice {
  std::array<bool, 8> sectors{true, true, true, true, true, true, true, true};
  bool all = true;
  std::uint32_t range_start = 0, range_end = 0;
  int boot_block = 4;
};

class GangEngine {
 public:
  GangEngine(port::Port& port, memory_screen::EngineScreen screen) : port_(port), screen_(std::move(screen)) {}

  // The type the operations drive; nothing when the selected name has no data.
  std::function<std::optional<TypeChoice>()> type;
  // The frame's adaptor check said the adaptor is wrong: nothing is driven.
  bool wrong_adaptor = false;

  // 1 when every socket failed or the adaptor is wrong, kNoData, else 0.
  int progop(const GangZone& z, const console::Buffer& buffer);
  // Socket 0 to 3, or kAllSockets. 1 when every socket of the range failed or on ESC.
  int verifyop(const GangZone& z, const console::Buffer& buffer, int socket);
  int blankop(const GangZone& z, int socket);
  // One socket into the buffer; ESC ends the walk.
  int readop(const GangZone& z, console::Buffer& buffer, int socket);
  // One socket's bytes in zone order: seen(device address, buffer offset, byte); false ends the walk.
  int read_walk(const GangZone& z, int socket,
                const std::function<bool(std::uint32_t, std::uint32_t, std::uint8_t)>& seen);
  // selection: 4 the whole device, 8 from the auto sequence; the erase choice of the menu.
  int eraseop(int socket, const EraseChoice& choice);
  // 'P' enable, 'R' disable; with chip_erase the disable sequence ends in 10h.
  int protectop(char request, bool chip_erase = false);

  SocketRecord& record() { return record_; }
  const SocketRecord& record() const { return record_; }
  // The last address shown at row 8, column 72.
  std::uint32_t last_address() const { return last_address_; }
  // The diagnostic display of the page write (Total error, Retry times, Current adr).
  bool debug_mode = false;

 private:
  struct Session;
  std::optional<TypeChoice> usable();
  void power_up(GangBus& bus, const TypeChoice& t, int vcc_code, bool vpp);
  void power_down(GangBus& bus, bool vpp, int wait_after_ms, bool initio = false);
  void read_power_down(bool vop);
  void delay(int index);
  bool esc_poll();
  void show_address(std::uint32_t address);
  void show(int row, int column, const char* format, unsigned long value);

  void cmd_write(GangBus& bus, std::uint8_t command);
  void pgm_setup(GangBus& bus, std::uint8_t command);
  void pgm_verify_cmd(GangBus& bus) { strobed_verify(bus, 0xC0); }
  void erase_verify_cmd(GangBus& bus) { strobed_verify(bus, 0xA0); }
  void strobed_verify(GangBus& bus, std::uint8_t command);
  bool flash_wrbyte(GangBus& bus, int socket, std::uint32_t address, std::uint8_t data);
  void data_poll(GangBus& bus, std::uint32_t last, const std::function<std::uint8_t(int)>& written);
  bool page_write(GangBus& bus, const GangZone& z, const console::Buffer& buffer, std::uint32_t end);
  bool byte_write(GangBus& bus, const GangZone& z, const console::Buffer& buffer, std::uint32_t end, int retries);
  bool flash_write(GangBus& bus, const GangZone& z, const console::Buffer& buffer, std::uint32_t end);
  void boot_vpp_on(GangBus& bus);
  void boot_vpp_off(GangBus& bus);
  bool in_boot_block(const TypeChoice& t, std::uint32_t address) const;
  void novram_store(GangBus& bus);
  void novram_recall(GangBus& bus, int socket);
  int check_walk(const GangZone& z, const console::Buffer* buffer, int socket);

  void erase_pulses(GangBus& bus, const GangZone& z);
  void erase_embedded(GangBus& bus, int first, int last, const EraseChoice& choice);
  void erase_high_voltage(GangBus& bus, int first, int last);
  void chip_erase_29f(GangBus& bus, int first, int last);
  void erase_a9(GangBus& bus, int first, int last);
  bool erase_by_part(GangBus& bus, int first, int last, const EraseChoice& choice);
  void erase_boot_block(GangBus& bus, int socket, const EraseChoice& choice);
  void write_sequence(GangBus& bus, int socket, std::span<const std::pair<std::uint32_t, std::uint8_t>> records);
  int next_random();

  port::Port& port_;
  memory_screen::EngineScreen screen_;
  SocketRecord record_;
  std::uint32_t last_address_ = 0;
  std::uint32_t random_state_ = 1;  // the standard generator's state
};

// The protection sequences of the sets at 5555h, 1555h and 15555h: enable ('P') or disable ('R').
std::vector<std::pair<std::uint32_t, std::uint8_t>> protection_sequence(SdpKind set, char request, bool chip_erase);
// The poll budget of every socket and erase unit: the polls of one minute at 2 ms.
inline constexpr int kPollBudget = 30000;
// The reads of the page write's DATA polling, 100 us apart.
inline constexpr int kPagePollReads = 100;

}  // namespace eeprom_gang
