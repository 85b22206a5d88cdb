# Fails unless the first release of the AppStream data (METAINFO) and the
# first entry of the Debian change log (CHANGELOG) are both VERSION.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${METAINFO}: the newest release is '${CMAKE_MATCH_1}', "
                        "the project version is '${VERSION}'")
endif()
file(STRINGS ${CHANGELOG} first_line LIMIT_COUNT 1)
string(REGEX MATCH "^selvar \\(([^)]+)\\)" _ "${first_line}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG}: the newest entry is '${CMAKE_MATCH_1}', "
                        "the project version is '${VERSION}'")
endif()
message(STATUS "Release ${VERSION} is the newest in both")
