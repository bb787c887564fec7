/*
 * Fills a list cell with a country and shows whether it is selected. Init stores the callbacks and
 * looks the record up, and RefreshCellView replays the highlight later. Init has to come first,
 * since the refresh relies on the stored callbacks.
 */
#include "game/screens/country_view.h"

#include "framework/tween/transform_tweens.h"
#include "platform/core/log.h"
#include "platform/scene/wiring.h"

using namespace platform;

namespace Vandrel::GameService {
namespace {

constexpr float kSweepSeconds = 0.25f;

// Removes the listeners that code has added; those of the template stay.
void KeepOnlyWires(Event<>& event) {
  // The wires are read before Clear, then connected again one by one.
  const Instance instance{&event, &TypeOf<Event<>>()};
  const std::vector<Wire> wires = WiresOf(instance);
  event.Clear();
  for (const Wire& wire : wires) Connect(instance, wire);
}

}  // namespace

void CountryView::Describe(TypeBuilder<CountryView>& type) {
  type.Base<CellView>()
      .Field("countryIcon", &CountryView::countryIcon)
      .Field("countryName", &CountryView::countryName)
      .Field("selectedHightLight", &CountryView::selectedHightLight)
      .Field("btnSelect", &CountryView::btnSelect);
}

void CountryView::Init(CountryData data, Action<CountryView&> onClicked,
                       Delegate<bool(const std::string&)> isSelected,
                       Delegate<const CountryCodeData*(const std::string&)> get, Action<> onClickedAdvance) {
  _onClickedAdvance = std::move(onClickedAdvance);
  _onClicked = std::move(onClicked);
  _isSelected = std::move(isSelected);
  // The id is turned into a code name for the lookup. An unset `get` counts as a country without a
  // record.
  const CountryCodeData* country = get ? get(NameOf(static_cast<ECountryCode>(data.id))) : nullptr;
  _data = country ? std::optional(*country) : std::nullopt;
  if (!_data) return Log::Message("Can not get country code data with id = " + std::to_string(data.id));

  countryIcon->SetSprite(_data->icon);
  countryName->SetText(_data->name);
  // A reused cell is initialised again; without this, each Init would add one more click listener.
  KeepOnlyWires(btnSelect->onClick);
  btnSelect->onClick += {this, [this] { _onClicked(*this); }};
  ShowSelection();
}

void CountryView::ShowSelection() {
  // Without a record the highlight is off and _isSelected is not asked.
  selectedHightLight->SetActive(_data && _isSelected(NameOf(_data->code)));
}

void CountryView::RefreshCellView() {
  // Ends the earlier sweep first, so that two do not scale the same highlight.
  if (_tweenSelect) _tweenSelect->Kill();
  ShowSelection();
  Transform& highlight = selectedHightLight->GetTransform();
  // Read after ShowSelection, which has just switched the highlight. It is also false under a
  // hidden parent, and then the highlight gets its full width at once.
  const bool sweeps = selectedHightLight->IsActiveInHierarchy();
  // A sweep that was cut short must not leave a narrow highlight to the cell's next country.
  highlight.SetLocalScale({sweeps ? 0.0f : 1.0f, highlight.LocalScale().y, highlight.LocalScale().z});
  if (!sweeps) return;
  _tweenSelect = TweenExtension::TweenLocalScaleX(&highlight, 1, kSweepSeconds);
  // Any refresh of a visible, selected cell ends in this callback, whether or not a click led to
  // it.
  _tweenSelect->OnComplete({this, [this] { _onClickedAdvance(); }})->Play();
}

}  // namespace Vandrel::GameService
