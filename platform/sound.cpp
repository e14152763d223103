// WAV playback through ALSA on a background thread. The game's thread only reads the file
// and hands the samples over; opening the device is non-blocking, so a machine without
// sound (or with the device busy) costs nothing.
#include "platform/sound.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/files.h"

#ifdef REVIZ_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {
// The bytes are little-endian: 10 02 00 00 (hex) gives 528. The top byte is widened to unsigned
// before its shift, since a value of 128 or more shifted by 24 would not fit a signed int.
uint32_t Read_U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Read_U16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// The number of the newest sound request. A playing thread keeps the number it was started with
// and gives up once the two differ, so a new sound or Stop_Sound ends it without a lock or a join.
std::atomic<unsigned> sound_generation{0};

#ifdef REVIZ_HAVE_ALSA
// ALSA reports a missing card on standard error; here no sound is simply no sound.
void Quiet_Alsa_Errors(const char*, int, const char*, int, const char*, ...) {}

// Runs on its own detached thread. It owns pcm and closes it on both ways out, and it takes the
// sound by value so the samples live as long as the playing does.
void Play_On_Device(snd_pcm_t* pcm, WAVE_SOUND sound, unsigned generation) {
    // The device was opened non-blocking; from here writes should wait for room, which paces the
    // loop below.
    snd_pcm_nonblock(pcm, 0);
    snd_pcm_format_t format = sound.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, (unsigned)sound.channels,
                           (unsigned)sound.rate, 1, 200000) < 0) {
        snd_pcm_close(pcm);
        return;
    }
    // For 16-bit stereo 2 * 16 / 8 = 4 bytes. Read_Wave_File admits no zero channels or bits, so
    // the division below holds.
    size_t frame_bytes = (size_t)sound.channels * (size_t)sound.bits / 8;
    size_t frames = sound.samples.size() / frame_bytes;
    size_t done = 0;
    while (done < frames && sound_generation.load() == generation) {
        // Small chunks keep the generation check frequent: 2048 frames at 44100 Hz last about 46
        // ms.
        size_t chunk = std::min<size_t>(frames - done, 2048);
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, sound.samples.data() + done * frame_bytes, chunk);
        // A successful recovery gives 0, so done stays put and the same chunk is written again.
        if (n < 0)
            n = snd_pcm_recover(pcm, (int)n, 1);
        if (n < 0)
            break;
        done += (size_t)n;
    }
    // A sound that ran to its end is played out; a replaced one drops what is still buffered.
    if (sound_generation.load() == generation)
        snd_pcm_drain(pcm);
    else
        snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
}
#endif
}  // namespace

// Walks the chunks up to the first data chunk and ignores what follows it. On failure the sound
// may already hold some format fields. A null reason is allowed.
bool Read_Wave_File(const std::vector<uint8_t>& bytes, WAVE_SOUND* sound, std::string* reason) {
    auto fail = [reason](const char* why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    bool have_format = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = Read_U32(chunk + 4);
        // Written as a subtraction so a huge size cannot overflow a sum; the loop condition keeps
        // the right side from going below zero.
        if (size > bytes.size() - at - 8)
            return fail("chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                return fail("format chunk too short");
            if (Read_U16(chunk + 8) != 1)
                return fail("not PCM");
            sound->channels = Read_U16(chunk + 10);
            sound->rate = (int)Read_U32(chunk + 12);
            sound->bits = Read_U16(chunk + 22);
            if (sound->channels < 1 || sound->channels > 2)
                return fail("unsupported channel count");
            if (sound->bits != 8 && sound->bits != 16)
                return fail("unsupported sample size");
            if (sound->rate < 1000 || sound->rate > 192000)
                return fail("unsupported sample rate");
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!have_format)
                return fail("data before format");
            sound->samples.assign(chunk + 8, chunk + 8 + size);
            size_t frame_bytes = (size_t)sound->channels * (size_t)sound->bits / 8;
            // Cuts a partial last frame: 10 bytes of 4-byte frames become 8.
            sound->samples.resize(sound->samples.size() / frame_bytes * frame_bytes);
            return true;
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return fail(have_format ? "no data chunk" : "no format chunk");
}

bool Play_Sound_File(const char* path) {
    if (!path)
        return false;
    // Through the file layer: a named pipe or a device under a sound's name must not hold
    // the game in open.
    FILE* f = Open_Game_File(path, "rb");
    if (!f)
        return false;
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() < (64u << 20))
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    WAVE_SOUND sound;
    if (!Read_Wave_File(bytes, &sound, nullptr))
        return false;
    // Raised only after the file has parsed, so an unreadable file leaves the current sound
    // playing.
    unsigned generation = ++sound_generation;
#ifdef REVIZ_HAVE_ALSA
    static bool quiet = (snd_lib_error_set_handler(Quiet_Alsa_Errors), true);
    (void)quiet;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    std::thread(Play_On_Device, pcm, std::move(sound), generation).detach();
    return true;
#else
    (void)generation;
    return false;
#endif
}

void Stop_Sound() { ++sound_generation; }
