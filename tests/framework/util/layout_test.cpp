/*
 * Checks the helpers that measure and place interface elements and the ones that attach pointer
 * listeners. Each test starts from one card on a screen of fixed size, and most expectations
 * compare its rectangle with the known place. World coordinates count y upwards, so a larger y is
 * higher on the screen.
 */
#include "framework/util/rect_transforms.h"
#include "framework/util/ui_helpers.h"
#include "tests/support/math_matchers.h"
#include "tests/support/ui_test.h"

namespace Vandrel {
namespace {

using namespace platform;

// A picture 100 by 50, a little off the middle of a screen of 500 by 1000.
class LayoutTest : public test::UiTest {
 protected:
  void SetUp() override {
    options.width = 500;
    options.height = 1000;
    UiTest::SetUp();
    Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [
      {"name": "Card", "components": {"RectTransform": {}, "Image": {}, "EventTrigger": {}}}]})");
    // Empty axes are left alone, so x stays centred and the width stays 100. The centre lies at
    // (250, 500 + 125), which puts the lower left corner at (200, 600).
    card = C::SetSizeDelta(C::SetAnchoredPosition(C::rectTransform(&Control("Card")), {}, 125), {}, 50);
  }

  RectTransform* card;
  const Rect place{200, 600, 100, 50};
};

TEST_F(LayoutTest, AnElementIsFoundInTheWorldAndOnTheScreen) {
  EXPECT_EQ(C::WorldRect(card), place);
  EXPECT_EQ(Rect::FromMinMax({C::MinCornerX(card), C::MinCornerY(card)},
                             {C::MaxCornerX(card), C::MaxCornerY(card)}),
            place);
  EXPECT_EQ(C::ToScreenRect(card, true), place);
  // Without the flag y is counted from the top: 1000 - 600 - 50 = 350.
  EXPECT_EQ(C::ToScreenRect(card), Rect(200, 350, 100, 50));
  EXPECT_EQ(C::rectTransform(&SceneObject::Create("Plain")), nullptr);
}

TEST_F(LayoutTest, NewAnchorsAndPivotsLeaveItInPlace) {
  C::SetPivot(card, {0, 0});
  EXPECT_EQ(C::GetWorldRect(card), place);
  C::SelfFilling(card);
  // The anchors move to the card's own corners as fractions of the screen: 200 / 500 and 600 /
  // 1000.
  EXPECT_THAT(card->AnchorMin(), test::Near(Vector2(0.4f, 0.6f)));
  C::SetPivot(card, {1, 1});
  // Corner 0 is the lowest and corner 2 the highest; the tolerance covers rounding through the
  // fractional anchors.
  EXPECT_THAT(C::GetCorners(card)[0], test::Near(Vector3(place.Min()), 1e-3f));
  EXPECT_THAT(C::GetCorners(card)[2], test::Near(Vector3(place.Max()), 1e-3f));
}

TEST_F(LayoutTest, PivotPresetsSetTheirPivotAndInsetsTheEdgeTheyName) {
  // TopPivot stands for pivot y 0, on the edge of smallest y, whereas SetTop below moves the edge
  // of largest y.
  C::TopPivot(card);
  EXPECT_EQ(card->Pivot(), Vector2(0.5f, 0));
  EXPECT_EQ(card->Position().y, C::MinCornerY(card));
  C::BottomPivot(card);
  EXPECT_EQ(card->Pivot(), Vector2(0.5f, 1));
  EXPECT_EQ(card->Position().y, C::MaxCornerY(card));

  C::FullScreen(card);
  C::SetLeft(card, 10);
  C::SetRight(card, 20);
  C::SetTop(card, 30);
  C::SetBottom(card, 40);
  RectTransform& twin = Add<RectTransform>("Twin", card->Parent());
  C::Copy(&twin, card);
  // The insets leave 500 - 10 - 20 = 470 by 1000 - 30 - 40 = 930, and the twin matches because it
  // has the same parent.
  EXPECT_EQ(C::GetWorldRect(&twin), Rect(10, 40, 470, 930));
}

TEST_F(LayoutTest, TouchingIsNotOverlappingAndMirroredOnesNeedLeave) {
  RectTransform* other = &Instantiate(*card, card->Parent());
  // Both are 100 wide, so an offset of 100 makes the edges touch and 99 makes them overlap by one.
  EXPECT_FALSE(C::Overlaps(card, C::SetAnchoredPosition(other, 100)));
  EXPECT_TRUE(C::Overlaps(card, C::SetAnchoredPosition(other, 99)));
  // The negative scale mirrors the element, and such a rectangle overlaps only if the third
  // argument allows it.
  other->SetLocalScale({-1, 1, 1});
  EXPECT_FALSE(C::Overlaps(card, other));
  EXPECT_TRUE(C::Overlaps(card, other, true));
}

TEST_F(LayoutTest, ListenersOfOnePointerEventShareAnEntry) {
  const Ref<EventTrigger> trigger = card->GetComponent<EventTrigger>();
  std::string heard;
  const auto say = [&](char letter) -> C::PointerCallback {
    return [&heard, letter](const PointerEvent&) { heard += letter; };
  };
  // Kept in a variable because removal has to be given the same callback that was added.
  const C::PointerCallback first = say('1');
  C::AddListener(trigger, PointerEventType::Click, first);
  C::AddListener(trigger, PointerEventType::Click, say('2'));
  C::AddListener(trigger, PointerEventType::Down, say('d'));
  // Nothing listens for Up, so this must neither fail nor create an entry.
  C::RemoveListener(trigger, PointerEventType::Up, first);
  Click("Card");
  C::RemoveListener(trigger, PointerEventType::Click, first);
  Click("Card");
  // A click sends Down before Click, and listeners run in the order they were added. Taking out
  // the first leaves the Click entry in place with its second listener.
  EXPECT_EQ(heard, "d12d2");
  EXPECT_EQ(trigger->entries.size(), 2u);
}

}  // namespace
}  // namespace Vandrel
