#pragma once
// The class tables that mark the bits the parts do not store. The image is read in
// groups of 16 addresses; a table gives each group a class and the class a 16-entry
// mask whose 1 bits are not programmable (a read returns them undefined). Each table's
// size, the count of each class and its first groups are known; the sequences
// themselves are data supplied from outside (ClassSequences), with none built in, and
// an operation that needs the masks of a table without its sequence is refused.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace xc7200 {

enum class TableId : std::uint8_t { A, B, Xc7354, Xc7336, Xc7336A, Xc7372, Xc73108 };

using Mask = std::array<std::uint16_t, 16>;

struct ClassTable {
  TableId id;
  const char* name;  // as the tables are named: "A", "XC7336", ...
  std::uint32_t groups;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> counts;  // class, groups of that class
  std::vector<std::uint8_t> leading;                           // the first groups' classes
  std::vector<Mask> masks;                                     // by class
};

const ClassTable& class_table(TableId id);

// A sequence checked against its table: its size, the count of every class and its
// leading groups; the error names what differs (empty: it fits).
std::string check_sequence(const ClassTable& table, std::span<const std::uint8_t> sequence);

// The class sequences a run has: none as shipped; tests supply their own.
class ClassSequences {
 public:
  // Refused (the error returned) when the sequence does not fit its table.
  std::string supply(TableId id, std::vector<std::uint8_t> sequence);
  const std::vector<std::uint8_t>* find(TableId id) const;

 private:
  std::map<TableId, std::vector<std::uint8_t>> sequences_;
};

// The masks of one table over its sequence.
class ImageMasks {
 public:
  ImageMasks(const ClassTable& table, const std::vector<std::uint8_t>& sequence)
      : table_(&table), sequence_(&sequence) {}
  std::uint32_t groups() const { return table_->groups; }
  std::uint16_t mask(std::uint32_t address) const;

 private:
  const ClassTable* table_;
  const std::vector<std::uint8_t>* sequence_;
};

}  // namespace xc7200
