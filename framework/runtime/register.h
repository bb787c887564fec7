#pragma once

namespace Vandrel {

void RegisterRuntime();

}  // namespace Vandrel
