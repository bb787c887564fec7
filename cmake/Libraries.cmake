# Third-party libraries. Only platform/ sees them, and the tests' support, which writes files as others could.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 openal vorbisfile sqlite3 libcrypto libcurl fmt)

# nlohmann-json, GLM, Boost.Multiprecision and utfcpp are headers on the default include path.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES)
