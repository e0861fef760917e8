# Installing like a desktop game: binary, content, menu entry, icons and metainfo in the standard
# places; `make package` turns the same rules into a .deb.
include(GNUInstallDirs)

set(RC_APP_ID "com.ragclash.game")  # as content/project.json's applicationId
set(RC_DATA_DIR "${CMAKE_INSTALL_DATADIR}/ragclash")
# The installed binary looks for its content relative to itself, so any prefix works.
file(RELATIVE_PATH RC_INSTALLED_CONTENT_REL "/${CMAKE_INSTALL_BINDIR}" "/${RC_DATA_DIR}/content")
target_compile_definitions(ragclash_app PRIVATE RC_VERSION="${PROJECT_VERSION}"
  RC_INSTALLED_CONTENT_DIR="${RC_INSTALLED_CONTENT_REL}")

# The icon is drawn from the content's Icon scene by the game's own renderer.
add_executable(ragclash_icon tools/icon_gen/icon_render.cpp)
target_link_libraries(ragclash_icon PRIVATE ragclash_app)
set(RC_ICON_SIZES 16 24 32 48 64 128 256 512)
set(RC_ICON_DIR "${CMAKE_BINARY_DIR}/icons/hicolor")
set(RC_ICON_FILES "")
foreach(size ${RC_ICON_SIZES})
  list(APPEND RC_ICON_FILES "${RC_ICON_DIR}/${size}x${size}/apps/${RC_APP_ID}.png")
endforeach()
file(GLOB_RECURSE RC_ICON_INPUTS CONFIGURE_DEPENDS content/sprites/fighters/*.json
  content/sprites/weapons/sword.json content/sprites/menu/icon_backdrop.json)
add_custom_command(OUTPUT ${RC_ICON_FILES}
  COMMAND ragclash_icon "${CMAKE_SOURCE_DIR}/content" "${RC_ICON_DIR}" "${RC_APP_ID}" ${RC_ICON_SIZES}
  DEPENDS ragclash_icon content/scenes/Icon.json content/project.json ${RC_ICON_INPUTS}
  COMMENT "Drawing the icons")
add_custom_target(ragclash_icons ALL DEPENDS ${RC_ICON_FILES})

configure_file(packaging/ragclash.desktop.in "${CMAKE_BINARY_DIR}/packaging/${RC_APP_ID}.desktop" @ONLY)
configure_file(packaging/ragclash.metainfo.xml.in "${CMAKE_BINARY_DIR}/packaging/${RC_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS ragclash RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The whole folder: new weapons and arenas need no change here.
install(DIRECTORY content/ DESTINATION "${RC_DATA_DIR}/content")
install(DIRECTORY "${RC_ICON_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${CMAKE_BINARY_DIR}/packaging/${RC_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/packaging/${RC_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ragclash)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Stick-figure ragdolls duel with thirty weapons")
set(CPACK_PACKAGE_CONTACT "Ragclash team <team@ragclash.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links come from dpkg-shlibdeps; the font is opened by path at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/package")
include(CPack)

if(RC_TESTS)
  add_test(NAME install.installed_tree
    COMMAND bash "${CMAKE_SOURCE_DIR}/tests/install/installed_tree.sh" "${CMAKE_BINARY_DIR}" "${PROJECT_VERSION}"
      "${RC_APP_ID}")
  set_tests_properties(install.installed_tree PROPERTIES TIMEOUT 300)
endif()
