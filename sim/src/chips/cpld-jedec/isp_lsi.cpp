/*
 * Simulates pLSI and ispLSI parts behind their serial port of mode, clock and data lines.
 * latch_changed checks the levels, finds rising SCLK edges and passes each to clock, a machine of
 * three states: Id shifts out the identification, Shift takes in a 5-bit command, Execute runs it.
 * Address and data commands move bits through two registers that the load and programming commands
 * then use. A timed command begins in start and takes effect only in finish, on the edge with MODE
 * high that leaves Execute, once its width and voltages pass the rules.
 */
#include "sim/chips/cpld-jedec/isp_lsi.hpp"

#include <algorithm>
#include <array>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kMs = 1'000'000, kUs = 1'000;

// The numbers are the 5-bit codes that clock assembles in Shift. Code 16 depends on the part:
// finish takes it as a bulk erase on an ispLSI and as a signature erase on a pLSI.
enum Command : std::uint8_t {
  kAddressShift = 1, kDataShift = 2, kBulkErasePlsi = 3, kProgramHigh = 7, kProgramLow = 8, kSecurity = 9,
  kLoadHigh = 10, kLoadLow = 11, kProgramUes = 15, kErase16 = 16, kLoadSignature = 17, kLoadHigh2 = 18,
  kLoadLow2 = 19,
};

struct ModelRow {
  const char* name;
  int half, rows, signature_bits;
  bool high_voltage;
  std::uint8_t identification, device_id;
  int format;
};

// The range's parts: the half-row length (both halves alike), rows, PES/UES bits, the
// identification byte and the PES device ID and format.
constexpr ModelRow kModels[] = {
    {"plsi1016", 80, 96, 80, true, 0x01, 0xC0, 0},      {"plsi1016e", 80, 110, 80, true, 0x0B, 0xC1, 1},
    {"plsi2032", 40, 102, 40, true, 0x15, 0xBD, 2},     {"plsi1032", 160, 108, 160, true, 0x03, 0xC6, 0},
    {"plsi1032e", 160, 134, 160, true, 0x0D, 0xC7, 1},  {"plsi1024", 120, 102, 120, true, 0x02, 0xC3, 0},
    {"plsi1024e", 120, 122, 120, true, 0x0C, 0xC4, 1},  {"plsi2064", 80, 118, 80, true, 0x12, 0xB3, 1},
    {"plsi1048", 240, 120, 240, true, 0x04, 0xC9, 0},   {"plsi1048c", 240, 156, 240, true, 0x05, 0xCA, 0},
    {"plsi1048e", 240, 158, 240, true, 0x0E, 0xCB, 1},  {"plsi2096", 120, 134, 240, true, 0x13, 0xB6, 1},
};

// VHH by VIEP code 0-20 (21-30 as 20), mV.
constexpr std::array<int, 21> kVhhMv{4929,  5399,  5868,  6396,  6866,  7335,  7864,  8333,  8803,  9330, 9800,
                                     10270, 10798, 11267, 11737, 12265, 12734, 13204, 13732, 14201, 14671};
// Nominal times in microseconds, indexed by the erase and program codes. finish passes 0 for a
// code past the end, which coded turns into a rule that fails.
constexpr std::array<std::uint64_t, 7> kEraseUs{10'000, 25'000, 50'000, 100'000, 200'000, 400'000, 800'000};
constexpr std::array<std::uint64_t, 14> kProgramUs{500,    1'000,  5'000,  10'000, 20'000,  30'000,  40'000,
                                                   50'000, 60'000, 70'000, 80'000, 90'000, 100'000, 200'000};
constexpr int kTolerance = 300;
// Positions in the pin list of isp_rules and in the levels of latch_changed; all three must keep
// the same order. Position 2 is the logic lines.
constexpr int kVopRule = 0, kVhhRule = 1;

int vop_mv(int viep) { return 5000 + 500 * std::min(viep, 31); }
int vhh_mv(int viep) { return kVhhMv[std::size_t(std::min(viep, 20))]; }

// A pulse of a coded time: from 0.9 x nominal to 2 x nominal + 5 ms; an unknown code has
// no pulse that works.
PulseRule coded(const char* operation, std::uint64_t nominal_us) {
  if (nominal_us == 0) return {operation, ~std::uint64_t(0), ~std::uint64_t(0), 0, 0};
  // Erase code 3 is 100 ms, so its pulse may last from 100 x 0.9 = 90 ms to 100 x 2 + 5 = 205 ms.
  // The voltage limits stay 0 because high_voltage_ok tests the voltages separately.
  return {operation, nominal_us * 900, nominal_us * 2000 + 5 * kMs, 0, 0};
}

// Lowest bit first: 0xBD put at bit 5 for 8 bits sets bits 5, 7, 8, 9, 10 and 12.
void put(std::vector<bool>& bits, int first, int count, unsigned value) {
  for (int i = 0; i < count; ++i) bits[std::size_t(first + i)] = value >> i & 1;
}

}  // namespace

// An ispLSI shares the table row of its pLSI: isplsi1016 is looked up as plsi1016 and differs in
// high_voltage and the codes.
std::optional<IspPart> isp_part(std::string_view model) {
  const bool isp = model.rfind("isp", 0) == 0;
  const std::string base = isp ? "p" + std::string(model.substr(3)) : std::string(model);
  for (const ModelRow& r : kModels) {
    if (base != r.name) continue;
    IspPart p;
    p.model = std::string(model);
    p.high = p.low = r.half;
    p.rows = r.rows;
    p.signature_bits = r.signature_bits;
    p.high_voltage = !isp;
    p.identification = r.identification;
    p.format = r.format;
    p.codes.device_id = r.device_id;
    p.codes.program_select = isp ? 0xFF : 0x00;
    p.codes.algorithm = isp ? 0 : 5;
    // Format 2 signatures have no field for this code. The plsi2032, with device ID 0xBD, gets
    // 0xFF, so finish uses its fixed time windows instead of the coded ones.
    if (r.format == 2) p.codes.program_select = r.device_id == 0xBE ? 0x00 : 0xFF;
    return p;
  }
  return std::nullopt;
}

std::vector<bool> isp_signature_bits(const IspPart& part) {
  // At least 64 bits are built before the cut to the part's length, so that put stays in range for
  // the longest layout, which ends at bit 50.
  std::vector<bool> bits(std::size_t(std::max(part.signature_bits, 64)), false);
  const IspSignatureCodes& c = part.codes;
  if (part.format == 2) {
    put(bits, 0, 5, c.algorithm);
    put(bits, 5, 8, c.device_id);
    put(bits, 13, 2, c.verify);
    put(bits, 15, 3, c.erase);
    put(bits, 18, 4, c.program);
    put(bits, 22, 5, c.viep);
    put(bits, 27, 5, c.viev);
  } else {
    put(bits, 0, 8, c.program_select);
    put(bits, 8, 8, c.algorithm);
    put(bits, 16, 8, c.device_id);
    put(bits, 24, 8, c.manufacturer);
    put(bits, 32, 2, c.verify);
    put(bits, 34, 3, c.erase);
    put(bits, 37, 4, c.program);
    put(bits, 41, 5, c.viep);
    put(bits, 46, 5, c.viev);
  }
  bits.resize(std::size_t(part.signature_bits));
  return bits;
}

PartRules isp_rules(const IspPart& part, const IspWiring&) {
  PartRules r;
  // The pLSI is programmed from 3.2 V up.
  r.supply = {"VCC", part.high_voltage ? 3200 : 4500, 5500, 7000};
  if (part.high_voltage)
    r.pins = {{"Vop", 21000, 8000}, {"VHH", 15500, 8000}, {"logic (SCLK, MODE, SDI)", 7000, 0}};
  else
    r.pins = {{"Vop pin", 7000, 0}, {"VHH pin", 7000, 0}, {"logic (SCLK, MODE, SDI)", 7000, 0}};
  r.order = {10 * kMs, 50 * kUs};
  return r;
}

// Erased fuses are 1, so a blank part starts with all ones. One data register serves both halves
// and the signature and takes the longest of them: the plsi2096 has halves of 120 bits but a
// signature of 240.
IspChip::IspChip(IspPart part, IspWiring wiring)
    : part_(std::move(part)),
      wiring_(wiring),
      rules_(isp_rules(part_, wiring_)),
      fuses_(std::size_t((part_.high + part_.low) * part_.rows), !part_.programmed),
      stuck_(fuses_.size(), false),
      signature_(isp_signature_bits(part_)),
      data_(std::max({part_.high, part_.low, part_.signature_bits})),
      row_register_(part_.rows),
      secured_(part_.secured) {
  row_register_.fill(false);
  for (const Cell& c : part_.stuck)
    if (c.row >= 0 && c.row < part_.rows && c.bit >= 0 && c.bit < part_.high + part_.low)
      stuck_[std::size_t(c.row * (part_.high + part_.low) + c.bit)] = true;
}

// A row holds the high half first, then the low one. A place outside the array reads as 1, the
// erased value, and set_fuse ignores it.
bool IspChip::fuse(int row, int column) const {
  const int length = part_.high + part_.low;
  if (row < 0 || row >= part_.rows || column < 0 || column >= length) return true;
  return fuses_[std::size_t(row * length + column)];
}

void IspChip::set_fuse(int row, int column, bool value) {
  const int length = part_.high + part_.low;
  if (row < 0 || row >= part_.rows || column < 0 || column >= length) return;
  fuses_[std::size_t(row * length + column)] = value;
}

std::vector<int> IspChip::selected_rows() const {
  const std::vector<bool> bits = row_register_.last(part_.rows);
  std::vector<int> rows;
  for (int k = 0; k < int(bits.size()); ++k)
    if (bits[std::size_t(k)]) rows.push_back(k);
  return rows;
}

// Selected rows combine as an AND: a 0 in one of them reads 0. With no row selected an unsecured
// part reads all ones; a secured part reads all zeros whatever is selected.
void IspChip::load_half(int first, int count) {
  const std::vector<int> rows = selected_rows();
  std::vector<bool> bits(std::size_t(count), true);
  for (int c = 0; c < count; ++c) {
    bool v = !secured_;
    for (int r : rows) v = v && fuse(r, first + c);
    bits[std::size_t(c)] = v;
  }
  data_.load(bits);
}

// Only 0 bits act, clearing that fuse in each selected row, so a row can be programmed in several
// steps, but a cleared fuse returns to 1 only by the bulk erase.
void IspChip::program_half(int first, int count) {
  const std::vector<bool> bits = data_.last(count);
  const int length = part_.high + part_.low;
  for (int r : selected_rows())
    for (int c = 0; c < count; ++c) {
      const std::size_t n = std::size_t(r * length + first + c);
      if (!bits[std::size_t(c)] && !stuck_[n]) fuses_[n] = false;
    }
}

// Loads finish at once and leave running_ unset, so each further clock in Execute loads again. The
// other commands only note the time; their work waits for finish.
void IspChip::start(std::uint64_t now) {
  switch (command_) {
    case kLoadHigh:
    case kLoadHigh2: load_half(0, part_.high); return;
    case kLoadLow:
    case kLoadLow2: load_half(part_.high, part_.low); return;
    case kLoadSignature: data_.load(signature_); return;
    default:
      running_ = true;
      started_ns_ = now;
      return;
  }
}

// Duration always passes, as the rule's upper limit is width + 1; only the voltages are tested, as
// they stand when the pulse ends. Vop and VHH are both tested before the results are joined, so
// that each can report its own breach. Code 14 asks for 12000 mV on Vop and 11737 mV on VHH,
// giving windows of 11700 to 12300 and 11437 to 12037 mV.
bool IspChip::high_voltage_ok(Socket& s, std::uint64_t now, std::uint64_t width) {
  if (!needs_high_voltage()) return true;
  const int viep = part_.codes.viep;
  const PulseRule vop{"programming (Vop)", 0, width + 1, vop_mv(viep) - kTolerance, vop_mv(viep) + kTolerance};
  const PulseRule vhh{"programming (VHH)", 0, width + 1, vhh_mv(viep) - kTolerance, vhh_mv(viep) + kTolerance};
  const bool vop_ok = rules_.pulse(now, vop, kVopRule, width, s.level_mv(wiring_.vop), s.level_mv(wiring_.vop));
  const bool vhh_ok = rules_.pulse(now, vhh, kVhhRule, width, s.level_mv(wiring_.vhh), s.level_mv(wiring_.vhh));
  return vop_ok && vhh_ok;
}

void IspChip::finish(Socket& s, std::uint64_t now) {
  if (!running_) return;
  running_ = false;
  const std::uint64_t width = now - started_ns_;
  const IspSignatureCodes& c = part_.codes;
  // Only a pLSI whose select code is 0 follows the coded times. They come from part_.codes, not
  // from signature_, so reprogramming the signature bits does not move the windows.
  const bool coded_times = part_.high_voltage && c.program_select == 0x00;
  const PulseRule erase = coded_times ? coded("bulk erase", c.erase < kEraseUs.size() ? kEraseUs[c.erase] : 0)
                                      : PulseRule{"bulk erase", 100 * kMs, 800 * kMs, 0, 0};
  const PulseRule program =
      coded_times ? coded("programming", c.program < kProgramUs.size() ? kProgramUs[c.program] : 0)
                  : PulseRule{"programming", 40 * kMs, 200 * kMs, 0, 0};
  // The width is tested first, against rule 2 with its voltages left at 0, then the high voltages
  // if asked for. A pulse that fails adds nothing to pulse_ns_ and leaves the arrays as they were.
  const auto pulse = [&](const PulseRule& rule, bool high_voltage) {
    if (!rules_.pulse(now, rule, 2, width, 0, 0)) return false;
    if (high_voltage && !high_voltage_ok(s, now, width)) return false;
    pulse_ns_ += width;
    return true;
  };
  const bool bulk = command_ == kBulkErasePlsi || (!part_.high_voltage && command_ == kErase16);
  if (bulk) {
    if (!pulse(erase, true)) return;
    ++erase_pulses_;
    // Lifts the security together with the fuses but leaves signature_ alone.
    std::fill(fuses_.begin(), fuses_.end(), true);
    secured_ = false;
    return;
  }
  switch (command_) {
    case kProgramHigh:
    case kProgramLow:
    case kSecurity:
      if (!pulse(program, true)) return;
      ++program_pulses_;
      if (command_ == kSecurity) secured_ = true;
      else if (command_ == kProgramHigh) program_half(0, part_.high);
      else program_half(part_.high, part_.low);
      return;
    case kErase16:  // the pLSI's UES erase
      if (!pulse({"UES erase", 100 * kMs, 800 * kMs, 0, 0}, false)) return;
      ++erase_pulses_;
      std::fill(signature_.begin(), signature_.end(), true);
      return;
    case kProgramUes: {
      if (!pulse({"UES programming", 40 * kMs, 200 * kMs, 0, 0}, false)) return;
      ++ues_pulses_;
      if (part_.ues_fails) return;
      // A pLSI can only clear signature bits, so it needs the signature erase to regain ones; an
      // ispLSI overwrites them.
      const std::vector<bool> bits = data_.last(part_.signature_bits);
      for (std::size_t i = 0; i < signature_.size(); ++i)
        signature_[i] = part_.high_voltage ? signature_[i] && bits[i] : bits[i];
      return;
    }
    default: return;
  }
}

void IspChip::clock(Socket& s, std::uint64_t now, bool mode, bool sdi) {
  ++clocks_;
  if (mode) {
    // finish comes first because it still needs command_, which entering Shift clears. This edge
    // also fixes the width of the pulse.
    if (state_ == State::Execute) finish(s, now);
    if (!sdi) {
      state_ = State::Id;
      id_shift_ = part_.identification;
      return;
    }
    state_ = state_ == State::Shift ? State::Execute : State::Shift;
    if (state_ == State::Shift) command_ = 0;
    return;
  }
  switch (state_) {
    case State::Id: id_shift_ = std::uint8_t(id_shift_ >> 1 | 0x80); return;
    // Lowest bit first, over five clocks: 1, 1, 1, 0, 0 gives 16, 24, 28, 14, 7, the code of
    // kProgramHigh.
    case State::Shift: command_ = std::uint8_t((command_ >> 1 | (sdi ? 0x10 : 0)) & 0x1F); return;
    case State::Execute:
      if (command_ == kAddressShift) {
        row_register_.clock(false, sdi);
        row_register_.clock(true, sdi);
      } else if (command_ == kDataShift) {
        data_.clock(false, sdi);
        data_.clock(true, sdi);
      } else if (!running_) {
        start(now);
      }
      return;
  }
}

void IspChip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void IspChip::latch_changed(Socket& s, std::uint8_t) {
  const std::uint64_t now = s.now_ns();
  const int supply = s.voltage(wiring_.vcc).vcc_mv;
  const std::uint64_t others =
      latch::kAllPins & ~(latch::pin_bit(wiring_.vop) | latch::pin_bit(wiring_.vhh) | latch::pin_bit(wiring_.vcc));
  int logic = s.programmer_levels() & others ? kTtlHighMv : 0;
  if (s.vcc_pins() & others) logic = std::max(logic, s.vcc_mv());
  if (s.vop_pins() & others) logic = std::max(logic, s.vop_mv());
  if (s.vhh_pins() & others) logic = std::max(logic, s.vhh_mv());
  const int levels[] = {s.level_mv(wiring_.vop), s.level_mv(wiring_.vhh), logic};
  rules_.check(now, supply, levels);
  forward(s);
  const ShiftPins out{wiring_.sdi, wiring_.sclk, wiring_.sdo};
  const bool was_powered = powered_;
  powered_ = rules_.supply_in_window();
  const bool sclk = s.programmer_high(wiring_.sclk);
  const bool rising = sclk && !sclk_;
  // Tracked without power too, so a clock line already high when the supply arrives does not count
  // as an edge.
  sclk_ = sclk;
  if (!powered_) {
    // A lost supply abandons a running pulse without finish. The arrays, registers and security
    // flag keep their values.
    if (was_powered) {
      state_ = State::Id;
      running_ = false;
      id_shift_ = part_.identification;
    }
    drive_out(s, out, std::nullopt);
    return;
  }
  if (rising) clock(s, now, s.programmer_high(wiring_.mode), s.programmer_high(wiring_.sdi));
  forward(s);
  drive_out(s, out, state_ == State::Id ? bool(id_shift_ & 1) : data_.out());
}

std::unique_ptr<IspChip> make_isp(std::string_view description, const IspWiring& wiring, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  std::optional<IspPart> part = isp_part(d->model);
  if (!part) {
    error = "no pLSI or ispLSI model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<IspChip>(*part, wiring);
  const PartDescription* described = blank_or_programmed(*d, part->programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  if (!apply_faults(p.faults, {id_in(part->identification, 0xFF), cells_in(part->stuck), {}, {},
                                flag_in(part->secured)},
                    error))
    return nullptr;
  struct Field {
    const char* key;
    std::uint8_t IspSignatureCodes::*code;
    int radix;
  };
  constexpr Field kFields[] = {
      {"select", &IspSignatureCodes::program_select, 16}, {"algo", &IspSignatureCodes::algorithm, 10},
      {"devid", &IspSignatureCodes::device_id, 16},       {"mfr", &IspSignatureCodes::manufacturer, 16},
      {"verify", &IspSignatureCodes::verify, 10},         {"erase", &IspSignatureCodes::erase, 10},
      {"program", &IspSignatureCodes::program, 10},       {"viep", &IspSignatureCodes::viep, 10},
      {"viev", &IspSignatureCodes::viev, 10},
  };
  for (const auto& [key, value] : p.flags) {
    if (key == "uesfail" && value.empty()) {
      part->ues_fails = true;
      continue;
    }
    const Field* field = nullptr;
    for (const Field& f : kFields)
      if (key == f.key) field = &f;
    const std::optional<long> number = field ? parse_number(value, field->radix) : std::nullopt;
    if (!number || *number < 0 || *number > 0xFF) {
      error = "unknown flag " + key + (value.empty() ? "" : "=" + value);
      return nullptr;
    }
    part->codes.*(field->code) = std::uint8_t(*number);
  }
  return std::make_unique<IspChip>(*part, wiring);
}

}  // namespace sim::chips
