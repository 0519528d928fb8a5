/*
 * Simulates a fuse-programmed logic device in a socket, driven by changes on the programmer's
 * latches. On a change of levels, latch_changed checks the voltages, decodes a fuse word and data
 * from the pins, follows a programming pulse or a scan sequence, and then sets the sixteen data
 * pins. A pulse that passes its rule goes to program, which updates the blown fuses or the
 * security state that later reads show. Parts are built from a bare model name or from a
 * description that lists faults.
 */
#include "sim/chips/pld/pml.hpp"

#include <algorithm>
#include <array>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

using latch::pin_bit;

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVccPin = 29, kVppPin = 31, kStrobePin = 17, kModePin = 18, kScanClockPin = 19, kScanModePin = 30;
constexpr int kScanShowA = 39, kScanShowB = 35;
constexpr int kScanClocks = 72;
constexpr std::array<int, 5> kRowPins{33, 34, 35, 36, 37};
// Column code bits 0-3, 4-7 and 11.
constexpr std::array<int, 9> kColumnPins{21, 22, 23, 24, 25, 26, 27, 28, 32};
// The last pin feeds bit 11, so bits 8 to 10 of the column stay 0: pins 21 and 32 high give 0x801.
constexpr std::array<int, 9> kColumnBits{0, 1, 2, 3, 4, 5, 6, 7, 11};
constexpr int kProgrammingMv = 10000;
constexpr PulseRule kProgramPulse{"program", 10 * kMs, 100 * kMs, 12500, 13500};

constexpr PmlForm kForms[] = {{"pml2852", 0xE3}, {"pml2552", 0x33}};

PartRules pml_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 29)", 4000, 5500, 7000};
  r.pins = {{"VPP (socket pin 31)", 14000, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 0};
  return r;
}

std::uint64_t data_pins() {
  std::uint64_t m = 0;
  for (int p = 1; p <= 16; ++p) m |= pin_bit(p);
  return m;
}

}  // namespace

const PmlForm* pml_form(std::string_view model) {
  for (const PmlForm& f : kForms)
    if (model == f.model) return &f;
  return nullptr;
}

PmlPart::PmlPart(const PmlForm& form, PmlFaults faults)
    : form_(form), faults_(std::move(faults)), rules_(pml_rules()), secured_(faults_.secured) {}

// Returns a 1 for each blown fuse. A word that was not programmed has no entry and reads 0.
std::uint16_t PmlPart::blown(std::uint32_t word) const {
  if (faults_.programmed) return 0xFFFF;
  const auto it = blown_.find(word);
  return it == blown_.end() ? 0 : it->second;
}

void PmlPart::program(std::uint32_t word, std::uint16_t data, std::uint64_t width_ns) {
  // The log and the total take in a pulse before the faults are applied, so one that is too weak
  // to change anything still shows there.
  log_.push_back({word, data});
  pulse_total_ns_ += width_ns;
  if (faults_.pulse_ns && width_ns < faults_.pulse_ns) return;
  if (word >> 12 == kPmlSecurityRow) {
    // Security needs all sixteen data bits low; other data on this row changes nothing.
    if (data == 0) secured_ = true;
    return;
  }
  for (int bit = 0; bit < 16; ++bit) {
    // A 0 blows its fuse: data 0xFFFE blows bit 0 and leaves the others.
    if (data >> bit & 1) continue;
    const Cell cell{int(word), bit};
    const auto listed = [cell](const std::vector<Cell>& v) { return std::find(v.begin(), v.end(), cell) != v.end(); };
    if (listed(faults_.stuck)) continue;
    // Multiplying by 16 leaves room for the bit number, so each fuse has its own count. A slow
    // fuse blows on its second pulse, others on the first.
    int& n = pulses_[std::uint64_t(word) * 16 + std::uint64_t(bit)];
    if (++n >= (listed(faults_.slow) ? 2 : 1)) blown_[word] = std::uint16_t(blown_[word] | 1u << bit);
  }
}

void PmlPart::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  // VPP may come from a supply or from a plain high level, taken as 5000 mV; the highest one
  // counts.
  const int vpp = std::max({l.vcc_on(kVppPin), l.vhh & pin_bit(kVppPin) ? l.vhh_mv : 0, l.high(kVppPin) ? 5000 : 0});
  const std::uint64_t logic = latch::kAllPins & ~(pin_bit(kVccPin) | pin_bit(kVppPin));
  const std::array<int, 2> levels{vpp, l.max_mv(logic)};
  rules_.check(now, l.vcc_on(kVccPin), levels);
  // Has to follow the check above, which hands the present supply level to the rules.
  const bool powered = rules_.supply_in_window();

  int row = 0, column = 0;
  for (std::size_t i = 0; i < kRowPins.size(); ++i)
    if (l.high(kRowPins[i])) row |= 1 << i;
  for (std::size_t i = 0; i < kColumnPins.size(); ++i)
    if (l.high(kColumnPins[i])) column |= 1 << kColumnBits[i];
  const std::uint32_t word = pml_word(row, column);
  std::uint16_t data = 0;
  for (int p = 1; p <= 16; ++p)
    if (l.high(p)) data = std::uint16_t(data | 1u << (p - 1));

  const bool scan_mode = powered && l.high(kScanModePin);
  const bool programming = powered && !scan_mode && l.high(kModePin) && !l.high(kStrobePin) && vpp >= kProgrammingMv;
  // Word and data are fixed when the pulse starts, so later pin changes don't move it. Afterwards
  // just the voltage extremes are updated: a dip to 11000 mV keeps the pulse going but leaves a
  // minimum below the 12500 mV of the rule.
  if (programming && !pulse_) {
    pulse_ = Pending{now, word, data, vpp, vpp};
  } else if (programming) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp);
  } else if (pulse_) {
    const Pending p = *pulse_;
    pulse_.reset();
    if (rules_.pulse(now, kProgramPulse, 0, now - p.start_ns, p.min_mv, p.max_mv))
      program(p.word, p.data, now - p.start_ns);
  }

  const bool clock = l.high(kScanClockPin);
  // Falling scan clocks are counted while scan mode lasts, and leaving it starts the count again
  // from 0.
  if (!scan_mode) scan_clocks_ = 0;
  else if (!clock && clock_high_) ++scan_clocks_;
  clock_high_ = clock;

  // Collects the pins to pull low. The others are released and not driven high.
  std::uint64_t low = 0;
  if (scan_mode && scan_clocks_ >= kScanClocks && !l.high(kScanShowA) && !l.high(kScanShowB)) {
    // A 0 bit pulls its pin low: 0xE3 has bits 2, 3 and 4 clear, so pins 3, 4 and 5 go low.
    const std::uint8_t answer = faults_.scan_answer.value_or(form_.scan_answer);
    for (int p = 1; p <= 8; ++p)
      if (!(answer >> (p - 1) & 1)) low |= pin_bit(p);
  } else if (powered && !scan_mode && !l.high(kModePin)) {
    // A blown fuse reads low, so a secured part pulls all sixteen pins low and looks fully blown.
    const std::uint16_t shown = secured_ ? 0xFFFF : blown(word);
    for (int p = 1; p <= 16; ++p)
      if (shown >> (p - 1) & 1) low |= pin_bit(p);
  }
  socket.release(data_pins() & ~low);
  if (low) socket.drive(low, 0);
  forward_breaches(socket);
}

void PmlPart::forward_breaches(Socket& socket) {
  // The index stays between calls, so a breach is recorded in the socket once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<PmlPart> blank_pml_part(std::string_view model) {
  const PmlForm* form = pml_form(model);
  return form ? std::make_unique<PmlPart>(*form, PmlFaults{}) : nullptr;
}

std::unique_ptr<PmlPart> make_pml_part(std::string_view description, std::string& error) {
  if (auto blank = blank_pml_part(description)) return blank;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  const PmlForm* form = pml_form(d->model);
  if (!form) {
    error = "no PML model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<PmlPart>(*form, PmlFaults{});
  PmlFaults faults;
  const PartDescription* p = blank_or_programmed(*d, faults.programmed, error);
  if (!p) return nullptr;
  if (!p->flags.empty()) {
    error = "unknown flag " + p->flags.front().first;
    return nullptr;
  }
  const auto cell = [&error](std::vector<Cell>& cells) {
    return [&cells, &error](const Cell& c) {
      // Five row pins reach rows 0 to 0x1F, so the first word of row 0x20 is the limit. The cell's
      // row field holds the whole word number here.
      if (c.row < 0 || std::uint32_t(c.row) >= pml_word(0x20, 0) || c.bit < 0 || c.bit > 15) {
        error = "no PML cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return false;
      }
      return cells.push_back(c), true;
    };
  };
  // id= is the byte the scan test answers.
  if (!apply_faults(p->faults, {id_in(faults.scan_answer, 0xFF), cell(faults.stuck), cell(faults.slow),
                                 pulse_ns_in(faults.pulse_ns), flag_in(faults.secured)},
                    error))
    return nullptr;
  return std::make_unique<PmlPart>(*form, std::move(faults));
}

}  // namespace sim::chips
