/*
 * Checks that values survive being turned into bytes and back, that a record can be read into a
 * type with other fields, and that bad input is refused. The structs name their fields in
 * Describe, and the serializer works from that description. Errors differ by direction:
 * NotSupportedError comes from writing a value, FormatError from reading bytes.
 */
#include "platform/core/binary_serializer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "platform/core/date_time.h"
#include "platform/core/decimal.h"

namespace platform::BinarySerializer {
namespace {

// Contains a list of its own type, so that tests can nest it to any depth. The defaulted equality
// compares the whole tree.
struct Branch {
  static void Describe(TypeBuilder<Branch>& type) {
    type.Field("name", &Branch::name).Field("weight", &Branch::weight).Field("twigs", &Branch::twigs);
  }
  bool operator==(const Branch&) const = default;

  std::string name;
  std::optional<float> weight;
  std::vector<Branch> twigs;
};

// Shares only the name with Branch. When a Branch is read into it, weight and twigs have no place
// to go, and age finds no data.
struct OlderBranch {
  static void Describe(TypeBuilder<OlderBranch>& type) {
    type.Field("name", &OlderBranch::name).Field("age", &OlderBranch::age);
  }
  std::string name;
  int age = 4;
};

const Branch kTree{"oak", 0.1f, {{"left"}, {"right", 2.0f}}};

template <class... T>
void ExpectRoundTrips(const T&... values) {
  // Reads back exactly the type that was given and compares with ==. A NaN cannot be tested this
  // way, as it is unequal to itself.
  const auto check = []<class One>(const One& value) {
    EXPECT_TRUE(Deserialize<One>(Serialize(value)) == value) << typeid(One).name();
  };
  (check(values), ...);
}

TEST(BinarySerializer, KeepsValuesExactly) {
  ExpectRoundTrips(true, u'é', std::numeric_limits<std::int64_t>::min(),
                   std::numeric_limits<std::uint64_t>::max(), 0.1, std::numeric_limits<float>::infinity(),
                   std::string("a\0\xFF", 3), Bytes{0, 255}, DateTimeKind::Local, DateTime(2024, 3, 9, 14),
                   TimeSpan(-1, 2, 3), Decimal::Parse("1.50"), kTree,
                   std::map<std::string, Branch>{{"", {}}, {"tree", kTree}});
  // Round trips would not notice if writer and reader changed together, so the bytes of one small
  // map are fixed too.
  EXPECT_EQ(Serialize(std::map<std::string, Bytes>{{"k", {7}}}), (Bytes{0xA1, 0x61, 'k', 0x41, 7}));
}

TEST(BinarySerializer, ReadsARecordWhoseFieldsHaveChanged) {
  const auto older = Deserialize<OlderBranch>(Serialize(kTree));
  EXPECT_EQ(older.name, "oak");
  // A field absent from the data keeps its initializer.
  EXPECT_EQ(older.age, 4);
}

TEST(BinarySerializer, RefusesWhatItCouldNotReadBack) {
  // Lacks a Describe, which is reported when the value is serialized and not when the code is
  // compiled.
  struct Undescribed {
    int hidden;
  };
  EXPECT_THROW(Serialize(Undescribed{1}), NotSupportedError);

  // However deep a tree is, it either comes back or is refused on the way out.
  Branch tree;
  // Each pass wraps the tree in one more branch and expects it to round trip. The refusal has to
  // come within 200 levels, otherwise the lambda returns normally and the test fails.
  const auto deepen = [&] {
    for (int depth = 0; depth < 200; ++depth) {
      tree = Branch{"", {}, {tree}};
      ExpectRoundTrips(tree);
    }
  };
  EXPECT_THROW(deepen(), NotSupportedError);
}

TEST(BinarySerializer, DamagedBytesAndOtherTypesAreFormatErrors) {
  const Bytes whole = Serialize(kTree);
  // Tries each proper prefix, from no bytes to all but the last.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Deserialize<Branch>(std::span(whole).first(size)), FormatError) << size;
  }
  // Among these are endlessly nested lists, texts and tags, and lengths beyond any memory.
  for (int filler = 0; filler < 256; ++filler) {
    EXPECT_THROW(Deserialize<Branch>(Bytes(200'000, filler)), FormatError) << filler;
  }
  EXPECT_THROW(Deserialize<int>(Serialize(std::string("7"))), FormatError);
  // 256 is one more than the type can hold; it must not wrap to 0.
  EXPECT_THROW(Deserialize<std::uint8_t>(Serialize(256)), FormatError);
}

}  // namespace
}  // namespace platform::BinarySerializer
