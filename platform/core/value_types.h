// Makes dates, durations and decimals known by name, and lets assets give them as text.
#pragma once

namespace platform {

void RegisterValueTypes();

}  // namespace platform
