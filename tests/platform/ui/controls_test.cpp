/*
 * Drives controls with simulated pointer, wheel, key and text input and checks the values and
 * events that come out. Show spawns a canvas holding one image that carries the control, and steps
 * once before handing the component back. No scaler is involved, so a unit is a pixel and the
 * control spans 170 to 370 across and 380 to 580 up. ListTest extends the fixture with a list of
 * 1000 rows.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/input_field.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/support/ui_test.h"

namespace platform {
namespace {

constexpr Vector2 kCentre{270, 480};
constexpr Vector2 kOutside{5, 5};

// One control of 200 x 200 pixels in the middle of the screen.
class ControlsTest : public test::UiTest {
 protected:
  template <class T>
  T& Show(const std::string& components, const std::string& children = "") {
    const SceneObject& canvas =
        Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasGroup": {}},
        "children": [{"name": "Control", "components": {"RectTransform": {"sizeDelta": [200, 200]}, "Image": {}, )" +
              components + R"(}, "children": [)" + children + "]}]}");
    Step();
    return *canvas.GetComponentInChildren<T>();
  }

  static DrawVertex FirstVertex() {
    DrawList list;
    list.Reset(Screen::Width(), Screen::Height());
    CanvasStack::Draw(list);
    return list.Vertices().front();
  }
};

TEST_F(ControlsTest, AButtonIsClickedByAPressAndALiftOverIt) {
  // The child image lies in the middle, so a press there lands on it and must find its way up to
  // the button.
  Button& button = Show<Button>(R"("Button": {})", R"({"components": {"RectTransform": {}, "Image": {}}})");
  int clicks = 0;
  button.onClick += [&] { ++clicks; };
  // Only the places of the press and the lift matter: leaving and coming back still clicks, while
  // sliding in from outside does not.
  const std::pair<std::vector<Vector2>, int> strokes[] = {
      {{kCentre}, 1},           {{kCentre, {360, 480}}, 1},
      {{kCentre, kOutside}, 0}, {{kCentre, kOutside, kCentre}, 1},
      {{kOutside, kCentre}, 0},
  };
  for (const auto& [points, expected] : strokes) {
    Press(points[0]);
    for (const Vector2 point : points) MoveTo(point);
    Lift();
    EXPECT_EQ(std::exchange(clicks, 0), expected) << testing::PrintToString(points);
  }

  Press(kCentre);
  Input::QueueCancelAll();
  Lift();
  button.SetInteractable(false);
  Click("Control");
  button.SetInteractable(true);
  button.GetComponentInParent<CanvasGroup>()->interactable = false;
  Click("Control");
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AHandlerMayThrowOrDestroyItsButton) {
  const Ref<Button> button = Show<Button>(R"("Button": {})");
  // Destroying the button also ends the event whose handler is running, so the caller must cope
  // with that even when the handler throws. The second tap finds no button, hence a single error.
  button->onClick += [&] {
    DestroyImmediate(&button->GetObject());
    throw InvalidOperationError("boom");
  };
  Tap(kCentre);
  Tap(kCentre);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(ControlsTest, AButtonDipsAndFadesWithoutLosingGround) {
  Button& button = Show<Button>(R"("Button": {})");
  // One pixel inside the left edge. The button is drawn at 0.94 of its size about its middle,
  // which puts that edge at 270 - 94 = 176, past the finger, while the transform stays as it was.
  Press({171, 480});
  RunFor(1);
  EXPECT_FLOAT_EQ(FirstVertex().x, 176);
  EXPECT_TRUE(button.IsPressed()) << "the finger is outside the drawn button by now";
  EXPECT_EQ(button.GetTransform().LocalScale(), Vector3::One());
  Lift();
  RunFor(1);
  EXPECT_EQ(FirstVertex().x, 170);
  button.SetInteractable(false);
  RunFor(1);
  EXPECT_LT(FirstVertex().color.a, 128);
}

TEST_F(ControlsTest, AToggleReportsChangesAndShowsItsMark) {
  Toggle& toggle = Show<Toggle>(R"("Toggle": {"graphic": "@Mark"})",
                                R"({"name": "Mark", "components": {"RectTransform": {}, "Image": {}}})");
  std::vector<bool> changes;
  toggle.onValueChanged += [&](bool on) { changes.push_back(on); };
  EXPECT_FALSE(toggle.graphic->IsEnabled());
  Click("Control");
  EXPECT_TRUE(toggle.graphic->IsEnabled());
  toggle.SetIsOn(true);
  Click("Control");
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(ControlsTest, AnInputFieldTakesWhatItAcceptsWhileItHasTheKeyboard) {
  InputField& field =
      Show<InputField>(R"("InputField": {"textComponent": "@Text", "characterLimit": 4})",
                       R"({"name": "Text", "components": {"RectTransform": {}, "Text": {}}})");
  // The limit counts characters, not bytes, so the four-byte emoji still fits as the fourth.
  // Backspace removes a whole character and does nothing at the start. In the last case 5 and 6
  // are refused at the limit, and the backspace then turns 1234 into 123.
  const std::tuple<ContentType, const char*, const char*> cases[] = {
      {ContentType::Standard, "aé€😀z", "aé€😀"},
      {ContentType::Standard, "\baé\b\tb", "ab"},
      {ContentType::IntegerNumber, "-1-x.2é", "-12"},
      {ContentType::IntegerNumber, "123456\b", "123"},
  };
  Click("Control");
  for (const auto& [type, typed, expected] : cases) {
    field.contentType = type;
    field.SetText("");
    Input::QueueText(typed);
    Step();
    EXPECT_EQ(field.GetText(), expected);
    EXPECT_EQ(field.textComponent->GetText(), expected);
  }

  // The field still holds 123, one short of its limit, so a 4 that got through would be seen.
  // Disabling the field must come last, because nothing enables it again.
  const Action<> waysOut[] = {[&] { Tap(kOutside); }, [] { Input::QueueKey(Key::Enter); },
                              [] { Input::QueueKey(Key::Back); }, [&] { field.SetEnabled(false); }};
  for (const Action<>& leave : waysOut) {
    Click("Control");
    EXPECT_TRUE(Input::TextEntryActive());
    leave();
    Step();
    Input::QueueText("4");
    Step();
    EXPECT_FALSE(Input::TextEntryActive() || field.textComponent->showsCaret);
    EXPECT_EQ(field.GetText(), "123");
  }
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Slider& slider =
      Show<Slider>(R"("Slider": {"minValue": 10, "maxValue": 20, "value": 10, "fillRect": "@Fill"})",
                   R"({"name": "Fill", "components": {"RectTransform": {"sizeDelta": [0, 9]}}})");
  Press({220, 480});
  // (220 - 170) / 200 is a quarter, which gives 10 + 0.25 * 10 for the value and 0.25 * 200 for
  // the fill.
  EXPECT_FLOAT_EQ(slider.GetValue(), 12.5f);
  EXPECT_FLOAT_EQ(slider.fillRect->GetRect().width, 50);
  MoveTo({530, 100});
  EXPECT_EQ(slider.GetValue(), 20);
}

class ListTest : public ControlsTest {
 protected:
  void SetUp() override {
    options.files["Cell.json"] =
        R"({"components": {"RectTransform": {}, "Image": {}, "Button": {}, "CellView": {}}})";
    ControlsTest::SetUp();
    list = Show<RecyclingList>(
        R"("RectClip": {}, "ScrollView": {"content": "@Content"}, "RecyclingList": {"cellTemplate": "Cell", "cellSize": 50})",
        R"({"name": "Content", "components": {"RectTransform": {}}})");
    view = list->GetComponent<ScrollView>();
    list->SetData(1000, [this](CellView& cell, int index) {
      cell.SetName("Row" + std::to_string(index));
      // Cells are reused for other rows; without this a click would also report the rows that the
      // cell showed before.
      cell.GetComponent<Button>()->onClick.Clear();
      cell.GetComponent<Button>()->onClick += [this, index] { clicked.push_back(index); };
    });
  }

  Ref<RecyclingList> list;
  Ref<ScrollView> view;
  std::vector<int> clicked;
};

TEST_F(ListTest, ADragScrollsInsteadOfClickingAndAFlickGlidesOn) {
  Click("Row1");
  Press(kCentre);
  for (const float y : {500, 520, 540}) MoveTo({270, y});
  // The finger went from 480 to 540. Row 2 starts with its middle at 580 - 2 * 50 - 25 = 455 and
  // moves up with it to 515.
  EXPECT_FLOAT_EQ(view->Offset().y, 60);
  EXPECT_FLOAT_EQ(PlaceOf(Control("Row2")).y, 515);
  Lift();
  RunFor(4);
  const float rest = view->Offset().y;
  EXPECT_GT(rest, 150);
  RunFor(1);
  EXPECT_EQ(view->Offset().y, rest);
  EXPECT_THAT(clicked, testing::ElementsAre(1));
}

TEST_F(ListTest, ItSpringsBackFromBeyondItsEnd) {
  Press(kCentre);
  MoveTo({270, 280});
  // Pulled down 200 pixels from the very top of the list, the content resists and follows by less
  // than half.
  EXPECT_THAT(view->Offset().y, testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
  Lift();
  RunFor(2);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-6);
}

TEST_F(ListTest, ItHoldsOnlyTheCellsInView) {
  Input::QueueHover(kCentre);
  for (int notch = 0; notch < 20; ++notch) {
    Input::QueueWheel({0, -1});
    Step();
  }
  // Row 63 ends 64 * 50 = 3200 pixels down the content, so the scroll has reached that but not yet
  // 3250, where row 64 ends.
  EXPECT_TRUE(list->CellAt(64) && !list->CellAt(63));
  list->JumpToDataIndex(5000);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 1e-6);
  Click("Row999");
  EXPECT_THAT(clicked, testing::ElementsAre(999));
  // A view of 200 pixels shows four whole rows of 50, or parts of five.
  EXPECT_LE(view->content->ChildCount(), 5);
  list->SetData(2, nullptr);
  EXPECT_EQ(view->GetComponentsInChildren<CellView>().size(), 2u);
}

}  // namespace
}  // namespace platform
