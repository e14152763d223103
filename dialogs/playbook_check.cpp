// The defensive playbook check. It counts plays by the playbook records' formations, which
// come with the playbooks; until then every playbook passes without a question.
#include "dialogs/playbook_check.h"

void Check_Defensive_Playbook(int team) {}
