#include <optional>

#include "eprom_gang/eprom32_module.hpp"
#include "eprom_gang/speeds.hpp"
#include "eprom_gang_family/eprom32_menus.hpp"
#include "eprom_gang_family/family.hpp"
#include "eprom_gang_family/feedstat.hpp"
#include "gang_family.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/memory/eprom32_gang.hpp"

namespace eprom_gang_family {
namespace {

class Eprom32Family final : public GangFamily<Feedstat, Eprom32Tables, Eprom32Menus> {
 public:
  Eprom32Family()
      : GangFamily(eprom32_tables()), tables_(device::TypeTables<Eprom32Row>::terminated(makers_.makers)) {}

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    eprom_gang::Eprom32Inputs inputs{[this] { return setting(); }, [&p] { return gang_zone(p.zones()); }, &p.buffers().main};
    auto module = std::make_unique<eprom_gang::Eprom32Module>(*p.port(), memory_screen::characters(p.console()), eprom_gang::eprom32_levels(),
                                                              std::move(inputs));
    menus_.emplace(
        Eprom32Menus{p, module->engine(), [this] { return setting(); }, [&p] { return gang_zone(p.zones()); }, speed_chooser()});
    return module;
  }

  std::vector<std::string> model_words() const override { return {sim::chips::kEprom32Model}; }

  // Four parts of the selected type on the adaptor, blank unless DEVPROG_SIM_CHIP says
  // otherwise; they need the pulse the type's speed code gives.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    const Eprom32Row* row = tables_.row(s.mfgno, s.typno);
    if (!row) return nullptr;
    std::uint64_t pulse_ns = 100'000;
    if (const std::size_t speed = device::code(row->speed); speed < eprom_gang::kEprom32Dlytab.size())
      if (const auto id = eprom_gang::kEprom32Dlytab[speed]) pulse_ns = port::nominal_ns(*id);
    return sim::chips::make_eprom32_gang({row->size, device::code(row->pintype), device::code(row->ptype), pulse_ns},
                                          description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return eprom32_screens(run_menus());
  }

 private:
  eprom_gang::Eprom32Setting setting() const {
    eprom_gang::Eprom32Setting s = selected<eprom_gang::Eprom32Setting>();
    if (!feedstat_) return s;
    const Eprom32Variables& v = feedstat_->variables();
    s.pgmspeed = v.pgmspeed, s.vppno = v.vppno, s.vcpno = v.vcpno, s.pintype = v.pintype, s.ptype = v.ptype;
    return s;
  }

  device::TypeTables<Eprom32Row> tables_;
};

}  // namespace

std::unique_ptr<programs::Family> eprom32_family() { return std::make_unique<Eprom32Family>(); }

}  // namespace eprom_gang_family
