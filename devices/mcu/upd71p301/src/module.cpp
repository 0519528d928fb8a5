#include "upd71p301/module.hpp"

#include <array>

#include "device/port_control.hpp"

namespace upd71p301 {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using port::LatchLine;
using port::ttl_line;

constexpr std::array<mcu_eprom_family::McuRow, 3> kNecTypes{{
    {.name = "uPD71P301KA", .size = 0x4000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "uPD71P301L", .size = 0x4000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = nullptr},
    {},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "NEC", .types = kNecTypes}}};
constexpr std::array<const char*, 10> kVppNames{"", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V", "12V", "11.5V", "11.75V"};
constexpr std::array<std::uint16_t, 10> kVppCodes{50, 250, 210, 125, 128, 130, 135, 120, 115, 118};
constexpr std::array<const char*, 8> kVccNames{"4.75V", "5.0V", "5.25V", "6.0V", "6.25V", "6.0V", "5.5V", "6.5V"};
constexpr std::array<std::uint16_t, 8> kVccCodes{119, 125, 132, 150, 156, 107, 137, 163};

constexpr std::uint8_t kE1 = 0xE1, kE3 = 0xE3, kE4 = 0xE4, kE8 = 0xE8, kEE = 0xEE;
constexpr std::uint16_t kReadVcc = 125;
// E2h bit 7 (pin 24): chip enable and program pulse; bit 6 (pin 23): output enable.
const Signal kCe{ttl_line(2, 0x80)}, kOe{ttl_line(2, 0x40)};

// setaddr_71p301: A0-A7 on E3h, A8-A13 on E4h bits 0-5 with bit 6 low and bit 7 high
// (the shadows rebuilt from zero); D0-D7 on E1h, which takes FFh before each byte.
ByteSocket socket() {
  ByteSocket s;
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(3, std::uint8_t(1u << b)));
  for (int b = 0; b < 6; ++b) s.address.push_back(ttl_line(4, std::uint8_t(1u << b)));
  s.with_address = {ttl_line(4, 0x40), ttl_line(4, 0x80)};
  s.with_address_high = {false, true};
  s.address_writes = {kE3, kE4};
  for (int b = 0; b < 8; ++b) s.data.push_back(ttl_line(1, std::uint8_t(1u << b)));
  s.data_writes = {kE1};
  s.before_data = {sc::load(kE1, 0xFF)};
  return s;
}

// rdport_e1 inside the output enable.
const PinScript kReadCycle{sc::assert_(kOe), sc::load(kE1, 0xFF), sc::read(), sc::release(kOe)};

PulseLoop pulse_loop(int tries) {
  PulseLoop l;
  l.tries = tries;
  l.pulse = {sc::assert_(kCe), sc::delay(port::DelayId::dly1m), sc::release(kCe), sc::delay(port::DelayId::dly50u)};
  l.verify = kReadCycle;
  l.over_factor = 4;
  l.over_on = {sc::assert_(kCe)};
  l.over_off = {sc::release(kCe)};
  return l;
}

const WalkRule kProgramWalk{.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
                            .counter_column = 73};
const WalkRule kReadWalk{.poll_mask = 0xFF};

class Upd71p301Module final : public device::PortControl {
 public:
  explicit Upd71p301Module(const mcu_eprom_family::ModuleInputs& in)
      : PortControl(in.port), engine_(in.port, in.console), setting_(in.setting), zone_(in.zone),
        buffer_(in.buffer), socket_(socket()) {}

  int operate(device::Op op, const device::OpArgument&) override {
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(read_walk(store_into(buffer_), read_down()));
      case device::Op::Verify: return finish(read_walk(matches(buffer_), read_down()));
      case device::Op::Blank: return finish(read_walk(blank_byte(), blank_down()));
      default: return device::kNoOperation;
    }
  }
  std::uint32_t resultadr() const override { return resultadr_; }

  int read_begin(int) override {
    engine_.run(read_up());
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    engine_.set_address(socket_, address);
    return engine_.read_cycle(socket_, kReadCycle);
  }
  void read_end() override { engine_.power_down(read_down()); }

 private:
  int program() {
    const TypeSetting s = setting_();
    if (!s.vpp_code || !s.vcc_code) return kOutOfTable;
    const PinScript up{sc::vcc(*s.vcc_code), sc::vop(*s.vpp_code), sc::wait_ms(200), sc::enable(kEE, 0x18, true), sc::wait_ms(200),
                       sc::enable(kE8, 0x40, true), sc::wait_ms(200)};
    const PinScript down{sc::load(kE8, 0), sc::load(kEE, 0), sc::wait_ms(200), sc::vop(0), sc::vcc(0), sc::wait_ms(500), sc::initio()};
    return finish(engine_.program(socket_, pulse_loop(s.pulse_limit), up, {}, down, zone_(), buffer_, kProgramWalk));
  }

  WalkEnd read_walk(const Engine::ByteCheck& each, const PinScript& down) {
    return engine_.read_walk(socket_, kReadCycle, read_up(), down, zone_(), buffer_.BufferLength(), kReadWalk, each);
  }
  static PinScript read_up() { return {sc::vcc(kReadVcc), sc::wait_ms(200), sc::enable(kEE, 0x18, true), sc::wait_ms(200), sc::assert_(kCe)}; }
  static PinScript read_down() { return {sc::release(kCe), sc::load(kEE, 0), sc::wait_ms(200), sc::vcc(0), sc::wait_ms(500), sc::initio()}; }
  // The blank check leaves E2h bit 7 to initio.
  static PinScript blank_down() { return {sc::load(kEE, 0), sc::vop(0), sc::vcc(0), sc::wait_ms(500), sc::initio()}; }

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
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 12500;  // 12.5 V: the programming level of both types.
  t.vcc = {kVccNames, kVccCodes};
  t.blank_bit = "1";
  t.vcc_index_for_vpp = 3;
  t.vcc_index = 3;
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Upd71p301Module>(inputs);
}

}  // namespace upd71p301
