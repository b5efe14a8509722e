# The browser build (the `web` preset): emscripten, with the libraries that
# scripts/web/build-libs.sh built from Debian's sources into TP_WEB_PREFIX.
# The same targets as the native build are defined here, so that src/ and
# tests/ link them without knowing which build they are in.
set(TP_WEB_PREFIX "$ENV{TP_WEB_PREFIX}" CACHE PATH "Where the browser libraries are installed")
if(NOT TP_WEB_PREFIX OR NOT EXISTS "${TP_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "The web build links the libraries scripts/build-web.sh makes: run that script "
                      "(TP_WEB_PREFIX is '${TP_WEB_PREFIX}').")
endif()
set(_lib "${TP_WEB_PREFIX}/lib")
set(_inc "${TP_WEB_PREFIX}/include")

# emscripten ships old SDL headers of its own on the system path; ours must come
# first, so they are plain -I folders, not system ones.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_NO_SYSTEM TRUE
  INTERFACE_INCLUDE_DIRECTORIES "${_inc}/SDL2;${_inc}"
  INTERFACE_LINK_LIBRARIES "${_lib}/libSDL2_mixer.a;${_lib}/libSDL2_image.a;${_lib}/libSDL2_ttf.a;${_lib}/libfreetype.a;${_lib}/libSDL2.a")
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)  # fonts are packed: see backend/web
add_library(Threads::Threads INTERFACE IMPORTED)       # a page has no threads

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${_lib}/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${_inc}")

# nlohmann/json is headers only: take Debian's, without the rest of /usr/include.
set(_json "${CMAKE_BINARY_DIR}/web-json")
if(NOT EXISTS "${_json}/nlohmann")
  file(MAKE_DIRECTORY "${_json}")
  file(CREATE_LINK /usr/include/nlohmann "${_json}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_json}")

if(TP_BUILD_TESTS)
  set(GTest_DIR "${_lib}/cmake/GTest")
  find_package(GTest CONFIG REQUIRED)
  include(GoogleTest)
endif()

# libc++ 13 has coroutines only under std::experimental: a shim header maps them
# (its use warns as deprecated, which is expected here).
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web-include")
# Exceptions are the engine's own wasm ones: emscripten's JavaScript ones send
# every call that may throw inside a try, or past a destructor, through JavaScript.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# Test programs and tools read and write the real file system under node. They
# are not shipped: linked without binaryen's optimiser, one links in 4 s, not 34.
set(TP_WEB_NODE_LINK -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O0)
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch")

# The page's packed files: the assets without their sources, and the Japanese
# font cut to the characters the shipped texts use.
set(TP_WEB_PACKED "${CMAKE_BINARY_DIR}/packed")
function(tp_web_game target)
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS "${TP_ASSETS_DIR}/*")
  list(FILTER _assets EXCLUDE REGEX "/src/")
  file(GLOB_RECURSE _code CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.hpp")
  set(_font "${TP_WEB_PACKED}/fonts/NotoSansCJKjp-Regular.otf")
  set(_stamp "${TP_WEB_PACKED}/.assets-stamp")
  set(_subset "${CMAKE_SOURCE_DIR}/scripts/web/font-subset.py")
  add_custom_command(OUTPUT "${_font}"
    COMMAND /usr/bin/python3 "${_subset}" "${_font}"
    DEPENDS "${_subset}" ${_assets} ${_code}
    COMMENT "Cutting the Japanese font to the game's characters")
  add_custom_command(OUTPUT "${_stamp}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${TP_WEB_PACKED}/assets"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${TP_ASSETS_DIR}" "${TP_WEB_PACKED}/assets"
    COMMAND sh -c "find '${TP_WEB_PACKED}/assets' -type d -name src -prune -exec rm -rf {} +"
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/web/shrink-sounds.sh" "${TP_WEB_PACKED}"
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/web/split-streamed.sh" "${TP_WEB_PACKED}"
    COMMAND ${CMAKE_COMMAND} -E touch "${_stamp}"
    DEPENDS ${_assets} "${CMAKE_SOURCE_DIR}/scripts/web/shrink-sounds.sh"
    COMMENT "Collecting the assets for the page")
  set(_js_funcs "${CMAKE_BINARY_DIR}/web-js-functions.json")
  file(WRITE "${_js_funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  add_custom_target(${target}_packed DEPENDS "${_font}" "${_stamp}")
  add_dependencies(${target} ${target}_packed)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${_font}" "${_stamp}")
  # EM_ASM blocks name their arguments $0, $1, ... (after the warnings, so it wins).
  get_target_property(_web_sources ${target} SOURCES)
  set_source_files_properties(${_web_sources} PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${TP_WEB_PACKED}/assets@/assets"
    "SHELL:--preload-file ${_font}@/fonts/NotoSansCJKjp-Regular.otf"
    -lidbfs.js
    # SDL's audio resumes the page's sound at the first tap or key through these
    # (read from a file: a shell would take their '$' for its own).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_js_funcs}"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString','FS']"
    -sINITIAL_MEMORY=67108864
    # SDL's renderer draws with WebGL 1 as it is; turning on every extension the
    # browser has costs the page some 50 ms at the start.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
endfunction()
