# The libraries of the browser version, built by packaging/web/deps.sh into its prefix (passed as
# CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH by ./web). Gives them the target names the desktop
# uses; SQLite and libcurl have no place here (the browser keeps the save store and downloads).

# SDL2_image decodes PNG and JPEG with stb_image, yet its package file still asks for libpng
# and libjpeg: empty targets stand for them.
foreach(absent PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${absent})
    add_library(${absent} INTERFACE IMPORTED)
  endif()
endforeach()

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# nlohmann-json is header-only: Debian's headers, seen through a folder of their own so that
# nothing else of /usr/include reaches the compiler.
set(TOB_WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
if(NOT EXISTS ${TOB_WEB_JSON_INCLUDE}/nlohmann/json.hpp)
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
  endif()
  file(MAKE_DIRECTORY ${TOB_WEB_JSON_INCLUDE})
  file(CREATE_LINK /usr/include/nlohmann ${TOB_WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TOB_WEB_JSON_INCLUDE})

# C++ exceptions are caught (asset errors, bad JSON); emscripten turns catching off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
