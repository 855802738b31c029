# How long a clean build takes: precompiled headers, unity batches, lighter debug information and
# a faster linker. None of it changes what is compiled or checked: the same sources, warnings and
# sanitizers, only parsed, batched and linked more cheaply. Each part can be turned off to check
# that every file still compiles on its own includes.

option(BLOCKDRIVE_PCH "Precompile the heavy third-party and standard headers" ON)
option(BLOCKDRIVE_UNITY "Compile the larger targets in unity batches" ON)
set(BLOCKDRIVE_UNITY_BATCH 8 CACHE STRING "Source files compiled together in one unity batch")
set(BLOCKDRIVE_DEBUG_INFO full CACHE STRING
    "Debug information where the build type asks for it: full, lines (file:line only) or none")
set_property(CACHE BLOCKDRIVE_DEBUG_INFO PROPERTY STRINGS full lines none)
option(BLOCKDRIVE_FAST_LINKER "Link with lld, or gold, when the compiler can" ON)

# A target with fewer sources than this pays more for its precompiled header than it saves.
set(BLOCKDRIVE_PCH_MIN_SOURCES 6)

# What most translation units include, directly or through engine/core/engine.h.
set(BLOCKDRIVE_PCH_HEADERS
    <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <random>
    <sstream> <string> <string_view> <unordered_map> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <spdlog/spdlog.h> <toml++/toml.h>)
set(BLOCKDRIVE_TEST_PCH_HEADERS <gtest/gtest.h>)

if(BLOCKDRIVE_FAST_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld BLOCKDRIVE_HAS_LLD)
  if(BLOCKDRIVE_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    check_linker_flag(CXX -fuse-ld=gold BLOCKDRIVE_HAS_GOLD)
    if(BLOCKDRIVE_HAS_GOLD)
      add_link_options(-fuse-ld=gold)
    endif()
  endif()
endif()

# The sanitizers' data for every global and every checked operation make a position-independent
# executable apply millions of relocations at each start: a third of a second of CPU for each of
# the thousand test processes. A fixed-address executable has none to apply.
if(BLOCKDRIVE_SANITIZE)
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# A later -g option overrides the build type's -g, so this goes on every target of the project.
if(BLOCKDRIVE_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(BLOCKDRIVE_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(NOT BLOCKDRIVE_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "BLOCKDRIVE_DEBUG_INFO is full, lines or none, not '${BLOCKDRIVE_DEBUG_INFO}'")
endif()

function(blockdrive_source_count target out)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# Applies the speed-ups to every library and executable made in the given source directories,
# so that targets added there later get them too.
function(blockdrive_speed_up_directories)
  foreach(dir ${ARGN})
    get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
        blockdrive_speed_up(${target})
      endif()
    endforeach()
  endforeach()
endfunction()

# A target whose BLOCKDRIVE_PCH_FROM names another compiled with the same definitions and options
# uses that one's precompiled header instead of making its own, whatever its size: the engine's
# folders are many small targets that would otherwise each pay for one.
function(blockdrive_speed_up target)
  blockdrive_source_count(${target} count)
  get_target_property(pch_from ${target} BLOCKDRIVE_PCH_FROM)
  if(BLOCKDRIVE_PCH AND pch_from)
    target_precompile_headers(${target} REUSE_FROM ${pch_from})
  elseif(BLOCKDRIVE_PCH AND count GREATER_EQUAL BLOCKDRIVE_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${BLOCKDRIVE_PCH_HEADERS})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if("GTest::gtest" IN_LIST libraries)
      target_precompile_headers(${target} PRIVATE ${BLOCKDRIVE_TEST_PCH_HEADERS})
    endif()
  endif()
  # A batch size of 0 puts the whole target in one file: the quick way to find every name two
  # files of a target both define, whatever batches later additions shift them into.
  # The engine's folders, small as most of them are, gain from batching as the big targets do:
  # their sources share most headers.
  if(BLOCKDRIVE_UNITY AND count GREATER 1
     AND (pch_from OR BLOCKDRIVE_UNITY_BATCH EQUAL 0 OR count GREATER BLOCKDRIVE_UNITY_BATCH))
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${BLOCKDRIVE_UNITY_BATCH})
  endif()
endfunction()
