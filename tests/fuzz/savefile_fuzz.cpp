// Fuzz target for the league file. The first byte picks what the rest is:
//   even: the bytes of a file. A load may fail, but only with its messages; it must never
//         crash, hang or touch memory outside its buffers, and a failed load keeps the
//         previous league byte for byte.
//   odd:  patches (4-byte offset, 4-byte value) laid over a sample league that is then saved
//         and loaded, so the reader and every after-load step meet arbitrary league contents
//         in a well-formed file. Such a file must always load.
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
#include "tests/support/sample_block.h"

namespace {
std::unique_ptr<UNIVERSE_DATA> before;
std::unique_ptr<UNIVERSE_DATA> sample;
int runs = 0;

void Start() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "reviz-fuzz";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    Set_Debugger_Output_Sink([](const char*) {});
    before.reset(new UNIVERSE_DATA());
    sample.reset(new UNIVERSE_DATA());
    sample_block::Fill_Sample_Block(sample.get(), 1);
    Clear_Universe_Data();
}

void Load_File_Bytes(const uint8_t* data, size_t size) {
    FILE* file = std::fopen("fuzz.brx", "wb");
    if (!file)
        return;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    std::memcpy(before.get(), &Universe, sizeof(UNIVERSE_DATA));
    if (!Load_Game("fuzz.brx") && std::memcmp(before.get(), &Universe, sizeof(UNIVERSE_DATA)) != 0)
        std::abort();
}

void Load_Patched_League(const uint8_t* data, size_t size) {
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
    uint8_t* block = reinterpret_cast<uint8_t*>(&Universe);
    for (size_t at = 0; at + 8 <= size; at += 8) {
        uint32_t offset;
        std::memcpy(&offset, data + at, 4);
        offset %= sizeof(UNIVERSE_DATA) - 3;
        std::memcpy(block + offset, data + at + 4, 4);
    }
    if (Save_Game(AUTO_SAVE_NAME, nullptr) != 0 || !Load_Game(AUTO_SAVE_NAME))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!before)
        Start();
    if (++runs % 1000 == 0)
        std::remove("debug.txt");
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        Load_File_Bytes(data + 1, size - 1);
    else
        Load_Patched_League(data + 1, size - 1);
    Clear_Headless_Messages();
    return 0;
}
