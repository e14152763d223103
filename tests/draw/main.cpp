// Main of the drawing tests: the toolkit starts on the offscreen platform as for the
// platform tests.
#include "tests/platform/main.cpp"
