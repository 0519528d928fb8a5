#include "sim/chips/memory/simm.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "sim/part_description.hpp"
#include "sim/programmer.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint8_t E0 = latch::kTtl, E1 = latch::kTtl + 1, E2 = latch::kTtl + 2, E3 = latch::kTtl + 3,
                       E4 = latch::kTtl + 4;
constexpr int kDataGroup = 3, kHighGroup = 4;                       // pins 25-32, 33-40
constexpr std::uint64_t kDataPins = std::uint64_t(0xFF) << 24;       // pins 25-32
constexpr std::uint64_t kParityPin = latch::pin_bit(33);
constexpr std::uint64_t kWordPins = std::uint64_t(0xFFFF) << 24;     // pins 25-40
constexpr int kParityBit = 8;                                        // 30-pin: the parity chip's bit
constexpr int kCounterMask = 0x7FF;                                  // the RM1B counters: 11 bits
constexpr int kVccMaxMv = 5500, kVccMinMv = 4500, kAbsMaxMv = 7000;

bool is_ttl(std::uint8_t code) { return code >= latch::kTtl && code < latch::kTtl + 5; }

// The cells of a module, its faults applied on every read, and its electrical rules.
class SimmModel : public ChipModel {
 public:
  SimmModel(const SimmGeometry& g, SimmFaults faults, std::vector<int> supply_pins, std::string part)
      : g_(g),
        faults_(std::move(faults)),
        supply_pins_(std::move(supply_pins)),
        part_(std::move(part)),
        rules_(simm_rules()) {
    if (faults_.module_present) cells_.assign(std::size_t(g_.banks) * g_.rows * g_.cols, 0);
    for (int bit : faults_.stuck_bits) stuck_mask_ |= 1u << bit;
    reads_.assign(faults_.cells.size(), 0);
  }

  void plugged(Socket& socket) override {
    for (int pin : faults_.shorted_pins) socket.drive_pin(pin, false);
    check_rules(socket);
  }

 protected:
  bool working() const { return faults_.module_present && rules_.supply_in_window(); }

  std::size_t index(int bank, int row, int col) const {
    return (std::size_t(bank) * g_.rows + std::size_t(row)) * g_.cols + std::size_t(col);
  }
  void store(int bank, int row, int col, std::uint32_t value, std::uint32_t mask) {
    std::uint32_t& cell = cells_[index(bank, row, col)];
    cell = (cell & ~mask) | (value & mask);
  }
  std::uint32_t load(int bank, int row, int col) {
    std::uint32_t v = cells_[index(bank, row, col)] & ~stuck_mask_;
    if (!faults_.cells.empty()) [[unlikely]]
      v = with_cell_faults(v, bank * g_.rows + row, col);
    return v;
  }

  // Supply and pin levels after every change of a supply, level or switch latch.
  [[gnu::noinline]] void check_rules(Socket& socket) {
    int supply = 0;
    for (int pin : supply_pins_) supply = std::max(supply, socket.voltage(pin).vcc_mv);
    int highest = 0;
    for (int pin = 1; pin <= latch::kPins; ++pin) highest = std::max(highest, socket.level_mv(pin));
    const int levels[] = {highest};
    rules_.check(socket.now_ns(), supply, levels);
    forward(socket);
  }

  [[gnu::noinline]] std::uint32_t with_cell_faults(std::uint32_t v, int module_row, int col) {
    for (std::size_t i = 0; i < faults_.cells.size(); ++i) {
      const SimmCellFault& f = faults_.cells[i];
      if (f.row != module_row || f.col != col) continue;
      if (f.bad_reads < 0 || reads_[i] < f.bad_reads) v ^= 1u << f.bit;
      ++reads_[i];
    }
    return v;
  }

  // Out of line and cold: the per-transfer handlers stay small.
  [[gnu::noinline, gnu::cold]] void unknown(Socket& socket, const char* line, const char* what) {
    if (!reported_.insert(what).second) return;
    socket.record(Breach{Rule::UnknownSequence, line, 0, socket.now_ns(), what, part_});
  }

  SimmGeometry g_;

 private:
  void forward(Socket& socket) {
    for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
      Breach b = rules_.breaches()[forwarded_];
      b.part = part_;
      socket.record(std::move(b));
    }
  }

  SimmFaults faults_;
  std::vector<int> supply_pins_;
  std::string part_;
  RulesChecker rules_;
  std::vector<std::uint32_t> cells_;
  std::uint32_t stuck_mask_ = 0;
  std::vector<int> reads_;
  std::size_t forwarded_ = 0;
  std::set<std::string> reported_;
};

// RM1A: the module's own strobes on E2h, the address on E0h/E1h.
class Rm1a final : public SimmModel {
 public:
  Rm1a(const SimmGeometry& g, SimmFaults faults) : SimmModel(g, std::move(faults), {34, 36}, "RM1A module") {}

  // The address and data pins are taken when a strobe falls.
  bool acts_on(std::uint8_t code) const override { return code == E2 || !is_ttl(code); }

  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (!is_ttl(code)) return check_rules(socket);
    if (code != E2) return;
    const std::uint8_t now = socket.read_byte(2);
    const std::uint8_t fell = e2_ & ~now, rose = now & ~e2_;
    e2_ = now;
    if (rose & (kCas | kParityCas)) {
      socket.overdrive((rose & kCas ? kDataPins : 0) | (rose & kParityCas ? kParityPin : 0), 0, 0);
    }
    if (rose & kRas) ras_low_ = false;
    if (!working()) return;
    if (fell & kRas) {
      row_ = address(socket) & (g_.rows - 1);
      ras_low_ = true;
    }
    const std::uint8_t strobes = fell & (g_.width == 9 ? kCas | kParityCas : kCas);
    if (!strobes || !ras_low_) return;
    const int col = address(socket) & (g_.cols - 1);
    if (!(now & kWe)) {
      const std::uint32_t data = socket.read_byte(kDataGroup) | (socket.read_byte(kHighGroup) & 1u) << kParityBit;
      store(0, row_, col, data, (strobes & kCas ? 0xFFu : 0) | (strobes & kParityCas ? 1u << kParityBit : 0));
      return;
    }
    const std::uint32_t v = load(0, row_, col);
    const std::uint64_t pins = std::uint64_t(v & 0xFF) << 24 | std::uint64_t(v >> kParityBit & 1) << 32;
    socket.overdrive((strobes & kCas ? kDataPins : 0) | (strobes & kParityCas ? kParityPin : 0), ~0ull, pins);
  }

 private:
  static constexpr std::uint8_t kRas = 0x01, kWe = 0x02, kCas = 0x04, kParityCas = 0x10;
  static int address(const Socket& socket) { return socket.read_byte(0) | socket.read_byte(1) << 8; }

  std::uint8_t e2_ = 0xFF;
  bool ras_low_ = false;
  int row_ = 0;
};

// RM1B: the adaptor's counters and strobes, the module behind it.
class Rm1b final : public SimmModel {
 public:
  Rm1b(const SimmGeometry& g, SimmFaults faults) : SimmModel(g, std::move(faults), {1, 5, 7, 9}, "RM1B") {}

  // The data word is taken when CAS falls.
  bool acts_on(std::uint8_t code) const override { return code != E3 && code != E4; }
  // A pass moves hundreds of millions of transfers.
  RunLoop run_loop() const override { return &SimulatedProgrammer::run_loop_for<Rm1b>; }

  // Inlined into the run loop.
  [[gnu::always_inline]] void latch_changed(Socket& socket, std::uint8_t code) override {
    switch (code) {
      case E0: return e0_changed(socket, level(socket, 0));
      case E1: return e1_changed(socket, level(socket, 1));
      case E2: return e2_changed(socket, level(socket, 2));
      default:
        if (!is_ttl(code)) check_rules(socket);
    }
  }

 private:
  enum Mux { kNoAddress = 0, kRowAddress = 1, kColumnAddress = 2, kIdleAddress = 3 };
  static constexpr std::uint8_t kCas = 0x02, kRas1 = 0x04, kWe = 0x08, kMux = 0x30, kNextColumn = 0x40,
                                kNextRow = 0x80;
  static constexpr std::uint8_t kGroup1 = 0x02, kGroup2 = 0x04, kRas2 = 0x20;

  // The control pins of E0h-E2h as the adaptor sees them: the latch, low where a pin is
  // shorted (the module drives none of them).
  static std::uint8_t level(const Socket& socket, int group) {
    return socket.latch(std::uint8_t(E0 + group)) & socket.pull_byte(group);
  }
  Mux mux() const { return Mux(e1_ >> 4 & 3); }

  [[gnu::always_inline]] void e2_changed(Socket& socket, std::uint8_t now) {
    const std::uint8_t fell = e2_ & ~now;
    if ((e2_ ^ now) & 0xFC) unknown(socket, "E2h", "E2h lines other than the counter resets moved");
    e2_ = now;
    if (fell & 0x01) row_counter_ = 0;
    if (fell & 0x02) column_counter_ = 0;
  }

  [[gnu::always_inline]] void e0_changed(Socket& socket, std::uint8_t now) {
    const std::uint8_t changed = e0_ ^ now;
    e0_ = now;
    if (changed & 0x99) [[unlikely]]
      unknown(socket, "E0h", "E0h lines other than the group and bank-2 lines moved");
    if (changed & kRas2) {
      if (now & kRas2) ras_[1] = false;
      else ras_fell(socket, 1);
    }
    if (changed & (kGroup1 | kGroup2)) drive_output(socket);
  }

  // One line moving, or the address switched between the counters, is each step of the
  // row routines; anything else takes the whole check.
  enum Step : std::uint8_t { kOther, kColumnStep, kRowStep, kCasStep, kRasStep, kMuxStep };
  static constexpr std::array<Step, 256> kSteps = [] {
    std::array<Step, 256> steps{};
    steps[kNextColumn] = kColumnStep;
    steps[kNextRow] = kRowStep;
    steps[kCas] = kCasStep;
    steps[kRas1] = kRasStep;
    steps[kMux] = kMuxStep;
    return steps;
  }();

  [[gnu::always_inline]] void e1_changed(Socket& socket, std::uint8_t now) {
    const std::uint8_t was = e1_;
    e1_ = now;
    switch (kSteps[was ^ now]) {
      case kColumnStep:
        if (was & kNextColumn) column_counter_ = (column_counter_ + 1) & kCounterMask;
        return;
      case kRowStep:
        if (was & kNextRow) row_counter_ = (row_counter_ + 1) & kCounterMask;
        return;
      case kCasStep:
        if (was & kCas) return cas_fell(socket);
        return cas_rose(socket);
      case kRasStep:
        if (was & kRas1) return ras_fell(socket, 0);
        ras_[0] = false;
        return;
      case kMuxStep:
        if (mux() == kNoAddress) no_address(socket);
        return;
      case kOther:
        return e1_moved(socket, was, now);
    }
  }

  [[gnu::noinline]] void e1_moved(Socket& socket, std::uint8_t was, std::uint8_t now) {
    const std::uint8_t changed = was ^ now, fell = changed & was, rose = changed & now;
    if (changed & 0x01) unknown(socket, "E1h", "E1h bit 0 moved");
    if (mux() == kNoAddress) no_address(socket);
    if ((changed & kWe) && cas_low_) unknown(socket, "E1h", "WE moved while CAS was low");
    if (fell & kNextRow) row_counter_ = (row_counter_ + 1) & kCounterMask;
    if (fell & kNextColumn) column_counter_ = (column_counter_ + 1) & kCounterMask;
    if (rose & kCas) cas_rose(socket);
    if (rose & kRas1) ras_[0] = false;
    if (fell & kRas1) ras_fell(socket, 0);
    if (fell & kCas) cas_fell(socket);
  }
  [[gnu::cold]] void no_address(Socket& socket) {
    unknown(socket, "E1h", "row and column counters on the address at once");
  }

  void ras_fell(Socket& socket, int bank) {
    switch (mux()) {
      case kRowAddress:
        ras_[bank] = true;
        bank_row_[bank] = row_counter_ & (g_.rows - 1);
        return;
      case kIdleAddress:  // a refresh cycle
        ras_[bank] = false;
        return;
      default:
        ras_[bank] = false;
        unknown(socket, bank ? "E0h" : "E1h", "RAS fell without the row address");
    }
  }

  void cas_rose(Socket& socket) {
    cas_low_ = false;
    output_ = false;
    socket.overdrive(kWordPins, 0, 0);
  }

  void cas_fell(Socket& socket) {
    cas_low_ = true;
    if (mux() == kIdleAddress) return;  // CAS before RAS: refresh
    if (mux() != kColumnAddress) return unknown(socket, "E1h", "CAS fell without the column address");
    const bool active[2] = {ras_[0], ras_[1] && two_banks_};
    if (!active[0] && !active[1]) return unknown(socket, "E1h", "CAS fell with no bank's RAS low");
    if (!working()) return;
    const int col = column_counter_ & (g_.cols - 1);
    if (!(e1_ & kWe)) {
      const std::uint32_t word = socket.read_byte(kDataGroup) | std::uint32_t(socket.read_byte(kHighGroup)) << 8;
      for (int b = 0; b < 2; ++b)
        if (active[b]) store(b, bank_row_[b], col, word | word << 16, ~0u);
      return;
    }
    if (active[0] && active[1]) return unknown(socket, "E1h", "a read from both banks at once");
    const int bank = active[0] ? 0 : 1;
    read_ = load(bank, bank_row_[bank], col);
    output_ = true;
    drive_output(socket);
  }

  // The read group E0h selects drives the data word while CAS is low.
  void drive_output(Socket& socket) {
    if (output_) {
      switch (~e0_ & (kGroup1 | kGroup2)) {
        case kGroup1:
          return socket.overdrive(kWordPins, ~0ull, std::uint64_t(read_ & 0xFFFF) << 24);
        case kGroup2:
          return socket.overdrive(kWordPins, ~0ull, std::uint64_t(read_ >> 16) << 24);
        case kGroup1 | kGroup2:
          unknown(socket, "E0h", "both read groups selected");
      }
    }
    socket.overdrive(kWordPins, 0, 0);
  }

  const bool two_banks_ = g_.banks == 2;
  std::uint8_t e0_ = 0xFF, e1_ = 0xFF, e2_ = 0xFF;
  int row_counter_ = 0, column_counter_ = 0;
  bool ras_[2] = {false, false};
  int bank_row_[2] = {0, 0};
  bool cas_low_ = false, output_ = false;
  std::uint32_t read_ = 0;
};

std::optional<int> number(std::string_view text) {
  auto v = parse_number(text, 10);
  if (!v || *v < 0 || *v > 0xFFFF) return std::nullopt;
  return int(*v);
}

bool add_fault(const SimmGeometry& g, SimmFaults& f, const std::string& key, const std::string& value,
               std::string& error) {
  const bool rm1b = g.pins == 72;
  const int bits = rm1b ? g.width : (g.width == 9 ? 9 : 8);
  // A data bit of the module as stored: 30-pin bits 0-8, 72-pin word positions 0-31.
  auto stored_bit = [&](int bit) -> std::optional<int> {
    if (bit < 0 || bit >= bits) return std::nullopt;
    if (!rm1b) return bit;
    if (g.width == 36) {
      if (bit % 9 == 8) return std::nullopt;  // a parity line: the adaptor does not reach it
      return bit - bit / 9;
    }
    return bit;
  };
  auto cell = [&](bool weak) -> bool {
    const std::vector<std::string_view> at = split(value, '.');
    if (at.size() != (weak ? 4u : 3u)) return false;
    auto row = number(at[0]), col = number(at[1]), bit = number(at[2]);
    if (!row || !col || !bit || *row >= g.rows * g.banks || *col >= g.cols) return false;
    auto stored = stored_bit(*bit);
    if (!stored) return false;
    SimmCellFault c{*row, *col, *stored, -1};
    if (weak) {
      auto n = number(at[3]);
      if (!n) return false;
      c.bad_reads = *n;
    }
    f.cells.push_back(c);
    return true;
  };
  bool ok = false;
  if (key == "chip" && !rm1b) {
    auto k = number(value);
    ok = k && *k >= 1 && *k <= 8;
    if (ok) f.stuck_bits.push_back(*k - 1);
  } else if (key == "parity" && !rm1b && g.width == 9 && value.empty()) {
    f.stuck_bits.push_back(kParityBit);
    ok = true;
  } else if (key == "dq" && rm1b) {
    auto n = number(value);
    auto stored = n ? stored_bit(*n) : std::nullopt;
    ok = stored.has_value();
    if (ok) f.stuck_bits.push_back(*stored);
  } else if (key == "cell" || key == "weak") {
    ok = cell(key == "weak");
  } else if (key == "short") {
    auto pin = number(value);
    ok = pin && *pin >= 1 && *pin <= latch::kPins;
    if (ok) f.shorted_pins.push_back(*pin);
  }
  if (!ok) error = "not a fault of this module: " + key + (value.empty() ? "" : "=" + value);
  return ok;
}

}  // namespace

PartRules simm_rules() {
  PartRules r;
  r.supply = SupplyRule{"VCC", kVccMinMv, kVccMaxMv, kAbsMaxMv};
  r.pins = {PinRule{"pins", kAbsMaxMv, 0}};
  return r;
}

int simm_data_line(int width, int position) { return width == 36 ? position + position / 8 : position; }

std::unique_ptr<ChipModel> make_simm(const SimmGeometry& geometry, std::string_view description,
                                     std::string& error) {
  SimmFaults faults;
  if (!description.empty()) {
    std::optional<ModelDescription> d = parse_model_description(description, error);
    if (!d) return nullptr;
    if (d->model != kSimmModel) {
      error = "no such module model: " + d->model;
      return nullptr;
    }
    if (d->per_socket) {
      if (d->sockets.size() != 1) {
        error = "one module in the adaptor";
        return nullptr;
      }
      const std::optional<PartDescription>& part = d->sockets.front();
      faults.module_present = part.has_value();
      if (part) {
        const PartFaults& shared = part->faults;
        if (part->kind != "module" || shared.id || !shared.stuck.empty() || !shared.slow.empty() || shared.pulse_ms ||
            shared.secured) {
          error = "a DRAM module is described as module+FLAGS";
          return nullptr;
        }
        for (const auto& [key, value] : part->flags)
          if (!add_fault(geometry, faults, key, value, error)) return nullptr;
      }
    }
  }
  if (geometry.pins == 72) return std::make_unique<Rm1b>(geometry, std::move(faults));
  return std::make_unique<Rm1a>(geometry, std::move(faults));
}

}  // namespace sim::chips
