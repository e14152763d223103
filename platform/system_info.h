// What the log's header says about the system: its version and distribution (the window
// part adds the toolkit and the screen).
#pragma once

struct SYSTEM_VERSION {
    int platform_id;        // 2: the only kind of system the program runs on
    int major;              // the kernel's release numbers
    int minor;
    int build;
    char service_pack[128]; // the distribution's name
};
// Zeros and an empty name when the system does not say.
SYSTEM_VERSION Get_System_Version();
