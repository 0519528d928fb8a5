#include <algorithm>

#include "console/buffer_image.hpp"
#include "console/load_screen.hpp"
#include "console/load_texts.hpp"
#include "device/row_rules.hpp"
#include "formats/hex_reader.hpp"
#include "formats/loader_io.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "shell/save_menu.hpp"
#include "sim/chips/cpld-jedec/xc7200.hpp"
#include "xc7200/module.hpp"
#include "xc7200_family/family.hpp"
#include "xc7200_family/screens.hpp"

namespace xc7200_family {
namespace {

using xc7200::Program;
using xc7200::TypeRow;

// The buffer bytes of a type's image: two planes for the 12-bit parts.
std::uint32_t image_bytes(const TypeRow& row) {
  return xc7200::word_part(row.group) ? 2 * xc7200::kHighPlane : row.size;
}

// The zone is the selected type's image; the adaptor of its row.
class Xc7200Setup final : public shell::TypeSetup {
 public:
  explicit Xc7200Setup(Program program) : tables_(xc7200::type_tables(program)) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = TypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no image or no adaptor", [](const Row& r) { return r.size > 0 && r.adaptor && *r.adaptor; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    row_ = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row_) return false;
    shell::zone_from_type(c.zones, image_bytes(*row_));
    return true;
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }

 private:
  device::TypeTables<TypeRow> tables_;
  const TypeRow* row_ = nullptr;
};

sim::chips::Xc7200Kind kind_of(Program program, int type) {
  using K = sim::chips::Xc7200Kind;
  if (program == Program::Xc73108) return type == 1 || type == 5 ? K::Xc7372OnXc73108 : K::Xc73108;
  static constexpr K kinds[] = {K::Xc7236,  K::Xc7236A, K::Xc7354,  K::Xc7272,  K::Xc7272A,
                                K::Xc7272,  K::Xc7272A, K::Xc7354,  K::Xc7336,  K::Xc7318,
                                K::Xc7372,  K::Xc7336A, K::Xc7318A, K::Xc7336Q, K::Xc7336};
  return type >= 0 && type < 15 ? kinds[type] : K::Xc7336;
}

class Xc7200Family final : public programs::Family {
 public:
  explicit Xc7200Family(Program program) : program_(program) {}

  shell::TypeSetupFactory type_setup() const override {
    return [p = program_] { return std::make_unique<Xc7200Setup>(p); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    console::Buffer* work = p.buffers().second.BufferLength() ? &p.buffers().second : nullptr;
    auto module = std::make_unique<xc7200::Xc7200Module>(
        xc7200::ModuleContext{*p.port(), p.console(), p.buffers().main, work, p.selection(), program_, sequences_});
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (description.empty()) return sim::chips::blank_xc7200(kind_of(program_, s.typno));
    const auto adaptor =
        program_ == Program::Xc73108 ? sim::chips::Xc7200Adaptor::Xc73108 : sim::chips::Xc7200Adaptor::Xc7200;
    return sim::chips::make_xc7200(description, adaptor, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return xc7200_screens(program_ == Program::Xc73108);
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  // Key 2: the PRG file read as Intel HEX over an image filled with FFh, then the fixed
  // fuses, or the note that they could not be set.
  void bind_own_screens(shell::Program& program) override {
    programs::bind_file_menus(program, [this, &program](const std::filesystem::path& path) {
      return load_prg(program, path);
    });
    // Key 3: the Intel HEX writer over the selected type's image.
    shell::SaveBinding save;
    save.image_size = [p = program_](shell::Program& run) {
      return image_bytes(xc7200::type_row(p, run.selection().typno));
    };
    shell::install_save_menu(program, save);
    // Key 4: after the buffer editor the fixed fuses again, or the line that they were not.
    shell::Program::MenuHandler editor = program.menu(shell::MenuAction::Edit);
    program.set_menu(shell::MenuAction::Edit, [this, editor](shell::Program& p) {
      if (editor) editor(p);
      if (!module_ || module_->fill_fixed_fuses()) return;
      console::Console& con = p.console();
      con.attrib(24, 0, "Fixed fuses not set: " + module_->missing_table().value_or("") + "  (any key)", 0x4F);
      con.errbeep();
      con.getkey();
    });
  }

 private:
  // The records are read into a copy of the buffer, which the buffer takes only from a
  // whole file: an empty, binary or overlong file, or one without its end record, is
  // refused and leaves the image as it was.
  console::FuseMapLoad load_prg(shell::Program& program, const std::filesystem::path& path) {
    formats::FileSource source(path);
    if (!source.is_open()) return {false, "FILE NOT FOUND !"};
    console::Buffer& buffer = program.buffers().main;
    const TypeRow& row = xc7200::type_row(program_, program.selection().typno);
    const std::uint32_t last = std::min(image_bytes(row), buffer.BufferLength()) - 1;
    const console::FuseMapLoad refused{false, console::kNoValidRecordText};
    if (source.remaining_size() > formats::max_hex_text_bytes(std::uint64_t(last) + 1) || source.holds_binary_bytes())
      return refused;
    console::Buffer image = console::scratch_copy(buffer);
    console::BufferSink sink(image);
    sink.fill_before_data(0xFF, last);
    const formats::LoadResult r =
        formats::intelhex(*program.profile().intel_hex_form, source, sink, 0, last);
    if (r.data_records == 0 || !r.end_record || source.failed()) return refused;
    console::take_scratch(buffer, image);
    console::FuseMapLoad load;
    load.end = r.end;
    load.out_of_range = r.hexerr;
    if (module_ && !module_->fill_fixed_fuses())
      load.notes = {"Fixed fuses not set:", module_->missing_table().value_or("")};
    return load;
  }

  Program program_;
  xc7200::ClassSequences sequences_;  // none as shipped
  xc7200::Xc7200Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> xc7200_family(Program program) { return std::make_unique<Xc7200Family>(program); }

}  // namespace xc7200_family
