#pragma once
// The NM95HS01 and NM95HS02, 13-byte serial EEPROMs, on their adaptor in the 8-pin or the
// 14-pin package. 8 pins: SK on socket pin 21, DI on pin 9, DO on pin 25, the mode pin on
// pin 7, VCC on pin 30; 14 pins: SK 21, DI 5, DO 30, mode pin 1, VCC 32.
//
// After power-up the part waits for a burst of at least 2000 clocks on SK with the mode
// pin and DI high. It then enters a mode by the order of the high voltage on its pins:
// DI first, then the mode pin, DI released, then the mode pin released: programming;
// the mode pin alone: reading. In programming mode each high level on the mode pin frames
// one byte, clocked in on DI at the rising SK edges, most significant bit first; when the
// mode pin falls after eight bits the byte is written to the next address, which takes
// the write time (a frame begun before it has passed is lost). Byte 0 bit 0 is the
// write-disable bit: a part that holds it at 1 when programming mode is entered writes
// nothing. In reading mode the high level on the mode pin starts a stream of every bit
// from byte 0, most significant first, each put on DO at a rising SK edge; DO is an open
// drain that pulls low for a 0. The 8-pin part shows the first bit at the second edge,
// the 14-pin part at the first. Erased bytes hold 00h.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kNm95Bytes = 13;

struct Nm95Pins {
  int sk, di, dout, mode, vcc;
  int lead_edges;  // the SK edge that shows the first bit of a read
};
inline constexpr Nm95Pins kNm95Pins8{21, 9, 25, 7, 30, 2};
inline constexpr Nm95Pins kNm95Pins14{21, 5, 30, 1, 32, 1};

struct Nm95Part {
  Nm95Pins pins = kNm95Pins8;
  std::array<std::uint8_t, kNm95Bytes> bytes{};
  std::vector<Cell> stuck;  // (address, bit): a bit that stays 0
};

class Nm95 final : public ChipModel {
 public:
  explicit Nm95(Nm95Part part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const { return part_.bytes.at(address); }
  void set_byte(std::uint32_t address, std::uint8_t value) { part_.bytes.at(address) = value; }
  bool write_disabled() const { return part_.bytes[0] & 1; }
  int writes() const { return writes_; }         // bytes written
  int refused() const { return refused_; }       // frames the write-disable bit or a busy part refused
  int mode_entries() const { return entries_; }  // modes entered
  const RulesChecker& rules() const { return rules_; }

  static constexpr int kBurstClocks = 2000;
  static constexpr std::uint64_t kWriteNs = 10'000'000;
  static constexpr int kHighVoltageMv = 10'000;

 private:
  enum class Mode : std::uint8_t { Idle, Program, Read };
  enum class Entry : std::uint8_t { None, DiHigh, BothHigh, ModeHigh, ReadHigh };
  void power_lost();
  void entry_edges(bool di_hv, bool mode_hv, std::uint64_t now);
  void program_edges(bool di, bool mode_hv, bool sk_rise, std::uint64_t now);
  std::optional<bool> read_bit() const;

  Nm95Part part_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  bool powered_ = false, sk_ = false, di_hv_ = false, mode_hv_ = false;
  int burst_ = 0;
  Mode mode_ = Mode::Idle;
  Entry entry_ = Entry::None;
  bool disabled_ = false;  // the write-disable bit as programming mode was entered
  std::uint32_t address_ = 0;
  std::uint8_t shift_ = 0;
  int bits_ = 0, edges_ = 0;
  std::uint64_t busy_until_ = 0;
  int writes_ = 0, refused_ = 0, entries_ = 0;
};

// "nm95hs01" or "nm95hs02" a blank 8-pin part; "MODEL:blank+FLAGS" (or "MODEL+FLAGS") with
// pins=14 (the 14-pin package), disabled (byte 0 holds 01h: the write-disable bit set) and
// the shared stuck=ADDRESS.BIT. Nothing for any other text.
std::unique_ptr<Nm95> make_nm95(std::string_view description);

}  // namespace sim::chips
