#pragma once
// The PC a program runs on: text video memory with its BIOS, keyboard, the DOS
// standard output stream and a front end that shows it all to the user.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/front_end.hpp"
#include "platform/keyboard.hpp"
#include "platform/video.hpp"

namespace platform {

enum class MachineKind { IbmPc, Pc98 };

// What the front end draws at one screen cell.
struct ScreenCell {
  std::uint8_t character = 0x20;
  std::uint8_t attribute = 0x07;
};

class Machine {
 public:
  explicit Machine(VideoAdapterConfig adapter = VideoAdapterConfig::vga_colour(),
                   MachineKind kind = MachineKind::IbmPc);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  MachineKind kind() const { return kind_; }
  void set_kind(MachineKind kind) { kind_ = kind; }

  VideoMemory& video_memory() { return memory_; }
  const VideoMemory& video_memory() const { return memory_; }
  VideoBios& video_bios() { return bios_; }
  const VideoBios& video_bios() const { return bios_; }
  Keyboard& keyboard() { return keyboard_; }

  // The front end draws the monochrome attribute set as plain, bold, reverse and blink.
  void set_monochrome(bool mono) { monochrome_ = mono; }
  bool monochrome() const { return monochrome_; }

  // DOS standard output: BEL rings, PC-98 escape sequences (ESC "[>1h", "[>5h", "[>5l",
  // "[r;cH") act on the PC-98 screen, other characters go out as BIOS teletype.
  void stdout_write(std::string_view text);
  void stdout_put(char c) { stdout_write(std::string_view(&c, 1)); }

  // What is on screen now: the active page of the current text mode, or the PC-98 planes.
  ScreenCell screen_cell(int row, int column) const;
  // Hardware cursor position (may lie off screen) and whether it shows.
  int cursor_row() const;
  int cursor_column() const;
  bool cursor_visible() const;
  bool pc98_function_line_hidden() const { return pc98_function_line_hidden_; }

  void attach(FrontEnd* front_end);
  FrontEnd* front_end() const { return front_end_; }
  // Lets the front end show the screen now (long operations call it between steps).
  void present() const;

 private:
  void pc98_escape(std::string_view sequence);

  MachineKind kind_;
  VideoMemory memory_;
  VideoBios bios_;
  Keyboard keyboard_;
  FrontEnd* front_end_ = nullptr;
  bool monochrome_ = false;
  int pc98_row_ = 0, pc98_column_ = 0;
  bool pc98_cursor_hidden_ = false;
  bool pc98_function_line_hidden_ = false;
  std::string escape_;  // PC-98 escape sequence being collected
};

}  // namespace platform
