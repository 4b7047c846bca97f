# kelmora_add_windows_resources(target): links the icon, the version
# information and the manifest into a Windows program, kelmora.exe or a
# benchmark that must start as it does.
set(KELMORA_RC_DIR ${PROJECT_SOURCE_DIR}/win32/resources)
set(KELMORA_RC_BINARY_DIR ${CMAKE_BINARY_DIR}/win32/resources)
configure_file(${KELMORA_RC_DIR}/kelmora.rc.in ${KELMORA_RC_BINARY_DIR}/kelmora.rc @ONLY)
configure_file(${KELMORA_RC_DIR}/kelmora.manifest ${KELMORA_RC_BINARY_DIR}/kelmora.manifest @ONLY)

function(kelmora_add_windows_resources target)
  set(rc ${CMAKE_BINARY_DIR}/win32/resources/kelmora.rc)
  set(dir ${KELMORA_RC_DIR})
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${dir}/kelmora.ico ${CMAKE_BINARY_DIR}/win32/resources/kelmora.manifest)
  if(MSVC)
    # The manifest comes from the resource file; the linker must not add its own.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
