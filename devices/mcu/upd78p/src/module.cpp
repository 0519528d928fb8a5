#include "upd78p/module.hpp"

#include <array>

#include "device/port_control.hpp"

namespace upd78p {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

constexpr std::array<McuRow, 12> kNecTypes{{
    {.name = "uPD78P312A", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = "UPD78P312/-PL"},
    {.name = "uPD78P014", .size = 0x8000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = "UPD78P014-SD/Q"},
    {.name = "uPD78P214", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = "UPD78P214/-PL"},
    {.name = "uPD78P328", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = "UPD78P328-SD"},
    {.name = "uPD78CP14", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = "UPD78CP14-SD/Q/PL"},
    {.name = "uPD78P064", .size = 0x8000, .vpp = 3, .vcc = 4, .pulse_limit = 10, .adaptor = "UPD78P064-Q/L/AQ"},
    {.name = "uPD78P054", .size = 0x8000, .vpp = 3, .vcc = 4, .pulse_limit = 10, .adaptor = "UPD78P054-Q/TQ/L"},
    {.name = "uPD78P218A", .size = 0x8000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = "UPD78P218A-Q"},
    {.name = "uPD78P0308", .size = 0xF000, .vpp = 3, .vcc = 4, .pulse_limit = 10, .adaptor = "UPD78P0308-Q"},
    {.name = "uPD78P083", .size = 0x6000, .vpp = 3, .vcc = 4, .pulse_limit = 10, .adaptor = "UPD78P083-Q"},
    {.name = "uPD78P018FY", .size = 0xF000, .vpp = 3, .vcc = 4, .pulse_limit = 10, .adaptor = "UPD78P018-SD"},
    {},
}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "NEC", .types = kNecTypes}}};
constexpr std::array<const char*, 6> kVccNames{"4.75V", "5.0V", "5.25V", "6.0V", "6.5V", "6.75"};
constexpr std::array<std::uint16_t, 6> kVccCodes{119, 125, 132, 150, 162, 169};
constexpr std::array<const char*, 7> kVppNames{"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 210, 120, 125, 128, 130, 135};
// The pulse width by Vcc index; index 5 has none.
constexpr std::array<DelayId, 5> kPulseWidths{DelayId::dly10m, DelayId::dly5m, DelayId::dly3m, DelayId::dly1m,
                                              DelayId::dly01m};
constexpr int kSecondGroupVcc = 4;
constexpr int kStrobeFirstType = 6, kJumperType = 8;
constexpr int kSplitPowerTypes[] = {3, 4};

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE4 = 0xE4, kEB = 0xEB, kED = 0xED, kEF = 0xEF;
constexpr std::uint16_t kReadVcc = 125;
const Signal kRead{ttl_line(3, 0x01)}, kProgram{ttl_line(3, 0x02)}, kSecondProgram{ttl_line(3, 0x04)};
const Signal kVppPin{ttl_line(3, 0x20), false}, kHighPin{ttl_line(3, 0x40), false};

// set_address_78p: A0-A7 on E1h, A8-A15 on E4h, the address phase (E2h bit 0) low;
// D0-D7 on E0h.
ByteSocket socket() {
  ByteSocket s;
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(1, std::uint8_t(1u << b)));
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(4, std::uint8_t(1u << b)));
  s.with_address = {ttl_line(2, 0x01)};
  s.with_address_high = {false};
  s.address_writes = {kE1, kE4, kE2};
  for (int b = 0; b < 8; ++b) s.data.push_back(ttl_line(0, std::uint8_t(1u << b)));
  s.data_writes = {kE0};
  return s;
}

const PinScript kVerifyRead{sc::assert_(kRead), sc::read(), sc::release(kRead)};
const PinScript kReadCycle{sc::assert_(kProgram), sc::assert_(kRead), sc::read(), sc::release(kRead),
                           sc::release(kProgram)};
const PinScript kStrobeFirstCycle{sc::assert_(kRead), sc::assert_(kProgram), sc::read(), sc::release(kProgram),
                                  sc::release(kRead)};

const WalkRule kProgramWalk{.poll_mask = 0x0F, .on_counter = true, .show_counter = true, .counter_row = 8,
                            .counter_column = 72};
const WalkRule kReadWalk{.poll_mask = 0xFF};

bool split_power(int typno) {
  for (int t : kSplitPowerTypes)
    if (t == typno) return true;
  return false;
}

// vcc_on_78p: VCC-enable EDh bit 3, the adaptor's power pins low, other enables 00h.
PinScript vcc_on(int typno) {
  PinScript s{sc::enable(kED, 0x08, true)};
  if (split_power(typno))
    s.push_back(sc::assert_(Signal{ttl_line(2, 0x60)}));
  else
    s.push_back(sc::assert_(Signal{ttl_line(2, 0x10)}));
  s.push_back(sc::load(kEF, 0x00));
  return s;
}

PinScript joined(std::initializer_list<PinScript> parts) {
  PinScript all;
  for (const PinScript& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// mode_enter_78p(prog): pin 30 high, fed by Vop (programming) or VCC (reading).
PinStep mode_feed(bool programming, bool on) {
  return programming ? sc::enable(kEB, 0x20, on) : sc::enable(kED, 0x20, on);
}

PinScript power_down(bool programming) {
  return {sc::enable(kEB, 0x40, false), mode_feed(programming, false), sc::wait_ms(200), sc::disvcc(),
          sc::wait_ms(200), sc::vop(0), sc::vcc(0), sc::wait_ms(500), sc::initio()};
}

class Upd78pModule final : public device::PortControl {
 public:
  explicit Upd78pModule(const mcu_eprom_family::ModuleInputs& in)
      : PortControl(in.port), engine_(in.port, in.console), setting_(in.setting), zone_(in.zone),
        buffer_(in.buffer), socket_(socket()) {}

  int operate(device::Op op, const device::OpArgument&) override {
    const TypeSetting s = setting_();
    if (op == device::Op::JumperCheck) return s.typno == kJumperType ? jumper_test() : 0;
    if (!s.vpp_code || !s.vcc_code || std::size_t(s.vcc_index) >= kPulseWidths.size()) return kOutOfTable;
    switch (op) {
      case device::Op::Program: return program(s);
      case device::Op::Read:
        if (zone_().bufend >= buffer_.BufferLength()) return kBufferShort;
        return finish(read_walk(s, store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(s, matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(s, blank_byte()));
      default: return device::kNoOperation;
    }
  }
  std::uint32_t resultadr() const override { return resultadr_; }

  // The compare and display screens: the jumper test of type 8 first.
  int read_begin(int) override {
    const TypeSetting s = setting_();
    if (s.typno == kJumperType && jumper_test() != 0) return kJumperMissing;
    if (!s.vpp_code) return kOutOfTable;
    engine_.run(read_up(s));
    reading_ = true;
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    engine_.set_address(socket_, address);
    return engine_.read_cycle(socket_, read_cycle(setting_()));
  }
  void read_end() override {
    if (reading_) engine_.power_down(power_down(false));
    reading_ = false;
  }

 private:
  static bool second_group(const TypeSetting& s) { return s.vcc_index == kSecondGroupVcc; }
  static const PinScript& read_cycle(const TypeSetting& s) {
    return s.typno == kStrobeFirstType ? kStrobeFirstCycle : kReadCycle;
  }

  // jumper_test_78p: with VCC on, E2h bit 5 reads 1 when the jumper is fitted. A
  // missing jumper powers the part down again.
  int jumper_test() {
    engine_.run(joined({{sc::vcc(kReadVcc)}, vcc_on(kJumperType), {sc::wait_ms(200)}}));
    if (engine_.port().lines.read_pins(kE2) & 0x20) return 0;
    engine_.power_down({sc::disvcc(), sc::wait_ms(200), sc::vcc(0), sc::wait_ms(500), sc::initio()});
    return kJumperMissing;
  }

  PulseLoop pulse_loop(const TypeSetting& s) const {
    PulseLoop l;
    l.tries = s.pulse_limit;
    const DelayId width = kPulseWidths[std::size_t(s.vcc_index)];
    if (second_group(s)) {
      l.pulse = {sc::assert_(kProgram), sc::assert_(kSecondProgram), sc::delay(width), sc::release(kSecondProgram)};
    } else {
      l.pulse = {sc::assert_(kProgram), sc::delay(width), sc::release(kProgram)};
      l.over_factor = 3;
      l.over_on = {sc::assert_(kProgram)};
      l.over_off = {sc::release(kProgram)};
    }
    l.after_pulse = {sc::load(kE0, 0xFF)};
    l.reads = 5;
    l.verify = kVerifyRead;
    return l;
  }

  int program(const TypeSetting& s) {
    const PinScript up = joined({{sc::vcc(*s.vcc_code), sc::vop(*s.vpp_code)},
                                 vcc_on(s.typno),
                                 {sc::wait_ms(200), sc::assert_(kVppPin), mode_feed(true, true), sc::assert_(kHighPin),
                                  sc::enable(kEB, 0x40, true), sc::wait_ms(200)}});
    return finish(engine_.program(socket_, pulse_loop(s), up, {sc::release(kProgram)}, power_down(true), zone_(),
                                  buffer_, kProgramWalk));
  }

  PinScript read_up(const TypeSetting& s) const {
    return joined({{sc::vcc(kReadVcc), sc::wait_ms(200), sc::vop(*s.vpp_code), sc::wait_ms(200)},
                   vcc_on(s.typno),
                   {sc::wait_ms(200), sc::assert_(kVppPin), mode_feed(false, true), sc::wait_ms(200),
                    sc::assert_(kHighPin), sc::enable(kEB, 0x40, true), sc::wait_ms(200)}});
  }

  WalkEnd read_walk(const TypeSetting& s, const Engine::ByteCheck& each) {
    return engine_.read_walk(socket_, read_cycle(s), read_up(s), power_down(false), zone_(), buffer_.BufferLength(),
                             kReadWalk, each);
  }

  int finish(const WalkEnd& end) {
    resultadr_ = end.resultadr;
    return end.result;
  }

  Engine engine_;
  std::function<TypeSetting()> setting_;
  std::function<Zone()> zone_;
  console::Buffer& buffer_;
  ByteSocket socket_;
  std::uint32_t resultadr_ = 0;
  bool reading_ = false;
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 12500;  // 12.5 V: the programming level of every type of the family.
  t.vcc = {kVccNames, kVccCodes};
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Upd78pModule>(inputs);
}

}  // namespace upd78p
