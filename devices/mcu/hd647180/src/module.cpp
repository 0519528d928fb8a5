#include "hd647180/module.hpp"

#include <array>

#include "mcu_eprom_family/engine_module.hpp"
#include "scatter/socket.hpp"

namespace hd647180 {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;

// The adaptor name is not known: the adaptor line stays blank.
constexpr std::array<McuRow, 2> kTypes{{
    {.name = "HD647180X", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 50, .adaptor = nullptr},
    {},
}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "HITACHI", .types = kTypes}}};

constexpr std::uint8_t kE8 = 0xE8, kED = 0xED, kEE = 0xEE;
constexpr std::uint16_t kReadVcc = 125;
constexpr std::uint32_t kOptionAddress[] = {0x4000, 0x5000};
constexpr std::uint8_t kOptionByte = 0xFC;
const Signal kCe = scatter::kCe, kOe = scatter::kOe;

const PinScript kVccOn{sc::enable(kED, 0x04, true), sc::enable(kEE, 0x08, true)};

class Hd647180Module final : public mcu_eprom_family::EngineModule {
 public:
  explicit Hd647180Module(const mcu_eprom_family::ModuleInputs& in)
      : EngineModule(in), socket_(scatter::scatter_socket(scatter::AddressGroup::G1)) {}

  int operate(device::Op op, const device::OpArgument& argument) override {
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(read_walk(store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(blank_byte()));
      case device::Op::Security: return write_option(device::argument_value<device::Selector>(argument, kSecurity));
      default: return device::kNoOperation;
    }
  }

 private:
  // The display and compare: CE and OE held low, each byte read after its address.
  std::optional<Listing> listing() const override {
    return Listing{socket_, joined({{sc::vcc(kReadVcc)}, kVccOn, {sc::wait_ms(200), sc::assert_(kCe), sc::assert_(kOe)}}),
                   joined({scatter::release_data(), {sc::read()}}),
                   {sc::release(kOe), sc::release(kCe), sc::disvcc(), sc::wait_ms(500), sc::vcc(0), sc::initio()}};
  }

  // The blank check's cycle: CE low, OE low, the byte read, OE high, CE high.
  static PinScript read_cycle() {
    return joined({{sc::assert_(kCe), sc::assert_(kOe)}, scatter::release_data(),
                   {sc::read(), sc::release(kOe), sc::release(kCe)}});
  }
  WalkEnd read_walk(const Engine::ByteCheck& each) {
    const PinScript up = joined({{sc::vcc(kReadVcc)}, kVccOn, {sc::wait_ms(500)}});
    const PinScript down{sc::disvcc(), sc::wait_ms(500), sc::vop(0), sc::vcc(0), sc::initio()};
    return engine_.read_walk(socket_, read_cycle(), up, down, zone_(), buffer_.BufferLength(),
                             WalkRule{.poll_mask = 0xFF}, each);
  }

  static PinScript program_up(const TypeSetting& s) {
    return joined({{sc::vcc(*s.vcc_code), sc::vop(*s.vpp_code)}, kVccOn,
                   {sc::wait_ms(200), sc::enable(kE8, 0x40, true), sc::wait_ms(500)}});
  }

  int program() {
    const TypeSetting s = setting_();
    if (!s.vpp_code || !s.vcc_code) return kOutOfTable;
    PulseLoop l;
    l.tries = s.pulse_limit;
    l.pulse = {sc::assert_(kCe), sc::delay(DelayId::dly1m), sc::release(kCe)};
    l.verify = joined({scatter::release_data(), {sc::assert_(kOe), sc::read(), sc::release(kOe)}});
    l.over_factor = 4;
    l.over_on = {sc::assert_(kCe)};
    l.over_off = {sc::release(kCe)};
    const PinScript down{sc::load(kE8, 0), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(200), sc::vop(0), sc::vcc(0),
                         sc::wait_ms(500), sc::initio()};
    const WalkRule walk{.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
                        .counter_column = 73};
    return finish(engine_.program(socket_, l, program_up(s), {}, down, zone_(), buffer_, walk));
  }

  // FCh at the option's address with one pulse.
  int write_option(int which) {
    const TypeSetting s = setting_();
    if (!s.vpp_code || !s.vcc_code) return kOutOfTable;
    if (which != kSecurity && which != kExpansionProhibit) return device::kNoOperation;
    engine_.run(program_up(s));
    resultadr_ = kOptionAddress[which];
    engine_.set_address(socket_, resultadr_);
    engine_.put_data(socket_, kOptionByte);
    engine_.run({sc::assert_(kCe), sc::delay(DelayId::dly1m), sc::release(kCe)});
    engine_.power_down({sc::load(kE8, 0), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(500), sc::vop(0), sc::vcc(0),
                        sc::initio()});
    return kNotChecked;
  }

  ByteSocket socket_;
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = mcu_eprom_family::common_vpp_levels();
  t.vpp_limit_mv = 12500;  // 12.5 V: the part's programming level.
  t.vcc = mcu_eprom_family::common_vcc_levels();
  t.blank_bit = "1";
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Hd647180Module>(inputs);
}

}  // namespace hd647180
