#include "pls105/links.hpp"

#include "fuselink/module.hpp"

namespace pls105 {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kE8 = 0xE8, kE9 = 0xE9,
                       kED = 0xED, kF1 = 0xF1, kF5 = 0xF5, kF7 = 0xF7;
constexpr std::uint16_t kVcc = 125, kInitoeVop = 105, kPlcVhh = 217;

// Type rows, in the order of the type tables.
constexpr FplsType kTypes[] = {
    {Part::Pls105, 45, 29, 48, 0, 1, 0, 0, 140, 175},
    {Part::Plus105, 45, 29, 48, 0, 1, 0, 0, 145, 143},
    {Part::Plus405, 50, 34, 64, 1, 1, 32, 0, 145, 143},
    {Part::Plc415, 52, 34, 68, 0, 0, 32, 7, 217, 0},
    {Part::Tib82s105, 45, 29, 48, 0, 1, 0, 0, 140, 150},
};

constexpr std::array<std::uint8_t, 77> kPlus105Columns{
    47, 46, 43, 42, 39, 38, 19, 18, 15, 14, 11, 10, 3,  2,  7,  6,  1,  0,  5,  4,  9,  8,  13, 12, 17, 16,
    37, 36, 41, 40, 44, 45, 20, 21, 24, 25, 28, 29, 32, 33, 34, 35, 30, 31, 49, 66, 64, 65, 68, 69, 72, 73,
    76, 77, 82, 83, 78, 79, 80, 81, 90, 91, 94, 95, 96, 97, 92, 93, 88, 89, 86, 87, 84, 85, 100, 52, 50};
constexpr std::array<std::uint8_t, 120> kPlus405Columns{
    47,  46,  43,  42,  39,  38,  19,  18,  15,  14,  11,  10,  3,   2,   7,   6,   1,   0,   5,   4,
    9,   8,   13,  12,  17,  16,  37,  36,  41,  40,  44,  45,  20,  21,  24,  25,  28,  29,  32,  33,
    34,  35,  30,  31,  26,  27,  22,  23,  48,  49,  66,  67,  64,  65,  68,  69,  72,  73,  76,  77,
    82,  83,  78,  79,  74,  75,  70,  71,  80,  81,  90,  91,  94,  95,  96,  97,  92,  93,  88,  89,
    86,  87,  84,  85,  98,  100, 128, 129, 130, 131, 132, 133, 134, 135, 118, 119, 116, 117, 114, 115,
    112, 113, 136, 137, 138, 139, 140, 141, 142, 143, 126, 127, 124, 125, 122, 123, 120, 121, 52,  53};

constexpr std::array<std::uint8_t, 34> kPlcOrGroup{13, 9,  10, 9,  11, 12, 10, 9,  11, 12, 10, 9,
                                                   11, 12, 10, 9,  11, 12, 10, 9,  11, 12, 10, 9,
                                                   11, 12, 11, 10, 12, 13, 10, 9,  11, 12};
constexpr std::array<std::uint8_t, 34> kPlcOrBit{7, 3, 4, 4, 4, 4, 5, 5, 5, 5, 1, 1, 1, 1, 0, 0, 0,
                                                 0, 6, 6, 6, 6, 7, 7, 7, 7, 3, 3, 3, 3, 2, 2, 2, 2};
constexpr std::array<std::uint8_t, 32> kPlcPrGroup{13, 9,  10, 11, 12, 13, 9,  10, 13, 12, 10,
                                                   9,  12, 11, 9,  13, 11, 12, 13, 9,  10, 11,
                                                   12, 13, 10, 9,  12, 11, 9,  13, 11, 10};
constexpr std::array<std::uint8_t, 32> kPlcPrBit{0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, 2, 2, 3, 2,
                                                 2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0, 0, 1, 0, 1, 1};
constexpr std::array<std::uint8_t, 7> kPlcFcsRow{123, 123, 123, 122, 122, 122, 122};
constexpr std::array<std::uint8_t, 7> kPlcFcsGroup{10, 11, 12, 10, 9, 12, 11};
constexpr std::array<std::uint8_t, 7> kPlcFcsBit{3, 3, 3, 0, 0, 0, 0};
constexpr int kPlcWidth = 86, kPlcAnd = 52, kPlcFullRows = 64;
constexpr std::uint32_t kPlcPr = 5712, kPlcFcs = 5744, kPlcEnd = 5751;
constexpr std::uint8_t kPlcSecuritySelect = 53;

std::uint8_t plc_column_code(int c) {
  if (c < 2) return std::uint8_t(16 + c);
  if (c < 36) return std::uint8_t(51 - (c - 2));
  return std::uint8_t(15 - (c - 36));
}

// Group and data bit of AND row r.
std::pair<std::uint8_t, std::uint8_t> plc_and_place(int r) {
  if (r < 7) return {std::uint8_t(r + 2), 7};
  if (r < 64) return {std::uint8_t((r - 7) % 9), std::uint8_t(6 - (r - 7) / 9)};
  if (r == 64) return {1, 7};
  return {std::uint8_t(r - 60), 0};
}

}  // namespace

const FplsType& fpls_type(Part part) { return kTypes[std::size_t(part)]; }

std::span<const FplsType> fpls_types() { return kTypes; }

std::optional<std::uint8_t> plus_column_code(Part part, int index) {
  if (index < 0) return std::nullopt;
  if (part == Part::Plus105 && std::size_t(index) < kPlus105Columns.size()) return kPlus105Columns[std::size_t(index)];
  if (part == Part::Plus405 && std::size_t(index) < kPlus405Columns.size()) return kPlus405Columns[std::size_t(index)];
  return std::nullopt;
}

std::optional<std::uint8_t> mode_a_column_code(int column) {
  if (column < 0 || column > 73) return std::nullopt;
  if (column < 45) return std::uint8_t(64 + column);
  if (column == 45) return std::uint8_t(28);
  return std::uint8_t(column - 46);
}

std::optional<PlcAddress> plc_address(std::uint32_t fuse) {
  if (fuse >= kPlcEnd) return std::nullopt;
  if (fuse >= kPlcFcs) {
    const std::size_t i = fuse - kPlcFcs;
    return PlcAddress{kPlcFcsRow[i], false, kPlcFcsGroup[i], kPlcFcsBit[i]};
  }
  if (fuse >= kPlcPr) {
    const std::uint32_t k = fuse - kPlcPr;
    return PlcAddress{std::uint8_t(122 + (k / 8) % 2), false, kPlcPrGroup[k], kPlcPrBit[k]};
  }
  int r = 0, c = 0;
  if (fuse < std::uint32_t(kPlcWidth * kPlcFullRows)) {
    r = int(fuse) / kPlcWidth, c = int(fuse) % kPlcWidth;
  } else {
    const int packed = int(fuse) - kPlcWidth * kPlcFullRows;
    r = kPlcFullRows + packed / kPlcAnd, c = packed % kPlcAnd;
  }
  if (c < kPlcAnd) {
    const auto [group, bit] = plc_and_place(r);
    return PlcAddress{plc_column_code(c), true, group, bit};
  }
  const std::size_t j = std::size_t(c - kPlcAnd);
  return PlcAddress{std::uint8_t(r + 56), false, kPlcOrGroup[j], kPlcOrBit[j]};
}

FplsLinks::FplsLinks(port::Port& port, console::Buffer& work, const FplsType& type)
    : port_(port), work_(work), type_(type), addresses_(type.fuses()) {
  build_order();
}

void FplsLinks::add(std::uint32_t fuse, int term, int line, int code, Address a) {
  order_.push_back({fuse, term, line, 0, code});
  addresses_[fuse] = a;
}

// The order of pls_prog (mode A: AND columns, OR columns 46-73, then 45) or of plc_prog.
void FplsLinks::build_order() {
  const int w = type_.width();
  const std::uint32_t e = type_.array_end();
  if (type_.part == Part::Plc415) {
    std::vector<std::uint32_t> and_fuses, or_fuses;
    for (int r = 0; r < type_.terms; ++r)
      for (int c = 0; c < kPlcAnd; ++c)
        and_fuses.push_back(r < kPlcFullRows ? std::uint32_t(r * w + c)
                                             : std::uint32_t(kPlcWidth * kPlcFullRows + (r - kPlcFullRows) * kPlcAnd + c));
    for (std::uint32_t f : and_fuses) {
      const PlcAddress a = *plc_address(f);
      const int r = f < std::uint32_t(kPlcWidth * kPlcFullRows) ? int(f) / w : kPlcFullRows + (int(f) - kPlcWidth * kPlcFullRows) / kPlcAnd;
      const int c = f < std::uint32_t(kPlcWidth * kPlcFullRows) ? int(f) % w : (int(f) - kPlcWidth * kPlcFullRows) % kPlcAnd;
      add(f, r, c, kArrayLink, {0, a.select, a.group, a.bit, true});
    }
    for (int r = 0; r < kPlcFullRows; ++r)
      for (int j = 0; j < type_.or_width; ++j) {
        const auto f = std::uint32_t(r * w + kPlcAnd + j);
        const PlcAddress a = *plc_address(f);
        add(f, r, kPlcAnd + j, kArrayLink, {0, a.select, a.group, a.bit, false});
      }
    for (int k = 0; k < type_.pr_count; ++k) {
      const PlcAddress a = *plc_address(kPlcPr + std::uint32_t(k));
      add(kPlcPr + std::uint32_t(k), 0, k, kPresetResetLink, {0, a.select, a.group, a.bit, false});
    }
    for (int i = 0; i < type_.fcs_count; ++i) {
      const PlcAddress a = *plc_address(kPlcFcs + std::uint32_t(i));
      add(kPlcFcs + std::uint32_t(i), 0, i, kFcsLink, {0, a.select, a.group, a.bit, false});
    }
    return;
  }
  const auto column = [&](int c) {
    return type_.mode_a() ? *mode_a_column_code(c) : *plus_column_code(type_.part, c);
  };
  for (int t = 0; t < type_.terms; ++t) {
    const auto site = [&](int c) { add(std::uint32_t(t * w + c), t, c, kArrayLink, {std::uint8_t(t), column(c)}); };
    if (type_.mode_a()) {
      for (int c = 0; c < 45; ++c) site(c);
      for (int c = 46; c < 74; ++c) site(c);
      site(45);
    } else {
      for (int c = 0; c < w; ++c) site(c);
    }
  }
  std::uint32_t next = e;
  if (type_.clk2_count) add(next++, 69, 0, kClk2Link, {69, column(w)});
  if (type_.initoe_count) {
    Address a{};
    if (type_.mode_a()) a.initoe = true;
    else a = {std::uint8_t(type_.part == Part::Plus105 ? 53 : 72), column(w + type_.clk2_count)};
    add(next++, a.term, 0, kInitoeLink, a);
  }
  for (int k = 0; k < type_.pr_count; ++k) {
    const auto term = std::uint8_t(k % 16 < 8 ? 70 : 68);
    add(next++, term, k, kPresetResetLink, {term, column(w + k + 2)});
  }
}

void FplsLinks::setup() {
  port::PortState& io = port_.io;
  if (type_.mode_a()) {
    io.change_shadow(kE0, 0x7F, 0);
    io.change_shadow(kE1, 0xFE, 0);
    io.write_latch(kE0);
  } else {
    io.change_shadow(kE1, 0xFC, 0);
  }
  if (type_.part == Part::Tib82s105) {
    io.change_shadow(kE2, 0xFF, 0xF7);
    io.change_shadow(kE3, 0x7F, 0);
    io.change_shadow(kE4, 0xFF, 0x40);
    io.write_latch(kE4);
  } else {
    io.set_shadow(kE2, 0);
    io.change_shadow(kE3, 0x7F, 0);
  }
  io.write_latch(kE2);
  io.write_latch(kE3);
  io.write_latch(kE1);
  port_.pins.setvcc(kVcc);
}

void FplsLinks::frame_on(bool program) {
  port_.pins.setvhh(type_.vhh);
  if (program && type_.vop) port_.pins.setvop(type_.vop);
  if (type_.part == Part::Plc415) {
    power_on();
    plc_vhh(true);
    plc_select_.reset();
    plc_group_.reset();
  } else {
    setup();
  }
}

void FplsLinks::frame_off(bool) {
  if (type_.part == Part::Plc415) {
    plc_vhh(false);
    power_off();
  }
  fuselink::close_operation(port_);
}

void FplsLinks::power_on() {
  port::PortState& io = port_.io;
  if (type_.part == Part::Plc415) {
    port_.pins.setvcc(kVcc);
    io.change_shadow(kF7, 0x3F, 0x80);
    io.change_shadow(kE3, 0xFF, 0x80);
    io.change_shadow(kED, 0xFF, 0x08);
    io.write_latch(kF7);
    io.write_latch(kE3);
    io.write_latch(kED);
    port_.delays.dly50m();
    port_.delays.dly50m();
    return;
  }
  io.change_shadow(kF7, 0x3F, 0x80);
  io.change_shadow(kE3, 0xFF, 0x80);
  io.change_shadow(kF5, 0xFF, 0x08);
  io.write_latch(kF7);
  io.write_latch(kE3);
  io.write_latch(kF5);
}

void FplsLinks::power_off() {
  port::PortState& io = port_.io;
  if (type_.part == Part::Plc415) {
    port_.delays.dly50m();
    port_.delays.dly50m();
    io.change_shadow(kE3, 0x7F, 0);
    io.change_shadow(kED, 0xF7, 0);
    io.change_shadow(kF7, 0x3F, 0);
    io.write_latch(kED);
    io.write_latch(kE3);
    io.write_latch(kF7);
    port_.pins.setvcc(0);
    return;
  }
  io.change_shadow(kE3, 0x7F, 0);
  io.change_shadow(kF5, 0xF7, 0);
  io.change_shadow(kF7, 0x3F, 0);
  io.write_latch(kF5);
  io.write_latch(kE3);
  io.write_latch(kF7);
  if (!type_.mode_a()) {
    port_.delays.dly02m();
    port_.delays.dly01m();
  }
}

// The strobe line: E1.1 (pin 10) in mode A, E1.2 (pin 11) in mode B.
void FplsLinks::strobe(bool low) {
  const std::uint8_t s = type_.mode_a() ? 0x02 : 0x04;
  port_.io.change_shadow(kE1, std::uint8_t(~s), low ? 0 : s);
  port_.io.write_latch(kE1);
}

// One programming strobe with Vop on pin 9; held at least kStrobeFloorNs.
void FplsLinks::pulse() {
  port::PortState& io = port_.io;
  io.change_shadow(kE1, 0xFF, 0x03);
  io.change_shadow(kE9, 0xFF, 0x01);
  if (type_.mode_a()) {
    io.change_shadow(kE0, 0xFF, 0x80);
    io.write_latch(kE0);
  }
  io.write_latch(kE1);
  io.write_latch(kE9);
  strobe(true);
  port_.delays.clock().wait_step_ns(kStrobeFloorNs, "strobe floor");
  strobe(false);
  io.change_shadow(kE1, 0xFE, 0);
  io.change_shadow(kE9, 0xFE, 0);
  io.write_latch(kE9);
  if (type_.mode_a()) {
    io.change_shadow(kE0, 0x7F, 0);
    io.write_latch(kE0);
  } else {
    io.change_shadow(kE1, 0xFD, 0);
    io.write_latch(kE1);
  }
}

bool FplsLinks::read_out() {
  strobe(true);
  const bool blown = (port_.io.read_index(kE1) & 0x08) != 0;
  strobe(false);
  return blown;
}

// PR(INIT)/OE of mode A: Vop on pin 11 while it is high, held at least kStrobeFloorNs
// (the TI part 10 us as well).
void FplsLinks::blow_initoe() {
  port::PortState& io = port_.io;
  io.change_shadow(kE9, 0xFF, 0x04);
  io.change_shadow(kE1, 0xFB, 0);
  io.write_latch(kE1);
  power_on();
  io.change_shadow(kE1, 0xFF, 0x04);
  io.write_latch(kE1);
  io.write_latch(kE9);
  port_.delays.clock().wait_step_ns(kStrobeFloorNs, "strobe floor");
  if (type_.part == Part::Tib82s105) port_.delays.dly10u();
  io.change_shadow(kE1, 0xFB, 0);
  io.change_shadow(kE9, 0xFB, 0);
  io.write_latch(kE9);
  io.write_latch(kE1);
  if (type_.part == Part::Tib82s105) {
    io.write_latch(kE1);
  } else {
    io.change_shadow(kE1, 0xFF, 0x04);
    io.write_latch(kE1);
    io.change_shadow(kE1, 0xFB, 0);
    io.write_latch(kE1);
  }
  power_off();
}

// Sensed at VCC on pin 32 after a Vop touch on pin 11: pin 12 low once blown. VCC is
// switched off pin 32 again before anything puts VHH on it.
bool FplsLinks::read_initoe() {
  port::PortState& io = port_.io;
  io.change_shadow(kE3, 0xFF, 0x80);
  io.change_shadow(kE1, 0xFB, 0);
  io.change_shadow(kED, 0xFF, 0x08);
  io.change_shadow(kE9, 0xFF, 0x04);
  io.write_latch(kE1);
  io.change_shadow(kE1, 0xFF, 0x04);
  io.write_latch(kE3);
  io.write_latch(kED);
  io.write_latch(kE1);
  io.write_latch(kE9);
  io.change_shadow(kE1, 0xFB, 0);
  io.change_shadow(kE9, 0xFB, 0);
  io.write_latch(kE9);
  io.write_latch(kE1);
  io.write_latch(kE1);
  const bool blown = (io.read_index(kE1) & 0x08) == 0;
  io.change_shadow(kED, 0xF7, 0);
  io.write_latch(kED);
  return blown;
}

void FplsLinks::plc_vhh(bool on) {
  port::PortState& io = port_.io;
  if (on) {
    port_.pins.setvhh(kPlcVhh);
    io.change_shadow(kE1, 0xFF, 0x01);
    io.change_shadow(kF1, 0xFF, 0x01);
    io.write_latch(kE1);
    io.write_latch(kF1);
    port_.delays.dly01m();
  } else {
    port_.delays.dly01m();
    io.change_shadow(kE1, 0xFE, 0);
    io.change_shadow(kF1, 0xFE, 0);
    io.write_latch(kF1);
    io.write_latch(kE1);
  }
}

// plc_col_sel or plc_row_sel, then plc_group_sel, each only when it changes.
void FplsLinks::plc_select(const Address& a) {
  port::PortState& io = port_.io;
  const std::uint16_t select = std::uint16_t(a.column | (a.plc_column ? 0x100 : 0));
  if (plc_select_ != select) {
    const std::uint8_t code = a.column;
    io.change_shadow(kE4, 0xC0, std::uint8_t(code & 0x3F));
    io.change_shadow(kE0, 0xFD, a.plc_column ? 0 : std::uint8_t((code >> 6 & 1) << 1));
    io.write_latch(kE4);
    io.write_latch(kE0);
    plc_select_ = select;
  }
  if (plc_group_ != a.group) {
    io.change_shadow(kE0, 0xC3, std::uint8_t((a.group & 0x0F) << 2));
    io.write_latch(kE0);
    plc_group_ = a.group;
  }
}

std::uint8_t FplsLinks::plc_data_latch(int bit) const { return bit == 0 ? kE1 : kE2; }
std::uint8_t FplsLinks::plc_data_mask(int bit) const {
  static constexpr std::uint8_t kMasks[8] = {0x08, 0x80, 0x40, 0x20, 0x10, 0x04, 0x02, 0x01};
  return kMasks[bit];
}

void FplsLinks::plc_pulse_bit(int bit) {
  port::PortState& io = port_.io;
  const std::uint8_t latch = plc_data_latch(bit);
  io.change_shadow(latch, std::uint8_t(~plc_data_mask(bit)), 0);
  io.write_latch(latch);
  io.change_shadow(kE0, 0xFE, 0);
  io.write_latch(kE0);
  port_.delays.dly10m();
  io.change_shadow(kE0, 0xFF, 0x01);
  io.write_latch(kE0);
  io.change_shadow(kE1, 0xFF, 0xFF);
  io.set_shadow(kE2, 0xFF);
  io.write_latch(kE1);
  io.write_latch(kE2);
}

bool FplsLinks::plc_read_bit(int bit) {
  port::PortState& io = port_.io;
  io.change_shadow(kE4, 0xBF, 0);
  io.write_latch(kE4);
  const bool blown = (io.read_index(plc_data_latch(bit)) & plc_data_mask(bit)) == 0;
  io.change_shadow(kE4, 0xFF, 0x40);
  io.write_latch(kE4);
  return blown;
}

void FplsLinks::address(const fuselink::FuseSite& site) {
  current_ = &addresses_[site.fuse];
  if (type_.part == Part::Plc415) {
    plc_select(*current_);
    return;
  }
  if (current_->initoe) {
    port_.pins.setvop(kInitoeVop);
    return;
  }
  port_.io.set_shadow(kE4, current_->term);
  port_.io.write_latch(kE4);
  port_.io.set_shadow(kE0, current_->column);
  port_.io.write_latch(kE0);
}

void FplsLinks::blow(int) {
  ++pulses_;
  after_blow_ = true;
  if (type_.part == Part::Plc415) {
    plc_pulse_bit(current_->bit);
  } else if (current_->initoe) {
    blow_initoe();
  } else {
    power_on();
    pulse();
  }
}

bool FplsLinks::senses_blown() {
  const bool after = after_blow_;
  after_blow_ = false;
  if (type_.part == Part::Plc415) return plc_read_bit(current_->bit);
  if (current_->initoe) return read_initoe();
  if (!after) power_on();
  const bool blown = read_out();
  power_off();
  if (after) port_.delays.dly02m();
  if (after && !type_.mode_a()) port_.delays.dly01m();
  return blown;
}

// The PLUS parts' fixed links: two pulses each, no read-back.
void FplsLinks::program_fixed() {
  struct Fixed {
    std::uint8_t term;
    int first, last, step;
  };
  static constexpr Fixed kPlus105[] = {{50, 45, 45, 1}, {49, 46, 72, 2}, {48, 47, 73, 2}, {51, 59, 73, 2}};
  static constexpr Fixed kPlus405[] = {{66, 50, 51, 1}, {65, 52, 82, 2}, {64, 53, 83, 2}, {67, 69, 83, 2}};
  std::span<const Fixed> rows;
  if (type_.part == Part::Plus105) rows = kPlus105;
  if (type_.part == Part::Plus405) rows = kPlus405;
  for (const Fixed& f : rows) {
    port_.io.set_shadow(kE4, f.term);
    port_.io.write_latch(kE4);
    for (int c = f.first; c <= f.last; c += f.step) {
      port_.io.set_shadow(kE0, *plus_column_code(type_.part, c));
      port_.io.write_latch(kE0);
      for (int n = 0; n < 2; ++n) {
        ++pulses_;
        power_on();
        pulse();
        power_off();
        port_.delays.dly01m();
      }
    }
  }
}

int FplsLinks::fail(const fuselink::FuseSite& site) {
  err_term = site.term;
  err_fuse = site.line;
  return site.code;
}

int FplsLinks::progop() {
  frame_on(true);
  program_fixed();
  const fuselink::BlowResult r = fuselink::blow_links(*this, order_, work_, {kAttempts, false, false});
  frame_off(true);
  return r.failed ? fail(*r.failed) : 0;
}

void FplsLinks::readop() {
  frame_on(false);
  fuselink::sense_links(*this, order_, work_);
  frame_off(false);
}

int FplsLinks::compare(const console::Buffer* expected) {
  frame_on(false);
  const auto d = fuselink::first_mismatch(*this, order_, expected);
  frame_off(false);
  return d ? fail(*d) : 0;
}

int FplsLinks::verifyop() { return compare(&work_); }
int FplsLinks::blankop() { return compare(nullptr); }

int FplsLinks::securityop() {
  if (!type_.has_security()) return 0;
  if (type_.part == Part::Plc415) {
    // Secured when the verify that passed before the blow fails after it; a part that
    // does not verify beforehand proves nothing and is reported not secured.
    if (compare(&work_) != 0) return 1;
    frame_on(false);
    const Address blow_at{0, kPlcSecuritySelect, 0, 7, false};
    plc_select(blow_at);
    ++pulses_;
    plc_pulse_bit(7);
    frame_off(false);
    return compare(&work_) != 0 ? 0 : 1;
  }
  port::PortState& io = port_.io;
  frame_on(true);
  const bool plus105 = type_.part == Part::Plus105;
  io.set_shadow(kE4, plus105 ? 52 : 71);
  io.write_latch(kE4);
  io.set_shadow(kE0, *plus_column_code(type_.part, plus105 ? 75 : 118));
  io.write_latch(kE0);
  ++pulses_;
  power_on();
  if (!plus105) {
    io.change_shadow(kE8, 0xFF, 0x20);
    io.write_latch(kE8);
  }
  pulse();
  if (!plus105) {
    io.change_shadow(kE8, 0xDF, 0);
    io.write_latch(kE8);
  }
  power_off();
  port_.delays.dly02m();
  io.set_shadow(kE4, plus105 ? 72 : 65);
  io.write_latch(kE4);
  io.set_shadow(kE0, *plus_column_code(type_.part, plus105 ? 76 : 119));
  io.write_latch(kE0);
  power_on();
  const bool blown = read_out();
  power_off();
  frame_off(true);
  return blown ? 0 : 1;
}

}  // namespace pls105
