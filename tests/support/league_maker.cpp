// The built-in league maker lives with reviz-tool; the tests build the same source into
// their support library.
#include "tools/league_maker.cpp"
