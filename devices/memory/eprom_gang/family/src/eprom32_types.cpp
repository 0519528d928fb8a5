// eprom-32pin: the 23 makers of 1- to 8-Mbit 32-pin EPROMs, their types (size, Vpp name
// index, pin arrangement, power class, speed code) and the voltage, speed and pin tables.

#include <array>

#include "eprom_gang/speeds.hpp"
#include "eprom_gang_family/feedstat.hpp"

namespace eprom_gang_family {
namespace {

using shell::Eprom32Row;

constexpr Eprom32Row kEnd{.name = nullptr, .size = 0, .vpp = 0, .pintype = 0, .ptype = 0, .speed = 0};

constexpr std::array<Eprom32Row, 11> kGeneral = {{
    {.name = "27010/C010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "27101", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "271023", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "27301", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "231024", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "27C020", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "27C040", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "27C080", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 3, .speed = 2},
    {.name = "27513/C513", .size = 0x10000, .vpp = 2, .pintype = 2, .ptype = 0, .speed = 2},
    {.name = "27011/C011", .size = 0x20000, .vpp = 2, .pintype = 2, .ptype = 1, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 8> kAmdMmi = {{
    {.name = "Am27C010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "Am27H010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "Am27HB010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "Am27C100", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "Am27C020", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "Am27C040", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "Am27C080", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 3, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 9> kAtmel = {{
    {.name = "AT27C010/L", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 4},
    {.name = "AT27C011", .size = 0x20000, .vpp = 2, .pintype = 2, .ptype = 1, .speed = 4},
    {.name = "AT27C040", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 4},
    {.name = "AT27LV010", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 4},
    {.name = "AT27LC010", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 4},
    {.name = "AT27LV020", .size = 0x40000, .vpp = 1, .pintype = 0, .ptype = 1, .speed = 4},
    {.name = "AT27LV040", .size = 0x80000, .vpp = 1, .pintype = 0, .ptype = 2, .speed = 4},
    {.name = "AT27C080", .size = 0x100000, .vpp = 3, .pintype = 0, .ptype = 3, .speed = 5},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kCatalyst = {{
    {.name = "CAT27C010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 4> kFujitsu = {{
    {.name = "MBM27C1000", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 10},
    {.name = "MBM27C1001", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 10},
    {.name = "MBM27C4001", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 4, .speed = 10},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kHitachi = {{
    {.name = "HN27C101", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 9},
    {.name = "HN27C4001", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 9},
    {.name = "HN27C301", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 9},
    {.name = "HN231024", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 9},
    kEnd,
}};

constexpr std::array<Eprom32Row, 9> kIntel = {{
    {.name = "27513/C513", .size = 0x10000, .vpp = 2, .pintype = 2, .ptype = 0, .speed = 2},
    {.name = "27C100", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "27010/C010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "27C010A", .size = 0x20000, .vpp = 5, .pintype = 0, .ptype = 0, .speed = 13},
    {.name = "27011/C011", .size = 0x20000, .vpp = 2, .pintype = 2, .ptype = 1, .speed = 2},
    {.name = "27C020", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "27C040", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "27C080", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 3, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kMicrochip = {{
    {.name = "27C513", .size = 0x10000, .vpp = 2, .pintype = 2, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 7> kMitsubishi = {{
    {.name = "M5M27C101", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 9},
    {.name = "M5M27C100", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 9},
    {.name = "M5M27C201", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 9},
    {.name = "M5M27C401", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "M5M27C401k", .size = 0x80000, .vpp = 1, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "M5M27401AK", .size = 0x80000, .vpp = 1, .pintype = 0, .ptype = 2, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kMxic = {{
    {.name = "MX27C/L1000", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "MX27C1001", .size = 0x20000, .vpp = 1, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "MX27C4000", .size = 0x80000, .vpp = 1, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "MX27C2000", .size = 0x40000, .vpp = 1, .pintype = 0, .ptype = 1, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kNs = {{
    {.name = "NM27C010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "NM27C020", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "NM27LV010", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "NM27P040/C040", .size = 0x80000, .vpp = 1, .pintype = 0, .ptype = 2, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 6> kNec = {{
    {.name = "27C1001/A", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "27C1000/A", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "27C2001", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "27C4001", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "27C8001", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 3, .speed = 12},
    kEnd,
}};

constexpr std::array<Eprom32Row, 5> kOki = {{
    {.name = "MSM271000", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "MSM27C101/H", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "MSM27C2000", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "MSM27C401", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kPhilips = {{
    {.name = "27C010", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 6> kSgsThomson = {{
    {.name = "27C1000", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "27C1001", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "27C2001", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "27C4001", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "27C801", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 3, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 4> kTi = {{
    {.name = "27C010/PC010", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 4},
    {.name = "27C020", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 4},
    {.name = "27C040/PC040", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 4},
    kEnd,
}};

constexpr std::array<Eprom32Row, 12> kToshiba = {{
    {.name = "54/H1000", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "54/H1001", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "57/H1000", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 2},
    {.name = "57/H1001", .size = 0x20000, .vpp = 2, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "572000", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "532000", .size = 0x40000, .vpp = 2, .pintype = 0, .ptype = 1, .speed = 2},
    {.name = "574000", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "534000", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "544000", .size = 0x80000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 11},
    {.name = "578000", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    {.name = "538000", .size = 0x100000, .vpp = 2, .pintype = 0, .ptype = 2, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 3> kWsi = {{
    {.name = "WS27C010L", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 6},
    {.name = "WS27C010F", .size = 0x20000, .vpp = 2, .pintype = 0, .ptype = 0, .speed = 8},
    kEnd,
}};

constexpr std::array<Eprom32Row, 3> kSony = {{
    {.name = "CXK27C1000", .size = 0x20000, .vpp = 1, .pintype = 1, .ptype = 0, .speed = 2},
    {.name = "CXK27C1001", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kIct = {{
    {.name = "27CX010", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kOmniWave = {{
    {.name = "27C101", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kIssi = {{
    {.name = "IS27HC010", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    kEnd,
}};

constexpr std::array<Eprom32Row, 2> kCypress = {{
    {.name = "CY27HC010", .size = 0x20000, .vpp = 1, .pintype = 0, .ptype = 0, .speed = 2},
    kEnd,
}};

// ep_mfg, closed by the terminator.
constexpr std::array<device::MakerEntry<Eprom32Row>, 24> kEpMfg = {{
    {.name = "GENERAL", .types = kGeneral},
    {.name = "AMD/MMI", .types = kAmdMmi},
    {.name = "ATMEL", .types = kAtmel},
    {.name = "CATALYST", .types = kCatalyst},
    {.name = "FUJITSU", .types = kFujitsu},
    {.name = "HITACHI", .types = kHitachi},
    {.name = "INTEL", .types = kIntel},
    {.name = "MICROCHIP", .types = kMicrochip},
    {.name = "MITSUBISHI", .types = kMitsubishi},
    {.name = "MXIC", .types = kMxic},
    {.name = "NS", .types = kNs},
    {.name = "NEC", .types = kNec},
    {.name = "OKI", .types = kOki},
    {.name = "PHILIPS", .types = kPhilips},
    {.name = "SGS-THOMSON", .types = kSgsThomson},
    {.name = "TI", .types = kTi},
    {.name = "TOSHIBA", .types = kToshiba},
    {.name = "WSI", .types = kWsi},
    {.name = "SONY", .types = kSony},
    {.name = "ICT", .types = kIct},
    {.name = "OMNI-WAVE", .types = kOmniWave},
    {.name = "ISSI", .types = kIssi},
    {.name = "CYPRESS", .types = kCypress},
    {.name = nullptr, .types = {}},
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
