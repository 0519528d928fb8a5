#include "word_eprom42/types.hpp"

#include <array>

namespace word_eprom42 {
namespace {

constexpr std::uint32_t K = 1024;

// 27c160-eprom. Row: name, size, Vpp selector, word-wide, extra pulse, speed, read-only.
constexpr Eprom42Row k160Toshiba[] = {
    {.name = "Z9420-008", .size = 1024 * K, .vpp_select = 1, .word_wide = 0, .extra_pulse = 0, .speed = 0, .read_only = 0}, {.name = "Z9420-016", .size = 512 * K, .vpp_select = 1, .word_wide = 1, .extra_pulse = 0, .speed = 0, .read_only = 0},
    {.name = "THA16P0100", .size = 1024 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 1, .speed = 0, .read_only = 0}, {.name = "TC578200D", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 0, .read_only = 0},
    {.name = "TC5716200D", .size = 1024 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {},
};
constexpr Eprom42Row k160Intel[] = {{.name = "27C800", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k160Amd[] = {{.name = "27C800", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k160Nec[] = {{.name = "D27C8000D", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k160Mxic[] = {{.name = "MX27C8100", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k160Sgs[] = {{.name = "M27C160", .size = 1024 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 2, .read_only = 0}, {.name = "M27C800", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 2, .read_only = 0}, {}};
constexpr Eprom42Row k160Oki[] = {{.name = "MSM27C802", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "MSM27C822", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k160Lg[] = {{.name = "GM23C32200AFW", .size = 2048 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 1}, {}};

constexpr device::MakerEntry<Eprom42Row> k160Makers[] = {
    {.name = "TOSHIBA", .types = k160Toshiba}, {.name = "INTEL", .types = k160Intel}, {.name = "AMD", .types = k160Amd},
    {.name = "NEC", .types = k160Nec},         {.name = "MXIC", .types = k160Mxic},   {.name = "SGS-THOMSON", .types = k160Sgs},
    {.name = "OKI", .types = k160Oki},         {.name = "LG Semicon", .types = k160Lg}, {.name = nullptr, .types = {}},
};

// 27c800-eprom.
constexpr Eprom42Row k800Toshiba[] = {
    {.name = "Z9420-008", .size = 1024 * K, .vpp_select = 1, .word_wide = 0, .extra_pulse = 0, .speed = 0, .read_only = 0}, {.name = "Z9420-016", .size = 512 * K, .vpp_select = 1, .word_wide = 1, .extra_pulse = 0, .speed = 0, .read_only = 0},
    {.name = "THA16P0100", .size = 1024 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 1, .speed = 0, .read_only = 0}, {.name = "TC574200D", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 0, .read_only = 0},
    {.name = "TC578200D", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 0, .read_only = 0},  {.name = "TC5716200D", .size = 1024 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {},
};
constexpr Eprom42Row k800Intel[] = {{.name = "27C400", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "27C800", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k800Amd[] = {{.name = "27C400", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "27C800", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k800Samsung[] = {{.name = "KM23C4100", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k800Nec[] = {{.name = "D27C4000D", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "D27C8000D", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k800Mxic[] = {
    {.name = "MX27C1100", .size = 64 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0},  {.name = "MX27C2100", .size = 128 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "MX27C4100", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0},
    {.name = "MX27C4111", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "MX27C8100", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {},
};
constexpr Eprom42Row k800Sgs[] = {{.name = "M27C160", .size = 1024 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "M27C800", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 2, .read_only = 0}, {}};
constexpr Eprom42Row k800Oki[] = {{.name = "MSM27C802", .size = 512 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};
constexpr Eprom42Row k800Misubishi[] = {{.name = "M5M27C400AK", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {.name = "M5M27C404AK", .size = 256 * K, .vpp_select = 0, .word_wide = 1, .extra_pulse = 0, .speed = 1, .read_only = 0}, {}};

constexpr device::MakerEntry<Eprom42Row> k800Makers[] = {
    {.name = "TOSHIBA", .types = k800Toshiba}, {.name = "INTEL", .types = k800Intel}, {.name = "AMD", .types = k800Amd},   {.name = "SAMSUNG", .types = k800Samsung},
    {.name = "NEC", .types = k800Nec},         {.name = "MXIC", .types = k800Mxic},   {.name = "SGS-THOMSON", .types = k800Sgs}, {.name = "OKI", .types = k800Oki},
    {.name = "MISUBISHI", .types = k800Misubishi}, {.name = nullptr, .types = {}},
};

constexpr std::array<port::DelayId, kSpeedCodes> kPulses{port::DelayId::dly05m, port::DelayId::dly01m, port::DelayId::dly50u};
constexpr std::array<const char*, kSpeedCodes> kSpeedNames{"500us", "100us", "50us"};

}  // namespace

Eprom42Makers makers_27c160() { return k160Makers; }
Eprom42Makers makers_27c800() { return k800Makers; }

std::optional<port::DelayId> pulse_delay(int speed) {
  if (speed < 0 || std::size_t(speed) >= kPulses.size()) return std::nullopt;
  return kPulses[std::size_t(speed)];
}

const char* speed_name(int speed) {
  if (speed < 0 || std::size_t(speed) >= kSpeedNames.size()) return "";
  return kSpeedNames[std::size_t(speed)];
}

}  // namespace word_eprom42
