#include "tmp47p20x/module.hpp"

#include <array>

#include "mcu_eprom_family/engine_module.hpp"

namespace tmp47p20x {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

// Neither the sizes nor the adaptor names of the two types are known.
constexpr std::array<McuRow, 3> kTypes{{
    {.name = "TMP47P201", .size = 0, .vpp = 3, .vcc = 1, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "TMP47P202", .size = 0, .vpp = 3, .vcc = 1, .pulse_limit = 25, .adaptor = nullptr},
    {},
}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "TOSHIBA", .types = kTypes}}};

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE4 = 0xE4, kEB = 0xEB, kED = 0xED, kF3 = 0xF3;
constexpr std::uint16_t kReadVcc = 122, kProgramVcc = 148, kVhh = 83, kProgramVpp = 123;
constexpr std::uint32_t kSecurityAddress = 0xF800;
// E2h: bits 0, 2 and 7 low before power-up; bit 7 high during a walk; bit 2 the address
// latch's pulse; bit 4 (pin 21) the program select, bit 5 (pin 22) the enable and
// program pulse, bit 6 (pin 23) the output enable, all active low.
const Signal kPrepared{ttl_line(2, 0x85)}, kWalk{ttl_line(2, 0x80), false}, kLatch{ttl_line(2, 0x04)};
const Signal kPgm{ttl_line(2, 0x10)}, kCe{ttl_line(2, 0x20)}, kOe{ttl_line(2, 0x40)};

// The address on E0h (low byte) and E1h (high byte); data on E4h.
ByteSocket socket() {
  ByteSocket s;
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(0, std::uint8_t(1u << b)));
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(1, std::uint8_t(1u << b)));
  s.address_writes = {kE0, kE1};
  for (int b = 0; b < 8; ++b) s.data.push_back(ttl_line(4, std::uint8_t(1u << b)));
  s.data_writes = {kE4};
  return s;
}

const PinScript kVccOn{sc::enable(kED, 0xA0, true), sc::delay(DelayId::dly1m), sc::enable(kF3, 0x10, true)};
const PinScript kVccOff{sc::load(kF3, 0), sc::load(kED, 0)};
// The address taken by the latch, then the byte read with both enables low.
const PinScript kReadCycle{sc::assert_(kLatch), sc::release(kLatch), sc::assert_(kCe), sc::assert_(kOe),
                           sc::load(kE4, 0xFF), sc::read(), sc::release(kOe), sc::release(kCe)};

class Tmp47p20xModule final : public mcu_eprom_family::EngineModule {
 public:
  Tmp47p20xModule(const mcu_eprom_family::ModuleInputs& in, std::optional<std::uint32_t> size)
      : EngineModule(in), size_(size), socket_(socket()) {}

  int operate(device::Op op, const device::OpArgument&) override {
    if (!size_) return kSizeNotKnown;
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(read_walk(store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(blank_byte()));
      case device::Op::Security: return security();
      default: return device::kNoOperation;
    }
  }

  int read_begin(int part) override { return size_ ? EngineModule::read_begin(part) : kSizeNotKnown; }

 private:
  std::optional<Listing> listing() const override { return Listing{socket_, read_up(), kReadCycle, read_down()}; }

  Zone zone() const {
    Zone z = zone_();
    z.devsize = *size_;
    return z;
  }
  static PinScript read_up() {
    return joined({{sc::assert_(kPrepared), sc::vcc(kReadVcc), sc::vhh(kVhh), sc::wait_ms(200)}, kVccOn,
                   {sc::wait_ms(200), sc::assert_(kWalk)}});
  }
  static PinScript read_down() { return joined({kVccOff, {sc::wait_ms(200), sc::vcc(0), sc::vop(0), sc::initio()}}); }
  WalkEnd read_walk(const Engine::ByteCheck& each) {
    return engine_.read_walk(socket_, kReadCycle, read_up(), read_down(), zone(), buffer_.BufferLength(),
                             WalkRule{.poll_mask = 0xFF}, each);
  }

  static PinScript program_up() {
    return joined({{sc::assert_(kPrepared), sc::vcc(kProgramVcc), sc::vhh(kVhh), sc::vop(kProgramVpp), sc::wait_ms(200)},
                   kVccOn, {sc::wait_ms(200), sc::enable(kEB, 0x08, true), sc::wait_ms(200), sc::assert_(kWalk)}});
  }
  static PinScript program_down() {
    return joined({{sc::load(kEB, 0), sc::wait_ms(200)}, kVccOff, {sc::wait_ms(200), sc::vop(0), sc::vcc(0), sc::initio()}});
  }

  int program() {
    PulseLoop l;
    l.tries = setting_().pulse_limit;
    // The address is latched before the first try (the pulse script starts with it: a
    // repeated latch of the same address changes nothing).
    l.pulse = {sc::assert_(kLatch), sc::release(kLatch), sc::assert_(kPgm), sc::assert_(kCe),
               sc::delay(DelayId::dly1m), sc::release(kCe), sc::assert_(kOe), sc::release(kPgm)};
    l.verify = {sc::load(kE4, 0xFF), sc::read(), sc::release(kOe)};
    l.over_factor = 3;
    l.over_on = {sc::assert_(kPgm), sc::assert_(kCe)};
    l.over_off = {sc::release(kCe), sc::release(kPgm)};
    const WalkRule walk{.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
                        .counter_column = 73};
    return finish(engine_.program(socket_, l, program_up(), {}, program_down(), zone(), buffer_, walk));
  }

  // 00h at F800h with one 1 ms pulse.
  int security() {
    engine_.run(program_up());
    resultadr_ = kSecurityAddress;
    engine_.set_address(socket_, kSecurityAddress);
    engine_.run({sc::assert_(kLatch), sc::release(kLatch)});
    engine_.put_data(socket_, 0x00);
    engine_.run({sc::assert_(kPgm), sc::assert_(kCe), sc::delay(DelayId::dly1m), sc::release(kCe), sc::assert_(kOe),
                 sc::release(kPgm), sc::release(kOe), sc::wait_ms(50)});
    engine_.power_down(program_down());
    return kNotChecked;
  }

  std::optional<std::uint32_t> size_;
  ByteSocket socket_;
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = mcu_eprom_family::common_vpp_levels();
  t.vpp_limit_mv = 12500;  // 12.5 V: the programming level of the family's types.
  t.vcc = mcu_eprom_family::common_vcc_levels();
  t.blank_bit = "1";
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs,
                                            std::optional<std::uint32_t> size) {
  return std::make_unique<Tmp47p20xModule>(inputs, size);
}

}  // namespace tmp47p20x
