/*
 * Checks that swapping two stored settings exchanges their values, under the type asked for.
 */
#include "framework/util/settings_swap.h"

#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using SettingsSwap = test::WorldTest;

TEST_F(SettingsSwap, ExchangesEntriesAndFillsInAnAbsentOne) {
  Settings::SetString("a", "knot");
  Settings::SetString("b", "loop");
  C::SwapPlayerPrefs<std::string>("a", "b");
  // The entries hold strings, so swapping them as bool leaves them alone.
  C::SwapPlayerPrefs<bool>("a", "b");
  EXPECT_EQ(Settings::GetString("a") + Settings::GetString("b"), "loopknot");

  Settings::SetInt("c", 3);
  C::SwapPlayerPrefs<int>("c", "d");
  // The fallback of -1 shows that c was written as 0, not merely left absent.
  EXPECT_EQ(Settings::GetInt("c", -1), 0);
  EXPECT_EQ(Settings::GetInt("d"), 3);
}

}  // namespace
}  // namespace Vandrel
