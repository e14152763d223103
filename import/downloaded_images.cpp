// Copying downloaded photos and logos. Until the importers come there is nothing to copy.
#include "import/downloaded_images.h"

// Not built yet: copies the downloaded player photos to Photos/Downloads, never over an existing file.
void Copy_Downloaded_Player_Photos() {}
// Not built yet: copies the downloaded team logos to Logos/Downloads, never over an existing file.
void Copy_Downloaded_Team_Logos() {}
