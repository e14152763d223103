// Skin names, colours and paths, with names that could climb out of the skins folder.
#include <gtest/gtest.h>

#include <cstring>

#include "draw/skins.h"
#include "league/preferences.h"

TEST(Skins, NamesAndColours) {
    // Names match whatever their letter case. An unknown skin such as "robotic" gets the same
    // background as ice, yet does not count as ice or fire.
    struct Case {
        const char* skin;
        bool earth, fire, ice_or_fire;
        COLORREF background;
    } cases[] = {
        {"ice", false, false, true, RGB(172, 196, 222)},
        {"EaRtH", true, false, false, RGB(226, 200, 150)},
        {"Fire", false, true, true, RGB(205, 170, 158)},
        {"robotic", false, false, false, RGB(172, 196, 222)},
    };
    for (const Case& c : cases) {
        Set_Skin_Name(c.skin);
        EXPECT_EQ(Is_Earth_Skin(), c.earth) << c.skin;
        EXPECT_EQ(Is_Fire_Skin(), c.fire) << c.skin;
        EXPECT_EQ(Is_Ice_Or_Fire_Skin(), c.ice_or_fire) << c.skin;
        EXPECT_EQ(Get_Skin_Background_Colour(), c.background) << c.skin;
    }
}

// A skin name that is empty or contains a separator falls back to the ice folder, while a file
// name that climbs with ".." is refused outright and leaves an empty string.
TEST(Skins, PathsStayInsideTheSkinsFolder) {
    struct Case {
        const char* skin;
        const char* name;
        const char* path;  // "" when refused
    } cases[] = {
        {"ice", "news\\newsbar.png", "skins\\ice\\news\\newsbar.png"},
        {"Robotic", "bg.jpg", "skins\\Robotic\\bg.jpg"},
        {"../../etc", "bg.jpg", "skins\\ice\\bg.jpg"},
        {"a/b", "bg.jpg", "skins\\ice\\bg.jpg"},
        {"a\\b", "bg.jpg", "skins\\ice\\bg.jpg"},
        {"", "bg.jpg", "skins\\ice\\bg.jpg"},
        {"ice", "..\\..\\secret.png", ""},
    };
    for (const Case& c : cases) {
        Set_Skin_Name(c.skin);
        char buffer[SKIN_PATH_SIZE];
        // The buffer is both input and output: the file name goes in and the whole path replaces
        // it.
        std::strcpy(buffer, c.name);
        Get_Skin_File_Path(buffer, (int)sizeof buffer);
        EXPECT_STREQ(buffer, c.path) << c.skin << " " << c.name;
        char stored[SKIN_NAME_SIZE];
        Get_Skin_Name(stored);
        EXPECT_STREQ(stored, c.skin);  // the stored name is kept
    }
    Set_Skin_Name("ice");
    // The name fits with its terminator in 17 bytes, but the full path needs 27. The call must
    // return 0 and empty the buffer instead of leaving a cut path.
    char small[20] = "news\\newsbar.png";
    EXPECT_EQ(Get_Skin_File_Path(small, (int)sizeof small), 0);
    EXPECT_STREQ(small, "");
}

TEST(Skins, DarkTextSwapsThePageColours) {
    Set_User_Preference(PREFERENCE_DARK_TEXT, 0);
    EXPECT_EQ(Get_Page_Colour(PAGE_HIGHLIGHT), RGB(255, 249, 69));
    EXPECT_EQ(Get_Page_Colour(PAGE_PLAIN), RGB(255, 255, 255));
    Set_User_Preference(PREFERENCE_DARK_TEXT, 1);
    EXPECT_EQ(Get_Page_Colour(PAGE_HIGHLIGHT), RGB(130, 30, 30));
    EXPECT_EQ(Get_Page_Colour(PAGE_ROSE), RGB(30, 30, 130));
    // The preference outlives the test, so it is put back to light text for whatever runs next.
    Set_User_Preference(PREFERENCE_DARK_TEXT, 0);
}
