// tms370-mcu: its tables, the bus-stepping module, a blank part of the selected type on
// its adaptor in the simulated socket, and the part-choice operation screens.
#include <cctype>

#include "programs/family_frame.hpp"
#include "sim/chips/mcu/tms370.hpp"
#include "tms370/module.hpp"
#include "tms370_family/variables_initial.hpp"
#include "type_tables.hpp"

namespace programs::tms370_mcu {
namespace {

class Tms370Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return tms370_type_setup; }

  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = tms370_variables_initial();
    variables_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    tms370::ModuleInputs inputs;
    inputs.setting = [this, &p] {
      tms370::BusSetting s;
      s.Choice = p.zones().Choice;
      if (!variables_) return s;
      const tms370_family::Tms370Variables& v = variables_->variables();
      s.Algorithm = v.Algorithm, s.Others = v.Others;
      s.ProgramVoltage = v.ProgramVoltage, s.PowerVoltage = v.PowerVoltage, s.VoltageError = v.VoltageError;
      return s;
    };
    inputs.RomType = [&p] { return int(p.zones().RomType); };
    inputs.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return tms370::WalkZone{z.bufstart, z.bufend, z.devstart};
    };
    inputs.choose = [&p](int choice) {
      p.zones().Choice = std::uint8_t(choice);
      shell::GetMargine(p.zones());
    };
    inputs.buffer = &p.buffers().main;
    return std::make_unique<tms370::Tms370Module>(*p.port(), p.console(), std::move(inputs));
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_tms370_chip(description, error);
    const char* name = variables_ ? variables_->tables().type_name(s.mfgno, s.typno) : nullptr;
    if (!name) return nullptr;
    std::string model(name);
    for (char& c : model) c = char(std::tolower(static_cast<unsigned char>(c)));
    return sim::chips::make_tms370_chip(model);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::part_choice_set();
  }

 private:
  tms370_family::VariablesInitial* variables_ = nullptr;  // the run's, made when the family is bound
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Tms370Family>(); }

}  // namespace programs::tms370_mcu
