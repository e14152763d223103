// Club logos and helmets. Every club of the teams files in the game folder
// ("Input/Stats/*_teams.csv") gets two colours of ours, in the order the clubs first
// appear (files by name, rows in order); a logo is a badge with the initials of its name
// in the colours of the first club that maps to it, a helmet the side view of a helmet
// in the colours of the club at that row of the team table.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/team_logo.h"
#include "import/downloaded_images.h"
#include "tools/art_parts.h"

namespace {
struct CLUB_COLOURS {
    ART_COLOUR main, trim;
};

constexpr ART_COLOUR MAINS[] = {{180, 30, 40},  {20, 50, 120},  {0, 110, 90},   {90, 40, 130}, {220, 110, 20},
                                {30, 30, 36},   {0, 120, 170},  {120, 20, 40},  {60, 100, 30}, {200, 160, 20},
                                {100, 70, 40},  {40, 70, 80}};
constexpr ART_COLOUR TRIMS[] = {{250, 250, 250}, {232, 190, 60}, {170, 176, 186}, {20, 20, 24},
                                {140, 200, 240}, {250, 140, 40}};

double Luminance(ART_COLOUR c) {
    auto channel = [](int v) {
        double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

// Pair k: a main colour and the first trim from its turn on that stands out against it.
CLUB_COLOURS Palette(int k) {
    ART_COLOUR main = MAINS[k % 12];
    for (int step = 0; step < 6; ++step) {
        ART_COLOUR trim = TRIMS[(k / 12 + k + step) % 6];
        double a = Luminance(main), b = Luminance(trim);
        if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3)
            return CLUB_COLOURS{main, trim};
    }
    return CLUB_COLOURS{main, TRIMS[0]};
}

std::vector<std::string> Split_Csv(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        else if (ch == ',' && !quoted)
            fields.push_back(field), field.clear();
        else if (ch != '\r')
            field += ch;
    }
    fields.push_back(field);
    return fields;
}

// The place of a named column in a CSV header; -1 when it has none.
int Column_Of(const std::vector<std::string>& header, const char* name) {
    auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : (int)(it - header.begin());
}

struct CLUB {
    std::string abbreviation, city, nickname;
    CLUB_COLOURS colours;
};

// Every club of the teams files; false (with a message) when one cannot be read.
bool Read_Clubs(const std::filesystem::path& game_folder, std::vector<CLUB>& clubs) {
    std::filesystem::path folder = game_folder / "Input" / "Stats";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::string name = entry.path().filename().string();
            if (name.size() > 10 && name.substr(name.size() - 10) == "_teams.csv")
                files.push_back(entry.path());
        }
    std::sort(files.begin(), files.end());
    std::map<std::string, int> seen;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        if (!in || !std::getline(in, line)) {
            std::fprintf(stderr, "make-art: cannot read the teams file %s\n", file.c_str());
            return false;
        }
        std::vector<std::string> header = Split_Csv(line);
        int abbreviation = Column_Of(header, "Abbreviation"), city = Column_Of(header, "Home"),
            nickname = Column_Of(header, "Nickname");
        if (abbreviation < 0 || city < 0 || nickname < 0) {
            std::fprintf(stderr, "make-art: the teams file %s lacks its club columns\n", file.c_str());
            return false;
        }
        while (std::getline(in, line)) {
            std::vector<std::string> f = Split_Csv(line);
            if ((int)f.size() <= std::max({abbreviation, city, nickname}) || f[city].empty())
                continue;
            std::string key = f[city] + "|" + f[nickname];
            if (!seen.count(key)) {
                int k = (int)seen.size();
                seen[key] = k;
                clubs.push_back(CLUB{f[abbreviation], f[city], f[nickname], Palette(k)});
            }
        }
        if (in.bad()) {
            std::fprintf(stderr, "make-art: cannot read the teams file %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

std::string Initials(const std::string& name) {
    std::string letters;
    bool start = true;
    bool all_caps = std::none_of(name.begin(), name.end(), [](char ch) { return std::islower((unsigned char)ch); });
    for (char ch : name) {
        if (all_caps) {
            if (std::isalpha((unsigned char)ch))
                letters += ch;
        } else if (start && std::isalpha((unsigned char)ch)) {
            letters += (char)std::toupper((unsigned char)ch);
        }
        start = ch == ' ' || ch == '.' || ch == '-';
    }
    return letters.substr(0, 3);
}

void Logo(const std::string& name, CLUB_COLOURS colours, const std::filesystem::path& file, ART_OUTPUT& out) {
    Art_Canvas c(96, 96);
    // A shield: a flat top, straight sides, then curves meeting in a point.
    auto shield = [](double inset) {
        double left = 10 + inset, right = 86 - inset, top = 6 + inset, shoulder = 46, tip = 91 - inset * 1.4;
        std::vector<ART_POINT> p{{left, top}, {right, top}, {right, shoulder}};
        for (int i = 1; i <= 16; ++i) {
            double t = i / 16.0;
            // Quadratic curve from the right shoulder through (right, tip - 14) to the tip.
            double u = 1 - t;
            p.push_back({u * u * right + 2 * u * t * right + t * t * 48, u * u * shoulder + 2 * u * t * (tip - 14) + t * t * tip});
        }
        for (int i = 15; i >= 0; --i) {
            double t = i / 16.0, u = 1 - t;
            p.push_back({u * u * left + 2 * u * t * left + t * t * 48, u * u * shoulder + 2 * u * t * (tip - 14) + t * t * tip});
        }
        return p;
    };
    c.Polygon(shield(0), colours.trim);
    c.Polygon(shield(4), colours.main);
    c.Rect(14, 20, 82, 23, ART_COLOUR{colours.trim.red, colours.trim.green, colours.trim.blue, 200});
    std::string initials = Initials(name);
    int height = initials.size() >= 3 ? 24 : 32;
    c.Text(initials, 10, 24, 86, 68, height, FW_BOLD, colours.trim);
    out.Saved(c.Save_PNG(file));
}

void Helmet(CLUB_COLOURS colours, const std::filesystem::path& file, ART_OUTPUT& out) {
    Art_Canvas c(64, 64);
    // Facing right: a dome, the ear flap, the face mask bars.
    std::vector<ART_POINT> shell;
    for (int i = 0; i <= 40; ++i) {
        double a = M_PI + M_PI * 1.15 * i / 40;
        shell.push_back({30 + 25 * std::cos(a), 34 + 24 * std::sin(a)});
    }
    shell.push_back({46, 44});
    shell.push_back({40, 54});
    shell.push_back({14, 54});
    shell.push_back({6, 40});
    c.Polygon(shell, colours.main);
    c.Polyline(shell, 1.4, Shade(colours.main, 0.55));
    // Stripe over the crown.
    std::vector<ART_POINT> stripe;
    for (int i = 0; i <= 20; ++i) {
        double a = M_PI * 1.05 + M_PI * 0.95 * i / 20;
        stripe.push_back({30 + 21 * std::cos(a), 34 + 20.5 * std::sin(a)});
    }
    c.Polyline(stripe, 3, colours.trim);
    c.Ellipse(26, 40, 4.5, 4.5, Shade(colours.main, 0.6));
    c.Ellipse(26, 40, 2.2, 2.2, colours.trim);
    ART_COLOUR mask{210, 210, 214};
    c.Polyline({{50, 30}, {60, 32}, {60, 50}, {44, 52}}, 2, mask);
    c.Line(50, 40, 60, 40, 2, mask);
    c.Line(54, 31, 54, 51, 1.6, mask);
    c.Ellipse(18, 18, 6, 3, ART_COLOUR{255, 255, 255, 70});
    out.Saved(c.Save_PNG(file));
}
}  // namespace

bool Draw_Season_Mark(const std::filesystem::path& game_folder, const std::string& logo_name, int year,
                      const std::filesystem::path& file) {
    // The clubs' colours, read once per game folder.
    static std::filesystem::path read_for;
    static std::map<std::string, CLUB_COLOURS> by_name;
    if (read_for != game_folder) {
        std::vector<CLUB> clubs;
        if (!Read_Clubs(game_folder, clubs))
            return false;
        by_name.clear();
        for (const CLUB& club : clubs)
            by_name.emplace(Get_Logo_Name(club.city.c_str(), club.nickname.c_str()), club.colours);
        read_for = game_folder;
    }
    auto found = by_name.find(logo_name);
    CLUB_COLOURS colours = found != by_name.end() ? found->second : CLUB_COLOURS{{120, 124, 132}, {236, 236, 240}};
    const double size = SEASON_MARK_SIZE, middle = size / 2;
    Art_Canvas c(SEASON_MARK_SIZE, SEASON_MARK_SIZE);
    c.Ellipse(middle, middle, middle - 0.5, middle - 0.5, Shade(colours.main, 0.6));
    c.Ellipse(middle, middle, middle - 2.5, middle - 2.5, colours.trim);
    c.Ellipse(middle, middle, middle - 4.5, middle - 4.5, colours.main);
    // The year on a band across the lower half, the initials above it. The last season's
    // mark stands for every season after it too (the game shows it then): its band names
    // no year, which would be wrong in all of them.
    c.Rect(5, 26, size - 5, 37, Shade(colours.main, 0.6));
    c.Text(Initials(logo_name), 6, 8, size - 6, 26, 13, FW_BOLD, colours.trim);
    if (year < LAST_LOGO_YEAR)
        c.Text(std::to_string(year), 6, 26, size - 6, 37, 10, FW_BOLD, colours.trim);
    return c.Save_PNG(file);
}

std::vector<std::string> Logo_Names(const std::filesystem::path& game_folder, bool* ok) {
    std::vector<CLUB> clubs;
    *ok = Read_Clubs(game_folder, clubs);
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const CLUB& club : clubs)
        add(Get_Logo_Name(club.city.c_str(), club.nickname.c_str()));
    const char* shared[16];
    int count = Get_Shared_Logo_Names(shared, 16);
    for (int i = 0; i < count; ++i)
        add(shared[i]);
    // Every club of every season the league structure knows (San Diego, St. Louis, Boston,
    // Las Vegas, ...), so no season's club is left with the filler; they come after the
    // others, whose colours stay as they were.
    std::ifstream structure(game_folder / "Input" / "Structure" / "structure_teams.csv");
    std::string line;
    if (structure && std::getline(structure, line)) {
        std::vector<std::string> header = Split_Csv(line);
        int city = Column_Of(header, "Home"), nickname = Column_Of(header, "Nickname");
        while (city >= 0 && nickname >= 0 && std::getline(structure, line)) {
            std::vector<std::string> f = Split_Csv(line);
            if ((int)f.size() > std::max(city, nickname) && !f[city].empty())
                add(Get_Logo_Name(f[city].c_str(), f[nickname].c_str()));
        }
    }
    add("LOGO_filler");
    return names;
}

void Draw_Logos_And_Helmets(ART_OUTPUT& out) {
    std::vector<CLUB> clubs;
    if (!Read_Clubs(out.game_folder, clubs)) {
        out.ok = false;
        return;
    }
    std::map<std::string, CLUB_COLOURS> by_name;
    for (const CLUB& club : clubs)
        by_name.emplace(Get_Logo_Name(club.city.c_str(), club.nickname.c_str()), club.colours);
    bool ok = true;
    int spare = (int)clubs.size();
    for (const std::string& name : Logo_Names(out.game_folder, &ok)) {
        auto found = by_name.find(name);
        CLUB_COLOURS colours = found != by_name.end() ? found->second : Palette(spare++);
        if (name == "LOGO_filler")
            colours = CLUB_COLOURS{{120, 124, 132}, {236, 236, 240}};
        Logo(name == "LOGO_filler" ? "R R" : name, colours, out.game_folder / "logos" / (name + ".png"), out);
    }
    for (int row = 0; row < TEAM_TABLE_SIZE; ++row) {
        char abbreviation[8];
        Get_Team_Table_Abbreviation(row, abbreviation);
        CLUB_COLOURS colours = Palette(40 + row);
        for (const CLUB& club : clubs)
            if (club.abbreviation == abbreviation) {
                colours = club.colours;
                break;
            }
        Helmet(colours, out.game_folder / "Ridoziza" / "Helmets" / ("Helmet-" + std::to_string(row) + ".png"), out);
    }
}
