#pragma once
// The operations an operation screen asks of a device module, their argument and the
// answers every module shares. Results are 0 for success and a small error code that
// the operation screen reports.

#include <cstdint>
#include <type_traits>
#include <variant>

namespace device {

enum class Op : std::uint8_t {
  Program,
  Read,
  Verify,
  Blank,
  Erase,
  Security,     // security fuse, lock bit, protect bit
  BlankFirst,   // blankop1: the first memory part alone
  BlankSecond,  // blankop2: the second memory part alone
  Scan,         // the scan test of the part before programming
  JumperCheck,  // the adaptor's jumper setting (-2: wrong)
  SizeRead,     // the memory size the part reports, in bytes
  DeviceCheck,  // the part's identification and size checked before an operation (0: go on)
  ZoneEnd,      // the end of the fuse data in the zone, from the device state
  ImageClear,   // the display-image area of the buffer to its erased value
  FixedFuses,   // the bits of the device image that are not fuses set again (after a buffer edit)
  ToWork,       // the buffer's fuse map into the work buffer
  FromWork,     // the work buffer's fuse map back into the buffer
  Uprom,        // the UPROM bits (DEI, DED) of an MCS-96 part
};

class SocketResults;

// The screen row of a gang step and the report that shows its per-socket results
// there (none: nothing is shown). A row below 0 asks for no per-socket lines.
struct SocketRow {
  int row = 0;
  SocketResults* results = nullptr;
  friend bool operator==(const SocketRow& a, const SocketRow& b) { return a.row == b.row; }
};
// The key that started the step ('Y', 'E', 'O'), upper case.
struct Key {
  std::uint16_t key = 0;
  friend bool operator==(const Key&, const Key&) = default;
};
// The supply level of a verify: 0 nominal, 1 high, 2 low.
struct Level {
  int level = 0;
  friend bool operator==(const Level&, const Level&) = default;
};
// The image a read fills: 1 the buffer, 2 the compare image.
struct Image {
  int image = 0;
  friend bool operator==(const Image&, const Image&) = default;
};
// Which of the part's bits an operation sets (lock bit 1, 2, or both).
struct Selector {
  int which = 0;
  friend bool operator==(const Selector&, const Selector&) = default;
};

// No argument, or one of the above.
using OpArgument = std::variant<std::monostate, SocketRow, Key, Level, Image, Selector>;

// The value an argument of kind T carries, or `otherwise` for another kind.
template <class T>
int argument_value(const OpArgument& argument, int otherwise) {
  if (const T* a = std::get_if<T>(&argument)) {
    if constexpr (std::is_same_v<T, SocketRow>) return a->row;
    if constexpr (std::is_same_v<T, Key>) return a->key;
    if constexpr (std::is_same_v<T, Level>) return a->level;
    if constexpr (std::is_same_v<T, Image>) return a->image;
    if constexpr (std::is_same_v<T, Selector>) return a->which;
  }
  return otherwise;
}

// The answer of a routine the module does not have.
inline constexpr int kNoOperation = -1;
// The answer of every operation of a program whose device module is not built: the part
// was never driven. Screens show kRefusedText for it. Outside every module's 16-bit results.
inline constexpr int kRefused = -0x10000;
inline constexpr const char* kRefusedText = "not available in this program";
// The answer of a read step when the part does not answer.
inline constexpr int kNoAnswer = 256;

}  // namespace device
