# Fails when a release compile of the debug sources holds a symbol of the trigger or of ImGui (defined or
# called), or when a library of this build disagrees with its development-build setting (so the check
# itself can fail).
function(debug_symbols file out)
  execute_process(COMMAND ${NM} -C ${file} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${file}")
  endif()
  # An archive lists each member as "Name.cpp.o:", which names no symbol.
  string(REGEX REPLACE "[^\n]*\\.o:\n" "" symbols "${symbols}")
  string(REGEX MATCHALL "[^\n]*(DebugMenuSecretTrigger|ImGui)[^\n]*" found "${symbols}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(object ${RELEASE_OBJECTS})
  debug_symbols(${object} found)
  if(found)
    message(FATAL_ERROR "release compile of ${object} holds debug symbols:\n${found}")
  endif()
endforeach()

foreach(library ${LIBRARIES})
  debug_symbols(${library} found)
  if(DEVELOPMENT_BUILD AND NOT found)
    message(FATAL_ERROR "the development library ${library} has no debug code: the probe cannot tell builds apart")
  elseif(NOT DEVELOPMENT_BUILD AND found)
    message(FATAL_ERROR "the release library ${library} holds debug symbols:\n${found}")
  endif()
endforeach()
message(STATUS "no trigger and no ImGui in release compiles")
