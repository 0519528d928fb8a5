/*
 * Simulates a family of 8051-type EPROM parts that receive their mode and address through a shared
 * command port. Each level change first notes when the port last moved, then lets the strobe pins
 * latch a mode byte or a high address if the timing was kept. The resulting function is translated
 * into mode pins for the common core, which does the programming and the code reads. Key, lock and
 * signature reads are answered here instead. A mode stays in force until the next enter pulse or a
 * loss of supply.
 */
#include "sim/chips/mcu/c75x.hpp"

#include <array>

#include "sim/chips/toolkit/data_outputs.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
constexpr std::uint64_t kModeSetupNs = 10 * kMs, kModeGapNs = 10 * kMs, kModeEnterNs = 50 * kMs;
constexpr std::uint64_t kAddressSetupNs = 50 * kUs;

constexpr int kModeLatch = 6, kModeEnter = 5, kAddressStrobe = 23, kVpp = 21, kProg = 22, kVcc = 40;
constexpr std::array<int, 8> kCommandPort{9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::array<int, 8> kData{25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<int, 8> kSplitData{33, 34, 35, 36, 25, 28, 29, 30};
constexpr std::array<int, 8> kDirectHigh{1, 2, 3, 4, 7, 8, 33, 34};

// The adaptors: 0 the 87C751 kind, 1 the split data bus, 2 the direct high address with
// the hole, 3 the 87C542 with its own mode bytes.
enum class Wiring : std::uint8_t { Plain, SplitData, DirectHigh, Wide };

// The mode byte tables follow this order, starting at Code, so a new function needs its byte at
// the same position in both.
enum class Function : std::uint8_t { None, Code, Table, Lock1, Lock2, Signature };

struct Row {
  const char* name;
  std::uint32_t size;
  int key_bytes;
  Wiring wiring;
  std::uint8_t part_code;  // the simulated part's byte at 3131h
};

constexpr Row kRows[] = {
    {"philips87c751", 0x800, 16, Wiring::Plain, 0x51},     {"philips87c752", 0x800, 16, Wiring::SplitData, 0x52},
    {"philips87c054", 0xD000, 0, Wiring::DirectHigh, 0x54}, {"philips87c055", 0xD000, 0, Wiring::DirectHigh, 0x55},
    {"philips87c750", 0x400, 16, Wiring::Plain, 0x50},     {"philips87c748", 0x800, 16, Wiring::Plain, 0x48},
    {"philips87c749", 0x800, 16, Wiring::SplitData, 0x49}, {"philips87c542", 0x1000, 32, Wiring::Wide, 0x42},
};

// The mode bytes of the parts, in the order of Function from Code on.
constexpr std::array<std::uint8_t, 5> kModeBytes{0x96, 0x92, 0x9A, 0x98, 0x86};
constexpr std::array<std::uint8_t, 5> kWideModeBytes{0x79, 0x7D, 0x61, 0x67, 0x7F};

Function function_of(Wiring w, std::uint8_t byte) {
  const auto& bytes = w == Wiring::Wide ? kWideModeBytes : kModeBytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != byte) continue;
    // None is 0, so the table index is one short: 9Ah stands at index 2 and gives 3, Lock1.
    const auto f = Function(i + 1);
    // On this wiring the signature byte selects the code array, and the usual code byte selects
    // nothing.
    if (w == Wiring::DirectHigh) return f == Function::Signature ? Function::Code : f == Function::Code ? Function::None : f;
    return f;
  }
  return Function::None;
}

// The core's mode pins (P2.6, P2.7, P3.6, P3.7) for a function; P2.7 high keeps its
// outputs off, so only a code read comes from the core.
constexpr int kNoMode = 0b0110;
// Bits 3 to 0 of the result are P2.6, P2.7, P3.6 and P3.7. Code has two patterns: 0111b programs
// at Vpp, while 0011b has P2.7 low and reads.
int core_mode(Function f, bool at_vpp) {
  switch (f) {
    case Function::Code: return at_vpp ? 0b0111 : 0b0011;
    case Function::Table: return 0b0101;
    case Function::Lock1: return 0b1111;
    case Function::Lock2: return 0b1100;
    default: return kNoMode;
  }
}

struct Part {
  Mcs51Part core;
  Wiring wiring;
  // 0 means no fault, 1 or 2 the lock bit that fails; the factory uses -1 for a bad number and
  // then refuses the part.
  int dead_lock_bit = 0;
};

class C75xPart final : public C75xChip {
 public:
  explicit C75xPart(Part p) : core_(std::move(p.core)), wiring_(p.wiring), dead_lock_bit_(p.dead_lock_bit) {}
  const Mcs51Core& core() const override { return core_; }
  int hole_pulses() const override { return hole_pulses_; }
  int refused_strobes() const override { return refused_; }
  void plugged(Socket& socket) override { latch_changed(socket, 0); }

  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!levels_moved(levels_, socket, code)) return;
    const SocketLevels& l = *levels_;
    const std::uint64_t now = socket.now_ns();
    const int vcc_mv = l.vcc_on(kVcc);
    const Mcs51Part& part = core_.part();
    const bool powered = vcc_mv >= part.vcc_min_mv && vcc_mv <= part.vcc_max_mv;
    const std::uint8_t port = byte_on(l, kCommandPort);
    // This has to precede strobes(): a port that changes together with a strobe edge then has a
    // stable time of 0, and the strobe is refused.
    if (port != port_) port_ = port, port_since_ = now;
    strobes(l, now, powered);

    Mcs51Lines lines;
    lines.vcc_mv = vcc_mv;
    lines.vpp_mv = l.max_mv(latch::pin_bit(kVpp));
    static constexpr std::uint64_t kLogic = latch::kAllPins & ~latch::pin_bit(kVpp) & ~latch::pin_bit(kVcc);
    lines.logic_mv = l.max_mv(kLogic);
    const bool at_vpp = lines.vpp_mv >= part.vpp_on_mv;
    const std::uint32_t a = address(l);
    const bool exists = cell_exists(a);
    const bool prog_low = !l.high(kProg);
    Function f = mode_;
    // A dead lock bit turns its function into None, so the core gets no programming mode for it.
    if ((f == Function::Lock1 && dead_lock_bit_ == 1) || (f == Function::Lock2 && dead_lock_bit_ == 2)) f = Function::None;
    const int mode = core_mode(f, at_vpp);
    lines.p26 = mode & 8, lines.p27 = mode & 4, lines.p36 = mode & 2, lines.p37 = mode & 1;
    lines.address = a;
    lines.data = byte_on(l, data_pins());
    // Code pulses at addresses without cells are kept from the core.
    lines.prog_low = prog_low && (f != Function::Code || exists);
    // Counted on the falling edge of PROG only, so other pin changes during one long pulse do not
    // count it again.
    if (prog_low && !prog_low_ && powered && at_vpp && f == Function::Code && !exists) ++hole_pulses_;
    prog_low_ = prog_low;

    std::optional<std::uint8_t> out = core_.step(lines, now);
    // Nothing is output without supply, at Vpp, or where no code cell exists. For the other
    // functions the core's outputs are off, so read() supplies the byte.
    if (!powered || at_vpp || (f == Function::Code && !exists)) out.reset();
    else if (f != Function::Code) out = read(f, a);
    forward_breaches(socket, 0, core_.rules().breaches(), forwarded_,
                     [](const std::string& pin) { return pin == "EA/VPP" ? kVpp : 0; });
    // The port's ones are its weak pull-ups: only the zeros pull the pins.
    drive_data(socket, data_pins(), pin_mask(data_pins().data(), data_pins().size()), out);
  }

 private:
  std::span<const int> data_pins() const { return wiring_ == Wiring::SplitData ? kSplitData : kData; }

  void strobes(const SocketLevels& l, std::uint64_t now, bool powered) {
    if (!powered) {
      // Losing the supply drops the mode, the waiting mode byte and the high address, but the
      // counters keep their values.
      mode_ = Function::None, pending_.reset(), high_ = 0;
    }
    const bool latch_pin = l.high(kModeLatch), enter_pin = l.high(kModeEnter), strobe_pin = l.high(kAddressStrobe);
    if (latch_pin && !latch_pin_) latch_rise_ = now;
    if (!latch_pin && latch_pin_ && powered) {
      // A new latch pulse discards the earlier byte even if it is refused itself.
      pending_.reset();
      // The latch pin must have been high, and the port unchanged, for 10 ms each at the falling
      // edge.
      if (now - latch_rise_ >= kModeSetupNs && now - port_since_ >= kModeSetupNs) {
        pending_ = port_;
        latch_fall_ = now;
      } else {
        ++refused_;
      }
    }
    if (enter_pin && !enter_pin_) enter_rise_ = now;
    if (!enter_pin && enter_pin_ && powered) {
      // The enter pulse has to start 10 ms after the latch fell and last 50 ms. With the port
      // steady, a latch pulse from 0 to 10 ms and an enter pulse from 20 to 70 ms just pass.
      const bool timed = pending_ && enter_rise_ >= latch_fall_ + kModeGapNs && now - enter_rise_ >= kModeEnterNs;
      if (pending_ && !timed) ++refused_;
      // A badly timed enter pulse, or one with no byte waiting, also ends the mode in force. Only
      // the first kind counts as refused.
      mode_ = timed ? function_of(wiring_, *pending_) : Function::None;
      pending_.reset();
    }
    if (!strobe_pin && strobe_pin_ && powered) {
      if (now - port_since_ >= kAddressSetupNs)
        high_ = port_;
      else
        ++refused_;
    }
    // The pin states are stored without supply too, so an edge from that time is not taken for a
    // new one when power returns.
    latch_pin_ = latch_pin, enter_pin_ = enter_pin, strobe_pin_ = strobe_pin;
  }

  std::uint32_t address(const SocketLevels& l) const {
    // The low byte is the live port and the high byte the one last strobed: 12h strobed, then 34h
    // on the port, gives 1234h.
    if (wiring_ != Wiring::DirectHigh) return std::uint32_t(high_) << 8 | port_;
    return std::uint32_t(byte_on(l, kDirectHigh)) << 8 | port_;
  }

  bool cell_exists(std::uint32_t a) const {
    // The core has 10000h cells for this wiring, so its size cannot show the hole; 4000h-BFFFh and
    // D000h upwards have no cells.
    if (wiring_ == Wiring::DirectHigh) return a < 0x4000 || (a >= 0xC000 && a < 0xD000);
    return a < core_.part().code.cells;
  }

  std::uint8_t lock_status() const {
    // Lock bit 1 shows as 80h and bit 2 as 40h, so both give C0h. The Wide wiring returns the
    // inverse, 3Fh, through its Table function.
    return std::uint8_t((core_.lock_bit(1) ? 0x80 : 0) | (core_.lock_bit(2) ? 0x40 : 0));
  }

  std::optional<std::uint8_t> read(Function f, std::uint32_t a) const {
    const Mcs51Part& part = core_.part();
    switch (f) {
      case Function::Table:
        if (wiring_ == Wiring::Wide) return std::uint8_t(~lock_status());
        // Parts without a key table must leave here, as the remainder below would divide by zero.
        if (!part.key_bytes) return std::nullopt;
        // The key repeats through the address space: with 16 bytes, address 12h reads byte 2.
        return core_.key(int(a % std::uint32_t(part.key_bytes)));
      case Function::Lock1:
        if (wiring_ == Wiring::Wide) return std::nullopt;
        return lock_status();
      case Function::Signature:
        if (a == 0x3030) return part.signature[0];
        if (a == 0x3131) return part.signature[1];
        return 0xFF;
      default: return std::nullopt;
    }
  }

  Mcs51Core core_;
  Wiring wiring_;
  int dead_lock_bit_;
  std::optional<SocketLevels> levels_;
  std::size_t forwarded_ = 0;
  std::uint8_t port_ = 0xFF;
  std::uint64_t port_since_ = 0;
  bool latch_pin_ = false, enter_pin_ = false, strobe_pin_ = false, prog_low_ = false;
  std::uint64_t latch_rise_ = 0, latch_fall_ = 0, enter_rise_ = 0;
  // The latched mode byte waiting for its enter pulse; empty if there is none or it was refused.
  std::optional<std::uint8_t> pending_;
  Function mode_ = Function::None;
  std::uint8_t high_ = 0;
  int hole_pulses_ = 0, refused_ = 0;
};

std::optional<Part> part_of(std::string_view name) {
  for (const Row& r : kRows) {
    if (name != r.name) continue;
    Part p;
    p.wiring = r.wiring;
    Mcs51Part& c = p.core;
    c.name = r.name;
    // The parts' programming: 50 us pulses, five a byte, Vpp 12.5-13.0 V.
    c.code.cells = r.wiring == Wiring::DirectHigh ? 0x10000 : r.size;
    c.code.pulse_ns = 50 * kUs;
    c.code.pulses_per_cell = 5;
    c.code.vpp_min_mv = 12500, c.code.vpp_max_mv = 13000, c.code.vpp_abs_max_mv = 13500;
    c.key_bytes = r.key_bytes;
    // Only parts with a key table have lock bits here.
    c.lock_bits = r.key_bytes ? 2 : 0;
    c.signature = {0x15, r.part_code};
    return p;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> c75x_names() {
  std::vector<std::string> names;
  for (const Row& r : kRows) names.emplace_back(r.name);
  return names;
}

std::unique_ptr<C75xChip> make_c75x_part(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  std::optional<Part> p = part_of(d->model);
  if (!p) return nullptr;
  if (d->per_socket) {
    if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
    // The deadlock flag belongs to this model, so it is taken out of a copy and mcs51_described
    // gets only the remaining flags.
    PartDescription own = *d->sockets[0];
    std::erase_if(own.flags, [&p](const auto& flag) {
      if (flag.first != "deadlock") return false;
      const auto n = parse_number(flag.second, 10);
      p->dead_lock_bit = n && (*n == 1 || *n == 2) ? int(*n) : -1;
      return true;
    });
    if (p->dead_lock_bit < 0) return nullptr;
    std::optional<Mcs51Part> core = mcs51_described(p->core, own);
    if (!core) return nullptr;
    p->core = std::move(*core);
  }
  return std::make_unique<C75xPart>(std::move(*p));
}

}  // namespace sim::chips
