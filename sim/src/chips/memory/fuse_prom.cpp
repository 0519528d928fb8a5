/*
 * Simulates fuse-programmed PROMs of two series in a socket, from the pin tables to reading and
 * blowing single cells. A description string yields a model name and fault flags, the name picks a
 * FusePromForm from one shared table, and a FusePromPart is built on that form. A latch_changed
 * call turns the socket's levels into supply, rail and programming voltages, checks them against
 * the limits, then passes them to hs82 or mb71, which find the start of a pulse, call blow and
 * drive the data outputs. Fuse states and pulse counts have one extra entry past the last address
 * for the init byte. Names reach forms by position, so make_forms, kNames and kMb71First must
 * change together.
 */
#include "sim/chips/memory/fuse_prom.hpp"

#include <algorithm>
#include <span>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

// The adaptor's wiring of one type: socket pins of the part's signals.
struct FusePromForm {
  FusePromSeries series;
  std::uint32_t size;
  // Number of outputs, 4 or 8 in the table. Loops over outputs stop here, so array entries below
  // at or past this index are not used.
  int width;
  std::vector<int> address, data;  // A0 first, D0 first
  int vcc;                         // supply pin; the fuse rail comes onto it too
  std::vector<int> enables;        // output enables, active low
  std::array<int, 8> select{};     // 82HS: the select pin of output i
  // Pins count from 1, so 0 can mean that the part has no such pin. Without a clock, reads come
  // straight from the array.
  int clock = 0, init = 0;         // 82HS registered parts
  // MB71: the select register (0 or 1) and its pattern that choose output i.
  std::array<std::uint8_t, 8> reg{};
  std::array<std::uint8_t, 8> pattern{};
  // In each MB71 form this pin is also one of the output enables: high permits a blow and at the
  // same time turns the outputs off.
  int program_enable = 0;
  int strobe = 0;  // 0: bit 2 of latch EFh
};

namespace {

constexpr int kProgramSupplyPin = 5;
constexpr std::uint8_t kEf = 0xEF, kEfStrobe = 0x04;
constexpr int kStrobe1 = 2, kStrobe2 = 3;
// Used by both series in different ways: hs82 reads one pin per output, mb71 takes all eight as a
// byte for its select registers.
constexpr std::array<int, 8> kSelectPins{33, 34, 35, 36, 37, 38, 39, 40};

// Pin of bit b of TTL latch E0h + g.
constexpr int pin(int latch, int b) { return 8 * (latch - 0xE0) + b + 1; }

// Limits in millivolts. A blow needs the rail and the programming supply both inside their min-max
// windows, ends included; rail_abs_mv goes into the part's pin rules instead.
struct SeriesLevels {
  int rail_min_mv, rail_max_mv, rail_abs_mv;
  int pgm_min_mv, pgm_max_mv;
};
constexpr SeriesLevels kHs82Levels{8750, 10000, 10500, 23000, 25000};
constexpr SeriesLevels kMb71Levels{6500, 7500, 8000, 24000, 25500};
const SeriesLevels& levels_of(FusePromSeries s) { return s == FusePromSeries::Hs82 ? kHs82Levels : kMb71Levels; }

std::vector<int> pins(std::initializer_list<std::pair<int, int>> bits) {
  std::vector<int> out;
  for (const auto& [latch, b] : bits) out.push_back(pin(latch, b));
  return out;
}
// Needs n no larger than the list. It lets one address list serve several sizes, as a smaller part
// takes only the low lines.
std::vector<int> first(const std::vector<int>& v, std::size_t n) { return {v.begin(), v.begin() + long(n)}; }
// Smallest n for which 2^n reaches size: 1024 gives 10, 4096 gives 12.
int address_lines(std::uint32_t size) {
  int n = 0;
  while ((1u << n) < size) ++n;
  return n;
}

FusePromForm hs82(std::uint32_t size, int oe, int clock = 0, int init = 0) {
  // Thirteen lines, enough for 8192 words. A 1024-word part stops after ten, at bit 5 of E3h,
  // which leaves bits 4 and 1 free for the output enable and clock of the registered parts.
  const std::vector<int> a = pins({{0xE1, 7}, {0xE1, 6}, {0xE1, 5}, {0xE1, 4}, {0xE1, 3}, {0xE1, 2}, {0xE1, 1},
                                   {0xE1, 0}, {0xE3, 6}, {0xE3, 5}, {0xE3, 4}, {0xE3, 2}, {0xE3, 1}});
  FusePromForm f{FusePromSeries::Hs82, size, 8, first(a, std::size_t(address_lines(size))),
                 pins({{0xE2, 0}, {0xE2, 1}, {0xE2, 2}, {0xE2, 4}, {0xE2, 5}, {0xE2, 6}, {0xE2, 7}, {0xE3, 0}}),
                 32, {oe}};
  f.select = kSelectPins;
  f.clock = clock;
  f.init = init;
  return f;
}

FusePromForm hs82_195() {
  FusePromForm f{FusePromSeries::Hs82, 4096, 4,
                 pins({{0xE2, 2}, {0xE2, 1}, {0xE2, 0}, {0xE1, 7}, {0xE1, 6}, {0xE1, 5}, {0xE1, 4}, {0xE1, 3},
                       {0xE1, 2}, {0xE3, 4}, {0xE3, 3}, {0xE3, 2}}),
                 pins({{0xE2, 7}, {0xE2, 6}, {0xE2, 5}, {0xE2, 4}}), 30, {pin(0xE3, 0)}};
  // The select pins run backwards here: output 0 is on pin 39 and output 3 on pin 36.
  for (int i = 0; i < 4; ++i) f.select[std::size_t(i)] = kSelectPins[std::size_t(6 - i)];
  return f;
}

// An MB71 group: its patterns, registers (1 or 2 as the data sheet counts them).
struct Mb71Group {
  std::vector<int> data;
  int vcc, program_enable, strobe;
  std::array<std::uint8_t, 8> pattern, reg;
};

FusePromForm mb71(const Mb71Group& g, std::uint32_t size, const std::vector<int>& address, std::vector<int> enables) {
  FusePromForm f{FusePromSeries::Mb71, size, int(g.data.size()), first(address, std::size_t(address_lines(size))),
                 g.data, g.vcc, std::move(enables)};
  for (std::size_t i = 0; i < 8; ++i) {
    f.pattern[i] = g.pattern[i];
    // Turns register 1 or 2 into index 0 or 1 of select_. Four-output groups leave entries 4 to 7
    // at zero, which become 255 here; they are harmless only because the search in mb71 stops at
    // width.
    f.reg[i] = std::uint8_t(g.reg[i] - 1);
  }
  f.program_enable = g.program_enable;
  f.strobe = g.strobe;
  return f;
}

std::vector<FusePromForm> make_forms() {
  // The position in this list is the form number used by kNames, so a new form in the middle
  // shifts all later ones.
  std::vector<FusePromForm> f{hs82_195(),
                              hs82(4096, pin(0xE3, 3)),
                              hs82(8192, pin(0xE3, 3)),
                              hs82(2048, pin(0xE3, 3)),
                              hs82(1024, pin(0xE3, 4), pin(0xE3, 1), pin(0xE3, 3)),
                              hs82(1024, pin(0xE3, 4), pin(0xE3, 1), pin(0xE3, 3))};
  const int e30 = pin(0xE3, 0), e31 = pin(0xE3, 1), e22 = pin(0xE2, 2), e24 = pin(0xE2, 4), e33 = pin(0xE3, 3);
  const Mb71Group g0{pins({{0xE1, 4}, {0xE1, 5}, {0xE1, 6}, {0xE1, 7}, {0xE2, 0}, {0xE2, 1}, {0xE2, 2}, {0xE2, 4}}),
                     28, pin(0xE3, 2), pin(0xE0, 5),
                     {0xC0, 0xA0, 0x90, 0x88, 0x84, 0x82, 0x81, 0xC1}, {1, 1, 1, 1, 1, 1, 1, 2}};
  const std::vector<int> nib_a = pins({{0xE2, 7}, {0xE2, 6}, {0xE2, 5}, {0xE2, 4}});
  const Mb71Group g1{nib_a, 28, e30, 0, {0xC8, 0xC4, 0xC2, 0xC1}, {2, 2, 2, 2}};
  const Mb71Group g14{nib_a, 30, e30, 0, {0xC8, 0xC4, 0xC2, 0xC1}, {2, 2, 2, 2}};
  const Mb71Group g3{pins({{0xE1, 7}, {0xE2, 0}, {0xE2, 1}, {0xE2, 2}, {0xE2, 4}, {0xE2, 5}, {0xE2, 6}, {0xE2, 7}}),
                     30, e30, 0, {0x88, 0x84, 0x82, 0x81, 0xC1, 0xC2, 0xC4, 0xC8}, {1, 1, 1, 1, 2, 2, 2, 2}};
  const Mb71Group g4{pins({{0xE3, 0}, {0xE2, 7}, {0xE2, 6}, {0xE2, 5}}), 29, e24, pin(0xE0, 3),
                     {0xD0, 0xC8, 0xC4, 0xC2}, {2, 2, 2, 2}};
  const Mb71Group g7{pins({{0xE1, 6}, {0xE1, 7}, {0xE2, 0}, {0xE2, 1}, {0xE2, 5}, {0xE2, 6}, {0xE2, 7}, {0xE3, 0}}),
                     31, e24, pin(0xE0, 3), {0x90, 0x88, 0x84, 0x82, 0xC2, 0xC4, 0xC8, 0xD0}, {1, 1, 1, 1, 2, 2, 2, 2}};
  const Mb71Group g8{pins({{0xE2, 0}, {0xE2, 1}, {0xE2, 2}, {0xE2, 4}, {0xE2, 5}, {0xE2, 6}, {0xE2, 7}, {0xE3, 0}}),
                     32, e33, pin(0xE0, 7), {0x84, 0x82, 0x81, 0xC1, 0xC2, 0xC4, 0xC8, 0xD0}, {1, 1, 1, 2, 2, 2, 2, 2}};
  const Mb71Group g9{pins({{0xE3, 1}, {0xE3, 0}, {0xE2, 7}, {0xE2, 6}}), 30, e24, pin(0xE0, 3),
                     {0xE0, 0xD0, 0xC8, 0xC4}, {2, 2, 2, 2}};
  const std::vector<int> a0 = pins({{0xE2, 5}, {0xE2, 6}, {0xE2, 7}, {0xE3, 0}, {0xE3, 1}});
  const std::vector<int> a1 = pins({{0xE2, 0}, {0xE2, 1}, {0xE2, 2}, {0xE1, 7}, {0xE1, 6}, {0xE1, 5}, {0xE1, 4},
                                    {0xE3, 2}, {0xE3, 1}});
  const std::vector<int> a3 = pins({{0xE1, 2}, {0xE1, 3}, {0xE1, 4}, {0xE1, 5}, {0xE1, 6}, {0xE3, 2}, {0xE3, 3},
                                    {0xE3, 4}});
  const std::vector<int> a5 = pins({{0xE1, 2}, {0xE1, 3}, {0xE1, 4}, {0xE1, 5}, {0xE1, 6}, {0xE3, 1}, {0xE3, 2},
                                    {0xE3, 3}, {0xE3, 4}});
  const std::vector<int> a4 = pins({{0xE1, 7}, {0xE2, 0}, {0xE2, 1}, {0xE1, 6}, {0xE1, 5}, {0xE1, 4}, {0xE1, 3},
                                    {0xE3, 3}, {0xE3, 2}, {0xE3, 1}, {0xE2, 2}});
  const std::vector<int> a7 = pins({{0xE1, 1}, {0xE1, 2}, {0xE1, 3}, {0xE1, 4}, {0xE1, 5}, {0xE3, 2}, {0xE3, 3},
                                    {0xE3, 4}, {0xE3, 5}, {0xE3, 1}, {0xE2, 2}});
  const std::vector<int> a8 = pins({{0xE1, 7}, {0xE1, 6}, {0xE1, 5}, {0xE1, 4}, {0xE1, 3}, {0xE1, 2}, {0xE1, 1},
                                    {0xE1, 0}, {0xE3, 6}, {0xE3, 5}, {0xE3, 4}, {0xE3, 2}, {0xE3, 1}});
  const std::vector<int> a9 = pins({{0xE1, 6}, {0xE1, 7}, {0xE2, 0}, {0xE1, 5}, {0xE1, 4}, {0xE1, 3}, {0xE1, 2},
                                    {0xE3, 4}, {0xE3, 3}, {0xE3, 2}, {0xE2, 1}, {0xE2, 5}});
  const std::vector<int> a14 = pins({{0xE2, 2}, {0xE2, 1}, {0xE2, 0}, {0xE1, 7}, {0xE1, 6}, {0xE1, 5}, {0xE1, 4},
                                     {0xE1, 3}, {0xE1, 2}, {0xE3, 4}, {0xE3, 3}, {0xE3, 2}});
  // The first of these gets form number 6. Where sizes share a list, a pin not needed for an
  // address can become an enable: g1 with 256 words uses e31 as an enable, while with 512 words
  // the same pin is A8.
  for (FusePromForm m : {mb71(g0, 32, a0, {pin(0xE3, 2)}), mb71(g1, 256, a1, {e30, e31}), mb71(g1, 512, a1, {e30}),
                         mb71(g3, 256, a3, {e30, e31}), mb71(g4, 1024, a4, {e22, e24}), mb71(g3, 512, a5, {e30}),
                         mb71(g4, 2048, a4, {e24}), mb71(g7, 1024, a7, {e22, e24}), mb71(g8, 1024, a8, {e33, pin(0xE3, 4)}),
                         mb71(g9, 4096, a9, {e22, e24}), mb71(g7, 2048, a7, {e24}), mb71(g8, 2048, a8, {e33}),
                         mb71(g8, 4096, a8, {e33}), mb71(g8, 8192, a8, {e33}), mb71(g14, 4096, a14, {e30, e31}),
                         mb71(g8, 1024, a8, {e31, e33})})
    f.push_back(std::move(m));
  return f;
}

const std::vector<FusePromForm>& forms() {
  // Built on first use and kept until the program ends, so references to a form stay valid.
  static const std::vector<FusePromForm> kForms = make_forms();
  return kForms;
}

struct ModelName {
  const char* name;
  std::size_t form;
};
// Types that share a form behave the same. Their order within a form matters, because
// fuse_prom_model returns the last one.
constexpr ModelName kNames[] = {
    {"82hs195", 0},  {"82hs321", 1},  {"82hs641", 2},  {"82hs191", 3},  {"82hs187", 4},  {"82hs189", 5},
    {"mb7111", 6},   {"mb7112", 6},   {"mb7113", 7},   {"mb7114", 7},   {"mb7115", 8},   {"mb7116", 8},
    {"mb7117", 9},   {"mb7118", 9},   {"mb7121", 10},  {"mb7122", 10},  {"mb7123", 11},  {"mb7124", 11},
    {"mb7128", 12},  {"mb7130", 13},  {"mb7132", 14},  {"mb7134", 15},  {"mb7136", 16},  {"mb7138", 17},
    {"mb7142", 18},  {"mb7144", 19},  {"mb7152", 20},  {"mb7153", 21},  {"mb7154", 21},
};
constexpr std::size_t kMb71First = 6;

bool in(int mv, int lo, int hi) { return mv >= lo && mv <= hi; }

PartRules rules_of(const FusePromForm& f) {
  const SeriesLevels& s = levels_of(f.series);
  PartRules r;
  // Limits in millivolts. The pin rules that follow must keep the order of the levels array in
  // latch_changed: rail, program supply, then the other pins.
  r.supply = SupplyRule{"VCC", 4500, 5500, 7000};
  r.pins = {PinRule{"fuse rail (VCC pin)", s.rail_abs_mv, 6000}, PinRule{"program supply (pin 5)", 26000, 10000},
            PinRule{"logic", 7000, 0}};
  r.order = PowerOrder{1'000'000, 1'000'000};
  return r;
}

// Parses ADDR.BIT with a decimal or 0x address and a decimal bit, so "0x1F.3" and "31.3" both give
// address 31, bit 3. It limits the bit to 0 to 7 but knows no part, so the caller checks size and
// width.
std::optional<std::pair<std::uint32_t, int>> cell_flag(std::string_view value) {
  const std::size_t dot = value.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view a = value.substr(0, dot);
  const bool hex = a.starts_with("0x") || a.starts_with("0X");
  const std::optional<long> address = parse_number(hex ? a.substr(2) : a, hex ? 16 : 10);
  const std::optional<long> bit = parse_number(value.substr(dot + 1), 10);
  if (!address || !bit || *address < 0 || *bit < 0 || *bit > 7) return std::nullopt;
  return std::pair{std::uint32_t(*address), int(*bit)};
}

}  // namespace

FusePromPart::FusePromPart(const FusePromForm& form, FusePromFaults faults)
    : form_(form), faults_(std::move(faults)), rules_(rules_of(form)), blown_(form.size + 1, 0),
      counts_(8 * (form.size + 1), 0) {
  // A set bit in blown_ means a blown fuse in both series; value() applies the polarity. Addresses
  // past the array are ignored here.
  for (const auto& [a, b] : faults_.blown)
    if (a < form.size) blown_[a] |= std::uint8_t(1u << b);
  if (faults_.init) {
    const std::uint8_t v = *faults_.init;
    // Stored so that reading it back gives v: an 82HS part inverts fuses on reading, so init 3C is
    // kept as C3.
    blown_[form.size] = form.series == FusePromSeries::Hs82 ? std::uint8_t(~v) : v;
  }
  // Must follow the fault setup above, as the output register starts with the final init byte.
  register_ = init_byte();
}

std::uint32_t FusePromPart::size() const { return form_.size; }

// An intact fuse reads 1 on 82HS and 0 on MB71. The mask clears bits past the width, so a blank
// four-output 82HS part reads 0F. The index is not checked and may be at most size, the init byte.
std::uint8_t FusePromPart::value(std::uint32_t index) const {
  const std::uint8_t mask = std::uint8_t((1u << form_.width) - 1);
  const std::uint8_t b = blown_[index];
  return std::uint8_t((form_.series == FusePromSeries::Hs82 ? ~b : b) & mask);
}
// An address past the array reads as word 0.
std::uint8_t FusePromPart::cell(std::uint32_t address) const {
  return address < form_.size ? value(address) : value(0);
}
std::uint8_t FusePromPart::init_byte() const { return value(form_.size); }

// Pulses counted so far for one fuse. Index size is the init byte, so the bound includes it; bit
// must be 0 to 7.
int FusePromPart::cycles_at(std::uint32_t address, int bit) const {
  const std::uint32_t index = address == kInitByte ? form_.size : address;
  return index <= form_.size ? counts_[8 * index + std::uint32_t(bit)] : 0;
}

// Applies one programming pulse to each output whose bit is set in outputs. The pulse is logged
// with the address as given, kInitByte included, before faults decide whether any fuse opens.
void FusePromPart::blow(std::uint32_t address, std::uint8_t outputs, std::uint64_t now) {
  const std::uint32_t index = address == kInitByte ? form_.size : address;
  if (index > form_.size) return;
  cycles_.push_back({address, outputs, now});
  for (int b = 0; b < form_.width; ++b) {
    if (!(outputs >> b & 1)) continue;
    const int n = ++counts_[8 * index + std::uint32_t(b)];
    const std::pair<std::uint32_t, int> at{address, b};
    // A stuck fuse still has its pulse counted but never opens through programming.
    if (std::find(faults_.stuck.begin(), faults_.stuck.end(), at) != faults_.stuck.end()) continue;
    const bool slow = std::find(faults_.slow.begin(), faults_.slow.end(), at) != faults_.slow.end();
    // Counts build up over the part's life. With pulses at 3, a normal fuse opens on its third
    // pulse and a slow one on its fourth.
    if (n >= faults_.pulses + (slow ? 1 : 0)) blown_[index] |= std::uint8_t(1u << b);
  }
}

// Works from the complete socket state, not from the latch that changed, so its byte is ignored.
void FusePromPart::latch_changed(Socket& socket, std::uint8_t) {
  const SocketLevels l(socket);
  const std::uint64_t now = socket.now_ns();
  const std::uint64_t vcc_bit = latch::pin_bit(form_.vcc), pgm_bit = latch::pin_bit(kProgramSupplyPin);
  const int supply = l.vcc & vcc_bit ? l.vcc_mv : 0;
  // The VCC pin is read twice, because the normal supply and the fuse rail can both be switched to
  // it. Zero means that source is off at this pin.
  const int rail = l.vhh & vcc_bit ? l.vhh_mv : 0;
  const int pgm = l.max_mv(pgm_bit);
  const int levels[] = {rail, pgm, l.max_mv(latch::kAllPins & ~vcc_bit & ~pgm_bit)};
  rules_.check(now, supply, levels);
  // forwarded_ remembers how many breaches were already passed on, so each is recorded once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
  // The rules above run on every call, but the chip logic only when something it can see has
  // changed. Latch EFh belongs to that state because some MB71 forms take their strobe from it.
  const std::pair<SocketLevels, std::uint8_t> state{l, socket.latch(kEf)};
  if (last_ == state) return;
  last_ = state;

  const SeriesLevels& s = levels_of(form_.series);
  const bool powered = in(supply, 4500, 5500);
  // Blowing needs all three voltages at once. On 82HS, 5000 mV supply, 9000 mV rail and 24000 mV
  // on pin 5 qualify; on MB71 the same rail is above the 7500 mV maximum, so nothing blows.
  const Rails r{powered, powered && in(rail, s.rail_min_mv, s.rail_max_mv) && in(pgm, s.pgm_min_mv, s.pgm_max_mv),
                rail};
  if (form_.series == FusePromSeries::Hs82)
    hs82(socket, l, r, now);
  else
    mb71(socket, l, r, now);
}

std::uint32_t FusePromPart::address_on(const SocketLevels& l) const {
  std::uint32_t a = 0;
  for (std::size_t b = 0; b < form_.address.size(); ++b)
    if (l.high(form_.address[b])) a |= 1u << b;
  return a;
}

// The enables are active low, so a single high pin turns the outputs off.
bool FusePromPart::enabled(const SocketLevels& l) const {
  return std::none_of(form_.enables.begin(), form_.enables.end(), [&](int p) { return l.high(p); });
}

void FusePromPart::hs82(Socket& socket, const SocketLevels& l, const Rails& r, std::uint64_t now) {
  const std::uint32_t address = address_on(l);
  const bool init = form_.init && !l.high(form_.init);
  if (form_.clock) {
    const bool clock = l.high(form_.clock);
    // Loads on the rising clock edge only, and only with power. Init is active low and puts the
    // init byte in place of the addressed word.
    if (r.powered && clock && !clock_was_high_) register_ = init ? init_byte() : cell(address);
    clock_was_high_ = clock;
  }
  const bool enable = enabled(l);
  // A pulse starts when the enables go low with the blow levels already present. Holding them low
  // adds no further pulse, and raising the rail while they are low starts none.
  if (enable && !enable_was_low_ && r.blow_levels) {
    std::uint8_t chosen = 0;
    // Several outputs can be chosen, and all of them get their pulse in the same cycle.
    for (int i = 0; i < form_.width; ++i)
      if (l.high(form_.select[std::size_t(i)])) chosen |= std::uint8_t(1u << i);
    if (chosen) blow(init ? kInitByte : address, chosen, now);
  }
  enable_was_low_ = enable;
  // Any rail voltage keeps the outputs off, so reading back needs the rail removed first.
  const bool drive = r.powered && enable && r.rail_mv == 0;
  const std::uint8_t out = form_.clock ? register_ : cell(address);
  outputs_.drive(socket, l, form_.data, drive ? std::optional<std::uint16_t>(out) : std::nullopt, "data outputs");
}

void FusePromPart::mb71(Socket& socket, const SocketLevels& l, const Rails& r, std::uint64_t now) {
  const std::uint8_t bus = byte_on(l, kSelectPins);
  // Each register follows the bus while its strobe pin is high and holds the last byte once it
  // goes low.
  if (l.high(kStrobe1)) select_[0] = bus;
  if (l.high(kStrobe2)) select_[1] = bus;
  int chosen = -1;
  // Picks the lowest output whose register holds exactly its pattern. For g0, A0h in the first
  // register chooses output 1; if the second also holds C1h, output 1 still wins over output 7. No
  // match leaves -1 and blocks blowing.
  for (int i = 0; i < form_.width && chosen < 0; ++i)
    if (select_[form_.reg[std::size_t(i)]] == form_.pattern[std::size_t(i)]) chosen = i;
  const bool strobe = form_.strobe ? l.high(form_.strobe) : (socket.latch(kEf) & kEfStrobe) != 0;
  const std::uint32_t address = address_on(l);
  const bool blowing = r.blow_levels && l.high(form_.program_enable) && strobe && chosen >= 0;
  // One pulse counts when the conditions first come together, or when another output is chosen
  // while they hold. Further calls with the same output do not count again.
  if (blowing && (!blowing_ || chosen != blowing_output_)) blow(address, std::uint8_t(1u << chosen), now);
  blowing_ = blowing;
  blowing_output_ = chosen;
  const bool drive = r.powered && enabled(l) && r.rail_mv == 0;
  outputs_.drive(socket, l, form_.data, drive ? std::optional<std::uint16_t>(cell(address)) : std::nullopt,
                 "data outputs");
}

// Here type counts from 0 within its series. MB71 type 0 is form 6 and gives "mb7112", the last
// name in that row; a number out of range gives an empty string.
std::string fuse_prom_model(FusePromSeries series, int type) {
  const bool mb71 = series == FusePromSeries::Mb71;
  if (type < 0 || type >= int(mb71 ? forms().size() - kMb71First : kMb71First)) return "";
  const std::size_t form = std::size_t(type) + (mb71 ? kMb71First : 0);
  const char* found = nullptr;  // the last name of the type's row
  for (const ModelName& n : kNames)
    if (n.form == form) found = n.name;
  return found ? found : "";
}

std::unique_ptr<FusePromPart> make_fuse_prom(std::string_view description, std::string& error) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  // Lets flags follow the model directly: "mb7112+pulses=3" is parsed as "mb7112:blank+pulses=3".
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  const std::optional<ModelDescription> d = parse_model_description(text, error);
  if (!d) return nullptr;
  const ModelName* name = nullptr;
  for (const ModelName& n : kNames)
    if (d->model == n.name) name = &n;
  if (!name) {
    error = "not a fuse PROM model: " + d->model;
    return nullptr;
  }
  const FusePromForm& form = forms()[name->form];
  FusePromFaults faults;
  // A bare model name means a blank part with default faults.
  if (!d->per_socket) return std::make_unique<FusePromPart>(form, faults);
  if (d->sockets.size() != 1 || !d->sockets[0] || d->sockets[0]->kind != "blank") {
    error = "one blank part: MODEL or MODEL:blank+FLAGS";
    return nullptr;
  }
  const PartDescription& p = *d->sockets[0];
  // Makes the check for one fault list, with the cell's row as the address. A cell outside this
  // part's size or width sets error and stops the build; others are appended to the list.
  const auto cells = [&](std::vector<std::pair<std::uint32_t, int>>& to) {
    return [&form, &to, &error](const Cell& c) {
      if (c.row < 0 || std::uint32_t(c.row) >= form.size || c.bit >= form.width) {
        error = "a stuck or slow cell outside the part";
        return false;
      }
      return to.emplace_back(std::uint32_t(c.row), c.bit), true;
    };
  };
  // A fuse PROM has no identification, protection or pulse width.
  if (!apply_faults(p.faults, {{}, cells(faults.stuck), cells(faults.slow), {}, {}}, error)) return nullptr;
  // Flags left for this part to read. Repeated blown flags add up, while a later pulses or init
  // replaces the earlier value.
  for (const auto& [key, value] : p.flags) {
    if (key == "blown") {
      const auto c = cell_flag(value);
      if (!c || c->first >= form.size || c->second >= form.width) {
        error = "blown=ADDR.BIT inside the part";
        return nullptr;
      }
      faults.blown.push_back(*c);
    } else if (key == "pulses") {
      const std::optional<long> k = parse_number(value, 10);
      if (!k || *k < 1 || *k > 1000) {
        error = "pulses=K with K from 1 to 1000";
        return nullptr;
      }
      faults.pulses = int(*k);
    } else if (key == "init" && form.clock) {
      // Two hex digits at most in value, 00 to FF. Only clocked forms get here; on the others init
      // ends up as an unknown flag.
      const std::optional<long> v = parse_number(value, 16);
      if (!v || *v < 0 || *v > 0xFF) {
        error = "init=HH";
        return nullptr;
      }
      faults.init = std::uint8_t(*v);
    } else {
      error = "unknown flag " + key;
      return nullptr;
    }
  }
  return std::make_unique<FusePromPart>(form, faults);
}

}  // namespace sim::chips
