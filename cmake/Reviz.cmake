# reviz_add_library(NAME LAYER LAYER [DEPS ...]): one object library per subsystem folder,
# made of every .cpp in the folder; headers are included as "folder/file.h" from the top.
#
# The folders stand in layers, bottom to top (the README's layer table). A folder may use
# the folders of its own layer and what its DEPS name: libraries of lower layers, a lower
# layer's name for all of its folders, and outside libraries. The folders of one layer call
# one another both ways (the league's loader calls the player and front office services,
# and they read the league), so a layer is not split further; between layers the uses go
# one way only, down. tests/layers checks the sources against these lines.
#
# Every folder's objects also go into one archive, reviz_game, that the programs link.
function(reviz_add_library name)
  cmake_parse_arguments(ARG "" "LAYER" "DEPS" ${ARGN})
  if(NOT ARG_LAYER)
    message(FATAL_ERROR "reviz_add_library(${name}): no LAYER")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set(deps)
  foreach(dep ${ARG_DEPS})
    get_property(layer_folders GLOBAL PROPERTY REVIZ_LAYER_${dep})
    if(layer_folders)
      list(APPEND deps ${layer_folders})
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${deps})
  set_property(GLOBAL APPEND PROPERTY REVIZ_LAYER_${ARG_LAYER} ${name})
  set_property(GLOBAL APPEND PROPERTY REVIZ_GAME_FOLDERS ${name})
endfunction()
