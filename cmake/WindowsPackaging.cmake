# Windows packages with CPack, from the Win32 build: `cpack` in the build
# folder makes kelmora-<version>-win64.zip, to unpack and run anywhere, and
# kelmora-<version>-win64.exe, an NSIS installer (Debian's nsis provides
# makensis) that puts the program under Program Files with a Start-menu entry
# and an uninstaller. Included by Packaging.cmake before CPack itself.

# The zip and the installer hold the program, the README and the licence, side
# by side; Windows opens .txt files with a double click.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_GENERATOR ZIP NSIS)
# Debian's tilde means nothing to Windows users: kelmora-1.0-beta-win64.zip.
set(CPACK_PACKAGE_VERSION 1.0-beta)
# The build is 64-bit only.
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kelmora)

set(CPACK_NSIS_PACKAGE_NAME "Kelmora 1.0 Beta")
set(CPACK_NSIS_DISPLAY_NAME "Kelmora 1.0 Beta")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/win32/resources/kelmora.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/win32/resources/kelmora.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME kelmora.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu entry: kelmora.exe, shown as "Kelmora", in the install folder
# itself rather than bin/.
set(CPACK_PACKAGE_EXECUTABLES kelmora Kelmora)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# A 64-bit installer, like the program: it runs where no 32-bit support is
# installed (Wine without wine32), writes the 64-bit registry and finds the
# 64-bit Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The installed files take the time they are installed, so the installer
# holds no file time of the build (CPack writes some of its files as it packs).
string(APPEND CPACK_NSIS_DEFINES "\nSetDateSave off")
