/*
 * Checks the helpers that look up and use enums, types and members at run time. A small family of
 * classes describes itself through static Describe functions, and the fixture registers them
 * before each test. The tests then go by name: they step and parse enums, scan the hierarchy, read
 * and write members, call methods, find attributes and clone. The expected lists depend on the
 * order of registration and of the Describe calls, so reordering either changes results.
 */
#include <gmock/gmock.h>

#include "framework/util/enums.h"
#include "framework/util/members.h"
#include "framework/util/types.h"

namespace zoo {
namespace {

using namespace platform;
using namespace Vandrel;
using testing::ElementsAre;
using testing::IsEmpty;

// Declared out of order, with a gap and a negative value, so that sorting, wrapping and combining
// can be told apart from plain counting.
enum class Diet : std::int8_t { Meat = 4, None = 0, Stones = -1, Plants = 1 };

struct Habitat {
  std::string name;
};

struct Trick {
  static void Describe(TypeBuilder<Trick>& type) { type.Field("difficulty", &Trick::difficulty); }
  int difficulty = 0;
};

struct IPet {
  virtual ~IPet() = default;
  virtual void Stroke() = 0;
};

struct Animal {
  static void Describe(TypeBuilder<Animal>& type) {
    // NonPublic marks the entry just before it, here age, so tricks stays visible to a public
    // lookup.
    type.Attribute(Habitat{"land"})
        .Field("age", &Animal::age)
        .NonPublic()
        .Field("tricks", &Animal::tricks)
        .StaticField("population", &population)
        .Property("Age", &Animal::Age, &Animal::SetAge)
        .Method("Twice", &Twice);
  }
  virtual ~Animal() = default;
  int Age() const { return age; }
  // Clamping at zero lets a test tell a call of this setter from a direct write to the field.
  void SetAge(int years) { age = std::max(years, 0); }
  static int Twice(int n) { return 2 * n; }

  static inline int population = 0;
  int age = 1;
  std::vector<Trick> tricks;
};

// Abstract because of Call, so it appears among all subclasses but not among those that can be
// created.
struct Mammal : Animal {
  static void Describe(TypeBuilder<Mammal>& type) { type.Base<Animal>().Method("Call", &Mammal::Call); }
  virtual std::string Call(int times) const = 0;
};

// The interface comes first, so that the Animal does not lie at the Cat's address.
struct Cat : IPet, Mammal {
  static void Describe(TypeBuilder<Cat>& type) {
    type.Base<Mammal>().Implements<IPet>().Field("lives", &Cat::lives);
  }
  void Stroke() override {}
  std::string Call(int times) const override { return std::string(times, 'm'); }
  int lives = 9;
};

// Carries two attributes of the same type, which makes asking for a single one ambiguous.
struct Frog : Animal {
  static void Describe(TypeBuilder<Frog>& type) {
    type.Base<Animal>().Attribute(Habitat{"land"}).Attribute(Habitat{"water"});
  }
};

// Derives from Object so that a Ref can notice its end.
struct Keeper : Object {
  static void Describe(TypeBuilder<Keeper>& type) { type.Field("shift", &Keeper::shift); }
  int shift = 0;
};

// Works for types and members alike, as both are listed by pointer and have a name.
template <class Sequence>
std::vector<std::string> Names(const Sequence& sequence) {
  std::vector<std::string> names;
  for (const auto* entry : sequence) names.push_back(entry->name);
  return names;
}

class Reflection : public testing::Test {
 protected:
  Reflection() {
    // Runs once per test, so registering the same types again has to be harmless. The scans list
    // types in this order.
    Register<Animal, Mammal, Cat, Frog, Keeper>();
    RegisterEnum<Diet>(
        {{"Meat", Diet::Meat}, {"None", Diet::None}, {"Stones", Diet::Stones}, {"Plants", Diet::Plants}});
  }
  // Member initializers run before the constructor's body, so these references are taken before
  // Register and must stay valid through it.
  const Type& animal = TypeOf<Animal>();
  const Type& cat = TypeOf<Cat>();
};

TEST_F(Reflection, EnumsStepInUnsignedOrderAndWrap) {
  Diet diet = Diet::None;
  // Read as unsigned, -1 becomes 255, which gives the order 0, 1, 4, 255 and then back to 0.
  for (const Diet next : {Diet::Plants, Diet::Meat, Diet::Stones, Diet::None}) {
    C::ShiftEnum(diet);
    EXPECT_EQ(diet, next);
  }
  // A value without a name has no neighbours and is returned unchanged, as is a number that is no
  // enum.
  EXPECT_EQ(C::GetNextEnum(Diet{2}), Diet{2});
  EXPECT_EQ(C::GetNextEnum(7), 7);
  EXPECT_EQ(C::ToEnumsNumericType(Diet::Stones), Value(std::int8_t{-1}));
  EXPECT_TRUE(C::ToEnumsNumericType({}).IsNull());
}

TEST_F(Reflection, EnumsParseFromNamesAndNumbers) {
  // Names are matched by letter case, and a list is combined bit by bit: 4 | 1 = 5. A number needs
  // no name, but 260 does not fit in eight bits and gives 0 instead of wrapping round to 4. A
  // comma at the end spoils the whole text.
  for (const auto& [text, number] :
       {std::pair{"Meat", 4}, {"meat", 0}, {"Meat, Plants", 5}, {"-7", -7}, {"260", 0}, {"Meat,", 0}})
    EXPECT_EQ(static_cast<int>(C::ParseEnumType<Diet>(text)), number) << text;
}

TEST_F(Reflection, ScansFollowTheHierarchyAndSkipTheEngine) {
  // The chain begins with the type itself and leaves out interfaces.
  EXPECT_THAT(Names(C::GetBaseTypes(cat)), ElementsAre("Cat", "Mammal", "Animal"));
  EXPECT_THAT(C::GetBaseTypes(TypeOf<IPet>()), IsEmpty());
  EXPECT_THAT(Names(C::GetAllSubClass(animal)), ElementsAre("Mammal", "Cat", "Frog"));
  // Mammal drops out as abstract and Frog through the filter.
  EXPECT_THAT(Names(C::GetAllSubClassNoAbstract(animal, [](const Type& t) { return t.name != "Frog"; })),
              ElementsAre("Cat"));
  EXPECT_THAT(Names(C::GetAllImplementations(TypeOf<IPet>())), ElementsAre("Cat"));
  EXPECT_THAT(C::GetTypes([](const Type& t) { return t == TypeOf<Object>(); }), IsEmpty());
  EXPECT_EQ(C::GetOtherTypeInSameAssembly(cat, "zoo.Frog"), &TypeOf<Frog>());
  // The lookup stays with the types that belong together with Cat, so the engine's Object is not
  // found.
  EXPECT_EQ(C::GetOtherTypeInSameAssembly(cat, "platform.Object"), nullptr);

  // The target comes first, the type to be assigned second.
  EXPECT_TRUE(C::IsAssignable(animal, cat));
  EXPECT_FALSE(C::IsAssignable(cat, animal));
  EXPECT_TRUE(C::IsAssignable(TypeOf<Ref<Keeper>>(), TypeOf<Object>()));
}

TEST_F(Reflection, MembersAreFoundUpTheChainByKindAndVisibility) {
  using enum C::MemberFlags;
  // A type's own members come before those of its base, each group in the order described.
  EXPECT_THAT(Names(C::AllFields(cat)), ElementsAre("lives", "age", "tricks", "population"));
  EXPECT_THAT(Names(C::AllMembers(TypeOf<Mammal>())),
              ElementsAre("Call", "age", "tricks", "population", "Age", "Twice"));
  EXPECT_TRUE(C::GetInstanceField(cat, "age") && C::GetStaticField(cat, "population") &&
              C::GetInstanceProperty(cat, "Age"));
  // The names exist, but each lookup asks for the wrong kind: a property as a field, an instance
  // member as static, a static one as instance.
  EXPECT_FALSE(C::GetInstanceField(cat, "Age") || C::GetStaticProperty(cat, "Age") ||
               C::GetInstanceMethod(cat, "Twice"));
  EXPECT_FALSE(C::GetFieldUpwards(cat, "age", Instance | Public));

  // The path is followed through types alone, so index 2 needs no object and no third trick.
  EXPECT_EQ(C::GetFieldViaPath(cat, "tricks.items.[2].difficulty", Instance | Public),
            TypeOf<Trick>().FindField("difficulty"));
  EXPECT_FALSE(C::GetFieldViaPath(cat, "tricks.items.[2].colour", Instance | Public));
}

TEST_F(Reflection, MembersAreUsedByNameOnTheRunTimeType) {
  Cat tom;
  Animal& asAnimal = tom;
  // The reference is to an Animal, but lives belongs to Cat, so the lookup has to start from the
  // run-time type.
  C::SetFieldValue(asAnimal, "lives", 8);
  C::SetPropertyValue(tom, "Age", -3);
  // Given a type instead of an object, the helpers reach static members; asking this way for lives
  // throws below.
  C::SetFieldValue(cat, "population", 2);
  EXPECT_EQ(std::tuple(tom.lives, tom.age, Animal::population), std::tuple(8, 0, 2));
  EXPECT_EQ(C::GetPropertyValue(Value(Cat()), "Age"), Value(1));
  EXPECT_EQ(C::InvokeMethod(asAnimal, "Call", {2}), Value("mm"));
  EXPECT_EQ(C::InvokeMethod(cat, "Twice", {4}), Value(8));

  EXPECT_THROW(C::GetFieldValue(tom, "wings"), ArgumentError);
  EXPECT_THROW(C::GetFieldValue(cat, "lives"), ArgumentError);
  EXPECT_THROW(C::SetFieldValue(tom, "lives", "nine"), InvalidCastError);

  auto keeper = std::make_unique<Keeper>();
  const Ref<Object> handle = keeper.get();
  EXPECT_EQ(C::GetFieldValue(handle, "shift"), Value(0));
  keeper.reset();
  // The Ref outlives the keeper, and using it must throw instead of reading freed memory.
  EXPECT_THROW(C::GetFieldValue(handle, "shift"), NullReferenceError);
}

TEST_F(Reflection, AttributesAreInheritedOnRequest) {
  // Cat has no attribute of its own; the one found next comes from Animal.
  EXPECT_FALSE(C::HasAttribute<Habitat>(cat, false));
  EXPECT_EQ(Deref(C::GetAttribute<Habitat>(cat, true)).name, "land");
  EXPECT_THROW(C::GetAttribute<Habitat>(TypeOf<Frog>()), C::AmbiguousMatchError);
}

TEST_F(Reflection, ACloneHasTheRunTimeType) {
  const auto tom = std::make_shared<Cat>();
  tom->lives = 3;
  const std::shared_ptr<Animal> copy = C::Clone<Animal>(tom);
  // Changed after the cloning, to show that the copy is independent.
  tom->lives = 2;
  // The cast throws if the clone was cut down to a plain Animal.
  EXPECT_EQ(dynamic_cast<Cat&>(Deref(copy)).lives, 3);
  EXPECT_EQ(C::Clone(std::shared_ptr<Animal>()), nullptr);
}

}  // namespace
}  // namespace zoo
