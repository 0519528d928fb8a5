#include "sim/chips/memory/memory_card.hpp"

#include <algorithm>
#include <bit>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kClock = 17, kStrobe = 18, kPhaseIdle = 19, kLowDiff = 21, kHighDiff = 22, kPhaseRead = 23;
constexpr int kIdentify = 28, kReset = 30, kCardVcc = 31, kVpp1 = 26, kVpp2 = 27;
constexpr int kDirection = 33, kDetect = 35, kSelect4 = 37, kSelect5 = 38, kProtect = 39;
constexpr std::uint32_t kCounterMask = 0x3FFFFFF;
constexpr int kProgrammingMv = 11400;
constexpr std::uint64_t kFlashProgramNs = 10'000, kSlowProgramNs = 30'000'000;
constexpr std::uint64_t kSectorEraseNs = 1'000'000'000, kBlockEraseNs = 300'000'000, kChipEraseNs = 1'000'000'000;
constexpr std::uint64_t kAttributeWriteNs = 5'000'000;
constexpr std::uint32_t kSectorBytes = 0x40000, kBlockBytes = 0x20000, kChipBytes = 0x400000;
constexpr std::uint64_t kDataPins = 0xFFFF;
constexpr std::uint64_t kLogicPins =
    latch::kAllPins & ~(latch::pin_bit(kCardVcc) | latch::pin_bit(kVpp1) | latch::pin_bit(kVpp2));

// The pins the adaptor's logic acts on as they move: clock, strobe, page latch, reset.
constexpr std::uint64_t kLogicInputs =
    latch::pin_bit(kClock) | latch::pin_bit(kStrobe) | latch::pin_bit(kPhaseIdle) | latch::pin_bit(kReset);

// The memory select: both low the common memory, pin 37 alone the attribute memory.
bool common_selected(std::uint64_t ttl) { return !(ttl & (latch::pin_bit(kSelect4) | latch::pin_bit(kSelect5))); }
bool attribute_selected(std::uint64_t ttl) {
  return (ttl & (latch::pin_bit(kSelect4) | latch::pin_bit(kSelect5))) == latch::pin_bit(kSelect4);
}

// The card's rules: its VCC (the VHH switch) 4.5 to 6.75 V, 7.0 V at most; VPP at most
// 14.0 V, a programming level from 7.0 V on only with the card's VCC up for 1 ms; the
// adaptor's logic pins TTL.
PartRules card_rules() {
  PartRules r;
  r.supply = {"card VCC (socket pin 31)", 4500, 6750, 7000};
  r.pins = {{"VPP (socket pins 26, 27)", 14000, 7000}, {"logic", 7000, 0}};
  r.order = {1'000'000, 1'000'000};
  return r;
}

}  // namespace

std::uint8_t SparseBytes::get(std::uint32_t address) const {
  const std::uint32_t index = address / kPage;
  if (found_ && index == found_index_) return (*found_)[address % kPage];
  const auto it = pages_.find(index);
  if (it == pages_.end()) return pattern_ ? MemoryCard::rom_byte(address) : 0xFF;
  found_index_ = index;
  found_ = it->second.get();
  return (*found_)[address % kPage];
}

void SparseBytes::set(std::uint32_t address, std::uint8_t value) {
  const std::uint32_t index = address / kPage;
  if (!found_ || index != found_index_) {
    auto& page = pages_[index];
    if (!page) {
      page = std::make_unique<Page>();
      for (std::uint32_t i = 0; i < kPage; ++i) (*page)[i] = pattern_ ? MemoryCard::rom_byte(index * kPage + i) : 0xFF;
    }
    found_index_ = index;
    found_ = page.get();
  }
  (*found_)[address % kPage] = value;
}

// Only the pages that exist hold anything but FFh: an erase touches those.
void SparseBytes::erase(std::uint32_t first, std::uint32_t count) {
  for (auto& [index, page] : pages_) {
    const std::uint64_t base = std::uint64_t(index) * kPage;
    for (std::uint32_t i = 0; i < kPage; ++i)
      if (base + i >= first && base + i < std::uint64_t(first) + count) (*page)[i] = 0xFF;
  }
}

std::uint8_t MemoryCard::rom_byte(std::uint32_t address) {
  return std::uint8_t((address * 0x9Du) ^ (address >> 8) ^ 0x5A);
}

MemoryCard::MemoryCard(const MemoryCardType& type, MemoryCardFaults faults)
    : type_(type),
      span_mask_(type.bytes >= 2 && std::has_single_bit(type.bytes) ? type.bytes - 1 : 0),
      faults_(std::move(faults)),
      attribute_(type.attribute_bytes, 0xFF),
      rules_(card_rules()),
      seen_ttl_(latch::pin_bit(kClock) | latch::pin_bit(kStrobe) | latch::pin_bit(kPhaseIdle)) {
  main_.fill_pattern(type_.tech == CardTech::MaskRom);
}

std::uint8_t MemoryCard::byte(std::uint32_t address) const { return main_.get(address); }
std::uint8_t MemoryCard::attribute(std::uint32_t index) const {
  return index < attribute_.size() ? attribute_[index] : 0xFF;
}

// The bits of a byte that never program.
std::uint8_t MemoryCard::stuck_bits(std::uint32_t address) const {
  std::uint8_t bits = 0;
  for (const Cell& c : faults_.stuck)
    if (std::uint32_t(c.row) == address && c.bit >= 0 && c.bit < 8) bits |= std::uint8_t(1 << c.bit);
  return bits;
}

int MemoryCard::pulses_needed(std::uint32_t address) const {
  for (const Cell& c : faults_.slow)
    if (std::uint32_t(c.row) == address) return 3;
  return 1;
}

// Bits go from 1 to 0 only, a stuck bit never.
void MemoryCard::program_byte(std::uint32_t address, std::uint8_t data) {
  main_.set(address, std::uint8_t(main_.get(address) & (data | stuck_bits(address))));
}

// The bytes of one half (0: even, 1: odd) in [first, first + bytes) back to FFh, unless
// the span holds a byte that will not erase.
void MemoryCard::erase_span(int half, std::uint32_t first, std::uint32_t bytes) {
  for (std::uint32_t a : faults_.no_erase)
    if (a >= first && a < first + bytes) return;
  ++erases_;
  // Erase the span whole and put the other half back.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> other;
  for (std::uint32_t a = first + std::uint32_t(1 - half); a < first + bytes; a += 2) {
    const std::uint8_t b = main_.get(a);
    if (b != 0xFF) other.push_back({a, b});
  }
  main_.erase(first, bytes);
  for (const auto& [a, b] : other) main_.set(a, b);
}

void MemoryCard::chip_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data, std::uint64_t width_ns,
                            bool vpp) {
  switch (type_.tech) {
    case CardTech::Sram: main_.set(word_address() + std::uint32_t(half), data); return;
    case CardTech::MaskRom:
    case CardTech::OtpPage: return;
    case CardTech::Eprom: {
      const std::uint32_t address = word_address() + std::uint32_t(half);
      if (!vpp || width_ns < type_.pulse_ns) return;
      const int seen = ++pulses_[address];
      if (seen >= pulses_needed(address)) program_byte(address, data);
      return;
    }
    case CardTech::PvFlash:
    case CardTech::EmbeddedFlash: return pv_flash_write(chip, half, now, data, vpp);
    case CardTech::StatusFlash: return status_flash_write(chip, half, now, data, vpp);
    case CardTech::FiveVoltFlash: return five_volt_flash_write(chip, half, now, data);
  }
}

void MemoryCard::pv_flash_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data, bool vpp) {
  const std::uint32_t address = word_address() + std::uint32_t(half);
  if (!vpp || now < chip.busy_until) return;
  const bool embedded = type_.tech == CardTech::EmbeddedFlash;
  if (chip.step == 0x40) {
    if (pulses_needed(address) == 1) program_byte(address, data);
    chip.step = 0;
    return;
  }
  if (chip.step == 0x50 && embedded) {
    program_byte(address, data);
    chip.busy_for(now, pulses_needed(address) == 1 ? kFlashProgramNs : kSlowProgramNs, false, data);
    chip.step = 0;
    return;
  }
  if (chip.step == 0x20 && data == 0x20) {
    erase_span(half, 0, std::max<std::uint32_t>(type_.bytes, 2));
    chip.step = 0;
    return;
  }
  if (chip.step == 0x30 && data == 0x30 && embedded) {
    const std::uint32_t first = address / kSectorBytes * kSectorBytes;
    erase_span(half, first, kSectorBytes);
    chip.busy_for(now, kSectorEraseNs, true, 0);
    chip.step = 0;
    return;
  }
  chip.verify_mode = data == 0xC0 || data == 0xA0;
  chip.step = (data == 0x40 || data == 0x20 || (embedded && (data == 0x50 || data == 0x30))) ? data : 0;
}

void MemoryCard::status_flash_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data, bool vpp) {
  const std::uint32_t address = word_address() + std::uint32_t(half);
  if (now < chip.busy_until) return;
  if (chip.step == 0x40) {
    chip.step = 0;
    chip.status_mode = true;
    if (!vpp) {
      chip.status |= 0x18;
      return;
    }
    program_byte(address, data);
    if (main_.get(address) & ~data) chip.status |= 0x10;
    chip.busy_for(now, pulses_needed(address) == 1 ? kFlashProgramNs : kSlowProgramNs, false, 0);
    return;
  }
  if (chip.step == 0x20) {
    chip.step = 0;
    chip.status_mode = true;
    if (data != 0xD0) {
      chip.status |= 0x30;
      return;
    }
    if (!vpp) {
      chip.status |= 0x28;
      return;
    }
    const std::uint32_t first = address / kBlockBytes * kBlockBytes;
    const int before = erases_;
    erase_span(half, first, kBlockBytes);
    if (erases_ == before) chip.status |= 0x20;
    chip.busy_for(now, kBlockEraseNs, true, 0);
    return;
  }
  switch (data) {
    case 0xFF: chip.status_mode = false; break;
    case 0x70: chip.status_mode = true; break;
    case 0x50: chip.status = 0x80; break;
    case 0x40:
    case 0x10: chip.step = 0x40; break;
    case 0x20: chip.step = 0x20; break;
    default: break;
  }
}

void MemoryCard::five_volt_flash_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data) {
  const std::uint32_t address = word_address() + std::uint32_t(half);
  // AAh 55h A0h arms a program; AAh 55h 80h AAh 55h 10h erases the chip.
  static constexpr std::uint8_t kErase[] = {0xAA, 0x55, 0x80, 0xAA, 0x55, 0x10};
  constexpr int kArmed = 100;
  if (now < chip.busy_until) return;
  if (chip.step == kArmed) {
    program_byte(address, data);
    chip.busy_for(now, pulses_needed(address) == 1 ? kFlashProgramNs : kSlowProgramNs, false, data);
    chip.step = 0;
  } else if (data == 0xF0) {
    chip.step = 0;
  } else if (chip.step == 2 && data == 0xA0) {
    chip.step = kArmed;
  } else if (chip.step < 6 && kErase[chip.step] == data) {
    if (++chip.step == 6) {
      erase_span(half, address / kChipBytes * kChipBytes, kChipBytes);
      chip.busy_for(now, kChipEraseNs, true, 0);
      chip.step = 0;
    }
  } else {
    chip.step = data == 0xAA ? 1 : 0;
  }
}

void MemoryCard::write(std::uint64_t now, std::uint16_t word, std::uint64_t width_ns) {
  ++strobes_;
  const bool vpp = vpp_mv_ >= kProgrammingMv || (type_.tech == CardTech::FiveVoltFlash);
  const bool eprom_vpp = vpp_mv_ >= kProgrammingMv;
  for (int half = 0; half < 2; ++half)
    chip_write(chips_[std::size_t(half)], half, now, std::uint8_t(word >> (8 * half)), width_ns,
               type_.tech == CardTech::Eprom ? eprom_vpp : vpp);
}

std::uint8_t MemoryCard::chip_output(const Chip& chip, int half, std::uint64_t now) const {
  const std::uint32_t address = word_address() + std::uint32_t(half);
  const bool busy = now < chip.busy_until;
  switch (type_.tech) {
    case CardTech::PvFlash:
    case CardTech::EmbeddedFlash:
      if (busy) return chip.erasing ? 0x00 : std::uint8_t(chip.busy_data ^ 0x80);
      return main_.get(address);
    case CardTech::StatusFlash:
      if (chip.status_mode) return busy ? std::uint8_t(chip.status & 0x7F) : chip.status;
      return main_.get(address);
    case CardTech::FiveVoltFlash:
      if (busy) return chip.erasing ? 0x00 : std::uint8_t(chip.busy_data ^ 0x80);
      return main_.get(address);
    default: return main_.get(address);
  }
}

// Without a card the data lines float up to FFFFh.
std::uint16_t MemoryCard::output(std::uint64_t now) const {
  if (faults_.absent) return 0xFFFF;
  return std::uint16_t(chip_output(chips_[1], 1, now) << 8 | chip_output(chips_[0], 0, now));
}

void MemoryCard::plugged(Socket& socket) {
  latch_changed(socket, 0);
  drive_pins(socket, socket.now_ns());
}

// The counter (cleared while the reset is high, counting on the clock's rising edge),
// the write strobe (the card takes the bus as it rises) and the OTP page card's latch.
void MemoryCard::logic_follows(std::uint64_t now) {
  const std::uint64_t ttl = levels_->ttl;
  const std::uint64_t rose = ttl & ~seen_ttl_, fell = seen_ttl_ & ~ttl;
  seen_ttl_ = ttl;
  if (ttl & latch::pin_bit(kReset))
    counter_ = 0;
  else if (rose & latch::pin_bit(kClock))
    counter_ = (counter_ + 1) & kCounterMask;

  const std::uint16_t bus = std::uint16_t(ttl & kDataPins);
  if (fell & latch::pin_bit(kStrobe)) strobe_fell_ns_ = now;
  if (rose & latch::pin_bit(kStrobe) && card_powered() && !faults_.absent) strobe_rose(now, bus);

  if (rose & latch::pin_bit(kPhaseIdle) && type_.tech == CardTech::OtpPage) page_latch_rose(bus);
}

// The adaptor's logic acts on the levels; its outputs go onto the pins when they are read.
// A TTL latch moves only TTL levels: the rules see a change only when the logic pins go
// from all low to some high or back, the logic only when its clock, strobe, page latch
// or reset moved.
void MemoryCard::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_ || code < latch::kTtl || code >= latch::kTtl + 5) {
    supply_changed(socket);
    return;
  }
  const std::uint64_t ttl = socket.programmer_levels(), moved = ttl ^ levels_->ttl;
  if (!moved) return;
  const bool logic_was_high = levels_->ttl & kLogicPins;
  levels_->ttl = ttl;
  if (logic_was_high != bool(ttl & kLogicPins)) check_rules(socket, socket.now_ns());
  if (logic_powered_ && moved & kLogicInputs) logic_follows(socket.now_ns());
}

void MemoryCard::supply_changed(Socket& socket) {
  if (!all_levels_moved(levels_, socket)) return;
  take_supplies();
  const std::uint64_t now = socket.now_ns();
  check_rules(socket, now);
  if (logic_powered_) logic_follows(now);
}

void MemoryCard::take_supplies() {
  const SocketLevels& l = *levels_;
  SocketLevels supplies = l;
  supplies.ttl = 0;
  logic_supply_mv_ = supplies.max_mv(kLogicPins);
  const int adaptor_mv = l.vcc ? l.vcc_mv : 0;
  logic_powered_ = adaptor_mv >= 4500 && adaptor_mv <= 5500;
  card_vcc_mv_ = l.vhh >> (kCardVcc - 1) & 1 ? l.vhh_mv : 0;
  vpp_mv_ = (l.vop >> (kVpp1 - 1) & 1) || (l.vop >> (kVpp2 - 1) & 1) ? l.vop_mv : 0;
}

void MemoryCard::check_rules(Socket& socket, std::uint64_t now) {
  const std::array<int, 2> pins{vpp_mv_, std::max(logic_supply_mv_, levels_->ttl & kLogicPins ? kTtlHighMv : 0)};
  const CheckedLevels levels{card_vcc_mv_, pins[0], pins[1]};
  if (checked_ && *checked_ == levels) return;
  checked_ = levels;
  rules_.check(now, card_vcc_mv_, pins);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void MemoryCard::page_latch_rose(std::uint16_t bus) {
  if (attribute_selected(levels_->ttl) && card_powered())
    page_.push_back({counter_ % std::max<std::uint32_t>(type_.bytes, 1), std::uint8_t(bus)});
}

void MemoryCard::strobe_rose(std::uint64_t now, std::uint16_t bus) {
  const std::uint64_t width = now - strobe_fell_ns_;
  const std::uint64_t ttl = levels_->ttl;
  if (common_selected(ttl)) {
    write(now, bus, width);
  } else if (attribute_selected(ttl) && type_.tech == CardTech::OtpPage) {
    if (vpp_mv_ >= kProgrammingMv && width >= type_.pulse_ns)
      for (const auto& [a, b] : page_) program_byte(a, b);
    page_.clear();
    ++strobes_;
  } else if (attribute_selected(ttl) && now >= attribute_busy_until_) {
    const std::uint32_t index = counter_ >> 1;
    if (index < attribute_.size()) {
      attribute_[index] = std::uint8_t(bus);
      attribute_busy_until_ = now + kAttributeWriteNs;
      attribute_busy_data_ = std::uint8_t(bus);
    }
    ++strobes_;
  }
}

// What the adaptor and the card put on the pins now. The write-protect sense is the
// card's switch on a pulled-up line: a writable card grounds it, powered or not; without
// a card the line stays high. With pin 35 low and pin 28 high the adaptor shows its kind.
void MemoryCard::drive_pins(Socket& socket, std::uint64_t now) const {
  std::uint64_t low = 0, data = 0, forced = 0, forced_levels = 0;
  if (!faults_.absent && !faults_.write_protected) low |= latch::pin_bit(kProtect);
  const std::uint64_t ttl = levels_->ttl;
  if (logic_powered_) {
    if (!type_.ic_adaptor && !(ttl & latch::pin_bit(kDetect)) && ttl & latch::pin_bit(kIdentify))
      low |= latch::pin_bit(3) | latch::pin_bit(4);
    // The card's word on pins 1-16 (read direction) or the comparator's verdict on 21 and 22.
    if (word_out()) {
      const std::uint16_t word = card_word(now), bus = std::uint16_t(ttl & kDataPins);
      if (!(ttl & latch::pin_bit(kDirection))) {
        low |= kDataPins;
        data = word;
      } else {
        forced = latch::pin_bit(kLowDiff) | latch::pin_bit(kHighDiff);
        forced_levels = (std::uint8_t(word) != std::uint8_t(bus) ? latch::pin_bit(kLowDiff) : 0) |
                        (std::uint8_t(word >> 8) != std::uint8_t(bus >> 8) ? latch::pin_bit(kHighDiff) : 0);
      }
    }
  }
  socket.release(latch::kAllPins);
  socket.drive(low, data);
  socket.overdrive(latch::kAllPins, forced, forced_levels);
}

// Whether the selected memory puts a word out: the read phase with the card powered (the
// OTP page card's attribute memory is write-only).
bool MemoryCard::word_out() const {
  const std::uint64_t ttl = levels_->ttl;
  if (!card_powered() || !(ttl & latch::pin_bit(kPhaseRead)) || ttl & latch::pin_bit(kPhaseIdle)) return false;
  return common_selected(ttl) ||
         (attribute_selected(ttl) && (faults_.absent || type_.tech != CardTech::OtpPage));
}

// The word the selected memory puts out.
std::uint16_t MemoryCard::card_word(std::uint64_t now) const {
  if (common_selected(levels_->ttl)) return output(now);
  if (faults_.absent) return 0xFFFF;
  const std::uint32_t index = counter_ >> 1;
  std::uint8_t b = index < attribute_.size() ? attribute_[index] : 0xFF;
  if (now < attribute_busy_until_) b = std::uint8_t(~attribute_busy_data_);
  return std::uint16_t(0xFF00 | b);
}

std::unique_ptr<MemoryCard> make_memory_card(const MemoryCardType& type) {
  return std::make_unique<MemoryCard>(type, MemoryCardFaults{});
}

namespace {

struct NamedKind {
  const char* name;
  CardTech tech;
};
constexpr NamedKind kKinds[] = {{"sram", CardTech::Sram},         {"maskrom", CardTech::MaskRom},
                                {"eprom", CardTech::Eprom},       {"otp", CardTech::Eprom},
                                {"otppage", CardTech::OtpPage},   {"pvflash", CardTech::PvFlash},
                                {"embflash", CardTech::EmbeddedFlash}, {"srflash", CardTech::StatusFlash},
                                {"5vflash", CardTech::FiveVoltFlash}};
constexpr const char* kCardModel = "card";

}  // namespace

std::vector<std::string> memory_card_models() {
  std::vector<std::string> models;
  for (const NamedKind& n : kKinds) models.push_back(std::string(kCardModel) + ":" + n.name);
  return models;
}

std::unique_ptr<MemoryCard> make_memory_card(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  if (d->model != kCardModel || !d->per_socket || d->sockets.size() != 1) {
    error = "a memory card is card:KIND+FLAGS or card:-";
    return nullptr;
  }
  MemoryCardFaults faults;
  MemoryCardType type;
  if (!d->sockets[0]) {
    faults.absent = true;
    return std::make_unique<MemoryCard>(type, faults);
  }
  const PartDescription& p = *d->sockets[0];
  bool known = false;
  for (const NamedKind& n : kKinds)
    if (p.kind == n.name) {
      type.tech = n.tech;
      known = true;
    }
  if (!known) {
    error = "no memory card kind " + p.kind;
    return nullptr;
  }
  // A memory card takes no id= or secured.
  if (!apply_faults(p.faults, {{}, cells_in(faults.stuck), cells_in(faults.slow), pulse_ns_in(type.pulse_ns), {}},
                    error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    const std::optional<long> number =
        value.starts_with("0x") ? parse_number(value.substr(2), 16) : parse_number(value, 10);
    if (key == "wp" && value.empty()) {
      faults.write_protected = true;
    } else if (key == "icadaptor" && value.empty()) {
      type.ic_adaptor = true;
    } else if ((key == "size" || key == "attr" || key == "noerase") && number && *number >= 0 && *number <= 0x4000000) {
      if (key == "size") type.bytes = std::uint32_t(*number);
      if (key == "attr") type.attribute_bytes = std::uint32_t(*number);
      if (key == "noerase") faults.no_erase.push_back(std::uint32_t(*number));
    } else {
      error = "a memory card takes size=, attr=, wp, icadaptor, noerase=, pulse=, stuck= and slow=";
      return nullptr;
    }
  }
  return std::make_unique<MemoryCard>(type, faults);
}

}  // namespace sim::chips
