# reviz_add_library(NAME [DEPS ...]): one library target per subsystem folder, made of
# every .cpp in the folder; headers are included as "folder/file.h" from the top.
# The folders call one another both ways (the league's loader calls the player and front
# office services, and they read the league), so each folder is an object library and
# all of them go into one archive, reviz_game, that the programs link.
function(reviz_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY REVIZ_GAME_FOLDERS ${name})
endfunction()
