// Which I/O address scheme each deliverable uses; every deliverable not named here
// computes its base from the index.

#include <array>

#include "catalog/deliverables.hpp"
#include "shell/io_tables.hpp"

namespace shell {
namespace {

struct SchemeRow {
  std::string_view deliverable;
  IoScheme scheme;
};

constexpr IoScheme kStored{IoSchemeKind::StoredTables};
constexpr IoScheme kStoredFixable{IoSchemeKind::StoredTables, true};
constexpr IoScheme kCard{IoSchemeKind::CardTable};
constexpr IoScheme kBuilt{IoSchemeKind::BuiltTables};

constexpr std::array kRows = {
    SchemeRow{"max5000-cpld", kStored},     SchemeRow{"flash-28f400", kStored},
    SchemeRow{"eeprom-28c256", kStored},    SchemeRow{"flash-29f1610", kStored},
    SchemeRow{"eps464-pld", kStored},       SchemeRow{"epm7000-cpld", kStored},
    SchemeRow{"tms370-mcu", kStoredFixable}, SchemeRow{"pic12c5xx-mcu", kStoredFixable},
    SchemeRow{"epm7032-cpld", kStored},     SchemeRow{"upd75p-mcu", kStored},
    SchemeRow{"upd78p-mcu", kStored},       SchemeRow{"tms320e-dsp", kStored},
    SchemeRow{"x2212-novram", kStored},     SchemeRow{"nm95-eeprom", kStoredFixable},
    SchemeRow{"cdp18u42-prom", kStored},    SchemeRow{"plv2500-pld", kStored},
    SchemeRow{"plv5000-pld", kStored},

    SchemeRow{"memory-card", kCard},        SchemeRow{"eprom-27c512", kCard},
    SchemeRow{"eprom16-40pin", kCard},      SchemeRow{"eprom-32pin", kCard},
    SchemeRow{"27c800-eprom", kCard},       SchemeRow{"27c160-eprom", kCard},
    SchemeRow{"27c512-gang", kCard},        SchemeRow{"h8-otp-mcu", kCard},
    SchemeRow{"tmp47p-mcu", kCard},         SchemeRow{"st62t-mcu", kCard},
    SchemeRow{"8748-mcu", kCard},           SchemeRow{"m34250-mcu", kCard},
    SchemeRow{"z86e40-mcu", kCard},         SchemeRow{"tmp47p20x-mcu", kCard},
    SchemeRow{"hd647180-mcu", kCard},       SchemeRow{"hd6475208-mcu", kCard},
    SchemeRow{"hd4074418-mcu", kCard},      SchemeRow{"upd71p301-mcu", kCard},
    SchemeRow{"cy7c27x-prom", kCard},       SchemeRow{"hd4074-mcu", kCard},

    SchemeRow{"pic-17c75x", kBuilt},        SchemeRow{"pic16-mcu", kBuilt},
    SchemeRow{"cop8sa-mcu", kBuilt},        SchemeRow{"82hs-prom", kBuilt},
    SchemeRow{"pic17c4x-mcu", kBuilt},      SchemeRow{"cop87l-mcu", kBuilt},
    SchemeRow{"mb7100-prom", kBuilt},       SchemeRow{"eprom-emulator", kBuilt},
    SchemeRow{"mc68701-mcu", kBuilt},       SchemeRow{"hd63701-mcu", kBuilt},
    SchemeRow{"ticpal16l8", kBuilt},        SchemeRow{"dram-simm-test", kBuilt},

    SchemeRow{"pz5032-cpld", IoScheme{IoSchemeKind::PortKindWord}},
    SchemeRow{"plsi-cpld", IoScheme{IoSchemeKind::ComputerWord}},
};

}  // namespace

std::optional<IoScheme> io_scheme_for(std::string_view deliverable) {
  if (const SchemeRow* row = catalog::find_deliverable_row<SchemeRow>(kRows, deliverable))
    return row->scheme;
  if (catalog::is_deliverable(deliverable)) return IoScheme{IoSchemeKind::Computed};
  return std::nullopt;
}

}  // namespace shell
