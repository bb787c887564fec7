/*
 * Sets up a rope whose loose end is dragged over a grid of cells and checks where the end lands,
 * which cells are occupied or highlighted and which material the rope shows. The fixture wires the
 * touch events itself: finger down puts the end into its moving state, updates move it and cast
 * for a cell, and finger up settles it. DoneMove follows some time after the landing, so the tests
 * let time run before they count it.
 */
#include "game/tools/grid_rope.h"

#include <gmock/gmock.h>

#include "game/gameplay/observer.h"
#include "game/register.h"
#include "platform/kits/touch/touch_manager.h"
#include "platform/render/camera.h"
#include "tests/support/ui_test.h"

namespace Quenbrask::Tools {
namespace {

using namespace platform;
using game::Observer;

constexpr int kColumns = 5;
constexpr float kReach = 2.5f;  // With half the point's size, exactly three cells.

// Two rows of cells, a unit apart and half a unit deep. The rope is anchored at the origin; its loose end
// starts in (1, 0), and (2, 1) is taken.
class GridRopeTest : public test::UiTest {
 protected:
  GridRopeTest() {
    game::RegisterGame();
    options.files["Cell.json"] = R"({"layer": "Slot", "components": {
        "BoxCollider": {"size": [0.9, 0.9, 0.1]}, "SpriteRenderer": {},
        "ItemSlot": {"spriteRenderer": "@.", "colorSelected": "#ff0000", "normalColor": "#ffffff"}}})";
  }

  void SetUp() override {
    Boot();
    Spawn(R"({"tag": "MainCamera", "components": {"Transform": {"localPosition": [2, 0, -10]},
        "Camera": {"orthographic": true, "orthographicSize": 6}, "TouchManager": {}}})");
    // Spawned switched off, so that the cells, the taken slot and the starting cell are in place
    // before the components wake.
    SceneObject& board = Spawn(R"({"active": false, "components": {"RopeSolver": {}}, "children": [
        {"name": "Grid", "components": {"Surface": {"maxLength": 5, "maxHeight": 2, "point": "@End"}}},
        {"name": "Anchor"},
        {"name": "End", "components": {"Point": {"center": "@Anchor", "checkWith": "Slot"}}},
        {"components": {"RopeActor": {"head": "@Anchor", "tail": "@End"}, "MeshRenderer": {}, "BoxCollider": {},
          "Rope": {"ropeMesh": "@.", "normal": "Materials/RopeBlue", "maxLength": "Materials/RopeRed"}}}]})");
    surface = board.GetComponentInChildren<Surface>();
    end = board.GetComponentInChildren<Point>();
    body = board.GetComponentInChildren<Rope>();
    for (int i = 0; i < 2 * kColumns; ++i) {
      ItemSlot& cell = Instantiate(*Resources::Load<ItemSlot>("Cell"), &surface->GetTransform());
      // Cells are stored row by row: index 7 is column 2, row 1. Cell() relies on the same order.
      cell.GetTransform().SetPosition(Vector3(Vector2(Vector2Int(i % kColumns, i / kColumns)), 0.5f));
      surface->_itemSlots.push_back(cell);
    }
    surface->slotSelected.push_back({nullptr, Cell(2, 1)});
    // SetUp claims the cell at this column for the loose end, so it must run after the cells are
    // added and the taken one is listed.
    surface->searchColumn = 1;
    surface->SetUp();
    board.SetActive(true);
    DriveByFinger();
    Observer::DoneMove += [this] { ++movesDone; };
    Step();
  }

  void DriveByFinger() {
    touch::OnFingerDown() += [this](const touch::TouchFinger&) {
      end->SetCenter(Vector3(0, 0, 0.5f));
      end->ePointState = EPointState::Move;
    };
    touch::OnFingerUpdate() += [this](const touch::TouchFinger& finger) {
      // Skips a finger that merely hovers, an end that was not picked up and one that may not be
      // touched at the moment.
      if (finger.index == finger.kHoverIndex || end->ePointState != EPointState::Move || !end->canTouch)
        return;
      // The camera stands at z = -10, so a distance of 10 puts the point in the plane z = 0.
      end->Move(finger.WorldPosition(10));
      end->ShootRaycast();
    };
    touch::OnFingerUp() += [this](const touch::TouchFinger&) { end->UpdateCurrentPosi(kReach); };
  }

  ItemSlot& Cell(int column, int row) { return *surface->_itemSlots.at(row * kColumns + column); }
  Vector3 Position() { return end->GetTransform().Position(); }
  static Vector2 OnScreen(Vector3 point) { return Vector2(Camera::Main()->WorldToScreenPoint(point)); }

  // Leaves the finger down, so the caller has to lift it. The target lies off the cell's centre
  // but inside its 0.9 width, which shows that the end snaps to the cell and not to the finger.
  void DragTo(int column, int row) {
    Press(OnScreen(Position()));
    MoveTo(OnScreen(Cell(column, row).GetTransform().Position() + Vector3(0.2f, 0.1f, 0)));
  }

  Ref<Surface> surface;
  Ref<Point> end;
  Ref<Rope> body;
  int movesDone = 0;
};

TEST_F(GridRopeTest, AFingerMovesAnEndToFreeCellsWithinReach) {
  EXPECT_TRUE(Cell(1, 0).isCollide);
  // Each drop starts where the last one ended. (2, 1) is taken, and (3, 1) lies about 3.16 from
  // the anchor, beyond the reach of 3, so both send the end back to (1, 1). (3, 0) is exactly 3
  // away and is accepted.
  const struct {
    int column, row;
    Vector3 landing;
  } drops[] = {{1, 1, {1, 1, 0.5f}}, {2, 1, {1, 1, 0}}, {3, 1, {1, 1, 0}}, {3, 0, {3, 0, 0.5f}}};
  for (const auto& [column, row, landing] : drops) {
    SCOPED_TRACE(testing::Message() << column << ", " << row);
    movesDone = 0;
    DragTo(column, row);
    // The cell under the finger is highlighted even when it is taken or out of reach; refusal
    // comes only on release.
    for (const Ref<ItemSlot>& cell : surface->_itemSlots) {
      EXPECT_EQ(cell->spriteRenderer->color, cell == &Cell(column, row) ? Color::Red() : Color::White());
    }
    Lift();
    // After 0.4 seconds the end is in place but the move is not yet reported. By 0.6 it has been,
    // exactly once, also for a refused drop.
    RunFor(0.4);
    EXPECT_EQ(Position(), landing);
    EXPECT_EQ(movesDone, 0);
    RunFor(0.2);
    EXPECT_EQ(movesDone, 1);
    for (const Ref<ItemSlot>& cell : surface->_itemSlots) {
      // The cell that the end left must be free again, leaving just the taken one and the landing.
      EXPECT_EQ(cell->isCollide, cell == &Cell(2, 1) || cell == &Cell(landing.x, landing.y));
      EXPECT_EQ(cell->spriteRenderer->color, Color::White());
    }
  }
}

TEST_F(GridRopeTest, AnOverstretchedRopeWarnsAndPullsItsEndBack) {
  const auto material = [&] { return body->ropeMesh->SharedMaterial(); };
  DragTo(2, 0);
  RunFor(0.5);
  EXPECT_EQ(material(), body->normal.Get());
  MoveTo(OnScreen({4, 0, 0}));
  RunFor(0.5);
  EXPECT_EQ(material(), body->maxLength.Get());

  // Until here the stretched rope only changed its material. With the check on it also raises
  // MaxLength, which this handler turns into a return to the starting cell, while the finger is
  // still down.
  body->isCheckLength = true;
  Observer::MaxLength += {end, &Point::SetMaxLength};
  RunFor(0.3);
  EXPECT_EQ(Position(), Vector3(1, 0, 0.5f));
  EXPECT_TRUE(Cell(1, 0).isCollide);
  // Cancelled before the reset has run its course, so no finished move is reported.
  end->CancelReset();
  RunFor(0.5);
  EXPECT_EQ(movesDone, 0);
  EXPECT_EQ(material(), body->normal.Get());
}

TEST_F(GridRopeTest, TheBodyReportsRopesAndPointsThatItMeets) {
  int reports = 0;
  Observer::RopeCheck += [&](Rope* rope) { reports += rope == body; };
  int expected = 0;
  for (const std::string tag : {"Other", "Point", "Rope"}) {
    Spawn(R"({"tag": ")" + tag + R"(", "components": {"BoxCollider": {"isTrigger": true}}})");
    Step(3);
    // Compares first and raises afterwards: the expected totals are 0, 1 and 2. Earlier bodies
    // stay in place, so a repeated report for one of them would break the count.
    EXPECT_EQ(reports, expected++);
    EXPECT_EQ(body->iscollide, tag == "Rope");
  }
}

TEST_F(GridRopeTest, WhatIsMissingOrOutsideTheGridIsNoCell) {
  surface->ClearSlotSelected();
  EXPECT_FALSE(Cell(2, 1).isCollide);
  Cell(0, 0).GetObject().SetActive(false);
  surface->_itemSlots[2] = nullptr;
  surface->_itemSlots.pop_back();
  // In turn an emptied entry, one cut from the list's end, and places past the right, left and
  // upper edges. Row times 5 plus column would turn (5, 0) into cell (0, 1) and (-1, 1) into (4,
  // 0), so column and row must each be checked.
  for (const Vector2Int place : {Vector2Int(2, 0), {4, 1}, {5, 0}, {-1, 1}, {0, 2}}) {
    surface->searchColumn = place.x;
    surface->searchRow = place.y;
    surface->SetUp();
  }
  EXPECT_TRUE(surface->slotSelected.empty());

  surface->ClearSlots();
  EXPECT_EQ(surface->GetTransform().ChildCount(), 1);
  // Picking up, resetting and dropping must also work with the cells cleared, and no move may be
  // reported.
  Press(OnScreen(Position()));
  end->SetMaxLength();
  Lift();
  RunFor(1);
  EXPECT_EQ(movesDone, 0);
}

}  // namespace
}  // namespace Quenbrask::Tools
