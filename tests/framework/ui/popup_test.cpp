/*
 * Shows, closes and releases popups and checks the stack, the dimming, the events and the motions.
 * Popup::Show() finds the template by the name of the type and hands the popup to a callback; a
 * closed popup is only hidden and comes back later as the same object. Motions take time, so the
 * helpers let half a second pass before a test looks. Absent has no template, which makes it the
 * failing case.
 */
#include "framework/ui/popup_helper.h"
#include "framework/ui/ui_popup.h"
#include "platform/input/input.h"
#include "tests/framework/ui/framework_ui_test.h"

using namespace platform;

namespace Vandrel::UI {
namespace {

using test::Near;
using testing::ElementsAre;

template <class Self>
struct TestPopup : UIPopup {
  static void Describe(TypeBuilder<Self>& type) { type.template Base<UIPopup>(); }
};
struct Lower : TestPopup<Lower> {};
struct Upper : TestPopup<Upper> {};
struct Absent : TestPopup<Absent> {};

class PopupTest : public FrameworkUiTest {
 protected:
  PopupTest() {
    Register<Lower, Upper>();
    options.files["Popup/Frame.json"] = R"({"active": false,
      "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}},
      "children": [
        {"name": "Background", "components": {"RectTransform": {"sizeDelta": [540, 960]}, "Image": {}, "CanvasGroup": {}}},
        {"name": "Container", "components": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {}, "CanvasGroup": {}},
         "children": [{"name": "Close", "components": {"RectTransform": {}, "Image": {}, "Button": {}}}]}]})";
    options.files["Popup/Lower.json"] =
        R"({"template": "Popup/Frame", "components": {"Lower": {"closeButtons": ["@Close"], "closeByBackButton": true}}})";
    options.files["Popup/Upper.json"] =
        R"({"template": "Popup/Frame", "components": {"Upper": {"closeByClickBackground": true}}})";
  }

  void SetUp() override {
    FrameworkUiTest::SetUp();
    Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "PopupRootHolder": {}}})");
  }

  template <class T>
  Ref<T> Show() {
    // Stays empty when the show is refused, because the callback is not called then. Settle() must
    // come before the return, as the callback writes to this local.
    Ref<T> shown;
    Popup::Show<T>([&](T& popup) { shown = popup; });
    Settle();
    return shown;
  }

  void Settle() { RunFor(0.5); }

  void PressBack() {
    Input::QueueKey(Key::Back);
    Settle();
  }

  // Close() on an empty stack gives exactly this warning, while a popup left over would be closed
  // without it. The first check also uses up earlier warnings, so the second sees only its own.
  void ExpectEmptyStack() {
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());
    Popup::Close();
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("[Popup] stack holder popup is empty, you can not close"));
  }
};

TEST_F(PopupTest, PopupsStackAndOnlyTheTopOneDims) {
  const auto lower = Show<Lower>();
  const auto upper = Show<Upper>();
  EXPECT_EQ(lower->GetCanvas()->SortingOrder(), 10);
  EXPECT_EQ(upper->GetCanvas()->SortingOrder(), 20);
  EXPECT_EQ(lower->BackgroundCanvasGroup()->Alpha(), 0);
  TakeLog(LogLevel::Message);
  EXPECT_FALSE(Show<Upper>());
  EXPECT_THAT(TakeLog(LogLevel::Message), ElementsAre("[Popup] you trying show popup is already displayed!"));

  // Misses the 300 by 300 container and hits the background, which closes Upper.
  Tap({10, 10});
  Settle();
  EXPECT_FALSE(upper->Active() || upper->GetObject().IsActiveSelf());
  EXPECT_EQ(lower->BackgroundCanvasGroup()->Alpha(), 1);

  EXPECT_EQ(Show<Upper>().Get(), upper.Get());
  Popup::CloseAll();
  Popup::CloseAll();
  Settle();
  EXPECT_FALSE(lower->Active() || upper->Active());
  ExpectEmptyStack();
  EXPECT_EQ(Show<Lower>()->BackgroundCanvasGroup()->Alpha(), 1);
}

TEST_F(PopupTest, AMissingTemplateIsAnError) {
  EXPECT_FALSE(Show<Absent>());
  EXPECT_THAT(TakeErrors(),
              ElementsAre("[Popup] Can not find popup in resource in sub folder Popup with key 'Absent'"));
  ExpectEmptyStack();
}

TEST_F(PopupTest, ACloseButtonWorksOnceThePopupHasArrivedAndTheEventsComeInOrder) {
  Popup::Show<Lower>([&](Lower& popup) {
    Trace(popup.onBeforeShow, "show ");
    Trace(popup.onAfterShow, "shown ");
    Trace(popup.onBeforeClose, "close ");
    Trace(popup.onAfterClose, "closed ");
  });
  RunFor(0.1);
  Click("Close");
  Settle();
  // The click at 0.1 s came during the arrival and was lost. onAfterShow is not raised on arrival
  // but once closing has begun, hence "close" before "shown" below.
  EXPECT_EQ(TakeTrace(), "show ");
  Click("Close");
  Step();
  EXPECT_EQ(TakeTrace(), "close shown ");
  // The listeners are taken off again, or showing the reused popup would add to them.
  EXPECT_EQ(Control("Close").GetComponent<Button>()->onClick.Count(), 0);
  Settle();
  EXPECT_EQ(TakeTrace(), "closed ");
}

TEST_F(PopupTest, TheBackKeyClosesExactlyThePopupsThatHeedIt) {
  for (const bool upperHeeds : {true, false}) {
    const auto lower = Show<Lower>();
    Ref<Upper> upper;
    // One key press reaches both popups. Where Upper does not heed it, Lower closes from beneath.
    // That pass has to come last, since it leaves Upper open and a further show would be refused.
    Popup::Show<Upper>([&](Upper& popup) { (upper = popup)->closeByBackButton = upperHeeds; });
    PressBack();
    EXPECT_FALSE(lower->Active());
    EXPECT_EQ(upper->Active(), !upperHeeds);
  }
}

TEST_F(PopupTest, APopupClosedFromOutsideLeavesTheOthersAlone) {
  const auto upper = Show<Upper>();
  Show<Lower>();
  Popup::Close();
  Settle();
  // Lower was closed by code, so its wait for the back key must have ended too; otherwise this
  // press could close a second time and take Upper.
  PressBack();
  EXPECT_TRUE(upper->Active());
  EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(PopupTest, ShowingAPopupThatIsHidingCancelsTheHide) {
  const auto popup = Show<Lower>();
  Trace(popup->onAfterClose, "closed");
  Popup::Close();
  RunFor(0.1);
  Show<Lower>();
  EXPECT_TRUE(popup->Active() && popup->ContainerTransform()->GetObject().IsActiveInHierarchy());
  // The hide was cut short, so onAfterClose is not raised until the real close below.
  EXPECT_EQ(TakeTrace(), "");
  Click("Close");
  Settle();
  EXPECT_EQ(TakeTrace(), "closed");
  ExpectEmptyStack();
}

TEST_F(PopupTest, ReleaseDestroysThePopupAndTakesItOffTheStack) {
  const auto lower = Show<Lower>();
  const auto upper = Show<Upper>();
  Popup::Release<Upper>();
  EXPECT_EQ(lower->BackgroundCanvasGroup()->Alpha(), 1);
  Popup::Close();
  Settle();
  EXPECT_FALSE(upper || lower->Active());
  // Order 10 is the lowest place, so neither Upper's old entry nor Lower is left on the stack.
  EXPECT_EQ(Show<Upper>()->GetCanvas()->SortingOrder(), 10);
}

TEST_F(PopupTest, EachMotionRunsBetweenItsValues) {
  const auto popup = Show<Lower>();
  RectTransform& container = *popup->ContainerTransform();
  popup->positionFromDisplay = {0, -400};
  popup->positionToDisplay = {0, 40};
  popup->positionToHide = {300, 0};
  popup->endValueDisplay = {2, 2};
  popup->endValueHide = {0.5f, 0.5f};
  // The scale values have two parts, so a scale motion leaves z at 0, and a motion of position
  // alone puts the scale back to 1.
  const auto state = [&] {
    return Vector4(container.LocalPosition().x, container.LocalPosition().y, container.LocalScale().x,
                   container.LocalScale().z);
  };
  const struct {
    EMotionAffect affect;
    Vector4 start, shown, hidden;
  } cases[] = {
      {EMotionAffect::Scale, {0, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0.5f, 0}},
      {EMotionAffect::Position, {0, -400, 1, 1}, {0, 40, 1, 1}, {300, 0, 1, 1}},
      {EMotionAffect::PositionAndScale, {0, -400, 0, 0}, {0, 40, 2, 0}, {300, 0, 0.5f, 0}},
  };
  Popup::Close();
  for (const auto& c : cases) {
    popup->motionAffectDisplay = popup->motionAffectHide = c.affect;
    Popup::Show<Lower>();
    EXPECT_THAT(state(), Near(c.start));
    Settle();
    EXPECT_THAT(state(), Near(c.shown));
    Popup::Close();
    Settle();
    EXPECT_THAT(state(), Near(c.hidden));
    EXPECT_FALSE(popup->Active());
  }
}

TEST_F(PopupTest, CancellingAShowClosesThePopupAndFailsABackKeyWait) {
  const auto popup = Show<Lower>();
  CancellationSource source;
  popup->Show(source.Token());
  source.Cancel();
  Task<bool> wait = PopupHelper::WaitForPressBackButton(popup, source.Token());
  TaskCursor cursor;
  // Driven by hand, with no coroutine awaiting it: resume() runs the wait on the cancelled token,
  // and await_resume() throws its error here.
  wait.Bind(cursor);
  cursor.resume();
  EXPECT_THROW(wait.await_resume(), CanceledError);
  Settle();
  EXPECT_FALSE(popup->Active());
  ExpectEmptyStack();
}

TEST_F(PopupTest, AuthoringOperationsKeepPositionsAndCloseButtons) {
  const auto popup = Show<Upper>();
  popup->ContainerTransform()->SetLocalPosition({3, 4, 5});
  // Stores x and y, drops z and moves the container back to the origin.
  popup->SaveHideToPosition();
  EXPECT_EQ(popup->positionToHide, Vector2(3, 4));
  EXPECT_EQ(popup->ContainerTransform()->LocalPosition(), Vector3());

  // The handler goes by the flag, so it must follow each change. With the flag on there is one
  // close button and no duplicate; with it off, the entry and the Button component both go.
  popup->OnCloseByClickBackgroundChanged();
  EXPECT_EQ(popup->closeButtons.size(), 1u);
  popup->closeByClickBackground = false;
  popup->OnCloseByClickBackgroundChanged();
  EXPECT_TRUE(popup->closeButtons.empty());
  EXPECT_FALSE(popup->BackgroundTransform()->GetComponent<Button>());
}

}  // namespace
}  // namespace Vandrel::UI
