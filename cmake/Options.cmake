option(BUILD_TESTING "Build the tests and the benchmarks" ON)
option(FUZZING "Build the libFuzzer program; needs clang" OFF)
# Off for players and newcomers, whose compiler may be newer than ours and warn of more; on in CI.
option(WARNINGS_AS_ERRORS "Stop the build at any warning" OFF)
set(SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
set(DEFAULT_SALT "6B1FD2940C7AE853B6214DF0893EC5" CACHE STRING
  "AESEncrypt's default salt, 30 hexadecimal digits. Data encrypted under one salt needs the same to be read.")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds are off so that x86 and Arm simulate the same ropes, bit for bit.
add_compile_options(-ffp-contract=off -fno-math-errno -Wall -Wextra -Wno-missing-field-initializers)
if(WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these inside its own std::string and std::optional once it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi)
endif()

if(SANITIZERS)
  add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()
