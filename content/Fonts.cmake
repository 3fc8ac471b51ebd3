# The app carries its own fonts, so that it looks the same on every machine.
set(fonts
    LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSans-Italic.ttf
    AveriaSansGWF-Regular.ttf AveriaSansGWF-Bold.ttf AveriaSerifGWF-Bold.ttf
    Z003-MediumItalic.otf)

file(MAKE_DIRECTORY ${VELLUMERE_APP_DIR}/fonts)
foreach(font IN LISTS fonts)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
              PATH_SUFFIXES truetype/liberation2 truetype/averia-gwf opentype/urw-base35)
    file(COPY_FILE ${FONT_${font}} ${VELLUMERE_APP_DIR}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()

# Their licences travel with them.
file(MAKE_DIRECTORY ${VELLUMERE_APP_DIR}/licences)
foreach(package IN ITEMS liberation2 averia-sans-gwf averia-serif-gwf urw-base35)
    set(licence /usr/share/doc/fonts-${package}/copyright)
    if(EXISTS ${licence})
        file(COPY_FILE ${licence} ${VELLUMERE_APP_DIR}/licences/fonts-${package}.txt
             ONLY_IF_DIFFERENT)
    endif()
endforeach()
