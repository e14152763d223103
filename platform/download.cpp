/*
 * Streams a web address into "<target>.part" and moves that over the target as the last step.
 * Write_Body receives the Sink through the library's user pointer and keeps the byte count that
 * enforces the size limit. Once the transfer is over, the library's result, the HTTP status and
 * the closing of the file are judged in that order, and a failure in any of them deletes the
 * partial file.
 */
#include "platform/download.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>
#include <unistd.h>

#include "platform/files.h"

namespace {
// The library's global set-up must run once, before the first handle is made, whichever thread
// comes first.
std::once_flag global_init;

struct Sink {
    FILE* file;
    long long written;
    bool too_big;
};

// Returning fewer bytes than were offered makes the library abort the transfer with a write error.
size_t Write_Body(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    // Counted here as well because a server need not announce the length. A body of exactly
    // DOWNLOAD_MAX_BYTES passes; the flag lets the caller report the size instead of a write
    // error.
    if (sink->written + (long long)bytes > DOWNLOAD_MAX_BYTES) {
        sink->too_big = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, sink->file) != bytes)
        return 0;
    sink->written += (long long)bytes;
    return bytes;
}

bool Is_Web_Address(const char* address) {
    return strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0;
}
}  // namespace

DOWNLOAD_RESULT Download_Url_To_File(const char* address, const char* file, int* code) {
    *code = CURLE_UNSUPPORTED_PROTOCOL;
    if (!Is_Web_Address(address))
        return DOWNLOAD_OTHER_FAILURE;
    std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::string target = Resolve_Game_Path(file);
    if (target.empty()) {
        *code = CURLE_WRITE_ERROR;
        return DOWNLOAD_OTHER_FAILURE;
    }
    std::string partial = target + ".part";
    FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out) {
        *code = CURLE_WRITE_ERROR;
        return DOWNLOAD_OTHER_FAILURE;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(out);
        ::unlink(partial.c_str());
        *code = CURLE_OUT_OF_MEMORY;
        return DOWNLOAD_OUT_OF_MEMORY;
    }
    Sink sink{out, 0, false};
    curl_easy_setopt(curl, CURLOPT_URL, address);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, DOWNLOAD_CONNECT_SECONDS);
    // Under 1 byte a second for DOWNLOAD_STALL_SECONDS ends the transfer; a slow but moving one
    // has no total time limit.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, DOWNLOAD_STALL_SECONDS);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)DOWNLOAD_MAX_BYTES);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Keeps the library from using signals for its timeouts, which matters in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write_Body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    bool closed = std::fclose(out) == 0;

    DOWNLOAD_RESULT answer = DOWNLOAD_OK;
    // An error status still counts as CURLE_OK for the library: a 404 page arrives as an ordinary
    // body, so the status is checked before the rename.
    if (result == CURLE_OUT_OF_MEMORY) {
        answer = DOWNLOAD_OUT_OF_MEMORY;
        *code = (int)result;
    } else if (result == CURLE_OK && status >= 400) {
        answer = DOWNLOAD_RESOURCE_INVALID;
        *code = (int)status;
    } else if (result != CURLE_OK || !closed) {
        answer = DOWNLOAD_OTHER_FAILURE;
        *code = sink.too_big ? (int)CURLE_FILESIZE_EXCEEDED : result != CURLE_OK ? (int)result : (int)CURLE_WRITE_ERROR;
    } else if (std::rename(partial.c_str(), target.c_str()) != 0) {
        answer = DOWNLOAD_OTHER_FAILURE;
        *code = (int)CURLE_WRITE_ERROR;
    } else {
        *code = 0;
        return DOWNLOAD_OK;
    }
    ::unlink(partial.c_str());
    return answer;
}
