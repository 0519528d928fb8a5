/*
 * Models an EPROM microcontroller programmed through ten-clock serial frames. The clock edges of a
 * frame take in a command and a data byte while sending out the reply prepared by the frame
 * before; the end of the frame picks the cell that a following pulse programs, and the pulse's end
 * answers on the reply pin whether the cell holds the data. Memory frames walk through the array
 * with a counter, and option frames reach a small separate array by command. A high reset pin
 * restarts the counter and the framing, so a session begins there.
 */
#include "sim/chips/mcu/cop8sa.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVcc = 36, kVppA = 5, kVppB = 28, kClock = 16, kData = 17, kCommand = 18, kReply = 24, kReset = 26,
              kOptionSelect = 33, kPulse = 35;
constexpr int kVccMinMv = 4000, kVccMaxMv = 6500, kProgrammingVccMv = 5500;
constexpr int kVppMinMv = 11500, kVppMaxMv = 13500;
constexpr PulseRule kProgramPulse{"program pulse", 40'000, 2'000'000, kVppMinMv, kVppMaxMv};
constexpr std::uint8_t kEcon = 0x20, kDeviceCode = 0x1E, kArchitectureCode = 0x1F;

PartRules cop8sa_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 36)", kVccMinMv, kVccMaxMv, 7000};
  // Same order as the pins array in latch_changed: the higher of the two VPP pins, then the logic
  // pins.
  r.pins = {{"VPP (socket pins 5 and 28)", 14000, 11000}, {"logic", 7000, 0}};
  r.order = {1'000'000, 1'000'000};
  return r;
}

// Erased cells read 0 here and programming sets bits to 1, which is why target_holds_data looks
// for wanted ones.
EpromPart zero_blank(std::uint32_t cells) {
  EpromPart p;
  p.cells = cells;
  p.erased_zero = true;
  p.pulse_ns = kProgramPulse.min_ns;
  p.vpp_min_mv = kVppMinMv;
  p.vpp_max_mv = kVppMaxMv;
  return p;
}

}  // namespace

Cop8saChip::Cop8saChip(Cop8saKind kind, EpromPart memory, EpromPart options, Cop8Security security, bool secured)
    : kind_(kind), memory_(std::move(memory)), options_(std::move(options)), security_(security),
      rules_(cop8sa_rules()) {
  // The security bit is 0x20 of option cell 0, the cell that command 0x20 also targets.
  if (secured) options_.pulse(0, 0x20, kProgramPulse.min_ns);
}

void Cop8saChip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vcc = l.vcc_on(kVcc);
  const int vpp_a = l.max_mv(latch::pin_bit(kVppA)), vpp_b = l.max_mv(latch::pin_bit(kVppB));
  const int pins[] = {std::max(vpp_a, vpp_b),
                      l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVcc) | latch::pin_bit(kVppA) | latch::pin_bit(kVppB)))};
  rules_.check(now, vcc, pins);

  // Both VPP pins must carry the programming level, so the lower one decides; the rule check above
  // takes the higher one to catch an overvoltage on either.
  const bool powered = vcc >= kVccMinMv && vcc <= kVccMaxMv && std::min(vpp_a, vpp_b) >= kVppMinMv;
  if (!powered) {
    in_mode_ = false;
    socket.release(latch::pin_bit(kReply));
    forward_breaches(socket);
    return;
  }
  if (!in_mode_) {
    // The programming level arriving with pin 26 low leaves the part running as an MCU.
    if (!l.high(kReset)) {
      forward_breaches(socket);
      return;
    }
    // Entry happens with reset high, so the same call goes on into reset_interface and no counter
    // or target from an earlier session survives.
    in_mode_ = true;
    clock_ = l.high(kClock);
    pulse_pin_ = l.high(kPulse);
  }
  // Levels are tracked while reset is high, so a clock or pulse pin that moved meanwhile gives no
  // edge once reset falls.
  if (l.high(kReset)) {
    reset_interface(socket);
    clock_ = l.high(kClock);
    pulse_pin_ = l.high(kPulse);
    forward_breaches(socket);
    return;
  }
  // Keeps the lowest and highest level seen on either VPP pin during the pulse, so a sag or an
  // overshoot on one of them is enough to show.
  if (pulse_pin_) {
    pulse_min_mv_ = std::min(pulse_min_mv_, std::min(vpp_a, vpp_b));
    pulse_max_mv_ = std::max(pulse_max_mv_, std::max(vpp_a, vpp_b));
  }
  // The clock comes before the pulse: a frame that ends in the same update has already set the
  // target the pulse acts on.
  if (l.high(kClock) != clock_) {
    clock_ = l.high(kClock);
    clock_edge(socket, clock_);
  }
  if (l.high(kPulse) != pulse_pin_) {
    pulse_pin_ = l.high(kPulse);
    pulse_edge(socket, pulse_pin_, now);
  }
  forward_breaches(socket);
}

void Cop8saChip::reset_interface(Socket& socket) {
  // -1 means idle: falling clocks are ignored until a rising one opens a frame.
  clocks_ = -1;
  counter_ = 0;
  out_ = 0;
  target_ = Target::None;
  socket.release(latch::pin_bit(kReply));
}

// The first rise opens the frame and the next eight sample bits 0 to 7 of command and data. Falls
// two to nine put out reply bits 0 to 7, and the tenth fall ends the frame. Bit 3, for instance,
// is sampled with clocks_ at 4 and its reply bit is driven when the count reaches 5.
void Cop8saChip::clock_edge(Socket& socket, bool high) {
  if (high) {
    if (clocks_ < 0) {
      clocks_ = 0;
      command_ = data_ = 0;
      // The reply is fixed at the start, so it belongs to the previous frame; after a reset the
      // first frame answers 0.
      shown_ = out_;
      socket.release(latch::pin_bit(kReply));
    } else if (clocks_ >= 1 && clocks_ <= 8) {
      const int bit = clocks_ - 1;
      if (levels_->high(kCommand)) command_ |= std::uint8_t(1u << bit);
      if (levels_->high(kData)) data_ |= std::uint8_t(1u << bit);
    }
    return;
  }
  if (clocks_ < 0) return;
  ++clocks_;
  if (clocks_ >= 2 && clocks_ <= 9) socket.drive_pin(kReply, (shown_ >> (clocks_ - 2)) & 1);
  if (clocks_ == 10) {
    end_frame();
    clocks_ = -1;
  }
}

std::uint8_t Cop8saChip::reply_of(std::uint8_t command) const {
  if (command < 8) return ues(command);
  switch (command) {
    case kDeviceCode: return kind_.device;
    case kArchitectureCode: return kind_.architecture;
    // Unreported and Silent mask bit 0x20 out of the reply, whatever the option cell holds.
    case kEcon: return security_ == Cop8Security::Normal || security_ == Cop8Security::Refused ? econ()
                                                                                                : std::uint8_t(econ() & ~0x20);
    default: return 0xFF;
  }
}

// The area is chosen by the select pin's level at the last clock fall. A memory frame doesn't use
// the command; it takes the present counter as target, reads that byte for the next reply and then
// steps on, wrapping from the last cell to 0.
void Cop8saChip::end_frame() {
  const bool option_area = levels_->high(kOptionSelect);
  frames_.push_back({option_area, command_, data_, shown_});
  target_data_ = data_;
  if (!option_area) {
    target_ = Target::Memory;
    target_address_ = counter_;
    out_ = secured() ? 0xFF : byte(counter_);
    counter_ = (counter_ + 1) % kind_.bytes;
    return;
  }
  out_ = reply_of(command_);
  target_ = Target::None;
  if (command_ < 8 || command_ == kEcon) {
    target_ = Target::Option;
    // Cell 0 is kept for command 0x20, so commands 0 to 7 map to cells 1 to 8.
    target_address_ = command_ == kEcon ? 0 : std::uint32_t(command_) + 1;
  }
}

// Extra ones in the cell don't matter: data 0x05 matches a cell of 0x07 but not one of 0x04. With
// no target, or with memory on a secured part, the answer is false.
bool Cop8saChip::target_holds_data() const {
  switch (target_) {
    case Target::Memory: return (byte(target_address_) & target_data_) == target_data_ && !secured();
    case Target::Option: return (options_.read(target_address_) & target_data_) == target_data_;
    case Target::None: break;
  }
  return false;
}

void Cop8saChip::pulse_edge(Socket& socket, bool high, std::uint64_t now) {
  if (high) {
    pulse_start_ = now;
    pulse_min_mv_ = std::min(levels_->max_mv(latch::pin_bit(kVppA)), levels_->max_mv(latch::pin_bit(kVppB)));
    pulse_max_mv_ = std::max(levels_->max_mv(latch::pin_bit(kVppA)), levels_->max_mv(latch::pin_bit(kVppB)));
    return;
  }
  const std::uint64_t width = now - pulse_start_;
  const bool kept = rules_.pulse(now, kProgramPulse, 0, width, pulse_min_mv_, pulse_max_mv_);
  // A rejected pulse or a VCC below 5.5 V leaves the cells as they are, yet the verify answer
  // below is still driven.
  if (kept && levels_->vcc_on(kVcc) >= kProgrammingVccMv) {
    if (target_ == Target::Memory && !secured()) {
      memory_.pulse(target_address_, target_data_, width);
    } else if (target_ == Target::Option) {
      std::uint8_t data = target_data_;
      // A Refused part drops the security bit from the pulse, so the verify that follows sees it
      // missing and answers 0.
      if (target_address_ == 0 && security_ == Cop8Security::Refused) data &= std::uint8_t(~0x20);
      options_.pulse(target_address_, data, width);
    }
  }
  socket.drive_pin(kReply, target_holds_data());
}

void Cop8saChip::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Cop8saChip> make_cop8sa_chip(std::string_view description) {
  struct Model {
    std::string_view name;
    Cop8saKind kind;
  };
  constexpr std::array<Model, 4> kModels{{{"cop8saa716", {0x400, 0x20, 0x24}},
                                          {"cop8sac740", {0x1000, 0x21, 0x00}},
                                          {"cop8sac744v", {0x1000, 0x21, 0x00}},
                                          {"cop8sac744vej", {0x1000, 0x21, 0x00}}}};
  const std::string_view kind_name = description.substr(0, std::min(description.find('+'), description.find(':')));
  const auto model = std::find_if(kModels.begin(), kModels.end(), [&](const Model& m) { return m.name == kind_name; });
  if (model == kModels.end()) return nullptr;
  const std::optional<PartDescription> d = single_part(description, model->name);
  if (!d || d->kind != model->name) return nullptr;
  Cop8saKind kind = model->kind;
  // Nine cells: one for command 0x20 and eight for commands 0 to 7.
  EpromPart options = zero_blank(9);
  Cop8Security security = Cop8Security::Normal;
  int pulses = 1;
  for (const auto& [key, value] : d->flags) {
    if (key == "size") {
      constexpr std::array<std::pair<std::string_view, std::pair<std::uint32_t, std::uint8_t>>, 3> kSizes{
          {{"1K", {0x400, 0x04}}, {"2K", {0x800, 0x08}}, {"4K", {0x1000, 0x00}}}};
      const std::string_view wanted = value;
      const auto size = std::find_if(kSizes.begin(), kSizes.end(), [wanted](const auto& s) { return s.first == wanted; });
      if (size == kSizes.end()) return nullptr;
      kind.bytes = size->second.first;
      // The size replaces the low five bits and keeps the upper three: 0x24 with size=2K becomes
      // 0x28.
      kind.architecture = std::uint8_t((kind.architecture & ~0x1F) | size->second.second);
    } else if (key == "pulses") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1 || *n > 100) return nullptr;
      pulses = int(*n);
    } else if (key == "security") {
      if (value == "refused") security = Cop8Security::Refused;
      else if (value == "unreported") security = Cop8Security::Unreported;
      else if (value == "silent") security = Cop8Security::Silent;
      else return nullptr;
    } else {
      return nullptr;
    }
  }
  // Built after the flags, since both the size and the pulse count may come from them.
  EpromPart memory = zero_blank(kind.bytes);
  memory.pulses_per_cell = options.pulses_per_cell = pulses;
  // id= is the device code; the cells of the size the flags chose.
  bool secured = false;
  std::string error;
  const auto stuck = cells_in(memory.stuck, cells_within(kind.bytes, 8), error);
  if (!apply_faults(d->faults, {id_in(kind.device, 0xFF), stuck, {}, {}, flag_in(secured)}, error)) return nullptr;
  return std::make_unique<Cop8saChip>(kind, std::move(memory), std::move(options), security, secured);
}

}  // namespace sim::chips
