# Windows packages with CPack, from the Win32 build: `cpack` in the build
# folder makes kelmora-<version>-win64.zip (win32 from the 32-bit build), to
# unpack and run anywhere, and kelmora-<version>-win64.exe (win32), an NSIS
# installer (Debian's nsis provides makensis) that puts the program under
# Program Files with a Start-menu entry and an uninstaller. Included by
# Packaging.cmake before CPack itself.

# The zip and the installer hold the program, the user's note, the change log
# and the licence, side by side (packaging/windows); Windows opens .txt files
# with a double click. The installer shows the licence on a page.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_GENERATOR ZIP NSIS)
# Debian's tilde means nothing to Windows users: kelmora-2.1-beta-win64.zip.
set(CPACK_PACKAGE_VERSION ${KELMORA_VERSION_FILE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kelmora)

# The installer's own script (packaging/windows/nsis/NSIS.template.in), in
# place of CPack's: one language throughout, Kelmora's pictures, a clean
# uninstall entry, and no file replaced or removed under a running Kelmora.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows/nsis)
set(CPACK_KELMORA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_KELMORA_VERSION_QUAD ${KELMORA_VERSION_QUAD})
# Each build makes the zip and the installer of its own word size. The 64-bit
# installer runs where no 32-bit support is installed (Wine without wine32),
# writes the 64-bit registry and installs under "Program Files"; the 32-bit
# one runs on 32-bit Windows and, on 64-bit Windows, installs under
# "Program Files (x86)" as 32-bit programs do.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_KELMORA_NSIS_TARGET amd64-unicode)
else()
  set(CPACK_SYSTEM_NAME win32)
  set(CPACK_KELMORA_NSIS_TARGET x86-unicode)
endif()
