/*
 * Models a PSD3xx part in a programmer's socket: voltage and TTL latch changes come in,
 * programming pulses clear cell bits, and the selected byte goes out on the data pins. Voltage
 * changes feed the rule checker and the control pulses on pin 5, while the E0h latch supplies the
 * strobe edges. Access takes steps in order: an entry strobe arms the part, the next control pulse
 * enters programming mode, and later pulses select an area or the ID. Losing the supply undoes
 * entry and selection but keeps the cell contents.
 */
#include "sim/chips/periph/psd3xx.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/periph/psd_part.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kSupplyPin = 1, kVopPin = 7, kCtrlPin = 5;
constexpr std::uint64_t kDataPins = std::uint64_t(0xFF) << 8;  // pins 9-16
constexpr int kSupplyMinMv = 2400;
constexpr int kVopProgrammingMv = 11500, kProgramSupplyMv = 6000, kMarginMv = 4750;
constexpr std::uint64_t kEpromPulseNs = 100'000, kPadPulseNs = 200'000, kConfigPulseNs = 10'000'000;

// E0h bits: pin 2 the entry strobe, pin 3 read, pin 4 the ACR/PORT pulse, pin 6 programming.
constexpr std::uint8_t kEntryStrobe = 0x02, kRead = 0x04, kConfigStrobe = 0x08, kProgram = 0x20;

enum class Area { Eprom, Pad, Acr, Port };

class Psd3 final : public ChipModel {
 public:
  Psd3(const Psd3Geometry& g, EpromPart eprom, std::uint8_t id, std::vector<PsdMarginal> marginal)
      : g_(g),
        eprom_(std::move(eprom)),
        id_(id),
        marginal_(std::move(marginal)),
        rules_(psd3_rules()),
        pad_(std::size_t(g.pad_cells), 0x07),
        acr_(4, 0xFF),
        port_(std::size_t(g.port_bytes), 0xFF) {}

  void plugged(Socket& socket) override { levels_changed(socket); }

  // Codes outside the five TTL latches may have moved a voltage, so they take the full path
  // through rules and power state. The first TTL latch carries the strobes; the other four carry
  // address and data, which need no more than a refreshed output.
  void latch_changed(Socket& socket, std::uint8_t code) override {
    if (code < latch::kTtl || code >= latch::kTtl + 5) return levels_changed(socket);
    if (code == latch::kTtl) return control_changed(socket);
    update_output(socket);
  }

 private:
  // Pin 1 can be fed from the VCC or the VHH driver, so the higher of the two counts as the
  // supply.
  int supply_mv(const Socket& s) const {
    const PinVoltage v = s.voltage(kSupplyPin);
    return std::max(v.vcc_mv, v.vhh_mv);
  }
  bool powered(const Socket& s) const { return supply_mv(s) >= kSupplyMinMv; }
  bool vop_on(const Socket& s, int pin) const { return s.voltage(pin).vop_mv >= kVopProgrammingMv; }

  void levels_changed(Socket& socket) {
    // The order must match the pin rules that psd_rules builds: mode Vop, control Vop, then the
    // highest level on the remaining pins.
    const int levels[] = {socket.voltage(kVopPin).vop_mv, socket.voltage(kCtrlPin).vop_mv,
                          highest_other_level(socket, kSupplyPin, kVopPin, kCtrlPin)};
    rules_.check(socket.now_ns(), supply_mv(socket), levels);
    record_breaches(socket, rules_, forwarded_);
    if (!powered(socket)) {
      entered_ = armed_ = id_mode_ = false;
      area_ = Area::Eprom;
    }
    // A control write happens on the rising edge. This method runs for every voltage change, so
    // without ctrl_pulse_ one long pulse would write repeatedly. The level is remembered even
    // without supply, so a Vop that was up before the power is not taken for a new pulse.
    const bool ctrl = vop_on(socket, kCtrlPin);
    if (ctrl && !ctrl_pulse_ && powered(socket)) control_write(socket);
    ctrl_pulse_ = ctrl;
    update_output(socket);
  }

  void control_changed(Socket& socket) {
    const std::uint8_t now = socket.latch(latch::kTtl);
    // Edges come from comparing with the previous byte: going from 0xFF to 0xDF gives fell = 0x20,
    // the end of a programming pulse, and going back gives rose = 0x20, its start.
    const std::uint8_t fell = e0_ & ~now, rose = now & ~e0_;
    e0_ = now;
    if (powered(socket)) {
      // Arming needs Vop on pin 7, address 6 and data 0 at the moment the strobe falls; the part
      // still waits for a pulse on pin 5.
      if ((fell & kEntryStrobe) && vop_on(socket, kVopPin) && address(socket) == 6 && data(socket) == 0) armed_ = true;
      // Address and data are captured at the start, so latch changes during the pulse do not move
      // the write.
      if (rose & kProgram) pulse_ = Pulse{socket.now_ns(), address(socket), pad_index(socket), data(socket),
                                          !(now & kConfigStrobe)};
      if ((fell & kProgram) && pulse_) program(socket, *pulse_);
    }
    // Done outside the supply test, so a pulse that ends without power is dropped rather than
    // completed by a later edge.
    if (fell & kProgram) pulse_.reset();
    update_output(socket);
  }

  // The first control pulse is spent on entry and its address and data are ignored. After that,
  // address 0 with one of four one-hot values picks the area and leaves ID mode, and address 2
  // with 0x10 turns ID mode on. Other combinations change nothing.
  void control_write(Socket& socket) {
    if (!entered_) {
      entered_ = armed_;
      return;
    }
    const std::uint32_t a = address(socket);
    const std::uint8_t d = data(socket);
    if (a == 0 && (d == 0x01 || d == 0x02 || d == 0x04 || d == 0x08)) {
      area_ = d == 0x01 ? Area::Eprom : d == 0x02 ? Area::Pad : d == 0x04 ? Area::Acr : Area::Port;
      id_mode_ = false;
    } else if (a == 2 && d == 0x10) {
      id_mode_ = true;
    }
  }

  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;
    int pad_index;
    std::uint8_t data;
    bool config_strobe;
  };

  // Runs when the pulse ends, so supply, Vop and mode are tested at that moment. Bits are ANDed in
  // and can only go from 1 to 0: a pad cell at 0x07 pulsed with 0x05 becomes 0x05, and a later
  // 0x07 does not restore it.
  void program(Socket& socket, const Pulse& p) {
    if (!entered_ || id_mode_ || supply_mv(socket) < kProgramSupplyMv || !vop_on(socket, kVopPin)) return;
    const std::uint64_t width = socket.now_ns() - p.start_ns;
    switch (area_) {
      case Area::Eprom:
        if (p.address < g_.eprom_bytes) eprom_.pulse(p.address, p.data, width);
        return;
      case Area::Pad:
        if (width >= kPadPulseNs && p.pad_index < g_.pad_cells) pad_[std::size_t(p.pad_index)] &= p.data;
        return;
      case Area::Acr:
        // The four ACR bytes sit at the even addresses 0, 2, 4 and 6, so address 6 reaches
        // acr_[3].
        if (width >= kConfigPulseNs && p.config_strobe && p.address % 2 == 0 && p.address < 8)
          acr_[p.address / 2] &= p.data;
        return;
      case Area::Port:
        if (width >= kConfigPulseNs && p.config_strobe && p.address < port_.size()) port_[p.address] &= p.data;
        return;
    }
  }

  // The part drives the selected location onto pins 9-16 while pin 3 is low.
  void update_output(Socket& socket) {
    const bool reading = !(socket.latch(latch::kTtl) & kRead) && entered_ && powered(socket);
    if (!reading) {
      socket.release(kDataPins);
      return;
    }
    socket.drive(kDataPins, std::uint64_t(location(socket)) << 8);
  }

  std::uint8_t location(const Socket& socket) const {
    const std::uint32_t a = address(socket);
    if (id_mode_) return a == 1 ? id_ : 0xFF;
    switch (area_) {
      case Area::Eprom: {
        if (a >= g_.eprom_bytes) return 0xFF;
        const std::uint8_t v = std::uint8_t(eprom_.read(a));
        // Below 4750 mV the listed marginal bits read as 1 even if they were programmed to 0.
        return supply_mv(socket) < kMarginMv ? at_margin(v, a, marginal_) : v;
      }
      case Area::Pad: {
        const int i = pad_index(socket);
        if (i >= g_.pad_cells) return 0xFF;
        // The upper five bits read as ones. Bit 2 does too in cells whose index has bit 3 set, so
        // cell 8 at 0x00 reads 0xFC while cell 0 at 0x00 reads 0xF8.
        return std::uint8_t(0xF8 | (i & 0x08 ? 0x04 : 0) | pad_[std::size_t(i)]);
      }
      case Area::Acr:
        return a % 2 == 0 && a < 8 ? acr_[a / 2] : 0xFF;
      case Area::Port:
        return a < port_.size() ? std::uint8_t(port_[a] | (a >= 4 ? 0xF8 : 0)) : 0xFF;
    }
    return 0xFF;
  }

  // The part's address lines as the adaptor wires its size.
  std::uint32_t address(const Socket& s) const {
    const std::uint32_t low = s.latch(latch::kTtl + 3), mid = s.latch(latch::kTtl + 4),
                        high = s.latch(latch::kTtl + 2) >> 4 & 7;
    std::uint32_t a = low | (mid & 0x0F) << 8;
    auto bit = [](std::uint32_t v, int b) { return v >> b & 1; };
    switch (g_.eprom_bytes) {
      case 0x8000:
        return a | bit(mid, 5) << 12 | bit(mid, 6) << 13 | bit(mid, 7) << 14;
      case 0x10000:
        return a | bit(mid, 4) << 12 | bit(mid, 7) << 14 | (high & 1) << 15;
      default:
        return a | bit(mid, 4) << 12 | bit(mid, 5) << 13 | bit(mid, 7) << 15 | (high & 1) << 16;
    }
  }
  // Gathers a ten-bit index from three latches, so callers must compare it with pad_cells. With
  // 0x30, 0x02 and 0x08 in the E2h, E3h and E4h latches it is 3 + 8 + 16 = 27.
  static int pad_index(const Socket& s) {
    const std::uint32_t e2 = s.latch(latch::kTtl + 2), e3 = s.latch(latch::kTtl + 3), e4 = s.latch(latch::kTtl + 4);
    return int((e2 >> 4 & 7) | (e3 >> 1 & 1) << 3 | (e4 >> 3 & 0x1F) << 4 | (e3 >> 2 & 1) << 9);
  }
  static std::uint8_t data(const Socket& s) { return s.latch(latch::kTtl + 1); }

  Psd3Geometry g_;
  EpromCells eprom_;
  std::uint8_t id_;
  std::vector<PsdMarginal> marginal_;
  RulesChecker rules_;
  std::vector<std::uint8_t> pad_, acr_, port_;
  // Starts with every strobe high, so a programming pulse cannot begin until its bit has been
  // written low once.
  std::uint8_t e0_ = 0xFF;
  bool armed_ = false, entered_ = false, id_mode_ = false, ctrl_pulse_ = false;
  Area area_ = Area::Eprom;
  std::optional<Pulse> pulse_;
  // Count of rule breaches already passed to the socket.
  std::size_t forwarded_ = 0;
};

}  // namespace

PartRules psd3_rules() { return psd_rules(kSupplyMinMv, "Vop (pin 7)", "Vop (pin 5)", 1'000'000); }

// Both an empty socket and a bad description give nullptr; psd_faults clears error first, so its
// text tells the two apart.
std::unique_ptr<ChipModel> make_psd3xx(const Psd3Geometry& g, std::string_view description, std::string& error) {
  const std::optional<PsdFaults> f =
      psd_faults({"psd3xx", "PSD3xx", false, kPsd3DefaultId, g.eprom_bytes}, description, error);
  if (!f || f->empty) return nullptr;
  EpromPart eprom;
  eprom.cells = g.eprom_bytes;
  eprom.pulse_ns = kEpromPulseNs;
  if (!stuck_inside(f->stuck, g.eprom_bytes, error)) return nullptr;
  eprom.stuck = f->stuck;
  return std::make_unique<Psd3>(g, std::move(eprom), f->id, f->marginal);
}

}  // namespace sim::chips
