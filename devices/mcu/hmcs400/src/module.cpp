#include "hmcs400/module.hpp"

#include <array>

#include "mcu_eprom_family/engine_module.hpp"
#include "scatter/socket.hpp"

namespace hmcs400 {
namespace {

using namespace mcu_eprom;
namespace sc = mcu_eprom::script;
using mcu_eprom::script::joined;
using mcu_eprom_family::McuRow;
using port::DelayId;
using port::ttl_line;

// The adaptor names are not known: the adaptor line stays blank.
constexpr std::array<McuRow, 3> kHd4074418Types{{
    {.name = "HD4074408F/S/C", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074418F/S/C", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {},
}};
constexpr std::array<McuRow, 15> kHd4074Types{{
    {.name = "HD4074008F/S/C", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074019F/S/C", .size = 0x8000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074308P/S/C", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074329S/FS/C", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074618H/FS", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD407/L4818H/FS", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074608H/FS", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD407/L4808H/FS", .size = 0x4000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074224S", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074344S/FP", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074394S/FP", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074654S/H", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074054S/H", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {.name = "HD4074094S/H", .size = 0x2000, .vpp = 3, .vcc = 3, .pulse_limit = 25, .adaptor = nullptr},
    {},
}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kHd4074418Makers{{{.name = "HITACHI", .types = kHd4074418Types}}};
constexpr std::array<device::MakerEntry<McuRow>, 1> kHd4074Makers{{{.name = "HITACHI", .types = kHd4074Types}}};

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE3 = 0xE3, kE8 = 0xE8, kEC = 0xEC, kED = 0xED, kEE = 0xEE;
constexpr std::uint16_t kReadVcc = 125;
constexpr std::uint8_t kUnusedBits = 0xE0;  // bits 5-7: no cell behind them
constexpr std::uint8_t kCellBits = 0x1F;
// hd4074-mcu types 8-10 (8 KB) take A0-A12 only.
constexpr int kFirst8K = 8, kLast8K = 10;

// What the two adaptors differ in.
struct BoardData {
  Signal strobe, oe;
  PinScript vcc_on, vpp_on, vpp_off;
  PinScript release;       // the data lines released before a read
  std::uint16_t read_wait;  // after VCC on, read and verify
  std::uint16_t end_wait;   // after the levels go to 0 at the end of a walk (0: none)
  int over_factor;
  bool blank_strobe_per_byte;
};

// hd4074418-mcu: A0-A6 on E0h bits 1-7 (bit 0 keeps its state), A7-A14 on E1h, data on
// E3h; CE and program strobe E2h bit 6 (pin 23), OE E2h bit 7 (pin 24).
ByteSocket hd4074418_socket() {
  ByteSocket s;
  for (int b = 1; b < 8; ++b) s.address.push_back(ttl_line(0, std::uint8_t(1u << b)));
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(1, std::uint8_t(1u << b)));
  s.address_writes = {kE0, kE1};
  for (int b = 0; b < 8; ++b) s.data.push_back(ttl_line(3, std::uint8_t(1u << b)));
  s.data_writes = {kE3};
  return s;
}

BoardData board_data(Board board) {
  if (board == Board::Hd4074418)
    return {.strobe = {ttl_line(2, 0x40)},
            .oe = {ttl_line(2, 0x80)},
            .vcc_on = {sc::enable(kEE, 0x20, true), sc::enable(kED, 0x02, true)},
            .vpp_on = {sc::enable(kEC, 0x08, true)},
            .vpp_off = {sc::load(kEC, 0)},
            .release = {sc::load(kE3, 0xFF)},
            .read_wait = 200,
            .end_wait = 0,
            .over_factor = 3,
            .blank_strobe_per_byte = false};
  // hd4074-mcu: the scatter socket's data lines, CE and program strobe E3h bit 1 (pin
  // 26), OE E3h bit 3 (pin 28).
  return {.strobe = scatter::kCe,
          .oe = scatter::kOe,
          .vcc_on = {sc::enable(kED, 0x04, true), sc::enable(kEE, 0x08, true)},
          .vpp_on = {sc::enable(kE8, 0x40, true)},
          .vpp_off = {sc::load(kE8, 0)},
          .release = scatter::release_data(),
          .read_wait = 500,
          .end_wait = 500,
          .over_factor = 4,
          .blank_strobe_per_byte = true};
}

class Hmcs400Module final : public mcu_eprom_family::EngineModule {
 public:
  Hmcs400Module(Board board, const mcu_eprom_family::ModuleInputs& in)
      : EngineModule(in), board_(board), data_(board_data(board)) {}

  int operate(device::Op op, const device::OpArgument&) override {
    switch (op) {
      case device::Op::Program: return program();
      case device::Op::Read: return finish(walk(strobed_cycle(), read_up(false), read_down(), store_into(buffer_)));
      case device::Op::Verify: return finish(walk(plain_cycle(), read_up(true), read_down(), matches_set_high()));
      case device::Op::Blank:
        return finish(data_.blank_strobe_per_byte ? walk(strobed_cycle(), blank_up(false), blank_down(), blank_byte())
                                                  : walk(plain_cycle(), blank_up(true), blank_down(), blank_byte()));
      default: return device::kNoOperation;
    }
  }

 private:
  std::optional<Listing> listing() const override {
    return Listing{socket(), read_up(false), strobed_cycle(), read_down()};
  }

  ByteSocket socket() const {
    if (board_ == Board::Hd4074418) return hd4074418_socket();
    const int t = setting_().typno;
    return scatter::scatter_socket(t >= kFirst8K && t <= kLast8K ? scatter::AddressGroup::Low13
                                                                 : scatter::AddressGroup::G1);
  }

  // OE low, the data lines released and read, OE high.
  PinScript plain_cycle() const { return joined({{sc::assert_(data_.oe)}, data_.release, {sc::read(), sc::release(data_.oe)}}); }
  // The same inside the strobe.
  PinScript strobed_cycle() const { return joined({{sc::assert_(data_.strobe)}, plain_cycle(), {sc::release(data_.strobe)}}); }

  PinScript powered(std::uint16_t wait, bool strobe_held) const {
    PinScript up = joined({{sc::vcc(kReadVcc)}, data_.vcc_on, {sc::wait_ms(wait)}});
    if (strobe_held) up.push_back(sc::assert_(data_.strobe));
    return up;
  }
  PinScript read_up(bool strobe_held) const { return powered(data_.read_wait, strobe_held); }
  PinScript blank_up(bool strobe_held) const { return powered(200, strobe_held); }
  PinScript ending(PinScript down) const {
    if (data_.end_wait) down.push_back(sc::wait_ms(data_.end_wait));
    down.push_back(sc::initio());
    return down;
  }
  PinScript read_down() const {
    return ending({sc::release(data_.strobe), sc::disvcc(), sc::wait_ms(200), sc::vcc(0)});
  }
  PinScript blank_down() const {
    return ending({sc::release(data_.strobe), sc::disvcc(), sc::wait_ms(200), sc::vop(0), sc::vcc(0)});
  }

  // The part's byte against the buffer byte with its unused bits set.
  Engine::ByteCheck matches_set_high() const {
    return [this](std::uint32_t, std::uint32_t b, std::uint8_t byte) {
      return std::uint8_t(buffer_.ReadBuffer(b) | kUnusedBits) == byte;
    };
  }

  WalkEnd walk(const PinScript& cycle, const PinScript& up, const PinScript& down, const Engine::ByteCheck& each) {
    return engine_.read_walk(socket(), cycle, up, down, zone_(), buffer_.BufferLength(), WalkRule{.poll_mask = 0xFF},
                             each);
  }

  int program() {
    const TypeSetting s = setting_();
    if (!s.vpp_code || !s.vcc_code) return kOutOfTable;
    PulseLoop l;
    l.tries = s.pulse_limit;
    l.pulse = {sc::assert_(data_.strobe), sc::delay(DelayId::dly1m), sc::release(data_.strobe)};
    l.verify = plain_cycle();
    l.over_factor = data_.over_factor;
    l.over_on = {sc::assert_(data_.strobe)};
    l.over_off = {sc::release(data_.strobe)};
    l.sent_high = kUnusedBits;
    const PinScript up = joined({{sc::vcc(*s.vcc_code), sc::vop(*s.vpp_code)}, data_.vcc_on, {sc::wait_ms(200)},
                                 data_.vpp_on, {sc::wait_ms(200)}});
    const PinScript down = joined({data_.vpp_off, {sc::wait_ms(200), sc::disvcc(), sc::wait_ms(200), sc::vop(0),
                                                   sc::vcc(0), sc::wait_ms(500), sc::initio()}});
    const WalkRule walk{.poll_mask = 0xFF, .on_counter = true, .show_counter = true, .counter_row = 8,
                        .counter_column = 73};
    return finish(engine_.program(socket(), l, up, {}, down, zone_(), buffer_, walk));
  }

  Board board_;
  BoardData data_;
};

}  // namespace

mcu_eprom_family::McuTables tables(Board board) {
  mcu_eprom_family::McuTables t;
  if (board == Board::Hd4074418)
    t.makers = kHd4074418Makers;
  else
    t.makers = kHd4074Makers;
  t.vpp = mcu_eprom_family::common_vpp_levels();
  t.vpp_limit_mv = 12500;  // 12.5 V: the programming level of every type of the family.
  t.vcc = mcu_eprom_family::common_vcc_levels();
  t.blank_bit = "1";
  t.compare_mask = kCellBits;
  return t;
}

std::unique_ptr<device::Module> make_module(Board board, const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<Hmcs400Module>(board, inputs);
}

}  // namespace hmcs400
