#pragma once
// The 28F/29F flash types of flash-28f400: the maker list, the type rows, the block
// tables of their erase blocks and sector groups, the Vpp table, and the working state
// a selected row turns into (flash_type_setup).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace flash {

// One erase block or sector group. start and end are in device units (words on
// word-wide types); the sectors are start, then `second` as an absolute address (kind
// 4 rows of two sectors or fewer) or start + i x second.
struct BlockEntry {
  std::uint32_t start = 0, end = 0, second = 0;
  int sectors = 1;
  std::string label;  // the 18-character range part and the 9-character status field
};

enum class BlockUnit : std::uint8_t { Byte, Word };

struct BlockTable {
  BlockUnit unit = BlockUnit::Byte;
  std::vector<BlockEntry> rows;  // the whole-device row last
  bool marks_in_label = false;   // the 20-row tables: a mark character in the label's first place
};

// Tables 1 to 33, and the MX types' 34 (8 Mbit) and 35 (16 Mbit); nothing for another number.
const BlockTable* block_table(int number);

// The kind code: the command set, the bus wiring and the unlock steps of a type.
enum class FlashKind : int {
  BootBlock = 0,        // BOOT block unlocked through the reset pin during program and erase
  FlashFile = 1,        // the flash-file parts of the 28F008SA class
  Class28F016 = 2,      // the 28F016 class
  TwoDies = 3,          // 32 Mbit in two dies, the second from byte address 200000h
  JedecBoot = 4,        // JEDEC-set boot-sector parts: sector groups, ID read in both wirings
  BootBlockA18 = 5,     // the 28F800BV parts in the 28F400P socket: A18 from word address 40000h
  JedecUniform = 6,     // JEDEC-set uniform-sector parts
  FlashFileJumper = 8,  // the F28F008SA: its jumper must read set
};

// The adaptor wiring code.
enum class FlashPackage : int {
  ByteInWordSocket = -1,  // a byte-wide part in the word-wide 28F400P socket: byte-select line
  None = 0,               // the MX rows
  GlobalLock = 39,        // one lock over every block
  Tsop40 = 40,            // the 40-pin TSOP adaptors: jumper check
  Wiring44 = 44,          // 44, 45 and 56: no handling of their own
  Wiring45 = 45,
  ByteAddressed = 46,     // JEDEC-set parts addressed with A16-A23 on latch E1
  Wiring56 = 56,
};

inline constexpr int kJedecVpp = 7;  // vpp_index of the JEDEC command set

// How the MX types program: word by word or in pages; None on the other rows.
enum class ProgramMode : int { None = 0, Page = 47, Word = 48 };

struct FlashTypeEntry {
  std::string name;
  std::uint32_t size = 0;  // bytes
  std::uint16_t vcc_code = 128;
  int vpp_index = 2;
  FlashPackage package = FlashPackage::Wiring44;
  FlashKind kind = FlashKind::BootBlock;
  std::string adaptor;
  int width = 1;
  int table = 0;  // block table number
  ProgramMode program_mode = ProgramMode::None;
};

struct MakerEntry {
  std::string name;
  std::vector<FlashTypeEntry> types;  // by index in the maker's list
};

const std::vector<MakerEntry>& makers();

// vppda: the Vop code and the name of each Vpp index that has one; nothing for an index
// the table leaves empty.
struct VppEntry {
  std::uint16_t code;
  const char* name;
};
std::optional<VppEntry> vpp_entry(int vpp_index);

inline constexpr std::size_t kMarks = 65, kLockMarks = 13;

// The working state of the selected type.
struct FlashState {
  int maker = 0, type_index = 0;
  FlashTypeEntry type;
  const BlockTable* blocks = nullptr;
  std::vector<std::string> labels;  // writable copies of the block labels
  bool has_boot = false;
  std::uint32_t boot_start = 0, boot_end = 0;
  std::uint32_t split_address = 0;
  int bus_wiring = 1;
  bool wiring_pending = false;  // kind 4: the wiring is found at the first operation
  int protect_mode = -1, lockbit_mode = -1;
  bool many_blocks = false;
  bool check_id = true;
  bool low_boot_reset = false;  // the reset-pin steps of TB/PA28F800BV-B*
  std::array<std::uint8_t, kMarks> protect_marks{}, erase_marks{};
  std::array<std::uint8_t, kLockMarks> lock_marks{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::uint16_t vop_code = 0;

  int block_count() const { return blocks ? int(blocks->rows.size()) : 0; }
  bool jedec() const { return type.vpp_index == kJedecVpp; }
  bool word_wide() const { return type.width == 2; }
};

// Sector j of a block row (device units), `previous` the address of sector j - 1: from
// start by `second`, except on the kind 4 rows of the 28F/29F engine, where a row of
// two sectors or fewer holds the second sector's address in `second`.
std::uint32_t sector_address(const BlockEntry& row, const FlashTypeEntry& type, int j, std::uint32_t previous);

// What is wrong with a row's block table for it: the unit other than the row's width,
// blocks (the whole-device row left out) that do not begin at 0, overlap, hold a sector
// outside their range, or end elsewhere than the part's last unit; one line each.
std::vector<std::string> block_faults(const FlashTypeEntry& row, const BlockTable& table);

// What is wrong with a row: a Vpp index without a level, a block table that does not
// exist, a width other than 1 or 2, an odd size of a word-wide type, and the faults of
// its block table; one line each.
std::vector<std::string> row_faults(const FlashTypeEntry& row);

// The row of maker m, type t: nothing for a row outside the tables (stale settings).
const FlashTypeEntry* type_row(int maker, int type);

// flash_type_setup: the state of maker m, type t, or nothing (with `why`) for a row
// outside the tables or a Vpp index without a level. lock_marks carry over from `last`.
std::optional<FlashState> flash_type_setup(int maker, int type, const FlashState* last, std::string& why);

// The mark of a marked row in the labels of the 20-row tables (a space when unmarked).
inline constexpr char kMarkCharacter = char(251);

// Every label's status field rewritten from the marks (the block menus' forms).
enum class LabelForm : std::uint8_t { Erase, Protect, Lock };
void write_labels(FlashState& s, LabelForm form);
// The whole-device row's mark: 1 exactly when every other row is marked.
void derive_whole_mark(std::span<std::uint8_t> marks, int rows);

}  // namespace flash
