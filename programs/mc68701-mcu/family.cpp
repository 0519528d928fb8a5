// mc68701-mcu: the MOTOROLA table, the bootstrap-handshake module, a blank part of the
// selected type in the simulated socket, the operation screens and the program-speed
// screen (key S), the speed kept as line 4 of the program's settings file.
#include <algorithm>
#include <array>
#include <cctype>

#include "mc68701/module.hpp"
#include "operations/screen.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/mc68701.hpp"
#include "device/row_rules.hpp"

namespace programs::mc68701_mcu {
namespace {

constexpr std::array<const char*, 3> kSpeedTexts{" NORMAL (50ms)", " MEDIUM (40ms)", " FAST (30ms)"};
constexpr std::array<const char*, 3> kSpeedLines{" 0. NORMAL  (50ms program pulse)  ", " 1. MEDIUM  (40ms program pulse)  ",
                                                 " 2. FAST    (30ms program pulse)  "};

// The type set-up: the buffer from 0 for the EPROM's size, the device zone the EPROM's
// own addresses up to FFFFh.
class Mc68701Setup final : public shell::TypeSetup {
 public:
  explicit Mc68701Setup(std::function<int()> speed) : tables_(mc68701::tables()), speed_(std::move(speed)) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<mc68701::TypeRow> kRules[] = {
        {"EPROM empty or beyond the address space",
         [](const mc68701::TypeRow& r) { return r.size > 0 && r.eprom_start + r.size <= 0x10000; }},
    };
    return device::rule_faults<mc68701::TypeRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const mc68701::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    row_ = row;
    c.zones.bufstart = 0;
    c.zones.bufend = row->size - 1;
    c.zones.devstart = row->eprom_start;
    c.zones.devend = row->eprom_start + row->size - 1;
    return true;
  }
  std::string field(std::string_view name) const override {
    if (name != "speed") return {};
    return kSpeedTexts[std::size_t(std::clamp(speed_ ? speed_() : 0, 0, 2))];
  }
  const mc68701::TypeRow* row() const { return row_; }
  const device::TypeTables<mc68701::TypeRow>& typed_tables() const { return tables_; }

 private:
  device::TypeTables<mc68701::TypeRow> tables_;
  std::function<int()> speed_;
  const mc68701::TypeRow* row_ = nullptr;
};

// speed_manu: 0, 1 or 2 set the speed and redraw the status lines and the zone.
void speed_manu(operations::Desk& desk, shell::Program& program) {
  operations::OperationScreen screen(desk, operations::upper_right(11, 23, 45, operations::TitleForm::Box));
  screen.open(" PROGRAM SPEED: ");
  for (std::size_t i = 0; i < kSpeedLines.size(); ++i) screen.put(13 + int(i), 41, kSpeedLines[i], operations::kWindowAttr);
  screen.put(21, 41, "  <CR> back to main menu.", operations::kWindowAttr);
  console::Console& c = screen.console();
  for (;;) {
    screen.put(22, 41, "  SELECT NUMBER ?", operations::kWindowAttr);
    c.locate(22, 59);
    const std::uint16_t key = c.getkey();
    if (key == 0x0D || key == 0x0A || key == 0x1B) break;
    if (key < '0' || key > '2') continue;
    program.settings_extras().option = std::int16_t(key - '0');
    program.device_selection().stat_zone();
    program.target_zone().target_zone(0, program.zones(), program.buffers().main);
  }
  screen.close();
}

class Mc68701Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Mc68701Setup>(std::function<int()>{}); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Mc68701Setup>([this] { return program_ ? program_->settings_extras().option : 0; });
    setup_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    mc68701::ModuleInputs in;
    in.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return mc68701::WalkZone{z.bufstart, z.bufend, z.devstart};
    };
    in.type = [this] { return setup_ ? setup_->row() : nullptr; };
    in.speed = [&p] { return mc68701::Speed(std::clamp(int(p.settings_extras().option), 0, 2)); };
    return std::make_unique<mc68701::Mc68701Module>(*p.port(), p.console(), std::move(in), p.buffers().main);
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_mc68701_chip(description);
    const mc68701::TypeRow* row = setup_ ? setup_->typed_tables().row(s.mfgno, s.typno) : nullptr;
    if (!row) return nullptr;
    std::string model;
    for (const char* c = row->name; *c; ++c)
      if (*c != ' ') model += char(std::tolower(static_cast<unsigned char>(*c)));
    return sim::chips::make_mc68701_chip(model);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    std::optional<operations::ScreenSet> set = operations::mcu_set({operations::mcu_frames::boxed_device_error});
    if (!set) return set;
    operations::ScreenEntry speed;
    speed.screen = operations::Screen::Security;
    speed.flow = operations::Flow::Own;
    speed.own = [this](operations::Desk& d) {
      if (program_) speed_manu(d, *program_);
    };
    set->screens.push_back(std::move(speed));
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_zone_panels(program, desk);
  }

  void bind_own_screens(shell::Program& program) override { program_ = &program; }

 private:
  Mc68701Setup* setup_ = nullptr;      // the run's, made when the family is bound
  shell::Program* program_ = nullptr;  // the run this family is bound to
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Mc68701Family>(); }

}  // namespace programs::mc68701_mcu
