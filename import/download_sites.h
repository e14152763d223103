// The web sites the statistics downloader fetches from and the player card links to: no
// address is built into the game; the user names them in "Input/Downloads/Sites.txt", one
// line "statistics: <base>" and one "contracts: <base>".
#pragma once

constexpr int SITE_BASE_SIZE = 256;
constexpr const char* DOWNLOAD_SITES_FILE = "Input/Downloads/Sites.txt";

struct DOWNLOAD_SITES {
    char statistics[SITE_BASE_SIZE];   // empty when not set
    char contracts[SITE_BASE_SIZE];
};

// Reads the sites file: each base without surrounding blanks or trailing "/", kept only
// when it is an http or https address that fits and holds no blank or control character.
// 1 when the file was opened (bases may still be empty), else 0 with both empty.
int Read_Download_Sites(DOWNLOAD_SITES* sites);
