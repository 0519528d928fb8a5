// eprom-32pin: the 23 makers of 1- to 8-Mbit 32-pin EPROMs, their types (size, Vpp name
// index, pin arrangement, power class, speed code) and the voltage, speed and pin tables.

#include <array>

#include "eprom_gang/speeds.hpp"
#include "eprom_gang_family/feedstat.hpp"

namespace eprom_gang_family {
namespace {

using shell::Eprom32Row;

constexpr Eprom32Row kEnd{nullptr, 0, 0, 0, 0, 0};

constexpr std::array<Eprom32Row, 11> kGeneral = {{
    {"27010/C010", 0x20000, 2, 0, 0, 2},
    {"27101", 0x20000, 2, 0, 0, 2},
    {"271023", 0x20000, 2, 0, 0, 2},
    {"27301", 0x20000, 2, 1, 0, 2},
    {"231024", 0x20000, 2, 1, 0, 2},
    {"27C020", 0x40000, 2, 0, 1, 2},
    {"27C040", 0x80000, 2, 0, 2, 2},
    {"27C080", 0x100000, 2, 0, 3, 2},
    {"27513/C513", 0x10000, 2, 2, 0, 2},
    {"27011/C011", 0x20000, 2, 2, 1, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 8> kAmdMmi = {{
    {"Am27C010", 0x20000, 2, 0, 0, 2},
    {"Am27H010", 0x20000, 2, 0, 0, 2},
    {"Am27HB010", 0x20000, 2, 0, 0, 2},
    {"Am27C100", 0x20000, 2, 1, 0, 2},
    {"Am27C020", 0x40000, 2, 0, 1, 2},
    {"Am27C040", 0x80000, 2, 0, 2, 2},
    {"Am27C080", 0x100000, 2, 0, 3, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 9> kAtmel = {{
    {"AT27C010/L", 0x20000, 2, 0, 0, 4},
    {"AT27C011", 0x20000, 2, 2, 1, 4},
    {"AT27C040", 0x80000, 2, 0, 2, 4},
    {"AT27LV010", 0x20000, 1, 0, 0, 4},
    {"AT27LC010", 0x20000, 1, 0, 0, 4},
    {"AT27LV020", 0x40000, 1, 0, 1, 4},
    {"AT27LV040", 0x80000, 1, 0, 2, 4},
    {"AT27C080", 0x100000, 3, 0, 3, 5},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kCatalyst = {{
    {"CAT27C010", 0x20000, 2, 0, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 4> kFujitsu = {{
    {"MBM27C1000", 0x20000, 2, 1, 0, 10},
    {"MBM27C1001", 0x20000, 2, 0, 0, 10},
    {"MBM27C4001", 0x80000, 2, 0, 4, 10},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kHitachi = {{
    {"HN27C101", 0x20000, 2, 0, 0, 9},
    {"HN27C4001", 0x80000, 2, 0, 2, 9},
    {"HN27C301", 0x20000, 2, 1, 0, 9},
    {"HN231024", 0x20000, 2, 1, 0, 9},
    kEnd,
}};

constexpr std::array<Eprom32Row, 9> kIntel = {{
    {"27513/C513", 0x10000, 2, 2, 0, 2},
    {"27C100", 0x20000, 2, 1, 0, 2},
    {"27010/C010", 0x20000, 2, 0, 0, 2},
    {"27C010A", 0x20000, 5, 0, 0, 13},
    {"27011/C011", 0x20000, 2, 2, 1, 2},
    {"27C020", 0x40000, 2, 0, 1, 2},
    {"27C040", 0x80000, 2, 0, 2, 2},
    {"27C080", 0x100000, 2, 0, 3, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kMicrochip = {{
    {"27C513", 0x10000, 2, 2, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 7> kMitsubishi = {{
    {"M5M27C101", 0x20000, 2, 0, 0, 9},
    {"M5M27C100", 0x20000, 2, 1, 0, 9},
    {"M5M27C201", 0x40000, 2, 0, 1, 9},
    {"M5M27C401", 0x80000, 2, 0, 2, 2},
    {"M5M27C401k", 0x80000, 1, 0, 2, 2},
    {"M5M27401AK", 0x80000, 1, 0, 2, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kMxic = {{
    {"MX27C/L1000", 0x20000, 1, 0, 0, 2},
    {"MX27C1001", 0x20000, 1, 1, 0, 2},
    {"MX27C4000", 0x80000, 1, 0, 2, 2},
    {"MX27C2000", 0x40000, 1, 0, 1, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kNs = {{
    {"NM27C010", 0x20000, 2, 0, 0, 2},
    {"NM27C020", 0x40000, 2, 0, 1, 2},
    {"NM27LV010", 0x20000, 1, 0, 0, 2},
    {"NM27P040/C040", 0x80000, 1, 0, 2, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 6> kNec = {{
    {"27C1001/A", 0x20000, 2, 0, 0, 2},
    {"27C1000/A", 0x20000, 2, 1, 0, 2},
    {"27C2001", 0x40000, 2, 0, 1, 2},
    {"27C4001", 0x80000, 2, 0, 2, 2},
    {"27C8001", 0x100000, 2, 0, 3, 12},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kOki = {{
    {"MSM271000", 0x20000, 2, 0, 0, 2},
    {"MSM27C101/H", 0x20000, 2, 0, 0, 2},
    {"MSM27C2000", 0x40000, 2, 0, 1, 2},
    {"MSM27C401", 0x80000, 2, 0, 2, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kPhilips = {{
    {"27C010", 0x20000, 2, 1, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 6> kSgsThomson = {{
    {"27C1000", 0x20000, 2, 1, 0, 2},
    {"27C1001", 0x20000, 2, 0, 0, 2},
    {"27C2001", 0x40000, 2, 0, 1, 2},
    {"27C4001", 0x80000, 2, 0, 2, 2},
    {"27C801", 0x100000, 2, 0, 3, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 4> kTi = {{
    {"27C010/PC010", 0x20000, 2, 0, 0, 4},
    {"27C020", 0x40000, 2, 0, 1, 4},
    {"27C040/PC040", 0x80000, 2, 0, 2, 4},
    kEnd,
}};

constexpr std::array<Eprom32Row, 12> kToshiba = {{
    {"54/H1000", 0x20000, 2, 0, 0, 2},
    {"54/H1001", 0x20000, 2, 1, 0, 2},
    {"57/H1000", 0x20000, 2, 0, 0, 2},
    {"57/H1001", 0x20000, 2, 1, 0, 2},
    {"572000", 0x40000, 2, 0, 1, 2},
    {"532000", 0x40000, 2, 0, 1, 2},
    {"574000", 0x80000, 2, 0, 2, 2},
    {"534000", 0x80000, 2, 0, 2, 2},
    {"544000", 0x80000, 2, 0, 2, 11},
    {"578000", 0x100000, 2, 0, 2, 2},
    {"538000", 0x100000, 2, 0, 2, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 3> kWsi = {{
    {"WS27C010L", 0x20000, 2, 0, 0, 6},
    {"WS27C010F", 0x20000, 2, 0, 0, 8},
    kEnd,
}};

constexpr std::array<Eprom32Row, 3> kSony = {{
    {"CXK27C1000", 0x20000, 1, 1, 0, 2},
    {"CXK27C1001", 0x20000, 1, 0, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kIct = {{
    {"27CX010", 0x20000, 1, 0, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kOmniWave = {{
    {"27C101", 0x20000, 1, 0, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kIssi = {{
    {"IS27HC010", 0x20000, 1, 0, 0, 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kCypress = {{
    {"CY27HC010", 0x20000, 1, 0, 0, 2},
    kEnd,
}};

// ep_mfg, closed by the terminator.
constexpr std::array<device::MakerEntry<Eprom32Row>, 24> kEpMfg = {{
    {"GENERAL", kGeneral},
    {"AMD/MMI", kAmdMmi},
    {"ATMEL", kAtmel},
    {"CATALYST", kCatalyst},
    {"FUJITSU", kFujitsu},
    {"HITACHI", kHitachi},
    {"INTEL", kIntel},
    {"MICROCHIP", kMicrochip},
    {"MITSUBISHI", kMitsubishi},
    {"MXIC", kMxic},
    {"NS", kNs},
    {"NEC", kNec},
    {"OKI", kOki},
    {"PHILIPS", kPhilips},
    {"SGS-THOMSON", kSgsThomson},
    {"TI", kTi},
    {"TOSHIBA", kToshiba},
    {"WSI", kWsi},
    {"SONY", kSony},
    {"ICT", kIct},
    {"OMNI-WAVE", kOmniWave},
    {"ISSI", kIssi},
    {"CYPRESS", kCypress},
    {nullptr, {}},
}};

constexpr std::array<const char*, 6> kVppTab = {"", "12.5V", "12.75V", "13.0V", "13.5V", "12V"};
constexpr std::array<const char*, 7> kVcpTab = {"4.75V", "5.0V", "5.25V", "6.0V", "6.25V", "6.5V", "5.5V"};
constexpr std::array<const char*, 14> kSpeedTab = {" ",   "INTL",    "QUICK",   "INTR",   "FLASH",
                                                   "FLASH1", "WSI1", "NSCMOS", "WSI",    "HITACHI",
                                                   "FUJITSU", "QUICK1", "QUICK2", "QUICK3"};
constexpr std::array<const char*, 3> kMfgTab = {"BYTE WIDE", "MASK PINOUT", "PAGE MODE"};

// The voltage pair (vppno, vcpno) of each speed code; code 0 keeps the pair.
constexpr std::array<std::optional<VoltagePair>, 14> kPairs = {{
    std::nullopt,
    VoltagePair{1, 3},  // INTL
    VoltagePair{2, 4},  // QUICK
    VoltagePair{3, 3},  // INTR
    VoltagePair{3, 5},  // FLASH
    VoltagePair{3, 5},  // FLASH1
    VoltagePair{2, 4},  // WSI1
    VoltagePair{3, 3},  // NSCMOS
    VoltagePair{1, 6},  // WSI
    VoltagePair{1, 3},  // HITACHI
    VoltagePair{1, 3},  // FUJITSU
    VoltagePair{1, 4},  // QUICK1
    VoltagePair{1, 5},  // QUICK2
    VoltagePair{5, 4},  // QUICK3
}};

constexpr int kHitachiMaker = 5;

}  // namespace

Eprom32Tables eprom32_tables() {
  return Eprom32Tables{kEpMfg,     kVppTab, eprom_gang::kEprom32Vppda, kVcpTab, eprom_gang::kEprom32Vcpda,
                       kSpeedTab, kMfgTab, kPairs,                    kHitachiMaker};
}

}  // namespace eprom_gang_family
