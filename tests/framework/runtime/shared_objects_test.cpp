/*
 * Checks the objects that runtime code shares: one service per type, settings with a file behind
 * them, an interface reference between components, and the script folder. Services and settings
 * are reached through static calls. The interface reference is filled by spawning an object from
 * JSON, then followed through refused values, a replacement and the destruction of its target.
 */
#include "framework/runtime/global.h"
#include "framework/runtime/interface_helper.h"
#include "framework/runtime/scriptable_settings.h"
#include "framework/runtime/service.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;

// The private constructor leaves creation to Service<Ledger>, which needs the friendship to call
// it.
class Ledger {
  friend class Service<Ledger>;
  Ledger() = default;
};

// Without a default constructor, Get(true) cannot make one, so an instance has to be handed over
// through Set first.
struct Till {
  explicit Till(int) {}
};

struct Weather : ScriptableSettings<Weather> {
  static void Describe(TypeBuilder<Weather>& type) { type.Field("wind", &Weather::wind); }
  int wind = 3;
};

struct IOpenable {
  virtual ~IOpenable() = default;
  virtual void Open() = 0;
};

// Implements the interface without being a component, so a bare Letter is a value that the
// interface field must refuse.
struct Letter : IOpenable {
  void Open() override {}
};

struct Gate : Component, Letter {
  static void Describe(TypeBuilder<Gate>& type) { type.Implements<IOpenable>(); }
};

struct Lever : Component {
  static void Describe(TypeBuilder<Lever>& type) { type.Field("opens", &Lever::opens); }
  InterfaceHelper<IOpenable> opens;
};

using SharedObjectsTest = test::WorldTest;

TEST_F(SharedObjectsTest, AServiceIsMadeOnlyOnRequestAndOnce) {
  EXPECT_FALSE(Service<Ledger>::Get(false));
  const auto made = Service<Ledger>::Get(true);
  EXPECT_TRUE(made);
  EXPECT_EQ(Service<Ledger>::Get(true), made);
  Service<Ledger>::Set(nullptr);
  EXPECT_FALSE(Service<Ledger>::Get(false));

  EXPECT_THROW(Service<Till>::Get(true), NotSupportedError);
  const auto given = Service<Till>::Set(std::make_shared<Till>(1));
  EXPECT_EQ(Service<Till>::Get(true), given);
}

TEST_F(SharedObjectsTest, SettingsComeFromTheirFileOrFromTheClassWithOneWarning) {
  const Ref<Weather> fallback = Weather::Instance();
  EXPECT_EQ(fallback->wind, 3);
  EXPECT_EQ(Weather::Instance(), fallback);
  EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1u);

  // The 9 differs from the default of 3, which proves that the value was read from the file.
  options.files["Weather.json"] = R"({"wind": 9})";
  Boot();
  EXPECT_EQ(Weather::Instance()->wind, 9);
  EXPECT_TRUE(TakeLog(LogLevel::Warning).empty());
}

TEST_F(SharedObjectsTest, AnInterfaceFieldHoldsOnlyLiveEngineObjects) {
  Register<Gate, Lever>();
  SceneObject& object = Spawn(R"({"components": {"Gate": {}, "Lever": {"opens": {"target": "@."}}}})");
  InterfaceHelper<IOpenable>& opens = object.GetComponent<Lever>()->opens;
  Letter letter;
  EXPECT_THROW(opens.SetValue(&letter), InvalidCastError);
  EXPECT_THROW(opens.SetValue(nullptr), InvalidCastError);
  // Both refused assignments must leave the spawned reference in place.
  EXPECT_EQ(opens.Value(), object.GetComponent<IOpenable>().Get());

  Gate& other = Add<Gate>();
  opens.SetValue(&other);
  EXPECT_EQ(opens.Value(), &other);
  DestroyImmediate(&other);
  EXPECT_EQ(opens.Value(), nullptr);
}

TEST_F(SharedObjectsTest, TheScriptFolderIsMadeWithItsParents) {
  const auto before = std::filesystem::current_path();
  // The folder is looked up relative to the working directory, so the call runs inside the
  // temporary data folder.
  std::filesystem::current_path(dataFolder.Path());
  Global::ValidateScriptGenPath();
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder.Path() / "Assets/_Root/Scripts"));
}

}  // namespace
}  // namespace Vandrel
