/*
 * Restores a level's tangle from its shape file and writes the present one out in the same form.
 * LoadLevel has ReadShape parse and check a record, ApplyShape move pins and particles, and only
 * then initializes the pins. Records match ropes, particles and pins by position in their lists,
 * so the order in ropeData is part of the file's meaning.
 */
#include "game/gameplay/level_shape_handler.h"

#include "game/gameplay/rope_collision.h"
#include "game/gameplay/rope_pin.h"
#include "platform/core/format.h"
#include "platform/core/serializer.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

namespace {

// Far beyond any board, and far below what would overflow the solver.
constexpr float kLargestValue = 1000;

void CheckList(const std::vector<Vector3>& values, std::size_t room, const std::string& what) {
  if (values.size() > room)
    throw FormatError(Format("{0} has {1} entries where the template has {2}", what, values.size(), room));
  for (const Vector3& value : values) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is rejected
    // too.
    if (!(value.Magnitude() <= kLargestValue))
      throw FormatError(what + " holds a value that is out of range");
  }
}

}  // namespace

void RopeStateData::Describe(TypeBuilder<RopeStateData>& type) {
  type.Field("positions", &RopeStateData::positions)
      .Field("velocities", &RopeStateData::velocities)
      .Field("pinsPos", &RopeStateData::pinsPos);
}

void RopeSaveLoad::Describe(TypeBuilder<RopeSaveLoad>& type) {
  type.Field("ropeStateData", &RopeSaveLoad::ropeStateData);
}

void LevelShapeHandler::RopeData::Describe(TypeBuilder<RopeData>& type) {
  type.Field("actor", &RopeData::actor).Field("pins", &RopeData::pins);
}

void LevelShapeHandler::Describe(TypeBuilder<LevelShapeHandler>& type) {
  type.Field("TOVK", &LevelShapeHandler::TOVK).Field("ropeData", &LevelShapeHandler::ropeData);
}

void LevelShapeHandler::OnEdited() {
  // A list that the template brings is kept, since its order decides which record goes to which
  // rope.
  if (ropeData.empty()) LoadValues();
}

void LevelShapeHandler::LoadValues() {
  ropeData.clear();
  for (const auto& actor : GetComponentsInChildren<rope::RopeActor>())
    ropeData.push_back({actor, actor->GetComponentsInChildren<RopePin>()});
}

// ReadShape looks under the same folder and name, relative to Resources. Change the two together.
std::string LevelShapeHandler::GetFilePath() const {
  return "Assets/_TOVK/Resources/LevelsData/Normal/" + Name() + ".json";
}

void LevelShapeHandler::LoadLevel() {
  const auto detections = GetComponentsInChildren<RopeCollisionDetection>();
  bool loaded = false;
  // The flag stays false both when the file is missing and when reading it throws.
  Guarded([&] { loaded = ReadShape(); });
  if (!loaded) {
    // The rest pose is no puzzle, and must not be won.
    for (const auto& detection : detections) detection->SetEnabled(false);
    return;
  }
  if (!ApplyShape()) {
    for (const auto& detection : detections) detection->CollisionState(false);
  }
  // Follows ApplyShape, so each pin is initialized at its restored place.
  for (const RopeData& rope : ropeData) {
    for (const Ref<RopePin>& pin : rope.pins) pin->InitPin();
  }
}

// Returns false for a missing file and throws for one that is too large or malformed.
bool LevelShapeHandler::ReadShape() {
  const std::string path = "LevelsData/Normal/" + Name();
  // Measured before it is read, with the extensions of a text asset in the order they are looked for.
  for (const char* extension : {".json", ".txt"}) {
    const std::optional<std::uintmax_t> size = Resources::FileSize(path + extension);
    if (!size) continue;
    if (*size > kLargestFile) {
      throw AssetError(Format("{0}{1}: {2} bytes, more than the {3} that a shape file may have", path,
                              extension, *size, kLargestFile));
    }
    // Only the first file found is measured: if both exist, the .json one counts.
    break;
  }
  const Ref<TextAsset> asset = Resources::Load<TextAsset>(path);
  if (!asset) {
    Log::Message("Level data not found");
    return false;
  }
  // Taken out before the asset is unloaded, as the parse below still needs it.
  const std::string text = std::move(asset->text);
  Resources::Unload(asset);

  RopeSaveLoad shape;
  JsonReader reader(path + ".json");
  reader.ignoreUnknownFields = true;
  reader.Within("", [&] {
    reader.Read(Json::Parse(text), shape);
    CheckShape(shape);
  });
  // Reached only after the check has passed, so a bad file leaves the former record in place.
  ropeSaveLoad = std::move(shape);
  return true;
}

void LevelShapeHandler::CheckShape(const RopeSaveLoad& shape) const {
  const auto& states = shape.ropeStateData;
  // Must come first, as the loop below indexes ropeData by the record's number. Fewer records than
  // ropes are accepted.
  if (states.size() > ropeData.size()) {
    throw FormatError(Format("it has {0} ropes where the template has {1}", states.size(), ropeData.size()));
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string rope = Format("ropeStateData[{0}].", i);
    const std::size_t particles = ropeData[i].actor->SolverIndices().size();
    CheckList(states[i].positions, particles, rope + "positions");
    CheckList(states[i].velocities, particles, rope + "velocities");
    CheckList(states[i].pinsPos, ropeData[i].pins.size(), rope + "pinsPos");
  }
}

// Indexes without bounds checks and relies on CheckShape having run. Two records for three ropes
// are both applied, yet the result is false.
bool LevelShapeHandler::ApplyShape() {
  const auto& states = ropeSaveLoad.ropeStateData;
  bool whole = states.size() == ropeData.size();
  for (std::size_t i = 0; i < states.size(); ++i) {
    const RopeStateData& state = states[i];
    const auto indices = ropeData[i].actor->SolverIndices();
    rope::RopeSolver& solver = *ropeData[i].actor->Solver();
    for (std::size_t j = 0; j < state.pinsPos.size(); ++j)
      ropeData[i].pins[j]->GetTransform().SetPosition(state.pinsPos[j]);
    // k counts along the rope, while indices[k] is that particle's slot in the solver.
    for (std::size_t k = 0; k < state.positions.size(); ++k)
      solver.SetPosition(indices[k], state.positions[k]);
    for (std::size_t k = 0; k < state.velocities.size(); ++k)
      solver.SetVelocity(indices[k], state.velocities[k]);
    // Only particle positions count towards a whole shape; short lists of velocities or pins do
    // not.
    whole = whole && state.positions.size() == indices.size();
  }
  return whole;
}

std::string LevelShapeHandler::SaveLevel() {
  ropeSaveLoad = {};
  for (const RopeData& rope : ropeData) {
    RopeStateData& state = ropeSaveLoad.ropeStateData.emplace_back();
    // Walks the indices in the order that ApplyShape uses, so a saved shape loads back onto the
    // same particles.
    for (const int index : rope.actor->SolverIndices()) {
      state.positions.push_back(rope.actor->Solver()->Position(index));
      state.velocities.push_back(rope.actor->Solver()->Velocity(index));
    }
    for (const Ref<RopePin>& pin : rope.pins) state.pinsPos.push_back(pin->GetTransform().Position());
  }
  return WriteJson(ropeSaveLoad).Dump(1);
}

}  // namespace game
