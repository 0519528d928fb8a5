#pragma once
// The bipolar fuse-link engine: every link of a map is addressed, skipped when the map
// keeps it intact (or, where the scheme senses first, when it already senses blown),
// and blown with pulses, each followed by a sense, until it senses blown or the
// attempt bound is reached; a link that never blows ends programming. A scheme may
// give one extra pulse after a link blew. There is no erase: a blown link stays blown.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/buffer.hpp"

namespace fuselink {

// A link's character in a fuse image, as JEDEC files have it.
inline constexpr std::uint8_t kBlown = '1', kIntact = '0';

// One link as a scheme reaches it.
struct FuseSite {
  std::uint32_t fuse = 0;  // its position in the fuse image
  int term = 0;            // product term (row)
  int line = 0;            // input line (column)
  int output = 0;          // the output whose data bit carries it, where the scheme has one
  int code = 1;            // the result a failure at this link gives (1: an array link)
  friend bool operator==(const FuseSite&, const FuseSite&) = default;
};

// The part's pins for one addressing scheme.
class FuseAccess {
 public:
  virtual ~FuseAccess() = default;
  virtual void address(const FuseSite& site) = 0;
  virtual bool senses_blown() = 0;
  // Attempt `attempt` (1 for the first) on the addressed link.
  virtual void blow(int attempt) = 0;
  // The pulse after the link sensed blown on attempt `attempt`.
  virtual void extra_pulse(int attempt) { (void)attempt; }
};

struct BlowPolicy {
  int attempts = 5;           // the bound
  bool sense_first = false;   // a link that already senses blown gets no pulse
  bool extra_pulse = false;
};

struct BlowResult {
  std::optional<FuseSite> failed;  // the link that did not blow
  long pulses = 0;                 // blow attempts given
  bool ok() const { return !failed; }
};

// The links of `order` that `image` marks blown, blown by the policy.
BlowResult blow_links(FuseAccess& access, std::span<const FuseSite> order, const console::Buffer& image,
                      const BlowPolicy& policy);
// Every link of `order` sensed into `image`.
void sense_links(FuseAccess& access, std::span<const FuseSite> order, console::Buffer& image);
// The first link of `order` that senses otherwise than `expected` marks it ('1' blown;
// nullptr: every link intact).
std::optional<FuseSite> first_mismatch(FuseAccess& access, std::span<const FuseSite> order,
                                       const console::Buffer* expected);
// The first of `count` positions where the two images differ.
std::optional<std::uint32_t> first_difference(const console::Buffer& a, const console::Buffer& b, std::uint32_t count);
// The first of `count` positions that does not hold `value`.
std::optional<std::uint32_t> first_not(const console::Buffer& image, std::uint32_t count, std::uint8_t value);
// Fuse i of `from` copied to `to` for i below count.
void copy_fuses(const console::Buffer& from, console::Buffer& to, std::uint32_t count);

}  // namespace fuselink
