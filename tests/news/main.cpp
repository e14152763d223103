// Main of the news-page tests: the toolkit starts on the offscreen platform, since the
// pages' clicks open dialogs.
#include "tests/platform/main.cpp"
