/*
 * Simulates programmable logic parts with fuse links in a socket, turning pin levels into blow and
 * sense operations on a map of links. A table of forms supplies geometry, codes, pins and voltage
 * windows, and one handler per scheme interprets the levels. A change of levels goes through
 * latch_changed, which checks the electrical rules, runs the handler and then passes new breaches
 * to the socket. Links are numbered term * lines + line; in the handlers -1 is the security link
 * and -2 an address without a link. The functions at the end build parts from a model name or a
 * description with faults.
 */
#include "sim/chips/pld/fuse_link.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

// A part's pins, codes and windows.
struct FuseLinkForm {
  const char* model;
  FuseLinkScheme scheme;
  int terms, lines;                  // product terms x input lines
  // Empty for the TICPAL form, whose handler reads its address from fixed pins.
  std::vector<int> row_pins, column_pins;  // address bit i on pins[i]
  std::vector<int> row_codes, column_codes;  // the code of term / line i; empty: the index itself
  int security_row, security_column;  // the codes of the security link
  std::vector<int> supply_pins;       // empty: the adaptor feeds VCC from the VCC supply
  SupplyRule supply;
  int vop_pin, vop_min_mv, vop_max_mv;
  int vhh_pin, vhh_min_mv, vhh_max_mv;  // vhh_min_mv 0: no VHH window for a blow
  // The minimum also serves blow() as the least width that counts towards blowing a link, unless
  // the faults set their own.
  std::uint64_t pulse_min_ns, pulse_max_ns;
  PowerOrder order;
  std::vector<PinRule> pins;          // rule 0 the Vop pin, rule 1 the VHH pin, then the rest
};

namespace {

using latch::pin_bit;

constexpr int kLogicRule = 2;

// Term i answers to the i-th code that is left after the gaps, so 76 codes less 3 give the form's
// 73 terms. Term 8 has code 0x09, because 0x08 is skipped.
std::vector<int> phd_row_codes() {
  std::vector<int> codes;
  for (int c = 0x00; c <= 0x4B; ++c)
    if (c != 0x08 && c != 0x26 && c != 0x2D) codes.push_back(c);
  return codes;
}

const std::vector<int> kPhdColumns{
    0x41, 0x40, 0x45, 0x44, 0x3D, 0x3C, 0x49, 0x48, 0x39, 0x38, 0x4D, 0x4C, 0x35, 0x34, 0x51, 0x50,
    0x31, 0x30, 0x55, 0x54, 0x2D, 0x2C, 0x59, 0x58, 0x29, 0x28, 0x5D, 0x5C, 0x25, 0x24, 0x5E, 0x5F,
    0x21, 0x20, 0x5A, 0x5B, 0x1D, 0x1C, 0x56, 0x57, 0x19, 0x18, 0x52, 0x53, 0x15, 0x14, 0x4E, 0x4F,
    0x11, 0x10, 0x4A, 0x4B, 0x0D, 0x0C, 0x46, 0x47, 0x09, 0x08, 0x42, 0x43, 0x05, 0x04, 0x3E, 0x3F,
    0x01, 0x00, 0x3A, 0x3B, 0x02, 0x03, 0x36, 0x37, 0x06, 0x07, 0x32, 0x33, 0x0A, 0x0B, 0x2E, 0x2F,
    0x0E, 0x0F, 0x2A, 0x2B, 0x12, 0x13, 0x26, 0x27, 0x16, 0x17, 0x22, 0x23, 0x1A, 0x1B, 0x1E, 0x1F};

// PHD48N22 pins.
constexpr int kPhdVop = 9, kPhdPulseEnable = 10, kPhdSense = 13, kPhdMode = 17, kPhdStrobe = 21, kPhdVhh = 31;
constexpr std::uint64_t kPhdBlowNs = 10'000;  // the driver's strobe of 10 us
// NS PAL pins.
constexpr int kNsTrigger = 1, kNsVop = 21, kNsSense = 22, kNsVhh = 32;
// Entry i pairs with entry i of kNsAttemptNs, so both arrays must keep the same order and length.
constexpr std::array<int, 4> kNsAttempts{2, 3, 4, 5};
// The adaptor's pulse on the trigger's edge: as long as the attempt line selects.
constexpr std::array<std::uint64_t, 4> kNsAttemptNs{1'000'000, 1'300'000, 1'600'000, 1'900'000};
// TICPAL pins.
constexpr int kTicSense = 11, kTicBlow = 21, kTicVhh = 30, kTicFirstData = 22;
// A weak link senses blown from this VHH on: at the base level (code 84, 4.93 V), not at
// verify pass 2's margin level (code 75, 4.40 V).
constexpr int kTicWeakMv = 4650;
constexpr int kTicSecurityLine = 20;
constexpr std::uint64_t kTicSecurityMinNs = 50'000'000, kTicSecurityMaxNs = 100'000'000;
// The algorithm's blow pulse of 1.0 ms; the extra pulse after a link that blew on pulse
// a + 1 is 1.0 ms and 3a rounds of 1.9 ms.
constexpr std::uint64_t kTicBlowNs = 1'000'000, kTicRoundNs = 1'900'000;

std::vector<FuseLinkForm> make_forms() {
  std::vector<FuseLinkForm> forms;
  forms.push_back({"phd48n22", FuseLinkScheme::Phd48n22, 73, 96, {1, 2, 3, 4, 5, 6, 7},
                   {33, 34, 35, 36, 37, 38, 39}, phd_row_codes(), kPhdColumns, 0x50, 0x65, {},
                   {"VCC (adaptor supply)", 4500, 5500, 7000}, kPhdVop, 14700, 15700, kPhdVhh, 8250, 9250,
                   10'000, prescribed_pulse("blow", 10'000, kPhdBlowNs).max_ns, {50'000, 100'000},
                   {{"Vop (socket pin 9)", 16000, 10000}, {"VHH (socket pin 31)", 10000, 0}, {"logic", 7000, 0}}});
  // Security row 65 lies above the 64 terms, so it can't collide with a link, and the seven row
  // pins can still carry it. The same form serves the next model with 40 lines in place of 32.
  FuseLinkForm ns{"pal16l8d", FuseLinkScheme::NsPal, 64, 32, {12, 13, 29, 28, 27, 26, 25},
                  {14, 15, 16, 17, 18, 19}, {}, {}, 65, 0, {40, 30},
                  {"VCC (socket pins 40, 30)", 4500, 6000, 7000}, kNsVop, 10500, 11500, kNsVhh, 11200, 12300,
                  900'000, 5'000'000, {1'000'000, 100'000},
                  {{"Vop (socket pin 21)", 12000, 10000}, {"VHH (socket pin 32)", 12500, 10000}, {"logic", 7000, 0}}};
  forms.push_back(ns);
  ns.model = "pal20l8d";
  ns.lines = 40;
  forms.push_back(ns);
  // The sense pin stands in the VHH field here; check_rules replaces both pin masks for this
  // scheme, so that pins 21 and 11 share the Vop rule and pin 30 gets the VHH rule.
  forms.push_back({"ticpal16l8", FuseLinkScheme::Ticpal, 64, 32, {}, {}, {}, {}, 0, 0, {32},
                   {"VCC (socket pin 32)", 4500, 5500, 7000}, kTicBlow, 12500, 13500, kTicSense, 0, 0, 900'000,
                   150'000'000, {1'000'000, 0},
                   {{"Vop (socket pins 21, 11)", 14000, 10000}, {"VHH (socket pin 30)", 8000, 0}, {"logic", 7000, 0}}});
  return forms;
}

// The table is built on the first call and not changed afterwards, so pointers and references to
// its forms stay valid while parts use them.
const std::vector<FuseLinkForm>& forms() {
  static const std::vector<FuseLinkForm> kForms = make_forms();
  return kForms;
}

PartRules rules_of(const FuseLinkForm& f) {
  PartRules r;
  r.supply = f.supply;
  r.pins = f.pins;
  r.order = f.order;
  return r;
}

// Bit i of the result comes from pins[i], so the order of the list is the bit order. With the NS
// row pins, 12 and 29 high give 1 + 4 = row 5.
int field(const SocketLevels& l, const std::vector<int>& pins) {
  int v = 0;
  for (std::size_t i = 0; i < pins.size(); ++i)
    if (l.high(pins[i])) v |= 1 << i;
  return v;
}

// Returns -1 for a code that belongs to no term or line, which callers must test before computing
// a link number.
int index_of(const std::vector<int>& codes, int code, int count) {
  if (codes.empty()) return code < count ? code : -1;
  const auto it = std::find(codes.begin(), codes.end(), code);
  return it == codes.end() ? -1 : int(it - codes.begin());
}

// A pin that isn't switched to VHH yields 0 mV, so comparing with a minimum also tests whether the
// voltage is applied at all. vop_on does the same for Vop.
int vhh_on(const SocketLevels& l, int pin) { return l.vhh & pin_bit(pin) ? l.vhh_mv : 0; }
int vop_on(const SocketLevels& l, int pin) { return l.vop & pin_bit(pin) ? l.vop_mv : 0; }

bool in(int mv, int lo, int hi) { return mv >= lo && mv <= hi; }

}  // namespace

const FuseLinkForm* fuse_link_form(std::string_view model) {
  for (const FuseLinkForm& f : forms())
    if (model == f.model) return &f;
  return nullptr;
}

// Members are initialized in their order of declaration, and blown_ and secured_ read faults_
// after the argument was moved into it, so faults_ has to be declared before them.
FuseLinkPart::FuseLinkPart(const FuseLinkForm& form, FuseLinkFaults faults)
    : form_(form),
      faults_(std::move(faults)),
      rules_(rules_of(form)),
      blown_(std::size_t(form.terms * form.lines), faults_.programmed),
      pulses_(std::size_t(form.terms * form.lines), 0),
      secured_(faults_.secured) {}

int FuseLinkPart::fuse_count() const { return form_.terms * form_.lines; }
FuseLinkScheme FuseLinkPart::scheme() const { return form_.scheme; }

// The rules see the new levels first because the handlers ask rules_ about the supply window.
// Breaches are forwarded last, so those raised by the handler's pulse checks reach the socket in
// the same call.
void FuseLinkPart::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  check_rules(l, now);
  switch (form_.scheme) {
    case FuseLinkScheme::Phd48n22: phd(socket, l, now); break;
    case FuseLinkScheme::NsPal: ns(socket, l, now); break;
    case FuseLinkScheme::Ticpal: tic(socket, l, now); break;
  }
  forward_breaches(socket);
}

void FuseLinkPart::check_rules(const SocketLevels& l, std::uint64_t now) {
  int supply = l.vcc_mv;
  if (!form_.supply_pins.empty()) {
    supply = 0;
    // The highest supply pin counts: one pin at VCC is enough even if another is off.
    for (int p : form_.supply_pins) supply = std::max(supply, l.vcc_on(p));
  }
  std::uint64_t vop_pins = pin_bit(form_.vop_pin), vhh_pins = pin_bit(form_.vhh_pin);
  if (form_.scheme == FuseLinkScheme::Ticpal) {
    vop_pins = pin_bit(kTicBlow) | pin_bit(kTicSense);
    vhh_pins = pin_bit(kTicVhh);
  }
  // Whatever is neither Vop, VHH nor supply is held to the logic limit; leaving out the supply
  // pins keeps VCC under its own rule.
  std::uint64_t logic = latch::kAllPins & ~(vop_pins | vhh_pins);
  for (int p : form_.supply_pins) logic &= ~pin_bit(p);
  // The order must match the pins list of the form: Vop, VHH, logic.
  const int levels[] = {l.max_mv(vop_pins), l.max_mv(vhh_pins), l.max_mv(logic)};
  rules_.check(now, supply, levels);
  (void)kLogicRule;
}

// A secured part reads as blown everywhere, whatever the links hold. A weak blown link reads
// intact below kTicWeakMv; the PHD handler senses only from 8250 mV up, so there weakness makes no
// difference.
bool FuseLinkPart::reads_blown(int fuse, int vhh_mv) const {
  if (secured_) return true;
  if (!blown_[std::size_t(fuse)]) return false;
  const bool weak = std::find(faults_.weak.begin(), faults_.weak.end(), fuse) != faults_.weak.end();
  return !weak || vhh_mv >= kTicWeakMv;
}

// Callers filter out -2 first, because every negative number secures the part here. The log also
// keeps pulses that are too short to have an effect.
void FuseLinkPart::blow(int fuse, std::uint64_t width_ns) {
  log_.push_back({fuse, width_ns});
  if (fuse < 0) {
    secured_ = true;
    return;
  }
  const std::uint64_t needed = faults_.pulse_ns ? faults_.pulse_ns : form_.pulse_min_ns;
  if (width_ns < needed) return;
  auto& n = pulses_[std::size_t(fuse)];
  // Stuck links count their pulses too but never blow. A slow link needs one more than the others:
  // with pulses=2 it blows on the third pulse of sufficient width.
  ++n;
  const auto listed = [fuse](const std::vector<int>& v) { return std::find(v.begin(), v.end(), fuse) != v.end(); };
  if (listed(faults_.stuck)) return;
  if (n >= faults_.pulses + (listed(faults_.slow) ? 1 : 0)) blown_[std::size_t(fuse)] = true;
}

// Row and column codes on their pins; strobe low with pin 17 high and pin 10 high a blow
// pulse, with pin 17 low a sense.
void FuseLinkPart::phd(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const bool powered = rules_.supply_in_window();
  const int row_code = field(l, form_.row_pins), column_code = field(l, form_.column_pins);
  const int term = index_of(form_.row_codes, row_code, form_.terms);
  const int line = index_of(form_.column_codes, column_code, form_.lines);
  int fuse = term >= 0 && line >= 0 ? term * form_.lines + line : -2;
  // Tested after the lookup, because the security codes are in neither code list and would
  // otherwise leave -2.
  if (row_code == form_.security_row && column_code == form_.security_column) fuse = -1;
  const int vhh = vhh_on(l, kPhdVhh), vop = vop_on(l, kPhdVop);
  const bool strobe = !l.high(kPhdStrobe);
  const bool enabled = powered && vhh >= form_.vhh_min_mv;

  // The change that ends a pulse is included in its extremes. Taking Vop away in the same change
  // as the strobe therefore records a minimum of 0 mV.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vop);
    pulse_->max_mv = std::max(pulse_->max_mv, vop);
  }
  if (strobe && !pulse_ && enabled && l.high(kPhdMode) && l.high(kPhdPulseEnable)) {
    // The link is fixed at the start of the pulse; later address changes don't move the pulse to
    // another link.
    pulse_ = Pulse{now, fuse, {}, vop, vop};
  } else if (pulse_ && (!strobe || !enabled)) {
    const Pulse p = *pulse_;
    pulse_.reset();
    const PulseRule rule{"blow", form_.pulse_min_ns, form_.pulse_max_ns, form_.vop_min_mv, form_.vop_max_mv};
    const bool ok = in(vhh, form_.vhh_min_mv, form_.vhh_max_mv) || !enabled;
    // A strobe whose Vop never came within 1 V of the window, here 13700 mV, is dropped before the
    // pulse rule sees it. For -2 the rule is still applied, but nothing blows.
    if (p.max_mv >= form_.vop_min_mv - 1000 && rules_.pulse(now, rule, 0, now - p.start_ns, p.min_mv, p.max_mv) &&
        ok && p.fuse != -2)
      blow(p.fuse, now - p.start_ns);
  }
  const bool sense = strobe && enabled && !l.high(kPhdMode);
  count_sense(sense && fuse >= 0, fuse);
  // An intact link pulls the sense pin low and a blown one leaves it released. This runs after the
  // blow logic, so it shows the state after a pulse that has just ended.
  if (sense && fuse >= 0 && !reads_blown(fuse, vhh))
    socket.drive_pin(kPhdSense, false);
  else
    socket.release(pin_bit(kPhdSense));
}

// Row and column on their pins; Vop on pin 21 senses on pin 22; a rising edge of pin 1
// ends a pulse that began when one attempt line went high.
void FuseLinkPart::ns(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const bool powered = rules_.supply_in_window();
  const int row = field(l, form_.row_pins), column = field(l, form_.column_pins);
  int fuse = row < form_.terms && column < form_.lines ? row * form_.lines + column : -2;
  if (row == form_.security_row && column == form_.security_column) fuse = -1;
  const int vop = vop_on(l, kNsVop), vhh = vhh_on(l, kNsVhh);

  int attempts = 0;
  for (std::size_t i = 0; i < kNsAttempts.size(); ++i)
    if (l.high(kNsAttempts[i])) attempts |= 1 << i;
  const bool trigger = l.high(kNsTrigger);
  // Requires exactly one attempt line; none or several make the edge do nothing.
  if (trigger && !trigger_high_ && powered && std::has_single_bit(unsigned(attempts)) &&
      vhh >= form_.vhh_min_mv) {
    const PulseRule rule{"blow", form_.pulse_min_ns, form_.pulse_max_ns, form_.vhh_min_mv, form_.vhh_max_mv};
    // The width comes from the table and not from elapsed time. If only pin 4 is high, attempts is
    // 4, the index is 2 and the pulse lasts 1.6 ms.
    const std::uint64_t width = kNsAttemptNs[std::size_t(std::countr_zero(unsigned(attempts)))];
    // Here VHH is the pulse level, hence pin rule 1, and Vop must merely be in its window. The
    // pulse rule comes first, so it judges the pulse even when Vop or the address is wrong.
    if (rules_.pulse(now, rule, 1, width, vhh, vhh) && in(vop, form_.vop_min_mv, form_.vop_max_mv) && fuse != -2)
      blow(fuse, width);
  }
  // Updated on every pass, also when the edge was ignored, so a trigger already high can't fire
  // later when the supply or VHH arrives.
  trigger_high_ = trigger;

  const bool sense = powered && in(vop, form_.vop_min_mv, form_.vop_max_mv) && fuse >= 0;
  count_sense(sense, fuse);
  if (sense && !reads_blown(fuse, vhh))
    socket.drive_pin(kNsSense, false);
  else
    socket.release(pin_bit(kNsSense));
}

// Vop on pin 21 blows the links whose output is selected and driven, for as long as
// they are; Vop on pin 11 shows the blown links of the line and term on the data pins.
void FuseLinkPart::tic(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const bool powered = rules_.supply_in_window();
  const int line = (l.high(15) ? 1 : 0) | (l.high(16) ? 2 : 0) | (l.high(17) ? 4 : 0) | (l.high(18) ? 8 : 0) |
                   (l.high(19) ? 16 : 0);
  const int term = (l.high(12) ? 1 : 0) | (l.high(13) ? 2 : 0) | (l.high(14) ? 4 : 0);
  const int blow_mv = vop_on(l, kTicBlow), sense_mv = vop_on(l, kTicSense), vhh = vhh_on(l, kTicVhh);
  // The threshold is 1 V below the window, so a Vop that is somewhat low still starts a pulse and
  // is then judged by the pulse rule.
  const bool blowing = powered && blow_mv >= form_.vop_min_mv - 1000;
  const bool sense_on = powered && sense_mv >= form_.vop_min_mv - 1000;

  const bool both = blowing && sense_on;
  if (both && !security_) security_ = Pulse{now, line == kTicSecurityLine ? -1 : -2, {}, blow_mv, blow_mv};
  if (security_ && !both) {
    const Pulse p = *security_;
    security_.reset();
    const PulseRule rule{"security", kTicSecurityMinNs, kTicSecurityMaxNs, form_.vop_min_mv, form_.vop_max_mv};
    if (rules_.pulse(now, rule, 0, now - p.start_ns, p.min_mv, p.max_mv) && p.fuse == -1) blow(-1, now - p.start_ns);
  }

  std::vector<int> driven;
  if (blowing && !sense_on)
    for (int k = 0; k < 8; ++k)
      if (!l.high(8 - k) && l.high(kTicFirstData + 7 - k)) driven.push_back(line + 32 * term + 256 * k);
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, blow_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, blow_mv);
  }
  // Any change in the set of links, including a new address or Vop on pin 11, ends the running
  // pulse for its whole group. The links are collected in ascending k, so comparing the vectors
  // compares the sets.
  if (pulse_ && pulse_->fuses != driven) {
    const Pulse p = *pulse_;
    pulse_.reset();
    // The rule is worked out before blow() raises the pulse counts, since its width depends on the
    // pulses taken before this one.
    if (rules_.pulse(now, tic_blow_rule(p.fuses), 0, now - p.start_ns, p.min_mv, p.max_mv))
      for (int f : p.fuses) blow(f, now - p.start_ns);
  }
  if (!pulse_ && !driven.empty()) pulse_ = Pulse{now, 0, driven, blow_mv, blow_mv};

  const bool sense = sense_on && !blowing;
  count_sense(sense, line + 32 * term);
  std::uint64_t low = 0;
  // The polarity is opposite to the other two schemes: a blown link pulls its data pin low. One
  // sense reads eight links but counts once.
  if (sense)
    for (int k = 0; k < 8; ++k)
      if (reads_blown(line + 32 * term + 256 * k, vhh)) low |= pin_bit(kTicFirstData + 7 - k);
  std::uint64_t data = 0;
  for (int b = 0; b < 8; ++b) data |= pin_bit(kTicFirstData + b);
  socket.release(data & ~low);
  if (low) socket.drive(low, 0);
}

// A pulse on links that already blow is the extra pulse, as long as the pulses they took.
PulseRule FuseLinkPart::tic_blow_rule(const std::vector<int>& fuses) const {
  int taken = 0;
  bool extra = !fuses.empty();
  for (int f : fuses) {
    extra = extra && blown_[std::size_t(f)];
    taken = std::max(taken, pulses_[std::size_t(f)]);
  }
  // Links blown from the start have taken no pulses; clamping before the multiplication keeps the
  // unsigned product from wrapping and gives 1.0 ms.
  const std::uint64_t prescribed = kTicBlowNs + (extra ? 3 * std::uint64_t(std::max(taken - 1, 0)) * kTicRoundNs : 0);
  return prescribed_pulse("blow", form_.pulse_min_ns, prescribed, form_.vop_min_mv, form_.vop_max_mv);
}

// Counts a sense when it begins or when the address changes during it; holding the same address
// through other level changes adds nothing.
void FuseLinkPart::count_sense(bool sense, int address) {
  if (sense && (!sensing_ || address != sensed_address_)) ++senses_;
  sensing_ = sense;
  sensed_address_ = address;
}

void FuseLinkPart::forward_breaches(Socket& socket) {
  // forwarded_ persists between calls, so each breach is recorded once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

// Returns null for an unknown model, without an error text.
std::unique_ptr<FuseLinkPart> blank_fuse_link_part(std::string_view model) {
  const FuseLinkForm* form = fuse_link_form(model);
  return form ? std::make_unique<FuseLinkPart>(*form, FuseLinkFaults{}) : nullptr;
}

std::optional<FuseLinkFaults> link_faults(const ModelDescription& model, const LinkAt& fuse_of, std::string& error) {
  FuseLinkFaults faults;
  const PartDescription* d = blank_or_programmed(model, faults.programmed, error);
  if (!d) return std::nullopt;
  const auto add = [&](const std::vector<Cell>& cells, std::vector<int>& to) {
    for (const Cell& c : cells) {
      const auto f = fuse_of(c.row, c.bit);
      if (!f) {
        error = "no link at term " + std::to_string(c.row) + ", line " + std::to_string(c.bit);
        return false;
      }
      to.push_back(*f);
    }
    return true;
  };
  // The returned closures refer to add and to vectors in faults, so they must not outlive this
  // call.
  const auto links = [&add](std::vector<int>& to) {
    return [&add, &to](const Cell& c) { return add({c}, to); };
  };
  // A fuse-link part shows no identification.
  if (!apply_faults(d->faults, {{}, links(faults.stuck), links(faults.slow), pulse_ns_in(faults.pulse_ns),
                                 flag_in(faults.secured)},
                    error))
    return std::nullopt;
  for (const auto& [key, value] : d->flags) {
    if (key == "weak") {
      const auto dot = value.find('.');
      const auto t = parse_number(value.substr(0, dot), 10);
      const auto c = dot == std::string::npos ? std::nullopt : parse_number(value.substr(dot + 1), 10);
      if (!t || !c || !add({Cell{int(*t), int(*c)}}, faults.weak)) {
        // A message from add names the missing link and is kept. This relies on error being empty
        // on entry.
        if (error.empty()) error = "weak=TERM.LINE";
        return std::nullopt;
      }
    } else if (key == "pulses") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1 || *n > 100) {
        error = "pulses=K with K from 1 to 100";
        return std::nullopt;
      }
      faults.pulses = int(*n);
    } else {
      error = "unknown flag " + key;
      return std::nullopt;
    }
  }
  return faults;
}

std::unique_ptr<FuseLinkPart> make_fuse_link_part(std::string_view description, std::string& error) {
  // A bare model name gives a blank part without parsing; anything else must be a model
  // description.
  if (const FuseLinkForm* form = fuse_link_form(description)) return std::make_unique<FuseLinkPart>(*form, FuseLinkFaults{});
  const auto model = parse_model_description(description, error);
  if (!model) return nullptr;
  const FuseLinkForm* form = fuse_link_form(model->model);
  if (!form) {
    error = "not a fuse-link part: " + model->model;
    return nullptr;
  }
  const auto fuse_of = [form](int term, int line) -> std::optional<int> {
    if (term < 0 || term >= form->terms || line < 0 || line >= form->lines) return std::nullopt;
    return term * form->lines + line;
  };
  auto faults = link_faults(*model, fuse_of, error);
  if (!faults) return nullptr;
  return std::make_unique<FuseLinkPart>(*form, std::move(*faults));
}

}  // namespace sim::chips
