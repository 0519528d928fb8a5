/*
 * Turns environment variables into a simulator configuration and checks that defaults are kept,
 * values applied and bad values refused. The tests hand sim_config_from_env a made-up environment
 * and a configuration to start from. The result carries both the configuration and an error text,
 * which names the variable and its value when a value is refused.
 */
#include "sim/config.hpp"

#include <gtest/gtest.h>

namespace {

using platform::environment_from;

TEST(SimConfigFromEnv, UnsetOrEmptyVariablesKeepTheDefaults) {
  sim::SimConfig defaults;
  // Set by the caller, so finding it in the result shows that the configuration passed in is the
  // starting point.
  defaults.base = 0x278;
  auto result = sim::sim_config_from_env(environment_from({{"DEVPROG_SIM_MODEL", ""}}), defaults);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.config.base, 0x278);
  EXPECT_EQ(result.config.model, sim::Model::Later);
  EXPECT_EQ(result.config.adaptor, 1);
  EXPECT_TRUE(result.config.present);
  EXPECT_TRUE(result.config.button.empty());
}

TEST(SimConfigFromEnv, EveryVariableIsApplied) {
  auto result = sim::sim_config_from_env(environment_from({{"DEVPROG_SIM_PROGRAMMER", "absent"},
                                                           {"DEVPROG_SIM_BASE", "0x378"},
                                                           {"DEVPROG_SIM_MODEL", "earlier"},
                                                           {"DEVPROG_SIM_ADAPTOR", "0x2A"},
                                                           {"DEVPROG_SIM_BUTTON", "10/4"},
                                                           {"DEVPROG_SIM_BREACH", "stop"},
                                                           {"DEVPROG_SIM_OVERCURRENT", "yes"}}),
                                         {});
  // Stops the test on a refusal, since the fields below would then tell nothing about how values
  // are applied.
  ASSERT_EQ(result.error, "");
  EXPECT_FALSE(result.config.present);
  EXPECT_EQ(result.config.base, 0x378);
  EXPECT_EQ(result.config.model, sim::Model::Earlier);
  // The 0x prefix makes this hexadecimal: 2Ah is 42, within the range 0 to 255.
  EXPECT_EQ(result.config.adaptor, 0x2A);
  EXPECT_EQ(result.config.button, (std::vector<sim::ButtonPress>{{10, 4}}));
  EXPECT_TRUE(result.config.stop_at_breach);
  EXPECT_TRUE(result.config.overcurrent);

  // No adaptor is an empty optional and not a number, so it cannot be mistaken for an identity
  // such as 0.
  EXPECT_EQ(sim::sim_config_from_env(environment_from({{"DEVPROG_SIM_ADAPTOR", "absent"}}), {}).config.adaptor,
            std::nullopt);
  // An address may also carry a trailing h in place of the 0x prefix.
  EXPECT_EQ(sim::sim_config_from_env(environment_from({{"DEVPROG_SIM_BASE", "2E0h"}}), {}).config.base, 0x2E0);
}

TEST(SimConfigFromEnv, UnusableValuesNameTheVariable) {
  struct Case {
    const char* name;
    const char* value;
    const char* message;
  };
  // 2G0 has a digit that is not hexadecimal, and 12345h does not fit in 16 bits. The button's
  // refusal puts the script parser's own message after the variable and value.
  for (const Case& c : {Case{"DEVPROG_SIM_PROGRAMMER", "yes", "DEVPROG_SIM_PROGRAMMER=yes: use present or absent"},
                        Case{"DEVPROG_SIM_BASE", "2G0", "DEVPROG_SIM_BASE=2G0: use a hexadecimal I/O address"},
                        Case{"DEVPROG_SIM_BASE", "12345", "DEVPROG_SIM_BASE=12345: use a hexadecimal"},
                        Case{"DEVPROG_SIM_MODEL", "tm300", "DEVPROG_SIM_MODEL=tm300: use earlier or later"},
                        Case{"DEVPROG_SIM_ADAPTOR", "256", "DEVPROG_SIM_ADAPTOR=256: use an identity 0 to 255"},
                        Case{"DEVPROG_SIM_BREACH", "halt", "DEVPROG_SIM_BREACH=halt: use record or stop"},
                        Case{"DEVPROG_SIM_OVERCURRENT", "1", "DEVPROG_SIM_OVERCURRENT=1: use no or yes"},
                        Case{"DEVPROG_SIM_BUTTON", "soon", "DEVPROG_SIM_BUTTON=soon: \"soon\" is not a press"}}) {
    auto result = sim::sim_config_from_env(environment_from({{c.name, c.value}}), {});
    // rfind from position 0 matches only at the start of the text, so a case may give just the
    // beginning of its message, as the one for 12345 does.
    EXPECT_EQ(result.error.rfind(c.message, 0), 0u) << result.error;
  }
}

}  // namespace
