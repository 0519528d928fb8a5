#pragma once
// The memory-card adaptor with a card in it. The adaptor has logic of its own, powered
// from the programmer's VCC switch: a 26-bit address counter (cleared while pin 30 is
// high, counting a byte address on each rising edge of pin 17), the data latches on
// pins 1-16, a comparator, the memory select on pins 37 and 38 (both low: common
// memory; 37 alone: attribute memory; both high: released), the read direction on pin
// 33 (low: the card's data reach pins 1-16), the phase on pins 19 and 23 (23 high and
// 19 low: the card's outputs are enabled) and the write strobe on pin 18 (the card
// takes the word on pins 1-16 when it rises). With pin 33 high and the outputs enabled,
// the comparator drives pin 21 high when the card's low byte differs from pins 1-8 and
// pin 22 when the high byte differs from pins 9-16. Pin 39 reads high while the card's
// write-protect switch is set, or no card is in (the card's switch grounds it). With pin 35 low and pin 28 high the adaptor shows its
// kind on pins 3 and 4 (both low: the memory-card adaptor).
//
// The card's VCC is the VHH switch of pin 31, its VPP the Vop switches of pins 26 and
// 27. The card is two byte-wide chips interleaved, the even bytes in the low chip and
// the odd bytes in the high chip, each taking the commands of its own half of the word;
// storage is sparse (pages of 4 KB made on the first write). The attribute memory is a
// byte at each even card address (8 bits on pins 1-8) with a write time of 5 ms, in
// which it reads back inverted.
//
// Kinds: sram; maskrom (a fixed pattern); eprom and otp (bits 1 to 0 under a strobe
// of at least the pulse width with VPP at 11.4 V or more); otppage (bytes latched with
// a low pulse of pin 19 while the attribute select is set, programmed together by the
// next strobe under VPP); pvflash (00h/FFh read, 40h program, C0h program verify, 20h
// 20h an erase pulse of 10 ms, A0h erase verify: the chip erases on its first pulse);
// embflash (pvflash and 50h embedded program of 10 us, 30h 30h embedded erase of the
// 256 KB card sector, 1 s, reading 00h while busy); srflash (FFh read array, 40h/10h
// program of 10 us, 20h D0h erase of the 128 KB card block, 300 ms, 70h read status,
// 50h clear status; status bit 7 ready, 5 erase error, 4 program error, 3 VPP low);
// 5vflash (AAh 55h A0h program of 10 us, AAh 55h 80h AAh 55h 10h chip erase of the 4 MB
// card chip, 1 s, F0h reset; data polling: bit 7 inverted while busy). Every flash
// command needs VPP at 11.4 V or more, except the 5 V flash's.
//
// DEVPROG_SIM_CHIP: card:KIND+FLAGS, or card:- (the adaptor without a
// card). Flags: size=BYTES and attr=BYTES (hex after 0x), wp (the write-protect switch
// set), pulse=MS (the card needs pulses of MS ms), stuck=ADDR.BIT (a byte's bit that
// never programs), slow=ADDR.BIT (a byte that needs three pulses, or a flash byte whose
// program takes 30 ms), noerase=ADDR (the block, sector or chip holding ADDR will not
// erase).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class CardTech : std::uint8_t { Sram, MaskRom, Eprom, OtpPage, PvFlash, EmbeddedFlash, StatusFlash, FiveVoltFlash };

struct MemoryCardType {
  CardTech tech = CardTech::Sram;
  std::uint32_t bytes = 0x20000;
  std::uint32_t attribute_bytes = 0;
  std::uint64_t pulse_ns = 50'000;  // the shortest program pulse that counts (eprom, otp)
  bool ic_adaptor = false;          // the IC-card adaptor: pins 3 and 4 not pulled low
};

struct MemoryCardFaults {
  bool absent = false, write_protected = false;
  std::vector<Cell> stuck, slow;  // row: byte address
  std::vector<std::uint32_t> no_erase;
};

// Sparse bytes, erased to FFh.
class SparseBytes {
 public:
  std::uint8_t get(std::uint32_t address) const;
  void set(std::uint32_t address, std::uint8_t value);
  void erase(std::uint32_t first, std::uint32_t count);  // back to FFh
  void fill_pattern(bool on) { pattern_ = on; }

 private:
  static constexpr std::uint32_t kPage = 4096;
  using Page = std::array<std::uint8_t, kPage>;
  std::unordered_map<std::uint32_t, std::unique_ptr<Page>> pages_;
  bool pattern_ = false;
  // The page the last read or write found (pages are never removed, and stay where they are).
  mutable std::uint32_t found_index_ = UINT32_MAX;
  mutable Page* found_ = nullptr;
};

class MemoryCard final : public ChipModel {
 public:
  MemoryCard(const MemoryCardType& type, MemoryCardFaults faults);

  void plugged(Socket& socket) override;
  void latch_changed(Socket& socket, std::uint8_t code) override;
  // The pins are seen only when the programmer reads them: the outputs go onto them then.
  void before_read(Socket& socket, int) override { drive_pins(socket, socket.now_ns()); }

  std::uint8_t byte(std::uint32_t address) const;       // the card's main memory
  std::uint8_t attribute(std::uint32_t index) const;    // the attribute byte
  void set_byte(std::uint32_t address, std::uint8_t value) { main_.set(address, value); }
  std::uint32_t counter() const { return counter_; }
  int erases() const { return erases_; }
  int strobes() const { return strobes_; }

  // The mask ROM's byte at an address.
  static std::uint8_t rom_byte(std::uint32_t address);

 private:
  struct Chip {
    int step = 0;          // command cycles seen (program setup, erase setup, unlock)
    bool status_mode = false, verify_mode = false;
    std::uint8_t status = 0x80;
    std::uint64_t busy_until = 0;
    bool erasing = false;
    std::uint8_t busy_data = 0;
    // A program or erase of `ns` from `now`, showing `shown` (or 00h, erasing) meanwhile.
    void busy_for(std::uint64_t now, std::uint64_t ns, bool erase, std::uint8_t shown) {
      busy_until = now + ns;
      erasing = erase;
      busy_data = shown;
    }
  };
  // The rare paths out of line: a transfer pays only for the edge it makes.
  [[gnu::noinline]] void supply_changed(Socket& socket);
  void take_supplies();
  [[gnu::noinline]] void check_rules(Socket& socket, std::uint64_t now);
  inline void logic_follows(std::uint64_t now);
  [[gnu::noinline]] void strobe_rose(std::uint64_t now, std::uint16_t bus);
  [[gnu::noinline]] void page_latch_rose(std::uint16_t bus);
  void write(std::uint64_t now, std::uint16_t word, std::uint64_t width_ns);
  void chip_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data, std::uint64_t width_ns, bool vpp);
  void pv_flash_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data, bool vpp);
  void status_flash_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data, bool vpp);
  void five_volt_flash_write(Chip& chip, int half, std::uint64_t now, std::uint8_t data);
  void program_byte(std::uint32_t address, std::uint8_t data);
  void erase_span(int half, std::uint32_t first, std::uint32_t bytes);
  void drive_pins(Socket& socket, std::uint64_t now) const;
  std::uint16_t output(std::uint64_t now) const;
  bool word_out() const;
  std::uint16_t card_word(std::uint64_t now) const;
  inline std::uint8_t chip_output(const Chip& chip, int half, std::uint64_t now) const;
  // The counter wraps at the card's end: a mask where the size is a power of two.
  std::uint32_t word_address() const {
    return span_mask_ ? counter_ & ~1u & span_mask_ : (counter_ & ~1u) % std::max<std::uint32_t>(type_.bytes, 2);
  }
  std::uint8_t stuck_bits(std::uint32_t address) const;
  int pulses_needed(std::uint32_t address) const;
  bool card_powered() const { return card_vcc_mv_ >= 4500 && card_vcc_mv_ <= 6750; }

  MemoryCardType type_;
  std::uint32_t span_mask_;  // the size less 1 where it is a power of two from 2 up, else 0
  MemoryCardFaults faults_;
  SparseBytes main_;
  std::vector<std::uint8_t> attribute_;
  std::unordered_map<std::uint32_t, int> pulses_;  // eprom bytes: good pulses seen
  std::vector<std::pair<std::uint32_t, std::uint8_t>> page_;  // otppage: latched bytes
  std::array<Chip, 2> chips_{};
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  // The levels last given to the rules: the checker acts only on a change of them.
  struct CheckedLevels {
    int card_vcc_mv, vpp_mv, logic_mv;
    bool operator==(const CheckedLevels&) const = default;
  };
  std::optional<CheckedLevels> checked_;
  std::optional<SocketLevels> levels_;
  // What the supplies give, taken again only when a supply latch moves.
  int logic_supply_mv_ = 0;  // the highest supply switched onto a logic pin
  int card_vcc_mv_ = 0, vpp_mv_ = 0;
  bool logic_powered_ = false;  // the adaptor's own supply in its window
  // The TTL levels the adaptor's logic last saw while powered: its edges are taken
  // against them (the clock, strobe and page latch idle high).
  std::uint64_t seen_ttl_;
  std::uint32_t counter_ = 0;
  std::uint64_t strobe_fell_ns_ = 0;
  std::uint64_t attribute_busy_until_ = 0;
  std::uint8_t attribute_busy_data_ = 0;
  int erases_ = 0, strobes_ = 0;
};

// The descriptions of a blank card of each kind: card:sram, card:eprom ...
std::vector<std::string> memory_card_models();

// The card a description names, or nothing with `error` saying why.
std::unique_ptr<MemoryCard> make_memory_card(std::string_view description, std::string& error);
std::unique_ptr<MemoryCard> make_memory_card(const MemoryCardType& type);

}  // namespace sim::chips
