#include <optional>

#include "eprom_gang/eprom32_module.hpp"
#include "eprom_gang/speeds.hpp"
#include "eprom_gang_family/eprom32_menus.hpp"
#include "eprom_gang_family/family.hpp"
#include "eprom_gang_family/feedstat.hpp"
#include "sim/chips/eprom32_gang.hpp"

namespace eprom_gang_family {
namespace {

class Eprom32Family final : public programs::Family {
 public:
  Eprom32Family() : tables_(device::TypeTables<shell::Eprom32Row>::terminated(eprom32_tables().makers)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Feedstat>(eprom32_tables()); };
  }

  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Feedstat>(eprom32_tables());
    feedstat_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    eprom_gang::Eprom32Inputs inputs{[this] { return setting(); }, [&p] { return zone(p); }, &p.buffers().main};
    auto module = std::make_unique<eprom_gang::Eprom32Module>(*p.port(), p.console(), eprom_gang::eprom32_levels(),
                                                              std::move(inputs));
    menus_.emplace(Eprom32Menus{p, module->engine(), [this] { return setting(); }, [&p] { return zone(p); },
                                [this](int code) {
                                  if (feedstat_) feedstat_->choose_speed(code);
                                }});
    return module;
  }

  // Four parts of the selected type on the adaptor, blank unless DEVPROG_SIM_CHIP says
  // otherwise; they need the pulse the type's speed code gives.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    const shell::Eprom32Row* row = tables_.row(s.mfgno, s.typno);
    if (!row) return nullptr;
    std::uint64_t pulse_ns = 100'000;
    if (row->speed < eprom_gang::kEprom32Dlytab.size())
      if (const auto id = eprom_gang::kEprom32Dlytab[row->speed]) pulse_ns = port::nominal_ns(*id);
    return sim::chips::make_eprom32_gang({row->size, row->pintype, row->ptype, pulse_ns}, description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return eprom32_screens([this] { return menus_ ? &*menus_ : nullptr; });
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    desk.target_zone = [&program](int flag) {
      program.target_zone().target_zone(flag, program.zones(), program.buffers().main);
    };
  }

 private:
  eprom_gang::Eprom32Setting setting() const {
    eprom_gang::Eprom32Setting s;
    if (menus_) {
      s.mfgno = menus_->program.selection().mfgno;
      s.typno = menus_->program.selection().typno;
    }
    if (!feedstat_) return s;
    const Eprom32Variables& v = feedstat_->variables();
    s.pgmspeed = v.pgmspeed, s.vppno = v.vppno, s.vcpno = v.vcpno, s.pintype = v.pintype, s.ptype = v.ptype;
    return s;
  }
  static eprom_gang::GangZone zone(shell::Program& p) {
    const shell::ZoneGlobals& z = p.zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend + 1};
  }

  device::TypeTables<shell::Eprom32Row> tables_;
  Feedstat* feedstat_ = nullptr;  // the run's, made when the family is bound
  mutable std::optional<Eprom32Menus> menus_;  // made with the module
};

}  // namespace

std::unique_ptr<programs::Family> eprom32_family() { return std::make_unique<Eprom32Family>(); }

}  // namespace eprom_gang_family
