#include "game/gameplay/country_config.h"

#include <algorithm>

#include "platform/core/text.h"

using namespace platform;

namespace game {

void CountryData::Describe(TypeBuilder<CountryData>& type) {
  type.Field("Name", &CountryData::Name).Field("Code", &CountryData::Code).Field("Icon", &CountryData::Icon);
}

void CountryConfig::Describe(TypeBuilder<CountryConfig>& type) {
  type.Field("CountryDatas", &CountryConfig::CountryDatas)
      .Field("CountriesIcon", &CountryConfig::CountriesIcon);
}

const CountryData* CountryConfig::GetDataByCode(std::string_view countryCode) const {
  auto found = std::ranges::find(CountryDatas, ToUpper(countryCode), &CountryData::Code);
  if (found == CountryDatas.end()) found = std::ranges::find(CountryDatas, "US", &CountryData::Code);
  return found == CountryDatas.end() ? nullptr : &*found;
}

const CountryData* CountryConfig::GetCountryDataByName(std::string_view name) const {
  const auto found = std::ranges::find(CountryDatas, ToLower(name),
                                       [](const CountryData& each) { return ToLower(each.Name); });
  return found == CountryDatas.end() ? nullptr : &*found;
}

}  // namespace game
