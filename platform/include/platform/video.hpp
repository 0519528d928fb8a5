#pragma once
// The PC's text video hardware: the memory window A000:0000-BFFF:FFFF and the
// answers of the video BIOS (INT 10h) and the CRT controller ports of a virtual adapter.

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct FarPtr {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  constexpr std::uint32_t linear() const { return std::uint32_t(segment) * 16u + offset; }
  constexpr FarPtr operator+(std::uint32_t delta) const {
    std::uint32_t lin = linear() + delta;
    return FarPtr{segment, std::uint16_t(lin - std::uint32_t(segment) * 16u)};
  }
  friend constexpr bool operator==(const FarPtr&, const FarPtr&) = default;
};

inline constexpr std::uint16_t kPc98TextSegment = 0xA000;
inline constexpr std::uint16_t kMonoTextSegment = 0xB000;
inline constexpr std::uint16_t kColourTextSegment = 0xB800;
inline constexpr std::uint32_t kPc98AttributePlane = 0x2000;  // offset of the attribute plane
inline constexpr std::uint32_t kTextPageBytes = 0x1000;       // one 80x25 page, 2 bytes a cell
inline constexpr std::uint8_t kMonoTextMode = 7;  // the one mode at B000h
inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// Video memory from A0000h to BFFFFh. Accesses outside the window read FFh and are dropped.
class VideoMemory {
 public:
  static constexpr std::uint32_t kFirst = 0xA0000;
  static constexpr std::uint32_t kSize = 0x20000;

  std::uint8_t read(std::uint32_t linear) const {
    return contains(linear) ? bytes_[linear - kFirst] : 0xFF;
  }
  void write(std::uint32_t linear, std::uint8_t value) {
    if (contains(linear)) bytes_[linear - kFirst] = value;
  }
  std::uint8_t read(FarPtr p) const { return read(p.linear()); }
  void write(FarPtr p, std::uint8_t value) { write(p.linear(), value); }
  static constexpr bool contains(std::uint32_t linear) {
    return linear >= kFirst && linear < kFirst + kSize;
  }

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

// What the virtual display adapter answers. The presets cover the adapters the
// video detection tells apart.
struct VideoAdapterConfig {
  std::optional<std::uint8_t> display_combination;  // INT 10h AX=1A00h: BL when AL=1Ah
  std::optional<std::uint8_t> ega_switches;         // INT 10h AH=12h BL=10h: CL when BL changes
  bool crtc_colour = true;                          // a CRT controller at 3D4h/3D5h
  bool crtc_mono = false;                           // a CRT controller at 3B4h/3B5h
  std::uint8_t mode = 3;                            // INT 10h AH=0Fh: AL
  std::uint8_t page = 0;                            // INT 10h AH=0Fh: BH

  static VideoAdapterConfig vga_colour();
  static VideoAdapterConfig vga_mono();
  static VideoAdapterConfig ega_colour();
  static VideoAdapterConfig cga();
  static VideoAdapterConfig mda();
  static VideoAdapterConfig none();
};

struct CursorShape {
  std::uint8_t start = 6;  // bit 5 set hides the cursor
  std::uint8_t end = 7;
  bool hidden() const { return (start & 0x20) != 0; }
};

struct CellValue {
  std::uint8_t character = 0x20;
  std::uint8_t attribute = 0x07;
};

// The video BIOS services the programs call and the CRT controller ports the
// detection probes, over one VideoMemory. Construction blanks the mode's text pages
// (20h, attribute 07h), as the mode set at boot does.
class VideoBios {
 public:
  VideoBios(VideoMemory& memory, VideoAdapterConfig config);

  const VideoAdapterConfig& config() const { return config_; }

  // AH=0Fh
  std::uint8_t video_mode() const { return config_.mode; }
  std::uint8_t active_page() const { return config_.page; }
  // AH=00h: sets a text mode, page 0, clears the text memory and homes every cursor
  void set_mode(std::uint8_t mode);
  // AH=05h
  void select_page(std::uint8_t page);
  // AH=01h / AH=03h
  void set_cursor_shape(CursorShape shape) { shape_ = shape; }
  CursorShape cursor_shape() const { return shape_; }
  // AH=02h / AH=03h; row and column as the caller gave them (may lie off screen)
  void set_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column);
  std::uint8_t cursor_row(std::uint8_t page) const { return cursor_[page & 7].row; }
  std::uint8_t cursor_column(std::uint8_t page) const { return cursor_[page & 7].column; }
  // AH=06h (up) / AH=07h (down); lines 0 blanks the whole window
  void scroll_up(std::uint8_t lines, std::uint8_t fill_attribute, int top, int left, int bottom, int right);
  void scroll_down(std::uint8_t lines, std::uint8_t fill_attribute, int top, int left, int bottom, int right);
  // AH=08h / AH=09h at the cursor of the page; AH=09h runs on over count cells
  CellValue read_char_attr(std::uint8_t page) const;
  void write_char_attr(std::uint8_t page, std::uint8_t character, std::uint8_t attribute, int count);
  // AH=0Eh teletype output on the active page: CR, LF (scrolls at the last row),
  // backspace (stops at column 0), others written with the cell's attribute kept.
  // BEL does nothing here; the console rings it (Machine::stdout_write).
  void teletype(std::uint8_t character);
  // AX=1A00h; empty when the BIOS does not know the call
  std::optional<std::uint8_t> display_combination() const { return config_.display_combination; }
  // AH=12h BL=10h; empty when no EGA answers
  std::optional<std::uint8_t> ega_switches() const { return config_.ega_switches; }

  // CRT controller index (3B4h/3D4h) and data (3B5h/3D5h) ports. A controller that
  // is not configured ignores writes and reads FFh, as an empty bus does.
  void crtc_out(std::uint16_t port, std::uint8_t value);
  std::uint8_t crtc_in(std::uint16_t port) const;

  // Segment of the current mode's text memory and the active page's first cell.
  std::uint16_t text_segment() const;
  FarPtr active_page_start() const;

 private:
  struct Cursor { std::uint8_t row = 0, column = 0; };
  struct Crtc { std::uint8_t index = 0; std::array<std::uint8_t, 32> registers{}; };
  FarPtr cell(std::uint8_t page, int row, int column) const;
  Crtc* crtc_at(std::uint16_t port);
  const Crtc* crtc_at(std::uint16_t port) const;
  void scroll(bool up, std::uint8_t lines, std::uint8_t fill_attribute, int top, int left, int bottom, int right);
  void load_cursor_address();
  void blank_text_memory();

  VideoMemory& memory_;
  VideoAdapterConfig config_;
  CursorShape shape_{};
  std::array<Cursor, 8> cursor_{};
  Crtc colour_crtc_{}, mono_crtc_{};
};

}  // namespace platform
