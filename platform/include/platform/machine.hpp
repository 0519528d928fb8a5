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
  // The text pages start blank (20h, 07h; PC-98: 20h, 00h, attribute E1h).
  explicit Machine(VideoAdapterConfig adapter = VideoAdapterConfig::vga_colour(),
                   MachineKind kind = MachineKind::IbmPc);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  MachineKind kind() const { return kind_; }
  // Also sets the keyboard's extend code: 00h on the IBM PC, ESC on the PC-98.
  void set_kind(MachineKind kind);

  VideoMemory& video_memory() { return memory_; }
  const VideoMemory& video_memory() const { return memory_; }
  VideoBios& video_bios() { return bios_; }
  const VideoBios& video_bios() const { return bios_; }
  Keyboard& keyboard() { return keyboard_; }

  // The front end draws the monochrome attribute set as plain, bold, reverse and blink.
  void set_monochrome(bool mono) { monochrome_ = mono; }
  bool monochrome() const { return monochrome_; }

  // DOS standard output: BEL rings, PC-98 escape sequences (ESC "[>1h", "[>1l", "[>5h",
  // "[>5l", "[r;cH") act on the PC-98 screen and any other escape sequence is dropped
  // there; other characters go out as BIOS teletype on the IBM PC and into the PC-98
  // planes at the PC-98 cursor (attribute E1h).
  void stdout_write(std::string_view text);
  void stdout_put(char c) { stdout_write(std::string_view(&c, 1)); }

  // What is on screen now: the active page of the current text mode, or the PC-98 planes
  // (character plane at A000:0, attribute plane 2000h further). Outside 25x80: a blank.
  ScreenCell screen_cell(int row, int column) const;
  // Hardware cursor position (may lie off screen) and whether it shows (an off-screen
  // cursor does not).
  int cursor_row() const;
  int cursor_column() const;
  bool cursor_visible() const;
  bool pc98_function_line_hidden() const { return pc98_function_line_hidden_; }

  // Also makes the front end the keyboard's key source; nullptr detaches. Neither owns
  // the other: a front end must outlive the reads and presents the machine makes of it.
  void attach(FrontEnd* front_end);
  FrontEnd* front_end() const { return front_end_; }
  // Lets the front end show the screen now (long operations call it between steps).
  void present() const;
  // A wait meant for a person, in real time on every backend (FrontEnd::pause).
  void pause_ms(int ms) const;

 private:
  void pc98_escape(std::string_view sequence);
  void pc98_put(std::uint8_t c);
  void pc98_scroll();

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
