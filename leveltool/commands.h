// The level tool's command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace leveltool {

// The exit status: 0, 1 when a level failed, 2 when the arguments make no sense.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace leveltool
