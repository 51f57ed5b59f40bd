# Third-party libraries of the web build (an emscripten toolchain). SDL2, Bullet and Recast/Detour come
# from HONEY_WEB_DEPS, built from Debian's source packages by tools/web/build-deps; the header-only
# libraries are the host's Debian packages; OpenGL is the browser's WebGL 2, linked by emcc itself.
# The web game is a release build: no ImGui, no tests, no benchmarks. It is built twice: with one
# thread, for any page, and with HONEY_WEB_THREADS (web workers over shared memory), which only a
# cross-origin isolated page can start; the page picks one.
set(HONEY_WEB_DEPS "" CACHE PATH "Install prefix of the libraries tools/web/build-deps made")
option(HONEY_WEB_THREADS "Build the web game with threads (its libraries built with tools/web/build-deps --threads)" OFF)
if(NOT IS_DIRECTORY "${HONEY_WEB_DEPS}/lib")
  message(FATAL_ERROR "HONEY_WEB_DEPS='${HONEY_WEB_DEPS}' has no lib/: run tools/web/build-deps first")
endif()
if(HONEY_DEVELOPMENT_BUILD)
  message(FATAL_ERROR "the web build is a release build: configure with -DHONEY_DEVELOPMENT_BUILD=OFF")
endif()

# Exceptions on (emcc ignores them by default; content errors are thrown and caught), SIMD for the
# fluid's vector loops, tail calls for the coroutines' symmetric transfer, and a <coroutine> for emscripten's libc++, which has only the experimental one.
add_compile_options(-fexceptions -msimd128 -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
if(HONEY_WEB_THREADS)
  # The fluid's team: the main thread and up to three workers. The page starts its workers with the
  # game, as a thread can start only while the main thread is back in the browser: enough for two
  # fluid teams at once (a level's and the next one's) and the sound bank's.
  set(pool_threads 4)
  math(EXPR workers "2 * (${pool_threads} - 1) + 2")
  add_compile_options(-pthread)
  add_compile_definitions(HONEY_WEB_POOL_THREADS=${pool_threads})
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=${workers})
endif()
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web/include")

# The host's header-only packages, each through a folder of its own so that no host system header
# can shadow emscripten's.
set(host_headers "${PROJECT_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(folder nlohmann stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: install the packages ./honey lists")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${host_headers}/${folder}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${host_headers}")

# Debian's libstb holds the implementations; here they are compiled from the same headers.
add_library(honey_web_stb STATIC "${CMAKE_CURRENT_LIST_DIR}/web/StbImplementations.c")
target_include_directories(honey_web_stb SYSTEM PUBLIC "${host_headers}/stb")
add_library(PkgConfig::STB ALIAS honey_web_stb)

# honey_web_library(TARGET INCLUDE_DIR LIBS...): an imported target over static libraries of the prefix.
function(honey_web_library target include_dir)
  add_library(${target} INTERFACE IMPORTED)
  set(paths "")
  foreach(lib ${ARGN})
    set(path "${HONEY_WEB_DEPS}/lib/lib${lib}.a")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${target}: ${path} is missing: run tools/web/build-deps again")
    endif()
    list(APPEND paths "${path}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include_dir}"
                                             INTERFACE_LINK_LIBRARIES "${paths}")
endfunction()

honey_web_library(SDL2::SDL2 "${HONEY_WEB_DEPS}/include;${HONEY_WEB_DEPS}/include/SDL2" SDL2)
honey_web_library(PkgConfig::BULLET "${HONEY_WEB_DEPS}/include/bullet" BulletDynamics BulletCollision LinearMath)
foreach(lib Recast Detour DetourCrowd)
  honey_web_library(Recast::${lib} "${HONEY_WEB_DEPS}/include/recastnavigation" ${lib})
endforeach()
foreach(target Threads::Threads OpenGL::OpenGL OpenGL::EGL PkgConfig::IMGUI)
  add_library(${target} INTERFACE IMPORTED)
endforeach()
