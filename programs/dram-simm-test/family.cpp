// dram-simm-test: the module types as the selection's only table (the settings file
// keeps the type index in the maker line), the tester module and the simulated module
// of the selected type in its adaptor.
#include <array>

#include "dram_simm_family/module.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/memory/simm.hpp"

namespace programs::dram_simm_test {
namespace {

using dram_simm::LoadedType;
using dram_simm::ModuleTypeEntry;

// One row for each type, so that the type index is checked against the 18 types
// before any table is read.
shell::TypeTables<ModuleTypeEntry> type_tables() {
  std::array<shell::MakerEntry<ModuleTypeEntry>, dram_simm::module_type_count> rows{};
  const std::span<const ModuleTypeEntry> types = dram_simm::module_types();
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {types[i].name, types.subspan(i, 1)};
  return shell::TypeTables<ModuleTypeEntry>::counted(rows, dram_simm::module_type_count);
}

class ModuleTypeSetup final : public shell::TypeSetup {
 public:
  ModuleTypeSetup() : tables_(type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& c) override {
    std::optional<LoadedType> type = dram_simm::load_module_type(c.selection.mfgno);
    if (!type) return false;
    loaded_ = type;
    return true;
  }
  std::vector<std::string> row_faults() const override {
    return device::placed_faults(tables_, [this](int m, int t) { return dram_simm::row_faults(*tables_.row(m, t)); });
  }
  std::string adaptor_name() const override { return loaded_ ? loaded_->adaptor_name : ""; }
  void status_drawn(console::Console& console) override {
    if (loaded_) dram_simm::type_status(console, *loaded_);
  }

 private:
  shell::TypeTables<ModuleTypeEntry> tables_;
  std::optional<LoadedType> loaded_;
};

class DramFamily final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return [] { return std::make_unique<ModuleTypeSetup>(); }; }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    return std::make_unique<dram_simm::DramModule>(*p.port(), p.console(), p.selection());
  }

  std::vector<std::string> model_words() const override { return {sim::chips::kSimmModel}; }

  // A module of the selected type in its adaptor, healthy unless DEVPROG_SIM_CHIP says
  // otherwise.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& selection,
                                                 std::string_view description, std::string& error) override {
    const std::optional<LoadedType> type = dram_simm::load_module_type(selection.mfgno);
    if (!type) return nullptr;
    const ModuleTypeEntry& e = type->entry;
    return sim::chips::make_simm({e.pins, e.rows, e.cols, e.width, e.banks}, description, error);
  }
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<DramFamily>(); }

}  // namespace programs::dram_simm_test
