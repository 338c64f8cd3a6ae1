# Every library comes from the system; scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
# Only the tests need it, and only scripts/test and the scripts that build the tests install it.
find_package(GTest)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Theora REQUIRED IMPORTED_TARGET theoradec ogg)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)

# Recast has no pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast::All INTERFACE IMPORTED)
target_include_directories(Recast::All INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(Recast::All INTERFACE Recast Detour DetourCrowd DetourTileCache)
