/*
 * Shows the service popups, the country list and a single country cell, each instantiated from its
 * resource under a spawned canvas. The fixture holds the selection and the cells reach it through
 * callbacks: a click stores the clicked code and refreshes the active cells, which then ask
 * whether their own code is the selected one. A cell that is recycled for another row therefore
 * carries no selection of its own.
 */
#include "game/screens/service_screens.h"

#include <gmock/gmock.h>

#include "game/register.h"
#include "game/screens/country_view.h"
#include "tests/support/ui_test.h"

using namespace platform;

namespace Vandrel::GameService {
namespace {

class ServiceScreensTest : public test::UiTest {
 protected:
  // Startup hooks run, but the loading scene is replaced by an empty one so that its objects do
  // not join the test.
  ServiceScreensTest() {
    game::RegisterGame();
    options.files["Scenes/LoadingScene.json"] = "{}";
    options.runStartupHooks = true;
  }

  template <class T>
  T& Show(const std::string& path) {
    const SceneObject& canvas = Spawn(R"({"template": "Screens/Widgets/RootCanvas"})");
    return Instantiate(*Resources::Load<T>(path), &canvas.GetTransform());
  }

  static const CountryCode& Table() { return *Resources::Load<CountryCode>("Countries/CountryCode"); }

  void Fill(CountryView& cell, int id) {
    cell.Init(
        {id},
        [this](CountryView& clicked) {
          selected = NameOf(clicked.Data()->code);
          ++clicks;
          // The cell that was selected before gets no click, so it loses its highlight only
          // through this refresh. The call needs a RecyclingList above the cell, which means a
          // cell shown on its own must not be clicked.
          clicked.GetComponentInParent<RecyclingList>()->RefreshActiveCellViews();
        },
        [this](const std::string& code) { return code == selected; },
        [](const std::string& code) { return &Table().Get(code); }, [this] { ++advances; });
  }

  std::string selected;
  int clicks = 0;
  int advances = 0;
};

TEST_F(ServiceScreensTest, OkRunsTheLatestCallbackOnceAndLeavesThePopupShown) {
  Spawn(R"({"template": "Templates/ConfigController"})");
  Spawn(R"({"template": "Templates/Feedback"})");
  for (const char* path : {"Screens/PopupNoInternet", "Screens/PopupNotification"}) {
    PopupWithOk& popup = Show<PopupWithOk>(path);
    std::string calls;
    popup.Ok([&] { calls += "first"; });
    // The later callback replaces the earlier one instead of joining it, so calls ends as "second"
    // alone.
    popup.Ok([&] { calls += "second"; });
    popup.Show();
    RunFor(1);
    Click("Ok");
    EXPECT_EQ(calls, "second") << path;
    EXPECT_TRUE(popup.IsActiveAndEnabled());
    // Removed at once, so that the Click in the next round cannot find this popup's button.
    DestroyImmediate(&popup.GetObject());
  }
}

TEST_F(ServiceScreensTest, TheTableHasEveryCountryInOrderAndFallsBackToTheFirst) {
  const auto& countries = Table().countryCodeDatas;
  ASSERT_EQ(countries.size(), 242u);
  for (int i = 0; i < std::ssize(countries); ++i) {
    // Each code's enum value equals its row, which is what lets a number serve as a lookup key.
    EXPECT_EQ(static_cast<int>(countries[i].code), i);
    EXPECT_TRUE(countries[i].icon && !countries[i].name.empty()) << i;
  }
  // A lookup takes an exact code or a row number, so "FR" and "72" both give France. Text that
  // matches no code, such as the lower-case "fr", falls back to row 0, while a number outside 0 to
  // 241 throws.
  const std::pair<const char*, const char*> cases[] = {
      {"FR", "France"}, {"72", "France"}, {"ZW", "Zimbabwe"}, {"fr", "Andorra"}, {"", "Andorra"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(Table().Get(code).name, name) << code;
  EXPECT_THROW(Table().Get("242"), IndexError);
  EXPECT_THROW(Table().Get("-1"), IndexError);
}

TEST_F(ServiceScreensTest, TheListRecyclesItsCellsAndTheHighlightFollowsTheSelection) {
  RecyclingList& list = Show<RecyclingList>("Screens/Widgets/CountryList");
  list.SetData(242, [this](CellView& cell, int index) { Fill(static_cast<CountryView&>(cell), index); });
  list.JumpToDataIndex(72);
  // The reference is to a pooled cell. It stands for France only while the list does not scroll
  // and refill it.
  const CountryView& france = static_cast<CountryView&>(*list.CellAt(72));
  EXPECT_EQ(france.CountryName()->GetText(), "France");
  EXPECT_LE(list.GetComponentsInChildren<CountryView>(true).size(), 9u);

  // The second tap comes 0.15 seconds after the first, before the highlight has finished growing.
  // It must start again from a small scale and drop the first run's ending, so two clicks lead to
  // one advance.
  for (int click = 0; click < 2; ++click) {
    Tap(PlaceOf(france.GetObject()));
    EXPECT_LT(france.selectedHightLight->GetTransform().LocalScale().x, 0.2f);
    RunFor(0.15);
  }
  RunFor(0.5);
  EXPECT_EQ(france.selectedHightLight->GetTransform().LocalScale(), Vector3::One());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(advances, 1);

  Tap(PlaceOf(list.CellAt(73)->GetObject()));
  EXPECT_EQ(selected, "GA");
  EXPECT_FALSE(france.selectedHightLight->IsActiveSelf());
}

TEST_F(ServiceScreensTest, ACellWithoutARecordSaysSoAndKeepsWhatItShowed) {
  CountryView& cell = Show<CountryView>("Screens/Widgets/CountryCell");
  Fill(cell, 72);
  // With no callbacks the cell cannot find a record for id 5. It has to get by without them, leave
  // Data empty and keep the old name on display.
  cell.Init({5}, nullptr, nullptr, nullptr, nullptr);
  cell.RefreshCellView();
  EXPECT_THAT(TakeLog(LogLevel::Message), testing::Contains("Can not get country code data with id = 5"));
  EXPECT_FALSE(cell.Data());
  EXPECT_EQ(cell.CountryName()->GetText(), "France");
}

}  // namespace
}  // namespace Vandrel::GameService
