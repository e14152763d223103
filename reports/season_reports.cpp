// Until the reports are built a finished season writes none.
#include "reports/season_reports.h"

// Not built yet: writes the season's awards report.
void Write_Awards_Report() {}
// Not built yet: writes every team's money report of the season.
void Write_Money_Report() {}
// Not built yet: writes the final standings report of the season.
void Write_Standings_Report() {}
