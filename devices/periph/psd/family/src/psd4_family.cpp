// The family of psd4xx-periph: type set-up, module, simulated part, the operation menus
// as step tables behind the device check, the device display and compare.

#include "psd_family/psd4_family.hpp"

#include <array>
#include <cstdio>
#include <vector>

#include "programs/family_frame.hpp"
#include "psd/psd4_areas.hpp"
#include "psd/psd4_types.hpp"
#include "psd_family/device_listing.hpp"
#include "psd_family/module.hpp"
#include "psd_family/menu_kit.hpp"
#include "psd_family/step_menu.hpp"
#include "sim/chips/periph/psd4xx.hpp"

namespace psd_family {
namespace {

using psd::Psd4Areas;
using psd::Psd4TypeRow;

struct RunState {
  shell::Program* program = nullptr;
  std::optional<Psd4TypeRow> type;

  std::span<std::uint8_t> buffer() { return whole_buffer(*program); }
};

class Psd4Setup final : public shell::TypeSetup {
 public:
  explicit Psd4Setup(RunState* state) : names_(names()), tables_(tables(names_)), state_(state) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }

  bool set_up(shell::TypeSetupContext& c) override {
    const std::optional<Psd4TypeRow> type = psd::psd4_type(c.selection.typno);
    if (c.selection.mfgno != 0 || !type) return false;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = z.devstart = 0;
    z.bufend = z.devend = psd::kAcrStart + psd::kAcrBytes - 1;
    if (state_) state_->type = type;
    return true;
  }

  std::vector<std::string> row_faults() const override {
    return device::placed_faults(tables_, [](int, int type) {
      const std::optional<Psd4TypeRow> row = psd::psd4_type(type);
      return row ? psd::psd4_row_faults(*row) : std::vector<std::string>{"no row"};
    });
  }

 private:
  static std::array<TypeName, psd::kPsd4Types> names() { return type_names<psd::kPsd4Types>(psd::psd4_types()); }
  static device::TypeTables<TypeName> tables(const std::array<TypeName, psd::kPsd4Types>& rows) {
    return device::TypeTables<TypeName>::single("WSI", rows, psd::kPsd4Types);
  }

  std::array<TypeName, psd::kPsd4Types> names_;
  device::TypeTables<TypeName> tables_;
  RunState* state_;
};

struct Psd4Work {
  Psd4Work(port::Port& port, std::uint32_t eprom_end, std::uint8_t id, std::span<std::uint8_t> image,
           std::function<void(std::uint32_t)> show)
      : driver(port, eprom_end), areas(driver, image, std::move(show)) {
    driver.psd_id = id;
  }
  psd::Psd4Driver driver;
  Psd4Areas areas;
};

std::vector<std::string> area_table(const Psd4TypeRow& t, bool program) {
  return {program ? "Buffer Name  EPROM   ZPLD    ACR  " : "Buffer Name  EPROM   ZPLD    ACR    ",
          " Start Addr  00000   20000   21000", "   End Addr  " + hex5(t.eprom_end) + "   20A27   2104B"};
}

enum class Routine {
  EpromBlank, ZpldBlank, AcrBlank,
  EpromRead, ZpldRead, AcrRead,
  EpromVerify, ZpldVerify, AcrVerify,
  EpromProg, ZpldProg, AcrProg, AcrVerifyOn,
};

using Row = StepRow<Routine>;

constexpr Row kBlankSteps[] = {
    {Routine::EpromBlank, "EPROM Blank checking now...", "EPROM Blank check.............. [ OK ]", "EPROM Blank check Error at %05lX"},
    {Routine::ZpldBlank, "ZPLD Blank checking now...", "ZPLD Blank check............... [ OK ]", "ZPLD Blank check Error at %05lX"},
    {Routine::AcrBlank, "ACR Blank checking now...", "ACR Blank check................ [ OK ]", "ACR Blank check Error at %05lX"},
};
constexpr Row kReadSteps[] = {
    {Routine::EpromRead, "EPROM Reading now...", "EPROM Read ................... [ OK ]", ""},
    {Routine::ZpldRead, "ZPLD Reading now...", "ZPLD Read .................... [ OK ]", ""},
    {Routine::AcrRead, "ACR Reading now...", "ACR Read ..................... [ OK ]", ""},
};
constexpr Row kVerifySteps[] = {
    {Routine::EpromVerify, "EPROM Verifying now...", "EPROM Verify.................. [ OK ]", "EPROM Verify Error at %05lX"},
    {Routine::ZpldVerify, "ZPLD Verifying now...", "ZPLD Verify................... [ OK ]", "ZPLD Verify Error at %05lX"},
    {Routine::AcrVerify, "ACR Verifying now...", "ACR Verify.................... [ OK ]", "ACR Verify Error at %05lX"},
};
constexpr const char* kAlsoVerified = "       Verify................. [ OK ]";
constexpr Row kProgramSteps[] = {
    {Routine::EpromProg, "EPROM Programming now...", "EPROM Program................. [ OK ]", "EPROM Program Error at %05lX",
     "EPROM programming now..."},
    {Routine::EpromVerify, "EPROM Verifying now...", kAlsoVerified, "EPROM Verify Error at %05lX"},
    {Routine::ZpldProg, "ZPLD Programing now...", "ZPLD Program.................. [ OK ]", "ZPLD Program Error at %05lX"},
    {Routine::ZpldVerify, "ZPLD Verifying now...", kAlsoVerified, "ZPLD Verify Error at %05lX"},
    {Routine::AcrProg, "ACR Programing now...", "ACR Program................... [ OK ]", "ACR Program Error at %05lX"},
    {Routine::AcrVerifyOn, "ACR Verifying now...", kAlsoVerified, "ACR Verify Error at %05lX"},
};
constexpr const char* kAutoVerified = "       Verify.................. [ OK ]";
constexpr Row kAutoSteps[] = {
    {Routine::EpromBlank, "EPROM Blank checking now...", "EPROM Blank check.............. [ OK ]", "EPROM Blank check error at %05lX"},
    {Routine::ZpldBlank, "ZPLD Blank checking now...", "ZPLD Blank check............... [ OK ]", "ZPLD Blank check error at %05lX"},
    {Routine::AcrBlank, "ACR Blank checking now...", "ACR Blank check................ [ OK ]", "ACR Blank check error at %05lX"},
    {Routine::EpromProg, "EPROM Programming now...", "EPROM Program.................. [ OK ]", "EPROM Program error at %05lX",
     "EPROM programming now..."},
    {Routine::EpromVerify, "EPROM Verifying now...", kAutoVerified, "EPROM Verify error at %05lX"},
    {Routine::ZpldProg, "ZPLD Programing now...", "ZPLD Program.................. [ OK ]", "ZPLD Program Error at %05lX"},
    {Routine::ZpldVerify, "ZPLD Verifying now...", kAlsoVerified, "ZPLD Verify Error at %05lX"},
    {Routine::AcrProg, "ACR Programing now...", "ACR Program.................... [ OK ]", "ACR Program error at %05lX"},
    {Routine::AcrVerifyOn, "ACR Verifying now...", kAutoVerified, "ACR Verify error at %05lX"},
};

class Psd4Menus {
 public:
  explicit Psd4Menus(RunState& state) : state_(state) {}

  void blank(operations::Desk& d) { run(d, form(11, "  BLANK CHECK device :", "Ready to check (Y/<CR>)?", 0, 14), kBlankSteps, false); }
  void read(operations::Desk& d) {
    StepMenuForm f = form(11, "  READ to buffer :", "Ready to read (Y/<CR>)?", 1, 18);
    f.new_checksum = true;
    run(d, f, kReadSteps, true);
  }
  void verify(operations::Desk& d) { run(d, form(11, "  VERIFY with buffer :", "Ready to verify (Y/<CR>)?", 1, 18), kVerifySteps, false); }
  void program(operations::Desk& d) {
    StepMenuForm f = form(8, "  PROGRAM :", "Ready to program (Y/<CR>)?", 2, 15);
    f.counter = true;
    run(d, f, kProgramSteps, false);
  }
  void automatic(operations::Desk& d) {
    StepMenuForm f = form(8, "  AUTO :", "Ready to start (Y/<CR>)?", 0, 11);
    f.bottom = 24;
    f.counter = true;
    f.stop_rings_once = true;
    run(d, f, kAutoSteps, false);
  }
  void display(operations::Desk& desk);
  void compare(operations::Desk& desk);

 private:
  // table: 0 none, 1 the area table, 2 the program's.
  StepMenuForm form(int top, const char* title, const char* prompt, int table, int first_row) const {
    StepMenuForm f;
    f.top = top;
    f.title = title;
    f.prompt = prompt;
    if (table && state_.type) f.area_table = area_table(*state_.type, table == 2);
    f.first_row = first_row;
    return f;
  }

  Psd4Areas& begin(std::span<std::uint8_t> image, bool counter) {
    console::Console* c = &state_.program->console();
    work_ = std::make_unique<Psd4Work>(*state_.program->port(), state_.type->eprom_end, psd_id_, image,
                                       counter ? std::function<void(std::uint32_t)>([c](std::uint32_t a) { show_counter(*c, a); })
                                               : std::function<void(std::uint32_t)>());
    return work_->areas;
  }

  // The device check every operation runs first: the refusal line, or nothing.
  std::optional<std::string> refusal(bool read) {
    psd::Psd4Driver check(*state_.program->port(), state_.type->eprom_end);
    int result = check.psd4_check();
    psd_id_ = check.psd_id;
    if (result == psd::kPsd4Good && state_.type->eprom_end == 0x1FFFF && psd_id_ == 0xFC) result = psd::kPsd4Failed;
    if (result == psd::kPsd4Secured) return "Device has been secured !";
    if (result != psd::kPsd4Good) return read ? "Device failed !" : "Device Failed !";
    return std::nullopt;
  }

  static int call(Psd4Areas& a, Routine r) {
    switch (r) {
      case Routine::EpromBlank: return a.eprom_blank();
      case Routine::ZpldBlank: return a.zpld_blank();
      case Routine::AcrBlank: return a.acr_blank();
      case Routine::EpromRead: return a.eprom_read();
      case Routine::ZpldRead: return a.zpld_read();
      case Routine::AcrRead: return a.acr_read();
      case Routine::EpromVerify: return a.eprom_verify();
      case Routine::ZpldVerify: return a.zpld_verify();
      case Routine::AcrVerify: return a.acr_verify();
      case Routine::EpromProg: return a.eprom_prog();
      case Routine::ZpldProg: return a.zpld_prog();
      case Routine::AcrProg: return a.acr_prog();
      case Routine::AcrVerifyOn: return a.acr_verify_on();
    }
    return 1;
  }

  void run(operations::Desk& desk, const StepMenuForm& form, std::span<const Row> rows, bool read) {
    if (!state_.type || !state_.program || !state_.program->port()) return;
    StepRun r;
    r.refusal = [this, read] { return refusal(read); };
    r.steps = [this, rows, counter = form.counter] {
      Psd4Areas& a = begin(state_.buffer(), counter);
      return steps_of(rows, [&a](Routine routine) { return call(a, routine); }, [](Routine) { return false; });
    };
    r.fail_addr = [this] { return work_ ? work_->areas.fail_addr : 0; };
    step_menu(desk, form, r);
  }

  RunState& state_;
  std::unique_ptr<Psd4Work> work_;
  std::uint8_t psd_id_ = 0;
};

void Psd4Menus::display(operations::Desk& desk) {
  if (!state_.type || !state_.program->port()) return;
  DeviceDisplay out(desk);
  out.open();
  std::optional<std::string> refused;
  if (desk.device.check_pac())
    refused = operations::kWrongAdaptor;
  else
    refused = refusal(false);
  if (refused) {
    desk.console.vid_puts("\n" + *refused);
    desk.console.errbeep();
    return out.close();
  }
  const std::span<const std::uint8_t> buffer = state_.buffer();
  std::vector<std::uint8_t> image(buffer.begin(), buffer.end());
  Psd4Areas& a = begin(image, false);
  const std::span<const std::uint8_t> all(image);
  if (a.eprom_read() || !out.rows(0, all.subspan(0, state_.type->eprom_end + 1))) return out.close();
  a.zpld_read();
  if (!out.rows(psd::kZpldStart, all.subspan(psd::kZpldStart, psd::kZpldBytes))) return out.close();
  a.acr_read();
  out.rows(psd::kAcrStart, all.subspan(psd::kAcrStart, psd::kAcrBytes));
  out.close();
}

void Psd4Menus::compare(operations::Desk& desk) {
  if (!state_.type || !state_.program->port()) return;
  compare_menu(desk, [this] { return refusal(false); }, [this](DifferenceList& list) {
    const std::span<const std::uint8_t> buffer = state_.buffer();
    std::vector<std::uint8_t> image(buffer.begin(), buffer.end());
    Psd4Areas& a = begin(image, false);
    auto same = [&list](bool equal, std::uint32_t device_address, std::uint8_t device, std::uint32_t at, std::uint8_t mine) {
      return equal ? list.go_on() : list.add(device_address, device, at, mine);
    };
    if (a.eprom_read()) {
      list.go_on();
      return;
    }
    for (std::uint32_t at = 0; at <= state_.type->eprom_end; ++at)
      if (!same(image[at] == buffer[at], at, image[at], at, buffer[at])) return;
    a.zpld_read();  // the read leaves the don't-care bytes 0 and the missing bits clear
    for (std::uint32_t o = 0; o < psd::kZpldBytes; ++o) {
      const std::uint32_t at = psd::kZpldStart + o;
      const std::uint8_t mine =
          psd::zpld_dont_care(o) ? 0 : std::uint8_t(buffer[at] & ~psd::zpld_missing_bits(o));
      if (!same(image[at] == mine, psd::zpld_device_address(o), image[at], at, mine)) return;
    }
    a.acr_read();
    for (std::uint32_t o = 0; o < psd::kAcrBytes; ++o) {
      const std::uint32_t at = psd::kAcrStart + o;
      const std::uint8_t checked = std::uint8_t(~psd::acr_fixed_ones(o));
      if (!same((image[at] & checked) == (buffer[at] & checked), psd::acr_device_address(o), image[at], at, buffer[at]))
        return;
    }
  });
}

class Psd4Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Psd4Setup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<Psd4Setup>(&state_); }

  // 135 KB: the load screen's buffer, the image ends at 2104Bh.
  std::optional<shell::BufferPlan> buffer_plan() override {
    shell::BufferPlan p;
    p.scheme = shell::AllocationScheme::DeviceModule;
    p.main_size = psd::kPsd4ImageEnd + 1;
    p.main_fill = shell::BlankFill::Erased;
    return p;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    return std::make_unique<PsdModule>(*p.port());
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP describes one.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    const std::optional<Psd4TypeRow> type = psd::psd4_type(s.typno);
    if (!type) return nullptr;
    std::unique_ptr<sim::ChipModel> part = sim::chips::make_psd4xx(type->eprom_end + 1, description, error);
    if (!part && error.empty()) return std::make_unique<sim::EmptySocket>();  // NAME:-, the empty socket
    return part;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    using operations::Screen;
    const std::pair<Screen, void (Psd4Menus::*)(operations::Desk&)> entries[] = {
        {Screen::Blank, &Psd4Menus::blank},    {Screen::Read, &Psd4Menus::read},
        {Screen::Verify, &Psd4Menus::verify},  {Screen::Program, &Psd4Menus::program},
        {Screen::Auto, &Psd4Menus::automatic}, {Screen::Display, &Psd4Menus::display},
        {Screen::Compare, &Psd4Menus::compare}};
    return own_screens<Psd4Menus>("psd4xx-periph", menus_, entries);
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    state_.program = &program;
    fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    state_.program = &program;
    program.target_zone().type_facts = [this](shell::ZoneLimits& limits) {
      if (state_.type) limits.areas.eprom_last = state_.type->eprom_end;
    };
  }

 private:
  RunState state_;
  mutable Psd4Menus menus_{state_};
};

}  // namespace

std::unique_ptr<programs::Family> psd4_family() { return std::make_unique<Psd4Family>(); }

}  // namespace psd_family
