// Sound effects: a WAV file played in the background, never holding up the game. A new
// sound replaces the one playing. With no sound device (or a build without ALSA) nothing
// is heard and nothing waits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Starts playing the file; false when the file is not a playable WAV or there is no
// device. Returns at once either way.
bool Play_Sound_File(const char* path);
void Stop_Sound();

// A PCM WAV file read whole: 8- or 16-bit samples, one or two channels.
struct WAVE_SOUND {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<uint8_t> samples;
};
// False (with the reason) for anything that is not a complete PCM WAV of that kind.
bool Read_Wave_File(const std::vector<uint8_t>& bytes, WAVE_SOUND* sound, std::string* reason);
