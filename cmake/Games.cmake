# vellumere_add_game(<name> FOLDER <folder> OUTPUT <file> [ENTRY <source>] [ANY_DIFFERENCE_COUNT])
#
# Builds the game module <name>-module from a content folder; see docs/content.md. The finished
# document and the rendered pictures go to the folder <name> of the current build directory. Each
# drawing is a step of its own, so they are rendered in parallel and only when they have changed.
#
# A test's game may bring an ENTRY point of its own, and scenes without twenty differences.
function(vellumere_add_game name)
    cmake_parse_arguments(PARSE_ARGV 1 game ANY_DIFFERENCE_COUNT "FOLDER;OUTPUT;ENTRY" "")
    cmake_path(ABSOLUTE_PATH game_FOLDER)
    if(NOT game_ENTRY)
        set(game_ENTRY ${PROJECT_SOURCE_DIR}/game/ModuleEntry.cpp)
    endif()
    set(built ${CMAKE_CURRENT_BINARY_DIR}/${name})

    set(scenes "")
    file(GLOB drawings CONFIGURE_DEPENDS ${game_FOLDER}/scenes/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM LAST_ONLY scene)
        add_custom_command(OUTPUT ${built}/scenes/${scene}/scene.xml
            COMMAND vellumere-content scene ${drawing} ${built}/scenes/${scene}
                    $<$<BOOL:${game_ANY_DIFFERENCE_COUNT}>:--any-count>
            DEPENDS vellumere-content ${drawing}
            COMMENT "Cutting scene ${scene}" COMMAND_EXPAND_LISTS VERBATIM)
        list(APPEND scenes ${built}/scenes/${scene}/scene.xml)
    endforeach()

    file(GLOB assets CONFIGURE_DEPENDS ${game_FOLDER}/sounds/*.ogg)
    file(GLOB drawings CONFIGURE_DEPENDS ${game_FOLDER}/pictures/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM LAST_ONLY key)
        add_custom_command(OUTPUT ${built}/pictures/${key}
            COMMAND vellumere-content picture ${drawing} ${built}/pictures/${key}
            DEPENDS vellumere-content ${drawing}
            COMMENT "Drawing ${key}" VERBATIM)
        list(APPEND assets ${built}/pictures/${key})
    endforeach()

    add_custom_command(OUTPUT ${built}/EmbeddedFiles.cpp ${built}/game.xml
        COMMAND vellumere-content assemble ${game_FOLDER}/game.xml ${built} ${assets}
        DEPENDS vellumere-content ${game_FOLDER}/game.xml ${scenes} ${assets}
        COMMENT "Assembling ${name}" VERBATIM)

    # A compiler cache would not see the embedded files change.
    add_library(${name}-files OBJECT ${built}/EmbeddedFiles.cpp)
    set_target_properties(${name}-files PROPERTIES CXX_COMPILER_LAUNCHER "")

    vellumere_add_code_module(${name}-module OUTPUT ${game_OUTPUT} SOURCES ${game_ENTRY}
                              LIBRARIES ${name}-files vellumere-game)
endfunction()
