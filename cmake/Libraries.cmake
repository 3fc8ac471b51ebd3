# The libraries, all from the packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)

function(vellumere_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

vellumere_library(cairo cairo)
vellumere_library(curl libcurl)
vellumere_library(fmt fmt)
vellumere_library(html gumbo)
vellumere_library(jpeg libjpeg)
vellumere_library(pango pangocairo pangoft2 fontconfig)
vellumere_library(png libpng)
vellumere_library(pugixml pugixml)
vellumere_library(rsvg librsvg-2.0)
vellumere_library(sdl sdl2)
vellumere_library(vorbis vorbisfile)
vellumere_library(x11 x11)
vellumere_library(xml libxml-2.0)
vellumere_library(zip libzip)
vellumere_library(zlib zlib)

# litehtml has no pkg-config file; it goes with the parser that it uses.
find_library(LITEHTML litehtml REQUIRED)
target_link_libraries(PkgConfig::html INTERFACE ${LITEHTML})
