// The card sheets' pictures under "Ridoziza": the player cards' lined backgrounds, the
// statistics frames, a jersey per team-table index in the team's card colour and a stand-in
// portrait; the play cards' scoring and play-type badges, rating icons, footballs and
// two-point marks; the audible card's background, banner and question marks with the
// pictures of the audibles that show no play; and the two checklist blanks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "league/card_ratings.h"
#include "reports/card_sheets.h"
#include "reports/play_cards.h"
#include "tools/art_files.h"
#include "tools/art_parts.h"

namespace {
namespace fs = std::filesystem;
const ART_COLOUR WHITE{255, 255, 255};
const ART_COLOUR INK{30, 30, 34};
// BLUE and UMBER are the two tones of the sheets; the file names below carry them as words, so a
// changed colour here leaves the names as they are.
const ART_COLOUR BLUE{38, 82, 160};
const ART_COLOUR UMBER{128, 76, 38};
const ART_COLOUR GRASS{46, 122, 58};

// The page darkens slightly from top to bottom, and the frame goes on last so that it covers the
// ends of the rules.
void Lined_Background(const fs::path& file, ART_COLOUR tone, ART_OUTPUT& out) {
    Art_Canvas c(CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT);
    c.Fill(WHITE);
    c.Vertical_Gradient(0, 0, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT, Mix(WHITE, tone, 0.04), Mix(WHITE, tone, 0.12));
    // The first rule lies 12 pixels below the top of the frame at 128, and the rest follow every
    // 24. Alpha 40 of 255 keeps them a faint tint of the tone.
    for (int y = 140; y < CARD_PICTURE_HEIGHT - 20; y += 24)
        c.Line(24, y, CARD_PICTURE_WIDTH - 24, y, 1, ART_COLOUR{tone.red, tone.green, tone.blue, 40});
    c.Rounded_Frame(24, 128, CARD_PICTURE_WIDTH - 24, CARD_PICTURE_HEIGHT - 24, 18, 3, Mix(WHITE, tone, 0.6));
    out.Saved(c.Save_PNG(file));
}

void Stats_Frame(const fs::path& file, int cells, ART_COLOUR tone, ART_OUTPUT& out) {
    // The size is repeated in Add_Card_Sheet_Art_Files and has to change there too.
    const int width = CARD_PICTURE_WIDTH - 80, height = 170;
    Art_Canvas c(width, height);
    c.Rounded_Rect(0, 0, width, height, 16, Mix(WHITE, tone, 0.12));
    // The heading is a rounded bar 64 high. The plain rectangle after it, from 40 down, squares
    // off its lower corners, which begin at 48, so the heading meets the cells in a straight edge.
    c.Rounded_Rect(0, 0, width, 64, 16, tone);
    c.Rect(0, 40, width, 64, tone);
    c.Rounded_Frame(0, 0, width, height, 16, 4, Shade(tone, 0.7));
    // Starting at 1 gives one divider fewer than cells: four cells get lines at a quarter, a half
    // and three quarters of the width.
    for (int k = 1; k < cells; ++k) {
        double x = static_cast<double>(width) * k / cells;
        c.Line(x, 70, x, height - 10, 2, Mix(WHITE, tone, 0.45));
    }
    out.Saved(c.Save_PNG(file));
}

// Trim and outline are derived from the shirt's own colour, so one drawing serves every team
// colour.
void Jersey(const fs::path& file, ART_COLOUR colour, ART_OUTPUT& out) {
    Art_Canvas c(150, 150);
    std::vector<ART_POINT> shirt = {{40, 12},  {58, 8},   {75, 20},  {92, 8},   {110, 12}, {146, 40},
                                    {128, 66}, {112, 56}, {112, 144}, {38, 144}, {38, 56},  {22, 66}, {4, 40}};
    c.Polygon(shirt, colour);
    c.Polyline(shirt, 2.5, Shade(colour, 0.55));
    // The collar repeats the three neckline points of the shirt, so the two lists must be moved
    // together.
    c.Polyline({{58, 8}, {75, 20}, {92, 8}}, 4, Mix(colour, WHITE, 0.7));
    c.Line(38, 128, 112, 128, 6, Mix(colour, WHITE, 0.5));
    out.Saved(c.Save_PNG(file));
}

void Portrait(const fs::path& file, ART_OUTPUT& out) {
    Art_Canvas c(300, 300);
    c.Rounded_Rect(0, 0, 300, 300, 24, ART_COLOUR{214, 218, 226});
    c.Ellipse(150, 118, 62, 70, ART_COLOUR{150, 156, 168});
    std::vector<ART_POINT> shoulders;
    for (int i = 0; i <= 32; ++i) {
        // The angle runs from pi to two pi, where the sine is negative and y therefore lies above
        // the bottom edge. The arch goes from (24, 300) over (150, 190) to (276, 300), its top
        // just below the head, which ends at 188. The polygon closes along the bottom.
        double a = M_PI + M_PI * i / 32;
        shoulders.push_back({150 + 126 * std::cos(a), 300 + 110 * std::sin(a)});
    }
    c.Polygon(shoulders, ART_COLOUR{150, 156, 168});
    c.Rounded_Frame(0, 0, 300, 300, 24, 4, ART_COLOUR{120, 126, 138});
    out.Saved(c.Save_PNG(file));
}

void Badge(const fs::path& file, const std::string& text, ART_COLOUR colour, int width, int height, ART_OUTPUT& out) {
    Art_Canvas c(width, height);
    c.Rounded_Rect(0, 0, width, height, height / 4.0, colour);
    c.Rounded_Frame(0, 0, width, height, height / 4.0, 4, Shade(colour, 0.6));
    // Weighted brightness picks the ink: {212, 170, 40} comes to 167 and gets dark letters, {40,
    // 140, 70} comes to 102 and gets white ones.
    ART_COLOUR ink = (colour.red * 299 + colour.green * 587 + colour.blue * 114) / 1000 > 150 ? INK : WHITE;
    // The longest badge words ("FIELD GOAL", "Outside Run") fit the width.
    int size = std::min(height / 3, static_cast<int>(1.6 * (width - 24) / std::max<size_t>(text.size(), 1)));
    // The size is the smaller of a third of the height and what the width allows. On a 240 x 120
    // badge "FIELD GOAL" has 10 characters, so 1.6 * 216 / 10 gives 34 instead of 40. An empty
    // text counts as one character, which avoids a division by zero.
    c.Text(text, 6, 4, width - 6, height - 4, size, FW_BOLD, ink);
    out.Saved(c.Save_PNG(file));
}

void Round_Icon(const fs::path& file, const std::string& text, ART_COLOUR colour, int size, ART_OUTPUT& out) {
    Art_Canvas c(size, size);
    // One pixel is left around the disc so that its smooth edge isn't cut off.
    c.Ellipse(size / 2.0, size / 2.0, size / 2.0 - 1, size / 2.0 - 1, colour);
    c.Ellipse_Ring(size / 2.0, size / 2.0, size / 2.0 - 1, size / 2.0 - 1, 3, Shade(colour, 0.6));
    ART_COLOUR ink = (colour.red * 299 + colour.green * 587 + colour.blue * 114) / 1000 > 150 ? INK : WHITE;
    // More than three characters drop from a third to a quarter of the size: 24 pixels instead of
    // 32 on an icon of 96.
    c.Text(text, 2, 2, size - 2, size - 2, text.size() > 3 ? size / 4 : size / 3, FW_BOLD, ink);
    out.Saved(c.Save_PNG(file));
}

// The sign chooses the colours of both the ball and its tag. Zero would take the negative ones,
// but the callers pass 1..9 and -1..-9.
void Football(const fs::path& file, int number, ART_OUTPUT& out) {
    Art_Canvas c(120, 52);
    ART_COLOUR leather = number > 0 ? ART_COLOUR{122, 66, 30} : ART_COLOUR{90, 40, 40};
    c.Ellipse(60, 26, 58, 24, leather);
    c.Line(40, 26, 80, 26, 2, WHITE);
    for (int x = 46; x <= 74; x += 7)
        c.Line(x, 20, x, 32, 2, WHITE);
    // Only the plus has to be added, since std::to_string writes the minus itself.
    std::string text = (number > 0 ? "+" : "") + std::to_string(number);
    // The tag covers the right end of the ball, so it is drawn after it.
    c.Rounded_Rect(84, 4, 118, 48, 8, number > 0 ? ART_COLOUR{0, 110, 50} : ART_COLOUR{170, 20, 20});
    c.Text(text, 84, 4, 118, 48, 22, FW_BOLD, WHITE);
    out.Saved(c.Save_PNG(file));
}

// Like Lined_Background but without rules, and with the size passed in so that a blank can also
// lie on its side.
void Blank(const fs::path& file, int width, int height, ART_COLOUR tone, ART_OUTPUT& out) {
    Art_Canvas c(width, height);
    c.Fill(WHITE);
    c.Vertical_Gradient(0, 0, width, height, Mix(WHITE, tone, 0.05), Mix(WHITE, tone, 0.15));
    c.Rounded_Frame(24, 120, width - 24, height - 24, 18, 3, Mix(WHITE, tone, 0.5));
    out.Saved(c.Save_PNG(file));
}

// A patch of field with a marker of what the audible does.
void Field_Picture(const fs::path& file, const std::string& mark, ART_OUTPUT& out) {
    // Add_Card_Sheet_Art_Files lists these pictures with the same 698 x 476.
    const int width = 698, height = 476;
    Art_Canvas c(width, height);
    c.Vertical_Gradient(0, 0, width, height, Shade(GRASS, 1.1), Shade(GRASS, 0.85));
    // Ten yard lines, at x = 40 to 670 in steps of 70, translucent so that the grass shows
    // through.
    for (int x = 40; x < width; x += 70)
        c.Line(x, 0, x, height, 3, ART_COLOUR{255, 255, 255, 150});
    c.Ellipse(width / 2.0, height / 2.0, 120, 120, ART_COLOUR{255, 255, 255, 200});
    c.Text(mark, width / 2.0 - 110, height / 2.0 - 60, width / 2.0 + 110, height / 2.0 + 60, 40, FW_BOLD, INK);
    out.Saved(c.Save_PNG(file));
}
}  // namespace

// Every picture drawn here has an entry with the same name and size in Add_Card_Sheet_Art_Files,
// so a change to one must be made in the other. Each helper hands the result of its save to
// out.Saved, and the drawing goes on with the next picture.
void Draw_Card_Sheet_Pictures(ART_OUTPUT& out) {
    fs::path root = out.game_folder / "Ridoziza";
    Lined_Background(root / "Thin_blue_line.png", BLUE, out);
    Lined_Background(root / "Thin_umber_line.png", UMBER, out);
    Portrait(root / "Player.png", out);
    for (int cells : {2, 4, 6}) {
        Stats_Frame(root / "Stats" / (std::to_string(cells) + " Stats w box blue.png"), cells, BLUE, out);
        Stats_Frame(root / "Stats" / (std::to_string(cells) + " Stats w box umber.png"), cells, UMBER, out);
    }
    for (int index = 0; index < 32; ++index)
        Jersey(root / "Jerseys" / ("Jersey-" + std::to_string(index) + ".png"),
               Art_Colour(Get_Card_Team_Table_Colour(index)), out);
    fs::path plays = root / "Plays";
    // The names become part of the file names, and the list of files spells them out again.
    const struct {
        const char* name;
        ART_COLOUR colour;
    } scoring[] = {{"Gold", {212, 170, 40}}, {"Green", {40, 140, 70}}, {"Purple", {110, 60, 150}}};
    for (const auto& s : scoring) {
        Badge(plays / (std::string("fg-") + s.name + ".png"), "FIELD GOAL", s.colour, 240, 120, out);
        Badge(plays / (std::string("td-") + s.name + ".png"), "TOUCHDOWN", s.colour, 240, 120, out);
    }
    // The first two play types get green badges, the others blue.
    for (int type = 0; type < CARD_PLAY_TYPES; ++type)
        Badge(plays / (std::string("play type ") + Get_Card_Play_Type_Name(type) + ".png"),
              Get_Card_Play_Type_Name(type), type < 2 ? ART_COLOUR{70, 110, 60} : ART_COLOUR{50, 90, 150}, 240, 120,
              out);
    // The loop and the colour test both rely on the order of the codes: those up to CARD_RED_ZONE
    // are green, the later ones through CARD_TACKLING red. The short name is both the file name
    // and the text, so it must differ between codes.
    for (int code = FIRST_CARD_STAT; code <= CARD_TACKLING; ++code) {
        std::string short_name = Get_Card_Stat_Short_Name(code);
        Round_Icon(plays / (short_name + ".png"), short_name,
                   code <= CARD_RED_ZONE ? ART_COLOUR{30, 110, 60} : ART_COLOUR{160, 40, 40}, 96, out);
    }
    for (int number = 1; number <= 9; ++number) {
        Football(plays / ("Football " + std::to_string(number) + ".png"), number, out);
        Football(plays / ("Football -" + std::to_string(number) + ".png"), -number, out);
    }
    Round_Icon(plays / "+1green.png", "+1", ART_COLOUR{30, 140, 60}, 48, out);
    Round_Icon(plays / "-1red.png", "-1", ART_COLOUR{190, 30, 30}, 48, out);
    Blank(plays / "Defensive-Play-Blank.png", CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT, UMBER, out);
    Badge(plays / "Audible.png", "AUDIBLE", ART_COLOUR{200, 60, 30}, 400, 100, out);
    Round_Icon(plays / "Questions.png", "??", ART_COLOUR{240, 200, 40}, 120, out);
    Round_Icon(plays / "+Question.png", "+?", ART_COLOUR{240, 200, 40}, 120, out);
    Round_Icon(plays / "Question.png", "?", ART_COLOUR{240, 200, 40}, 120, out);
    Blank(plays / "Roster-Blank.png", CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT, BLUE, out);
    // Width and height are swapped on purpose: this sheet lies on its side compared with the other
    // blanks.
    Blank(plays / "Playbook-Blank.png", CARD_PICTURE_HEIGHT, CARD_PICTURE_WIDTH, BLUE, out);
    // Audibles are numbered from 1, and the record is used without a null check, so Get_Audible
    // must know every number up to NUMBER_OF_AUDIBLES.
    for (int number = 1; number <= NUMBER_OF_AUDIBLES; ++number) {
        const AUDIBLE_RECORD* audible = Get_Audible(number);
        // A picture name with a slash in it is passed over; only plain names get a field picture,
        // marked with the audible's name. Audibles sharing a picture name write the same file, and
        // the last one stays.
        std::string picture = audible->picture;
        if (picture.find('/') == std::string::npos)
            Field_Picture(out.game_folder / "gridiron" / "plays" / (picture + ".png"), audible->name[0], out);
    }
}

// Only appends to the list and draws nothing. The names are relative to the game folder and must
// match the paths in Draw_Card_Sheet_Pictures letter for letter, including the spaces and signs.
void Add_Card_Sheet_Art_Files(std::vector<ART_FILE>& files) {
    auto add = [&files](const std::string& name, int width, int height) {
        files.push_back(ART_FILE{name, ART_PNG, width, height});
    };
    add("Ridoziza/Thin_blue_line.png", CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT);
    add("Ridoziza/Thin_umber_line.png", CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT);
    add("Ridoziza/Player.png", 300, 300);
    for (int cells : {2, 4, 6})
        for (const char* tone : {"blue", "umber"})
            add("Ridoziza/Stats/" + std::to_string(cells) + " Stats w box " + tone + ".png", CARD_PICTURE_WIDTH - 80,
                170);
    for (int index = 0; index < 32; ++index)
        add("Ridoziza/Jerseys/Jersey-" + std::to_string(index) + ".png", 150, 150);
    for (const char* colour : {"Gold", "Green", "Purple"}) {
        add(std::string("Ridoziza/Plays/fg-") + colour + ".png", 240, 120);
        add(std::string("Ridoziza/Plays/td-") + colour + ".png", 240, 120);
    }
    for (int type = 0; type < CARD_PLAY_TYPES; ++type)
        add(std::string("Ridoziza/Plays/play type ") + Get_Card_Play_Type_Name(type) + ".png", 240, 120);
    for (int code = FIRST_CARD_STAT; code <= CARD_TACKLING; ++code)
        add(std::string("Ridoziza/Plays/") + Get_Card_Stat_Short_Name(code) + ".png", 96, 96);
    for (int number = 1; number <= 9; ++number) {
        add("Ridoziza/Plays/Football " + std::to_string(number) + ".png", 120, 52);
        add("Ridoziza/Plays/Football -" + std::to_string(number) + ".png", 120, 52);
    }
    add("Ridoziza/Plays/+1green.png", 48, 48);
    add("Ridoziza/Plays/-1red.png", 48, 48);
    add("Ridoziza/Plays/Defensive-Play-Blank.png", CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT);
    add("Ridoziza/Plays/Audible.png", 400, 100);
    for (const char* name : {"Questions", "+Question", "Question"})
        add(std::string("Ridoziza/Plays/") + name + ".png", 120, 120);
    add("Ridoziza/Plays/Roster-Blank.png", CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT);
    // Swapped like the size given to Blank for this sheet.
    add("Ridoziza/Plays/Playbook-Blank.png", CARD_PICTURE_HEIGHT, CARD_PICTURE_WIDTH);
    // The slash test must stay the same as the one used when drawing, or the list would name
    // pictures that are never made or leave out some that are.
    for (int number = 1; number <= NUMBER_OF_AUDIBLES; ++number) {
        std::string picture = Get_Audible(number)->picture;
        if (picture.find('/') == std::string::npos)
            add("gridiron/plays/" + picture + ".png", 698, 476);
    }
}
