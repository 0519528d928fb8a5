#include "console/buffer_structures.hpp"

#include <algorithm>

#include "console/buffer_slots.hpp"

#include "tool_text.hpp"

namespace console {
namespace {

using tool_text::format;
using tool_text::text_at;

constexpr std::uint8_t kBar = 0xB2;
constexpr int kBarColumn = 46, kBarLength = 26;
constexpr std::uint64_t kQuarter = 0x40000;  // the four-slot file's unit and least size

void bell(Console& console) { console.machine().stdout_put('\a'); }

// The template with its "%s" replaced by the structure's name.
std::string with_name(std::string text, const std::string& name) {
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

// The error's text in width columns: whole when it fits, else its reason (the part
// after the file's name), cut to the width.
std::string fitted(std::string text, std::size_t width) {
  if (text.size() > width) {
    if (const auto colon = text.rfind(": "); colon != std::string::npos) text.erase(0, colon + 2);
    if (text.size() > width) text.resize(width);
  }
  return text;
}

}  // namespace

BufferStructures::BufferStructures(Console& console, Buffer& buffer, std::uint32_t memory_size, bool memory_usable,
                                   platform::ScratchDirectory& directory, std::string program,
                                   DiskBufferOptions options)
    : console_(console),
      buffer_(buffer),
      directory_(directory),
      program_(std::move(program)),
      options_(std::move(options)),
      memory_usable_(memory_usable),
      filesize_(options_.names.size(), 0),
      files_(options_.names.size()) {
  filesize_[0] = memory_size;
}

BufferStructures::~BufferStructures() { close_and_remove(); }

std::string BufferStructures::file_name(int structure) const {
  const char drive = char('C' + structure - 1);
  return program_ + "." + drive + ".BUFF.TMP";
}

const SizeRung* BufferStructures::rung_for(std::uint64_t free) const {
  for (const SizeRung& r : options_.ladder)
    if (free < r.below) return &r;
  return options_.ladder.empty() ? nullptr : &options_.ladder.back();
}

void BufferStructures::attach(int structure) {
  struc_typ_ = structure;
  buffer_.attach(structure == 0 ? nullptr : files_[std::size_t(structure)].cache.get());
}

// Writes the cached block back; the file stays open for the rest of the run.
bool BufferStructures::leave_file() {
  if (struc_typ_ == 0) return true;
  return files_[std::size_t(struc_typ_)].cache->flush();
}

int BufferStructures::refuse(bool interactive, const std::string& message,
                             const std::optional<platform::FileError>& reason) {
  const StartupScreen& s = options_.startup;
  const int row = interactive ? 19 : s.message_row, column = interactive ? 50 : s.message_column;
  const bool highlight = interactive || s.message_highlight;
  text_at(console_, row, column, message);
  if (highlight) console_.put_color2(row, column, row, column + int(message.size()) - 1, 0x4F, 0x70);
  if (reason) {
    if (interactive)
      text_at(console_, 20, 41, format("%-38s", fitted(reason->message, 38).c_str()));
    else
      text_at(console_, s.reason_row, 0, fitted(reason->message, 79));
  }
  if (highlight) console_.waitms(1000);
  console_.errbeep();
  console_.cursor_on();
  return 1;
}

int BufferStructures::openfile(int structure, bool interactive) {
  if (structure <= 0 || structure >= structure_count()) return 1;
  if (interactive && !leave_file()) {
    FileCache& current = *files_[std::size_t(struc_typ_)].cache;
    return refuse(interactive, options_.disk_error, current.take_error());
  }
  FileStructure& f = files_[std::size_t(structure)];
  if (f.cache) {
    if (!f.cache->load_first()) return refuse(interactive, options_.disk_error, f.cache->take_error());
    attach(structure);
    text_at(console_, 20, 49, options_.existed);
    bell(console_);
    return 0;
  }
  return create_file(structure, interactive);
}

int BufferStructures::create_file(int structure, bool interactive) {
  console_.cursor_off();
  if (interactive) {
    text_at(console_, 18, 48, with_name(options_.open_interactive, name(structure)));
  } else {
    const StartupScreen& s = options_.startup;
    if (s.clear_screen) {
      console_.clscrn(0, 0, 24, 79);
      console_.put_color(0, 0, 24, 79, 0x07);
    }
    text_at(console_, s.open_row, s.open_column, with_name(options_.open_startup, name(structure)));
    if (s.blink_last > 0) console_.put_color2(s.open_row, s.open_column, s.open_row, s.blink_last, 0xF0, 0xF0);
    if (!options_.waiting.empty()) {
      text_at(console_, s.waiting_row, s.waiting_column, options_.waiting);
      console_.put_color2(s.waiting_row, s.waiting_column, s.waiting_row,
                          s.waiting_column + int(options_.waiting.size()) - 1, 0xAF, 0xF0);
    }
  }
  const platform::FreeSpace free = directory_.free_space();
  if (free.error) return refuse(interactive, options_.disk_error, free.error);
  filesize_[std::size_t(structure)] = std::uint32_t(std::min<std::uint64_t>(free.bytes, UINT32_MAX));
  const SizeRung* rung = rung_for(free.bytes);
  if (free.bytes < options_.minimum_free || !rung)
    return refuse(interactive, interactive ? options_.cannot_open_interactive : options_.cannot_open_startup,
                  std::nullopt);
  filesize_[std::size_t(structure)] = rung->size;
  if (interactive) {
    text_at(console_, 19, 55, "% completed");
    console_.put_color2(19, 55, 19, 65, 0x3F, 0x07);
    text_at(console_, 20, kBarColumn, std::string(kBarLength, ' '));
    console_.put_color2(20, kBarColumn, 20, kBarColumn + kBarLength - 1, 0x1F, 0x70);
  }

  platform::ScratchCreation created = directory_.create(file_name(structure));
  if (!created.file)
    return refuse(interactive, interactive ? options_.cannot_open_interactive : options_.cannot_open_startup,
                  created.error);
  const std::vector<std::uint8_t> zeros(options_.block_size, 0);
  const std::uint32_t blocks = rung->size / options_.block_size;
  for (std::uint32_t i = 0; i < blocks; ++i) {
    if (auto error = created.file->write_at(std::uint64_t(i) * options_.block_size, zeros)) {
      created.file->remove();
      return refuse(interactive, options_.disk_error, error);
    }
    if (interactive) {
      const int h = std::uint16_t(i * std::uint32_t(rung->factor)) / options_.progress_divisor;
      console_.display_ch_color(20, kBarColumn + h, kBar, 0x70, 0x3F);
      text_at(console_, 19, 52, format("%3d", h * 4));
    }
  }

  FileStructure& f = files_[std::size_t(structure)];
  f.file = std::move(created.file);
  auto cache = std::make_unique<BlockCachedFile>(*f.file, rung->size, options_.block_size);
  cache->assume_first(0x00);
  f.cache = std::move(cache);
  console_.clscrn(19, 50, 19, 70);
  if (interactive) {
    text_at(console_, 19, 56, options_.ok);
    bell(console_);
  } else if (options_.startup.ok_shown) {
    text_at(console_, options_.startup.message_row, options_.startup.message_column, options_.ok);
    bell(console_);
  }
  attach(structure);
  console_.cursor_on();
  return 0;
}

void BufferStructures::open_at_startup(int structure) {
  if (structure <= 0 || structure >= structure_count()) return;
  if (four_slots()) {
    console_.clscrn(0, 0, 24, 79);
    text_at(console_, 9, 31, options_.slots.startup_open);
    text_at(console_, 10, 30, options_.slots.startup_wait);
    open_slots(structure);  // not shown: on failure the buffer stays in memory
    return;
  }
  const StartupScreen& s = options_.startup;
  const bool opened = openfile(structure, false) == 0;
  if (s.blink_last > 0) console_.put_color2(s.open_row, s.open_column, s.open_row, s.blink_last, 0x07, 0x07);
  if (opened) return;
  attach(0);
  if (s.fallback_prompt.empty()) return;
  text_at(console_, s.fallback_row, s.fallback_column, s.fallback_prompt);
  console_.getkey();
}

int BufferStructures::create_slot_file(int structure) {
  const platform::FreeSpace free = directory_.free_space();
  if (free.error) {
    slot_reason_ = free.error;
    return kSlotInvalidDrive;
  }
  const std::uint64_t quarters = free.bytes / kQuarter;
  if (quarters == 0) return kSlotDiskSmall;
  const auto size = std::uint32_t(std::min<std::uint64_t>(quarters, 16) * kQuarter);
  platform::ScratchCreation created = directory_.create(file_name(structure));
  if (!created.file) {
    slot_reason_ = created.error;
    return kSlotInvalidDrive;
  }
  auto cache = std::make_unique<SlotCachedFile>(*created.file, size);
  cache->fill(0x00);
  if (std::optional<platform::FileError> error = cache->take_error()) {
    created.file->remove();
    slot_reason_ = std::move(error);
    return kSlotFileError;
  }
  FileStructure& f = files_[std::size_t(structure)];
  f.file = std::move(created.file);
  f.cache = std::move(cache);
  filesize_[std::size_t(structure)] = size;
  return kSlotOpened;
}

int BufferStructures::open_slots(int structure) {
  slot_reason_.reset();
  if (structure == struc_typ_) return kSlotOpened;
  if (structure < 0 || structure >= structure_count()) return kSlotInvalidDrive;
  FileStructure& f = files_[std::size_t(structure)];
  if (f.cache && filesize_[std::size_t(structure)] < kQuarter) return kSlotFileSmall;
  // The slots in use reach their file before anything changes: a failure leaves the
  // structure in use as it was.
  if (!leave_file()) {
    slot_reason_ = files_[std::size_t(struc_typ_)].cache->take_error();
    return kSlotFileError;
  }
  if (structure > 0) {
    if (!f.cache) {
      if (const int result = create_slot_file(structure); result != kSlotOpened) return result;
    } else if (!f.cache->load_first()) {
      slot_reason_ = f.cache->take_error();
      return kSlotFileError;
    }
  }
  attach(structure);
  return kSlotOpened;
}

std::string BufferStructures::slot_message(int result, int structure) const {
  const FourSlotForm& f = options_.slots;
  switch (result) {
    case kSlotFileSmall: return with_name(f.file_small, name(structure));
    case kSlotInvalidDrive: return f.invalid_drive;
    case kSlotDiskSmall: return f.disk_small;
    default: return f.file_error;
  }
}

void BufferStructures::modify_slots(const std::function<void()>& after_change, const StructurePicker& pick) {
  const FourSlotForm& f = options_.slots;
  // Drawn again after a change: the target zone's redraw may cover the window.
  const auto window = [&] {
    console_.clscrn(10, 40, 24, 79);
    console_.put_color(10, 40, 24, 79, 0x3F);
    text_at(console_, 10, 45, f.title);
    text_at(console_, f.select_row, 42, f.select);
    text_at(console_, 23, 41, f.leave);
  };
  window();
  const std::vector<std::string_view> names(options_.names.begin(), options_.names.end());
  const int row = f.message_row;
  int current = struc_typ_;
  for (;;) {
    const int chosen = pick ? pick(names, current) : -1;
    if (chosen < 0 || chosen >= structure_count()) {
      console_.clscrn(10, 40, 24, 79);
      console_.put_color(10, 40, 24, 79, 0x7F);
      return;
    }
    current = chosen;
    console_.clscrn(24, 41, 24, 78);
    if (f.please_wait) text_at(console_, row, 45, f.wait);
    const int result = open_slots(chosen);
    if (result != kSlotOpened) {
      const bool long_text = result == kSlotFileSmall || result == kSlotDiskSmall;
      console_.clscrn(row, 41, row, 78);
      text_at(console_, row, long_text ? 42 : 45, slot_message(result, chosen));
      if (slot_reason_) text_at(console_, 24, 41, fitted(slot_reason_->message, 38));
      console_.errbeep();
      console_.clscrn(row, 41, row, 78);
      continue;
    }
    put_buf_struc();
    if (after_change) after_change();
    window();
    text_at(console_, row, 45, f.ok);
    bell(console_);
  }
}

void BufferStructures::put_buf_struc() {
  if (four_slots()) {
    text_at(console_, options_.line_row, 0,
            format("Buffer size      : %3dK bytes ", int(filesize(struc_typ_) / 1024)));
    text_at(console_, options_.line_row + 1, 0, format("Buffer structure : %s", name_in_use().c_str()));
    return;
  }
  // The main screen's longer buffer lines stand here too: no tail of them may remain.
  console_.blank_area(options_.line_row, 0, options_.line_row + 1, 38);
  text_at(console_, options_.line_row, 0, options_.size_label);
  tool_text::print(console_, format("%dK bytes   ", int(filesize(struc_typ_) / 1024)));
  text_at(console_, options_.line_row + 1, 0, format("Buffer structure: %s   ", name_in_use().c_str()));
}

void BufferStructures::draw_menu_row(int structure, bool marked) {
  const int row = options_.menu_row + structure;
  if (marked) {
    text_at(console_, row, 50, format("> %d. %s <", structure, name(structure).c_str()));
    console_.put_color2(row, 50, row, 67, 0x4F, 0x70);
  } else {
    text_at(console_, row, 52, format("%d. %s", structure, name(structure).c_str()));
  }
}

void BufferStructures::modify_struc(const std::function<void()>& after_change, const StructurePicker& pick) {
  if (four_slots()) return modify_slots(after_change, pick);
  const int last = structure_count() - 1;
  console_.put_color(10, 40, 23, 79, 0x3F);
  console_.put_color(10, 47, 10, 71, 0x1F);
  console_.window(10, 40, 23, 79);
  text_at(console_, 10, 47, " Modify buffer structure ");
  for (int s = 0; s <= last; ++s) draw_menu_row(s, false);
  int c = struc_typ_;
  draw_menu_row(c, true);
  for (const DiskBufferOptions::MenuLine& line : options_.menu_footer) text_at(console_, line.row, line.column, line.text);
  const int prompt = options_.prompt_row, marks = options_.menu_row;
  for (;;) {
    text_at(console_, prompt, 66, format("%d", c));
    text_at(console_, prompt, 51, "Select number: ");
    console_.locate(prompt, 66);
    const std::uint8_t key = console_.getkb();
    console_.put_color2(marks + c, 41, marks + c, 78, 0x3F, 0x07);
    if (key == 0x48) {
      c = c == 0 ? last : c - 1;
    } else if (key == 0x50) {
      c = c == last ? 0 : c + 1;
    } else if (key >= '0' && key <= '0' + last) {
      c = key - '0';
    } else if (key == '\r') {
      if (c == struc_typ_) {
        bell(console_);
      } else {
        int failed = 0;
        if (c > 0) {
          failed = openfile(c, true);
        } else if (!leave_file()) {
          failed = refuse(true, options_.disk_error, files_[std::size_t(struc_typ_)].cache->take_error());
        } else {
          bell(console_);
          attach(0);
        }
        if (!failed) {
          put_buf_struc();
          if (after_change) after_change();
        }
        console_.clscrn(18, 41, 20, 78);
        console_.put_color(18, 41, 20, 78, 0x3F);
      }
    } else if (key == 0x1B) {
      console_.clscrn(10, 40, 23, 79);
      console_.put_color(10, 40, 23, 79, 0x7F);
      return;
    }
    for (int s = 0; s <= last; ++s) {
      console_.display_ch(marks + s, 50, ' ');
      console_.display_ch(marks + s, 67, ' ');
    }
    draw_menu_row(c, true);
  }
}

std::optional<platform::FileError> BufferStructures::take_error() {
  if (struc_typ_ == 0) return std::nullopt;
  return files_[std::size_t(struc_typ_)].cache->take_error();
}

bool BufferStructures::report_pending_error() {
  const std::optional<platform::FileError> error = take_error();
  if (!error) return false;
  console_.put_color(18, 41, 21, 78, 0x3F);
  console_.clscrn(18, 41, 21, 78);
  text_at(console_, 19, 50, options_.disk_error);
  console_.put_color2(19, 50, 19, 50 + int(options_.disk_error.size()) - 1, 0x4F, 0x70);
  text_at(console_, 20, 41, fitted(error->message, 38));
  console_.errbeep();
  console_.getkey();
  return true;
}

std::vector<std::string> BufferStructures::close_and_remove() {
  attach(0);
  std::vector<std::string> failures;
  for (FileStructure& f : files_) {
    f.cache.reset();
    if (!f.file) continue;
    if (auto error = f.file->remove()) failures.push_back(error->message);
    f.file.reset();
  }
  return failures;
}

}  // namespace console
