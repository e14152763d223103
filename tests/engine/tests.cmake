# The commentary draw test sees every commentary call of the engine: the linker sends the
# calls to the test's wrapper, which hands them on to the real function.
target_link_options(test_engine_commentary_draws PRIVATE
  "LINKER:--wrap=_Z15Add_PBP_CommentP14GAME_STRUCTUREiiiiii")
# The wrap reaches only calls linked into the program itself, so it takes the game's archive.
set_target_properties(test_engine_commentary_draws PROPERTIES REVIZ_STATIC_GAME ON)
