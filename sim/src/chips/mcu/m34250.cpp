/*
 * Simulates a microcontroller whose EPROM words are programmed and read over a serial clock and
 * data line. latch_changed checks the voltages, confirms the programming mode and turns pin levels
 * into strobe and clock edges. Rising clocks move the stage from command through address and, for
 * the programming commands, data; then strobes write the cells or fetch the answer. Falling clocks
 * put the answer out bit by bit. Losing the mode at any point returns the machine to the command
 * stage.
 */
#include "sim/chips/mcu/m34250.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVdd = 7, kMode = 11, kModeLow1 = 12, kVpp = 15, kModeLow2 = 16, kClock = 17, kData = 18, kStrobe = 19;
constexpr int kVppMinMv = 12000, kVppMaxMv = 13000;
constexpr std::uint8_t kProgram = 0x35, kOverprogram = 0x25, kRead = 0x15;
constexpr int kFieldClocks = 16, kWordBits = 9;
constexpr std::uint64_t kPulseMinNs = 150'000, kPulseMaxNs = 1'000'000, kOverMaxNs = 20'000'000;

PartRules m34250_rules() {
  PartRules r;
  r.supply = {"VDD (socket pin 7)", 2500, 5500, 7000};
  r.pins = {{"VPP (socket pin 15)", 13500, 10000}, {"logic", 7000, 0}};
  r.order = {1'000'000, 0};
  return r;
}

EpromPart m34250_cells() {
  EpromPart p;
  p.cells = kM34250Words;
  p.width = 16;  // 9 bits used: the others are never shown a 0
  p.pulse_ns = kPulseMinNs;
  return p;
}

}  // namespace

M34250::M34250(EpromPart cells) : cells_(std::move(cells)), rules_(m34250_rules()) {}

// Returns the width of the last accepted overprogram pulse at this address, or 0 if there was
// none.
std::uint64_t M34250::overprogram_ns(std::uint32_t address) const {
  const auto it = overprogram_.find(address);
  return it == overprogram_.end() ? 0 : it->second;
}

void M34250::rising_edge(bool data) {
  switch (stage_) {
    case Stage::Command:
      field_.push(data);
      if (field_.count == 8) {
        command_ = std::uint8_t(field_.value);
        field_.clear();
        // An unknown command byte is dropped, and the next eight clocks are read as a new command.
        stage_ = command_ == kProgram || command_ == kOverprogram || command_ == kRead ? Stage::Address : Stage::Command;
      }
      return;
    case Stage::Address:
      field_.push(data);
      if (field_.count == kFieldClocks) {
        // The mask wraps addresses beyond the memory, which works as long as kM34250Words is a
        // power of two.
        address_ = field_.value & (kM34250Words - 1);
        field_.clear();
        stage_ = command_ == kRead ? Stage::Strobe : Stage::Data;
        strobes_ = 0;
      }
      return;
    case Stage::Data:
      field_.push(data);
      if (field_.count == kFieldClocks) {
        data_ = std::uint16_t(field_.value & kM34250Blank);
        field_.clear();
        stage_ = Stage::Strobe;
        strobes_ = 0;
      }
      return;
    case Stage::Strobe: return;  // clocks before the strobe are ignored
    case Stage::Answer:
      // The sixteenth rising clock ends the answer, so the following one already belongs to the
      // next command.
      if (++answered_ == kFieldClocks) stage_ = Stage::Command;
      return;
  }
}

void M34250::strobe_ended(std::uint64_t width, int vpp_mv) {
  if (stage_ != Stage::Strobe) return;
  // strobe_min_mv_ and strobe_max_mv_ cover the time the strobe was low; the level at the ending
  // edge is not in them, so its lower limit is tested apart.
  const bool vpp_ok = strobe_min_mv_ >= kVppMinMv && strobe_max_mv_ <= kVppMaxMv && vpp_mv >= kVppMinMv;
  ++strobes_;
  // A program command takes two strobes: the first writes the word, the second reads it back for
  // verification. A read command needs just one.
  if (command_ == kRead || (command_ == kProgram && strobes_ == 2)) {
    answer_ = word(address_);
    answered_ = 0;
    stage_ = Stage::Answer;
    return;
  }
  if (command_ == kProgram && strobes_ == 1) {
    // Outside 150 us to 1 ms, or with VPP out of range, the cells stay as they are, but the strobe
    // still counts and the next one reads back. The unused upper bits are set to 1 so that no 0 is
    // programmed there.
    if (vpp_ok && width >= kPulseMinNs && width <= kPulseMaxNs)
      cells_.pulse(address_, std::uint16_t(data_ | ~kM34250Blank), width);
    return;
  }
  if (command_ == kOverprogram) {
    if (vpp_ok && width <= kOverMaxNs) {
      overprogram_[address_] = width;
      cells_.pulse(address_, std::uint16_t(data_ | ~kM34250Blank), width);
    }
    stage_ = Stage::Command;
  }
}

void M34250::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int vdd = socket.level_mv(kVdd);
  const int vpp = socket.level_mv(kVpp);
  const int logic = std::max({socket.level_mv(kMode), socket.level_mv(kClock), socket.level_mv(kData),
                              socket.level_mv(kStrobe), socket.level_mv(kModeLow1), socket.level_mv(kModeLow2)});
  const int levels[] = {vpp, logic};
  rules_.check(now, vdd, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  const bool powered = vdd >= 2500 && vdd <= 5500;
  const bool mode = powered && socket.level_mv(kMode) >= 2500 && !socket.programmer_high(kModeLow1) &&
                    !socket.programmer_high(kModeLow2);
  if (!mode) {
    in_mode_ = false;
    stage_ = Stage::Command;
    field_.clear();
    socket.release(latch::pin_bit(kData));
    // Edges are followed outside the mode as well, with their results ignored, so the stored
    // levels stay current.
    clock_.update(socket.programmer_high(kClock));
    strobe_.update(socket.programmer_high(kStrobe));
    return;
  }
  // On entry the present levels become the starting point, so a line that is already high gives no
  // edge.
  if (!in_mode_) {
    in_mode_ = true;
    clock_.level = socket.programmer_high(kClock);
    strobe_.level = socket.programmer_high(kStrobe);
  }
  // The strobe is handled before the clock. If both move in one call, the clock edge meets the
  // stage the strobe has just set.
  const int strobe_edge = strobe_.update(socket.programmer_high(kStrobe));
  if (strobe_edge < 0) {
    strobe_start_ = now;
    strobe_min_mv_ = strobe_max_mv_ = vpp;
  } else if (!strobe_.level) {
    strobe_min_mv_ = std::min(strobe_min_mv_, vpp);
    strobe_max_mv_ = std::max(strobe_max_mv_, vpp);
  } else if (strobe_edge > 0) {
    strobe_ended(now - strobe_start_, vpp);
  }
  const int clock_edge = clock_.update(socket.programmer_high(kClock));
  if (clock_edge > 0) rising_edge(socket.level(kData));
  // answered_ counts rising clocks, so a falling edge after three of them shows field bit 3. A 1
  // is a released pin and a 0 is driven low.
  if (clock_edge < 0 && stage_ == Stage::Answer) {
    const bool bit = field_bit(answer_, answered_, kWordBits);
    if (bit)
      socket.release(latch::pin_bit(kData));
    else
      socket.drive_pin(kData, false);
  } else if (stage_ != Stage::Answer) {
    // The rising clock that completes an answer has already changed the stage, so the data line is
    // freed in the same call.
    socket.release(latch::pin_bit(kData));
  }
}

std::unique_ptr<M34250> make_m34250(std::string_view description) {
  const std::optional<SingleSocket> s = single_socket(description);
  if (!s || s->empty || s->model != "m34250e2") return nullptr;
  EpromPart cells = m34250_cells();
  if (s->part) {
    // Stuck cells of its words and slow cells; the part takes the pulses it is given.
    std::string error;
    // Stuck cells are limited to the nine used bits of a word.
    const FaultPlaces at{{}, cells_in(cells.stuck, cells_within(kM34250Words, kWordBits), error), cells_in(cells.slow),
                         {}, {}};
    if (s->part->kind != "blank" || !apply_faults(s->part->faults, at, error) || !only_pulses_flag(*s->part, cells))
      return nullptr;
  }
  return std::make_unique<M34250>(std::move(cells));
}

}  // namespace sim::chips
