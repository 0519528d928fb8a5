// INT 10h text services and the CRT controller registers of the virtual adapter.
#include <algorithm>

#include "platform/video.hpp"

namespace platform {

namespace {
constexpr std::uint16_t kMonoCrtcIndex = 0x3B4;
constexpr std::uint16_t kColourCrtcIndex = 0x3D4;
constexpr std::uint8_t kCursorAddressHigh = 0x0E;
constexpr std::uint8_t kCursorAddressLow = 0x0F;
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kNormal = 0x07;
constexpr int kPages = 8;
}  // namespace

VideoBios::VideoBios(VideoMemory& memory, VideoAdapterConfig config) : memory_(memory), config_(config) {
  config_.page &= kPages - 1;
  blank_text_memory();
  load_cursor_address();
}

void VideoBios::set_mode(std::uint8_t mode) {
  config_.mode = mode;
  config_.page = 0;
  cursor_ = {};
  blank_text_memory();
  load_cursor_address();
}

void VideoBios::blank_text_memory() {
  FarPtr start{text_segment(), 0};
  for (std::uint32_t i = 0; i < kPages * kTextPageBytes; i += 2) {
    memory_.write(start + i, kBlank);
    memory_.write(start + (i + 1), kNormal);
  }
}

void VideoBios::select_page(std::uint8_t page) {
  config_.page = page & (kPages - 1);
  load_cursor_address();
}

void VideoBios::set_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column) {
  cursor_[page & (kPages - 1)] = Cursor{row, column};
  if ((page & (kPages - 1)) == config_.page) load_cursor_address();
}

// The BIOS keeps the controller's cursor address in step with the active page's cursor.
void VideoBios::load_cursor_address() {
  Crtc* crtc = crtc_at(config_.mode == kMonoTextMode ? kMonoCrtcIndex : kColourCrtcIndex);
  if (!crtc) return;
  const Cursor& c = cursor_[config_.page];
  std::uint16_t address = std::uint16_t(config_.page * kTextPageBytes / 2 + c.row * kColumns + c.column);
  crtc->registers[kCursorAddressHigh] = std::uint8_t(address >> 8);
  crtc->registers[kCursorAddressLow] = std::uint8_t(address);
}

FarPtr VideoBios::cell(std::uint8_t page, int row, int column) const {
  std::uint32_t offset = (page & (kPages - 1)) * kTextPageBytes + std::uint32_t(row * kColumns + column) * 2;
  return FarPtr{text_segment(), std::uint16_t(offset)};
}

void VideoBios::scroll_up(std::uint8_t lines, std::uint8_t fill_attribute, int top, int left, int bottom, int right) {
  scroll(true, lines, fill_attribute, top, left, bottom, right);
}

void VideoBios::scroll_down(std::uint8_t lines, std::uint8_t fill_attribute, int top, int left, int bottom,
                            int right) {
  scroll(false, lines, fill_attribute, top, left, bottom, right);
}

void VideoBios::scroll(bool up, std::uint8_t lines, std::uint8_t fill_attribute, int top, int left, int bottom,
                       int right) {
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, kRows - 1);
  right = std::min(right, kColumns - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  const int shift = (lines == 0 || lines > height) ? height : lines;
  const std::uint8_t page = config_.page;
  for (int i = 0; i < height; ++i) {
    const int row = up ? top + i : bottom - i;
    const int source = up ? row + shift : row - shift;
    const bool from_screen = i < height - shift;
    for (int column = left; column <= right; ++column) {
      FarPtr to = cell(page, row, column);
      if (from_screen) {
        FarPtr from = cell(page, source, column);
        memory_.write(to, memory_.read(from));
        memory_.write(to + 1, memory_.read(from + 1));
      } else {
        memory_.write(to, kBlank);
        memory_.write(to + 1, fill_attribute);
      }
    }
  }
}

CellValue VideoBios::read_char_attr(std::uint8_t page) const {
  const Cursor& c = cursor_[page & (kPages - 1)];
  FarPtr at = cell(page, c.row, c.column);
  return CellValue{memory_.read(at), memory_.read(at + 1)};
}

void VideoBios::write_char_attr(std::uint8_t page, std::uint8_t character, std::uint8_t attribute, int count) {
  const Cursor& c = cursor_[page & (kPages - 1)];
  FarPtr at = cell(page, c.row, c.column);
  for (int i = 0; i < count; ++i) {
    memory_.write(at + std::uint32_t(2 * i), character);
    memory_.write(at + std::uint32_t(2 * i + 1), attribute);
  }
}

void VideoBios::teletype(std::uint8_t character) {
  const std::uint8_t page = config_.page;
  Cursor c = cursor_[page];
  bool line_feed = false;
  switch (character) {
    case 0x07:
      return;
    case 0x08:
      if (c.column > 0) --c.column;
      break;
    case 0x0A:
      line_feed = true;
      break;
    case 0x0D:
      c.column = 0;
      break;
    default:
      memory_.write(cell(page, c.row, c.column), character);
      if (++c.column >= kColumns) {
        c.column = 0;
        line_feed = true;
      }
  }
  if (line_feed) {
    if (c.row >= kRows - 1) {
      c.row = kRows - 1;
      std::uint8_t fill = memory_.read(cell(page, c.row, std::min<int>(c.column, kColumns - 1)) + 1);
      scroll_up(1, fill, 0, 0, kRows - 1, kColumns - 1);
    } else {
      ++c.row;
    }
  }
  set_cursor(page, c.row, c.column);
}

VideoBios::Crtc* VideoBios::crtc_at(std::uint16_t port) {
  return const_cast<Crtc*>(static_cast<const VideoBios&>(*this).crtc_at(port));
}

const VideoBios::Crtc* VideoBios::crtc_at(std::uint16_t port) const {
  switch (port & ~1u) {
    case kMonoCrtcIndex:
      return config_.crtc_mono ? &mono_crtc_ : nullptr;
    case kColourCrtcIndex:
      return config_.crtc_colour ? &colour_crtc_ : nullptr;
    default:
      return nullptr;
  }
}

void VideoBios::crtc_out(std::uint16_t port, std::uint8_t value) {
  Crtc* crtc = crtc_at(port);
  if (!crtc) return;
  if ((port & 1) == 0) {
    crtc->index = value & (crtc->registers.size() - 1);
  } else {
    crtc->registers[crtc->index] = value;
  }
}

std::uint8_t VideoBios::crtc_in(std::uint16_t port) const {
  const Crtc* crtc = crtc_at(port);
  if (!crtc) return 0xFF;
  return (port & 1) == 0 ? crtc->index : crtc->registers[crtc->index];
}

std::uint16_t VideoBios::text_segment() const {
  return config_.mode == kMonoTextMode ? kMonoTextSegment : kColourTextSegment;
}

FarPtr VideoBios::active_page_start() const { return cell(config_.page, 0, 0); }

}  // namespace platform
