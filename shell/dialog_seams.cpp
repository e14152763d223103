// Stand-ins for the dialogs not written yet: an empty template (no caption) and a
// procedure that only says so. Writing a dialog means deleting its two lines here and
// defining the procedure and the template beside each other in the dialog's own file.
#include "shell/dialog_table.h"

// Not built yet: each dialog below, served by its own procedure from its own template.
#define DIALOG_TEMPLATE_SEAM(name, id) \
    const DIALOG_TEMPLATE name = {id, nullptr, 0, 0, nullptr, 0, 0, nullptr, 0};
#define DIALOG_PROCEDURE_SEAM(procedure, id)                                         \
    LRESULT procedure(WINDOW_HANDLE, unsigned, WPARAM, LPARAM) { return Report_Dialog_Not_Built(id); }

DIALOG_TEMPLATE_SEAM(TRADE_OFFER_TEMPLATE, 152)

DIALOG_PROCEDURE_SEAM(Trade_Offer_Dialog, 152)
