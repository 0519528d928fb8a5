#pragma once
// A rig that drives a simulated part holds one of these after its programmer: when the
// rig ends, any breach of a part's electrical rules still in the programmer's log fails
// the test, naming each. A test that makes a breach on purpose takes it from the log
// (programmer.breaches().take()) and checks it.

#include <gtest/gtest.h>

#include "sim/programmer.hpp"

namespace breach_check {

struct BreachCheck {
  explicit BreachCheck(const sim::SimulatedProgrammer& p) : programmer(p) {}
  BreachCheck(const BreachCheck&) = delete;
  BreachCheck& operator=(const BreachCheck&) = delete;
  ~BreachCheck() {
    if (!programmer.breaches().empty())
      ADD_FAILURE() << "the simulated parts' electrical rules were broken:\n" << programmer.breaches().report();
  }
  const sim::SimulatedProgrammer& programmer;
};

}  // namespace breach_check
