/*
 * Hands the arguments, less the program's name, to the command runner.
 */
#include <iostream>

#include "leveltool/commands.h"

int main(int count, char** arguments) {
  return leveltool::Run({arguments + 1, arguments + count}, std::cout, std::cerr);
}
