#include "sim/chips/cpld-jedec/atf1508.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint32_t kIdcode = 0x059, kIsp = 0x280, kAddress = 0x2A1, kFetch = 0x28C, kRow = 0x290,
                        kConfig = 0x291, kSpecial = 0x292, kUes = 0x293, kWrite = 0x29E, kErase = 0x2B3;
constexpr std::uint32_t kIspOpen = 0x1B9;
constexpr int kVopPin = 9;
constexpr int kSupplyPins[] = {31, 32};
constexpr int kSpecialRow = 512, kSecurityCell = 3;

const PulseRule kWriteTime{"row write", 10 * kMs, 100 * kMs, 10000, 12000};
const PulseRule kEraseTime{"bulk erase", 100 * kMs, 1000 * kMs, 10000, 12000};

// The register that reaches a row address, and its length; nothing for no row.
std::optional<std::pair<std::uint32_t, int>> row_register(int address) {
  if ((address >= 0 && address <= 107) || (address >= 128 && address <= 250)) return std::pair{kRow, 326};
  if (address == 256) return std::pair{kConfig, 32};
  if (address == 512) return std::pair{kSpecial, 4};
  if (address == 768) return std::pair{kUes, 16};
  return std::nullopt;
}

const std::vector<bool>& no_row() {
  static const std::vector<bool> none;
  return none;
}

}  // namespace

PartRules atf1508_rules() {
  PartRules r;
  r.supply = {"VCC (socket pins 31, 32)", 4500, 5500, 7000};
  r.pins = {{"VOP (socket pin 9)", 13000, 9000}, {"logic", 7000, 0}};
  r.order = {50 * kMs, 50 * kMs};
  return r;
}

Atf1508Chip::Atf1508Chip(Atf1508Part part) : part_(std::move(part)), rules_(atf1508_rules()), tap_({10, 0b01, kIdcode}) {
  for (int a = 0; a < 1024; ++a)
    if (const auto reg = row_register(a)) {
      rows_[a].assign(std::size_t(reg->second), !part_.programmed);
      stuck_[a].assign(std::size_t(reg->second), false);
    }
  for (const Cell& c : part_.stuck) stuck_[c.row][std::size_t(c.bit)] = true;
  if (part_.secured) rows_[kSpecialRow][kSecurityCell] = false;
  define_registers();
  tap_.on_idle([this](std::uint32_t instruction, std::uint64_t ns, int) { idle(instruction, ns); });
}

bool Atf1508Chip::secured() const { return !rows_.at(kSpecialRow)[kSecurityCell]; }

const std::vector<bool>& Atf1508Chip::row(int address) const {
  const auto it = rows_.find(address);
  return it == rows_.end() ? no_row() : it->second;
}

TapBits Atf1508Chip::fetched_for(std::uint32_t instruction) const {
  TapBits bits = fetched_bits_;
  const int length = instruction == kRow ? 326 : instruction == kSpecial ? 4 : instruction == kUes ? 16 : 32;
  bits.resize(std::size_t(length), false);
  if (instruction == kConfig && fetched_ == kSpecialRow) bits.push_back(secured());
  return bits;
}

void Atf1508Chip::define_registers() {
  const std::uint32_t id = part_.idcode;
  tap_.define(kIdcode, {"IDCODE", 32, [id] { return tap_bits(id, 32); }, nullptr});
  tap_.define(kIsp, {"ISP", 10, nullptr, [this](const TapBits& b) { isp_ = tap_value(b) == kIspOpen; }});
  tap_.define(kAddress, {"ADDRESS", 11, nullptr, [this](const TapBits& b) { address_ = int(tap_value(b)); }});
  for (std::uint32_t reg : {kRow, kConfig, kSpecial, kUes}) {
    const int length = int(fetched_for(reg).size());
    tap_.define(reg, {"ROW", length, [this, reg] { return fetched_for(reg); }, [this, reg](const TapBits& b) {
                        updated_instruction_ = reg;
                        updated_ = b;
                      }});
  }
}

void Atf1508Chip::idle(std::uint32_t instruction, std::uint64_t ns) {
  const bool armed = std::exchange(erase_armed_, false);
  if (!isp_) return;
  if (instruction == kFetch && ns >= 10 * kMs) {
    fetched_ = address_;
    fetched_bits_ = row(address_);
    ++fetches_;
    acted_ns_ += ns;
    define_registers();
  } else if (instruction == kErase) {
    erase_armed_ = true;
  } else if (instruction == kWrite && armed) {
    if (!rules_.pulse(now_ns_, kEraseTime, 0, ns, vop_mv_, vop_mv_)) return;
    ++erases_;
    acted_ns_ += ns;
    for (auto& [a, cells] : rows_) std::fill(cells.begin(), cells.end(), true);
  } else if (instruction == kWrite) {
    if (!rules_.pulse(now_ns_, kWriteTime, 0, ns, vop_mv_, vop_mv_)) return;
    const auto reg = row_register(address_);
    if (!reg || reg->first != updated_instruction_) return;
    ++writes_;
    acted_ns_ += ns;
    std::vector<bool>& cells = rows_[address_];
    const std::vector<bool>& stuck = stuck_[address_];
    for (std::size_t i = 0; i < cells.size() && i < updated_.size(); ++i)
      if (!updated_[i] && !stuck[i]) cells[i] = false;
  }
}

void Atf1508Chip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void Atf1508Chip::latch_changed(Socket& s, std::uint8_t) {
  now_ns_ = s.now_ns();
  int supply = 0;
  for (int p : kSupplyPins) supply = std::max(supply, s.voltage(p).vcc_mv);
  std::uint64_t others = latch::kAllPins & ~latch::pin_bit(kVopPin);
  for (int p : kSupplyPins) others &= ~latch::pin_bit(p);
  int logic = s.programmer_levels() & others ? kTtlHighMv : 0;
  if (s.vcc_pins() & others) logic = std::max(logic, s.vcc_mv());
  if (s.vop_pins() & others) logic = std::max(logic, s.vop_mv());
  if (s.vhh_pins() & others) logic = std::max(logic, s.vhh_mv());
  vop_mv_ = s.voltage(kVopPin).vop_mv;
  const int levels[] = {s.level_mv(kVopPin), logic};
  rules_.check(now_ns_, supply, levels);
  forward(s);
  powered_ = rules_.supply_in_window();
  if (!powered_) {
    tap_.reset();
    isp_ = erase_armed_ = false;
    s.release(latch::pin_bit(kAtf1508TapPins.tdo));
    return;
  }
  follow_pins(tap_, s, kAtf1508TapPins);
  forward(s);
}

std::unique_ptr<Atf1508Chip> make_atf1508(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  if (d->model != "atf1508") {
    error = "no ATF1508 model named " + d->model;
    return nullptr;
  }
  Atf1508Part part;
  if (!d->per_socket) return std::make_unique<Atf1508Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  if (!p.flags.empty()) {
    error = "an ATF1508 part takes id=, stuck= and secured";
    return nullptr;
  }
  const auto exists = [](const Cell& c) {
    const auto reg = row_register(c.row);
    return reg && c.bit >= 0 && c.bit < reg->second;
  };
  if (!apply_faults(p.faults, {id_in(part.idcode, 0xFFFFFFFF), cells_in(part.stuck, exists, error), {}, {},
                                flag_in(part.secured)},
                    error))
    return nullptr;
  return std::make_unique<Atf1508Chip>(part);
}

}  // namespace sim::chips
