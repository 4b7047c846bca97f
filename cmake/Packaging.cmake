# Binary packages with CPack: on Debian-like systems `cpack -G DEB` in the
# build folder makes an installable .deb of what `cmake --install` lays out.
# Build trees configured earlier cached an address on localhost, which
# lintian rejects; they take the new default.
if(KELMORA_MAINTAINER STREQUAL "Kelmora developers <kelmora@localhost>")
  set_property(CACHE KELMORA_MAINTAINER PROPERTY VALUE "Kelmora developers <kelmora@kelmora.example>")
endif()

set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VENDOR "Kelmora developers")
# The window says "1.0 Beta"; the tilde sorts this before a final 1.0.
set(CPACK_PACKAGE_VERSION 1.0~beta)
set(CPACK_PACKAGE_CONTACT "${KELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "initial plan of a transportation problem by the north-west corner rule")
set(CPACK_PACKAGE_DESCRIPTION "Kelmora is a small desktop program: enter the costs, the supplies and\n\
the demands of a transportation problem of up to 10 by 10, and it builds\n\
the initial shipment plan by the north-west corner rule and prices it.\n\
The interface is in Russian.")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELMORA_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # dpkg-shlibdeps (dpkg-dev) works out the Depends line from the libraries.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Folders as Debian lays them out (CPack's default lets the group write).
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
endif()

include(CPack)
