# Windows packages with CPack, from the Win32 build: `cpack` in the build
# folder makes kelmora-<version>-win64.zip (win32 from the 32-bit build), to
# unpack and run anywhere, and kelmora-<version>-win64.exe (win32), an NSIS
# installer (Debian's nsis provides makensis) that puts the program under
# Program Files with a Start-menu entry and an uninstaller. Included by Packaging.cmake before CPack itself.

# The zip and the installer hold the program, the README and the licence, side
# by side; Windows opens .txt files with a double click.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_GENERATOR ZIP NSIS)
# Debian's tilde means nothing to Windows users: kelmora-1.0-beta-win64.zip.
set(CPACK_PACKAGE_VERSION 1.0-beta)
# win64 or win32 after the build's word size: each build makes its own zip
# and installer.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_SYSTEM_NAME win64)
else()
  set(CPACK_SYSTEM_NAME win32)
endif()
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kelmora)

set(CPACK_NSIS_PACKAGE_NAME "Kelmora 1.0 Beta")
set(CPACK_NSIS_DISPLAY_NAME "Kelmora 1.0 Beta")
# The installer's own Program Files: "C:\Program Files" for the 64-bit one,
# "C:\Program Files (x86)" for the 32-bit one on 64-bit Windows. Not
# $PROGRAMFILES64: CPack writes the target below after InstallDir, and a
# target switched that late leaves $PROGRAMFILES64 read as a 32-bit
# installer reads it, "Program Files (x86)" wherever a 32-bit side is set up.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/win32/resources/kelmora.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/win32/resources/kelmora.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME kelmora.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu entry: kelmora.exe, shown as "Kelmora", in the install folder
# itself rather than bin/.
set(CPACK_PACKAGE_EXECUTABLES kelmora Kelmora)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# An installer of the program's own word size: the 64-bit one runs where no
# 32-bit support is installed (Wine without wine32) and writes the 64-bit
# registry; the 32-bit one runs on 32-bit Windows.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
else()
  set(CPACK_NSIS_DEFINES "Target x86-unicode")
endif()
# The installed files take the time they are installed, so the installer
# holds no file time of the build (CPack writes some of its files as it packs).
string(APPEND CPACK_NSIS_DEFINES "\nSetDateSave off")
