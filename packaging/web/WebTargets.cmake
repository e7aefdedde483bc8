# The browser version's targets, after the engine and the game (tob_engine, tob_game): the
# platform layer with the browser's services in place of SQLite, libcurl and worker threads,
# and the page in ${CMAKE_BINARY_DIR}/site (index.html, tobrisen.js, .wasm, .data).

# Platform files that need SQLite, libcurl or the desktop's window stay on the desktop;
# platform/web/ holds what the browser has instead. The canvas's background rasters (a worker
# thread) are built but never started in the page: the page has one thread.
file(GLOB TOB_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp platform/web/*.cpp)
foreach(desktop_only SqliteStore StorePath CurlHttpClient CurlTransfer WebImageLoader SdlWindowHost)
  list(REMOVE_ITEM TOB_WEB_PLATFORM_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform/${desktop_only}.cpp)
endforeach()
add_library(tob_platform STATIC ${TOB_WEB_PLATFORM_SOURCES})
target_link_libraries(tob_platform PUBLIC tob_engine SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer
                      SDL2_ttf::SDL2_ttf)
target_compile_options(tob_platform PRIVATE ${TOB_WARNINGS})

# The scripted driver with the page's player (?script=NAME), and the game state as its `dump`
# writes it, for window.tobrisenDump().
file(GLOB TOB_WEB_DRIVER_SOURCES CONFIGURE_DEPENDS tools/driver/*.cpp tools/driver/web/*.cpp)
add_library(tob_web_driver STATIC ${TOB_WEB_DRIVER_SOURCES})
target_link_libraries(tob_web_driver PUBLIC tob_game tob_platform)
target_include_directories(tob_web_driver PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tools)
target_compile_options(tob_web_driver PRIVATE ${TOB_WARNINGS})

set(TOB_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(TOB_WEB_PAGE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/web)
add_executable(tobrisen_web tools/web_main.cpp)
set_target_properties(tobrisen_web PROPERTIES OUTPUT_NAME tobrisen SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${TOB_WEB_SITE})
target_link_libraries(tobrisen_web PRIVATE tob_web_driver)
target_compile_options(tobrisen_web PRIVATE ${TOB_WARNINGS})
# Every asset is packed into tobrisen.data and mounted at /assets before main runs: a copy of
# assets/ packed for the web (packaging/web/pack_assets.py: the tables without indentation);
# the driver scripts that the page can play (?script=NAME) at /scripts.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE TOB_WEB_ASSETS CONFIGURE_DEPENDS assets/*)
set(TOB_WEB_ASSET_COPY ${CMAKE_BINARY_DIR}/web-assets)
set(TOB_WEB_ASSET_STAMP ${CMAKE_BINARY_DIR}/web-assets.stamp)
add_custom_command(OUTPUT ${TOB_WEB_ASSET_STAMP}
  COMMAND Python3::Interpreter ${TOB_WEB_PAGE}/pack_assets.py ${CMAKE_CURRENT_SOURCE_DIR}/assets ${TOB_WEB_ASSET_COPY}
          ${TOB_WEB_ASSET_STAMP}
  DEPENDS ${TOB_WEB_ASSETS} ${TOB_WEB_PAGE}/pack_assets.py
  COMMENT "Packing the assets for the web")
add_custom_target(tobrisen_web_assets DEPENDS ${TOB_WEB_ASSET_STAMP})
add_dependencies(tobrisen_web tobrisen_web_assets)
set(TOB_WEB_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/walkthrough/walkthrough.tob)
set(TOB_WEB_SCRIPT_FILES)
foreach(script ${TOB_WEB_SCRIPTS})
  get_filename_component(script_name ${script} NAME)
  list(APPEND TOB_WEB_SCRIPT_FILES "SHELL:--preload-file ${script}@/scripts/${script_name}")
endforeach()
set_property(TARGET tobrisen_web APPEND PROPERTY LINK_DEPENDS ${TOB_WEB_ASSET_STAMP} ${TOB_WEB_SCRIPTS}
             ${TOB_WEB_PAGE}/library_funcs.json)
target_link_options(tobrisen_web PRIVATE
  "SHELL:--preload-file ${TOB_WEB_ASSET_COPY}@/assets" ${TOB_WEB_SCRIPT_FILES}
  -sFETCH=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  # FS: a script's screenshots and dumps are read from the page (Module.FS.readFile).
  -sEXPORTED_FUNCTIONS=_main,_tobrisen_dump -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # SDL2's audio and timers call these library helpers without asking for them.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TOB_WEB_PAGE}/library_funcs.json)

# The page around the game, its service worker, manifest and icons, stamped with the site's
# version, and a brotli and a gzip copy of every file (packaging/web/finish_site.py).
file(GLOB TOB_WEB_ICONS CONFIGURE_DEPENDS ${TOB_WEB_PAGE}/icons/*.png)
set(TOB_WEB_LOADING_ART ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/title_bg.svg)
add_custom_command(OUTPUT ${TOB_WEB_SITE}/sw.js ${TOB_WEB_SITE}/index.html
  COMMAND Python3::Interpreter ${TOB_WEB_PAGE}/finish_site.py ${TOB_WEB_SITE} ${TOB_WEB_PAGE} ${TOB_WEB_LOADING_ART}
  DEPENDS tobrisen_web ${TOB_WEB_PAGE}/finish_site.py ${TOB_WEB_PAGE}/index.html ${TOB_WEB_PAGE}/sw.js
          ${TOB_WEB_PAGE}/tobrisen.webmanifest ${TOB_WEB_ICONS} ${TOB_WEB_LOADING_ART}
  COMMENT "Finishing the site: page, service worker, precompressed copies")
add_custom_target(tobrisen_site ALL DEPENDS ${TOB_WEB_SITE}/sw.js ${TOB_WEB_SITE}/index.html)
