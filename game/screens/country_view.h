// One country in a recycling list: its flag, its name, and a highlight that sweeps in when it is selected.
#pragma once

#include "framework/tween/itween.h"
#include "game/screens/country_code.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/text.h"

namespace Vandrel::GameService {

struct CountryData {
  int id = 0;  // a value of ECountryCode
};

class CountryView : public platform::CellView {
 public:
  static void Describe(platform::TypeBuilder<CountryView>& type);

  // `isSelected` and `get` take a code's name. `onClickedAdvance` runs when the highlight has swept in.
  void Init(CountryData data, platform::Action<CountryView&> onClicked,
            platform::Delegate<bool(const std::string&)> isSelected,
            platform::Delegate<const CountryCodeData*(const std::string&)> get,
            platform::Action<> onClickedAdvance);
  void RefreshCellView() override;

  platform::Image* CountryIcon() const { return countryIcon; }
  platform::Text* CountryName() const { return countryName; }
  const std::optional<CountryCodeData>& Data() const { return _data; }

  platform::Ref<platform::Image> countryIcon;
  platform::Ref<platform::Text> countryName;
  platform::Ref<platform::SceneObject> selectedHightLight;
  platform::Ref<platform::Button> btnSelect;

 private:
  void ShowSelection();

  std::optional<CountryCodeData> _data;
  TweenPtr _tweenSelect;
  platform::Delegate<bool(const std::string&)> _isSelected;
  platform::Action<> _onClickedAdvance;
  platform::Action<CountryView&> _onClicked;
};

}  // namespace Vandrel::GameService
