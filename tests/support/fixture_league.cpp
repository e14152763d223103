// The fixture builder lives with reviz-tool; the tests build the same source into their
// support library.
#include "tools/fixture_league.cpp"
