# The play-through: the real game under Xvfb with openbox, driven by xdotool (skipped when
# those are missing, unless CI is set). It runs in a copy of the build's game folder.
add_test(NAME PlayThrough.NewGameWatchSaveExitResume
  COMMAND bash ${dir}/play_through.sh $<TARGET_FILE:reviz> $<TARGET_FILE:reviz-tool> ${PROJECT_BINARY_DIR}/game
          ${CMAKE_CURRENT_BINARY_DIR}/playthrough)
set_tests_properties(PlayThrough.NewGameWatchSaveExitResume PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200)
