# `cmake --install` puts the whole app in one folder, which can be moved anywhere, and adds a
# command, a desktop entry, the description that software centres list and an icon for it.

set(home lib/vellumere)

set_target_properties(vellumere vellumere-module PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS vellumere vellumere-runtime vellumere-module DESTINATION ${home})
install(DIRECTORY ${VELLUMERE_APP_DIR}/ DESTINATION ${home}
        PATTERN vellumere EXCLUDE PATTERN *.so EXCLUDE)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${home}/vellumere ${PROJECT_BINARY_DIR}/install/vellumere SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/vellumere DESTINATION bin)

install(FILES content/app/vellumere.desktop DESTINATION share/applications)
# Its name lacks ".xml" in the source, so that it is not copied beside the executable. It is given
# the version that the executable tells.
configure_file(content/app/vellumere.metainfo ${PROJECT_BINARY_DIR}/install/vellumere.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install/vellumere.metainfo.xml DESTINATION share/metainfo)
install(FILES content/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME vellumere.svg)
