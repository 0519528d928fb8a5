#pragma once
// The selected maker and type, with the type count and the remembered type of every maker.

#include <cstdint>
#include <span>
#include <vector>

namespace device {

struct Selection {
  std::int16_t mfgno = 0;
  std::int16_t typno = 0;
  std::vector<int> TypeCounter;            // types of each maker
  std::vector<std::int16_t> TypeCurrent;   // type last chosen for each maker
  // The program keeps one remembered type per maker (the current type is that of mfgno).
  bool remembers_type_per_maker = false;

  int maker_count() const { return int(TypeCounter.size()); }
  int type_count(int maker) const {
    return maker >= 0 && maker < maker_count() ? TypeCounter[std::size_t(maker)] : 0;
  }
  // Takes the type counts of the makers; every remembered type starts at 0.
  void set_type_counts(std::span<const int> counts) {
    TypeCounter.assign(counts.begin(), counts.end());
    TypeCurrent.assign(counts.size(), 0);
  }
  // Makes t the current type (and the remembered type of the current maker).
  void set_type(std::int16_t t) {
    typno = t;
    if (remembers_type_per_maker && mfgno >= 0 && mfgno < maker_count())
      TypeCurrent[std::size_t(mfgno)] = t;
  }
};

}  // namespace device
