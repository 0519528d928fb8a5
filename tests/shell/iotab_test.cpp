#include <gtest/gtest.h>

#include "catalog/deliverables.hpp"
#include "programs/registry.hpp"
#include "shell/io_tables.hpp"

using shell::IoEdition;
using shell::IoTables;

namespace {

IoEdition edition(std::int16_t computer, std::int16_t port_type = 0, std::int16_t programmer = 1,
                  std::int16_t port_kind = 2) {
  IoEdition e;
  e.Computer = computer;
  e.PortType = port_type;
  e.PROGRAMMER = programmer;
  e.PortKind = port_kind;
  return e;
}

const shell::IoScheme& scheme_of(std::string_view deliverable) { return programs::profile_for(deliverable)->io_scheme; }

IoTables started(const char* deliverable, IoEdition e) {
  IoTables io(scheme_of(deliverable), e);
  io.choose_table();
  io.set_port_address();
  return io;
}

TEST(IoTables, TableCountIndexAndPortsByEdition) {
  struct Case {
    const char* deliverable;
    IoEdition edition;
    int count, index;
    std::uint16_t first, base;
    std::uint8_t extend_code;
    bool holds_address;
  };
  const Case cases[] = {
      {"tms370-mcu", edition(1), 16, 14, 0x200, 0x2E0, 0, false},
      {"tms370-mcu", edition(1, 1), 3, 2, 0x3BC, 0x278, 0, false},
      {"tms370-mcu", edition(2, 1), 7, 0, 0xD0, 0xD0, 27, true},  // the machine kind wins
      {"mc68701-mcu", edition(1), 16, 14, 0x200, 0x2E0, 0, false},
      {"mc68701-mcu", edition(1, 0, 2), 3, 2, 0x3BC, 0x278, 0, false},
      {"mc68701-mcu", edition(2, 0, 2), 7, 0, 0xD0, 0xD0, 27, false},
      {"eprom-32pin", edition(1, 1, 2), 16, 14, 0x200, 0x2E0, 0, false},
      {"gal16v8-pld", edition(1, 1, 2), 16, 14, 0x200, 0x2E0, 0, false},
      {"pz5032-cpld", edition(1, 0, 1, 0), 3, 2, 0x3BC, 0x278, 0, false},
      {"pz5032-cpld", edition(1, 0, 1, 1), 7, 0, 0xD0, 0xD0, 27, true},
      {"pz5032-cpld", edition(2, 0, 1, 2), 16, 14, 0x200, 0x2E0, 0, false},
      {"plsi-cpld", edition(0), 16, 14, 0x200, 0x2E0, 0, false},
      {"plsi-cpld", edition(3), 3, 2, 0x3BC, 0x278, 0, false},
      {"plsi-cpld", edition(2), 7, 0, 0xD0, 0xD0, 27, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " Computer " + std::to_string(c.edition.Computer));
    IoTables io = started(c.deliverable, c.edition);
    EXPECT_EQ(io.iotab_cnt(), c.count);
    EXPECT_EQ(io.ioadrno(), c.index);
    EXPECT_EQ(io.iotab().front(), c.first);
    EXPECT_EQ(io.ioadr(), c.base);
    EXPECT_EQ(io.idport(), c.base);
    EXPECT_EQ(io.dataport(), c.base + 2);
    EXPECT_EQ(io.ExtendCode(), c.extend_code);
    EXPECT_EQ(io.settings_hold_address(), c.holds_address);
  }
}

TEST(IoTables, StoredAndBuiltPc98TablesDiffer) {
  EXPECT_EQ(std::vector<std::uint16_t>(shell::iotab_nec().begin(), shell::iotab_nec().end()),
            (std::vector<std::uint16_t>{0xD0, 0xD4, 0xD8, 0xDC, 0xF4, 0xF8, 0xFC}));
  EXPECT_EQ(std::vector<std::uint16_t>(shell::iotab_nec_built().begin(), shell::iotab_nec_built().end()),
            (std::vector<std::uint16_t>{0xD0, 0xD4, 0xD8, 0xDC, 0xE0, 0xE4, 0xE8}));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shell::iotab_pc()[i], (i + 0x20) * 0x10);
}

TEST(IoTables, MachineTypeOneFixesTheCardOnlyInItsThreePrograms) {
  IoEdition fixed;
  fixed.MachineType = 1;
  for (const char* name : {"tms370-mcu", "pic12c5xx-mcu", "nm95-eeprom", "max5000-cpld"}) {
    SCOPED_TRACE(name);
    IoTables io(scheme_of(name), fixed);
    io.choose_table();
    ASSERT_TRUE(io.set_ioadrno(5));
    io.set_port_address();
    EXPECT_EQ(io.ioadr(), std::string(name) == "max5000-cpld" ? 0x250 : 0x2E0);
  }
}

TEST(IoTables, SelectChecksTheIndexAndDerivesBothPorts) {
  IoTables io = started("tms370-mcu", edition(1, 1));
  EXPECT_FALSE(io.select(3));  // the printer table has three entries
  EXPECT_FALSE(io.select(-1));
  EXPECT_EQ(io.ioadr(), 0x278);
  EXPECT_TRUE(io.select(0));
  EXPECT_EQ(io.ioadrno(), 0);
  EXPECT_EQ(io.idport(), 0x3BC);
  EXPECT_EQ(io.dataport(), 0x3BE);
}

TEST(IoTables, IOPortInitializeCountsTheTypesOfEveryMaker) {
  IoTables io(scheme_of("tms370-mcu"), IoEdition{});
  device::Selection selection;
  selection.TypeCurrent = {7, 7};
  const int counts[] = {3, 0, 2};
  shell::IOPortInitialize(io, selection, counts);
  EXPECT_EQ(selection.TypeCounter, (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(selection.TypeCurrent, (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(selection.type_count(1), 0);
  EXPECT_EQ(io.iotab_cnt(), 16);
}

TEST(IoTables, EveryDeliverableHasASchemeAndCardEditionsCountSixteen) {
  for (std::string_view name : catalog::deliverable_names()) {
    SCOPED_TRACE(std::string(name));
    IoTables io(scheme_of(name), IoEdition{});
    io.choose_table();
    EXPECT_EQ(io.iotab_cnt(), 16);
    EXPECT_EQ(io.ioadrno(), 14);
    for (std::uint16_t address : io.iotab()) EXPECT_NE(address, 0);
  }
}

}  // namespace
