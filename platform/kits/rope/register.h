#pragma once

namespace platform::rope {

void RegisterRopes();

}  // namespace platform::rope
