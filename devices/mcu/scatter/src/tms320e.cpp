#include "scatter/tms320e.hpp"

#include <array>

#include "mcu_eprom_family/engine_module.hpp"
#include "scatter/socket.hpp"

namespace tms320e {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

constexpr std::array<McuRow, 6> kTiTypes{{
    {.name = "TMS 320E/P25         ", .size = 0x2000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = "TMS320E"},
    {.name = "TMS 320E/P15/17(DIP) ", .size = 0x2000, .vpp = 3, .vcc = 0, .pulse_limit = 15, .adaptor = "TMS320E1"},
    {.name = "TMS 320E/P14         ", .size = 0x2000, .vpp = 3, .vcc = 0, .pulse_limit = 25, .adaptor = "TMS320E14"},
    {.name = "TMS 320E/P15(PLCC)   ", .size = 0x2000, .vpp = 3, .vcc = 0, .pulse_limit = 15, .adaptor = "TMS320E1P"},
    {.name = "TMS 320E/P17(PLCC)   ", .size = 0x2000, .vpp = 3, .vcc = 0, .pulse_limit = 15, .adaptor = "TMS320E1P"},
    {},
}};
constexpr std::array<int, 5> kOverFactor{3, 4, 3, 4, 4};
constexpr std::array<const char*, 5> kModels{"tms320e25", "tms320e15", "tms320e14", "tms320e15plcc", "tms320e17plcc"};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "TI", .types = kTiTypes}}};
constexpr std::array<const char*, 7> kVppNames{"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 210, 120, 125, 128, 130, 135};

constexpr int kA0InvertedType = 2, kPlcc15 = 3, kPlcc17 = 4;
constexpr std::uint16_t kProgramVcc = 150, kReadVcc = 125, kProtectVpp = 125;
constexpr std::uint32_t kProtectAddress = 0xFFBF, kParkAddress = 0xFFFF;
constexpr std::uint8_t kE8 = 0xE8, kEB = 0xEB, kED = 0xED, kEE = 0xEE;
const Signal kPgm{ttl_line(4, 0x01)};      // pin 33, the program pulse
const Signal kPin32{ttl_line(3, 0x80)};    // pin 32 low while the array is worked
const Signal kCe35{ttl_line(4, 0x04)};     // type 4's chip enable (pin 35)

const WalkRule kWalk{.poll_mask = 0xFF, .on_counter = true};
const WalkRule kProgramWalk{.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
                            .counter_column = 72};

// rdport_e2e3_f inside the output enable.
PinScript verify_read() {
  return joined({{sc::assert_(scatter::kOe), sc::delay(DelayId::dly01m)}, scatter::release_data(),
                 {sc::read(), sc::release(scatter::kOe)}});
}

class Tms320eModule final : public mcu_eprom_family::EngineModule {
 public:
  explicit Tms320eModule(const mcu_eprom_family::ModuleInputs& in)
      : EngineModule(in) {}

  int operate(device::Op op, const device::OpArgument& argument) override {
    const TypeSetting s = setting_();
    if (!s.vpp_code || std::size_t(s.typno) >= kOverFactor.size()) return kOutOfTable;
    switch (op) {
      case device::Op::Program: return program(s);
      case device::Op::Read:
        if (zone_().bufend >= buffer_.BufferLength()) return kBufferShort;
        return finish(read_walk(s, store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(s, matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(s, blank_byte()));
      case device::Op::Security:
        return device::argument_value<device::Selector>(argument, kProgramProtect) == kReadProtect ? protect_read(s)
                                                                                                  : protect(s);
      default: return device::kNoOperation;
    }
  }

  int read_begin(int) override {
    const TypeSetting s = setting_();
    if (std::size_t(s.typno) >= kOverFactor.size()) return kOutOfTable;
    engine_.run(read_up(s));
    reading_ = true;
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    const TypeSetting s = setting_();
    engine_.set_address(socket(s), address);
    return engine_.read_cycle(socket(s), kReadCycle);
  }
  void read_end() override {
    if (reading_) engine_.power_down(read_down(setting_()));
    reading_ = false;
  }

 private:
  static ByteSocket socket(const TypeSetting& s) {
    ByteSocket b = scatter::scatter_socket(scatter::AddressGroup::Low13);
    if (s.typno == kA0InvertedType) b.inverted = 0x01;
    return b;
  }
  // latch_e3b1_e4b2_clr / _set: pin 26 (type 4: pin 35) low while the array is worked.
  static Signal enable(const TypeSetting& s) { return s.typno == kPlcc17 ? kCe35 : scatter::kCe; }

  // envcc_320: the PLCC adaptors' mode pins, VCC on pins 34 and 7.
  static PinScript envcc(const TypeSetting& s) {
    PinScript p;
    if (s.typno == kPlcc15) p = {sc::assert_(Signal{ttl_line(0, 0x02)}), sc::release(Signal{ttl_line(0, 0x01)})};
    if (s.typno == kPlcc17) p = {sc::assert_(Signal{ttl_line(0, 0x01)}), sc::release(Signal{ttl_line(0, 0x02)})};
    p.push_back(sc::enable(kED, 0x04, true));
    p.push_back(sc::enable(kEE, 0x08, true));
    return p;
  }
  static PinStep vpp7(bool on) { return sc::enable(kE8, 0x40, on); }
  static PinStep vpp32(bool on) { return sc::enable(kEB, 0x80, on); }

  PinScript read_up(const TypeSetting& s) const {
    return joined({{sc::vcc(kReadVcc), sc::wait_ms(200)}, envcc(s),
                   {sc::wait_ms(200), sc::assert_(enable(s)), sc::assert_(kPin32)}});
  }
  PinScript read_down(const TypeSetting& s) const {
    return {sc::release(enable(s)), sc::disvcc(), sc::vcc(0), sc::wait_ms(500), sc::initio()};
  }

  WalkEnd read_walk(const TypeSetting& s, const Engine::ByteCheck& each) {
    return engine_.read_walk(socket(s), kReadCycle, read_up(s), read_down(s), zone_(), buffer_.BufferLength(), kWalk,
                             each);
  }

  int program(const TypeSetting& s) {
    PulseLoop l;
    l.tries = s.pulse_limit;
    l.pulse = {sc::assert_(kPgm), sc::delay(DelayId::dly1m), sc::release(kPgm), sc::delay(DelayId::dly01m)};
    l.verify = verify_read();
    l.over_factor = kOverFactor[std::size_t(s.typno)];
    l.over_on = {sc::assert_(kPgm)};
    l.over_off = {sc::release(kPgm)};
    const PinScript up = joined({{sc::vcc(kProgramVcc), sc::vop(*s.vpp_code), sc::wait_ms(200)}, envcc(s),
                                 {sc::wait_ms(200), vpp7(true), sc::wait_ms(200), sc::assert_(enable(s)),
                                  sc::assert_(kPin32)}});
    const PinScript down{vpp7(false), sc::disvcc(), sc::wait_ms(200), sc::vop(0), sc::vcc(0), sc::wait_ms(500),
                         sc::initio()};
    return finish(engine_.program(socket(s), l, up, {sc::release(enable(s))}, down, zone_(), buffer_, kProgramWalk));
  }

  // The protect bit read with Vpp on pin 32 alone: bit 7 of the byte at FFBFh.
  std::uint8_t protect_cycle(const TypeSetting& s) {
    engine_.run({sc::assert_(enable(s))});
    engine_.set_address(socket(s), kProtectAddress);
    const std::uint8_t r = engine_.read_cycle(socket(s), verify_read());
    engine_.set_address(socket(s), kParkAddress);
    engine_.run({sc::release(enable(s))});
    return r;
  }

  void data(const TypeSetting& s, std::uint8_t value) { engine_.put_data(socket(s), value); }

  int protect(const TypeSetting& s) {
    const int f = kOverFactor[std::size_t(s.typno)];
    engine_.run(joined({{sc::vcc(kProgramVcc), sc::vop(kProtectVpp), sc::wait_ms(200)}, envcc(s),
                        {sc::wait_ms(200), vpp7(true), sc::wait_ms(10), vpp32(true), sc::wait_ms(200)}}));
    int rounds = 0;
    bool programmed = false, stopped = false;
    while (rounds < s.pulse_limit && !programmed) {
      if (engine_.port().checks.chk_key()) {
        stopped = true;
        break;
      }
      ++rounds;
      data(s, 0x7F);
      engine_.run({sc::delay(DelayId::dly1m)});
      data(s, 0xFF);
      engine_.run({sc::wait_ms(10), vpp7(false), sc::vcc(145), sc::vcc(140), sc::vcc(135), sc::vcc(130), sc::vcc(125),
                   sc::wait_ms(10)});
      const std::uint8_t r = protect_cycle(s);
      engine_.run({sc::vcc(130), sc::vcc(135), sc::vcc(140), sc::vcc(145), sc::vcc(150), sc::wait_ms(10), vpp7(true),
                   sc::wait_ms(10)});
      programmed = (r & 0x80) == 0;
    }
    if (programmed) {
      data(s, 0x7F);
      for (int i = 0; i < rounds * f; ++i) engine_.run({sc::delay(DelayId::dly1m)});
      data(s, 0xFF);
    }
    engine_.power_down({vpp7(false), sc::wait_ms(10), vpp32(false), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(100),
                        sc::vop(0), sc::vcc(0), sc::wait_ms(500), sc::initio()});
    return programmed && !stopped ? kOk : kFailed;
  }

  int protect_read(const TypeSetting& s) {
    engine_.run(joined({{sc::vcc(kReadVcc), sc::vop(kProtectVpp), sc::wait_ms(200)}, envcc(s),
                        {sc::wait_ms(200), vpp32(true), sc::wait_ms(200)}}));
    const std::uint8_t r = protect_cycle(s);
    engine_.power_down({vpp32(false), sc::wait_ms(200), sc::disvcc(), sc::wait_ms(100), sc::vop(0), sc::vcc(0),
                        sc::wait_ms(500), sc::initio()});
    return r >> 7 & 1;
  }


  static inline const PinScript kReadCycle{sc::assert_(scatter::kOe), sc::read(), sc::release(scatter::kOe)};

  bool reading_ = false;
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 12500;  // 12.5 V: the programming level of every type of the family.
  return t;
}

std::span<const char* const> model_names() { return kModels; }

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Tms320eModule>(inputs);
}

}  // namespace tms320e
