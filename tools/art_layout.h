// Where the page pictures must stay light because the pages write dark text there (or
// mid-toned, with a floor below 3:1, where they write either palette), in page units
// (768 x 507; the pictures are drawn at twice that). The art generator draws these areas
// so and the art test measures them.
#pragma once

constexpr int ART_ICE = 1, ART_EARTH = 2, ART_FIRE = 4, ART_EVERY_SKIN = 7;
constexpr int ART_PAGE_SCALE = 2;

struct ART_TEXT_AREA {
    const char* picture;   // under skins/<skin>/
    int skins;             // ART_* bits
    int left, top, right, bottom;
    int text_red, text_green, text_blue;   // the darkest text the pages draw there
    // The least contrast kept; below 3:1 only where the texts take both palettes, whose
    // common ground gives dark red about 2.8:1.
    double floor = 3.0;
};

constexpr ART_TEXT_AREA ART_LIGHT_AREAS[] = {
    {"news/leaders.jpg", ART_EVERY_SKIN, 112, 64, 359, 84, 0, 0, 0},
    {"news/leaders.jpg", ART_EVERY_SKIN, 410, 64, 657, 84, 0, 0, 0},
    {"news/leaders.jpg", ART_EVERY_SKIN, 112, 253, 359, 273, 0, 0, 0},
    {"news/leaders.jpg", ART_EVERY_SKIN, 410, 253, 657, 273, 0, 0, 0},
    {"news/leaders.jpg", ART_EVERY_SKIN, 445, 8, 575, 46, 0, 0, 0},
    {"news/leaders.jpg", ART_EARTH, 126, 8, 353, 46, 0, 0, 0},
    {"news/leaders1.jpg", ART_EVERY_SKIN, 112, 64, 657, 84, 0, 0, 0},
    {"news/leaders1.jpg", ART_EVERY_SKIN, 445, 8, 575, 46, 0, 0, 0},
    {"news/leaders1.jpg", ART_EARTH, 126, 8, 353, 46, 0, 0, 0},
    {"news/standing.jpg", ART_EARTH, 300, 72, 736, 95, 0, 0, 0},
    {"news/finance.jpg", ART_EARTH, 160, 74, 720, 92, 0, 0, 0},
    {"news/playoffs.jpg", ART_EARTH, 530, 209, 640, 237, 0, 0, 0},
    {"news/games.jpg", ART_EVERY_SKIN, 25, 266, 85, 285, 0, 0, 0},
    {"news/pbp.jpg", ART_EVERY_SKIN, 25, 266, 85, 285, 0, 0, 0},
    {"news/games.jpg", ART_ICE | ART_FIRE, 4, 28, 257, 232, 52, 52, 52},
    {"news/games.jpg", ART_ICE | ART_FIRE, 515, 28, 768, 232, 52, 52, 52},
    {"news/games.jpg", ART_ICE | ART_FIRE, 254, 146, 340, 256, 52, 52, 52},
    {"news/games.jpg", ART_ICE | ART_FIRE, 426, 146, 512, 256, 52, 52, 52},
    {"news/pbp.jpg", ART_ICE | ART_FIRE, 4, 28, 257, 232, 52, 52, 52},
    {"news/pbp.jpg", ART_ICE | ART_FIRE, 515, 28, 768, 232, 52, 52, 52},
    {"news/pbp.jpg", ART_ICE | ART_FIRE, 254, 146, 340, 256, 52, 52, 52},
    {"news/pbp.jpg", ART_ICE | ART_FIRE, 426, 146, 512, 256, 52, 52, 52},
    // The name plates of the week's other games: five columns 150 apart, rows 56 apart.
    {"news/games.jpg", ART_ICE | ART_FIRE, 31, 297, 137, 327, 52, 52, 52},
    {"news/games.jpg", ART_ICE | ART_FIRE, 631, 409, 737, 439, 52, 52, 52},
    // The stat labels and the star lines under the name plates, navy with Dark Text (and
    // pale pink without, in the list below): their mid plates serve both.
    {"news/games.jpg", ART_ICE | ART_FIRE, 342, 146, 424, 256, 30, 30, 130},
    {"news/pbp.jpg", ART_ICE | ART_FIRE, 342, 146, 424, 256, 30, 30, 130},
    {"news/games.jpg", ART_ICE | ART_FIRE, 16, 329, 152, 340, 30, 30, 130},
    {"news/games.jpg", ART_ICE | ART_FIRE, 616, 441, 752, 452, 30, 30, 130},
    // The watched game's band under the play-calling grid: the called plays' routes and
    // grades (navy with Dark Text), the description strip (dark red) and its carrier and
    // route (navy). Without Dark Text the strip is yellow (in the list below).
    {"news/pbp.jpg", ART_EVERY_SKIN, 296, 296, 476, 458, 130, 30, 30, 2.8},
    {"news/pbp.jpg", ART_EVERY_SKIN, 296, 296, 476, 458, 30, 30, 130},
    {"news/pbp.jpg", ART_EVERY_SKIN, 16, 466, 280, 477, 30, 30, 130},
    {"news/pbp.jpg", ART_EVERY_SKIN, 486, 466, 750, 477, 30, 30, 130},
    {"news/pbp.jpg", ART_EVERY_SKIN, 16, 488, 752, 499, 30, 30, 130},
    {"news/pbp.jpg", ART_EVERY_SKIN, 16, 488, 752, 499, 130, 30, 30, 2.8},
    // Champions: the year is drawn in black, dark red or navy; dark red is the faintest.
    {"news/divchamp.jpg", ART_EVERY_SKIN, 190, 95, 570, 122, 130, 30, 30},
    {"news/conferen.jpg", ART_EVERY_SKIN, 190, 95, 570, 122, 130, 30, 30},
    {"news/champs.jpg", ART_EVERY_SKIN, 190, 95, 570, 122, 130, 30, 30},
    // The contract negotiation's paper (480 x 640, here in half pixels), stretched over each
    // half of the dialog: the name across both, the ratings and the cap room on the left,
    // the contract and the cash or recommended room on the right.
    {"dialogs/misc/Negotiate.jpg", ART_EVERY_SKIN, 0, 10, 240, 38, 0, 0, 0},
    {"dialogs/misc/Negotiate.jpg", ART_EVERY_SKIN, 15, 46, 220, 164, 0, 0, 0},
    {"dialogs/misc/Negotiate.jpg", ART_EVERY_SKIN, 15, 171, 220, 223, 0, 96, 0},
    {"dialogs/misc/Negotiate.jpg", ART_EVERY_SKIN, 10, 46, 225, 164, 0, 0, 128},
    {"dialogs/misc/Negotiate.jpg", ART_EVERY_SKIN, 10, 171, 225, 223, 0, 96, 0},
    {"dialogs/misc/Negotiate.jpg", ART_EVERY_SKIN, 10, 171, 225, 223, 150, 0, 0},
};

// And where they write light text, so the art there stays dark.
constexpr ART_TEXT_AREA ART_DARK_AREAS[] = {
    // The games page: the scoreboard's header, the weather and clock row, the
    // play-by-play panel (mid-toned: it also takes the dark palette, in the list above).
    {"news/games.jpg", ART_ICE | ART_FIRE, 260, 4, 510, 17, 215, 218, 170},
    {"news/games.jpg", ART_ICE | ART_FIRE, 260, 102, 510, 135, 255, 255, 255},
    {"news/pbp.jpg", ART_EVERY_SKIN, 293, 294, 478, 460, 255, 255, 255},
    {"news/pbp.jpg", ART_EVERY_SKIN, 296, 296, 476, 458, 255, 249, 69},
    {"news/pbp.jpg", ART_EVERY_SKIN, 16, 488, 752, 499, 255, 249, 69},
    // Its stats labels between the light value columns and the star lines under the
    // week's scores ("earth" writes the page palette on mid fields there, which the news
    // pages' contrast test measures).
    {"news/games.jpg", ART_ICE | ART_FIRE, 342, 146, 424, 256, 255, 215, 215},
    {"news/pbp.jpg", ART_ICE | ART_FIRE, 342, 146, 424, 256, 255, 215, 215},
    {"news/games.jpg", ART_ICE | ART_FIRE, 16, 329, 152, 340, 255, 215, 215},
    {"news/games.jpg", ART_ICE | ART_FIRE, 616, 441, 752, 452, 255, 215, 215},
    // The calendar's column captions ("earth" writes them in the page palette on mid
    // plates, which the news pages' contrast test measures with either setting).
    {"news/Calendar.jpg", ART_ICE | ART_FIRE, 381, 68, 741, 101, 255, 255, 255},
    // The tab strip's captions.
    {"news/standing.jpg", ART_EVERY_SKIN, 27, 466, 105, 493, 230, 230, 230},
};

// The player card's backgrounds (skins/<skin>/dialogs/scouting/scouting-*.jpg), in card
// units (588 x 419, drawn at twice that). Each tone is the luminance of the art under one
// group of texts. The plain and highlight texts (white or black, yellow or dark red) read
// both ways on a mid tone; the greys and the accents have no tone in common, so their
// ground is light enough for Dark Text, the built-in league's setting. With the "ice" and
// "fire" skins the season rows are black beside white and yellow, so their panel is mid.
struct ART_CARD_TONE {
    int skins;
    int left, top, right, bottom;
    double luminance;
};
constexpr ART_CARD_TONE ART_CARD_TONES[] = {
    {ART_EARTH, 0, 0, 588, 31, 0.27},               // header: name, nickname, position
    {ART_ICE | ART_FIRE, 0, 0, 588, 31, 0.20},      // header, texts white or plain
    {ART_EVERY_SKIN, 130, 31, 484, 183, 0.27},      // information block, evaluation
    {ART_EVERY_SKIN, 130, 183, 484, 199, 0.40},     // the page hint (grey)
    {ART_EVERY_SKIN, 484, 31, 588, 151, 0.40},      // key ratings: grey labels
    {ART_EVERY_SKIN, 484, 151, 588, 199, 0.50},     // ratings note: accents
    {ART_EVERY_SKIN, 0, 199, 588, 214, 0.20},       // statistics headings
    {ART_EARTH, 0, 214, 588, 402, 0.50},            // season rows in the accents
    {ART_ICE | ART_FIRE, 0, 214, 588, 402, 0.30},   // season rows black, white, yellow
};

// The texts measured on each tone: their colours without and with Dark Text and the least
// contrast each must keep (0: that palette has no reading there).
struct ART_CARD_TEXT {
    int skins;
    int left, top, right, bottom;
    unsigned light, dark;   // 0xRRGGBB
    double light_floor, dark_floor;
};
constexpr unsigned CARD_PLAIN_LIGHT = 0xFFFFFF, CARD_PLAIN_DARK = 0x000000, CARD_HEADING_LIGHT = 0xFFF945,
                   CARD_HEADING_DARK = 0x821E1E, CARD_ACCENT_A_LIGHT = 0xFFAAAA, CARD_ACCENT_A_DARK = 0x5050B4,
                   CARD_ACCENT_B_LIGHT = 0xAAA62E, CARD_ACCENT_B_DARK = 0xA04646, CARD_GREY_LIGHT = 0xAAAAAA,
                   CARD_GREY_DARK = 0x555555, CARD_COLUMN_LIGHT = 0xFFD7D7, CARD_COLUMN_DARK = 0x1E1E82,
                   CARD_WHITE = 0xFFFFFF, CARD_BLACK = 0x000000;
constexpr ART_CARD_TEXT ART_CARD_TEXTS[] = {
    {ART_EVERY_SKIN, 7, 4, 577, 31, CARD_PLAIN_LIGHT, CARD_PLAIN_DARK, 2.8, 2.8},
    {ART_EARTH, 188, 4, 399, 31, CARD_HEADING_LIGHT, CARD_HEADING_DARK, 2.8, 2.8},
    {ART_ICE | ART_FIRE, 188, 4, 577, 31, CARD_WHITE, CARD_WHITE, 3.0, 3.0},
    {ART_EVERY_SKIN, 145, 34, 484, 183, CARD_HEADING_LIGHT, CARD_HEADING_DARK, 2.8, 2.8},
    {ART_EVERY_SKIN, 145, 144, 443, 183, CARD_PLAIN_LIGHT, CARD_PLAIN_DARK, 2.8, 2.8},
    {ART_EVERY_SKIN, 150, 184, 440, 198, CARD_GREY_LIGHT, CARD_GREY_DARK, 0, 3.0},
    {ART_EVERY_SKIN, 486, 31, 580, 151, CARD_GREY_LIGHT, CARD_GREY_DARK, 0, 3.0},
    {ART_EVERY_SKIN, 486, 31, 580, 151, CARD_PLAIN_LIGHT, CARD_PLAIN_DARK, 2.3, 3.0},
    {ART_EVERY_SKIN, 486, 31, 580, 151, CARD_HEADING_LIGHT, CARD_HEADING_DARK, 2.0, 3.0},
    {ART_EVERY_SKIN, 486, 154, 580, 199, CARD_ACCENT_A_LIGHT, CARD_ACCENT_A_DARK, 0, 3.0},
    {ART_EVERY_SKIN, 486, 154, 580, 199, CARD_ACCENT_B_LIGHT, CARD_ACCENT_B_DARK, 0, 3.0},
    {ART_EARTH, 7, 199, 581, 214, CARD_COLUMN_LIGHT, CARD_COLUMN_DARK, 2.8, 2.8},
    {ART_ICE | ART_FIRE, 7, 199, 581, 214, CARD_WHITE, CARD_WHITE, 3.0, 3.0},
    {ART_EARTH, 7, 214, 581, 400, CARD_ACCENT_A_LIGHT, CARD_ACCENT_A_DARK, 0, 3.0},
    {ART_EARTH, 7, 214, 581, 400, CARD_ACCENT_B_LIGHT, CARD_ACCENT_B_DARK, 0, 3.0},
    {ART_EARTH, 7, 214, 581, 400, CARD_HEADING_LIGHT, CARD_HEADING_DARK, 0, 3.0},
    {ART_ICE | ART_FIRE, 7, 214, 581, 400, CARD_BLACK, CARD_BLACK, 3.0, 3.0},
    {ART_ICE | ART_FIRE, 7, 214, 581, 400, CARD_PLAIN_LIGHT, CARD_PLAIN_DARK, 2.5, 2.5},
    {ART_ICE | ART_FIRE, 7, 214, 581, 400, CARD_HEADING_LIGHT, CARD_HEADING_DARK, 2.5, 2.5},
};
