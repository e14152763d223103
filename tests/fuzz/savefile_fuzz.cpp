// Fuzz target: any bytes as a league file. A load may fail, but only with its messages;
// it must never crash, hang, read or write outside its buffers, or leave the live league
// half replaced (a failed load keeps the previous league byte for byte).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "league/savefile.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/debug_output.h"

namespace {
std::unique_ptr<UNIVERSE_DATA> before;
int runs = 0;

void Start() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "reviz-fuzz";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    Set_Debugger_Output_Sink([](const char*) {});
    before.reset(new UNIVERSE_DATA());
    Clear_Universe_Data();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!before)
        Start();
    if (++runs % 1000 == 0)
        std::remove("debug.txt");
    FILE* file = std::fopen("fuzz.brx", "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::memcpy(before.get(), &Universe, sizeof(UNIVERSE_DATA));
    int loaded = Load_Game("fuzz.brx");
    if (!loaded && std::memcmp(before.get(), &Universe, sizeof(UNIVERSE_DATA)) != 0)
        std::abort();
    Clear_Headless_Messages();
    return 0;
}
