// The family of psd3xx-periph: type set-up, module, simulated part, the operation
// menus as step tables, the device display and compare, key E.

#include "psd_family/psd3_family.hpp"

#include <array>
#include <cstdio>
#include <vector>

#include "programs/family_frame.hpp"
#include "psd/psd3_areas.hpp"
#include "psd/psd3_types.hpp"
#include "psd_family/device_listing.hpp"
#include "psd_family/module.hpp"
#include "psd_family/psd3_editor.hpp"
#include "psd_family/menu_kit.hpp"
#include "psd_family/step_menu.hpp"
#include "sim/chips/periph/psd3xx.hpp"

namespace psd_family {
namespace {

using psd::Psd3Areas;
using psd::Psd3TypeRow;

constexpr std::uint32_t kImageEnd = psd::kPsd3ImageEnd;

// What the set-up, the module and the menus of one run share.
struct RunState {
  shell::Program* program = nullptr;
  std::optional<Psd3TypeRow> type;

  std::span<std::uint8_t> buffer() { return whole_buffer(*program); }
};

class Psd3Setup final : public shell::TypeSetup {
 public:
  explicit Psd3Setup(RunState* state) : names_(names()), tables_(tables(names_)), state_(state) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }

  bool set_up(shell::TypeSetupContext& c) override {
    const std::optional<Psd3TypeRow> type = psd::psd3_type(c.selection.mfgno, c.selection.typno);
    if (!type) return false;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = z.devstart = 0;
    z.bufend = z.devend = type->port_end;
    const std::pair<int, int> chosen{c.selection.mfgno, c.selection.typno};
    type_ = type;
    if (state_) state_->type = type;
    if (chosen != laid_) lay_image(c);
    return true;
  }

  std::vector<std::string> row_faults() const override {
    return device::placed_faults(tables_, [](int maker, int type) {
      const std::optional<Psd3TypeRow> row = psd::psd3_type(maker, type);
      return row ? psd::psd3_row_faults(*row) : std::vector<std::string>{"no row"};
    });
  }

  // The type menu lays the image even for the type already chosen.
  void type_chosen(shell::TypeSetupContext& c, console::Console&) override {
    if (type_) lay_image(c);
  }

 private:
  static std::array<TypeName, psd::kPsd3WsiTypes> names() { return type_names<psd::kPsd3WsiTypes>(psd::psd3_types()); }
  static device::TypeTables<TypeName> tables(const std::array<TypeName, psd::kPsd3WsiTypes>& rows) {
    static constexpr const char* kMakers[] = {"WSI", "PHILIPS"};
    static constexpr std::int16_t kCounts[] = {psd::kPsd3WsiTypes, psd::kPsd3PhilipsTypes};
    const std::span<const TypeName> both[] = {rows, rows};
    return device::TypeTables<TypeName>::parallel(kMakers, both, kCounts);
  }

  // FFh over the image, then the bits that do not exist cleared.
  void lay_image(shell::TypeSetupContext& c) {
    laid_ = {c.selection.mfgno, c.selection.typno};
    if (!c.buffer || !type_) return;
    for (std::uint32_t a = 0; a <= kImageEnd; ++a) c.buffer->WriteToBuffer(0xFF, a);
    psd::mask_cfg_bits(*type_, c.buffer->bytes(0, c.buffer->BufferLength()));
    c.zones.change_flag = 1;
  }

  std::array<TypeName, psd::kPsd3WsiTypes> names_;
  device::TypeTables<TypeName> tables_;
  RunState* state_;
  std::optional<Psd3TypeRow> type_;
  std::optional<std::pair<int, int>> laid_;
};

// The driver and the area routines of one operation, over the buffer or a scratch image.
struct Psd3Work {
  Psd3Work(port::Port& port, const Psd3TypeRow& type, std::span<std::uint8_t> image,
           std::function<void(std::uint32_t)> show)
      : driver(port, type), areas(driver, image, std::move(show)) {}
  psd::Psd3Driver driver;
  Psd3Areas areas;
};

sim::chips::Psd3Geometry geometry(const Psd3TypeRow& t) {
  return {t.eprom_end + 1, psd::psd3_301_group(t.dev_class) ? 448 : 576, int(t.port_end - t.port_start + 1)};
}

std::vector<std::string> area_table(const Psd3TypeRow& t) {
  return {"Buffer Name  EPROM   PAD   ACR    PORT",
          " Start Addr  00000  " + hex5(t.pad_start) + " " + hex5(t.acr_start) + "  " + hex5(t.port_start),
          "   End Addr  " + hex5(t.eprom_end) + "  " + hex5(t.pad_end) + " " + hex5(t.acr_end) + "  " + hex5(t.port_end)};
}

// One row of a step table: the routine by name, and its texts.
enum class Routine {
  EpromBlank, PadBlank, AcrBlank, PortBlank,
  EpromRead, PadRead, AcrRead, PortRead,
  EpromVerify, PadVerify, AcrVerify, PortVerify,
  EpromProg, PadProg, PortProg, AcrProg, AcrVerifyOn,
};

using Row = StepRow<Routine>;

constexpr Row kBlankSteps[] = {
    {Routine::EpromBlank, "EPROM Blank checking now...", "EPROM Blank check.............. [ OK ]", "EPROM Blank check Error at %05lX"},
    {Routine::PadBlank, "PAD Blank checking now...", "PAD Blank check................ [ OK ]", "PAD Blank check Error at %05lX"},
    {Routine::AcrBlank, "ACR Blank checking now...", "ACR Blank check................ [ OK ]", "ACR Blank check Error at %05lX"},
    {Routine::PortBlank, "PORT Blank checking now...", "PORT Blank check............... [ OK ]", "PORT Blank check Error at %05lX"},
};
constexpr Row kReadSteps[] = {
    {Routine::EpromRead, "EPROM Reading now...", "EPROM Read ................... [ OK ]", ""},
    {Routine::PadRead, "PAD Reading now...", "PAD Read...................... [ OK ]", ""},
    {Routine::AcrRead, "ACR Reading now...", "ACR Read...................... [ OK ]", ""},
    {Routine::PortRead, "PORT Reading now...", "PORT Read..................... [ OK ]", ""},
};
constexpr Row kVerifySteps[] = {
    {Routine::EpromVerify, "EPROM Verifying now...", "EPROM Verify.................. [ OK ]", "EPROM Verify Error at %05lX"},
    {Routine::PadVerify, "PAD Verifying now...", "PAD Verify.................... [ OK ]", "PAD Verify Error at %05lX"},
    {Routine::AcrVerify, "ACR Verifying now...", "ACR Verify.................... [ OK ]", "ACR Verify Error at %05lX"},
    {Routine::PortVerify, "PORT Verifying now...", "PORT Verify................... [ OK ]", "PORT Verify Error at %05lX"},
};
constexpr const char* kAlsoVerified = "       Verify................. [ OK ]";
constexpr Row kProgramSteps[] = {
    {Routine::EpromProg, "EPROM Programming now...", "EPROM Program................. [ OK ]", "EPROM Program Error at %05lX",
     "EPROM programming now..."},
    {Routine::EpromVerify, "EPROM Verifying now...", kAlsoVerified, "EPROM Verify Error at %05lX"},
    {Routine::PadProg, "PAD Programing now...", "PAD Program................... [ OK ]", "PAD Program Error at %05lX"},
    {Routine::PadVerify, "PAD Verifying now...", kAlsoVerified, "PAD Verify Error at %05lX"},
    {Routine::PortProg, "PORT Programing now...", "PORT Program.................. [ OK ]", "PORT Program Error at %05lX"},
    {Routine::PortVerify, "PORT Verifying now...", kAlsoVerified, "PORT Verify Error at %05lX"},
    {Routine::AcrProg, "ACR Programing now...", "ACR Program................... [ OK ]", "ACR Program Error at %05lX"},
    {Routine::AcrVerifyOn, "ACR Verifying now...", kAlsoVerified, "ACR Verify Error at %05lX"},
};
constexpr const char* kAutoVerified = "       Verify.................. [ OK ]";
constexpr Row kAutoSteps[] = {
    {Routine::EpromBlank, "EPROM Blank checking now...", "EPROM Blank check.............. [ OK ]", "EPROM Blank check error at %05lX"},
    {Routine::PadBlank, "PAD Blank checking now...", "PAD Blank check................ [ OK ]", "PAD Blank check error at %05lX"},
    {Routine::PortBlank, "PORT Blank checking now...", "PORT Blank check............... [ OK ]", "PORT Blank check error at %05lX"},
    {Routine::AcrBlank, "ACR Blank checking now...", "ACR Blank check................ [ OK ]", "ACR Blank check error at %05lX"},
    {Routine::EpromProg, "EPROM Programming now...", "EPROM Program.................. [ OK ]", "EPROM Program error at %05lX",
     "EPROM programming now..."},
    {Routine::EpromVerify, "EPROM Verifying now...", kAutoVerified, "EPROM Verify error at %05lX"},
    {Routine::PadProg, "PAD Programing now...", "PAD Program.................... [ OK ]", "PAD Program error at %05lX"},
    {Routine::PadVerify, "PAD Verifying now...", kAutoVerified, "PAD Verify error at %05lX"},
    {Routine::PortProg, "PORT Programing now...", "PORT Program................... [ OK ]", "PORT Program error at %05lX"},
    {Routine::PortVerify, "PORT Verifying now...", kAutoVerified, "PORT Verify error at %05lX"},
    {Routine::AcrProg, "ACR Programing now...", "ACR Program.................... [ OK ]", "ACR Program error at %05lX"},
    {Routine::AcrVerifyOn, "ACR Verifying now...", kAutoVerified, "ACR Verify error at %05lX"},
};

class Psd3Menus {
 public:
  explicit Psd3Menus(RunState& state) : state_(state) {}

  void blank(operations::Desk& d) { run(d, form(11, "  BLANK CHECK device :", "Ready to check (Y/<CR>)?", false, 14), kBlankSteps); }
  void read(operations::Desk& d) {
    StepMenuForm f = form(11, "  READ to buffer :", "Ready to read (Y/<CR>)?", true, 18);
    f.new_checksum = true;
    run(d, f, kReadSteps);
  }
  void verify(operations::Desk& d) { run(d, form(11, "  VERIFY with buffer :", "Ready to verify (Y/<CR>)?", true, 18), kVerifySteps); }
  void program(operations::Desk& d) {
    StepMenuForm f = form(8, "  PROGRAM :", "Ready to program (Y/<CR>)?", true, 15);
    f.counter = true;
    run(d, f, kProgramSteps);
  }
  void automatic(operations::Desk& d) {
    StepMenuForm f = form(8, "  AUTO :", "Ready to start (Y/<CR>)?", false, 11);
    f.bottom = 24;
    f.counter = true;
    f.stop_rings_once = true;
    run(d, f, kAutoSteps);
  }

  void display(operations::Desk& desk);
  void compare(operations::Desk& desk);

 private:
  StepMenuForm form(int top, const char* title, const char* prompt, bool table, int first_row) const {
    StepMenuForm f;
    f.top = top;
    f.title = title;
    f.prompt = prompt;
    if (table && state_.type) f.area_table = area_table(*state_.type);
    f.first_row = first_row;
    return f;
  }

  // A new driver over the buffer (or a scratch image) for each run.
  Psd3Areas& begin(std::span<std::uint8_t> image, bool counter) {
    console::Console* c = &state_.program->console();
    work_ = std::make_unique<Psd3Work>(*state_.program->port(), *state_.type, image,
                                       counter ? std::function<void(std::uint32_t)>([c](std::uint32_t a) { show_counter(*c, a); })
                                               : std::function<void(std::uint32_t)>());
    pad_b_.reset();
    return work_->areas;
  }

  // The PAD algorithm, chosen once a run (class 0 reads the ID byte first).
  bool pad_b(Psd3Areas& a) {
    if (!pad_b_) pad_b_ = a.pad_algorithm_b();
    return *pad_b_;
  }

  int call(Psd3Areas& a, Routine r) {
    switch (r) {
      case Routine::EpromBlank: return a.eprom_blank();
      case Routine::PadBlank: return a.pad_blank();
      case Routine::AcrBlank: return a.acr_blank();
      case Routine::PortBlank: return a.port_blank();
      case Routine::EpromRead: return a.eprom_read();
      case Routine::PadRead: return a.pad_read();
      case Routine::AcrRead: return a.acr_read();
      case Routine::PortRead: return a.port_read();
      case Routine::EpromVerify: return a.eprom_verify();
      case Routine::PadVerify: return pad_b(a) ? a.pad_verify_b() : a.pad_verify_a();
      case Routine::AcrVerify: return a.acr_verify();
      case Routine::PortVerify: return a.port_verify();
      case Routine::EpromProg: return a.eprom_prog();
      case Routine::PadProg: return pad_b(a) ? a.pad_prog_b() : a.pad_prog_a();
      case Routine::PortProg: return a.port_prog();
      case Routine::AcrProg: return a.acr_prog();
      case Routine::AcrVerifyOn: return a.acr_verify_on();
    }
    return 1;
  }

  void run(operations::Desk& desk, const StepMenuForm& form, std::span<const Row> rows) {
    if (!state_.type || !state_.program || !state_.program->port()) return;
    StepRun r;
    r.steps = [this, rows, counter = form.counter] {
      Psd3Areas& a = begin(state_.buffer(), counter);
      return steps_of(rows, [this, &a](Routine routine) { return call(a, routine); },
                      [](Routine routine) { return routine == Routine::EpromRead || routine == Routine::PadRead; });
    };
    r.fail_addr = [this] { return work_ ? work_->areas.fail_addr : 0; };
    step_menu(desk, form, r);
  }

  RunState& state_;
  std::unique_ptr<Psd3Work> work_;
  std::optional<bool> pad_b_;
};

// The device read area by area into a scratch image, as the read routines do it.
void Psd3Menus::display(operations::Desk& desk) {
  if (!state_.type || !state_.program->port()) return;
  const Psd3TypeRow& t = *state_.type;
  DeviceDisplay out(desk);
  out.open();
  if (desk.device.check_pac()) {
    desk.console.vid_puts(std::string("\n") + operations::kWrongAdaptor);
    desk.console.errbeep();
    out.close();
    return;
  }
  std::vector<std::uint8_t> image(state_.buffer().begin(), state_.buffer().end());
  Psd3Areas& a = begin(image, false);
  const std::span<const std::uint8_t> all(image);
  if (a.eprom_read() || !out.rows(0, all.subspan(0, t.eprom_end + 1)) || a.pad_read() ||
      !out.rows(t.pad_start, all.subspan(t.pad_start, t.pad_end - t.pad_start + 1)))
    return out.close();
  a.acr_read();
  if (!out.rows(t.acr_start, all.subspan(t.acr_start, 4))) return out.close();
  a.port_read();
  out.rows(t.port_start, all.subspan(t.port_start, t.port_end - t.port_start + 1));
  out.close();
}

void Psd3Menus::compare(operations::Desk& desk) {
  if (!state_.type || !state_.program->port()) return;
  compare_menu(desk, {}, [this](DifferenceList& list) {
    const Psd3TypeRow& t = *state_.type;
    const std::span<const std::uint8_t> buffer = state_.buffer();
    std::vector<std::uint8_t> image(buffer.begin(), buffer.end());
    Psd3Areas& a = begin(image, false);
    auto same = [&list](bool equal, std::uint32_t device_address, std::uint8_t device, std::uint32_t at, std::uint8_t mine) {
      return equal ? list.go_on() : list.add(device_address, device, at, mine);
    };
    if (a.eprom_read()) {
      list.go_on();
      return;
    }
    for (std::uint32_t at = 0; at <= t.eprom_end; ++at)
      if (!same(image[at] == buffer[at], at, image[at], at, buffer[at])) return;
    if (a.pad_read()) return;
    for (std::uint32_t o = psd::psd3_301_group(t.dev_class) ? 64 : 0; t.pad_start + o <= t.pad_end; ++o) {
      const std::uint32_t at = t.pad_start + o;
      const std::uint8_t mine = std::uint8_t(buffer[at] & psd::psd3_pad_bits(o));
      if (!same(image[at] == mine, o, image[at], at, std::uint8_t(buffer[at] & 0x07))) return;
    }
    a.acr_read();
    for (std::uint32_t k = 0; k < 4; ++k) {
      const std::uint32_t at = t.acr_start + k;
      const std::uint8_t mine = std::uint8_t(buffer[at] & psd::psd3_acr_mask(t.acr_mask_set, int(k)));
      if (!same(image[at] == mine, 2 * k, image[at], at, mine)) return;
    }
    a.port_read();
    for (std::uint32_t at = t.port_start; at <= t.port_end; ++at)
      if (!same(image[at] == buffer[at], at - t.port_start, image[at], at, buffer[at])) return;
  });
}

class Psd3Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Psd3Setup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<Psd3Setup>(&state_); }

  // 129 KB: the largest image ends at 203FFh.
  std::optional<shell::BufferPlan> buffer_plan() override {
    shell::BufferPlan p;
    p.scheme = shell::AllocationScheme::DeviceModule;
    p.main_size = kImageEnd + 1;
    p.main_fill = shell::BlankFill::Erased;
    return p;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    auto module = std::make_unique<PsdModule>(*p.port());
    module->command = [this, &p](std::uint16_t key) {
      if (key != 'E' || !state_.type) return false;
      const EditorHooks hooks{[&p] { p.device()->ledoff(); }, [&p] { redraw_zone(p); }};
      edit_cfg_manu(p.console(), *state_.type, state_.buffer(), hooks);
      return true;
    };
    return module;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP describes one.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    const std::optional<Psd3TypeRow> type = psd::psd3_type(s.mfgno, s.typno);
    if (!type) return nullptr;
    std::unique_ptr<sim::ChipModel> part = sim::chips::make_psd3xx(geometry(*type), description, error);
    if (!part && error.empty()) return std::make_unique<sim::EmptySocket>();  // NAME:-, the empty socket
    return part;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    using operations::Screen;
    const std::pair<Screen, void (Psd3Menus::*)(operations::Desk&)> entries[] = {
        {Screen::Blank, &Psd3Menus::blank},     {Screen::Read, &Psd3Menus::read},
        {Screen::Verify, &Psd3Menus::verify},   {Screen::Program, &Psd3Menus::program},
        {Screen::Auto, &Psd3Menus::automatic},  {Screen::Display, &Psd3Menus::display},
        {Screen::Compare, &Psd3Menus::compare}};
    return own_screens<Psd3Menus>("psd3xx-periph", menus_, entries);
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    state_.program = &program;
    fit_target_zone(program, desk);
  }

  // The configuration bits that do not exist are cleared after a load and after the
  // buffer editor; the checksum reads the areas of the selected type.
  void bind_own_screens(shell::Program& program) override {
    state_.program = &program;
    for (shell::MenuAction action : {shell::MenuAction::Load, shell::MenuAction::Edit}) {
      shell::Program::MenuHandler frame = program.menu(action);
      if (!frame) continue;
      program.set_menu(action, [this, frame](shell::Program& p) {
        frame(p);
        if (!state_.type) return;
        psd::mask_cfg_bits(*state_.type, state_.buffer());
        redraw_zone(p);
      });
    }
    program.target_zone().type_facts = [this](shell::ZoneLimits& limits) {
      if (!state_.type) return;
      const Psd3TypeRow& t = *state_.type;
      shell::PeripheralAreas& a = limits.areas;
      a.eprom_last = t.eprom_end;
      a.second_first = t.pad_start;
      a.second_last = t.pad_end;
      a.third_first = t.acr_start;
      a.fourth_first = t.port_start;
      a.image_last = t.port_end;
      a.W = static_cast<std::uint16_t>(t.dev_class);
      for (int k = 0; k < 4; ++k) a.masks[k] = psd::psd3_acr_mask(t.acr_mask_set, k);
    };
  }

 private:
  static void redraw_zone(shell::Program& p) {
    p.zones().change_flag = 1;
    p.target_zone().target_zone(1, p.zones(), p.buffers().main);
  }

  RunState state_;
  mutable Psd3Menus menus_{state_};
};

}  // namespace

std::unique_ptr<programs::Family> psd3_family() { return std::make_unique<Psd3Family>(); }

}  // namespace psd_family
