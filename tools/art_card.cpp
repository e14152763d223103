// The player card's pictures: each skin's four backgrounds (one per kind of player) and
// the stock photos that stand in for a player without his own, one per position.
#include <cmath>
#include <string>
#include <vector>

#include "league/player_names.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "tools/art_layout.h"
#include "tools/art_parts.h"

namespace {
constexpr int S = ART_PAGE_SCALE;

// The background at twice the card's 588 x 419: the skin's dark base, a header band, the
// photo box, and under each group of texts the tone of ART_CARD_TONES; a motif of the
// kind of player sits inside the information block in another hue of the same tone, so it
// shows without taking contrast from the texts.
void Card_Background(const ART_SKIN& skin, int kind, const std::filesystem::path& file, ART_OUTPUT& out) {
    Art_Canvas c(SCOUTING_WIDTH, SCOUTING_HEIGHT);
    c.Vertical_Gradient(0, 0, SCOUTING_WIDTH, SCOUTING_HEIGHT, skin.base_top, skin.base_bottom);
    double block_luminance = 0;
    for (const ART_CARD_TONE& tone : ART_CARD_TONES) {
        if (!(tone.skins & skin.bit))
            continue;
        ART_COLOUR hue = tone.top == 0 ? skin.accent : skin.mid;
        c.Rect(tone.left * S, tone.top * S, tone.right * S, tone.bottom * S, Art_Tone(hue, tone.luminance));
        if (tone.left <= 300 && 300 < tone.right && tone.top <= 100 && 100 < tone.bottom)
            block_luminance = tone.luminance;
    }
    ART_COLOUR motif = Art_Tone(Mix(skin.mid, skin.accent, 0.4), block_luminance);
    switch (kind) {
    case 0:  // a ball with its laces
        c.Ellipse(760, 200, 150, 84, motif);
        c.Line(700, 200, 820, 200, 8, Art_Tone(skin.mid, block_luminance));
        break;
    case 1:  // routes
        for (int i = 0; i < 4; ++i)
            c.Polyline({{330.0 + i * 150, 350}, {330.0 + i * 150, 220}, {430.0 + i * 150, 120}}, 10, motif);
        break;
    case 2:  // crosses
        for (int i = 0; i < 5; ++i) {
            c.Line(320.0 + i * 130, 120, 390.0 + i * 130, 190, 12, motif);
            c.Line(390.0 + i * 130, 120, 320.0 + i * 130, 190, 12, motif);
        }
        break;
    default:  // a line of blockers
        for (int i = 0; i < 5; ++i)
            c.Rounded_Rect(330.0 + i * 122, 150, 420.0 + i * 122, 330, 20, motif);
        break;
    }
    // Rules under the header and above the statistics, and the photo box.
    c.Rect(0, 31 * S - 2, SCOUTING_WIDTH, 31 * S, skin.accent);
    c.Rect(0, 199 * S - 2, SCOUTING_WIDTH, 199 * S, skin.accent);
    c.Rect(15 * S, 32 * S, 125 * S, 196 * S, Shade(skin.panel, 0.7));
    out.Saved(c.Save_JPEG(file));
}

// A figure's joints (facing right) for one stance, in the 212 x 320 photo.
struct STANCE {
    ART_POINT head, shoulder, hip;
    ART_POINT front_elbow, front_hand, back_elbow, back_hand;
    ART_POINT front_knee, front_foot, back_knee, back_foot;
    ART_POINT ball;   // x < 0: no ball
};
enum { UPRIGHT_THROW, THREE_POINT, TWO_POINT, CARRY, CATCH, KICK, PUNT };
const STANCE STANCES[] = {
    // The passer, arm cocked.
    {{100, 62}, {100, 94}, {104, 170}, {128, 118}, {142, 104}, {74, 80}, {66, 52},
     {128, 226}, {140, 284}, {86, 228}, {70, 284}, {64, 44}},
    // A lineman down in his stance, one hand on the ground.
    {{166, 150}, {138, 172}, {72, 178}, {146, 226}, {150, 282}, {116, 204}, {104, 222},
     {108, 228}, {98, 284}, {44, 232}, {30, 284}, {-1, 0}},
    // A linebacker or a defensive back, crouched on both feet.
    {{124, 80}, {114, 112}, {92, 176}, {130, 160}, {134, 204}, {104, 160}, {114, 200},
     {126, 226}, {122, 284}, {70, 228}, {56, 284}, {-1, 0}},
    // A runner with the ball tucked away.
    {{134, 80}, {122, 112}, {96, 172}, {108, 150}, {130, 142}, {142, 132}, {162, 112},
     {136, 206}, {166, 248}, {80, 228}, {50, 280}, {128, 134}},
    // A receiver reaching for the ball.
    {{112, 70}, {108, 102}, {100, 168}, {130, 86}, {142, 54}, {118, 90}, {128, 56},
     {130, 218}, {140, 284}, {80, 222}, {62, 284}, {138, 42}},
    // A kicker following through.
    {{94, 70}, {96, 102}, {100, 168}, {68, 112}, {42, 122}, {124, 120}, {150, 130},
     {140, 196}, {178, 168}, {100, 226}, {98, 284}, {196, 150}},
    // A punter dropping the ball.
    {{106, 72}, {104, 104}, {100, 170}, {136, 122}, {162, 130}, {130, 128}, {158, 136},
     {128, 222}, {140, 284}, {84, 226}, {66, 284}, {172, 132}},
};
int Stance_Of(int position) {
    switch (position) {
    case POS_QB: return UPRIGHT_THROW;
    case POS_RB: return CARRY;
    case POS_WR: return CATCH;
    case POS_FB: case POS_LB: case POS_CB: case POS_S: return TWO_POINT;
    case POS_K: return KICK;
    case POS_P: return PUNT;
    default: return THREE_POINT;   // TE and the linemen of both sides
    }
}

// A player without a face: the helmet's shell and a dark visor, a plain jersey without a
// number, and the position's abbreviation on the band below.
void Stock_Photo(int position, const std::filesystem::path& file, ART_OUTPUT& out) {
    const ART_COLOUR JERSEY{92, 104, 128}, JERSEY_BACK{70, 80, 100}, PANTS{214, 212, 200}, PANTS_BACK{176, 174, 164},
        SOCKS{60, 66, 80}, SHOES{24, 24, 28}, HELMET{82, 88, 102}, VISOR{20, 22, 28}, BALL{122, 70, 36};
    Art_Canvas c(STOCK_PHOTO_WIDTH, STOCK_PHOTO_HEIGHT);
    c.Vertical_Gradient(0, 0, 212, 250, ART_COLOUR{200, 210, 222}, ART_COLOUR{160, 176, 190});
    c.Vertical_Gradient(0, 250, 212, 292, ART_COLOUR{80, 132, 76}, ART_COLOUR{60, 108, 58});
    const STANCE& s = STANCES[Stance_Of(position)];
    auto leg = [&](ART_POINT knee, ART_POINT foot, ART_COLOUR pants) {
        c.Polyline({s.hip, knee}, 24, pants);
        c.Polyline({knee, foot}, 18, SOCKS);
        c.Ellipse(foot.x + 6, foot.y + 2, 12, 6, SHOES);
    };
    auto arm = [&](ART_POINT elbow, ART_POINT hand, ART_COLOUR sleeve) {
        c.Polyline({s.shoulder, elbow, hand}, 15, sleeve);
        c.Ellipse(hand.x, hand.y, 7, 7, SHOES);
    };
    leg(s.back_knee, s.back_foot, PANTS_BACK);
    arm(s.back_elbow, s.back_hand, JERSEY_BACK);
    // The trunk: shoulder pads over the hips.
    double dx = s.shoulder.x - s.hip.x, dy = s.shoulder.y - s.hip.y, length = std::hypot(dx, dy);
    double nx = -dy / length, ny = dx / length;
    c.Polygon({{s.shoulder.x + nx * 26, s.shoulder.y + ny * 26},
               {s.shoulder.x - nx * 26, s.shoulder.y - ny * 26},
               {s.hip.x - nx * 18, s.hip.y - ny * 18},
               {s.hip.x + nx * 18, s.hip.y + ny * 18}},
              JERSEY);
    c.Ellipse(s.hip.x, s.hip.y, 19, 19, PANTS);
    leg(s.front_knee, s.front_foot, PANTS);
    c.Ellipse(s.shoulder.x, s.shoulder.y, 24, 17, JERSEY);
    arm(s.front_elbow, s.front_hand, JERSEY);
    c.Ellipse(s.head.x, s.head.y, 19, 20, HELMET);
    c.Ellipse(s.head.x + 8, s.head.y + 4, 10, 9, VISOR);
    c.Line(s.head.x + 4, s.head.y + 6, s.head.x + 20, s.head.y + 6, 2.5, ART_COLOUR{170, 174, 184});
    if (s.ball.x >= 0)
        c.Ellipse(s.ball.x, s.ball.y, 13, 8, BALL);
    c.Rect(0, 292, 212, 320, ART_COLOUR{34, 40, 52});
    c.Text(Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position), 0, 292, 212, 320, 22, FW_BOLD,
           ART_COLOUR{250, 250, 250});
    out.Saved(c.Save_JPEG(file));
}
}  // namespace

void Draw_Card_Backgrounds(const ART_SKIN& skin, ART_OUTPUT& out) {
    std::filesystem::path folder = out.game_folder / "skins" / skin.name / "dialogs/scouting";
    const char* const KINDS[4] = {"qb", "skill", "defense", "ol"};
    for (int kind = 0; kind < 4; ++kind)
        Card_Background(skin, kind, folder / (std::string("scouting-") + KINDS[kind] + ".jpg"), out);
}

void Draw_Stock_Photos(ART_OUTPUT& out) {
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        Stock_Photo(position,
                    out.game_folder / "photos" /
                        (std::string(Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position)) + ".jpg"),
                    out);
}
