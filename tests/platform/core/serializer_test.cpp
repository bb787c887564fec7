/*
 * Checks reading JSON into described types, writing them back, and calling their methods through
 * the registry. Describe gives a type its named fields, properties and methods, and reader, writer
 * and registry all work from it. Read errors must name the file and the path to the wrong value.
 */
#include "platform/core/serializer.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

enum class Mood { Calm, Cross };

struct Point {
  // The order of the fields matters: a point written as an array is filled by position, so [0.1,
  // 2] sets x and then y.
  static void Describe(TypeBuilder<Point>& type) { type.Field("x", &Point::x).Field("y", &Point::y); }
  float x = 0, y = 0;
};

struct Shape {
  static void Describe(TypeBuilder<Shape>& type) {
    // Registers the enum along with the type that uses it, so that mood can be read and written by
    // name.
    RegisterEnum<Mood>({"Calm", "Cross"});
    type.Field("points", &Shape::points).Field("mood", &Shape::mood).Field("size", &Shape::size);
    // In JSON the property looks like a field, but it is read and written through its two
    // functions.
    type.Property("label", &Shape::Label, &Shape::SetLabel).Method("Grow", &Shape::Grow);
  }
  const std::string& Label() const { return label; }
  void SetLabel(std::string_view text) { label = text; }
  // Expects size to be set, which the registry test does through its JSON.
  int Grow(int by) { return *size += by; }

  std::vector<Point> points;
  Mood mood = Mood::Calm;
  std::optional<std::uint8_t> size;
  std::string label;
};

// The file name is just a label for error messages; no file is opened.
Shape ReadShape(std::string_view text) {
  Shape shape;
  JsonReader("shape.json").Read(Json::Parse(text), shape);
  return shape;
}

TEST(Serializer, ReadsShortFormsAndWritesTheLongOnes) {
  // Uses an array for a point, an object without x, and a number for an enum. Written out, the
  // points are full objects, the missing x is 0, mood is a name and the absent size is null.
  const Shape shape = ReadShape(R"({"points": [[0.1, 2], {"y": 3}], "mood": 1, "label": "knot"})");
  EXPECT_EQ(WriteJson(shape).Dump(),
            R"({"points":[{"x":0.1,"y":2.0},{"x":0.0,"y":3.0}],"mood":"Cross","size":null,"label":"knot"})");
}

TEST(Serializer, NamesTheFileAndTheFieldThatIsWrong) {
  // The path combines field names and list positions. 1e39 is a valid JSON number but too large
  // for a float, and 256 is one more than size can hold.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"points": [[1, 2], {"x": "a"}]})", "shape.json: points[1].x: expected a number, found text"},
      {R"({"points": [[1]]})", "shape.json: points[0]: expected 2 values"},
      {R"({"points": [[1e39, 0]]})", "shape.json: points[0].x: not a finite number"},
      {R"({"mood": "Glad"})", "shape.json: mood: Mood has no member \"Glad\""},
      {R"({"size": 256})", "shape.json: size: out of range"},
      {R"({"colour": 1})", "shape.json: colour: Shape has no such field"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ReadShape(each.first); },
                testing::ThrowsMessage<AssetError>(testing::StrEq(each.second)));
  }
}

TEST(Json, RefusesMalformedAndBottomlessText) {
  // The 100,000 open brackets must end in an error before the nesting exhausts the stack.
  for (const std::string& text : {std::string("{\"a\":"), std::string("[1] 2"), std::string(100000, '[')}) {
    EXPECT_THROW(Json::Parse(text), FormatError);
  }
}

TEST(Registry, CallsAMethodByNameAndChecksItsArguments) {
  // The Value holds the shape, and Grow works on that instance: 4 + 3 = 7.
  const Value shape = ReadShape(R"({"size": 4})");
  const MethodInfo& grow = *shape.GetType()->FindMethod("Grow");
  EXPECT_EQ(grow.Invoke(shape.GetInstance(), std::vector<Value>{3}).As<int>(), 7);
  // Arguments are not converted, so the text "3" is refused for an int. A missing argument is a
  // different error.
  EXPECT_THROW(grow.Invoke(shape.GetInstance(), std::vector<Value>{"3"}), InvalidCastError);
  EXPECT_THROW(grow.Invoke(shape.GetInstance(), {}), ArgumentError);
}

}  // namespace
