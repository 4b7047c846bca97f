# Links the icon, the version information and the manifest into kelmora.exe.
# Included from app/ once the kelmora target exists.
set(KELMORA_RC_DIR ${CMAKE_CURRENT_LIST_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/kelmora.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kelmora.rc @ONLY)
target_sources(kelmora PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kelmora.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/kelmora.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/kelmora.ico ${CMAKE_CURRENT_LIST_DIR}/kelmora.manifest)
if(MSVC)
  # The manifest comes from the resource file; the linker must not add its own.
  target_link_options(kelmora PRIVATE /MANIFEST:NO)
endif()
