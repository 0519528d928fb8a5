#include "shell/program.hpp"

#include <iostream>
#include <system_error>

#include "device/port_control.hpp"
#include "shell/buffer_plan.hpp"
#include "shell/settings_layout.hpp"
#include "sim/part_description.hpp"

namespace shell {
namespace {

console::ConsoleOptions console_options(const port::EditionBlock& e) {
  console::ConsoleOptions o;
  o.Computer = e.Computer;
  o.MachineType = e.MachineType;
  o.PortKind = e.mach_kind;
  o.EXT_CURUP = e.EXT_CURUP;
  o.EXT_CURDN = e.EXT_CURDN;
  o.EXT_CURLF = e.EXT_CURLF;
  o.EXT_CURRT = e.EXT_CURRT;
  o.EXT_PGUP = e.EXT_PGUP;
  o.EXT_PGDN = e.EXT_PGDN;
  o.EXT_HOME = e.EXT_HOME;
  o.EXT_END = e.EXT_END;
  o.EXT_DEL = e.EXT_DEL;
  o.EXT_INS = e.EXT_INS;
  o.F1 = e.F1;
  o.NORMAL = e.NORMAL;
  o.HNORMAL = e.HNORMAL;
  o.INVERSE = e.INVERSE;
  o.FINVERSE = e.FINVERSE;
  o.ColorSet = e.ColorSet;
  return o;
}

IoEdition io_edition(const port::EditionBlock& e) {
  IoEdition io;
  io.Computer = std::int16_t(e.Computer);
  io.PortType = std::int16_t(e.PortType);
  io.MachineType = std::int16_t(e.MachineType);
  io.PROGRAMMER = std::int16_t(e.PROGRAMMER);
  io.PortKind = std::int16_t(e.mach_kind);
  return io;
}

bool equals_bw(std::string_view arg) {
  return arg.size() == 3 && arg[0] == '/' && (arg[1] == 'B' || arg[1] == 'b') &&
         (arg[2] == 'W' || arg[2] == 'w');
}

}  // namespace

Program::Program(const ProgramProfile& profile, platform::Machine& machine, ProgramEnvironment environment)
    : profile_(profile),
      machine_(machine),
      environment_(std::move(environment)),
      port_profile_(profile.port),
      console_(machine, profile.screen_profile.value_or(console::bios_cursor_preset()),
               console_options(port_profile_.words),
               console::ConsoleServices{[this] { if (device_) device_->ledoff(); },
                                        [this] { if (port_) port_->delays.run(port::DelayId::dly1m); }}),
      io_(profile.io_scheme, io_edition(port_profile_.words)),
      settings_(profile.name, profile.settings.value_or(SettingsLayout{}),
                environment_.settings_directory),
      main_screen_(console_, profile_.screen, profile_.menu),
      device_selection_(profile_.selection, console_, selection_, zones_, std::string(port_profile_.words.Version)),
      zone_(console_, profile.zone_panel, profile.checksum, profile.zone_editor, profile.nibble_swap) {
  selection_.remembers_type_per_maker = settings_.layout().type_per_maker;
  device_selection_.set_cooperation(port_profile_.words.Cooperation);
  install_selection_menus();
  install_zone_menus();
  if (port_profile_.words.Computer == 2) machine_.set_kind(platform::MachineKind::Pc98);
}

Program::~Program() = default;

MenuState Program::menu_state() const {
  MenuState s;
  s.MachineTypeFixed = port_profile_.words.MachineType == 1;
  s.buffer_available = structures_ ? structures_->buffer_available() : buffers_.memory_buffer_usable;
  s.service_flag = port_ && (port_->edition.DEBUG_MODE & 1);
  device_selection_.menu_state(s);
  return s;
}

SettingsTarget Program::settings_target() { return SettingsTarget{io_, selection_, extras_}; }

RunResult Program::run(std::span<const std::string_view> args) {
  // Installed before anything else; it acts wherever the keyboard is read.
  machine_.keyboard().set_ctrl_c_handler(profile_.ctrl_c_handler);
  try {
    try {
      start_up(args);
      draw_main_screen();
      key_loop();
    } catch (const platform::CtrlBreak&) {
      ctrl_c_exit();
    }
  } catch (const Ended& ended) {
    machine_.keyboard().set_ctrl_c_handler(false);
    return ended.result;
  } catch (const platform::TerminationRequested& request) {
    machine_to_rest();
    clear_screen_for_exit();
    RunResult r;
    r.exit_code = 128 + request.signal;
    r.end = RunEnd::Signal;
    r.message = exit_notes_;
    return r;
  } catch (const platform::KeysExhausted&) {
    throw;  // a test's script has run out: its screen is what it checks
  } catch (const std::exception& failure) {
    // Whatever went wrong, the programmer is left idle and the user is told.
    machine_to_rest();
    clear_screen_for_exit();
    RunResult r;
    r.exit_code = 1;
    r.end = RunEnd::Failed;
    r.message = "\n" + profile_.name + ": " + failure.what() + "\n" + exit_notes_;
    return r;
  }
  return ended_.value_or(RunResult{});
}

void Program::refuse(const std::string& message, int exit_code) {
  RunResult r;
  r.exit_code = exit_code;
  r.end = RunEnd::Refused;
  r.message = message;
  // Printed after the terminal is given back: the shell's prompt goes on a line of its own.
  if (!r.message.empty() && r.message.back() != '\n') r.message += '\n';
  throw Ended{r};
}

void Program::start_up(std::span<const std::string_view> args) {
  for (StartStep s : profile_.start_up) step(s, args);
  if (!startup_notes_.empty()) {
    clear_screen_for_exit();
    show_notes(startup_notes_);
  }
}

// Lines the user must read before the program goes on, from the top of a cleared
// screen, and a key wait.
void Program::show_notes(const std::vector<std::string>& lines) {
  constexpr std::uint16_t kPlain = 0x07;
  int row = 0;
  for (const std::string& line : lines) console_.attrib(row++, 0, std::string_view(line).substr(0, 80), kPlain);
  constexpr std::string_view kPress = "Press any key to continue.";
  console_.attrib(row + 1, 0, kPress, kPlain);
  console_.locate(row + 1, int(kPress.size()));
  console_.getkey();
}

void Program::step(StartStep s, std::span<const std::string_view> args) {
  switch (s) {
    case StartStep::ScanBw:
      for (auto it = args.rbegin(); it != args.rend(); ++it)
        if (equals_bw(*it)) console_.vid_bw = 1;
      break;
    case StartStep::IoInit:
      IOPortInitialize(io_, selection_, device_selection_.type_counts());
      device_selection_.first_selection();
      console_.ExtendCode = io_.ExtendCode();
      console_.set_boxchar();
      {
        // Where the simulated programmer sits: the program's default base, whatever
        // base the settings choose later.
        IoTables defaults = io_;
        defaults.set_port_address();
        default_base_ = defaults.ioadr();
      }
      break;
    case StartStep::VideoMode:
      if (auto exit = console_.get_video_mode()) refuse(exit->message, exit->exit_code);
      machine_.set_monochrome(console_.vid_mod == 0);
      break;
    case StartStep::SaveDirectory: {
      std::error_code ec;
      start_directory_ = std::filesystem::current_path(ec);
      break;
    }
    case StartStep::AllocateBuffer: {
      std::optional<BufferPlan> offered = family_ ? family_->buffer_plan() : std::nullopt;
      const BufferPlan plan = offered ? *offered : profile_.buffer_plan.value_or(BufferPlan{});
      HeapAllocator heap;
      BlockAllocator& allocator = environment_.allocator ? *environment_.allocator : heap;
      AllocationResult result = allocate_buffers(plan, allocator);
      if (!result.ok()) refuse(result.failure->message, result.failure->exit_code);
      buffers_ = std::move(*result.buffers);
      zones_.buff_size = buffers_.main.BufferLength() ? buffers_.main.BufferLength() - 1 : 0;
      fill_blank(buffers_, plan, selection_.typno);
      break;
    }
    case StartStep::ReadSettings:
      for (const platform::FileError& refused : settings_.read_at_startup(settings_target()))
        startup_notes_.push_back("Default settings used: " + refused.message);
      open_buffer_structure();
      break;
    case StartStep::PortAddress:
      io_.set_port_address();
      break;
    case StartStep::OpenPort:
      open_port();
      break;
    case StartStep::Calibrate:
      if ((profile_.always_calibrate || !port::calibration_skipped_at_start(port_->edition)) &&
          port_->delays.chkclk() == 0 && profile_.timing_error_asks)
        timing_error();
      break;
    case StartStep::TypeSetup:
      device_selection_.type_setup();
      break;
    case StartStep::ResetAll:
      port_->io.RESET_ALL();
      break;
    case StartStep::CheckPac:
      adpno = device_->check_pac();
      break;
    case StartStep::InitIo:
      device_->initio();
      break;
    case StartStep::CheckModel:
      device_->check_tm300();
      break;
  }
}

// The delays keep their uncalibrated counts: the user chooses to quit or go on with them.
void Program::timing_error() {
  console_.clscrn(0, 0, 24, 79);
  console_.locate(10, 0);
  console_.vid_printf("   ERROR TIMING !\n\n");
  console_.vid_printf("   Press Q to quit, <CR> to continue");
  for (;;) {
    const int key = console_.getkey() & 0xFF;
    if (key == '\r' || key == '\n') return;
    if (key == 'Q' || key == 'q') refuse("", 0);
  }
}

void Program::open_port() {
  if (environment_.bus) {
    bus_ = environment_.bus;
  } else {
    PortRequest request;
    request.voltages = port_profile_.pins.voltages;
    request.base = default_base_.value_or(io_.ioadr());
    request.chip_factory = [this](std::string_view description, std::string& error) -> std::unique_ptr<sim::ChipModel> {
      plugged_type_.emplace(selection_.mfgno, selection_.typno);
      if (!family_) return nullptr;
      return sim::described_model(
          [this](std::string_view d, std::string& why) { return family_->described_part(selection_, d, why); },
          description, error);
    };
    request.notice = [this](const std::string& message) { exit_notes_ += message + "\n"; };
    if (!environment_.open_bus) refuse("no programmer port");
    OpenedPort opened = environment_.open_bus(environment_.env, request);
    if (!opened) refuse(opened.error);
    owned_bus_ = std::move(opened.bus);
    replug_ = std::move(opened.replug);
    breach_note_ = std::move(opened.breach_note);
    bus_ = owned_bus_.get();
  }
  port_ = std::make_unique<port::Port>(port_profile_, *bus_);
  port_->io.set_base(io_.ioadr());
  port_->checks.set_keys(&key_input_);
  if (family_) device_ = family_->make_module(*this);
  if (!device_) device_ = std::make_unique<device::AbsentModule>(*port_);
}

// A new type gets a new part in the simulated socket, made for it.
void Program::replug_simulated_part() {
  if (!replug_ || !family_) return;
  const std::pair<int, int> type{selection_.mfgno, selection_.typno};
  if (plugged_type_ == type) return;
  plugged_type_ = type;
  replug_();
}

// The disk-backed buffer, once the buffer is allocated and the settings name its structure.
void Program::open_buffer_structure() {
  const std::optional<console::DiskBufferOptions>& options = profile_.disk_buffer;
  if (!options || structures_) return;
  platform::ScratchDirectory* scratch = environment_.scratch;
  if (!scratch) {
    owned_scratch_ = platform::user_scratch_directory(environment_.env);
    scratch = owned_scratch_.get();
  }
  structures_ = std::make_unique<console::BufferStructures>(console_, buffers_.main, buffers_.filesize0,
                                                            buffers_.memory_buffer_usable, *scratch, profile_.name,
                                                            *options);
  structures_->open_at_startup(extras_.structure);
  extras_.structure = std::int16_t(structures_->struc_typ());
  // A buffer file holds more (or, with no memory buffer, all) of the buffer.
  zones_.buff_size = buffers_.main.BufferLength() ? buffers_.main.BufferLength() - 1 : 0;
}

void Program::set_menu(MenuAction action, MenuHandler handler) { menus_[action] = std::move(handler); }

void Program::install_selection_menus() {
  device_selection_.set_buffer(&buffers_.main);
  if (device_selection_.has_maker_menu())
    set_menu(MenuAction::Maker, [](Program& p) {
      p.device_selection_.mfg_manu();
      p.replug_simulated_part();
    });
  if (device_selection_.has_type_menu())
    set_menu(MenuAction::Type, [](Program& p) {
      p.device_selection_.typ_manu();
      p.replug_simulated_part();
    });
}

BannerValues Program::banner_values() const {
  const port::EditionBlock& e = port_ ? port_->edition : port_profile_.words;
  BannerValues b;
  b.Cooperation = e.Cooperation;
  b.Computer = e.Computer;
  b.PortKind = e.mach_kind;
  b.edition = e.edition;
  b.Version = std::string(e.Version);
  b.adaptor_name = device_selection_.adaptor_name();
  b.type_key = device_selection_.adaptor_key();
  return b;
}

void Program::draw_main_screen() {
  // Start-up ran the model check before the first drawing.
  if (main_screen_drawn_ && profile_.check_model_before_redraw) device_->check_tm300();
  MainScreenValues v;
  v.banner = banner_values();
  v.after_colours = [this] { device_selection_.banner_area(); };
  v.menu_state = menu_state();
  v.BufferLength = buffers_.main.BufferLength();
  v.MemoryBuffer = buffers_.main.MemoryBuffer();
  if (structures_)
    v.buffer_structure = structures_->name_in_use();
  else if (extras_.structure == 0)
    v.buffer_structure = "PC MEMORY  ";
  main_screen_.draw(v);
  if (!main_screen_drawn_) cardok = 1;  // the I/O menu's answer stands after that
  main_screen_drawn_ = true;
  device_selection_.main_screen_zones();
}

void Program::key_loop() {
  const MainMenu& menu = profile_.menu;
  for (;;) {
    if (menu.ledoff_before_key) device_->ledoff();
    main_screen_.prompt();
    std::uint16_t key = console_.getkey();
    if (menu.x_prefix != XPrefix::None && key == 'X') {
      key = console_.getkey();
      if (!x_prefix(key)) {
        note_breaches();
        continue;
      }
    }
    if (echoes(menu.echo, key)) console_.vid_printf("%c", int(key));
    const std::uint16_t folded = fold_key(key);
    if (!passes_buffer_gate(menu, folded, menu_state())) {
      if (menu.buffer_gate == BufferGate::Beep) console_.errbeep();
      if (menu.buffer_gate == BufferGate::WarningBox) memory_warning();
      continue;
    }
    if (!command(folded)) return;
    if (menu.service_sequence && folded == 'U') service_sequence();
    if (redraws_after(menu, folded)) draw_main_screen();
    note_breaches();
  }
}

void Program::note_breaches() {
  if (!breach_note_) return;
  const std::string note = breach_note_();
  if (note.empty()) return;
  constexpr std::uint16_t kNoteAttribute = 0x4F;
  const int prompt_row = profile_.menu.prompt_row;
  const int row = prompt_row == 24 ? 23 : 24;
  console_.clscrn(row, 0, row, 79);
  console_.attrib(row, 0, std::string_view(note).substr(0, 80), kNoteAttribute);
}

void Program::memory_warning() {
  const std::optional<MemoryWarningBox>& w = profile_.menu.warning_box;
  if (!w) {
    console_.errbeep();
    return;
  }
  const ScreenRect& b = w->box;
  console_.put_color(b.top, b.left, b.bottom, b.right, 0x4F);
  console_.clscrn(b.top, b.left, b.bottom, b.right);
  console_.drawbox(b.top, b.left, b.bottom, b.right, 0, "");
  for (const WarningLine& line : w->lines) {
    const int column = b.left + (b.right - b.left + 1 - int(line.text.size())) / 2;
    console_.attrib(line.row, column, std::string(line.text).c_str(), 0x4F);
  }
  console_.errbeep();
  console_.getkey();
  console_.clscrn(b.top, b.left, b.bottom, b.right);
  console_.put_color(b.top, b.left, b.bottom, b.right, 0x7F);
}

bool Program::x_prefix(std::uint16_t second) {
  const MainMenu& menu = profile_.menu;
  const bool opens = (menu.x_prefix == XPrefix::SignatureRead) ? second == 'y' : second == 'z';
  if (opens) {
    run_menu(menu.x_prefix == XPrefix::SignatureRead ? MenuAction::SignatureRead : MenuAction::InternalMenu);
    if (menu.x_prefix == XPrefix::SignatureRead) return true;
    if (menu.redraw_after_internal_menu) draw_main_screen();
    return false;
  }
  return menu.x_prefix != XPrefix::InternalMenuOnly;
}

void Program::service_sequence() {
  if (profile_.menu.service_prompt_again) main_screen_.first_prompt();
  std::uint16_t key = console_.getkey();
  if (key == 'I') {
    key = console_.getkey();
    if (key == 'u') {
      if (port_) port_->edition.DEBUG_MODE ^= 1;
      return;
    }
  }
  // Back into the keyboard buffer, where the prompt's key reader finds it next.
  if (key < 0x100) machine_.keyboard().press(platform::key_for_char(std::uint8_t(key)));
}

void Program::ctrl_c_exit() {
  machine_to_rest();
  clear_screen_for_exit();
  console_.cursor_on();
  RunResult r;
  r.end = RunEnd::CtrlC;
  r.message = exit_notes_;
  throw Ended{r};
}

void Program::run_menu(MenuAction action) {
  if (auto handler = menus_.find(action); handler != menus_.end() && handler->second) handler->second(*this);
  if (structures_) structures_->report_pending_error();
}

bool Program::command(std::uint16_t key) {
  const MenuAction action = dispatch(profile_.menu, key, menu_state());
  switch (action) {
    case MenuAction::Quit:
      quit(true);
      return false;
    case MenuAction::QuitKeepSettings:
      quit(false);
      return false;
    case MenuAction::DeviceCommand:
      device_command(key);
      return true;
    default:
      run_menu(action);
      return true;
  }
}

// A device command: the handler a family installed for it, else the device module's own
// command. It may select another type (a module's own type menu): the new type is then
// set up and gets its simulated part.
void Program::device_command(std::uint16_t key) {
  const std::pair<int, int> before{selection_.mfgno, selection_.typno};
  if (has_menu(MenuAction::DeviceCommand))
    run_menu(MenuAction::DeviceCommand);
  else if (device_)
    device_->device_command(key);
  if (std::pair<int, int>{selection_.mfgno, selection_.typno} == before) return;
  device_selection_.type_setup();
  replug_simulated_part();
}

void Program::machine_to_rest() {
  if (device_) device_->initio();
  if (port_ && profile_.reset_printer_at_quit) port_->io.reset_printer();
  if (!start_directory_.empty()) {
    std::error_code ec;
    std::filesystem::current_path(start_directory_, ec);
  }
  if (structures_) {
    extras_.structure = std::int16_t(structures_->struc_typ());
    for (const std::string& failure : structures_->close_and_remove()) exit_notes_ += failure + "\n";
  }
}

void Program::clear_screen_for_exit() {
  console_.put_color(0, 0, 24, 79, 0x07);
  console_.clscrn(0, 0, 24, 79);
  console_.locate(0, 0);
}

void Program::quit(bool write_program_settings) {
  machine_to_rest();
  RunResult r;
  r.end = write_program_settings ? RunEnd::Quit : RunEnd::QuitKeepSettings;
  r.writes = settings_.write_at_quit(settings_target(), write_program_settings);
  std::vector<std::string> lost;
  for (const FileWrite* w : {&r.writes.program, &r.writes.serial, &r.writes.shared}) {
    if ((w->outcome != FileOutcome::Failed && w->outcome != FileOutcome::Kept) || !w->error) continue;
    lost.push_back("Settings not saved: " + w->error->message +
                   (w->outcome == FileOutcome::Kept ? " (left as it is)" : ""));
    exit_notes_ += lost.back() + "\n";
  }
  r.message = exit_notes_;
  clear_screen_for_exit();
  if (!lost.empty()) {
    show_notes(lost);
    clear_screen_for_exit();
  }
  ended_ = r;
}

}  // namespace shell
