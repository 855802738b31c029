# One tree builds both targets: the desktop program, and with emscripten's toolchain the page
# (scripts/build-web.sh). A seam's platform files are name_desktop.cpp and name_web.cpp beside
# each other; blockdrive_platform_sources keeps the ones of this target.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web.cmake)
else()
  function(blockdrive_platform_sources variable)
    set(kept ${${variable}})
    list(FILTER kept EXCLUDE REGEX "_web\\.cpp$")
    set(${variable} ${kept} PARENT_SCOPE)
  endfunction()
endif()
