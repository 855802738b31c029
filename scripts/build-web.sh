#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly, WebGL2) into build-web/site/.
#
# Installs what is missing (emscripten, chromium and the source packages through apt, the page
# test's puppeteer-core through npm), builds SDL2, Bullet, SQLite and Recast/Detour for the
# browser into build-web/deps/ once, then the game. Serve build-web/site/ from any static web
# host. BLOCKDRIVE_WEB_JOBS sets the parallel jobs (default: one per core); BLOCKDRIVE_WEB_BUILD the folder
# (default build-web/).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${BLOCKDRIVE_WEB_BUILD:-$root/build-web}"
deps="$out/deps"
jobs="${BLOCKDRIVE_WEB_JOBS:-$(nproc)}"
# Debian's emscripten needs Debian's node modules (acorn and the like) on the module path.
export NODE_PATH=/usr/share/nodejs

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install_tools() {
  local missing
  missing=$(missing_packages emscripten chromium tcl dpkg-dev cmake ninja-build python3 xz-utils)
  if [ -n "$missing" ]; then
    echo "installing: $missing"
    as_root apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends $missing
  fi
}

# apt-get source needs deb-src lines; they copy the machine's own deb entries.
add_source_entries() {
  local list=/etc/apt/sources.list.d/blockdrive-deb-src.sources
  [ -f "$list" ] && return 0
  grep -q '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources 2>/dev/null && return 0
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    as_root tee "$list" >/dev/null
  as_root apt-get update -q
}

fetch_sources() {
  mkdir -p "$deps/src"
  if [ ! -d "$deps/src/sdl2" ] || [ ! -d "$deps/src/bullet" ] || [ ! -d "$deps/src/sqlite3" ]; then
    add_source_entries
    (cd "$deps/src" && apt-get source -q --download-only libsdl2 bullet sqlite3)
    (cd "$deps/src" && for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" >/dev/null; done)
    (cd "$deps/src" && mv libsdl2-2* sdl2 && mv bullet-* bullet && mv sqlite3-* sqlite3)
  fi
}

# SDL's own CMake configure takes minutes under emscripten; its sources compile directly
# against the configuration header it ships for the browser (copied beside its headers, which
# are the only ones on the include path, so that the change below holds everywhere).
build_sdl2() {
  [ -f "$deps/lib/libSDL2.a" ] && return 0
  local src="$deps/src/sdl2" obj="$deps/obj/sdl2"
  mkdir -p "$obj" "$deps/include/SDL2" "$deps/lib"
  cp "$src"/include/*.h "$deps/include/SDL2/"
  # A page cannot load shared objects; SDL's loader says so instead of aborting the page.
  sed 's/^#define SDL_LOADSO_DLOPEN 1/#define SDL_LOADSO_DUMMY 1/' \
    "$src/include/SDL_config_emscripten.h" >"$deps/include/SDL2/SDL_config.h"
  local files
  files=$(cd "$src/src" && ls *.c atomic/*.c audio/*.c audio/disk/*.c audio/dummy/*.c \
    audio/emscripten/*.c cpuinfo/*.c dynapi/*.c events/*.c file/*.c filesystem/emscripten/*.c \
    haptic/*.c haptic/dummy/*.c hidapi/*.c joystick/*.c joystick/dummy/*.c \
    joystick/emscripten/*.c joystick/virtual/*.c loadso/dummy/*.c locale/*.c \
    locale/emscripten/*.c misc/*.c misc/emscripten/*.c power/*.c power/emscripten/*.c \
    render/*.c render/*/*.c sensor/*.c sensor/dummy/*.c stdlib/*.c thread/*.c \
    thread/generic/*.c timer/*.c timer/unix/*.c video/*.c video/emscripten/*.c \
    video/yuv2rgb/*.c 2>/dev/null | grep -v -e 'render/direct3d' -e 'render/metal' \
    -e 'render/vitagxm' -e 'render/psp' -e 'render/ps2' -e 'thread/generic/SDL_syscond' \
    -e 'hidapi/SDL_hidapi.c')
  printf '%s\n' $files | xargs -P "$jobs" -I{} sh -c \
    'emcc -O2 -I"$3" -c "$0/src/$1" -o "$2/$(echo "$1" | tr / _).o"' \
    "$src" {} "$obj" "$deps/include/SDL2"
  emar rcs "$deps/lib/libSDL2.a" "$obj"/*.o
}

build_bullet() {
  [ -f "$deps/lib/libBulletDynamics.a" ] && return 0
  emcmake cmake -S "$deps/src/bullet" -B "$deps/obj/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBULLET2_MULTITHREADING=OFF >/dev/null
  cmake --build "$deps/obj/bullet" -j "$jobs" \
    --target LinearMath BulletCollision BulletDynamics >/dev/null
  mkdir -p "$deps/lib" "$deps/include/bullet"
  cp "$deps"/obj/bullet/src/LinearMath/libLinearMath.a \
    "$deps"/obj/bullet/src/BulletCollision/libBulletCollision.a \
    "$deps"/obj/bullet/src/BulletDynamics/libBulletDynamics.a "$deps/lib/"
  (cd "$deps/src/bullet/src" && find . -name '*.h' -exec cp --parents {} "$deps/include/bullet/" \;)
}

# The amalgamation is made from the source tree with a host compiler and tclsh. The page is one
# process with no shared memory between files, so the saved game's connection keeps its lock and
# with it the WAL index in its own memory (exclusive locking).
build_sqlite() {
  [ -f "$deps/lib/libsqlite3.a" ] && return 0
  local obj="$deps/obj/sqlite3"
  mkdir -p "$obj" "$deps/lib" "$deps/include"
  (cd "$obj" && "$deps/src/sqlite3/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
  emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$obj/sqlite3.c" -o "$obj/sqlite3.o"
  emar rcs "$deps/lib/libsqlite3.a" "$obj/sqlite3.o"
  cp "$obj/sqlite3.h" "$deps/include/"
}

build_recast() {
  [ -f "$deps/lib/libDetourCrowd.a" ] && return 0
  local src="$root/third_party/recastnavigation" obj="$deps/obj/recast" part
  mkdir -p "$obj" "$deps/lib" "$deps/include/recastnavigation"
  for part in Recast Detour DetourCrowd; do
    mkdir -p "$obj/$part"
    find "$src/$part/Source" -name '*.cpp' -print0 | xargs -0 -P "$jobs" -I{} sh -c \
      'emcc -O2 -I"$0/Recast/Include" -I"$0/Detour/Include" -I"$0/DetourCrowd/Include" \
         -c "$1" -o "$2/$(basename "$1" .cpp).o"' "$src" {} "$obj/$part"
    emar rcs "$deps/lib/lib$part.a" "$obj/$part"/*.o
    cp "$src/$part/Include"/*.h "$deps/include/recastnavigation/"
  done
}

build_game() {
  emcmake cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBLOCKDRIVE_WEB_DEPS="$deps" -DBLOCKDRIVE_WEB_SITE="$out/site" \
    -DBLOCKDRIVE_WERROR=ON -DBUILD_TESTING=OFF -DBLOCKDRIVE_BENCH=OFF >/dev/null
  cmake --build "$out/game" -j "$jobs"
}

install_page_test() {
  local test="$root/tests/web"
  [ -d "$test/node_modules/puppeteer-core" ] && return 0
  (cd "$test" && npm ci --no-audit --no-fund --silent)
}

install_tools
fetch_sources
build_sdl2
build_bullet
build_sqlite
build_recast
build_game
install_page_test
echo "the game for the browser: $out/site/index.html"
