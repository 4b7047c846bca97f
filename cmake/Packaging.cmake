# Binary packages with CPack: on Debian-like systems `cpack -G DEB` in the
# build folder makes an installable .deb of what `cmake --install` lays out.
# Build trees configured earlier cached an address on localhost, which
# lintian rejects; they take the new default.
if(KELMORA_MAINTAINER STREQUAL "Kelmora developers <kelmora@localhost>")
  set_property(CACHE KELMORA_MAINTAINER PROPERTY VALUE "Kelmora developers <kelmora@kelmora.example>")
endif()

set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VENDOR "Kelmora developers")
# Debian's spelling: the tilde sorts a pre-release before its final version.
set(CPACK_PACKAGE_VERSION ${KELMORA_VERSION_DEBIAN})
# As people read it, for the installer and the package checks.
set(CPACK_KELMORA_VERSION_TEXT "${KELMORA_VERSION_TEXT}")
set(CPACK_PACKAGE_CONTACT "${KELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "initial plan of a transportation problem by the north-west corner rule")
set(CPACK_PACKAGE_DESCRIPTION "Kelmora is a small desktop program: enter the costs, the supplies and\n\
the demands of a transportation problem of up to 10 by 10, and it builds\n\
the initial shipment plan by the north-west corner rule and prices it.\n\
The interface is in Russian.")
set(CPACK_STRIP_FILES ON)

# CPack builds what it packages, not the whole tree: installing does not
# build everything first, and a script run ahead of the installation builds
# the program and the files made beside it, so a tree built for the program
# alone (scripts/run.sh) is packaged without building its tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageBuild.cmake)
set(CPACK_KELMORA_CMAKE ${CMAKE_COMMAND})
set(CPACK_KELMORA_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_KELMORA_PACKAGED_TARGETS kelmora)
if(TARGET kelmora_changelog)
  list(APPEND CPACK_KELMORA_PACKAGED_TARGETS kelmora_changelog kelmora_manual)
endif()

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELMORA_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # dpkg-shlibdeps (dpkg-dev) works out the Depends line from the libraries.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's own texts (the context menus, the message box's button) in Russian;
  # Qt's Wayland platform, on which the program starts in a Wayland session.
  # Recommended, not required: without it the program runs on X11, and on
  # Wayland through XWayland where the desktop has it.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
  # Folders as Debian lays them out (CPack's default lets the group write).
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
endif()

include(CPack)
