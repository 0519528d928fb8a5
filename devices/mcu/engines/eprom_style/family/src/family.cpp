#include "mcu_eprom_family/family.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "sim/chips/mcu/byte_eprom_mcu.hpp"

namespace mcu_eprom_family {
namespace {

constexpr std::array<const char*, 10> kVppNames{"", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V", "12V", "11.5V", "11.75V"};
constexpr std::array<std::uint16_t, 10> kVppCodes{50, 250, 210, 125, 128, 130, 135, 120, 115, 118};
constexpr std::array<const char*, 8> kVccNames{"4.75V", "5.0V", "5.25V", "6.0V", "6.25V", "6.0V", "5.5V", "6.5V"};
constexpr std::array<std::uint16_t, 8> kVccCodes{119, 125, 132, 150, 156, 107, 137, 163};

std::string name_at(std::span<const char* const> names, int index) {
  const auto name = device::table_entry(names, unsigned(index));
  return name && *name ? *name : "";
}

class EpromStyleFamily final : public programs::Family {
 public:
  EpromStyleFamily(std::string deliverable, const McuTables& tables, ModuleMaker make, ScreenMaker screens,
                   PartMaker part, OwnScreens own, std::vector<std::string> models)
      : deliverable_(std::move(deliverable)),
        tables_(tables),
        make_(std::move(make)),
        screens_(std::move(screens)),
        part_(std::move(part)),
        own_(std::move(own)),
        models_(std::move(models)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [tables = tables_] { return std::make_unique<McuSetup>(tables); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<McuSetup>(tables_);
    setup_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    ModuleInputs inputs{*p.port(), p.console(),
                        [this] { return setup_ ? setup_->setting() : mcu_eprom::TypeSetting{}; },
                        [&p] {
                          const shell::ZoneGlobals& z = p.zones();
                          return mcu_eprom::Zone{z.bufstart, z.bufend, z.devstart, z.devend + 1};
                        },
                        p.buffers().main, &p.buffers().second};
    inputs.draws_status = [this](StatusDrawer drawer) {
      if (setup_) setup_->set_status_drawer(std::move(drawer));
    };
    return make_(inputs);
  }

  std::vector<std::string> model_words() const override {
    if (!models_.empty()) return models_;
    std::vector<std::string> words;
    for (const auto& maker : tables_.makers)
      for (const McuRow& row : maker.types)
        if (row.name) words.push_back(mcu_eprom::model_name(row.name));
    return words;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    const McuRow* row = setup_ ? setup_->row(s.mfgno, s.typno) : nullptr;
    if (part_) return part_(description, row);
    if (!description.empty()) return sim::chips::make_byte_eprom_mcu(description);
    return row ? sim::chips::make_byte_eprom_mcu(mcu_eprom::model_name(row->name)) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    if (!screens_) return std::nullopt;
    return screens_(deliverable_);
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    if (tables_.module_status) desk.stat_zone = [&program] { program.device_selection().stat_zone(); };
    if (tables_.compare_skips)
      desk.compare_mask = [&program, mask = tables_.compare_mask, skips = tables_.compare_skips](std::uint32_t a) {
        return skips(program.selection().typno, a) ? std::uint8_t(0) : mask;
      };
    else if (tables_.compare_mask != 0xFF)
      desk.compare_mask = [mask = tables_.compare_mask](std::uint32_t) { return mask; };
    if (const std::optional<std::uint32_t> origin = tables_.image_origin)
      desk.image_byte = [&image = program.buffers().second, origin = *origin](std::uint32_t a) -> std::uint16_t {
        return a >= origin && a - origin < image.BufferLength() ? image.ReadBuffer(a - origin) : 0xFF;
      };
  }

  void bind_own_screens(shell::Program& program) override {
    if (own_ && setup_) own_(program, *setup_);
  }

 private:
  std::string deliverable_;
  McuTables tables_;
  ModuleMaker make_;
  ScreenMaker screens_;
  PartMaker part_;
  OwnScreens own_;
  std::vector<std::string> models_;
  McuSetup* setup_ = nullptr;  // the run's, made when the family is bound
};

}  // namespace

LevelTable common_vpp_levels() { return {kVppNames, kVppCodes}; }
LevelTable common_vcc_levels() { return {kVccNames, kVccCodes}; }

namespace {
unsigned known(std::uint16_t index) { return index == kLevelsNotKnown ? 0 : index; }
}  // namespace

std::vector<std::string> McuSetup::row_faults() const {
  // A program without a level table indexes none; a row whose levels are not known
  // indexes nothing (its set-up refuses it by name).
  std::vector<device::IndexRule<McuRow>> rules;
  if (!data_.vpp.names.empty())
    rules.push_back({"vpp", [](const McuRow& r) -> unsigned { return known(r.vpp); },
                     std::min(data_.vpp.names.size(), data_.vpp.codes.size())});
  if (!data_.vcc.names.empty() && data_.vcc_index_for_vpp < 0)
    rules.push_back({"vcc", [](const McuRow& r) -> unsigned { return known(r.vcc); },
                     std::min(data_.vcc.names.size(), data_.vcc.codes.size())});
  if (!data_.speed_names.empty())
    rules.push_back({"algorithm", [](const McuRow& r) -> unsigned { return r.algorithm; }, data_.speed_names.size()});
  std::vector<std::string> faults = device::row_faults<McuRow>(tables_, rules, data_.rules);
  if (data_.vpp_limit_mv > 0) {
    const LevelTable vpp = data_.vpp;
    const device::LevelRule<McuRow> levels[] = {
        {"Vpp", [vpp](const McuRow& r) { return device::vop_entry_mv(vpp.codes, r.vpp); }, data_.vpp_limit_mv}};
    for (std::string& f : device::level_faults<McuRow>(tables_, levels)) faults.push_back(std::move(f));
  }
  return faults;
}

namespace {

// The rows are copied for the run, the makers' spans pointing at the copies.
std::vector<std::vector<McuRow>> copied_rows(const McuTables& t) {
  std::vector<std::vector<McuRow>> rows;
  for (const device::MakerEntry<McuRow>& m : t.makers) rows.emplace_back(m.types.begin(), m.types.end());
  return rows;
}

std::vector<device::MakerEntry<McuRow>> makers_over(const McuTables& t, const std::vector<std::vector<McuRow>>& rows) {
  std::vector<device::MakerEntry<McuRow>> makers;
  for (std::size_t m = 0; m < t.makers.size(); ++m) makers.push_back({t.makers[m].name, rows[m]});
  return makers;
}

}  // namespace

McuSetup::McuSetup(const McuTables& tables)
    : data_(tables),
      rows_(copied_rows(tables)),
      makers_(makers_over(tables, rows_)),
      tables_(device::TypeTables<McuRow>::counted(makers_, tables.maker_count)) {}

void McuSetup::set_algorithm(const device::Selection& s, std::uint16_t algorithm) {
  if (!tables_.valid(s.mfgno, s.typno)) return;
  rows_[std::size_t(s.mfgno)][std::size_t(s.typno)].algorithm = algorithm;
  if (s.typno == setting_.typno) setting_.algorithm = algorithm;
}

bool McuSetup::set_up(shell::TypeSetupContext& c) {
  const McuRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
  if (!row) return false;
  mcu_eprom::TypeSetting& s = setting_;
  s.typno = c.selection.typno;
  s.vpp_index = row->vpp;
  if (data_.vcc_index_for_vpp < 0)
    s.vcc_index = row->vcc;
  else if (row->vpp == data_.vcc_index_for_vpp)
    s.vcc_index = data_.vcc_index;
  s.vpp_code = device::table_entry(data_.vpp.codes, unsigned(s.vpp_index));
  s.vcc_code = device::table_entry(data_.vcc.codes, unsigned(s.vcc_index));
  s.pulse_limit = row->pulse_limit;
  s.algorithm = row->algorithm;
  adaptor_ = row->adaptor;
  // A row whose size is not known (0) keeps a zone of one byte; its module refuses it.
  shell::zone_from_type(c.zones, row->size ? row->size : 1);
  c.zones.bufstart = c.zones.devstart = data_.zone_start;
  if (const auto start = device::table_entry(data_.zone_starts, unsigned(s.typno))) {
    c.zones.bufstart = c.zones.devstart = *start;
    c.zones.bufend = c.zones.devend = *start + row->size - 1;
    c.zones.bufend = std::min(c.zones.bufend, c.zones.buff_size);
  }
  if (const auto start = device::table_entry(data_.device_starts, unsigned(s.typno))) {
    c.zones.devstart = *start;
    c.zones.devend = *start + row->size - 1;
  }
  if (data_.device_size) c.zones.devend = data_.device_size - 1;
  return true;
}

std::string McuSetup::field(std::string_view name) const {
  if (name == "vpp") return name_at(data_.vpp.names, setting_.vpp_index);
  if (name == "vcp") return name_at(data_.vcc.names, setting_.vcc_index);
  if (name == "blank") return data_.blank_bit;
  if (name == "speed") return name_at(data_.speed_names, setting_.algorithm);
  return {};
}

std::string McuSetup::row_note(int maker, int type) const {
  const McuRow* row = tables_.row(maker, type);
  return row ? name_at(data_.vpp.names, row->vpp) : "";
}

std::string McuSetup::adaptor_name() const { return adaptor_ ? adaptor_ : ""; }

void McuSetup::status_drawn(console::Console& console) {
  if (status_drawer_) status_drawer_(console, setting_.typno);
}

void McuSetup::menu_state(shell::MenuState& state) const {
  if (const auto c = device::table_entry(data_.type_classes, unsigned(setting_.typno))) state.type_class = *c;
}

int McuSetup::adaptor_key(const device::Selection& s) const {
  const auto key = device::table_entry(data_.adaptor_keys, unsigned(s.typno));
  return key ? *key : s.typno;
}

std::unique_ptr<programs::Family> eprom_style_family(std::string deliverable, const McuTables& tables, ModuleMaker make,
                                                     ScreenMaker screens, PartMaker part, OwnScreens own,
                                                     std::vector<std::string> models) {
  return std::make_unique<EpromStyleFamily>(std::move(deliverable), tables, std::move(make), std::move(screens),
                                            std::move(part), std::move(own), std::move(models));
}

}  // namespace mcu_eprom_family
