/*
 * Turns country codes into names and finds a country's record by either form. The names come from
 * the same macro list as the enum, so a name's index equals its enum value.
 */
#include "game/screens/country_code.h"

#include <algorithm>

#include "platform/core/parse.h"
#include "platform/core/registry.h"

using namespace platform;

namespace Vandrel::GameService {
namespace {

#define VANDREL_NAME(code) #code,
const std::initializer_list<const char*> kNames = {VANDREL_COUNTRY_CODES(VANDREL_NAME)};
#undef VANDREL_NAME

}  // namespace

std::string NameOf(ECountryCode code) {
  const int value = static_cast<int>(code);
  // The range check matters because a code may be cast from any integer; such a value comes back
  // as digits.
  return value >= 0 && value < std::ssize(kNames) ? kNames.begin()[value] : std::to_string(value);
}

void CountryCodeData::Describe(TypeBuilder<CountryCodeData>& type) {
  RegisterEnum<ECountryCode>(kNames);
  type.Field("code", &CountryCodeData::code)
      .Field("icon", &CountryCodeData::icon)
      .Field("name", &CountryCodeData::name);
}

void CountryCode::Describe(TypeBuilder<CountryCode>& type) {
  type.Field("countryCodeDatas", &CountryCode::countryCodeDatas);
}

const CountryCodeData& CountryCode::Get(std::string_view code) const {
  const auto named = std::find(kNames.begin(), kNames.end(), code);
  // "AE" is the second name and gives index 1, as does the text "1". This holds only while the
  // table keeps the order of the codes.
  return At(countryCodeDatas, named != kNames.end() ? named - kNames.begin() : TryParseInt(code).value_or(0));
}

}  // namespace Vandrel::GameService
