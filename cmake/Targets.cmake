# A folder is a target: every source file beneath it belongs to it.

function(folder_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<target> <folder> [EXCLUDE <path>])
function(add_layer target folder)
  cmake_parse_arguments(LAYER "" "EXCLUDE" "" ${ARGN})
  folder_sources(sources ${folder})
  if(LAYER_EXCLUDE)
    # A file or a folder below the source root, compared as a path: a pattern could also match the folders that
    # the checkout lies in.
    set(excluded ${PROJECT_SOURCE_DIR}/${LAYER_EXCLUDE})
    set(kept)
    foreach(source IN LISTS sources)
      cmake_path(IS_PREFIX excluded ${source} NORMALIZE inside)
      if(NOT inside)
        list(APPEND kept ${source})
      endif()
    endforeach()
    set(sources ${kept})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# add_program(<target> <folder> <library>...)
function(add_program target folder)
  folder_sources(sources ${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# Programs look for their assets beside their own folder, so the build tree mirrors an installed one.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/loose-ends)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/loose-ends/assets SYMBOLIC)
