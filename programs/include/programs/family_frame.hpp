#pragma once
// The frame a device family is written on: the fuse map of a JEDEC family, a family
// with a typed handle to its type set-up, and the desk's TARGET ZONE and status panels.

#include <memory>
#include <optional>
#include <string_view>

#include "console/fuse_editor.hpp"
#include "formats/jedec_writer.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "programs/family.hpp"
#include "shell/program.hpp"
#include "shell/type_setup.hpp"

namespace programs {

// The fuse map of a JEDEC family: the geometry of the selected type, the writer of the
// file body and display lines (it may keep state), and the module's editors of the
// fuse-map menu.
class FuseMapProvider {
 public:
  virtual ~FuseMapProvider() = default;
  // A geometry without a type name takes the selected type's.
  virtual formats::jedec::FuseGeometry geometry(shell::Program& program) const = 0;
  virtual formats::jedec::BodyWriter body_writer() = 0;
  // The images of the map in the buffer, one after another (one a socket of a gang).
  virtual int images() const { return 1; }
  // The fuses the signature editor shows; none: it has nothing to edit.
  virtual std::optional<formats::jedec::FuseGroup> signature_fuses(shell::Program& program) const {
    return std::nullopt;
  }
  // Adds the editors the device module owns (architecture, PTD and the like).
  virtual void add_editors(shell::Program& program, console::fuse::EditorHooks& hooks) {}
};

// A family that keeps a handle to its run's type set-up, made when the family is bound.
template <class Setup>
class SetupFamily : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Setup>(); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Setup>();
    setup_ = setup.get();
    return setup;
  }

 protected:
  // The name the tables give the selected type; none before the set-up or for a type
  // they do not hold.
  const char* selected_type_name(const device::Selection& s) const {
    return setup_ ? setup_->tables().type_name(s.mfgno, s.typno) : nullptr;
  }
  // The part a description names (DEVPROG_SIM_CHIP's) through `make`, else a blank part
  // of the selected type: `make` given the model `model` makes of the type's name.
  template <class Make, class Model>
  std::unique_ptr<sim::ChipModel> described_or_selected(const device::Selection& s, std::string_view description,
                                                        Make make, Model model) const {
    if (!description.empty()) return make(description);
    const char* name = selected_type_name(s);
    return name ? make(model(name)) : nullptr;
  }

  Setup* setup_ = nullptr;  // the run's, made when the family is bound
};

// A type set-up factory whose set-ups are given `chosen`: after a type is chosen in the
// menu, the family's module (null until the run makes it) is told.
template <class Setup, class Module>
shell::TypeSetupFactory setups_telling(Module* const& module) {
  return [&module] {
    return std::make_unique<Setup>([&module] {
      if (module) module->type_selected();
    });
  };
}

// The main screen's TARGET ZONE panel, as the operation screens draw it.
inline void fit_target_zone(shell::Program& program, operations::Desk& desk) {
  desk.target_zone = [&program](int flag) {
    program.target_zone().target_zone(flag, program.zones(), program.buffers().main);
  };
}
// The TARGET ZONE and the status panel.
inline void fit_zone_panels(shell::Program& program, operations::Desk& desk) {
  fit_target_zone(program, desk);
  desk.stat_zone = [&program] { program.device_selection().stat_zone(); };
}

// The status panel and the TARGET ZONE with a new checksum, drawn again.
inline void redraw_zone_panels(shell::Program& program) {
  program.device_selection().stat_zone();
  program.target_zone().target_zone(1, program.zones(), program.buffers().main);
}

}  // namespace programs
