#include "word_eprom42/types.hpp"

#include <array>

namespace word_eprom42 {
namespace {

constexpr std::uint32_t K = 1024;

// 27c160-eprom. Row: name, size, Vpp selector, word-wide, extra pulse, speed, read-only.
constexpr Eprom42Row k160Toshiba[] = {
    {"Z9420-008", 1024 * K, 1, 0, 0, 0, 0}, {"Z9420-016", 512 * K, 1, 1, 0, 0, 0},
    {"THA16P0100", 1024 * K, 0, 1, 1, 0, 0}, {"TC578200D", 512 * K, 0, 1, 0, 0, 0},
    {"TC5716200D", 1024 * K, 0, 1, 0, 1, 0}, {},
};
constexpr Eprom42Row k160Intel[] = {{"27C800", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k160Amd[] = {{"27C800", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k160Nec[] = {{"D27C8000D", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k160Mxic[] = {{"MX27C8100", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k160Sgs[] = {{"M27C160", 1024 * K, 0, 1, 0, 2, 0}, {"M27C800", 512 * K, 0, 1, 0, 2, 0}, {}};
constexpr Eprom42Row k160Oki[] = {{"MSM27C802", 512 * K, 0, 1, 0, 1, 0}, {"MSM27C822", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k160Lg[] = {{"GM23C32200AFW", 2048 * K, 0, 1, 0, 1, 1}, {}};

constexpr device::MakerEntry<Eprom42Row> k160Makers[] = {
    {"TOSHIBA", k160Toshiba}, {"INTEL", k160Intel}, {"AMD", k160Amd},
    {"NEC", k160Nec},         {"MXIC", k160Mxic},   {"SGS-THOMSON", k160Sgs},
    {"OKI", k160Oki},         {"LG Semicon", k160Lg}, {nullptr, {}},
};

// 27c800-eprom.
constexpr Eprom42Row k800Toshiba[] = {
    {"Z9420-008", 1024 * K, 1, 0, 0, 0, 0}, {"Z9420-016", 512 * K, 1, 1, 0, 0, 0},
    {"THA16P0100", 1024 * K, 0, 1, 1, 0, 0}, {"TC574200D", 256 * K, 0, 1, 0, 0, 0},
    {"TC578200D", 512 * K, 0, 1, 0, 0, 0},  {"TC5716200D", 1024 * K, 0, 1, 0, 1, 0}, {},
};
constexpr Eprom42Row k800Intel[] = {{"27C400", 256 * K, 0, 1, 0, 1, 0}, {"27C800", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k800Amd[] = {{"27C400", 256 * K, 0, 1, 0, 1, 0}, {"27C800", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k800Samsung[] = {{"KM23C4100", 256 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k800Nec[] = {{"D27C4000D", 256 * K, 0, 1, 0, 1, 0}, {"D27C8000D", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k800Mxic[] = {
    {"MX27C1100", 64 * K, 0, 1, 0, 1, 0},  {"MX27C2100", 128 * K, 0, 1, 0, 1, 0}, {"MX27C4100", 256 * K, 0, 1, 0, 1, 0},
    {"MX27C4111", 256 * K, 0, 1, 0, 1, 0}, {"MX27C8100", 512 * K, 0, 1, 0, 1, 0}, {},
};
constexpr Eprom42Row k800Sgs[] = {{"M27C160", 1024 * K, 0, 1, 0, 1, 0}, {"M27C800", 512 * K, 0, 1, 0, 2, 0}, {}};
constexpr Eprom42Row k800Oki[] = {{"MSM27C802", 512 * K, 0, 1, 0, 1, 0}, {}};
constexpr Eprom42Row k800Misubishi[] = {{"M5M27C400AK", 256 * K, 0, 1, 0, 1, 0}, {"M5M27C404AK", 256 * K, 0, 1, 0, 1, 0}, {}};

constexpr device::MakerEntry<Eprom42Row> k800Makers[] = {
    {"TOSHIBA", k800Toshiba}, {"INTEL", k800Intel}, {"AMD", k800Amd},   {"SAMSUNG", k800Samsung},
    {"NEC", k800Nec},         {"MXIC", k800Mxic},   {"SGS-THOMSON", k800Sgs}, {"OKI", k800Oki},
    {"MISUBISHI", k800Misubishi}, {nullptr, {}},
};

constexpr std::array<port::DelayId, 3> kPulses{port::DelayId::dly05m, port::DelayId::dly01m, port::DelayId::dly50u};
constexpr std::array<const char*, 3> kSpeedNames{"500us", "100us", "50us"};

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
