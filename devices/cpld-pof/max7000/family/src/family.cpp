#include <filesystem>

#include "device/row_rules.hpp"
#include "max7000/module.hpp"
#include "max7000_family/family.hpp"
#include "max7000_family/operation_screens.hpp"
#include "max7000_family/service_menus.hpp"
#include "platform/files.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/type_setup.hpp"
#include "sim/chips/cpld-pof/max7000.hpp"

namespace max7000_family {
namespace {

using max7000::Program;

Program program_of(const std::string& deliverable) {
  return deliverable == "epm7032-cpld" ? Program::Epm7032 : Program::Epm7000;
}

device::TypeTables<max7000::TypeRow> tables_of(Program p) {
  const auto rows = max7000::type_rows(p);
  return device::TypeTables<max7000::TypeRow>::single("ALTERA", rows, device::count_rows(rows));
}

// The part a fresh socket holds for the selected type.
const char* blank_part(Program p, int typno) {
  const max7000::TypeRow* row = max7000::type_row(p, typno);
  if (!row) return "-";
  switch (row->group) {
    case max7000::Group::Epm7032: return typno == 1 ? "epm7032v" : "epm7032";
    case max7000::Group::Epm7128: return "epm7128";
    case max7000::Group::Epm7064: return "epm7064";
    case max7000::Group::Epm7096: return "epm7096";
  }
  return "-";
}

// The switches the main menu shows and the module reads.
struct Switches {
  bool check_id_off = false;
};

// The type set-up: the selected row's POF image laid into the buffer, the zone over it.
class PofImageSetup final : public shell::TypeSetup {
 public:
  // Without switches (the registry's set-up) the menu shows the ID check on.
  PofImageSetup(Program p, const Switches* switches) : program_(p), tables_(tables_of(p)), switches_(switches) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = max7000::TypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no fuses, chains or adaptor", [](const Row& r) { return r.size > 0 && r.chains > 0 && r.adaptor && *r.adaptor; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const max7000::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    typno_ = c.selection.typno;
    if (c.buffer) {
      max7000::lay_empty_image(program_, typno_, *c.buffer);
      const auto sums = pof_image::pof_checksums(*c.buffer, max7000::image_form(program_), row->name);
      c.zones.bufstart = c.zones.devstart = 0;
      c.zones.bufend = c.zones.devend = sums.end;
    }
    return true;
  }
  std::string adaptor_name() const override {
    const max7000::TypeRow* row = max7000::type_row(program_, typno_);
    return row ? row->adaptor : "";
  }
  void menu_state(shell::MenuState& state) const override {
    state.device_switch = switches_ && switches_->check_id_off;
  }

 private:
  Program program_;
  device::TypeTables<max7000::TypeRow> tables_;
  const Switches* switches_;
  int typno_ = 0;
};

class Max7000Family final : public programs::Family {
 public:
  explicit Max7000Family(std::string deliverable)
      : deliverable_(std::move(deliverable)), program_(program_of(deliverable_)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [p = program_] { return std::make_unique<PofImageSetup>(p, nullptr); };
  }
  // The run's set-up shows the switches this family keeps.
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    return std::make_unique<PofImageSetup>(program_, &switches_);
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<max7000::Max7000Module>(*p.port(), program_, p.buffers().main, p.buffers().second);
    module->selected_type = [&p] { return int(p.selection().typno); };
    module->select(p.selection().typno);
    module->service_key = [this, &p](std::uint16_t key) { return service_key(p, key); };
    module->show_retry = [&p](int attempt, int code) {
      char text[40];
      std::snprintf(text, sizeof text, "Retry : %02d      Row : %03d", attempt, code);
      p.console().attrib(22, 41, text, 0x3F);
    };
    module_ = module.get();
    return module;
  }

  std::vector<std::string> model_words() const override {
    std::vector<std::string> words;
    for (std::size_t t = 0; t < max7000::type_rows(program_).size(); ++t) words.emplace_back(blank_part(program_, int(t)));
    return words;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    return sim::chips::make_max7000_chip(description.empty() ? blank_part(program_, s.typno) : description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    // The EPM7000 types erase before their auto.
    if (program_ == Program::Epm7000) return operations::pof_set({add_screens, add_erasing_auto});
    return operations::pof_set({add_screens});
  }

  // The TARGET ZONE panel after a read: the image read with its own CRC.
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    desk.image_byte = [&program](std::uint32_t a) { return program.buffers().second.ReadBuffer(a); };
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    // The frame's checksum lays the header and the CRC first; the zone is the whole image.
    program.target_zone().before_checksum = [this](shell::ZoneGlobals& zone) {
      if (!module_) return;
      const auto sums = module_->pof_checksums();
      zone.bufstart = zone.devstart = 0;
      zone.bufend = zone.devend = sums.end;
    };
    // The load reads the file raw into the buffer from offset 0 and checks it.
    // The load checks the file read whole, never longer than the buffer; the buffer takes
    // it only when it is good.
    programs::bind_file_menus(program, [this, &program](const std::filesystem::path& file) -> console::FuseMapLoad {
      console::Buffer& buffer = program.buffers().main;
      const programs::PofFile pof = programs::read_pof_file(file, buffer.BufferLength());
      if (pof.refusal) return {false, *pof.refusal};
      if (!module_) return {false, "FILE NOT FOUND !"};
      if (!module_->load_pof(pof.bytes())) {
        program.target_zone().target_zone(1, program.zones(), buffer);
        return {false, programs::kNotPofText};
      }
      const auto sums = module_->pof_checksums();
      return {true, {}, sums.end};
    });
  }

 private:
  bool service_key(shell::Program& p, std::uint16_t key) {
    if (!module_) return false;
    if (key == 'Y') {
      switches_.check_id_off = !switches_.check_id_off;
      module_->check_id_off = switches_.check_id_off;
      return true;
    }
    return run_service_menu(p, *module_, key);
  }

  std::string deliverable_;
  Program program_;
  Switches switches_;
  max7000::Max7000Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> max7000_family(const std::string& deliverable) {
  return std::make_unique<Max7000Family>(deliverable);
}

}  // namespace max7000_family
