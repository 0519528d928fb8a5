// Every program's maker and type tables, through the registry: every maker and type
// named, no type named twice by one maker, and every index a row holds inside the table
// it indexes (the family's own row check).

#include <gtest/gtest.h>

#include "device/type_tables.hpp"
#include "programs/registry.hpp"

namespace {

TEST(TypeTableCheck, EveryProgramsTablesAreSound) {
  int checked = 0;
  for (const shell::ProgramProfile* profile : programs::all_profiles()) {
    if (!profile->selection.type_setup) continue;
    const std::unique_ptr<shell::TypeSetup> setup = profile->selection.type_setup();
    ASSERT_NE(setup, nullptr) << profile->name;
    for (const std::string& fault : device::name_faults(setup->tables())) ADD_FAILURE() << profile->name << ": " << fault;
    for (const std::string& fault : setup->row_faults()) ADD_FAILURE() << profile->name << ": " << fault;
    ++checked;
  }
  EXPECT_GT(checked, 90);
}

}  // namespace
