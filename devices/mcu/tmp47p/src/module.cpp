#include "tmp47p/module.hpp"

#include <optional>

#include "mcu_eprom_family/engine_module.hpp"
#include "scatter/socket.hpp"

namespace tmp47p {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

// Name, size, Vpp index, Vcc index (the Vpp index; algorithm 0 takes 1), tries, adaptor
// (none known), algorithm.
constexpr std::array<McuRow, kTypes + 1> kRows{{
    {.name = "TMP90PM40N/F", .size = 0x8000, .vpp = 4, .vcc = 4, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kQuick},
    {.name = "TMP91P640E/N/F-10", .size = 0x4000, .vpp = 4, .vcc = 4, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kQuick},
    {.name = "TMP47P403VN/VM", .size = 0x1000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kIntl},
    {.name = "TMP47P241VN/VM", .size = 0x800, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kIntl},
    {.name = "TMP47P400VN/VF", .size = 0x1000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kIntl},
    {.name = "TMP87P844N", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kIntl},
    {.name = "TMP47P862VN", .size = 0x1FE0, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kIntl},
    {.name = "TMP87PH46N", .size = 0x4000, .vpp = 4, .vcc = 4, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kQuick},
    {.name = "TMP47P443VN", .size = 0x1000, .vpp = 4, .vcc = 4, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kQuick},
    {.name = "TMP47P422VN/VF", .size = 0x1000, .vpp = 4, .vcc = 4, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kQuick},
    {.name = "TMP47P421ADF", .size = 0x1000, .vpp = 2, .vcc = 1, .pulse_limit = 25, .adaptor = nullptr, .algorithm = 0},
    {.name = "TMP47P857VF", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr, .algorithm = kIntl},
    {},
}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "TOSHIBA", .types = kRows}}};

// The common level names; this program's codes differ at 12.75 V and 6.0 V.
constexpr std::array<std::uint16_t, 10> kVppCodes{50, 250, 210, 125, 127, 130, 135, 120, 115, 118};
constexpr std::array<std::uint16_t, 8> kVccCodes{119, 125, 132, 154, 156, 107, 137, 163};
// Algorithm 0 has no name the program shows.
constexpr std::array<const char*, 3> kSpeedNames{"", "INTL", "QUICK"};

constexpr std::array<std::uint32_t, kTypes> kZoneStarts{0, 0, 0, 0, 0, 0xE000, 0, 0xC000, 0, 0, 0, 0};
constexpr std::array<std::uint32_t, kTypes> kDeviceStarts{0, 0, 0, 0, 0, 0x6000, 0, 0x4000, 0, 0, 0, 0};
constexpr std::array<int, kTypes> kClasses{
    kSpeedClass | kSecurityClass, kSpeedClass | kSecurityClass, kSecurityClass, kSecurityClass, kSecurityClass,
    kSecurityClass, 0, 0, kSecurityClass, kSecurityClass, 0, kSecurityClass};

constexpr std::uint8_t kE8 = 0xE8, kEB = 0xEB, kED = 0xED, kEE = 0xEE;
const Signal kCe = scatter::kCe, kOe = scatter::kOe;
const Signal kGroup0Pgm{ttl_line(4, 0x01)};  // pin 33
constexpr std::uint16_t kReadVcc = 125, kSecurityVcc = 150, kSecurityVpp = 125, kEndVpp = 50;

// What differs by type beyond its row.
struct TypePins {
  int group;
  std::optional<Signal> mode;  // asserted for the walks, released for the security pulse
  // The security pulse: the address and byte put out first (none: the latches as they
  // stand), the E4h bit 3 and E0h bit 5 select held low.
  std::optional<std::uint32_t> security_address;
  std::optional<std::uint8_t> security_data;
  bool security_select = false;
};

const std::array<TypePins, kTypes> kPins{{
    {.group = 1, .mode = {}, .security_address = 0x8000, .security_data = 0x00},
    {.group = 1, .mode = {}, .security_address = 0x8000, .security_data = 0x00},
    {.group = 1, .mode = {}, .security_address = 0x1000, .security_data = 0x00},
    {.group = 0, .mode = {}, .security_address = 0x800, .security_data = 0x00},
    {.group = 0, .mode = {}, .security_address = 0x1000, .security_data = 0x00},
    {.group = 1, .mode = {}, .security_address = 0x1101, .security_data = 0xFE, .security_select = true},
    {.group = 0, .mode = {}, .security_address = 0x1101, .security_data = 0xFE, .security_select = true},
    {.group = 1, .mode = Signal{ttl_line(0, 0x20), false}, .security_address = {}, .security_data = {}},
    {.group = 1, .mode = Signal{ttl_line(0, 0x80)}, .security_address = {}, .security_data = {}},
    {.group = 1, .mode = Signal{ttl_line(4, 0x01)}, .security_address = {}, .security_data = {}},
    {.group = 2, .mode = Signal{ttl_line(0, 0x40)}, .security_address = {}, .security_data = {}},
    {.group = 0, .mode = Signal{ttl_line(0, 0x01)}, .security_address = 0, .security_data = 0xFE},
}};

// The pulse unit of each algorithm, and whether its over-program pulse is 3 x n units.
struct Algorithm {
  DelayId unit;
  bool over_times_3n;
};
constexpr std::array<Algorithm, 3> kAlgorithms{{{DelayId::dly50m, true}, {DelayId::dly1m, true}, {DelayId::dly01m, false}}};

// The address lines a group drives (all write E0h, E1h, E3h and E4h).
ByteSocket socket_of(int group) {
  ByteSocket s = scatter::scatter_socket(scatter::AddressGroup::G2);  // A0-A15
  s.address.resize(group == 0 ? 14 : group == 1 ? 16 : 12);
  return s;
}

class Tmp47pModule final : public mcu_eprom_family::EngineModule {
 public:
  explicit Tmp47pModule(const mcu_eprom_family::ModuleInputs& in) : EngineModule(in) {}

  int operate(device::Op op, const device::OpArgument&) override {
    if (!pins()) return kOutOfTable;
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(read_walk(store_into(buffer_)));
      case device::Op::Verify: return finish(read_walk(matches(buffer_)));
      case device::Op::Blank: return finish(read_walk(blank_byte()));
      case device::Op::Security: return security();
      default: return device::kNoOperation;
    }
  }

 private:
  const TypePins* pins() const {
    const int t = setting_().typno;
    return t >= 0 && t < kTypes ? &kPins[std::size_t(t)] : nullptr;
  }
  int group() const { return pins()->group; }
  ByteSocket socket() const { return socket_of(group()); }

  PinScript vcc_on() const {
    if (group() == 2) return {sc::enable(kED, 0x88, true)};
    return {sc::enable(kED, 0x04, true), sc::enable(kEE, 0x08, true)};
  }
  PinScript vpp_on() const { return group() == 2 ? PinScript{} : PinScript{sc::enable(kE8, 0x40, true)}; }
  static PinScript vpp_off() { return {sc::load(kEB, 0), sc::load(kE8, 0)}; }
  PinScript mode(bool walk) const {
    if (!pins()->mode) return {};
    return {walk ? sc::assert_(*pins()->mode) : sc::release(*pins()->mode)};
  }
  // Group 2's Vpp around each program pulse: pin 28 high with its Vop switch, then off.
  PinScript pulse_vpp_on() const {
    if (group() != 2) return {};
    return {sc::stage(kOe.line, true), sc::enable(kEB, 0x08, true), sc::delay(DelayId::dly50u)};
  }
  PinScript pulse_vpp_off() const {
    if (group() != 2) return {};
    return {sc::stage(kOe.line, false), sc::load(kEB, 0), sc::delay(DelayId::dly05m)};
  }
  PinScript pgm_on() const {
    if (group() == 0) return {sc::stage(kCe.line, false), sc::release(kOe), sc::assert_(kGroup0Pgm)};
    return {sc::assert_(kCe)};
  }
  PinScript pgm_off() const {
    if (group() == 0) return {sc::release(kGroup0Pgm), sc::assert_(kCe)};
    return {sc::release(kCe)};
  }
  // The program-verify read: the data lines released, CE and OE low, the byte read,
  // OE and CE high.
  static PinScript verify_read() {
    return joined({scatter::release_data(),
                   {sc::stage(kCe.line, false), sc::assert_(kOe), sc::read(), sc::stage(kCe.line, true), sc::release(kOe)}});
  }

  // Read, verify, blank check and the display: CE and OE held low, each byte read after its address.
  PinScript read_up() const {
    return joined({{sc::vcc(kReadVcc), sc::wait_ms(200)}, vcc_on(), mode(true),
                   {sc::assert_(kCe), sc::assert_(kOe), sc::wait_ms(1)}});
  }
  static PinScript read_cycle() { return joined({scatter::release_data(), {sc::read()}}); }
  static PinScript read_down() {
    return {sc::release(kOe), sc::release(kCe), sc::vop(0), sc::wait_ms(200), sc::disvcc(), sc::vcc(0),
            sc::wait_ms(200), sc::initio()};
  }
  std::optional<Listing> listing() const override {
    if (!pins()) return std::nullopt;
    return Listing{socket(), read_up(), read_cycle(), read_down()};
  }
  WalkEnd read_walk(const Engine::ByteCheck& each) {
    return engine_.read_walk(socket(), read_cycle(), read_up(), read_down(), zone_(), buffer_.BufferLength(),
                             WalkRule{.poll_mask = 0xFF}, each);
  }

  // A byte other than FFh pulsed until it reads back (the tries it took, 0: it did not);
  // then every byte over-programmed by its tries (or the last pulsed byte's) and read back.
  bool program_byte(const ByteSocket& s, const Algorithm& a, int tries, std::uint8_t d, int& n) {
    if (d != 0xFF) {
      int took = 0;
      for (int i = 1; i <= tries && !took; ++i) {
        engine_.put_data(s, d);
        engine_.run(joined({pulse_vpp_on(), pgm_on(), {sc::delay(a.unit)}, pgm_off(), pulse_vpp_off()}));
        if (engine_.read_cycle(s, verify_read()) == d) took = i;
      }
      if (!took) return false;
      n = took;
    }
    // Group 2's over-program pulse gets its Vpp too: without it the part would drive its
    // outputs against the data lines and take nothing.
    engine_.put_data(s, d);
    engine_.run(joined({pulse_vpp_on(), pgm_on()}));
    for (int i = 0; i < (a.over_times_3n ? 3 * n : 1); ++i) engine_.port().delays.run(a.unit);
    engine_.run(joined({pgm_off(), pulse_vpp_off()}));
    return engine_.read_cycle(s, verify_read()) == d;
  }

  int program() {
    const TypeSetting t = setting_();
    if (!t.vpp_code || !t.vcc_code || t.algorithm < 0 || std::size_t(t.algorithm) >= kAlgorithms.size())
      return kOutOfTable;
    const Zone z = zone_();
    if (!walk_end(z, buffer_.BufferLength())) return finish({kFailed, false, z.devstart});
    const Algorithm& a = kAlgorithms[std::size_t(t.algorithm)];
    const ByteSocket s = socket();
    // Vpp only once the supply has settled (the security step's 200 ms). CE goes low for
    // the walk only where it is not the program pulse (group 0): in groups 1 and 2 it
    // would start a pulse before any address is out.
    engine_.run(joined({{sc::vcc(*t.vcc_code), sc::vop(*t.vpp_code), sc::wait_ms(200)}, vcc_on(), {sc::wait_ms(200)},
                        vpp_on(), mode(true)}));
    if (group() == 0) engine_.run({sc::assert_(kCe)});
    int n = 1;
    const WalkRule rule{.poll_mask = 0x0F, .on_counter = true, .show_counter = true, .counter_row = 8,
                        .counter_column = 72, .counter_digits = 5};
    const WalkEnd end = engine_.walk(z, buffer_.BufferLength(), rule, [&](std::uint32_t counter, std::uint32_t b) {
      engine_.set_address(s, counter);
      return program_byte(s, a, t.pulse_limit, buffer_.ReadBuffer(b), n);
    });
    engine_.power_down(joined({{sc::release(kCe), sc::vop(kEndVpp), sc::vcc(kReadVcc), sc::wait_ms(500)}, vpp_off(),
                               {sc::disvcc(), sc::vop(0), sc::vcc(0), sc::wait_ms(500), sc::initio()}}));
    return finish(end);
  }

  int security() {
    const TypePins& p = *pins();
    if (!(kClasses[std::size_t(setting_().typno)] & kSecurityClass)) return device::kNoOperation;
    const ByteSocket s = socket();
    engine_.run(joined({{sc::vcc(kSecurityVcc), sc::vop(kSecurityVpp)}, vcc_on(), {sc::wait_ms(200)}, vpp_on(),
                        {sc::wait_ms(200)}}));
    if (p.security_select) engine_.run({sc::stage(ttl_line(4, 0x08), false), sc::stage(ttl_line(0, 0x20), false)});
    if (p.security_address) {
      engine_.set_address(s, *p.security_address);
      resultadr_ = *p.security_address;
    }
    if (p.security_data) engine_.put_data(s, *p.security_data);
    engine_.run(joined({mode(false), pgm_on(), {sc::delay(DelayId::dly1m), sc::delay(DelayId::dly1m)}, pgm_off()}));
    engine_.power_down(joined({vpp_off(), {sc::vop(0), sc::wait_ms(200), sc::disvcc(), sc::vcc(0), sc::wait_ms(200),
                                           sc::initio()}}));
    return kNotChecked;
  }
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {mcu_eprom_family::common_vpp_levels().names, kVppCodes};
  t.vpp_limit_mv = 21000;  // 21 V: the programming level of the types of algorithm 0, the highest of the family's.
  t.vcc = {mcu_eprom_family::common_vcc_levels().names, kVccCodes};
  t.blank_bit = "1";
  t.zone_starts = kZoneStarts;
  t.device_starts = kDeviceStarts;
  t.speed_names = kSpeedNames;
  t.type_classes = kClasses;
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Tmp47pModule>(inputs);
}

}  // namespace tmp47p
