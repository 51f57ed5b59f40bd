# The version of this checkout, from the newest tag "vX.Y.Z" and the commit:
#   at the tag           X.Y.Z
#   commits after it     X.Y.Z+N.gSHA
#   no tag               PROJECT_VERSION+gSHA
#   uncommitted changes  ... with ".dirty"
#   no git               PROJECT_VERSION
# Characters stay within what a Debian version allows.
#
# honey_describe_version(<out-var> <source-dir> <project-version>)
function(honey_describe_version out source_dir project_version)
  find_program(HONEY_GIT git)
  set(version "${project_version}")
  if(HONEY_GIT AND EXISTS "${source_dir}/.git")
    execute_process(COMMAND ${HONEY_GIT} -C "${source_dir}" describe --tags --match "v[0-9]*" --long --dirty
                    OUTPUT_VARIABLE described RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND described MATCHES "^v([0-9][0-9.]*)-([0-9]+)-g([0-9a-f]+)(-dirty)?$")
      set(version "${CMAKE_MATCH_1}")
      if(NOT CMAKE_MATCH_2 STREQUAL "0")
        set(version "${version}+${CMAKE_MATCH_2}.g${CMAKE_MATCH_3}")
      endif()
      set(dirty "${CMAKE_MATCH_4}")
    else()
      execute_process(COMMAND ${HONEY_GIT} -C "${source_dir}" describe --always --dirty
                      OUTPUT_VARIABLE described RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT failed AND described MATCHES "^([0-9a-f]+)(-dirty)?$")
        set(version "${project_version}+g${CMAKE_MATCH_1}")
        set(dirty "${CMAKE_MATCH_2}")
      endif()
    endif()
    if(dirty)
      set(version "${version}.dirty")
    endif()
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

# Run as a script at build time: writes OUTPUT (a C++ source defining HoneyVac::BuildVersion) only when
# the version changed, so a commit recompiles one file.
if(CMAKE_SCRIPT_MODE_FILE AND OUTPUT)
  honey_describe_version(version "${SOURCE_DIR}" "${PROJECT_VERSION}")
  set(text "// Generated at build time from the repository's tag and commit.\n#include \"apps/honeyvac/core/BuildVersion.h\"\n\nnamespace HoneyVac {\nconst char* BuildVersion() { return \"${version}\"; }\n}  // namespace HoneyVac\n")
  if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
  endif()
endif()
