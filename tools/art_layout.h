// Where the page pictures must stay light because the pages write dark text there, in
// page units (768 x 507; the pictures are drawn at twice that). The art generator draws
// these areas light and the art test measures them.
#pragma once

constexpr int ART_ICE = 1, ART_EARTH = 2, ART_FIRE = 4, ART_EVERY_SKIN = 7;
constexpr int ART_PAGE_SCALE = 2;

struct ART_TEXT_AREA {
    const char* picture;   // under skins/<skin>/
    int skins;             // ART_* bits
    int left, top, right, bottom;
    int text_red, text_green, text_blue;   // the darkest text the pages draw there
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
    // play-by-play panel.
    {"news/games.jpg", ART_ICE | ART_FIRE, 260, 4, 510, 17, 215, 218, 170},
    {"news/games.jpg", ART_ICE | ART_FIRE, 260, 102, 510, 135, 255, 255, 255},
    {"news/pbp.jpg", ART_EVERY_SKIN, 293, 294, 478, 460, 255, 255, 255},
    // Its stats labels between the light value columns ("earth" writes the page palette
    // on mid fields there, which the news pages' contrast test measures).
    {"news/games.jpg", ART_ICE | ART_FIRE, 342, 146, 424, 256, 255, 215, 215},
    // The calendar's column captions ("earth" writes them in the page palette on mid
    // plates, which the news pages' contrast test measures with either setting).
    {"news/Calendar.jpg", ART_ICE | ART_FIRE, 381, 68, 741, 101, 255, 255, 255},
    // The tab strip's captions.
    {"news/standing.jpg", ART_EVERY_SKIN, 27, 466, 105, 493, 230, 230, 230},
};
