# All are Debian packages, listed in scripts/packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED bullet egl freetype2 glesv2 SDL2_mixer sqlite3 stb)
pkg_check_modules(SDL REQUIRED sdl2)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

add_library(sdl INTERFACE)
target_include_directories(sdl SYSTEM INTERFACE ${SDL_INCLUDE_DIRS})
target_link_libraries(sdl INTERFACE ${SDL_LINK_LIBRARIES})

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${LIBRARIES_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE sdl ${LIBRARIES_LINK_LIBRARIES} ${RECAST} ${DETOUR})
