// The machine: DOS standard output with the PC-98 console sequences, and the screen
// as the front end sees it.
#include "platform/machine.hpp"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {
constexpr char kEsc = 0x1B;
constexpr std::uint8_t kPc98ExtendCode = 0x1B;
constexpr std::uint8_t kPc98NormalAttribute = 0xE1;  // white, visible
constexpr std::size_t kLongestEscape = 16;
constexpr int kTabStop = 8;

std::uint32_t cell_offset(int row, int column) { return std::uint32_t(row * kColumns + column) * 2; }

// Blanks the PC-98 cells from one offset of the character plane up to another.
void pc98_blank(VideoMemory& memory, std::uint32_t first, std::uint32_t end) {
  const FarPtr text{kPc98TextSegment, 0};
  for (std::uint32_t i = first; i < end; i += 2) {
    memory.write(text + i, ' ');
    memory.write(text + (i + 1), 0);
    memory.write(text + (i + kPc98AttributePlane), kPc98NormalAttribute);
  }
}

bool on_screen(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }

// "r;c" of a cursor-position sequence; a missing or zero number counts as 1.
int position_parameter(std::string_view text, std::size_t index) {
  for (std::size_t i = 0; i < index; ++i) {
    std::size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos) return 1;
    text.remove_prefix(semicolon + 1);
  }
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value < 1 ? 1 : value;
}
}  // namespace

Machine::Machine(VideoAdapterConfig adapter, MachineKind kind) : kind_(kind), bios_(memory_, adapter) {
  set_kind(kind);
  pc98_blank(memory_, 0, cell_offset(kRows, 0));
}

void Machine::set_kind(MachineKind kind) {
  kind_ = kind;
  keyboard_.set_extend_code(kind == MachineKind::Pc98 ? kPc98ExtendCode : 0);
}

void Machine::attach(FrontEnd* front_end) {
  if (front_end_) front_end_->attached(nullptr);
  front_end_ = front_end;
  keyboard_.set_source(front_end);
  if (front_end_) front_end_->attached(this);
}

void Machine::pause_ms(int ms) const {
  if (front_end_ && ms > 0) front_end_->pause(*this, ms);
}

void Machine::present() const {
  if (front_end_) front_end_->present(*this);
}

void Machine::stdout_write(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (!escape_.empty()) {
      escape_ += ch;
      if (escape_.size() == 2 && ch != '[') {
        escape_.clear();  // a two-character sequence: nothing here acts on it
      } else if (escape_.size() > 2 && c >= 0x40 && c <= 0x7E) {
        pc98_escape(escape_);
        escape_.clear();
      } else if (escape_.size() > kLongestEscape || (escape_.size() > 2 && (c < 0x20 || c > 0x3F))) {
        escape_.clear();  // not a sequence this console knows: dropped
      }
      continue;
    }
    if (ch == 0x07) {
      if (front_end_) front_end_->bell();
    } else if (ch == kEsc && kind_ == MachineKind::Pc98) {
      escape_ = ch;
    } else if (ch == '\t') {
      do {
        stdout_put(' ');
      } while (cursor_column() % kTabStop != 0 && cursor_column() < kColumns);
    } else if (kind_ == MachineKind::Pc98) {
      pc98_put(c);
    } else {
      bios_.teletype(c);
    }
  }
}

void Machine::pc98_escape(std::string_view sequence) {
  const std::string_view body = sequence.substr(2);
  if (body == ">1h") {
    pc98_function_line_hidden_ = true;
  } else if (body == ">1l") {
    pc98_function_line_hidden_ = false;
  } else if (body == ">5h") {
    pc98_cursor_hidden_ = true;
  } else if (body == ">5l") {
    pc98_cursor_hidden_ = false;
  } else if (body.back() == 'H' || body.back() == 'f') {
    const std::string_view parameters = body.substr(0, body.size() - 1);
    pc98_row_ = std::min(position_parameter(parameters, 0), kRows) - 1;
    pc98_column_ = std::min(position_parameter(parameters, 1), kColumns) - 1;
  }
}

void Machine::pc98_put(std::uint8_t c) {
  switch (c) {
    case 0x08:
      if (pc98_column_ > 0) --pc98_column_;
      return;
    case 0x0A:
      if (++pc98_row_ >= kRows) pc98_scroll();
      return;
    case 0x0D:
      pc98_column_ = 0;
      return;
    default:
      break;
  }
  const FarPtr at{kPc98TextSegment, std::uint16_t(cell_offset(pc98_row_, pc98_column_))};
  memory_.write(at, c);
  memory_.write(at + 1, 0);
  memory_.write(at + kPc98AttributePlane, kPc98NormalAttribute);
  if (++pc98_column_ >= kColumns) {
    pc98_column_ = 0;
    if (++pc98_row_ >= kRows) pc98_scroll();
  }
}

void Machine::pc98_scroll() {
  pc98_row_ = kRows - 1;
  const FarPtr text{kPc98TextSegment, 0};
  const std::uint32_t row_bytes = cell_offset(1, 0);
  const std::uint32_t screen_bytes = cell_offset(kRows, 0);
  for (std::uint32_t plane : {0u, kPc98AttributePlane}) {
    for (std::uint32_t i = plane; i + row_bytes < plane + screen_bytes; ++i) {
      memory_.write(text + i, memory_.read(text + (i + row_bytes)));
    }
  }
  pc98_blank(memory_, screen_bytes - row_bytes, screen_bytes);
}

ScreenCell Machine::screen_cell(int row, int column) const {
  if (!on_screen(row, column)) return ScreenCell{};
  if (kind_ == MachineKind::Pc98) {
    const FarPtr at{kPc98TextSegment, std::uint16_t(cell_offset(row, column))};
    return ScreenCell{memory_.read(at), memory_.read(at + kPc98AttributePlane)};
  }
  const FarPtr at = bios_.active_page_start() + cell_offset(row, column);
  return ScreenCell{memory_.read(at), memory_.read(at + 1)};
}

int Machine::cursor_row() const {
  return kind_ == MachineKind::Pc98 ? pc98_row_ : bios_.cursor_row(bios_.active_page());
}

int Machine::cursor_column() const {
  return kind_ == MachineKind::Pc98 ? pc98_column_ : bios_.cursor_column(bios_.active_page());
}

bool Machine::cursor_visible() const {
  const bool shown = kind_ == MachineKind::Pc98 ? !pc98_cursor_hidden_ : !bios_.cursor_shape().hidden();
  return shown && on_screen(cursor_row(), cursor_column());
}

}  // namespace platform
