/*
 * Simulates a microcontroller that is programmed over a clocked serial link. latch_changed() turns
 * socket levels into a state: enough clocks while the mode line is low, then a number of sync
 * edges, lead to Frames, where falling_edge() moves one bit in and one bit out per falling clock.
 * The eighth bit of a frame goes to byte_done(), whose stages decode commands that read or write
 * registers, EEPROM, option byte and program memory through a 64-byte window. What byte_done()
 * puts in next_ is sent in the following frame.
 */
#include "sim/chips/mcu/st62.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVppMinMv = 12000, kVppMaxMv = 13500;
constexpr std::uint8_t kWindow = 0x40, kWindowEnd = 0x80;
constexpr std::uint8_t kSpace = 0xC8, kPage = 0xC9, kEepromEnable = 0xEA, kBank = 0xE8, kStatus = 0xDF;
constexpr std::uint8_t kOptionSpace = 0x80, kOptionPage = 0x2E, kBusyBit = 0x02;
constexpr std::uint32_t kProtectFlag = 0xFEF, kProtectByte = 0xFFA;

PartRules st62_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 6500, 7000};
  r.pins = {{"VPP", 14000, kVppMinMv}, {"clock, data and mode lines", 7000, 0}};
  r.order = {1'000'000, 0};
  return r;
}

bool on(std::uint64_t pins, int pin) { return pins >> (pin - 1) & 1; }

EpromPart program_memory(const St62Part& p) {
  EpromPart e;
  e.cells = p.size;
  e.first = p.first;
  e.erased_zero = true;
  e.stuck = p.stuck;
  return e;
}

}  // namespace

// program_memory() reads part_, not the moved-from argument, so part_ has to be declared ahead of
// memory_ in the class.
St62::St62(St62Part part) : part_(std::move(part)), rules_(st62_rules()), memory_(program_memory(part_)) {
  eeprom_.fill(0xFF);
  if (part_.secured) set_byte(kProtectByte, 0xFF);
}

std::uint8_t St62::byte(std::uint32_t address) const { return std::uint8_t(memory_.read(address)); }

// Passing the memory's own pulse_ns as the width makes one call a full-length programming pulse.
void St62::set_byte(std::uint32_t address, std::uint8_t value) {
  memory_.pulse(address, value, memory_.part().pulse_ns);
}

// The flag byte selects how the key byte is judged. With flag 0xFF, bits 0 and 3 of the key must
// both be set, so 0x09 protects and 0x08 does not; with any other flag only a key of 0xFF
// protects.
bool St62::protected_() const {
  const std::uint8_t flag = byte(kProtectFlag), key = byte(kProtectByte);
  return flag == 0xFF ? (key & 0x09) == 0x09 : key == 0xFF;
}

// Maps a window address to program memory, wrapping the page register at the part's size. With
// first 0x800 and size 0x800 there are 32 pages: page 0x21 becomes 1, and window address 0x45
// gives 0x800 + 0x40 + 5 = 0x845. The caller must pass an address inside the window.
std::uint32_t St62::program_address(std::uint8_t window) const {
  const std::uint32_t pages = part_.size / 64;
  const std::uint32_t page = registers_[kPage] % pages;
  return part_.first + page * 64 + (window - kWindow);
}

std::uint8_t St62::read(std::uint8_t a, std::uint64_t now) const {
  if (a >= kWindow && a < kWindowEnd) {
    if (registers_[kSpace] == kOptionSpace)
      return part_.eeprom && registers_[kPage] == kOptionPage && a == kWindow ? option_ : 0x00;
    const std::uint32_t address = program_address(a);
    // Under protection the window reads as zero except for the two bytes that decide the
    // protection itself.
    if (protected_() && address != kProtectFlag && address != kProtectByte) return 0x00;
    return byte(address);
  }
  if (a == kStatus) return std::uint8_t((registers_[kStatus] & ~kBusyBit) | (now < busy_until_ ? kBusyBit : 0));
  if (a < kWindow) {
    // Banks 1 and 2 are the two 64-byte halves of eeprom_: bank 2, address 5 is index 69. Any
    // other bank reads as zero.
    const int bank = registers_[kBank];
    return part_.eeprom && (bank == 1 || bank == 2) ? eeprom_[std::size_t((bank - 1) * 64 + a)] : 0x00;
  }
  return registers_[a];
}

void St62::write_window(std::uint8_t a, std::uint8_t value) {
  ++programmed_;
  if (registers_[kSpace] == kOptionSpace) {
    // Option bits can only be set here, never cleared, since the value is ORed in.
    if (part_.eeprom && registers_[kPage] == kOptionPage && a == kWindow) option_ |= value;
    return;
  }
  // The byte programs while VPP stands through the wait after its frame.
  set_byte(program_address(a), value);
}

void St62::write_register(std::uint8_t a, std::uint8_t value, std::uint64_t now) {
  if (a >= kWindow) {
    // The status register is not stored, because read() works out its busy bit from busy_until_.
    if (a != kStatus) registers_[a] = value;
    return;
  }
  const int bank = registers_[kBank];
  if (!part_.eeprom || registers_[kEepromEnable] != 0x01 || (bank != 1 && bank != 2)) return;
  if (now < busy_until_) return;  // a write while busy is lost
  eeprom_[std::size_t((bank - 1) * 64 + a)] = value;
  // With UINT64_MAX the busy test stays true, so the first write lands, every later one is lost
  // and the busy bit keeps reading as set.
  busy_until_ = part_.eeprom_stuck_busy ? UINT64_MAX : now + kEepromWriteNs;
}

// A whole byte of a frame came in: the next frame's part in the command.
void St62::byte_done(std::uint8_t value, std::uint64_t now, bool vpp_ok) {
  // Clearing next_ first means that a stage which sets nothing leaves the following frame without
  // an answer or echo of its own.
  next_ = {};
  switch (stage_) {
    case Stage::First: stage_ = value == 0xFF ? Stage::Second : Stage::First; return;
    case Stage::Second:
      if (value != 0x00) {
        stage_ = Stage::First;
        return;
      }
      stage_ = Stage::Answer;
      next_ = {false, part_.answer, 12};
      return;
    case Stage::Answer: stage_ = Stage::Command; ++entries_; return;
    case Stage::Command:
      if (value == 0x1F || value == 0x0D) {
        command_ = value;
        stage_ = Stage::Address;
      }
      return;
    case Stage::Address:
      address_ = value;
      // A window write goes Address, Data, Trailing and has its data echoed; a register write goes
      // Address, Turnaround, Data; a read goes Address, Turnaround, Give, with the byte fetched at
      // Turnaround so it can go out in Give.
      if (command_ == 0x0D && address_ >= kWindow && address_ < kWindowEnd) {
        stage_ = Stage::Data;
        next_.echo = true;
      } else {
        stage_ = Stage::Turnaround;
      }
      return;
    case Stage::Turnaround:
      stage_ = command_ == 0x1F ? Stage::Give : Stage::Data;
      if (command_ == 0x1F) next_.answer = read(address_, now);
      return;
    case Stage::Data:
      if (address_ >= kWindow && address_ < kWindowEnd) {
        if (vpp_ok) write_window(address_, value);
        stage_ = Stage::Trailing;
      } else {
        write_register(address_, value, now);
        stage_ = Stage::Command;
      }
      return;
    case Stage::Trailing:
    case Stage::Give: stage_ = Stage::Command; return;
  }
}

void St62::falling_edge(Socket& socket, bool bit, std::uint64_t now, bool vpp_ok) {
  const int k = count_;
  if (k < 8) in_.push(bit);
  bool out = true;
  if (frame_.echo && k < 8) {
    out = bit;
    const std::uint32_t address = program_address(address_);
    // A bad echo address returns its first bit inverted, while the byte received in in_ stays
    // correct.
    if (k == 0 && registers_[kSpace] != kOptionSpace &&
        std::find(part_.bad_echo.begin(), part_.bad_echo.end(), address) != part_.bad_echo.end())
      out = !out;
  } else if (k < frame_.width) {
    out = field_bit(frame_.answer, k, frame_.width);
  }
  if (out)
    socket.release(latch::pin_bit(part_.pins.data_out));
  else
    socket.drive_pin(part_.pins.data_out, false);
  // The byte is acted on at the eighth clock, but frame_ is swapped only when the count wraps, so
  // an answer wider than eight bits still goes out whole.
  if (k == 7) {
    const std::uint8_t value = std::uint8_t(in_.value);
    in_.clear();
    byte_done(value, now, vpp_ok);
  }
  count_ = (k + 1) % kFrameClocks;
  if (count_ == 0) frame_ = next_;
}

void St62::latch_changed(Socket& socket, std::uint8_t) {
  const St62Pins& p = part_.pins;
  const std::uint64_t now = socket.now_ns();
  const int vcc = on(socket.vcc_pins(), p.vcc) ? socket.vcc_mv() : 0;
  const int vpp = socket.level_mv(p.vpp);
  const int logic = std::max({socket.level_mv(p.clock), socket.level_mv(p.data_in), socket.level_mv(p.mode)});
  const int levels[] = {vpp, logic};
  rules_.check(now, vcc, levels);
  // forwarded_ remembers how many breaches were already recorded, so each one reaches the socket
  // once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  const bool powered = vcc >= 4500 && vcc <= 6500;
  const bool mode = socket.programmer_high(p.mode);
  const bool clock_high = socket.programmer_high(p.clock);
  // The edge detector has to see every change, even without power, or it would compare the next
  // level with a stale one.
  const int edge = clock_.update(clock_high);
  if (!powered) {
    state_ = State::Off;
    socket.release(latch::pin_bit(p.data_out));
    mode_ = mode;
    return;
  }
  if (!mode) {
    if (state_ != State::Reset) count_ = 0;
    state_ = State::Reset;
    if (edge < 0) ++count_;
    socket.release(latch::pin_bit(p.data_out));
  } else if (!mode_ && state_ == State::Reset) {
    // Leaving reset with the clock high and enough clocks counted opens the link; otherwise the
    // part runs its program and ignores the clock until mode goes low again. As the clock must be
    // high, this change cannot also count as a sync edge.
    state_ = clock_high && count_ >= kResetClocks ? State::Sync : State::Running;
    count_ = 0;
  } else if (state_ == State::Off) {
    state_ = State::Running;  // powered with the mode line high: it runs its program
  }
  mode_ = mode;
  if (edge >= 0) return;
  if (state_ == State::Sync && ++count_ == kSyncEdges) {
    state_ = State::Frames;
    count_ = 0;
    stage_ = Stage::First;
    frame_ = next_ = {};
    in_.clear();
    registers_.fill(0);
  } else if (state_ == State::Frames) {
    const bool level = socket.programmer_high(p.data_in);
    falling_edge(socket, level != p.data_in_low_is_one, now, vpp >= kVppMinMv && vpp <= kVppMaxMv);
  }
}

std::unique_ptr<St62> make_st62(std::string_view description) {
  const std::optional<SingleSocket> s = single_socket(description);
  if (!s || s->empty) return nullptr;
  St62Part part;
  if (s->model == "st62te15") {
    part.first = 0x800, part.size = 0x800, part.answer = 0x215;
  } else if (s->model == "st62te25") {
    part.answer = 0x225;
  } else if (s->model == "st62te65b") {
    part.pins = kSt62GroupB, part.eeprom = true, part.answer = 0x265;
  } else {
    return nullptr;
  }
  if (s->part) {
    // Stuck bits of the part's EPROM bytes and its protection are its shared faults.
    const auto exists = [&part](const Cell& c) {
      // The subtraction is unsigned, so a row below the first address wraps to a huge number and
      // fails the size test: 0x7FF - 0x800 is 0xFFFFFFFF. The model's first and size must
      // therefore be set before this runs.
      return c.row >= 0 && std::uint32_t(c.row) - part.first < part.size && c.bit >= 0 && c.bit <= 7;
    };
    std::string error;
    if (s->part->kind != "blank" ||
        !apply_faults(s->part->faults, {{}, cells_in(part.stuck, exists, error), {}, {}, flag_in(part.secured)}, error))
      return nullptr;
    for (const auto& [key, value] : s->part->flags) {
      if (key == "eebusy" && value.empty() && part.eeprom) {
        part.eeprom_stuck_busy = true;
      } else if (key == "echo") {
        // The address may be hexadecimal or decimal: 0x8C0 and 2240 name the same byte.
        const std::optional<long> a = value.starts_with("0x") ? parse_number(value.substr(2), 16) : parse_number(value, 10);
        if (!a || *a < 0) return nullptr;
        part.bad_echo.push_back(std::uint32_t(*a));
      } else {
        return nullptr;
      }
    }
  }
  return std::make_unique<St62>(std::move(part));
}

}  // namespace sim::chips
