/*
 * Models a PSD4xx part in a programmer's socket, with a paged EPROM, a ZPLD array and ACR
 * configuration bytes, one of which holds the security bit. The entry strobe in the E2h latch arms
 * the part, and Vop on pin 24 then enters programming mode. From there, Vop pulses on pin 21 load
 * three select registers that decide what programming pulses and reads reach. Voltage changes
 * drive power, lock and mode state, while E2h edges time the pulses. A locked part refuses
 * programming, reads as 0xFF and holds its status pin low.
 */
#include "sim/chips/periph/psd4xx.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/periph/psd_part.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kSupplyPin = 1, kStatusPin = 4, kModePin = 24, kCtrlPin = 21;
constexpr std::uint64_t kDataPins = std::uint64_t(0xFF) << 8;  // pins 9-16
// The rule checker works with 4500 mV as the supply minimum, while the model keeps its state down
// to 2000 mV.
constexpr int kSupplyMinMv = 4500, kPoweredMv = 2000;
constexpr int kVopProgrammingMv = 11500, kModeHoldMv = 4000, kProgramSupplyMv = 6000;
constexpr int kMarginalSupplyMv = 5400;
constexpr std::uint64_t kEpromPulseNs = 100'000, kZpldPulseNs = 1'000'000, kAcrPulseNs = 10'000'000;

// E2h bits: pin 17 the programming pulse, pin 22 the entry strobe, pin 23 read.
constexpr std::uint8_t kProgram = 0x01, kEntryStrobe = 0x20, kRead = 0x40;

constexpr int kZpldRows = 20, kZpldColumns = 130;
constexpr std::array<int, 8> kDontCare = {33, 39, 45, 51, 52, 58, 64, 70};

// A run of ACR bytes at every second device address, starting at first_address.
struct AcrBlock {
  int first_offset, count, first_address;
};
// The blocks cover offsets 0 to 75 without gaps, 20 + 8 + 8 + 20 + 20 = 76, which must stay equal
// to kAcrBytes.
constexpr AcrBlock kAcrMap[] = {{0, 20, 1}, {20, 8, 65}, {28, 8, 89}, {36, 20, 129}, {56, 20, 193}};
constexpr int kAcrBytes = 76, kSecurityOffset = 34;

// The ACR offset of a device address, or -1.
int acr_offset(std::uint32_t address) {
  // Address 77 falls in the second block: 77 - 65 = 12, and 12 / 2 = 6, so the offset is 20 + 6 =
  // 26. Address 78 lies an odd distance from the block start and gives -1.
  for (const AcrBlock& b : kAcrMap) {
    const int k = int(address) - b.first_address;
    if (k >= 0 && k % 2 == 0 && k / 2 < b.count) return b.first_offset + k / 2;
  }
  return -1;
}

// The bits an ACR byte has; the others read as `absent_reads`.
std::uint8_t acr_bits(int o) {
  if (o <= 13 && (o % 4 == 0 || o % 4 == 1)) return 0xFE;
  if (o >= 20 && o <= 35) return 0x3F;
  if (o == 73 || o == 75) return 0x7F;
  return 0xFF;
}
// Missing bits read as 0 up to offset 13 and as 1 above it: an unprogrammed byte 0 reads 0xFE, and
// an unprogrammed byte 20 reads 0x3F | 0xC0 = 0xFF.
std::uint8_t acr_absent_reads(int o) { return o <= 13 ? 0x00 : 0xFF & ~acr_bits(o); }

bool dont_care(int column) { return std::find(kDontCare.begin(), kDontCare.end(), column) != kDontCare.end(); }
// Gives the bits a ZPLD cell really has; a read masks with them, so absent bits show as 0. The
// limits are whole rows of 130: bit 0 is absent from row 2 on, bit 1 in row 8 and bit 7 in row 17.
// An ordinary column of row 8 therefore gives 0xFC.
std::uint8_t zpld_bits(int row, int column) {
  if (dont_care(column)) return 0;
  const int o = row * kZpldColumns + column;
  std::uint8_t bits = 0xFF;
  if (o >= 260) bits &= 0xFE;
  if (o >= 1040 && o <= 1169) bits &= 0xFD;
  if (o >= 2210 && o <= 2339) bits &= 0x7F;
  return bits;
}

class Psd4 final : public ChipModel {
 public:
  Psd4(std::uint32_t eprom_bytes, int pages, EpromPart eprom, std::uint8_t id, bool secured,
       std::vector<PsdMarginal> marginal)
      : eprom_bytes_(eprom_bytes),
        pages_(pages),
        eprom_(std::move(eprom)),
        id_(id),
        marginal_(std::move(marginal)),
        rules_(psd4_rules()),
        zpld_(std::size_t(kZpldRows * kZpldColumns), 0xFF),
        acr_(std::size_t(kAcrBytes), 0xFF) {
    // A cleared bit 0 means secured. The lock itself is picked up from this byte in
    // levels_changed.
    if (secured) acr_[kSecurityOffset] &= 0xFE;
  }

  void plugged(Socket& socket) override { levels_changed(socket); }

  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (code < latch::kTtl || code >= latch::kTtl + 5) return levels_changed(socket);
    if (code == latch::kTtl + 2) return strobes_changed(socket);
    update_output(socket);
  }

  std::uint8_t acr(int offset) const { return acr_[std::size_t(offset)]; }

 private:
  int supply_mv(const Socket& s) const { return s.voltage(kSupplyPin).vcc_mv; }
  bool powered(const Socket& s) const { return supply_mv(s) >= kPoweredMv; }
  bool secured() const { return !(acr_[kSecurityOffset] & 0x01); }

  void levels_changed(Socket& socket) {
    const int levels[] = {socket.voltage(kModePin).vop_mv, socket.voltage(kCtrlPin).vop_mv,
                          highest_other_level(socket, kSupplyPin, kModePin, kCtrlPin)};
    rules_.check(socket.now_ns(), supply_mv(socket), levels);
    record_breaches(socket, rules_, forwarded_);
    if (!powered(socket)) {
      armed_ = entered_ = false;
      locked_ = secured();  // the security bit takes hold at the next power-up
      regs_ = {0, 0, 0};
    } else if (!was_powered_) {
      locked_ = secured();
    }
    was_powered_ = powered(socket);
    const int mode_mv = socket.voltage(kModePin).vop_mv;
    // Entering takes 11500 mV but staying in takes just 4000 mV. Reads at a lowered pin 24 depend
    // on this gap, since the marginal bits show there.
    if (entered_ && mode_mv < kModeHoldMv) entered_ = false;
    if (!entered_ && armed_ && mode_mv >= kVopProgrammingMv) entered_ = true;
    const bool ctrl = socket.voltage(kCtrlPin).vop_mv >= kVopProgrammingMv;
    if (ctrl && !ctrl_pulse_ && entered_) control_write(socket);
    ctrl_pulse_ = ctrl;
    update_output(socket);
  }

  void strobes_changed(Socket& socket) {
    const std::uint8_t now = socket.latch(latch::kTtl + 2);
    const std::uint8_t fell = e2_ & ~now, rose = now & ~e2_;
    e2_ = now;
    // armed_ lasts until the supply is lost, so leaving the mode and raising pin 24 again
    // re-enters without another strobe.
    if (powered(socket) && !entered_ && (rose & kEntryStrobe)) armed_ = true;
    // The data byte is fixed at the start of the pulse, but program() takes the address from the
    // latches at its end, so the address must hold for the whole pulse.
    if (rose & kProgram) pulse_ = Pulse{socket.now_ns(), socket.latch(latch::kTtl + 1)};
    if ((fell & kProgram) && pulse_) program(socket, *pulse_);
    if (fell & kProgram) pulse_.reset();
    update_output(socket);
  }

  void control_write(Socket& socket) {
    const std::uint32_t a = socket.latch(latch::kTtl + 3);
    // The even addresses 0, 2 and 4 map to registers 0, 1 and 2; writes elsewhere are ignored.
    if (a == 0 || a == 2 || a == 4) regs_[a / 2] = socket.latch(latch::kTtl + 1);
  }

  struct Pulse {
    std::uint64_t start_ns;
    std::uint8_t data;
  };

  bool eprom_selected() const { return regs_[0] & 0x01; }
  // These selections can overlap, for instance when register 2 holds 0x08 while register 1 selects
  // the ACR. program() and location() both test ID, ACR, ZPLD and EPROM in that order and must
  // keep doing so, or a verify would read another area than the one programmed.
  bool zpld_selected() const { return regs_[1] == 0x02 || regs_[2] == 0x08; }
  bool acr_selected() const { return regs_[1] == 0x01; }
  bool id_selected() const { return regs_[1] == 0x08; }

  void program(Socket& socket, const Pulse& p) {
    if (!entered_ || locked_ || supply_mv(socket) < kProgramSupplyMv ||
        socket.voltage(kModePin).vop_mv < kVopProgrammingMv)
      return;
    const std::uint64_t width = socket.now_ns() - p.start_ns;
    if (id_selected()) return;
    if (acr_selected()) {
      const int o = acr_offset(acr_address(socket));
      // Bits the byte does not have are forced to 1 in the mask, so the stored value keeps them
      // untouched.
      if (o >= 0 && width >= kAcrPulseNs) acr_[std::size_t(o)] &= std::uint8_t(p.data | ~acr_bits(o));
      return;
    }
    if (zpld_selected()) {
      // Register 0 must also have bit 7 set before a ZPLD pulse counts; reading does not ask for
      // it.
      if (!(regs_[0] & 0x80) || width < kZpldPulseNs) return;
      const std::optional<std::size_t> cell = zpld_cell(socket);
      if (!cell) return;
      const std::uint8_t nibble = regs_[2] == 0x08 ? 0xF0 : 0x0F;
      // One nibble is written per pulse. With the low nibble selected, data 0x5A becomes the mask
      // 0xFA, so the upper four bits keep their value.
      zpld_[*cell] &= std::uint8_t(p.data | ~nibble);
      return;
    }
    if (eprom_selected() && regs_[2] != 0x02) eprom_.pulse(eprom_address(socket), p.data, width);
  }

  void update_output(Socket& socket) {
    const bool on = powered(socket);
    // The status pin follows the lock whenever the part is powered, without programming mode or a
    // read strobe.
    if (on && locked_)
      socket.drive(latch::pin_bit(kStatusPin), 0);
    else
      socket.release(latch::pin_bit(kStatusPin));
    const bool reading = on && entered_ && !(socket.latch(latch::kTtl + 2) & kRead);
    if (!reading) {
      socket.release(kDataPins);
      return;
    }
    socket.drive(kDataPins, std::uint64_t(location(socket)) << 8);
  }

  std::uint8_t location(const Socket& socket) const {
    if (locked_) return 0xFF;
    if (id_selected()) return acr_address(socket) == 1 ? id_ : 0xFF;
    if (acr_selected()) {
      const int o = acr_offset(acr_address(socket));
      if (o < 0) return 0xFF;
      return std::uint8_t((acr_[std::size_t(o)] & acr_bits(o)) | acr_absent_reads(o));
    }
    if (zpld_selected()) {
      const std::optional<std::size_t> cell = zpld_cell(socket);
      if (!cell) return 0xFF;
      const int row = int(*cell) / kZpldColumns, column = int(*cell) % kZpldColumns;
      return std::uint8_t(zpld_[*cell] & zpld_bits(row, column));
    }
    if (!eprom_selected()) return 0xFF;
    const std::uint32_t a = eprom_address(socket);
    const std::uint8_t v = std::uint8_t(eprom_.read(a));
    // Marginal bits appear at a raised supply with pin 24 below the programming level, the reverse
    // of a low-supply margin.
    const bool margin = supply_mv(socket) >= kMarginalSupplyMv && socket.voltage(kModePin).vop_mv < kVopProgrammingMv;
    return margin ? at_margin(v, a, marginal_) : v;
  }

  std::uint32_t acr_address(const Socket& s) const { return s.latch(latch::kTtl + 3); }

  // Each row takes 512 addresses, and its 130 columns sit at the odd positions from 3 to 261.
  // Address 1033 is row 2, position 9, so column 3 and cell 2 * 130 + 3 = 263. Everything else
  // gives nullopt, which reads as 0xFF and ignores pulses.
  std::optional<std::size_t> zpld_cell(const Socket& s) const {
    const std::uint32_t a = s.latch(latch::kTtl + 3) | (s.latch(latch::kTtl + 4) & 0x3F) << 8;
    const std::uint32_t row = a / 512, within = a % 512;
    if (row >= std::uint32_t(kZpldRows) || within < 3 || within % 2 == 0 || (within - 3) / 2 >= std::uint32_t(kZpldColumns))
      return std::nullopt;
    return std::size_t(row * kZpldColumns + (within - 3) / 2);
  }

  // The cell of the array: the address within the page, and the page.
  std::uint32_t eprom_address(const Socket& s) const {
    const std::uint32_t low = s.latch(latch::kTtl + 3), e4 = s.latch(latch::kTtl + 4),
                        high = s.latch(latch::kTtl) >> 4 & 3;
    std::uint32_t a = 0, page = 0;
    switch (eprom_bytes_) {
      case 0x8000:
        a = low | (e4 & 0x1F) << 8 | high << 13;
        page = e4 >> 5 & 3;
        break;
      case 0x10000:
        a = low | (e4 & 0x3F) << 8 | high << 14;
        page = e4 >> 6 & 1;
        break;
      default:
        a = low | (e4 & 0x7F) << 8 | high << 15;
        break;
    }
    // A page number beyond the part's pages wraps around. In a 0x8000-byte part with two pages,
    // page 3 at address 0x10 lands in page 1, cell 0x8010.
    return std::uint32_t(page % std::uint32_t(pages_)) * eprom_bytes_ + a;
  }

  std::uint32_t eprom_bytes_;
  int pages_;
  EpromCells eprom_;
  std::uint8_t id_;
  std::vector<PsdMarginal> marginal_;
  RulesChecker rules_;
  std::vector<std::uint8_t> zpld_, acr_;
  std::array<std::uint8_t, 3> regs_{};
  std::uint8_t e2_ = 0xFF;
  bool armed_ = false, entered_ = false, ctrl_pulse_ = false, locked_ = false, was_powered_ = false;
  std::optional<Pulse> pulse_;
  std::size_t forwarded_ = 0;
};

}  // namespace

PartRules psd4_rules() { return psd_rules(kSupplyMinMv, "Vop (pin 24)", "Vop (pin 21)", 0); }

std::unique_ptr<ChipModel> make_psd4xx(std::uint32_t eprom_bytes, std::string_view description, std::string& error) {
  const std::optional<PsdFaults> f =
      psd_faults({"psd4xx", "PSD4xx", true, kPsd4DefaultId, eprom_bytes}, description, error);
  if (!f || f->empty) return nullptr;
  const int type_pages = eprom_bytes == 0x8000 ? 4 : eprom_bytes == 0x10000 ? 2 : 1;
  // This ID halves the page count of the paged sizes, from 4 to 2 or from 2 to 1; a single-page
  // size keeps its page.
  const int pages = f->id == 0xFC && type_pages > 1 ? type_pages / 2 : type_pages;
  EpromPart eprom;
  // The array spans all pages, so stuck cells are numbered across pages and checked against the
  // total.
  eprom.cells = eprom_bytes * std::uint32_t(pages);
  eprom.pulse_ns = kEpromPulseNs;
  if (!stuck_inside(f->stuck, eprom.cells, error)) return nullptr;
  eprom.stuck = f->stuck;
  return std::make_unique<Psd4>(eprom_bytes, pages, std::move(eprom), f->id, f->secured, f->marginal);
}

}  // namespace sim::chips
