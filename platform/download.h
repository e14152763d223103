// Fetching one web address into a game file. The only code that sees the HTTP library.
#pragma once

enum DOWNLOAD_RESULT {
    DOWNLOAD_OK = 0,
    DOWNLOAD_OUT_OF_MEMORY,       // the library ran out of memory
    DOWNLOAD_RESOURCE_INVALID,    // the server answered with a status of 400 or more
    DOWNLOAD_OTHER_FAILURE,       // anything else; the library's code says which
};

constexpr long DOWNLOAD_CONNECT_SECONDS = 30;
constexpr long DOWNLOAD_STALL_SECONDS = 60;
constexpr long long DOWNLOAD_MAX_BYTES = 64LL * 1024 * 1024;

// One attempt: fetches the http or https address (redirects followed, only to http or
// https) into a file beside the target and renames it over the target when the whole
// body arrived, so a failure keeps whatever file was there. No cache, blocking; 127.0.0.1
// and localhost never go through a proxy. `code` receives the library's code (0 on
// success, the HTTP status for DOWNLOAD_RESOURCE_INVALID).
DOWNLOAD_RESULT Download_Url_To_File(const char* address, const char* file, int* code);
