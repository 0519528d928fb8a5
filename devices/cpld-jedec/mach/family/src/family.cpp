#include "mach/module.hpp"
#include "mach_family/family.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/mach_jtag.hpp"
#include "sim/chips/cpld-jedec/mach_parallel.hpp"
#include "operations/boxed.hpp"

namespace mach_family {
namespace {

// The zone is the packed bytes of the type's fuses; the adaptor of its row. A hidden
// type (13-16, 21, 22) is never set up, from the menu or from the settings file.
class MachSetup final : public shell::FuseMapSetup<mach::MachTypeRow> {
 public:
  explicit MachSetup(std::function<void()> chosen)
      : FuseMapSetup(
            mach::type_tables(), [](int type) { return (mach::geometry(type).buffer_fuses + 7) / 8; },
            std::move(chosen)) {}
  std::string adaptor_name() const override { return mach::adaptor_name(type()); }
  std::vector<std::string> row_faults() const override { return mach::row_faults(mach::type_tables()); }

 private:
  bool offered(int type) const override { return !mach::hidden_type(type); }
};

// The models of the types that have one; nothing for the others.
const char* model_of(int type) {
  switch (type) {
    case 0: return "mach130";
    case 1: return "mach230";
    case 2: return "mach120";
    case 3: return "mach220";
    case 6: return "mach131";
    case 7: return "mach231";
    case 10: return "mach221";
    case 11: return "mach231sp";
    case 12: return "mach231/1";
    case 20: return "mach131/1";
    case 19: return "mach131sp";
    case 4: return "mach435";
    case 5: return "mach445";
    case 8: return "mach355";
    case 9: return "mach465";
    case 15: return "machlv446";
    case 16: return "mach446";
    case 17: return "machlv466";
    case 18: return "mach466";
    default: return nullptr;
  }
}

class MachFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return programs::setups_telling<MachSetup>(module_); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<mach::MachModule>(
        mach::MachContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    p.target_zone().limits().device_sum = [this] { return module_->checksum(); };
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) {
      if (sim::chips::mach_parallel_kind(description.substr(0, description.find_first_of(":+"))))
        return sim::chips::make_mach_parallel(description, error);
      return sim::chips::make_mach_jtag(description, error);
    }
    const char* model = model_of(s.typno);
    if (!model) return nullptr;
    if (const auto* parallel = sim::chips::mach_parallel_kind(model)) return sim::chips::blank_mach_parallel(*parallel);
    return sim::chips::blank_mach_jtag(*sim::chips::mach_jtag_kind(model));
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    // Its AUTO reports a failed erase and goes on to the blank check.
    return operations::with_erase_and_auto(operations::boxed_set(), true);
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override { programs::fit_target_zone(program, desk); }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program&) {
      if (module_) module_->internal_manu();
    });
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<mach::MachModule>(program, module_,
                                              [](mach::MachModule& m) {
                                                return (mach::geometry(m.type()).buffer_fuses + 7) / 8 - 1;
                                              });
  }

 private:
  mach::MachModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> mach_family() { return std::make_unique<MachFamily>(); }

}  // namespace mach_family
