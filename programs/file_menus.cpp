#include "programs/file_menus.hpp"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "console/jedec_profile.hpp"
#include "console/load_screen.hpp"
#include "console/load_texts.hpp"
#include "console/pic_load_screen.hpp"
#include "formats/jedec_reader.hpp"
#include "platform/files.hpp"
#include "shell/save_menu.hpp"

namespace programs {
namespace {

// The load screen's view of the program's target zone.
class ProgramLoadZone final : public console::LoadZone {
 public:
  ProgramLoadZone(shell::Program& program, bool ends_at_buff_size)
      : program_(program), ends_at_buff_size_(ends_at_buff_size) {}

  std::optional<std::uint32_t> last_address() const override {
    const shell::ZoneGlobals& z = program_.zones();
    if (!ends_at_buff_size_ || z.buff_size == 0) return std::nullopt;
    // buff_size counts words in word mode
    return program_.target_zone().limits().word_mode ? z.buff_size * 2 + 1 : z.buff_size;
  }
  void loaded() override {
    program_.zones().change_flag = 1;
    program_.target_zone().target_zone(1, program_.zones(), program_.buffers().main);
  }
  std::uint32_t type_start() const override { return program_.zones().bufstart; }
  int type_index() const override { return program_.selection().typno; }
  bool word_mode() const override { return program_.target_zone().limits().word_mode; }

 private:
  shell::Program& program_;
  bool ends_at_buff_size_;
};

// What the file screens keep for the whole run: the history, the drives, the browser's
// mask and position, the load screen's last choices.
class FileScreens {
 public:
  FileScreens(shell::Program& program, console::LoadScreenForm form, console::FuseMapReader fuse_map)
      : form_(std::move(form)), fuse_map_(std::move(fuse_map)), zone_(program, form_.ends_at_buff_size) {
    std::error_code ec;
    auto made = platform::DriveMap::from_environment(program.env(), std::filesystem::current_path(ec));
    drives_ = std::move(made.drives);
    drive_error_ = std::move(made.error);
  }

  void load(shell::Program& p) { load_into(p, screen_, p.buffers().main, form_, zone_); }

  // memory-card's attribute memory: its own buffer and zone, the same history and drives.
  void load_attribute(shell::Program& p, console::LoadZone& zone) {
    console::LoadScreenForm form = form_;
    form.history_memory = 2;
    form.ends_at_buff_size = false;
    load_into(p, attribute_screen_, p.buffers().attribute, form, zone);
  }

  console::HistoryRing history;

 private:
  void load_into(shell::Program& p, std::optional<console::LoadScreen>& screen, console::Buffer& buffer,
                 const console::LoadScreenForm& form, console::LoadZone& zone) {
    if (drive_error_) {
      // A drive variable that names no directory: told, and nothing is loaded.
      console::Console& c = p.console();
      c.locate(24, 0);
      c.vid_printf("%.79s", drive_error_->c_str());
      c.errbeep();
      c.getkey();
      return;
    }
    if (!browser_) browser_.emplace(p.console(), *p.profile().browser, drives_);
    if (!screen) {
      const shell::ProgramProfile& profile = p.profile();
      console::LoadScreen::Readers readers{profile.binary_form, profile.intel_hex_form, profile.srec_form, fuse_map_};
      screen.emplace(p.console(), buffer, form, std::move(readers), *browser_, history, zone);
    }
    screen->load_manu();
  }

  console::LoadScreenForm form_;
  console::FuseMapReader fuse_map_;
  ProgramLoadZone zone_;
  platform::DriveMap drives_;
  std::optional<std::string> drive_error_;
  std::optional<console::DirBrowser> browser_;
  std::optional<console::LoadScreen> screen_, attribute_screen_;
};

// The JEDEC reader of the program's fuse image, as the fuse-map load screens call it; a
// bound keeps every fuse at or past it out of the buffer.
console::FuseMapReader jedec_reader(shell::Program& program, bool checked,
                                    std::function<std::uint64_t()> bound = {}, LoadAdjust adjust = {}) {
  namespace jedec = formats::jedec;
  const std::optional<console::jedec::JedecProfile>& profile = program.profile().jedec;
  if (!profile) return {};
  return [&program, checked, profile = *profile, bound = std::move(bound), adjust = std::move(adjust)](
             const std::filesystem::path& file) -> console::FuseMapLoad {
    const platform::FileContents contents = platform::read_whole_file(file, jedec::kMaxFileBytes);
    if (!contents.ok()) return {false, console::jedec::kLoadDamagedText};
    console::Buffer& buffer = program.buffers().main;
    const std::uint32_t cells = std::uint32_t(
        std::min({profile.extent, std::uint64_t(buffer.BufferLength()), bound ? bound() : profile.extent}));
    // Read into a copy of the map; the buffer takes it only when the file was good.
    const std::span<std::uint8_t> map = buffer.bytes(0, cells);
    std::vector<std::uint8_t> scratch(map.begin(), map.end());
    jedec::FuseImage image = profile.form == jedec::FuseForm::Character
                                 ? jedec::FuseImage(std::span<std::uint8_t>(scratch), cells)
                                 : jedec::FuseImage(std::span<std::uint8_t>(scratch), profile.form);
    const jedec::ReadResult result = jedec::loadjed(contents.bytes, image, profile.reader);
    if (result.status() != jedec::ReadStatus::Ok) return {false, console::jedec::load_status_text(result.status())};
    if (checked && result.result == 1) return {false, console::jedec::kLoadDamagedText};
    std::copy(scratch.begin(), scratch.end(), map.begin());
    console::FuseMapLoad good{true, {}};
    if (adjust) adjust(map, good);
    return good;
  };
}

// Copies of every buffer of a run, to be put back over what a reader left in them.
class KeptBuffers {
 public:
  explicit KeptBuffers(shell::AllocatedBuffers& buffers) {
    keep(buffers.main);
    keep(buffers.second);
    keep(buffers.attribute);
    for (console::Buffer& b : buffers.extra) keep(b);
  }
  void put_back() {
    for (Kept& k : kept_) {
      console::take_scratch(*k.live, k.copy);
      if (!k.modified) k.live->mark_unmodified();
    }
  }

 private:
  struct Kept {
    console::Buffer* live;
    console::Buffer copy;
    bool modified;
  };
  void keep(console::Buffer& b) {
    if (b.BufferLength()) kept_.push_back({&b, console::scratch_copy(b), b.modified()});
  }
  std::vector<Kept> kept_;
};

// Keys 2 and 6 bound over one set of file screens, which is returned (null: none bound).
std::shared_ptr<FileScreens> bind_screens(shell::Program& program, console::FuseMapReader fuse_map) {
  const std::optional<console::LoadScreenForm>& form = program.profile().load_screen;
  if (form && form->fuse_map && !fuse_map) fuse_map = jedec_reader(program, form->fuse_checked);
  // The fuse-map forms come with their readers.
  if (!form || (form->fuse_map && !fuse_map) || !program.profile().browser) return nullptr;
  auto screens = std::make_shared<FileScreens>(program, *form, std::move(fuse_map));
  program.set_menu(shell::MenuAction::Load, [screens](shell::Program& p) { screens->load(p); });
  if (const auto& history = program.profile().history) {
    program.set_menu(shell::MenuAction::History, [screens, form = *history](shell::Program& p) {
      console::hist_manu(p.console(), screens->history, form, p.buffers().main.BufferLength());
    });
  }
  return screens;
}

}  // namespace

PofFile read_pof_file(const std::filesystem::path& file, std::uint32_t limit) {
  PofFile pof;
  platform::FileContents read = platform::read_whole_file(file, limit);
  if (!read.ok())
    pof.refusal = read.error->number == EFBIG ? kNotPofText : "FILE NOT FOUND !";
  else if (read.bytes.empty())
    pof.refusal = kNotPofText;
  pof.contents = std::move(read.bytes);
  return pof;
}

void bind_file_menus(shell::Program& program, console::FuseMapReader fuse_map) {
  bind_screens(program, std::move(fuse_map));
}

AttributeLoad bind_two_memory_file_menus(shell::Program& program) {
  std::shared_ptr<FileScreens> screens = bind_screens(program, {});
  if (!screens) return {};
  return [screens](shell::Program& p, console::LoadZone& zone) { screens->load_attribute(p, zone); };
}

void bind_bounded_jedec_files(shell::Program& program, std::function<std::uint64_t()> fuse_count, LoadAdjust adjust) {
  const std::optional<console::LoadScreenForm>& form = program.profile().load_screen;
  bind_file_menus(program, jedec_reader(program, form && form->fuse_checked, std::move(fuse_count), std::move(adjust)));
}

void bind_pic_load_screen(shell::Program& program, std::function<void()> after_load,
                          std::function<std::uint8_t()> bytes_per_word, PicLoadValues values) {
  std::optional<console::pic::LoadScreenOptions> options = program.profile().pic_load_screen;
  if (!options) return;
  options->binary = program.profile().binary_form.value_or(formats::BinaryForm{});
  auto history = std::make_shared<console::HistoryRing>();
  program.set_menu(shell::MenuAction::Load, [history, options = *options, after_load, bytes_per_word,
                                             values](shell::Program& p) {
    console::pic::LoadScreenHooks hooks;
    hooks.history = history.get();
    hooks.bytes_per_word = bytes_per_word;
    hooks.values = values.values;
    hooks.types = values.types;
    console::pic::LoadScreen screen(p.console(), p.buffers().main, options, std::move(hooks));
    screen.load_manu();
    if (after_load) after_load();
  });
  if (const auto& form = program.profile().history) {
    program.set_menu(shell::MenuAction::History, [history, form = *form](shell::Program& p) {
      console::hist_manu(p.console(), *history, form, p.buffers().main.BufferLength());
    });
  }
}

void bind_module_jedec_files(shell::Program& program, ModuleJedecFiles files) {
  namespace jedec = formats::jedec;
  bind_file_menus(program, [read = files.read, &program](const std::filesystem::path& file) -> console::FuseMapLoad {
    const platform::FileContents contents = platform::read_whole_file(file, jedec::kMaxFileBytes);
    if (!contents.ok()) return {false, console::jedec::kLoadDamagedText};
    // The module reads into the program's buffers; a file that was not good gets them
    // back as they were.
    KeptBuffers kept(program.buffers());
    const auto r = read(contents.bytes);
    if (!r) return {false, console::jedec::kLoadDamagedText};
    if (const jedec::ReadStatus status = r->first.status(); status != jedec::ReadStatus::Ok) {
      kept.put_back();
      return {false, console::jedec::load_status_text(status)};
    }
    return {true, {}, r->second};
  });
  shell::SaveBinding save;
  save.file = [write = std::move(files.write)](shell::Program&) { return write(); };
  shell::install_save_menu(program, save);
}

}  // namespace programs
