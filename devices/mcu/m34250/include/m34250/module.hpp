#pragma once
// The device module of m34250-mcu: the M34250E2's 2048 words of 9 bits, shifted in as a
// command byte, an 11-bit address and a 9-bit data field and read back through the shared
// data pin. The buffer keeps each word in four quarters: the low 4 bits (OR F0h) at a and
// again at a + 800h, the high 5 bits (OR E0h) at a + 1000h and again at a + 1800h.
// Program (up to 25 pulses of 0.2 ms, then (2k + 3) x 0.2 ms of over-program after k
// failed pulses), read, verify and blank check (1FFh); results 0, or 1 with resultadr (a
// for the low part, a + 1000h for the high part, or the address at ESC).

#include <cstdint>
#include <memory>

#include "mcu_eprom_family/engine_module.hpp"
#include "serial_frame/frame.hpp"

namespace m34250 {

inline constexpr std::uint32_t kWords = 0x800, kBufferSize = 0x2000;
inline constexpr std::uint32_t kHighQuarter = 0x1000, kCopy = 0x800;
inline constexpr std::uint16_t kBlank = 0x1FF;
inline constexpr int kTries = 25;

// The word at address a as the buffer's quarters give it (a below 800h, the buffer at
// least 2000h long).
std::uint16_t word_of(const console::Buffer& buffer, std::uint32_t a);
// The four quarter bytes of word w at address a.
void store_word(console::Buffer& buffer, std::uint32_t a, std::uint16_t w);

class M34250Module final : public mcu_eprom_family::EngineModule {
 public:
  explicit M34250Module(const mcu_eprom_family::ModuleInputs& in) : EngineModule(in), console_(in.console) {}
  // H: the HELP screen with the buffer's quarters.
  bool device_command(std::uint16_t key) override;

  int operate(device::Op op, const device::OpArgument& argument) override;
  // The display and compare read the buffer's quarters: byte a is the low part (OR F0h)
  // of word a mod 800h below 1000h, its high part (OR E0h) from there.
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop();
  int readop();
  int verifyop();
  int blankop();

  // Around the word reads of the display and compare screens.
  void power_up();
  void power_down();
  std::uint16_t read_word(std::uint32_t a);
  std::uint16_t prog_word(std::uint32_t a, std::uint16_t w);
  void overprog(std::uint32_t a, std::uint16_t w, int n);

 private:
  enum class Walk { Program, Read, Verify, Blank };
  serial_frame::Frame frame();
  void fields(std::uint8_t command, std::uint32_t a);
  void strobe(bool low);
  int walk(Walk kind);
  // The zone's word addresses inside the device and a buffer of the four quarters.
  bool zone_words(std::uint32_t& first, std::uint32_t& last);

  console::Console& console_;
  bool reading_ = false;
  int cached_ = -1;  // the word address last read for the byte reads
  std::uint16_t cached_word_ = 0;
};

mcu_eprom_family::McuTables tables();
std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace m34250
