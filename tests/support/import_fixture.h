// Test support: a league of the 2018 season imported from the fixture statistics files of
// tests/data/import (four invented clubs, a dozen invented players each, two free agents,
// their seasons, salaries and cap room), through the importers in the builder's order.
#pragma once

constexpr int FIXTURE_IMPORT_YEAR = 2018;

// Copies the fixture files into the working directory and imports them into a cleared
// league.
void Import_Fixture_League();
