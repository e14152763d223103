# The real-resize test talks to the X server as a second client does (skipped without xcb).
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB IMPORTED_TARGET xcb)
if(XCB_FOUND)
  target_link_libraries(test_shell_xvfb_resize PRIVATE PkgConfig::XCB)
  target_compile_definitions(test_shell_xvfb_resize PRIVATE REVIZ_HAVE_XCB)
endif()
