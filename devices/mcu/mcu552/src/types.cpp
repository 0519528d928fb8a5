#include "mcu552/types.hpp"

#include <array>
#include <cstring>

#include "device/code.hpp"
#include "device/row_rules.hpp"

namespace mcu552 {
namespace {

constexpr std::uint32_t K1 = 0x400, K2 = 0x800, K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000, K64 = 0x10000;

constexpr std::array<TypeRow, 10> kPhilipsTypes{{
    {.name = "87C451", .size = K4, .vcc = 125, .vpp = 127, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 0, .enable = 0, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Standard, .adaptor = 0},
    {.name = "87C552", .size = K8, .vcc = 125, .vpp = 127, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 0, .enable = 0, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Standard, .adaptor = 1},
    {.name = "87C592", .size = K16, .vcc = 125, .vpp = 127, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 1, .enable = 0, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Standard592, .adaptor = 2},
    {.name = "89CE558", .size = 32767, .vcc = 125, .vpp = 50, .encryption = 0, .lock_bits = 1, .word_wide = 0, .vpp_switch = 2, .enable = 1, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 2, .pulse2 = 2, .klass = AlgorithmClass::Flash, .adaptor = 3},
    {.name = "87CE598", .size = K32, .vcc = 125, .vpp = 127, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 0, .enable = 0, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 0, .pulse2 = 0, .klass = AlgorithmClass::Standard, .adaptor = 3},
    {.name = "51XAG37", .size = K32, .vcc = 125, .vpp = 127, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Extended, .adaptor = 8},
    {.name = "51XAG27", .size = K16, .vcc = 125, .vpp = 127, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Extended, .adaptor = 8},
    {.name = "51XAG17", .size = K8, .vcc = 125, .vpp = 127, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Extended, .adaptor = 8},
    {.name = "87C453", .size = K8, .vcc = 125, .vpp = 127, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 0, .enable = 0, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 1, .pulse2 = 1, .klass = AlgorithmClass::Standard, .adaptor = 0},
    {.name = "87CE560", .size = K64, .vcc = 125, .vpp = 127, .encryption = 64, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 3, .pulse2 = 0, .klass = AlgorithmClass::Standard, .adaptor = 3},
}};
constexpr std::array<TypeRow, 4> kIntelTypes{{
    {.name = "87C51GB WINDOW", .size = K8, .vcc = 125, .vpp = 127, .encryption = 64, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 3, .pulse2 = 0, .klass = AlgorithmClass::Extended, .adaptor = 4},
    {.name = "87C51GB OTP", .size = K8, .vcc = 125, .vpp = 127, .encryption = 64, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 3, .pulse2 = 0, .klass = AlgorithmClass::Extended, .adaptor = 4},
    {.name = "SB87C51SL", .size = K16, .vcc = 83, .vpp = 127, .encryption = 0, .lock_bits = 0, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 3, .pulse2 = 0, .klass = AlgorithmClass::Extended, .adaptor = 7},
    {.name = "KU87C51SL", .size = K16, .vcc = 125, .vpp = 127, .encryption = 0, .lock_bits = 0, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 3, .pulse2 = 0, .klass = AlgorithmClass::Extended, .adaptor = 6},
}};
constexpr std::array<TypeRow, 1> kDallasTypes{{
    {.name = "DS87C530", .size = K16, .vcc = 125, .vpp = 127, .encryption = 64, .lock_bits = 3, .word_wide = 0, .vpp_switch = 0, .enable = 2, .address = AddressForm::Parallel, .data = DataWidth::Bytes, .pulse = 3, .pulse2 = 0, .klass = AlgorithmClass::Extended, .adaptor = 5},
}};
constexpr std::array<TypeRow, 2> kLgTypes{{
    {.name = "97C1051", .size = K1, .vcc = 125, .vpp = 120, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 0, .enable = 3, .address = AddressForm::OwnCounter, .data = DataWidth::Bytes, .pulse = 0, .pulse2 = 0, .klass = AlgorithmClass::AddressCounter, .adaptor = 9},
    {.name = "97C2051", .size = K2, .vcc = 125, .vpp = 120, .encryption = 32, .lock_bits = 2, .word_wide = 0, .vpp_switch = 0, .enable = 3, .address = AddressForm::OwnCounter, .data = DataWidth::Bytes, .pulse = 0, .pulse2 = 0, .klass = AlgorithmClass::AddressCounter, .adaptor = 9},
}};
// The SIEMENS menu offers five types; the rows behind them are not in this list.
constexpr std::array<TypeRow, 5> kSiemensTypes{{
    {.name = "C505CA-4E", .size = K32, .vcc = 125, .vpp = 115, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 1, .enable = 4, .address = AddressForm::Multiplexed, .data = DataWidth::Bytes, .pulse = 4, .pulse2 = 4, .klass = AlgorithmClass::C500, .adaptor = 10},
    {.name = "C504-2E", .size = K16, .vcc = 125, .vpp = 120, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 1, .enable = 4, .address = AddressForm::Multiplexed, .data = DataWidth::Bytes, .pulse = 4, .pulse2 = 4, .klass = AlgorithmClass::C500, .adaptor = 10},
    {.name = "C505L-4E", .size = K32, .vcc = 125, .vpp = 115, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 1, .enable = 4, .address = AddressForm::Multiplexed, .data = DataWidth::Bytes, .pulse = 4, .pulse2 = 4, .klass = AlgorithmClass::C500, .adaptor = 12},
    {.name = "C515C-8E", .size = K64, .vcc = 125, .vpp = 115, .encryption = 0, .lock_bits = 3, .word_wide = 0, .vpp_switch = 1, .enable = 4, .address = AddressForm::Multiplexed, .data = DataWidth::Bytes, .pulse = 4, .pulse2 = 4, .klass = AlgorithmClass::C500, .adaptor = 13},
    {.name = "C164CI-8EM", .size = K32, .vcc = 125, .vpp = 120, .encryption = 0, .lock_bits = 0, .word_wide = 1, .vpp_switch = 3, .enable = 5, .address = AddressForm::WordLatches, .data = DataWidth::Words, .pulse = 5, .pulse2 = 0, .klass = AlgorithmClass::C16x, .adaptor = 11},
}};

constexpr std::array<device::MakerEntry<TypeRow>, kMakerCount> kMakers{{
    {.name = "PHILIPS", .types = kPhilipsTypes},
    {.name = "INTEL", .types = kIntelTypes},
    {.name = "DALLAS", .types = kDallasTypes},
    {.name = "LG Semicon", .types = kLgTypes},
    {.name = "SIEMENS", .types = kSiemensTypes},
}};

// At most 15 characters: banner row 2 has the version at column 25.
constexpr std::array<const char*, kAdaptorCount> kAdaptors{
    "PLCC68-451", "PLCC68-552", "PLCC68-592", "PLCC558/560/598", "PLCC68-51GB", "PLCC44-530",
    "PLCC68-51SL", "QFP-51SL",   "PLCC44-XA",  "DIP20-2051",         "PLCC44-505", "PQFP80-164",
    "PLCC44-505L", "PLCC68-515", "PQFP80-161", "PQFP144-167"};

}  // namespace

std::span<const device::MakerEntry<TypeRow>> makers() { return kMakers; }

const char* adaptor_name(int index) { return index >= 0 && index < int(kAdaptors.size()) ? kAdaptors[std::size_t(index)] : ""; }

bool Selected::named(const char* name) const { return row && std::strcmp(row->name, name) == 0; }

std::optional<Selected> select(int maker, int type) {
  if (maker < 0 || maker >= kMakerCount) return std::nullopt;
  const auto types = kMakers[std::size_t(maker)].types;
  if (type < 0 || std::size_t(type) >= types.size()) return std::nullopt;
  return Selected{maker, type, &types[std::size_t(type)]};
}

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  using R = TypeRow;
  static constexpr device::IndexRule<R> kIndices[] = {
      {"vpp switch", [](const R& r) -> unsigned { return r.vpp_switch; }, kVppVariants},
      {"enable", [](const R& r) -> unsigned { return r.enable; }, kEnableVariants},
      {"address form", [](const R& r) -> unsigned { return device::code(r.address); }, kAddressForms},
      {"pulse", [](const R& r) -> unsigned { return r.pulse; }, kPulseVariants},
      {"lock-bit pulse", [](const R& r) -> unsigned { return r.pulse2; }, kPulseVariants},
      {"algorithm class", [](const R& r) -> unsigned { return device::code(r.klass); }, kAlgorithmClasses},
      {"adaptor", [](const R& r) -> unsigned { return r.adaptor; }, kAdaptors.size()},
  };
  static constexpr device::RowRule<R> kRules[] = {
      {"key table not 0, 32 or 64 bytes", [](const R& r) { return r.encryption == 0 || r.encryption == 32 || r.encryption == 64; }},
      {"more than three lock bits", [](const R& r) { return r.lock_bits <= 3; }},
      {"word routines and word width differ", [](const R& r) { return (r.data == DataWidth::Words) == (r.word_wide == 1); }},
      {"size empty or beyond 64K", [](const R& r) { return r.size > 0 && r.size <= 0x10000; }},
  };
  // 12.7 V: the programming level of the 87C552 class, the highest of the family's.
  const device::LevelRule<R> levels[] = {{"Vpp", [](const R& r) { return device::vop_mv(r.vpp); }, 12700}};
  return device::row_faults<R>(tables, kIndices, kRules, levels);
}

}  // namespace mcu552
