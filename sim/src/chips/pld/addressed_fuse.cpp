/*
 * Models fuse-link logic parts whose links are addressed by codes on the pins. A form for each
 * part maps pin codes to link numbers and holds its voltage rules; the forms are built once and
 * shared. When the levels move, latch_changed checks the rules and calls the handler of the part's
 * scheme, which finds the addressed link, times the Vop or VHH pulse through track and drives the
 * sense pins. A pulse that the rules accept ends in blow, which applies the described faults
 * before a link opens. The factories at the end choose the family from the model name.
 */
#include "sim/chips/pld/addressed_fuse.hpp"

#include <algorithm>
#include <array>

#include "sim/chips/pld/pml.hpp"
#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

// A part's address map, windows and rules.
struct AddressedForm {
  const char* model;
  AddressedScheme scheme;
  int fuses;                                 // the JEDEC map
  int row_width;                             // fuses of one array row (the map's TERM.LINE)
  int packed_from = 0, packed_width = 0;     // rows from here hold this many fuses, packed
  // Holds link numbers, or kSecurity for the security link. PLS100 leaves it empty because its
  // numbers are computed from the pins.
  std::unordered_map<std::uint32_t, int> cells;  // address key -> cell
  int cell_count = 0;                        // fuses, then fixed links
  // At -1 the part has no such separate pulse, and column_codes skips that path.
  int initoe = -1;                           // the PR(INIT)/OE link blown through pin 11
  int vop_min_mv = 0, vop_max_mv = 0;
  // When set, the security code also needs Vop on pin 6; otherwise the pulse reaches no link.
  bool security_needs_pin6 = false;
  PartRules rules;
};

namespace {

using latch::pin_bit;

// Both are negative, so a plain cell >= 0 test separates real links from the security link and
// from codes that address nothing.
constexpr int kSecurity = -1, kNone = -2;
constexpr int kVccPin = 32;
constexpr std::uint64_t kUs = 1'000, kMs = 1'000'000;

// Column-code parts' pins.
constexpr int kBlowPin = 9, kInitoePin = 11, kSensePin = 12, kSecurityVopPin = 6;
constexpr std::array<int, 8> kTermPins{33, 34, 35, 36, 37, 38, 39, 40};
constexpr std::array<int, 8> kColumnPins{1, 2, 3, 4, 5, 6, 7, 8};
// PLC415 pins.
constexpr int kPlcStrobe = 1, kPlcVhh = 9, kPlcShow = 39;
constexpr std::array<int, 8> kPlcData{12, 24, 23, 22, 21, 19, 18, 17};
// PLHS473 pins.
constexpr int kPhStrobe = 1, kPhVop = 5, kPhSecurityVop = 7, kPhSense = 28;
constexpr std::array<int, 8> kPhTermPins{9, 10, 11, 12, 13, 14, 15, 16};
// PLS100 pins.
constexpr int kP100Vcc = 34, kP100Enable = 1, kP100Pulse = 5, kP100ReadA = 5, kP100ReadB = 6, kP100AndOut = 24;
constexpr int kP100FirstOutput = 17;
constexpr std::array<int, 16> kP100Inputs{9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29, 30, 31, 7};
// The array takes 48 * 40 = 1920 links, so the eight polarity links follow it as 1920 to 1927.
constexpr int kP100Terms = 48, kP100Width = 40, kP100Polarity = 1920;

constexpr int kProgrammingMv = 8000;  // a pin at this level or more is held high-voltage

// Packs the codes into separate bytes, so each of b and c must stay below 256 to avoid running
// into its neighbour. key(1, 2, 3) is 0x010203.
std::uint32_t key(int a, int b, int c = 0) { return std::uint32_t(a) << 16 | std::uint32_t(b) << 8 | std::uint32_t(c); }

int vhh_on(const SocketLevels& l, int pin) { return l.vhh & pin_bit(pin) ? l.vhh_mv : 0; }
int vop_on(const SocketLevels& l, int pin) { return l.vop & pin_bit(pin) ? l.vop_mv : 0; }
bool in(int mv, int lo, int hi) { return mv >= lo && mv <= hi; }

template <std::size_t N>
int field(const SocketLevels& l, const std::array<int, N>& pins, std::size_t bits = N) {
  int v = 0;
  for (std::size_t i = 0; i < bits; ++i)
    if (l.high(pins[i])) v |= 1 << i;
  return v;
}

std::uint64_t pins_of(std::initializer_list<int> pins) {
  std::uint64_t m = 0;
  for (int p : pins) m |= pin_bit(p);
  return m;
}

// The column codes of the PLUS parts' tables (the last entries: option, security and
// security-verify columns).
const std::vector<int> kPlus105Columns{
    47, 46, 43, 42, 39, 38, 19, 18, 15, 14, 11, 10, 3,  2,  7,  6,  1,  0,  5,  4,  9,  8,  13, 12, 17, 16,
    37, 36, 41, 40, 44, 45, 20, 21, 24, 25, 28, 29, 32, 33, 34, 35, 30, 31, 49, 66, 64, 65, 68, 69, 72, 73,
    76, 77, 82, 83, 78, 79, 80, 81, 90, 91, 94, 95, 96, 97, 92, 93, 88, 89, 86, 87, 84, 85, 100, 52, 50};
const std::vector<int> kPlus405Columns{
    47,  46,  43,  42,  39,  38,  19,  18,  15,  14,  11,  10,  3,   2,   7,   6,   1,   0,   5,   4,
    9,   8,   13,  12,  17,  16,  37,  36,  41,  40,  44,  45,  20,  21,  24,  25,  28,  29,  32,  33,
    34,  35,  30,  31,  26,  27,  22,  23,  48,  49,  66,  67,  64,  65,  68,  69,  72,  73,  76,  77,
    82,  83,  78,  79,  74,  75,  70,  71,  80,  81,  90,  91,  94,  95,  96,  97,  92,  93,  88,  89,
    86,  87,  84,  85,  98,  100, 128, 129, 130, 131, 132, 133, 134, 135, 118, 119, 116, 117, 114, 115,
    112, 113, 136, 137, 138, 139, 140, 141, 142, 143, 126, 127, 124, 125, 122, 123, 120, 121, 52,  53};

struct FormBuilder {
  AddressedForm f;
  // emplace keeps the first entry for a repeated key, so a later duplicate would be ignored
  // silently.
  void cell(std::uint32_t k, int c) { f.cells.emplace(k, c); }
  // Hands out the next number after the fuses, so cell_count must already equal the fuse count
  // when this is first called.
  int fixed() { return f.cell_count++; }
};

PartRules column_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 32)", 4500, 9250, 10000};
  // The last entry of every form's pin rules stands for all pins not named before it;
  // latch_changed relies on that position.
  r.pins = {{"Vop (socket pins 9, 11, 6)", 19000, 9000}, {"logic", 7000, 0}};
  return r;
}

AddressedForm pls105_form(const char* model, int vop_min, int vop_max) {
  FormBuilder b{{model, AddressedScheme::ColumnCodesA, 3553, 74}};
  // A row's 74 fuses are split over three column ranges: codes 64 to 108 for the first 45, code 28
  // for the next, and codes 0 to 27 for the rest. Term 1 with column code 2 is j = 3, fuse 74 + 45
  // + 3 = 122.
  for (int r = 0; r < 48; ++r) {
    for (int k = 0; k < 45; ++k) b.cell(key(r, 64 + k), r * 74 + k);
    b.cell(key(r, 28), r * 74 + 45);
    for (int j = 1; j <= 28; ++j) b.cell(key(r, j - 1), r * 74 + 45 + j);
  }
  b.f.cell_count = 3553;
  // The last fuse, 48 * 74 = 3552, has no term and column code here; its own pulse on pin 11 blows
  // it.
  b.f.initoe = 3552;
  b.f.vop_min_mv = vop_min;
  b.f.vop_max_mv = vop_max;
  b.f.rules = column_rules();
  return b.f;
}

struct PlusLayout {
  const char* model;
  // A reference, so the table must outlive the layout; the callers pass the constant tables above.
  const std::vector<int>& columns;
  int terms, width;
  int clk2_row, initoe_row, security_row, verify_row;
  bool pr;  // 32 P/R fuses
  std::vector<std::pair<int, std::vector<int>>> fixed;  // row code, column indices
};

// Both ends count: every_other(46, 72) gives 46, 48 and so on up to 72, which is 14 indices.
std::vector<int> every_other(int from, int to) {
  std::vector<int> v;
  for (int c = from; c <= to; c += 2) v.push_back(c);
  return v;
}

// Numbers the links in JEDEC order: the array, an optional clk2_row link, the initoe_row link,
// then the optional P/R links. With 64 terms of 84 the array ends at 5375, the two options are
// 5376 and 5377, and the 32 P/R links run from 5378 to 5409, so there are 5410 fuses.
AddressedForm plus_form(const PlusLayout& p) {
  FormBuilder b{{p.model, AddressedScheme::ColumnCodesB, 0, p.width}};
  // at() throws when a layout asks for an index outside its column table, so a wrong width fails
  // while the forms are built.
  const auto col = [&](int index) { return p.columns.at(std::size_t(index)); };
  for (int r = 0; r < p.terms; ++r)
    for (int c = 0; c < p.width; ++c) b.cell(key(r, col(c)), r * p.width + c);
  int next = p.terms * p.width;
  if (p.clk2_row >= 0) b.cell(key(p.clk2_row, col(p.width)), next++);
  b.cell(key(p.initoe_row, col(p.width + (p.clk2_row >= 0 ? 1 : 0))), next++);
  // Groups of eight alternate between row codes 70 and 68. The + 2 skips the table entries of the
  // two option links, so this needs a layout that has clk2_row.
  if (p.pr)
    for (int k = 0; k < 32; ++k) b.cell(key(k % 16 < 8 ? 70 : 68, col(p.width + k + 2)), next++);
  // Must come before the fixed links, which are numbered from cell_count on and so stay outside
  // the JEDEC map.
  b.f.fuses = b.f.cell_count = next;
  for (const auto& [row, columns] : p.fixed)
    for (int c : columns) b.cell(key(row, col(c)), b.fixed());
  // The security column is the last but one in the table.
  b.cell(key(p.security_row, col(int(p.columns.size()) - 2)), kSecurity);
  b.f.vop_min_mv = 13800;
  b.f.vop_max_mv = 14800;
  b.f.rules = column_rules();
  (void)p.verify_row;
  return b.f;
}

// Select code, group and data bit of every PLC415 link.
AddressedForm plc415_form() {
  // 64 rows of 86 fuses are followed by rows of 52, which is what the last two values say.
  FormBuilder b{{"plc415", AddressedScheme::Plc415, 5751, 86, 64, 52}};
  std::vector<int> col(52);
  // Spreads the 52 AND columns over the select codes 0 to 51: 16 and 17 first, then 51 down to 18,
  // then 15 down to 0.
  col[0] = 16, col[1] = 17;
  for (int i = 0; i < 34; ++i) col[std::size_t(2 + i)] = 51 - i;
  for (int i = 0; i < 16; ++i) col[std::size_t(36 + i)] = 15 - i;
  static constexpr int kOrGroup[34] = {13, 9,  10, 9,  11, 12, 10, 9,  11, 12, 10, 9,  11, 12, 10, 9, 11,
                                       12, 10, 9,  11, 12, 10, 9,  11, 12, 11, 10, 12, 13, 10, 9,  11, 12};
  static constexpr int kOrBit[34] = {7, 3, 4, 4, 4, 4, 5, 5, 5, 5, 1, 1, 1, 1, 0, 0, 0,
                                     0, 6, 6, 6, 6, 7, 7, 7, 7, 3, 3, 3, 3, 2, 2, 2, 2};
  static constexpr int kPrGroup[32] = {13, 9,  10, 11, 12, 13, 9,  10, 13, 12, 10, 9,  12, 11, 9,  13,
                                       11, 12, 13, 9,  10, 11, 12, 13, 10, 9,  12, 11, 9,  13, 11, 10};
  static constexpr int kPrBit[32] = {0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, 2, 2, 3, 2,
                                     2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0, 0, 1, 0, 1, 1};
  static constexpr int kFcsRow[7] = {123, 123, 123, 122, 122, 122, 122};
  static constexpr int kFcsGroup[7] = {10, 11, 12, 10, 9, 12, 11};
  static constexpr int kFcsBit[7] = {3, 3, 3, 0, 0, 0, 0};
  // Both formulas meet at row 64: 64 * 86 = 5504 and 52 * 64 + 2176 = 5504. Row 67 ends at 5711,
  // just before the P/R links at 5712.
  const auto row_start = [](int r) { return r < 64 ? r * 86 : 52 * r + 2176; };
  for (int r = 0; r < 68; ++r) {
    int group = 0, bit = 0;
    // Finds the group and data bit of each row's AND links. Rows 0 to 6 use bit 7 of groups 2 to
    // 8, and rows 7 to 63 fill groups 0 to 8 from bit 6 downwards. Row 20 gives 13 % 9 = 4 and 6 -
    // 13 / 9 = 5, so group 4, bit 5.
    if (r < 7) group = r + 2, bit = 7;
    else if (r < 64) group = (r - 7) % 9, bit = 6 - (r - 7) / 9;
    else if (r == 64) group = 1, bit = 7;
    else group = r - 60, bit = 0;
    for (int c = 0; c < 52; ++c) b.cell(key(col[std::size_t(c)], group, bit), row_start(r) + c);
  }
  for (int r = 0; r < 64; ++r)
    for (int j = 0; j < 34; ++j) b.cell(key(r + 56, kOrGroup[j], kOrBit[j]), r * 86 + 52 + j);
  for (int k = 0; k < 32; ++k) b.cell(key(122 + (k / 8) % 2, kPrGroup[k], kPrBit[k]), 5712 + k);
  for (int i = 0; i < 7; ++i) b.cell(key(kFcsRow[i], kFcsGroup[i], kFcsBit[i]), 5744 + i);
  b.cell(key(53, 0, 7), kSecurity);
  b.f.cell_count = 5751;
  b.f.rules.supply = {"VCC (socket pin 32)", 4500, 5500, 7000};
  b.f.rules.pins = {{"VHH (socket pin 9)", 14000, 10000}, {"logic", 7000, 0}};
  return b.f;
}

AddressedForm plhs473_form() {
  static constexpr int kColumns[73] = {16, 18, 20, 22, 24,  26,  28, 30,  80,  82,  84,  86,  88,  90,  92,
                                       94, 112, 114, 116, 118, 117, 119, 113, 115, 93, 95, 89, 91, 85, 87,
                                       81, 83, 29, 31, 25,  27,  21, 23,  17,  19,  33,  32,  35,  34,  37,
                                       36, 39, 38, 97, 96,  99,  98, 101, 100, 103, 102, 105, 104, 41,  40,
                                       43, 42, 15, 14, 13,  12,  12, 11,  10,  9,   8,   8,   13};
  FormBuilder b{{"plhs473", AddressedScheme::Plhs473, 1499, 62}};
  for (int t = 0; t < 24; ++t)
    for (int j = 0; j < 62; ++j) b.cell(key(t, kColumns[j]), t * 62 + j);
  // The eleven links after the 24 * 62 = 1488 array fuses. Column codes 12, 13 and 8 each occur
  // twice in this tail, and the term codes 24 and 28 keep them apart.
  for (int i = 0; i < 11; ++i) b.cell(key(i <= 3 || i == 9 ? 24 : 28, kColumns[62 + i]), 1488 + i);
  b.f.cell_count = 1499;
  b.f.rules.supply = {"VCC (socket pin 32)", 8200, 9200, 10000};
  b.f.rules.pins = {{"Vop (socket pins 5, 7)", 24000, 15000}, {"logic", 7000, 0}};
  return b.f;
}

AddressedForm pls100_form() {
  AddressedForm f{"pls100", AddressedScheme::Pls100, 1928, 40};
  f.cell_count = 1928;
  f.rules.supply = {"VCC (socket pins 34, 32)", 4500, 10500, 11000};
  f.rules.pins = {{"Vop (socket pins 1, 5, 7)", 19000, 12000},
                  {"outputs (socket pins 17-24)", 19000, 0},
                  {"inputs (socket pins 9-16, 25-31)", 11000, 0},
                  {"logic", 7000, 0}};
  return f;
}

std::vector<AddressedForm> make_forms() {
  std::vector<AddressedForm> forms;
  forms.push_back(pls105_form("pls105", 17000, 18000));
  // Same link map as the part before it; the Vop window is what differs.
  AddressedForm ti = pls105_form("tib82s105", 14500, 15500);
  forms.push_back(std::move(ti));
  forms.push_back(plus_form({"plus105", kPlus105Columns, 48, 74, -1, 53, 52, 72, false,
                             {{50, {45}}, {49, every_other(46, 72)}, {48, every_other(47, 73)}, {51, every_other(59, 73)}}}));
  AddressedForm plus405 = plus_form({"plus405", kPlus405Columns, 64, 84, 69, 72, 71, 65, true,
                                     {{66, {50, 51}}, {65, every_other(52, 82)}, {64, every_other(53, 83)},
                                      {67, every_other(69, 83)}}});
  plus405.security_needs_pin6 = true;
  forms.push_back(std::move(plus405));
  forms.push_back(plc415_form());
  forms.push_back(plhs473_form());
  forms.push_back(pls100_form());
  return forms;
}

// Built on the first call and never changed afterwards, so the pointers that addressed_form
// returns stay valid.
const std::vector<AddressedForm>& forms() {
  static const std::vector<AddressedForm> kForms = make_forms();
  return kForms;
}

// The pins that rule number `rule` of a form covers. The cases must follow the order of the form's
// rules.pins; the closing catch-all rule needs no entry.
std::uint64_t rule_pins(AddressedScheme s, int rule) {
  switch (s) {
    case AddressedScheme::ColumnCodesA:
    case AddressedScheme::ColumnCodesB: return rule == 0 ? pins_of({9, 11, 6}) : 0;
    case AddressedScheme::Plc415: return rule == 0 ? pin_bit(kPlcVhh) : 0;
    case AddressedScheme::Plhs473: return rule == 0 ? pins_of({5, 7}) : 0;
    case AddressedScheme::Pls100:
      if (rule == 0) return pins_of({1, 5, 7});
      if (rule == 1) return pins_of({17, 18, 19, 20, 21, 22, 23, 24});
      if (rule == 2) return pins_of({9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29, 30, 31});
      return 0;
  }
  return 0;
}

}  // namespace

const AddressedForm* addressed_form(std::string_view model) {
  for (const AddressedForm& f : forms())
    if (model == f.model) return &f;
  return nullptr;
}

AddressedFusePart::AddressedFusePart(const AddressedForm& form, FuseLinkFaults faults)
    : form_(form),
      faults_(std::move(faults)),
      rules_(form.rules),
      blown_(std::size_t(form.cell_count), false),
      pulses_(std::size_t(form.cell_count), 0),
      secured_(faults_.secured) {
  // Only the JEDEC fuses start blown. The fixed links stay intact, so fixed_blown counts just
  // those that pulses have opened.
  if (faults_.programmed) std::fill(blown_.begin(), blown_.begin() + form.fuses, true);
}

int AddressedFusePart::fuse_count() const { return form_.fuses; }
AddressedScheme AddressedFusePart::scheme() const { return form_.scheme; }
int AddressedFusePart::fixed_blown() const {
  return int(std::count(blown_.begin() + form_.fuses, blown_.end(), true));
}

int AddressedFusePart::cell_at(std::uint32_t k) const {
  const auto it = form_.cells.find(k);
  return it == form_.cells.end() ? kNone : it->second;
}

// A secured part shows every link as blown, even for codes that address nothing. Otherwise an
// unknown code reads as intact.
bool AddressedFusePart::reads_blown(int cell) const {
  if (secured_) return true;
  return cell >= 0 && blown_[std::size_t(cell)];
}

// The log entry comes first, so pulses that open nothing are logged too. The security link takes
// effect at once, without the width, stuck and slow faults.
void AddressedFusePart::blow(int cell, std::uint64_t width_ns) {
  log_.push_back({cell, width_ns});
  if (cell == kSecurity) {
    secured_ = true;
    return;
  }
  if (cell < 0) return;
  if (faults_.pulse_ns && width_ns < faults_.pulse_ns) return;
  auto& n = pulses_[std::size_t(cell)];
  ++n;
  const auto listed = [cell](const std::vector<int>& v) { return std::find(v.begin(), v.end(), cell) != v.end(); };
  if (listed(faults_.stuck)) return;
  // A slow link needs one pulse more than the others: with pulses at 2 it opens on the third.
  if (n >= faults_.pulses + (listed(faults_.slow) ? 1 : 0)) blown_[std::size_t(cell)] = true;
}

// Follows one pulse through successive level changes. The first call with `on` set fixes the link
// and start time, further ones widen the voltage range, and the first call without it ends the
// pulse. The last level is left out, since the voltage has already gone by then. Only a pulse for
// which rules_.pulse returns true reaches blow.
void AddressedFusePart::track(std::optional<Pulse>& pulse, bool on, int cell, int mv, std::uint64_t now,
                              int rule_index, const PulseRule& rule) {
  if (on && !pulse) {
    pulse = Pulse{now, cell, mv, mv, false};
    return;
  }
  if (!pulse) return;
  if (on) {
    pulse->min_mv = std::min(pulse->min_mv, mv);
    pulse->max_mv = std::max(pulse->max_mv, mv);
    return;
  }
  const Pulse p = *pulse;
  pulse.reset();
  if (rules_.pulse(now, rule, rule_index, now - p.start_ns, p.min_mv, p.max_mv)) blow(p.cell, now - p.start_ns);
}

void AddressedFusePart::latch_changed(Socket& socket, std::uint8_t code) {
  // Stops here when the latch write left the levels unchanged.
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  int supply = std::max(l.vcc_on(kVccPin), vhh_on(l, kVccPin));
  if (form_.scheme == AddressedScheme::Pls100) supply = std::max(supply, l.vcc_on(kP100Vcc));
  // Both supply pins are kept out of the catch-all level, whatever the scheme, so a supply is not
  // judged as a logic pin.
  std::uint64_t ruled = pin_bit(kVccPin) | pin_bit(kP100Vcc);
  std::vector<int> levels;
  // Fills one level for each named rule and then one for the remaining pins, in the order the
  // checker gets its rules.
  for (std::size_t i = 0; i + 1 < form_.rules.pins.size(); ++i) {
    const std::uint64_t pins = rule_pins(form_.scheme, int(i));
    levels.push_back(l.max_mv(pins));
    ruled |= pins;
  }
  levels.push_back(l.max_mv(latch::kAllPins & ~ruled));
  rules_.check(now, supply, levels);
  switch (form_.scheme) {
    case AddressedScheme::ColumnCodesA:
    case AddressedScheme::ColumnCodesB: column_codes(socket, l, now); break;
    case AddressedScheme::Plc415: plc(socket, l, now); break;
    case AddressedScheme::Plhs473: plhs(socket, l, now); break;
    case AddressedScheme::Pls100: pls100(socket, l, now); break;
  }
  // Comes after the scheme handler, so breaches found while a pulse was being judged are reported
  // in the same call.
  forward_breaches(socket);
}

// Term and column codes; a strobed Vop pulse on pin 9 blows, the strobe alone senses.
void AddressedFusePart::column_codes(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  // The two schemes share the sequence but not the pins. Scheme B reads an eighth column bit from
  // pin 8, strobes on pin 11 and enables on pin 10; scheme A strobes on pin 10 and enables on pin
  // 8.
  const bool b = form_.scheme == AddressedScheme::ColumnCodesB;
  const bool programming_supply = in(vhh_on(l, kVccPin), 7750, 9250);
  const bool working_supply = in(l.vcc_on(kVccPin), 4500, 5500) && vhh_on(l, kVccPin) == 0;
  const int term = field(l, kTermPins), column = field(l, kColumnPins, b ? 8 : 7);
  int cell = cell_at(key(term, column));
  if (cell == kSecurity && form_.security_needs_pin6 && vop_on(l, kSecurityVopPin) < kProgrammingMv) cell = kNone;
  const int vop = vop_on(l, kBlowPin);
  const bool strobe = !l.high(b ? 11 : 10);
  const bool blowing = programming_supply && strobe && l.high(kBlowPin) && vop >= kProgrammingMv && l.high(b ? 10 : 8);
  track(pulse_, blowing, cell, vop, now, 0, {"blow", 5 * kUs, 1 * kMs, form_.vop_min_mv, form_.vop_max_mv});

  // Only forms of scheme A set initoe, so pin 11 does not clash with its use as the strobe in
  // scheme B.
  if (form_.initoe >= 0) {
    const int option = vop_on(l, kInitoePin);
    const bool on = programming_supply && l.high(kInitoePin) && option >= kProgrammingMv;
    track(option_pulse_, on, form_.initoe, option, now, 0, {"PR(INIT)/OE blow", 5 * kUs, 1 * kMs, 9500, 11500});
  }

  // An intact array link pulls pin 12 low, while the separate option link pulls it low when blown.
  // Sensing needs Vop off pin 9, so the pin is released during a blow.
  if (programming_supply && strobe && vop == 0 && !reads_blown(cell))
    socket.drive_pin(kSensePin, false);
  else if (form_.initoe >= 0 && working_supply && !l.high(kInitoePin) && vop_on(l, kInitoePin) == 0 &&
           reads_blown(form_.initoe))
    socket.drive_pin(kSensePin, false);
  else
    socket.release(pin_bit(kSensePin));
}

// Select code, group and data bit; pin 1 low with one data pin low blows, pin 39 low shows.
void AddressedFusePart::plc(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const bool powered = rules_.supply_in_window();
  const int select = field(l, kTermPins, 6) | (l.high(2) ? 64 : 0);
  const int group = (l.high(3) ? 1 : 0) | (l.high(4) ? 2 : 0) | (l.high(5) ? 4 : 0) | (l.high(6) ? 8 : 0);
  int low_bit = -1, lows = 0;
  // Counts the low data pins: one low pin names the link, and none or several start no pulse.
  for (int bit = 0; bit < 8; ++bit)
    if (!l.high(kPlcData[std::size_t(bit)])) low_bit = bit, ++lows;
  const int vhh = vhh_on(l, kPlcVhh);
  const bool blowing = powered && l.high(kPlcVhh) && vhh >= 10000 && !l.high(kPlcStrobe) && lows == 1;
  const int cell = blowing || pulse_ ? cell_at(key(select, group, std::max(low_bit, 0))) : kNone;
  // A running pulse passes its own link back in, so code changes during the pulse do not move it.
  track(pulse_, blowing, pulse_ ? pulse_->cell : cell, vhh, now, 0, {"blow", 5 * kMs, 20 * kMs, 12250, 13250});

  std::uint64_t low = 0, data = 0;
  // Shows all eight links of the group at once, a blown one as a low pin. Under the security state
  // that means every pin goes low.
  for (int bit = 0; bit < 8; ++bit) {
    const int pin = kPlcData[std::size_t(bit)];
    data |= pin_bit(pin);
    if (powered && !l.high(kPlcShow) && reads_blown(cell_at(key(select, group, bit)))) low |= pin_bit(pin);
  }
  socket.release(data & ~low);
  if (low) socket.drive(low, 0);
}

// Term and column codes; a Vop pulse on pin 5 with pins 29 and 30 high and pin 1 taken
// low blows; pin 1 low alone senses on pin 28.
void AddressedFusePart::plhs(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const bool powered = rules_.supply_in_window();
  const int cell = cell_at(key(field(l, kPhTermPins), field(l, kTermPins)));
  const int vop = std::max(vop_on(l, kPhVop), vop_on(l, kPhSecurityVop));
  const bool array_pulse = vop_on(l, kPhVop) >= kProgrammingMv;
  // Pins 29 and 30 matter at the start; once a pulse runs, Vop on pin 5 and the supply keep it
  // going.
  const bool blowing = powered && array_pulse && (pulse_ || (l.high(29) && l.high(30)));
  if (pulse_ && !l.high(kPhStrobe)) pulse_->pin1_low = true;
  // A pulse during which pin 1 was never seen low loses its link. It is still checked against the
  // rules and logged if accepted, but opens nothing. This must run before track ends the pulse.
  if (pulse_ && !blowing && !pulse_->pin1_low) pulse_->cell = kNone;
  track(pulse_, blowing, pulse_ ? pulse_->cell : cell, vop, now, 0, {"blow", 5 * kUs, 1 * kMs, 21000, 23000});
  // The security link's pulse on pin 7 is checked against the rules only: the column
  // code that reaches that link is not known here, so no pulse secures the part.
  const bool security_pulse = powered && vop_on(l, kPhSecurityVop) >= kProgrammingMv;
  track(option_pulse_, security_pulse, kNone, vop, now, 0, {"security blow", 5 * kUs, 1 * kMs, 21000, 23000});

  // Here a blown link pulls the sense pin low, the opposite of the column-code array.
  if (powered && !l.high(kPhStrobe) && vop == 0 && reads_blown(cell))
    socket.drive_pin(kPhSense, false);
  else
    socket.release(pin_bit(kPhSense));
}

// Three-level input addressing in the AND mode, outputs in the output mode.
void AddressedFusePart::pls100(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  // The supply picks the mode: normal VCC on pin 34 addresses the AND links, and a raised VHH on
  // pin 32 the output links. The first test excludes VHH, so the two cannot both hold.
  const bool and_mode = in(l.vcc_on(kP100Vcc), 4500, 5500) && vhh_on(l, kVccPin) == 0;
  const bool output_mode = in(vhh_on(l, kVccPin), 9000, 10500);
  const int enable = vop_on(l, kP100Enable), pulse = vop_on(l, kP100Pulse);
  const bool pulsing = l.high(kP100Enable) && enable >= kProgrammingMv && pulse >= kProgrammingMv;
  std::uint64_t outputs = 0;
  for (int j = 0; j < 8; ++j) outputs |= pin_bit(kP100FirstOutput + j);

  int cell = kNone;
  if (and_mode) {
    int selected = -1, free = 0;
    for (int h = 0; h < 16; ++h) {
      const int pin = kP100Inputs[std::size_t(h)];
      // The last input, pin 7, is held through the Vop driver and the other fifteen through VHH.
      const int held = h == 15 ? vop_on(l, pin) : vhh_on(l, pin);
      if (held < kProgrammingMv) selected = h, ++free;
    }
    int term = 0;
    for (int b = 0; b < 6; ++b)
      if (l.high(kP100FirstOutput + b)) term |= 1 << b;
    // All inputs but one must be held at high voltage; the free one selects the pair and its logic
    // level the link within it. Term 3 with input 5 high is 3 * 40 + 2 * 5 + 1 = 131.
    if (free == 1 && term < kP100Terms)
      cell = term * kP100Width + 2 * selected + (l.high(kP100Inputs[std::size_t(selected)]) ? 1 : 0);
  } else if (output_mode) {
    int term = 0;
    for (int b = 0; b < 6; ++b)
      if (l.high(9 + b)) term |= 1 << b;
    int raised = -1, count = 0;
    for (int j = 0; j < 8; ++j)
      if (vhh_on(l, kP100FirstOutput + j) >= kProgrammingMv) raised = j, ++count;
    // Columns 32 to 39 of a row belong to the outputs, and exactly one output must be raised: term
    // 3 with output 2 gives 120 + 32 + 2 = 154.
    if (count == 1 && term < kP100Terms) cell = term * kP100Width + 32 + raised;
  }
  const bool blowing = (and_mode || output_mode) && pulsing;
  track(pulse_, blowing, pulse_ ? pulse_->cell : cell, pulse, now, 0, {"blow", 5 * kUs, 1 * kMs, 16500, 18500});

  // Polarity links: Vop on one output while the part is unpowered.
  int polarity = kNone, raised = 0, polarity_mv = 0;
  for (int i = 0; i < 8; ++i) {
    const int mv = vop_on(l, kP100FirstOutput + i);
    // With several outputs raised the count stops a new pulse from starting and ends a running
    // one.
    if (mv >= kProgrammingMv && l.high(kP100FirstOutput + i)) polarity = kP100Polarity + i, ++raised, polarity_mv = mv;
  }
  const bool unpowered = l.vcc_on(kP100Vcc) == 0 && vhh_on(l, kVccPin) == 0;
  const bool polarity_on = unpowered && raised == 1;
  // Rule index 1 is the output pins' rule, because this Vop sits on pins 17 to 24 instead of the
  // pulse pins.
  track(option_pulse_, polarity_on, option_pulse_ ? option_pulse_->cell : polarity, polarity_mv, now, 1,
        {"polarity blow", 5 * kUs, 1 * kMs, 16500, 18500});

  std::uint64_t low = 0;
  // An intact link pulls pin 24 low while pin 5 has Vop and pin 1 has none.
  if (and_mode && pulse >= kProgrammingMv && enable == 0 && !reads_blown(cell)) low |= pin_bit(kP100AndOut);
  if (output_mode && !l.high(kP100ReadA) && !l.high(kP100ReadB) && pulse == 0) {
    int term = 0;
    for (int b = 0; b < 6; ++b)
      if (l.high(9 + b)) term |= 1 << b;
    for (int j = 0; j < 8; ++j) {
      // An output held at VHH reads high whatever the part drives.
      if (vhh_on(l, kP100FirstOutput + j) >= kProgrammingMv) continue;
      const bool sum = term < kP100Terms && !reads_blown(term * kP100Width + 32 + j);
      // With the polarity link intact, an output goes low when the term's link is blown; with it
      // blown, the sense is inverted. On a secured part both read as blown, the comparison fails
      // and no output is pulled low.
      if (sum == reads_blown(kP100Polarity + j)) low |= pin_bit(kP100FirstOutput + j);
    }
  }
  // Releases the outputs that are not low before driving the rest, so nothing from an earlier
  // address stays driven.
  socket.release(outputs & ~low);
  if (low) socket.drive(low, 0);
}

void AddressedFusePart::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<AddressedFusePart> blank_addressed_fuse_part(std::string_view model) {
  const AddressedForm* form = addressed_form(model);
  return form ? std::make_unique<AddressedFusePart>(*form, FuseLinkFaults{}) : nullptr;
}

std::unique_ptr<AddressedFusePart> make_addressed_fuse_part(std::string_view description, std::string& error) {
  // A bare model name is complete by itself and gives a part without faults; anything else goes to
  // the description parser.
  if (auto blank = blank_addressed_fuse_part(description)) return blank;
  const auto model = parse_model_description(description, error);
  if (!model) return nullptr;
  const AddressedForm* form = addressed_form(model->model);
  if (!form) {
    error = "not an addressed fuse-link part: " + model->model;
    return nullptr;
  }
  const auto fuse_of = [form](int term, int line) -> std::optional<int> {
    if (term < 0 || line < 0) return std::nullopt;
    const bool packed = form->packed_width && term >= form->packed_from;
    const int width = packed ? form->packed_width : form->row_width;
    const int start = packed ? form->packed_from * form->row_width + (term - form->packed_from) * width
                             : term * form->row_width;
    if (line >= width || start + line >= form->fuses) return std::nullopt;
    return start + line;
  };
  auto faults = link_faults(*model, fuse_of, error);
  if (!faults) return nullptr;
  return std::make_unique<AddressedFusePart>(*form, std::move(*faults));
}

std::unique_ptr<ChipModel> make_link_part(std::string_view description, std::string& error) {
  // Without a colon, find returns npos and substr keeps the whole text. Unknown names end in the
  // last factory, which reports the error.
  const std::string_view model = description.substr(0, description.find(':'));
  if (addressed_form(model)) return make_addressed_fuse_part(description, error);
  if (pml_form(model)) return make_pml_part(description, error);
  return make_fuse_link_part(description, error);
}

std::unique_ptr<ChipModel> blank_link_part(std::string_view model) {
  // Each family returns null for a name it does not know, so the first match wins.
  if (auto part = blank_addressed_fuse_part(model)) return part;
  if (auto part = blank_pml_part(model)) return part;
  return blank_fuse_link_part(model);
}

}  // namespace sim::chips
