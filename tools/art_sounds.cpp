// The sound effects (16-bit mono PCM, synthesised from fixed formulas and a fixed noise
// sequence), the three game cursors and the program's icon.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "tools/art_parts.h"

namespace {
// Each sound is a function that fills a vector of samples, one per 1/22050 second and meant for
// -1..1, which Write_Wav turns into a complete file. The pictures are drawn shape by shape on an
// Art_Canvas, later shapes over earlier ones, and saved as PNG. The result of each save goes to
// out.Saved, and the work moves on to the next file whatever it was. No clock or random device
// feeds the samples, so a rerun computes the same ones.
constexpr int RATE = 22050;

// Noise in -1..1 from a fixed linear congruential sequence of its own.
struct NOISE {
    uint32_t state = 12345;
    double Next() {
        state = state * 1664525u + 1013904223u;
        // The low 8 bits go, as they repeat soonest in such a sequence; the other 24 divided by
        // 2^23 give 0 to just under 2.
        return (double)(state >> 8) / (double)(1u << 23) - 1.0;
    }
};

bool Write_Wav(const std::filesystem::path& file, const std::vector<double>& samples) {
    std::error_code error;
    // A failure here is not reported at once: the stream then fails to open and the check at the
    // end catches it.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put((char)((v >> (8 * i)) & 255));
    };
    auto u16 = [&](uint16_t v) {
        out.put((char)(v & 255));
        out.put((char)(v >> 8));
    };
    uint32_t data_bytes = (uint32_t)samples.size() * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);          // PCM
    u16(1);          // mono
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    // Clamping first keeps loud peaks from wrapping round in 16 bits. For example -1.0 becomes
    // -32000, stored as the bytes 00 83.
    for (double s : samples)
        u16((uint16_t)(int16_t)std::lround(std::clamp(s, -1.0, 1.0) * 32000));
    // Closing flushes the buffer, so a late write error still shows in the test below.
    out.close();
    if (!out)
        std::fprintf(stderr, "make-art: cannot write %s\n", file.c_str());
    return (bool)out;
}

std::vector<double> Click(double length, double pitch, double loudness) {
    std::vector<double> s((size_t)(RATE * length));
    NOISE noise;
    for (size_t i = 0; i < s.size(); ++i) {
        // The envelope falls to about a third every 8 ms, so a 0.06 s click ends near silence.
        double t = (double)i / RATE, env = std::exp(-t * 120);
        s[i] = loudness * env * (0.6 * std::sin(2 * M_PI * pitch * t) + 0.4 * noise.Next());
    }
    return s;
}

std::vector<double> Pour() {
    std::vector<double> s((size_t)(RATE * 1.2));
    NOISE noise;
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = (double)i / RATE;
        low += 0.08 * (noise.Next() - low);   // a low rumble of water
        // This is a phase, so the pitch is its slope: without the wobble 300 + 400t, rising from
        // 300 to 780 Hz.
        double gurgle = std::sin(2 * M_PI * (300 + 200 * t + 40 * std::sin(2 * M_PI * 7 * t)) * t);
        // Fades in over 0.1 s and out over the last 0.2 s, so neither end clicks.
        double env = std::min(1.0, t * 10) * std::min(1.0, (1.2 - t) * 5);
        s[i] = env * (1.6 * low + 0.12 * gurgle);
    }
    return s;
}

std::vector<double> Register_Bell() {
    std::vector<double> s((size_t)(RATE * 0.9));
    NOISE noise;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = (double)i / RATE;
        double drawer = t < 0.08 ? 0.5 * noise.Next() * (1 - t / 0.08) : 0;
        // The bell starts 0.03 s before the drawer noise has died away, so the two overlap.
        double bell = t > 0.05 ? std::exp(-(t - 0.05) * 5) *
                                     (0.5 * std::sin(2 * M_PI * 1760 * t) + 0.25 * std::sin(2 * M_PI * 2637 * t))
                               : 0;
        s[i] = drawer + bell;
    }
    return s;
}

std::vector<double> Cheer(double length, uint32_t seed) {
    std::vector<double> s((size_t)(RATE * length));
    NOISE noise;
    noise.state = seed;
    double band = 0, lower = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = (double)i / RATE;
        double n = noise.Next();
        band += 0.25 * (n - band);
        lower += 0.25 * (band - lower);
        // The difference of two smoothings drops both the deep rumble and the sharpest hiss.
        double voice = band - lower;   // a band of crowd noise
        // Full swell lasts from 0.3 s to 0.6 s before the end, so length should exceed 0.9.
        double swell = std::min(1.0, t / 0.3) * std::min(1.0, (length - t) / 0.6);
        double waves = 0.8 + 0.2 * std::sin(2 * M_PI * 1.7 * t);
        s[i] = 2.2 * voice * swell * waves;
    }
    return s;
}

// A hand pointing up and to the left, the finger tip at the top left (the hot spot).
void Hand(Art_Canvas& c) {
    ART_COLOUR fill{250, 250, 250}, rim{20, 20, 20};
    std::vector<ART_POINT> hand{{1, 1},   {5, 1},   {7, 4},   {7, 10},  {10, 9},  {13, 10}, {16, 11},
                                {18, 13}, {19, 19}, {17, 25}, {10, 25}, {6, 21},  {2, 15},  {2, 12},
                                {4, 12},  {5, 14},  {4, 4}};
    c.Polygon(hand, fill);
    // Repeating the first point gives the rim its closing side, from (4, 4) back to (1, 1).
    hand.push_back(hand.front());
    c.Polyline(hand, 1.2, rim);
    c.Line(10, 12, 10, 16, 0.9, rim);
    c.Line(13, 12, 13, 16, 0.9, rim);
}

void Cursors(ART_OUTPUT& out) {
    {
        Art_Canvas c(32, 32);
        Hand(c);
        out.Saved(c.Save_PNG(out.game_folder / "cursors/130.png"));
    }
    {
        Art_Canvas c(32, 32);
        Hand(c);
        c.Ellipse(22, 20, 6, 6, ART_COLOUR{200, 230, 250, 200});
        c.Ellipse_Ring(22, 20, 6, 6, 1.6, ART_COLOUR{20, 20, 20});
        // The handle starts about 6.4 from the ring's centre, just on its rim of radius 6.
        c.Line(26.5, 24.5, 31, 29, 2.4, ART_COLOUR{20, 20, 20});
        out.Saved(c.Save_PNG(out.game_folder / "cursors/131.png"));
    }
    {
        Art_Canvas c(32, 32);
        Hand(c);
        c.Polygon({{20, 18}, {31, 18}, {31, 14}, {31, 24}, {31, 22}, {20, 22}}, ART_COLOUR{20, 20, 20});
        c.Polygon({{26, 13}, {31, 20}, {26, 27}}, ART_COLOUR{20, 20, 20});
        c.Rect(19, 18.5, 27, 21.5, ART_COLOUR{20, 20, 20});
        out.Saved(c.Save_PNG(out.game_folder / "cursors/132.png"));
    }
}

void Icon(ART_OUTPUT& out) {
    // A football on a blue rounded square.
    Art_Canvas c(64, 64);
    c.Rounded_Rect(2, 2, 62, 62, 12, ART_COLOUR{30, 60, 110});
    c.Rounded_Frame(2, 2, 62, 62, 12, 2, ART_COLOUR{180, 210, 240});
    std::vector<ART_POINT> ball;
    for (int i = 0; i < 64; ++i) {
        double t = 2 * M_PI * i / 64, u = 22 * std::cos(t), v = 13 * std::sin(t);
        // Turns the 22 by 13 ellipse by 45 degrees: i = 0 gives (22, 0), which lands near (47.6,
        // 47.6).
        ball.push_back({32 + (u - v) * 0.7071, 32 + (u + v) * 0.7071});
    }
    c.Polygon(ball, ART_COLOUR{130, 68, 32});
    c.Line(24, 40, 40, 24, 2, ART_COLOUR{245, 240, 230});
    // Five short stitches cross the seam at right angles; i = -2 is centred on (25, 39).
    for (int i = -2; i <= 2; ++i)
        c.Line(32 + 3.5 * i - 2.5, 32 - 3.5 * i - 2.5, 32 + 3.5 * i + 2.5, 32 - 3.5 * i + 2.5, 1.4,
               ART_COLOUR{245, 240, 230});
    out.Saved(c.Save_PNG(out.game_folder / "icons/208.png"));
}
}  // namespace

void Write_Sounds_Cursors_And_Icon(ART_OUTPUT& out) {
    std::filesystem::path folder = out.game_folder / "sound";
    out.Saved(Write_Wav(folder / "button.wav", Click(0.06, 1800, 0.8)));
    out.Saved(Write_Wav(folder / "switch.wav", Click(0.035, 2600, 0.4)));
    out.Saved(Write_Wav(folder / "pour.wav", Pour()));
    out.Saved(Write_Wav(folder / "cash.wav", Register_Bell()));
    out.Saved(Write_Wav(folder / "celeb1.wav", Cheer(1.5, 101)));
    out.Saved(Write_Wav(folder / "celeb2.wav", Cheer(2.5, 202)));
    out.Saved(Write_Wav(folder / "celeb3.wav", Cheer(4.0, 303)));
    Cursors(out);
    Icon(out);
}
