#pragma once
// What the flash programs' shared screens ask of a flash engine, whichever adaptor it
// drives: the zone walk by mode key, program, read, verify, blank check, compare,
// display, erase of every or the marked blocks, the ID read, and the checks a screen
// runs first. Results: 0 done, 1 failed or stopped (fail_address says where), -2 from
// the checks, device::kRefused for a type the tables do not hold.

#include <cstdint>
#include <functional>
#include <optional>

namespace flash {

struct FlashZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0, devend = 0;
};

// One entry of the compare list: a differing byte of the device and of the buffer.
struct Difference {
  std::uint32_t device_address;
  std::uint8_t device_byte;
  std::uint32_t buffer_offset;
  std::uint8_t buffer_byte;
};

inline constexpr int kCheckFailed = -2;

// The buffer walk of a mode key: the first offset from bufstart and the step per cell,
// for a part `width` bytes wide. Y and U the whole zone, E the even half, O the odd
// half of a bus twice as wide; nothing for another key.
struct Walk {
  std::uint32_t first, step;
};
std::optional<Walk> walk_of(int width, char mode);

class FlashOperations {
 public:
  virtual ~FlashOperations() = default;

  virtual int progop(char mode) = 0;
  virtual int readop(char mode) = 0;
  virtual int verifyop(char mode) = 0;
  virtual int blankop() = 0;
  // Each difference goes to `listed` (false ends the list); 1 when one was listed.
  virtual int compareop(char mode, const std::function<bool(const Difference&)>& listed) = 0;
  // The zone's device cells in order (bytes, or words low byte first), for the dump;
  // `shown` false ends it.
  virtual void dspmasop(const std::function<bool(std::uint32_t address, std::uint16_t cell)>& shown) = 0;
  virtual int eraseop(bool all) = 0;
  // The ID read and its check (the codes stay readable through id_maker, id_device).
  virtual int id_check() = 0;
  // The checks a screen runs before an operation (the jumper too when asked).
  virtual int checks(bool with_jumper) = 0;
  virtual int jumper_check() = 0;

  virtual std::uint32_t fail_address() const = 0;
  virtual std::uint16_t id_maker() const = 0;
  virtual std::uint16_t id_device() const = 0;

  // Set when the last adaptor check found a wrong adaptor: every operation returns 1.
  bool wrong_adaptor = false;
};

}  // namespace flash
