# The two kinds of module that the runtime loads.

# vellumere_add_code_module(<target> OUTPUT <file> [SOURCES <source>...] [LIBRARIES <library>...])
#
# A shared object that exports nothing but its entry point (VELLUMERE_MODULE), so that it can be
# unloaded and several can be loaded side by side.
function(vellumere_add_code_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module "" OUTPUT "SOURCES;LIBRARIES")
    cmake_path(GET module_OUTPUT PARENT_PATH directory)
    cmake_path(GET module_OUTPUT FILENAME name)
    set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ModuleExports.map)

    add_library(${target} MODULE ${module_SOURCES})
    set_target_properties(${target} PROPERTIES
        PREFIX "" SUFFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${directory}
        CXX_VISIBILITY_PRESET hidden LINK_DEPENDS ${exports})
    target_link_libraries(${target} PRIVATE ${module_LIBRARIES} vellumere-runtime)
    target_link_options(${target} PRIVATE ${VELLUMERE_NO_UNDEFINED}
                        LINKER:--version-script=${exports})
endfunction()

# vellumere_add_display_module(<target> FOLDER <folder> OUTPUT <file> [DEPENDS <file>...])
#
# Packs a folder; see docs/display-modules.md. DEPENDS names files of it that the build makes.
function(vellumere_add_display_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "FOLDER;OUTPUT" DEPENDS)
    cmake_path(ABSOLUTE_PATH module_FOLDER)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${module_FOLDER}/*)

    add_custom_command(OUTPUT ${module_OUTPUT}
        COMMAND vellumere-pack ${module_FOLDER} ${module_OUTPUT}
        DEPENDS vellumere-pack ${files} ${module_DEPENDS}
        COMMENT "Packing ${target}" VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${module_OUTPUT})
endfunction()
