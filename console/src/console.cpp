#include "console/console.hpp"

#include <utility>

namespace console {

using platform::FarPtr;

namespace {
constexpr int kRowBytes = platform::kColumns * 2;
}

Console::Console(platform::Machine& machine, ScreenProfile profile, ConsoleOptions options,
                 ConsoleServices services)
    : machine_(machine), profile_(profile), options_(std::move(options)), services_(std::move(services)) {
  for (auto& row : seen_) row.fill(' ');
  machine_.keyboard().set_read_watcher([this] { note_seen(); });
}

Console::~Console() { machine_.keyboard().set_read_watcher({}); }

bool Console::pc98() const {
  switch (profile_.pc98) {
    case Pc98Test::Computer: return options_.Computer == 2;
    case Pc98Test::PortKind: return options_.PortKind == 1;
    case Pc98Test::None: break;
  }
  return false;
}

FarPtr Console::char_adr(int row, int column) const {
  return vid_mem + std::uint32_t(row * kRowBytes + column * 2);
}

FarPtr Console::attr_adr(int row, int column) const {
  return char_adr(row, column) + (pc98() ? platform::kPc98AttributePlane : 1u);
}

std::uint8_t Console::peek(FarPtr p) const { return machine_.video_memory().read(p); }
void Console::poke(FarPtr p, std::uint8_t value) { machine_.video_memory().write(p, value); }

void Console::put_char_cell(int row, int column, std::uint8_t character, bool clear_second) {
  FarPtr cell = char_adr(row, column);
  poke(cell, character);
  if (clear_second && pc98()) poke(cell + 1, 0);
}

void Console::put_attr_cell(int row, int column, std::uint8_t attribute) {
  poke(attr_adr(row, column), attribute);
}

std::uint8_t Console::attr_in_use(std::uint8_t mono, std::uint8_t colour) const {
  return vid_mod ? colour : mono;
}

// Low byte on a colour screen and on the PC-98; on a monochrome screen only blink
// survives, over reverse (bit 8 set) or normal.
std::uint8_t Console::reduce_word(std::uint16_t word) const {
  if (vid_mod || pc98()) return std::uint8_t(word);
  return std::uint8_t((word & 0x80) | ((word & 0x100) ? 0x70 : 0x07));
}

void Console::stdout_text(std::string_view text) { machine_.stdout_write(text); }
void Console::bell() { stdout_text("\a"); }

}  // namespace console
