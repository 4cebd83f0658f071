# Every library comes from a Debian 12 package listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp gmpxx)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)

add_library(orvel_deps INTERFACE)
target_link_libraries(orvel_deps INTERFACE
    SDL2::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::GLES PkgConfig::FREETYPE PkgConfig::OPENAL
    PkgConfig::SNDFILE PkgConfig::SQLITE PkgConfig::GMP PkgConfig::ZLIB CURL::libcurl
    nlohmann_json::nlohmann_json pugixml::pugixml fmt::fmt spdlog::spdlog CLI11::CLI11 Threads::Threads)
target_compile_definitions(orvel_deps INTERFACE SPDLOG_FMT_EXTERNAL)
