// The defensive playbook check. It counts plays by the playbook records' formations, which
// come with the playbooks; until then every playbook passes without a question.
#include "dialogs/playbook_check.h"

// Not built yet: offers the front's default playbook when nine or fewer defensive plays fit the front.
void Check_Defensive_Playbook(int team) {}
