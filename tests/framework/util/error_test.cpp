/*
 * Checks which exceptions the Error helpers throw, with what text, and that the two guards stay
 * quiet on good input.
 */
#include "framework/util/error.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using namespace platform;
using namespace Vandrel;
using testing::Property;
using testing::StrEq;
using testing::Throws;
using testing::ThrowsMessage;

TEST(Error, NotFoundEndsWithTheBareKey) {
  EXPECT_STREQ(Error::NotFound("coins").what(), "No data saved with key: coins");
}

TEST(Error, GuardsThrowOnlyForTheirFault) {
  const std::shared_ptr<int> empty;
  const auto filled = std::make_shared<int>(0);

  Error::ThrowArgumentNullException(filled, "source");
  EXPECT_THAT([&] { Error::ThrowArgumentNullException(empty, "source"); },
              Throws<ArgumentNullError>(Property(&ArgumentError::ParamName, "source")));

  // The condition is the reverse of the argument guard's: an empty pointer is the good case here
  // and a filled one throws.
  Error::ThrowWhenContinuationIsAlreadyRegistered(empty);
  EXPECT_THAT([&] { Error::ThrowWhenContinuationIsAlreadyRegistered(filled); },
              ThrowsMessage<InvalidOperationError>(StrEq("continuation is already registered.")));
}

TEST(Error, ThrowersCanStandForAValue) {
  // The template argument gives the call a return type, so it can stand where a value is expected;
  // std::to_string itself is never reached.
  EXPECT_THROW((void)std::to_string(Error::ThrowNotYetCompleted<int>()), InvalidOperationError);
  EXPECT_THROW((void)std::to_string(Error::ThrowArgumentException<int>("bad")), ArgumentError);
}

}  // namespace
