# Read by CPack at its start, for each package: the tools it runs (strip,
# the .deb's archive writer) write the commit's time, not the time of the
# packaging (CPACK_KELMORA_SOURCE_DATE_EPOCH, from Reproducible.cmake).
if(NOT "${CPACK_KELMORA_SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KELMORA_SOURCE_DATE_EPOCH}")
endif()
# A zip records local times: the packages are made in UTC.
set(ENV{TZ} UTC)
