#pragma once
// The bipolar FPLS parts of pls105-fpls. Every link is reached by its product-term code
// on latch E4 and a column code on latch E0 (mode A: PLS104/105 and TIB82S105, codes by
// rule; mode B: PLUS105 and PLUS405, codes from the parts' tables), or, on the PLC415,
// by a select code, a group and a data bit. Each link marked blown gets up to ten
// pulses, each followed by a read-back; reads, verifies and blank checks sense every
// link in the same order.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/buffer.hpp"
#include "fuselink/engine.hpp"
#include "port/port.hpp"

namespace pls105 {

enum class Part : std::uint8_t { Pls105, Plus105, Plus405, Plc415, Tib82s105 };

// A type row's fuse map and levels.
struct FplsType {
  Part part;
  int and_width, or_width, terms;
  int clk2_count, initoe_count, pr_count, fcs_count;
  std::uint16_t vhh, vop;  // level codes
  int width() const { return and_width + or_width; }
  // The first fuse behind the array (the PLC415's last four rows are packed).
  std::uint32_t array_end() const {
    return std::uint32_t(width() * terms - (part == Part::Plc415 ? 136 : 0));
  }
  std::uint32_t fuses() const { return array_end() + std::uint32_t(clk2_count + initoe_count + pr_count + fcs_count); }
  bool mode_a() const { return part == Part::Pls105 || part == Part::Tib82s105; }
  bool has_security() const { return part == Part::Plus105 || part == Part::Plus405 || part == Part::Plc415; }
};

const FplsType& fpls_type(Part part);
// Every part's entry, by Part.
std::span<const FplsType> fpls_types();

// Result codes.
inline constexpr int kArrayLink = 1, kClk2Link = 2, kInitoeLink = 3, kPresetResetLink = 4, kFcsLink = 5;
inline constexpr int kAttempts = 10;
// The shortest strobe the pulses timed only by port writes are given.
inline constexpr std::uint64_t kStrobeFloorNs = 10'000;

// The PLUS column-code tables: the array's columns, then CLK2, PR(INIT)/OE, P/R,
// security and security-verify columns. Nothing past their ends.
std::optional<std::uint8_t> plus_column_code(Part part, int index);
// Mode A: the E0 code of a row's column (0 to 73).
std::optional<std::uint8_t> mode_a_column_code(int column);
// The PLC415 tables.
struct PlcAddress {
  std::uint8_t select = 0;  // plc_row_sel code, or the column code of an AND link
  bool column = false;      // select through plc_col_sel
  std::uint8_t group = 0, bit = 0;
};
// The address of fuse `fuse` of the PLC415 map, or the security link's for nothing.
std::optional<PlcAddress> plc_address(std::uint32_t fuse);

// The operations over the work image. Results: 0 or a result code with err_term and
// err_fuse.
class FplsLinks final : public fuselink::FuseAccess {
 public:
  FplsLinks(port::Port& port, console::Buffer& work, const FplsType& type);

  int progop();
  void readop();
  int verifyop();
  int blankop();
  // 0: the part is secured.
  int securityop();

  int err_term = 0, err_fuse = 0;
  long pulses_given() const { return pulses_; }
  std::span<const fuselink::FuseSite> order() const { return order_; }

  void address(const fuselink::FuseSite& site) override;
  bool senses_blown() override;
  void blow(int attempt) override;

 private:
  struct Address {
    std::uint8_t term = 0, column = 0;  // E4 and E0 codes, or the PLC415's
    std::uint8_t group = 0, bit = 0;
    bool plc_column = false;
    bool initoe = false;  // mode A's PR(INIT)/OE link
  };
  void build_order();
  void add(std::uint32_t fuse, int term, int line, int code, Address a);
  void frame_on(bool program);
  void frame_off(bool program);
  void setup();
  void power_on();
  void power_off();
  void pulse();
  bool read_out();
  void strobe(bool low);
  void blow_initoe();
  bool read_initoe();
  void program_fixed();
  void plc_vhh(bool on);
  void plc_select(const Address& a);
  void plc_pulse_bit(int bit);
  bool plc_read_bit(int bit);
  std::uint8_t plc_data_latch(int bit) const;
  std::uint8_t plc_data_mask(int bit) const;
  int fail(const fuselink::FuseSite& site);
  int compare(const console::Buffer* expected);

  port::Port& port_;
  console::Buffer& work_;
  const FplsType& type_;
  std::vector<fuselink::FuseSite> order_;
  std::vector<Address> addresses_;  // by the site's place in the order
  const Address* current_ = nullptr;
  std::optional<std::uint16_t> plc_select_, plc_group_;
  bool after_blow_ = false;
  long pulses_ = 0;
};

}  // namespace pls105
