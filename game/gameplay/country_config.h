// Countries with their flags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace game {

struct CountryData {
  static void Describe(platform::TypeBuilder<CountryData>& type);

  std::string Name;
  std::string Code;  // Upper case.
  platform::Ref<platform::Sprite> Icon;
};

class CountryConfig : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<CountryConfig>& type);

  // Both ignore case. An unknown code gives the entry of "US".
  const CountryData* GetDataByCode(std::string_view countryCode) const;
  const CountryData* GetCountryDataByName(std::string_view name) const;

  std::vector<CountryData> CountryDatas;
  std::vector<platform::Ref<platform::Sprite>> CountriesIcon;
};

}  // namespace game
