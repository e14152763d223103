// Fuzz target for the encyclopedia's settings file reader: any bytes give two words that
// are terminated and fit their buffers.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "reports/export_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char folder[EXPORT_FOLDER_SIZE];
    char design[EXPORT_FOLDER_SIZE];
    Parse_Export_Settings(reinterpret_cast<const char*>(data), size, folder, design);
    if (std::strlen(folder) >= sizeof folder || std::strlen(design) >= sizeof design)
        std::abort();
    return 0;
}
