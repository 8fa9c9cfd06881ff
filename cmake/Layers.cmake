# Each target sees the headers of its own layer and of the layers it links, and no others.
#
# tamrix_expose_headers(target) links every header among the target's sources, one by one, into an
# include folder of the target's own in the build tree, at the path it has in the source tree
# ("numtext/number_text.h", "app/model/frm_main.h"), and puts that folder alone on the include path:
# public for a library, so that what links it sees them, private for an executable. The source tree
# itself is on no include path, so a file that includes a header of a layer its target does not link
# fails to build ("app/model/controls.h: No such file or directory"). tests/layers shows that it
# does.
function(tamrix_expose_headers target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.h$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE header)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(CREATE_LINK ${header} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
