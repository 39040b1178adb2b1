# Lets `target` and its users include the folder `folder` by its name, as in "runtime/core/scalar.h".
# The source root is on no include path, so an include that goes against the layering fails to build.
function(expose_folder target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

function(add_folder_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  target_sources(${target} PRIVATE ${sources})
  # AUTOMOC runs again only when a file that it knows has changed, and so would miss a new header.
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_list})
endfunction()

# add_layer(<name> USES <targets>...): the shared library made of everything in the folder <name>.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
  add_library(${name} SHARED)
  add_folder_sources(${name} ${PROJECT_SOURCE_DIR}/${name})
  expose_folder(${name} ${name})
  target_link_libraries(${name} PUBLIC ${layer_USES})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME examora-${name} DEFINE_SYMBOL "")
  # A library's references to its own functions are bound when it is linked, which spares the loader a
  # look-up for each at start-up. Nothing replaces a function of ours from elsewhere, and as all code is
  # position-independent, a function defined once (a signal, say) has one address wherever it is taken.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  if(name STREQUAL runtime)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  else()
    target_precompile_headers(${name} REUSE_FROM runtime)
  endif()
endfunction()
