#include "hd63701/module.hpp"

#include <array>

#include "mcu_eprom_family/engine_module.hpp"

namespace hd63701 {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

// The kind of each row (kKinds): 0 the HD63705 adaptor, 1 the HD63701X0 adaptor. The
// supply codes are the program's own; the adaptor names are not known.
constexpr int kKind63705 = 0, kKind63701 = 1;
constexpr std::array<McuRow, 7> kTypes{{
    {.name = "HD 63705V0", .size = 0x1000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD 637A05V0", .size = 0x1000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD 637B05V0", .size = 0x1000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD 63701X0", .size = 0x1000, .vpp = 2, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD 637A01X0", .size = 0x1000, .vpp = 2, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD 637B01X0", .size = 0x1000, .vpp = 2, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {},
}};
constexpr std::array<int, 6> kKinds{kKind63705, kKind63705, kKind63705, kKind63701, kKind63701, kKind63701};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "HITACHI", .types = kTypes}}};
constexpr std::array<const char*, 6> kVppNames{"", "25V", "21V", "12.5V", "12.75V", "13.0V"};
constexpr std::array<std::uint16_t, 6> kVppCodes{50, 245, 205, 125, 128, 130};

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kEB = 0xEB, kED = 0xED;
constexpr std::uint16_t kProgramVcc = 150, kReadVcc = 125;
const Signal kOe{ttl_line(3, 0x20)}, kStrobe{ttl_line(3, 0x40)};
// Pins 35, 36 and 15 low from power-up: EPROM mode.
const PinScript kModePins{sc::assert_({ttl_line(4, 0x0C)}), sc::assert_({ttl_line(1, 0x40)})};
const PinScript kVccOn{sc::enable(kED, 0x09, true)};
// The data bits driven high before a read: E1 bits 0-2, E0 bits 3-7.
const PinScript kReleaseData{sc::release({ttl_line(1, 0x07)}), sc::release({ttl_line(0, 0xF8)})};

// A0-A3 on E3h bits 3-0, A4-A7 on E2h bits 7-4, A8 E2h bit 2, A9 E0h bit 1, A10 E2h bit 0,
// A11 E1h bit 7, written E0h, E1h, E2h, E3h; D0-D2 on E1h bits 2-0, D3-D7 on E0h bits
// 7-3, written E1h then E0h.
ByteSocket socket() {
  ByteSocket s;
  for (int b = 3; b >= 0; --b) s.address.push_back(ttl_line(3, std::uint8_t(1u << b)));
  for (int b = 7; b >= 4; --b) s.address.push_back(ttl_line(2, std::uint8_t(1u << b)));
  s.address.insert(s.address.end(), {ttl_line(2, 0x04), ttl_line(0, 0x02), ttl_line(2, 0x01), ttl_line(1, 0x80)});
  s.address_writes = {kE0, kE1, kE2, kE3};
  for (int b = 2; b >= 0; --b) s.data.push_back(ttl_line(1, std::uint8_t(1u << b)));
  for (int b = 7; b >= 3; --b) s.data.push_back(ttl_line(0, std::uint8_t(1u << b)));
  s.data_writes = {kE1, kE0};
  return s;
}

// Vpp: EB bit 7 (pin 32) on the HD63705 adaptor, bit 5 (pin 30, with OE) on the HD63701X0's.
PinStep vpp(int kind, bool on) { return sc::enable(kEB, kind == kKind63705 ? 0x80 : 0x20, on); }

const PinScript kReadCycle = joined({{sc::assert_(kOe), sc::delay(DelayId::dly01m)}, kReleaseData,
                                     {sc::read(), sc::release(kOe)}});

class Hd63701Module final : public mcu_eprom_family::EngineModule {
 public:
  explicit Hd63701Module(const mcu_eprom_family::ModuleInputs& in) : EngineModule(in), socket_(socket()) {}

  int operate(device::Op op, const device::OpArgument&) override {
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(read_walk(store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(blank_byte()));
      default: return device::kNoOperation;
    }
  }

 private:
  std::optional<Listing> listing() const override { return Listing{socket_, read_up(), kReadCycle, read_down()}; }

  static PinScript read_up() {
    return joined({kModePins, {sc::vcc(kReadVcc)}, kVccOn, {sc::wait_ms(200), sc::assert_(kStrobe)}});
  }
  static PinScript read_down() { return {sc::release(kStrobe), sc::disvcc(), sc::vcc(0), sc::initio()}; }
  WalkEnd read_walk(const Engine::ByteCheck& each) {
    return engine_.read_walk(socket_, kReadCycle, read_up(), read_down(), zone_(), buffer_.BufferLength(),
                             WalkRule{.poll_mask = 0xFF, .on_counter = true}, each);
  }

  int program() {
    const TypeSetting s = setting_();
    if (!s.vpp_code) return kOutOfTable;
    const int kind = kKinds[std::size_t(s.typno) % kKinds.size()];
    PulseLoop l;
    l.tries = s.pulse_limit;
    l.over_factor = 3;
    PinScript up = joined({kModePins, {sc::vcc(kProgramVcc), sc::vop(*s.vpp_code)}, kVccOn, {sc::wait_ms(200)}});
    if (kind == kKind63705) {
      up.insert(up.end(), {vpp(kind, true), sc::wait_ms(200)});
      l.pulse = {sc::assert_(kStrobe), sc::delay(DelayId::dly05m), sc::delay(DelayId::dly05m), sc::release(kStrobe),
                 sc::delay(DelayId::dly01m)};
      l.verify = kReadCycle;
      l.over_on = {sc::assert_(kStrobe)};
      l.over_off = {sc::release(kStrobe)};
    } else {
      l.pulse = {sc::release(kOe), vpp(kind, true), sc::assert_(kStrobe), sc::delay(DelayId::dly1m),
                 sc::release(kStrobe), vpp(kind, false), sc::assert_(kOe), sc::delay(DelayId::dly1m)};
      l.verify = joined({{sc::assert_(kStrobe)}, kReleaseData, {sc::read(), sc::release(kStrobe)}});
      l.over_on = {sc::release(kOe), vpp(kind, true), sc::assert_(kStrobe)};
      l.over_off = {sc::release(kStrobe), vpp(kind, false), sc::assert_(kOe)};
    }
    const PinScript down{sc::load(kEB, 0), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(200), sc::vop(0), sc::vcc(0),
                         sc::initio()};
    const WalkRule walk{.poll_mask = 0x0F, .on_counter = true, .show_counter = true, .counter_row = 7,
                        .counter_column = 73};
    return finish(engine_.program(socket_, l, up, {}, down, zone_(), buffer_, walk));
  }

  ByteSocket socket_;
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 21000;  // 21 V: the programming level of the HD63701X0 class, the highest of the family's.
  t.adaptor_keys = kKinds;
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Hd63701Module>(inputs);
}

}  // namespace hd63701
