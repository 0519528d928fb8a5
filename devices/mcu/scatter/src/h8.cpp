#include "scatter/h8.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "mcu_eprom_family/engine_module.hpp"
#include "scatter/socket.hpp"

namespace h8 {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;
using scatter::AddressGroup;

constexpr std::uint16_t k125 = 3, k12 = 7;  // Vpp indices: 12.5 V (Vcc 6.0 V), 12 V (Vcc 5.0 V)
constexpr std::uint16_t kVcc6 = 3, kVcc5 = 1;
constexpr McuRow otp(const char* name, std::uint32_t size) {
  return {.name = name, .size = size, .vpp = k125, .vcc = kVcc6, .pulse_limit = 25, .adaptor = nullptr};
}
constexpr McuRow flash(const char* name, std::uint32_t size) {
  return {.name = name, .size = size, .vpp = k12, .vcc = kVcc5, .pulse_limit = 25, .adaptor = nullptr};
}

constexpr std::array<McuRow, 33> kTypes{{
    otp("HD6473258C/P/F/CP", 0x8000),    otp("HD6473308F/CP", 0x4000),      otp("HD6475328CP/F", 0x8000),
    otp("HD6475368CP/F", 0xF680),        otp("HD6473228CP/P/F", 0x2000),    otp("HD6473238CP/P/F", 0x4000),
    otp("HD6475348CP/F", 0x8000),        otp("HD6473378VF/VCP/F/CP", 0x8000), otp("HD6473388VF/VCP/F/CP", 0xC000),
    otp("HD6473332CP/TF", 0x8000),       otp("HD6473834X/H", 0x8000),       flash("HD64F3434F/TF", 0x8000),
    flash("HD64F3334F/TF", 0x8000),      flash("HD64F3334CP", 0x8000),      otp("HD6477034F", 0x10000),
    otp("HD6473032F", 0x10000),          flash("HD64F3337F/TF", 0xF780),    flash("HD64F3337CP", 0xF780),
    flash("HD64F3048F", 0x20000),        flash("HD64F3048TF", 0x20000),     otp("HD6473048F", 0x20000),
    otp("HD6473048TF", 0x20000),         otp("HD6473214P", 0x8000),         otp("HD6473214F", 0x8000),
    otp("HD6473217P", 0xF780),           otp("HD6473217F", 0xF780),         otp("HD6473644P", 0x8000),
    otp("HD6473644H", 0x8000),           otp("HD6477042F", 0x20000),        otp("HD6477043F", 0x20000),
    otp("HD6473297F", 0xFF80),           otp("HD6473035F", 0x40000),        {},
}};

enum class Pin : std::uint8_t { E3b1, E0b5, E4b2 };
struct Kind {
  int algorithm;
  AddressGroup group;
  Pin pulse;
};
constexpr Kind k2g1{2, AddressGroup::G1, Pin::E3b1}, k0g2{0, AddressGroup::G2, Pin::E0b5},
    k0g1{0, AddressGroup::G1, Pin::E3b1}, k1g3{1, AddressGroup::G3, Pin::E4b2}, k0g4{0, AddressGroup::G4, Pin::E4b2},
    k1g4{1, AddressGroup::G4, Pin::E4b2}, k2g5{2, AddressGroup::G5, Pin::E3b1};
constexpr std::array<Kind, 32> kKinds{k2g1, k2g1, k2g1, k0g2, k2g1, k2g1, k2g1, k0g2, k0g2, k0g1, k2g1,
                                      k1g3, k1g3, k1g3, k0g4, k0g4, k1g4, k1g4, k1g4, k1g4, k0g4, k0g4,
                                      k0g4, k0g4, k0g4, k0g4, k2g1, k2g1, k0g4, k0g4, k0g4, k2g5};
constexpr int kFlashTypes[] = {11, 12, 13, 16, 17, 18, 19};
constexpr int kShortStdTypes[] = {26, 27, 31};            // algorithm 2 with 0.2 ms pulses
constexpr int kSecurityCeTypes[] = {3, 9, 14, 22, 23, 24, 25};
constexpr int kSecurityShortTypes[] = {3, 9, 14};         // 0.2 ms security pulses
constexpr int kNoSecurityMenuTypes[] = {24, 25};
constexpr std::array<int, 32> type_classes() {
  std::array<int, 32> c{};
  for (std::size_t t = 0; t < c.size(); ++t) {
    c[t] = kSecurityClass;
    for (int f : kFlashTypes)
      if (f == int(t)) c[t] |= kFlashClass;
    for (int n : kNoSecurityMenuTypes)
      if (n == int(t)) c[t] &= ~kSecurityClass;
  }
  return c;
}
constexpr std::array<int, 32> kTypeClasses = type_classes();

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "HITACHI", .types = kTypes}}};
constexpr std::array<const char*, 10> kVppNames{"", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V", "12V", "11.5V", "11.75V"};
constexpr std::array<std::uint16_t, 10> kVppCodes{50, 250, 210, 124, 128, 130, 135, 120, 115, 118};
constexpr std::array<const char*, 8> kVccNames{"4.75V", "5.0V", "5.25V", "6.0V", "6.25V", "6.0V", "5.5V", "6.5V"};
constexpr std::array<std::uint16_t, 8> kVccCodes{119, 128, 132, 148, 156, 107, 137, 163};

template <std::size_t N>
bool listed(const int (&list)[N], int typno) {
  for (int t : list)
    if (t == typno) return true;
  return false;
}

constexpr int kFlashTries = 25, kSecurityTries = 5, kErasePulses = 1000;
constexpr std::uint32_t kSecurityBlock = 64;
constexpr std::uint8_t kE8 = 0xE8, kED = 0xED, kEE = 0xEE;
const Signal kModePins{ttl_line(4, 0x60)};  // pins 38 and 39, high in PROM mode
const Signal kSecurityPin{ttl_line(4, 0x40)};
const Signal kGuard{ttl_line(4, 0x02)};     // flash types: pin 34 low while VCC comes up
constexpr Signal kCe = scatter::kCe, kOe = scatter::kOe;

class H8Module final : public mcu_eprom_family::EngineModule {
 public:
  explicit H8Module(const mcu_eprom_family::ModuleInputs& in)
      : EngineModule(in), console_(in.console) {
    for (std::size_t g = 0; g < sockets_.size(); ++g) sockets_[g] = scatter::scatter_socket(scatter::AddressGroup(g));
  }

  int operate(device::Op op, const device::OpArgument&) override {
    const TypeSetting s = setting_();
    if (std::size_t(s.typno) >= kKinds.size() || !s.vpp_code || !s.vcc_code) return kOutOfTable;
    switch (op) {
      case device::Op::Program:
        return kind(s).algorithm == 1 ? flash_program(s) : otp_program(s);
      case device::Op::Read: return finish(read_walk(s, store_into(buffer_), read_up(s), read_cycle_of(s)));
      case device::Op::Verify: return finish(read_walk(s, matches(buffer_), check_up(s), check_cycle(s)));
      case device::Op::Blank: {
        const WalkEnd end = read_walk(s, blank_byte(), check_up(s), blank_cycle());
        const int r = finish(end);
        return r == kFailed && !end.stopped && is_flash(s) ? kNotBlankFlash : r;
      }
      case device::Op::Erase: return is_flash(s) ? erase(s) : device::kNoOperation;
      case device::Op::Security: return is_flash(s) ? device::kNoOperation : security(s);
      default: return device::kNoOperation;
    }
  }

  int read_begin(int) override {
    const TypeSetting s = setting_();
    if (std::size_t(s.typno) >= kKinds.size()) return kOutOfTable;
    engine_.run(joined({check_up(s), {sc::wait_ms(200)}}));
    reading_ = true;
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    const TypeSetting s = setting_();
    engine_.set_address(socket(s), address);
    return engine_.read_cycle(socket(s), check_cycle(s));
  }
  void read_end() override {
    if (reading_) engine_.power_down(check_down());
    reading_ = false;
  }

 private:
  static const Kind& kind(const TypeSetting& s) { return kKinds[std::size_t(s.typno)]; }
  static bool is_flash(const TypeSetting& s) { return kind(s).algorithm == 1; }
  static bool p1(const TypeSetting& s) { return (s.typno >= 11 && s.typno <= 25) || s.typno >= 28; }
  const ByteSocket& socket(const TypeSetting& s) const { return sockets_[std::size_t(kind(s).group)]; }
  static Signal pulse_pin(const TypeSetting& s) {
    switch (kind(s).pulse) {
      case Pin::E0b5: return Signal{ttl_line(0, 0x20)};
      case Pin::E4b2: return Signal{ttl_line(4, 0x04)};
      case Pin::E3b1: break;
    }
    return kCe;
  }
  std::uint32_t size(const TypeSetting& s) const { return kTypes[std::size_t(s.typno)].size; }

  // VCC on: P1 VCC-enable EDh bit 1 and EEh bit 4, P2 EDh bit 2 and EEh bit 3; Vpp on
  // E8h bit 4 (pin 5) or bit 6 (pin 7).
  static PinScript vcc_on(const TypeSetting& s) {
    return p1(s) ? PinScript{sc::enable(kED, 0x02, true), sc::enable(kEE, 0x10, true)}
                 : PinScript{sc::enable(kED, 0x04, true), sc::enable(kEE, 0x08, true)};
  }
  static PinScript guarded_vcc_on(const TypeSetting& s) {
    if (!is_flash(s)) return vcc_on(s);
    return joined({{sc::assert_(kGuard)}, vcc_on(s), {sc::release(kGuard)}});
  }
  static PinStep vpp_on(const TypeSetting& s) { return sc::enable(kE8, p1(s) ? 0x10 : 0x40, true); }

  PinScript program_up(const TypeSetting& s, bool security_mode) const {
    PinScript mode{sc::release(kModePins)};
    if (security_mode) mode.push_back(sc::assert_(kSecurityPin));
    return joined({{sc::vcc(*s.vcc_code), sc::vop(*s.vpp_code)}, vcc_on(s), {sc::wait_ms(200)}, mode,
                   {vpp_on(s), sc::wait_ms(200)}});
  }
  static PinScript program_down(int wait) {
    return {sc::load(kE8, 0), sc::wait_ms(std::uint16_t(wait)), sc::disvcc(), sc::wait_ms(std::uint16_t(wait)),
            sc::vop(0), sc::vcc(0), sc::wait_ms(500), sc::initio(), sc::wait_ms(500)};
  }
  WalkRule program_walk(const TypeSetting& s) const {
    const bool wide = size(s) > 0x10000;
    return {.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
            .counter_column = 72, .counter_digits = wide ? 5 : 4};
  }

  // pgm_verify_read: OE low, the data lines released, read, OE high.
  static PinScript verify_read() {
    return joined({{sc::assert_(kOe)}, scatter::release_data(), {sc::read(), sc::release(kOe)}});
  }

  int otp_program(const TypeSetting& s) {
    const Signal pulse = pulse_pin(s);
    const bool fast = kind(s).algorithm == 0;
    const bool short_pulse = fast || listed(kShortStdTypes, s.typno);
    const DelayId width = short_pulse ? DelayId::dly02m : DelayId::dly1m;
    PulseLoop l;
    l.tries = s.pulse_limit;
    l.pulse = {sc::assert_(pulse), sc::delay(width), sc::release(pulse)};
    l.verify = verify_read();
    l.over_factor = short_pulse ? 1 : 3;
    l.over_unit = width;
    l.over_on = {sc::assert_(pulse)};
    l.over_off = {sc::release(pulse)};
    PinScript up = program_up(s, false);
    PinScript after;
    if (fast) {
      up.push_back(sc::assert_(kCe));
      after.push_back(sc::release(kCe));
    }
    return finish(engine_.program(socket(s), l, up, after, program_down(200), zone_(), buffer_, program_walk(s)));
  }

  // write_byte: one command or data write.
  void write_byte(const TypeSetting& s, std::uint8_t value) {
    engine_.put_data(socket(s), value);
    const Signal pulse = pulse_pin(s);
    engine_.run({sc::assert_(kCe), sc::assert_(pulse), sc::release(pulse), sc::release(kCe)});
  }
  std::uint8_t read_cycle(const TypeSetting& s) {
    static const PinScript kCycle = joined({{sc::assert_(kCe)}, verify_read(), {sc::release(kCe)}});
    return engine_.read_cycle(socket(s), kCycle);
  }
  // 40h, the byte at its address, C0h and the read-back; `hold` the program time.
  bool flash_byte(const TypeSetting& s, std::uint32_t address, std::uint8_t value, bool long_strobe) {
    const Signal pulse = pulse_pin(s);
    write_byte(s, 0x40);
    engine_.set_address(socket(s), address);
    engine_.put_data(socket(s), value);
    if (long_strobe)
      engine_.run({sc::assert_(kCe), sc::assert_(pulse), sc::delay(DelayId::dly50u), sc::release(pulse),
                   sc::delay(DelayId::dly50u), sc::release(kCe)});
    else
      engine_.run({sc::assert_(kCe), sc::assert_(pulse), sc::release(pulse), sc::delay(DelayId::dly50u),
                   sc::release(kCe)});
    write_byte(s, 0xC0);
    static const PinScript kReleaseData = scatter::release_data();
    engine_.run(kReleaseData);
    return read_cycle(s) == value;
  }

  PinScript flash_up(const TypeSetting& s, std::uint16_t vcc) const {
    return joined({{sc::vcc(vcc), sc::assert_(kGuard), sc::vop(*s.vpp_code)}, vcc_on(s),
                   {sc::wait_ms(200), sc::release(kGuard), sc::release(kModePins), vpp_on(s), sc::wait_ms(200)}});
  }

  // Any key ends the flash program and stays for the next prompt; ESC ends it as well.
  bool key_stops() {
    port::OperatorChecks& checks = engine_.port().checks;
    return checks.chk_key() != 0 || checks.key_flag != 0;
  }

  void show(int row, int column, const char* text) {
    for (int i = 0; text[i]; ++i) console_.display_ch(row, column + i, std::uint8_t(text[i]));
  }
  // A line shown after every byte: only the characters that changed are written again.
  void show_line(int row, const char* text, std::string& shown) {
    for (std::size_t i = 0; text[i]; ++i)
      if (i >= shown.size() || shown[i] != text[i]) console_.display_ch(row, 41 + int(i), std::uint8_t(text[i]));
    shown = text;
  }

  int flash_program(const TypeSetting& s) {
    const Zone z = zone_();
    const std::optional<std::uint32_t> last = walk_end(z, buffer_.BufferLength());
    if (!last) return finish({kFailed, false, z.devstart});
    engine_.run(flash_up(s, *s.vcc_code));
    const WalkRule rule = program_walk(s);
    WalkEnd end{kOk, false, z.devstart};
    std::string retry_shown, address_shown;
    std::uint32_t counter = z.devstart;
    for (std::uint32_t b = z.bufstart;; ++b, ++counter) {
      end.resultadr = counter;
      if ((counter & 0xFF) == 0) {
        engine_.show_counter(rule, counter);
        if (key_stops()) {
          end = {kFailed, true, counter};
          break;
        }
      }
      const auto value = std::uint8_t(buffer_.ReadBuffer(b));
      int failed = 0;
      while (failed < kFlashTries && !flash_byte(s, counter, value, true)) ++failed;
      char line[32];
      std::snprintf(line, sizeof line, "Retry times : %03d", failed);
      show_line(20, line, retry_shown);
      std::snprintf(line, sizeof line, "Current adr : %04lX", static_cast<unsigned long>(counter));
      show_line(21, line, address_shown);
      if (failed == kFlashTries) {
        end.result = kFailed;
        break;
      }
      if (b == *last) break;
    }
    engine_.show_counter(rule, end.resultadr);
    engine_.power_down(program_down(500));
    return finish(end);
  }

  // Every byte to 00h, then erase pulses until every byte reads FFh.
  int erase(const TypeSetting& s) {
    engine_.run(flash_up(s, 128));
    const std::uint32_t n = size(s);
    WalkEnd end{kOk, false, 0};
    for (std::uint32_t a = 0; a < n && end.result == kOk; ++a) {
      if ((a & 0xFF) == 0 && engine_.port().checks.chk_key()) end = {kFailed, true, a};
      else if (!pre_program(s, a)) end = {kFailed, false, a};
    }
    if (end.result == kOk) end = erase_pulses(s, n);
    engine_.power_down({sc::wait_ms(200), sc::load(kE8, 0), sc::wait_ms(500), sc::disvcc(), sc::vop(0), sc::vcc(0),
                        sc::initio(), sc::wait_ms(500), sc::delay(DelayId::dly1m)});
    return finish(end);
  }
  bool pre_program(const TypeSetting& s, std::uint32_t a) {
    for (int t = 0; t < kFlashTries; ++t)
      if (flash_byte(s, a, 0x00, false)) return true;
    return false;
  }
  WalkEnd erase_pulses(const TypeSetting& s, std::uint32_t n) {
    show(20, 42, "Erase count :  ");
    std::uint32_t verified = 0;
    for (int pulse = 1; pulse <= kErasePulses; ++pulse) {
      write_byte(s, 0x20);
      write_byte(s, 0x20);
      engine_.run({sc::delay(DelayId::dly10m)});
      char count[12];
      std::snprintf(count, sizeof count, "%d", pulse);
      show(20, 56, count);
      // The erase-verify reads through CE and OE, as any read of the part.
      for (; verified < n; ++verified) {
        engine_.set_address(socket(s), verified);
        write_byte(s, 0xA0);
        engine_.run(scatter::release_data());
        if (read_cycle(s) != 0xFF) break;
      }
      if (verified == n) return {kOk, false, n - 1};
    }
    return {kFailed, false, verified};
  }

  // The read walks.
  PinScript check_up(const TypeSetting& s) const {
    return joined({{sc::vcc(125)}, guarded_vcc_on(s), {sc::release(kModePins), sc::assert_(kCe), sc::delay(DelayId::dly01m)}});
  }
  static PinScript check_down() {
    return {sc::wait_ms(200), sc::disvcc(), sc::wait_ms(200), sc::vcc(0), sc::vop(0), sc::initio(), sc::wait_ms(500),
            sc::wait_ms(500)};
  }
  static PinScript check_cycle(const TypeSetting& s) {
    PinScript read = joined({{sc::assert_(kOe)}, scatter::release_data(), {sc::read(), sc::release(kOe)}});
    if (is_flash(s)) read = joined({{sc::assert_(kCe), sc::delay(DelayId::dly01m)}, read, {sc::release(kCe)}});
    return read;
  }
  static PinScript blank_cycle() {
    return joined({{sc::assert_(kOe)}, scatter::release_data(), {sc::read(), sc::release(kOe)}});
  }
  PinScript read_up(const TypeSetting& s) const {
    if (is_flash(s))
      return joined({{sc::vcc(125), sc::assert_(kGuard)}, vcc_on(s), {sc::wait_ms(400), sc::release(kGuard), sc::assert_(kCe)}});
    return joined({{sc::vcc(125)}, vcc_on(s),
                   {sc::wait_ms(400), sc::release(kModePins), sc::assert_(kCe), sc::delay(DelayId::dly01m)}});
  }
  static PinScript read_cycle_of(const TypeSetting& s) {
    if (is_flash(s))
      return joined({{sc::assert_(kOe)}, scatter::release_data(), {sc::read(), sc::delay(DelayId::dly01m), sc::release(kOe)}});
    return joined({scatter::release_data(), {sc::read(), sc::assert_(kOe)}, scatter::release_data(),
                   {sc::read(), sc::release(kOe)}});
  }
  WalkEnd read_walk(const TypeSetting& s, const Engine::ByteCheck& each, const PinScript& up, const PinScript& cycle) {
    const PinScript down = joined({{sc::release(kCe)}, check_down()});
    return engine_.read_walk(socket(s), cycle, up, down, zone_(), buffer_.BufferLength(), WalkRule{.poll_mask = 0xFF}, each);
  }

  // The security of each 64-byte block of the zone: 00h programmed at its first byte
  // until it reads back; a block that never does fails the operation there.
  int security(const TypeSetting& s) {
    const Zone z = zone_();
    const std::optional<std::uint32_t> last = walk_end(z, buffer_.BufferLength());
    if (!last) return finish({kFailed, false, z.devstart});
    const std::uint32_t device_last = z.devstart + (*last - z.bufstart);
    const bool with_ce = listed(kSecurityCeTypes, s.typno);
    const Signal pulse = pulse_pin(s);
    const DelayId width = listed(kSecurityShortTypes, s.typno) ? DelayId::dly02m : DelayId::dly1m;
    PinScript up = program_up(s, true);
    if (with_ce) up.push_back(sc::assert_(kCe));
    engine_.run(up);
    WalkEnd end{kOk, false, z.devstart};
    for (std::uint32_t block = z.devstart / kSecurityBlock * kSecurityBlock; block <= device_last;
         block += kSecurityBlock) {
      end.resultadr = block;
      if (engine_.port().checks.chk_key()) {
        end = {kFailed, true, block};
        break;
      }
      bool set = false;
      for (int t = 0; t < kSecurityTries && !set; ++t) {
        engine_.set_address(socket(s), block);
        engine_.put_data(socket(s), 0x00);
        engine_.run({sc::assert_(pulse), sc::delay(width), sc::release(pulse)});
        set = engine_.read_cycle(socket(s), verify_read()) == 0x00;
      }
      if (!set) {
        end.result = kFailed;
        break;
      }
    }
    if (with_ce) engine_.run({sc::release(kCe)});
    engine_.power_down(program_down(200));
    return finish(end);
  }


  console::Console& console_;
  std::array<ByteSocket, 6> sockets_;  // by address group
  bool reading_ = false;
};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 12500;  // 12.5 V: the programming level of every type of the family.
  t.vcc = {kVccNames, kVccCodes};
  t.blank_bit = "1";
  t.type_classes = kTypeClasses;
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<H8Module>(inputs);
}

}  // namespace h8
