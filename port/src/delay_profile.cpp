#include "port/delay_profile.hpp"

namespace port {

DelayFactors DelayProfile::stored_factors() const {
  DelayFactors f = port::stored_factors(stored);
  if (first_factor_one) f[0] = 1;
  return f;
}

DelayProfile always_reading_delays() {
  return {.generation = Generation::AlwaysReads, .stored = FactorSet::Reference};
}

DelayProfile all_ones_delays() { return {.stored = FactorSet::AllOnes}; }

}  // namespace port
