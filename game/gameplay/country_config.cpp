/*
 * Finds a country's record by code or by name in a list, scanning from the front and returning the
 * first match. Names are compared with case folded on both sides; codes only have the argument
 * raised to capitals. The pointers returned lead into the list itself, so they hold only while it
 * is unchanged.
 */
#include "game/gameplay/country_config.h"

#include <algorithm>

#include "platform/core/text.h"

using namespace platform;

namespace game {
namespace {

// Names such as "Åland Islands" also hold the Latin-1 letters, whose capitals are C3 80 to C3 9E in UTF-8.
std::string FoldCase(std::string_view name) {
  std::string folded = ToLower(name);
  // Starts at 1 because each step looks back at the lead byte.
  for (std::size_t i = 1; i < folded.size(); ++i) {
    const auto byte = static_cast<unsigned char>(folded[i]);
    // In this block a small letter lies 0x20 above its capital: C3 85 (Å) becomes C3 A5 (å). The
    // range stops at 9E because C3 9F is ß, already a small letter.
    if (folded[i - 1] == '\xC3' && byte >= 0x80 && byte <= 0x9E) folded[i] = static_cast<char>(byte + 0x20);
  }
  return folded;
}

}  // namespace

void CountryData::Describe(TypeBuilder<CountryData>& type) {
  type.Field("Name", &CountryData::Name).Field("Code", &CountryData::Code).Field("Icon", &CountryData::Icon);
}

void CountryConfig::Describe(TypeBuilder<CountryConfig>& type) {
  type.Field("CountryDatas", &CountryConfig::CountryDatas)
      .Field("CountriesIcon", &CountryConfig::CountriesIcon);
}

const CountryData* CountryConfig::GetDataByCode(std::string_view countryCode) const {
  // Stored codes must be in capitals to be found: "us" is looked up as "US".
  auto found = std::ranges::find(CountryDatas, ToUpper(countryCode), &CountryData::Code);
  // An unknown code falls back to the US record, so null comes back only when that is absent too.
  if (found == CountryDatas.end()) found = std::ranges::find(CountryDatas, "US", &CountryData::Code);
  return found == CountryDatas.end() ? nullptr : &*found;
}

const CountryData* CountryConfig::GetCountryDataByName(std::string_view name) const {
  const auto found = std::ranges::find(CountryDatas, FoldCase(name),
                                       [](const CountryData& each) { return FoldCase(each.Name); });
  return found == CountryDatas.end() ? nullptr : &*found;
}

}  // namespace game
