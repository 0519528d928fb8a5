#pragma once
// What the four-socket EPROM families share: the run's type set-up made from the
// program's tables and kept for the module and the menus, the speed code the speed menu
// chooses on it, the menus made with the module, the selected maker and type, the target
// zone on the operation desk, the zone the engines walk, and the setting of a 27c512
// program's type from its row.

#include <functional>
#include <memory>
#include <optional>

#include "eprom_gang/engine27.hpp"
#include "eprom_gang/engine32.hpp"
#include "eprom_gang_family/gang27.hpp"
#include "operations/desk.hpp"
#include "programs/family_frame.hpp"
#include "shell/program.hpp"
#include "shell/zone_globals.hpp"

namespace eprom_gang_family {

// The program's buffer range and device range (its end exclusive).
inline eprom_gang::GangZone gang_zone(const shell::ZoneGlobals& z) { return {z.bufstart, z.bufend, z.devstart, z.devend + 1}; }

// The selected type's working values from its row (size, pins) and the set-up's variables
// (speed, levels, size class); erased cells read 00h on the maker `zero_maker`.
template <class Variables>
eprom_gang::Gang27Setting with_row(eprom_gang::Gang27Setting s, const Gang27Row& row, const Variables& v, int zero_maker) {
  s.pgmspeed = v.pgmspeed, s.vppno = v.vppno, s.vcpno = v.vcpno, s.sizeclass = v.sizeclass;
  s.size = row.size;
  s.pins = row.pins;
  s.blank_ones = s.mfgno != zero_maker;
  return s;
}
// A type without a row: size class -1, refused by the engine.
inline eprom_gang::Gang27Setting without_row(eprom_gang::Gang27Setting s) {
  s.sizeclass = -1;
  return s;
}

// Setup is made from Tables (the program's maker and type tables); Menus hold what the
// operation screens act on.
template <class Setup, class Tables, class Menus>
class GangFamily : public programs::Family {
 public:
  explicit GangFamily(Tables makers) : makers_(makers) {}

  shell::TypeSetupFactory type_setup() const override {
    return [makers = makers_] { return std::make_unique<Setup>(makers); };
  }

  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Setup>(makers_);
    feedstat_ = setup.get();
    return setup;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

 protected:
  std::function<void(int)> speed_chooser() {
    return [this](int code) {
      if (feedstat_) feedstat_->choose_speed(code);
    };
  }
  std::function<Menus*()> run_menus() const {
    return [this] { return menus_ ? &*menus_ : nullptr; };
  }
  // The maker and type the run selected (0 and 0 before the menus exist).
  template <class Setting>
  Setting selected() const {
    Setting s;
    if (menus_) {
      s.mfgno = menus_->program.selection().mfgno;
      s.typno = menus_->program.selection().typno;
    }
    return s;
  }

  Tables makers_;
  Setup* feedstat_ = nullptr;  // the run's, made when the family is bound
  mutable std::optional<Menus> menus_;  // made with the module
};

}  // namespace eprom_gang_family
