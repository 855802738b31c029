# The browser build (emscripten): the libraries the desktop finds as Debian packages come from
# scripts/build-web.sh's deps folder (SDL2, Bullet, SQLite, Recast/Detour built for WebAssembly)
# or, for the header-only ones, from the host's /usr/include; emscripten itself brings OpenGL ES,
# OpenAL and fetch. The targets keep the desktop's names, so src/ links the same way.

set(BLOCKDRIVE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps" CACHE PATH
    "Where scripts/build-web.sh put the libraries built for the browser")
set(BLOCKDRIVE_WEB_SITE "${CMAKE_SOURCE_DIR}/build-web/site" CACHE PATH
    "Where the page, its script, its WebAssembly and its packed assets go")
if(NOT EXISTS "${BLOCKDRIVE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in ${BLOCKDRIVE_WEB_DEPS}: run scripts/build-web.sh")
endif()

# /usr/include as a whole would put glibc's headers over emscripten's; only these folders serve.
set(web_host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${web_host_include}")
foreach(folder spdlog fmt CLI toml++ glm stb)
  if(NOT EXISTS "${web_host_include}/${folder}")
    file(CREATE_LINK "/usr/include/${folder}" "${web_host_include}/${folder}" SYMBOLIC)
  endif()
endforeach()

function(blockdrive_web_interface name)
  cmake_parse_arguments(arg "" "" "INCLUDE;LINK;DEFINE" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(arg_INCLUDE)
    target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDE})
  endif()
  if(arg_LINK)
    target_link_libraries(${name} INTERFACE ${arg_LINK})
  endif()
  if(arg_DEFINE)
    target_compile_definitions(${name} INTERFACE ${arg_DEFINE})
  endif()
endfunction()

set(web_lib "${BLOCKDRIVE_WEB_DEPS}/lib")
blockdrive_web_interface(glm::glm INCLUDE "${web_host_include}")
blockdrive_web_interface(spdlog::spdlog INCLUDE "${web_host_include}" DEFINE FMT_HEADER_ONLY)
blockdrive_web_interface(tomlplusplus::tomlplusplus INCLUDE "${web_host_include}")
blockdrive_web_interface(CLI11::CLI11 INCLUDE "${web_host_include}")
# SDL's headers first: emscripten's own SDL 1 headers would otherwise answer <SDL.h>.
blockdrive_web_interface(SDL2::SDL2 INCLUDE "${BLOCKDRIVE_WEB_DEPS}/include/SDL2"
                         LINK "${web_lib}/libSDL2.a")
blockdrive_web_interface(PkgConfig::EPOXY)
blockdrive_web_interface(PkgConfig::OPENAL LINK openal)
blockdrive_web_interface(CURL::libcurl)
blockdrive_web_interface(SQLite::SQLite3 INCLUDE "${BLOCKDRIVE_WEB_DEPS}/include"
                         LINK "${web_lib}/libsqlite3.a")
blockdrive_web_interface(PkgConfig::BULLET INCLUDE "${BLOCKDRIVE_WEB_DEPS}/include/bullet"
  LINK "${web_lib}/libBulletDynamics.a" "${web_lib}/libBulletCollision.a"
       "${web_lib}/libLinearMath.a")
set(RECAST_LIBRARY "${web_lib}/libRecast.a")
set(DETOUR_LIBRARY "${web_lib}/libDetour.a")
set(DETOUR_CROWD_LIBRARY "${web_lib}/libDetourCrowd.a")
set(RECAST_INCLUDE_DIR "${BLOCKDRIVE_WEB_DEPS}/include/recastnavigation")

# Debian ships stb's implementations as a library; here they are compiled from its headers.
file(WRITE "${CMAKE_BINARY_DIR}/stb_implementations.c"
     "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n"
     "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(stb STATIC "${CMAKE_BINARY_DIR}/stb_implementations.c")
target_include_directories(stb SYSTEM PUBLIC "${web_host_include}/stb")

# A throw aborts unless both compiling and linking ask for exceptions. <coroutine> is missing
# from emscripten's libc++ 13; cmake/web_std/ stands in for it over the experimental header.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web_std")
enable_language(C)

# Chooses the platform files of a target: name_web.cpp in the browser, name_desktop.cpp and the
# desktop-only files elsewhere.
set(BLOCKDRIVE_DESKTOP_ONLY_SOURCES
    engine/audio/driver_quiet.cpp engine/net/curl_calls.cpp engine/net/web_client.cpp
    engine/net/web_transfer.cpp)
function(blockdrive_platform_sources variable)
  set(kept ${${variable}})
  list(FILTER kept EXCLUDE REGEX "_desktop\\.cpp$")
  foreach(file ${BLOCKDRIVE_DESKTOP_ONLY_SOURCES})
    list(REMOVE_ITEM kept "${CMAKE_SOURCE_DIR}/src/${file}")
  endforeach()
  set(${variable} ${kept} PARENT_SCOPE)
endfunction()

# A program the build runs under node, on the build machine's own files: the same WebAssembly as
# the page's, so what it makes is what the page computes. Linked without the optimiser's passes,
# which would cost the build more than the one run they would speed up.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 BLOCKDRIVE_NODE)
else()
  find_program(BLOCKDRIVE_NODE NAMES node nodejs REQUIRED)
endif()
function(blockdrive_web_tool target)
  target_link_options(${target} PRIVATE -O0 -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
    -lopenal)
endfunction()

# The page: the game, and packed beside its WebAssembly the assets (at the path the program was
# built to read them from) and the interface font (where the font finder looks on Debian).
function(blockdrive_web_page target)
  set(web_font /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY
                                                          "${BLOCKDRIVE_WEB_SITE}")
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1 -lidbfs.js -lopenal
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/storage.js"
    "SHELL:--preload-file ${BLOCKDRIVE_ASSETS_DIR}@${BLOCKDRIVE_ASSETS_DIR}"
    "SHELL:--preload-file ${BLOCKDRIVE_BAKED_ASSETS_DIR}@${BLOCKDRIVE_BAKED_ASSETS_DIR}"
    "SHELL:--preload-file ${web_font}/DejaVuSans.ttf@${web_font}/DejaVuSans.ttf"
    "SHELL:--preload-file ${web_font}/DejaVuSans-Bold.ttf@${web_font}/DejaVuSans-Bold.ttf")
  # EM_ASM blocks name their arguments $0, $1, ...: -Wpedantic, later on the command line than
  # the options above, would make that an error again in the files that hold them.
  set_source_files_properties(engine/net/web_client_web.cpp engine/prefs/storage_sync_web.cpp
                              app/page_report_web.cpp
                              PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               "${CMAKE_SOURCE_DIR}/src/app/web/storage.js" "${BLOCKDRIVE_CITY_NAVMESH}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/src/app/web/index.html"
            "${BLOCKDRIVE_WEB_SITE}/index.html")
endfunction()
