#include <array>

#include "mcu_eprom_family/engine_module.hpp"
#include "scatter/h8.hpp"

namespace h8 {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::kLevelsNotKnown;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

// No table gives the H8/520's programming levels.
constexpr std::array<McuRow, 2> kTypes{{
    {.name = "HD6475208C/P/F", .size = 0x4000, .vpp = kLevelsNotKnown, .vcc = kLevelsNotKnown, .pulse_limit = 25,
     .adaptor = "H8/520/-Q"},
    {},
}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "HITACHI", .types = kTypes}}};
constexpr std::array<const char*, 10> kVppNames{"", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V", "12V", "11.5V", "11.75V"};
constexpr std::array<std::uint16_t, 10> kVppCodes{50, 250, 210, 125, 128, 130, 135, 120, 115, 118};
constexpr std::array<const char*, 8> kVccNames{"4.75V", "5.0V", "5.25V", "6.0V", "6.25V", "6.0V", "5.5V", "6.5V"};
constexpr std::array<std::uint16_t, 8> kVccCodes{119, 125, 132, 150, 156, 107, 137, 163};

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE3 = 0xE3, kEC = 0xEC, kED = 0xED, kEE = 0xEE;
const Signal kModePins{ttl_line(2, 0x06)};  // pins 18 and 19, high in PROM mode
const Signal kPulse{ttl_line(2, 0x02)};     // pin 18 low (pin 19 high): the program pulse
const Signal kCe{ttl_line(2, 0x40)}, kOe{ttl_line(2, 0x80)};

// A0-A6 on E0h bits 1-7, A7-A14 on E1h; D0-D7 on E3h.
ByteSocket socket() {
  ByteSocket s;
  for (int b = 1; b < 8; ++b) s.address.push_back(ttl_line(0, std::uint8_t(1u << b)));
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(1, std::uint8_t(1u << b)));
  s.address_writes = {kE0, kE1};
  for (int b = 0; b < 8; ++b) s.data.push_back(ttl_line(3, std::uint8_t(1u << b)));
  s.data_writes = {kE3};
  return s;
}

// The byte read: OE low, E3h = FFh, E3h read, OE high.
const PinScript kReadCycle{sc::assert_(kOe), sc::load(kE3, 0xFF), sc::read(), sc::release(kOe)};
const PinScript kVccOn{sc::enable(kEE, 0x20, true), sc::enable(kED, 0x02, true)};

class H8_520Module final : public mcu_eprom_family::EngineModule {
 public:
  explicit H8_520Module(const mcu_eprom_family::ModuleInputs& in)
      : EngineModule(in), socket_(socket()) {}

  int operate(device::Op op, const device::OpArgument&) override {
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(read_walk(store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(blank_byte()));
      default: return device::kNoOperation;
    }
  }

  int read_begin(int) override {
    engine_.run(read_up());
    reading_ = true;
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    engine_.set_address(socket_, address);
    return engine_.read_cycle(socket_, kReadCycle);
  }
  void read_end() override {
    if (reading_) engine_.power_down(read_down());
    reading_ = false;
  }

 private:
  static PinScript read_up() {
    return joined({{sc::vcc(125)}, kVccOn, {sc::wait_ms(200), sc::release(kModePins), sc::assert_(kCe)}});
  }
  static PinScript read_down() {
    return {sc::release(kCe), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(200), sc::vop(0), sc::vcc(0), sc::initio()};
  }
  WalkEnd read_walk(const Engine::ByteCheck& each) {
    return engine_.read_walk(socket_, kReadCycle, read_up(), read_down(), zone_(), buffer_.BufferLength(),
                             WalkRule{.poll_mask = 0xFF}, each);
  }

  // The levels come from the type's row; a row without them is refused here.
  int program() {
    const TypeSetting s = setting_();
    if (!s.vpp_code || !s.vcc_code) return kOutOfTable;
    PulseLoop l;
    l.tries = s.pulse_limit;
    l.pulse = {sc::assert_(kPulse), sc::delay(DelayId::dly1m), sc::release(kPulse)};
    l.verify = kReadCycle;
    l.over_factor = 3;
    l.over_on = {sc::assert_(kPulse)};
    l.over_off = {sc::release(kPulse)};
    const PinScript up = joined({{sc::vcc(*s.vcc_code), sc::vop(*s.vpp_code)}, kVccOn,
                                 {sc::wait_ms(200), sc::enable(kEC, 0x08, true), sc::release(kModePins), sc::wait_ms(200)}});
    const PinScript down{sc::load(kEC, 0), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(200), sc::vop(0), sc::vcc(0),
                         sc::initio()};
    const WalkRule walk{.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
                        .counter_column = 73};
    return finish(engine_.program(socket_, l, up, {}, down, zone_(), buffer_, walk));
  }


  ByteSocket socket_;
  bool reading_ = false;
};

}  // namespace

mcu_eprom_family::McuTables h8_520_tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vcc = {kVccNames, kVccCodes};
  t.blank_bit = "1";
  return t;
}

std::unique_ptr<device::Module> make_h8_520_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<H8_520Module>(inputs);
}

}  // namespace h8
