// The drawn art: make-art writes the same bytes twice; every file loads through the
// game's own decoders at its size with the right channels; the light bands under dark
// text are light enough to read; the art check and the help pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/team_logo.h"
#include "platform/images.h"
#include "platform/sound.h"
#include "shell/help_pages.h"
#include "shell/timeline.h"
#include "tests/support/contrast.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/art_files.h"
#include "tools/art_layout.h"
#include "tools/art_parts.h"

namespace {
namespace fs = std::filesystem;

// A game folder with the teams file the logos are drawn from.
void Seed_Game_Folder(const fs::path& folder) {
    fs::create_directories(folder / "Input/Stats");
    fs::copy_file(fs::path(REVIZ_SOURCE_DIR) / "data/game/Input/Stats/2019_teams.csv",
                  folder / "Input/Stats/2019_teams.csv");
}

bool Decode_Picture(const fs::path& file, bool jpeg, IMAGE_ROWS* rows) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return false;
    IMAGE_RESULT result;
    if (jpeg) {
        result = Decode_JPEG_File(f, rows);
    } else {
        IMAGE_INFO info{};
        result = Decode_PNG(f, &info, nullptr, 0);
        if (result == IMAGE_OK) {
            rows->width = info.width, rows->height = info.height, rows->bytes_per_pixel = info.bytes_per_pixel;
            rows->stride = Padded_Row_Size(info.width, info.bytes_per_pixel);
            rows->data.assign((size_t)rows->stride * info.height, 0);
            std::rewind(f);
            result = Decode_PNG(f, &info, rows->data.data(), rows->stride);
        }
    }
    std::fclose(f);
    return result == IMAGE_OK;
}

std::string Bytes_Of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        first = new Scoped_Work_Dir;
        Seed_Game_Folder(first->Path());
        run = new Tool_Run_Result(Run_Tool("make-art " + first->Path().string()));
    }
    static void TearDownTestSuite() {
        delete run;
        delete first;
    }
    static Scoped_Work_Dir* first;
    static Tool_Run_Result* run;
};
Scoped_Work_Dir* ArtTest::first = nullptr;
Tool_Run_Result* ArtTest::run = nullptr;

TEST_F(ArtTest, TwoRunsWriteTheSameBytes) {
    ASSERT_EQ(run->status, 0);
    Scoped_Work_Dir second;
    Seed_Game_Folder(second.Path());
    ASSERT_EQ(Run_Tool("make-art " + second.Path().string()).status, 0);
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first->Path())) {
        if (!entry.is_regular_file())
            continue;
        fs::path relative = fs::relative(entry.path(), first->Path());
        EXPECT_EQ(Bytes_Of(entry.path()), Bytes_Of(second.Path() / relative)) << relative;
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

TEST_F(ArtTest, EveryFileLoadsAtItsSize) {
    ASSERT_EQ(run->status, 0);
    bool ok = false;
    std::vector<ART_FILE> files = Art_Files(first->Path(), &ok);
    ASSERT_TRUE(ok);
    for (const std::string name : {"logos/NY1.png", "logos/LA2.png", "logos/STL2.png", "logos/LOGO_filler.png",
                                   "logos/Green Bay.png", "Ridoziza/Helmets/Helmet-31.png"})
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const ART_FILE& f) { return f.name == name; })) << name;
    for (const ART_FILE& file : files) {
        fs::path path = first->Path() / file.name;
        if (file.kind == ART_TEXT)
            continue;
        if (file.kind == ART_SOUND) {
            std::string bytes = Bytes_Of(path);
            WAVE_SOUND sound;
            ASSERT_TRUE(Read_Wave_File(std::vector<uint8_t>(bytes.begin(), bytes.end()), &sound, nullptr)) << file.name;
            EXPECT_EQ(sound.channels, 1) << file.name;
            EXPECT_EQ(sound.bits, 16) << file.name;
            EXPECT_GT(sound.samples.size(), 1000u) << file.name;
            continue;
        }
        IMAGE_ROWS rows;
        ASSERT_TRUE(Decode_Picture(path, file.kind == ART_JPEG, &rows)) << file.name;
        EXPECT_EQ(rows.width, file.width) << file.name;
        EXPECT_EQ(rows.height, file.height) << file.name;
        EXPECT_EQ(rows.bytes_per_pixel, file.kind == ART_JPEG ? 3 : 4) << file.name;
    }
    // Forty-five different general managers in each skin.
    std::set<std::string> faces;
    for (int number = 0; number < 45; ++number)
        faces.insert(Bytes_Of(first->Path() / "skins/fire/dialogs/faces" / ("gm" + std::to_string(number) + ".jpg")));
    EXPECT_EQ(faces.size(), 45u);
    // Celebrations grow longer from the first to the third.
    auto samples = [&](const char* name) { return fs::file_size(first->Path() / "sound" / name); };
    EXPECT_LT(samples("celeb1.wav"), samples("celeb2.wav"));
    EXPECT_LT(samples("celeb2.wav"), samples("celeb3.wav"));
}

// The luminance of the mean colour of a rectangle of a picture, in page or card units.
double Mean_Luminance(const IMAGE_ROWS& rows, int left, int top, int right, int bottom) {
    double sum[3] = {0, 0, 0};
    int pixels = 0;
    for (int y = top * ART_PAGE_SCALE; y < bottom * ART_PAGE_SCALE; ++y)
        for (int x = left * ART_PAGE_SCALE; x < right * ART_PAGE_SCALE; ++x) {
            // Rows are bottom-up, blue first.
            const uint8_t* p = rows.data.data() + (size_t)(rows.height - 1 - y) * rows.stride + x * 3;
            sum[0] += p[2], sum[1] += p[1], sum[2] += p[0], ++pixels;
        }
    return Relative_Luminance(sum[0] / pixels, sum[1] / pixels, sum[2] / pixels);
}
double Luminance_Of(unsigned rgb) { return Relative_Luminance(rgb >> 16, (rgb >> 8) & 255, rgb & 255); }

// The contrast ratio of relative luminances between the mean colour of each area and the
// text drawn there is at least the area's floor (3:1 unless it says less).
void Expect_Readable(const fs::path& folder, const ART_TEXT_AREA* areas, size_t count) {
    const std::pair<const char*, int> skins[] = {{"ice", ART_ICE}, {"earth", ART_EARTH}, {"fire", ART_FIRE}};
    for (auto [skin, bit] : skins)
        for (const ART_TEXT_AREA* area = areas; area < areas + count; ++area) {
            if (!(area->skins & bit))
                continue;
            IMAGE_ROWS rows;
            ASSERT_TRUE(Decode_Picture(folder / "skins" / skin / area->picture, true, &rows));
            double under = Mean_Luminance(rows, area->left, area->top, area->right, area->bottom);
            double text = Relative_Luminance(area->text_red, area->text_green, area->text_blue);
            EXPECT_GE(Contrast_Ratio(under, text), area->floor)
                << skin << " " << area->picture << " " << area->left << ","
                                                  << area->top;
        }
}

TEST_F(ArtTest, TextAreasAreReadable) {
    ASSERT_EQ(run->status, 0);
    Expect_Readable(first->Path(), ART_LIGHT_AREAS, std::size(ART_LIGHT_AREAS));
    Expect_Readable(first->Path(), ART_DARK_AREAS, std::size(ART_DARK_AREAS));
}

// The spread of the luminance of a rectangle's pixels (page units): a calm field is low,
// framed and captioned tabs are high.
double Luminance_Spread(const IMAGE_ROWS& rows, int left, int top, int right, int bottom) {
    double sum = 0, squares = 0;
    int pixels = 0;
    for (int y = top * ART_PAGE_SCALE; y < bottom * ART_PAGE_SCALE; ++y)
        for (int x = left * ART_PAGE_SCALE; x < right * ART_PAGE_SCALE; ++x) {
            const uint8_t* p = rows.data.data() + (size_t)(rows.height - 1 - y) * rows.stride + x * 3;
            double l = Relative_Luminance(p[2], p[1], p[0]);
            sum += l, squares += l * l, ++pixels;
        }
    double mean = sum / pixels;
    return std::sqrt(std::max(0.0, squares / pixels - mean * mean));
}

// While a game runs its page has no tab strip: the play grid's lower row and the play's
// description strip (to y 500) sit where the tabs are, and pieces of tabs showed between
// the play cards and under the texts. The games page itself keeps its tabs.
TEST_F(ArtTest, WatchedGameHasNoTabStrip) {
    ASSERT_EQ(run->status, 0);
    for (const char* skin : {"ice", "earth", "fire"}) {
        IMAGE_ROWS pbp, games;
        ASSERT_TRUE(Decode_Picture(first->Path() / "skins" / skin / "news/pbp.jpg", true, &pbp));
        ASSERT_TRUE(Decode_Picture(first->Path() / "skins" / skin / "news/games.jpg", true, &games));
        EXPECT_LT(Luminance_Spread(pbp, 27, 466, 553, 500), 0.01) << skin;
        EXPECT_GT(Luminance_Spread(games, 27, 466, 553, 493), 0.03) << skin;
    }
}

// The status bar's left picture: the advance button spans the current-week text's
// rectangle, which holds nothing but the button's own shading (each row one colour), and
// the button's arrow lies left of the text.
TEST_F(ArtTest, WeekTextRectangleIsClearOfTheAdvanceArrow) {
    ASSERT_EQ(run->status, 0);
    for (const char* skin : {"ice", "earth", "fire"}) {
        IMAGE_ROWS rows;
        ASSERT_TRUE(Decode_Picture(first->Path() / "skins" / skin / "news/bottombarleft.png", false, &rows));
        auto pixel = [&rows](int x, int y) {
            const uint8_t* p = rows.data.data() + y * rows.stride + x * rows.bytes_per_pixel;
            return std::vector<uint8_t>(p, p + rows.bytes_per_pixel);
        };
        const RECT& text = TIMELINE_WEEK_TEXT;
        int odd = 0;
        for (int y = text.top; y < text.bottom; ++y)
            for (int x = text.left; x < text.right; ++x)
                odd += pixel(x, y) != pixel(text.left, y);
        EXPECT_EQ(odd, 0) << skin;
        // The button begins where the timeline hits it.
        EXPECT_NE(pixel(TIMELINE_ADVANCE_BUTTON_LEFT - 2, 18), pixel(text.left, 18)) << skin;
        EXPECT_EQ(pixel(TIMELINE_ADVANCE_BUTTON_LEFT + 4, 18), pixel(text.left, 18)) << skin;
        int arrow = 0;
        for (int x = TIMELINE_ADVANCE_BUTTON_LEFT + 4; x < text.left; ++x)
            arrow += pixel(x, 18) != pixel(text.left, 18);
        EXPECT_GT(arrow, 6) << skin;
    }
}

// The player card's four backgrounds on each skin: every text group keeps its contrast in
// the palette it is served in, with Dark Text off and on.
TEST_F(ArtTest, CardTextsAreReadable) {
    ASSERT_EQ(run->status, 0);
    const std::pair<const char*, int> skins[] = {{"ice", ART_ICE}, {"earth", ART_EARTH}, {"fire", ART_FIRE}};
    for (auto [skin, bit] : skins)
        for (const char* kind : {"qb", "skill", "defense", "ol"}) {
            IMAGE_ROWS rows;
            fs::path picture = first->Path() / "skins" / skin / "dialogs/scouting" / ("scouting-" + std::string(kind) + ".jpg");
            ASSERT_TRUE(Decode_Picture(picture, true, &rows)) << picture;
            for (const ART_CARD_TEXT& text : ART_CARD_TEXTS) {
                if (!(text.skins & bit))
                    continue;
                double under = Mean_Luminance(rows, text.left, text.top, text.right, text.bottom);
                EXPECT_GE(Contrast_Ratio(under, Luminance_Of(text.light)), text.light_floor)
                    << skin << " " << kind << " at " << text.left << "," << text.top << " colour " << std::hex
                    << text.light;
                EXPECT_GE(Contrast_Ratio(under, Luminance_Of(text.dark)), text.dark_floor)
                    << skin << " " << kind << " at " << text.left << "," << text.top << " colour " << std::hex
                    << text.dark;
            }
        }
}

TEST_F(ArtTest, ArtCheckCountsWhatIsMissing) {
    ASSERT_EQ(run->status, 0);
    Tool_Run_Result built = Run_Tool("art-check " + std::string(REVIZ_GAME_DIR));
    EXPECT_EQ(built.status, 0) << built.output;
    EXPECT_NE(built.output.find("missing: 0\n"), std::string::npos) << built.output;

    // The scratch folder has no help pages; take away one picture too. The check writes
    // nothing into the folder it reads, not even a file it takes away again.
    fs::remove(first->Path() / "skins/earth/news/pbp.jpg");
    const fs::file_time_type changed = fs::last_write_time(first->Path());
    Tool_Run_Result scratch = Run_Tool("art-check " + first->Path().string());
    EXPECT_TRUE(fs::last_write_time(first->Path()) == changed) << "art-check wrote into the folder";
    EXPECT_EQ(scratch.status, 1);
    EXPECT_NE(scratch.output.find("absent: skins/earth/news/pbp.jpg\n"), std::string::npos);
    EXPECT_NE(scratch.output.find("absent: Help/contents.htm\n"), std::string::npos);
    EXPECT_NE(scratch.output.find("missing: " + std::to_string(Get_All_Help_Page_Names().size() + 2) + "\n"),
              std::string::npos)
        << scratch.output;
}

// With a season database in the folder, each club's logo is also left where the
// downloader leaves the season logos, under its franchise and the season's year.
TEST(ArtSeasonLogos, EveryClubOfTheDatabaseUnderItsFranchise) {
    Scoped_Work_Dir dir;
    Seed_Game_Folder(dir.Path());
    fs::create_directories(dir.Path() / "Databases");
    fs::copy_file(fs::path(REVIZ_GAME_DIR) / "Databases/Universe-2019.dat", dir.Path() / "Databases/Universe-2019.dat");
    ASSERT_EQ(Run_Tool("make-art " + dir.Path().string()).status, 0);
    int logos = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "Input/Stats/Historical")) {
        ++logos;
        IMAGE_ROWS rows;
        EXPECT_TRUE(Decode_Picture(entry.path(), false, &rows)) << entry.path();
    }
    EXPECT_EQ(logos, 32);
    // The Cardinals are franchise 0, the Redskins 31. A season's mark goes beside the club's
    // logo (the matchup, the player card): its own small picture, not the logo again.
    IMAGE_ROWS mark;
    ASSERT_TRUE(Decode_Picture(dir.Path() / "Input/Stats/Historical/02019.gz", false, &mark));
    EXPECT_EQ(mark.width, SEASON_MARK_SIZE);
    EXPECT_EQ(mark.height, SEASON_MARK_SIZE);
    EXPECT_FALSE(Bytes_Of(dir.Path() / "Input/Stats/Historical/02019.gz") == Bytes_Of(dir.Path() / "logos/Arizona.png"))
        << "the season mark repeats the club's logo";
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "Input/Stats/Historical/312019.gz"));
    Tool_Run_Result check = Run_Tool("art-check " + dir.Path().string());
    EXPECT_NE(check.output.find("absent: Help/contents.htm"), std::string::npos) << "a scratch folder without help";
    EXPECT_EQ(check.output.find("absent: Input"), std::string::npos) << check.output;
}

// Every club of every season the league structure lists has a logo of its own, and each
// club of 2020 (Las Vegas's first season, Washington's without a nickname) its season mark.
TEST(ArtSeasonLogos, EveryClubOfEverySeasonHasItsLogo) {
    Scoped_Work_Dir dir;
    Seed_Game_Folder(dir.Path());
    fs::create_directories(dir.Path() / "Input/Structure");
    fs::copy_file(fs::path(REVIZ_SOURCE_DIR) / "data/game/Input/Structure/structure_teams.csv",
                  dir.Path() / "Input/Structure/structure_teams.csv");
    fs::create_directories(dir.Path() / "Databases");
    fs::copy_file(fs::path(REVIZ_GAME_DIR) / "Databases/universe-2020.dat", dir.Path() / "Databases/universe-2020.dat");
    ASSERT_EQ(Run_Tool("make-art " + dir.Path().string()).status, 0);
    std::ifstream structure(dir.Path() / "Input/Structure/structure_teams.csv");
    std::string line;
    std::getline(structure, line);
    std::set<std::string> missing;
    int rows = 0;
    while (std::getline(structure, line)) {
        // Year, Abbreviation, Home, Nickname, ... (no field of this file is quoted)
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; f.size() < 4 && std::getline(fields, field, ',');)
            f.push_back(field);
        ASSERT_EQ(f.size(), 4u) << line;
        ++rows;
        std::string name = Get_Logo_Name(f[2].c_str(), f[3].c_str());
        if (!fs::is_regular_file(dir.Path() / "logos" / (name + ".png")))
            missing.insert(f[0] + " " + f[2] + " " + f[3]);
    }
    EXPECT_GT(rows, 1000);
    EXPECT_TRUE(missing.empty()) << missing.size() << " club-seasons without a logo, first " << *missing.begin();
    int marks = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "Input/Stats/Historical"))
        marks += entry.path().filename().string().find("2020.gz") != std::string::npos;
    EXPECT_EQ(marks, 32);
    for (const char* file : {"242020.gz", "312020.gz"})
        EXPECT_TRUE(fs::is_regular_file(dir.Path() / "Input/Stats/Historical" / file)) << file;
}

TEST(ArtRefusals, BadFoldersAndUnreadableTeamsFiles) {
    Scoped_Work_Dir dir;
    for (const char* command : {"make-art ", "art-check "}) {
        EXPECT_EQ(Run_Tool_For_Errors(std::string(command) + (dir.Path() / "nowhere").string()).status, 2);
        EXPECT_EQ(Run_Tool_For_Errors(command).status, 2);
    }
    // A teams file that cannot be read fails the run rather than leaving its logos out.
    fs::create_directories(dir.Path() / "Input/Stats/2020_teams.csv");
    EXPECT_EQ(Run_Tool_For_Errors("make-art " + dir.Path().string()).status, 1);
}

TEST(HelpPages, EveryPageExistsAndContentsLinksResolve) {
    fs::path help = fs::path(REVIZ_SOURCE_DIR) / "data/game/Help";
    for (const std::string& name : Get_All_Help_Page_Names())
        EXPECT_TRUE(fs::is_regular_file(help / (name + ".htm"))) << name;
    std::string contents = Bytes_Of(help / "contents.htm");
    std::regex link("href=\"([^\"]+)\"");
    std::set<std::string> linked;
    for (std::sregex_iterator it(contents.begin(), contents.end(), link), end; it != end; ++it) {
        EXPECT_TRUE(fs::is_regular_file(help / (*it)[1].str())) << (*it)[1];
        linked.insert((*it)[1].str());
    }
    for (const std::string& name : Get_All_Help_Page_Names())
        EXPECT_TRUE(name == "contents" || linked.count(name + ".htm")) << name;
}
}  // namespace
