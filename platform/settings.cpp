// Settings on an INI file in the form the game has always written (that of QSettings), so
// a player's file carries over. The first component of a key path is the [section] (a key
// with none sits in [General]) and the rest the key, "/" written "\"; keys escape what is
// not a letter, a digit, "_", "-" or "." as %XX (%UXXXX beyond Latin-1); values escape
// control characters, quotes and backslashes, and are quoted when they hold ";", "," or
// "=" or begin or end with a space. Sections and keys are written in order of their names.
// Each call reads the file afresh and each change writes it whole through a temporary file
// beside it. A key exists once it holds a value or its marker.
#include "platform/settings.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

struct Settings_Key {
    std::string group;
};

namespace {
std::string file_override;

// Marks a key that exists with no value yet.
const char* KEY_MARKER = ".key";

// Every value by its full key ("SOFTWARE/Valtenna/.../LastDir"), as written in the file:
// a value that is not changed is written back as it was read.
using Settings_Map = std::map<std::string, std::string>;

bool Is_Hex_Digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int Hex_Value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

void Append_Utf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += (char)code;
    } else if (code < 0x800) {
        out += (char)(0xC0 | (code >> 6));
        out += (char)(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += (char)(0xE0 | (code >> 12));
        out += (char)(0x80 | ((code >> 6) & 0x3F));
        out += (char)(0x80 | (code & 0x3F));
    } else {
        out += (char)(0xF0 | (code >> 18));
        out += (char)(0x80 | ((code >> 12) & 0x3F));
        out += (char)(0x80 | ((code >> 6) & 0x3F));
        out += (char)(0x80 | (code & 0x3F));
    }
}

// The code point of the UTF-8 sequence at text[i], advancing i; a byte that starts no
// valid sequence stands for U+FFFD.
uint32_t Next_Code_Point(const std::string& text, size_t& i) {
    unsigned char c = (unsigned char)text[i++];
    if (c < 0x80)
        return c;
    int more = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    if (more < 0 || c >= 0xF5)
        return 0xFFFD;
    uint32_t code = c & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        if (i >= text.size() || ((unsigned char)text[i] & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | ((unsigned char)text[i++] & 0x3F);
    }
    static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return 0xFFFD;
    return code;
}

// Drops empty components: "a//b/" and "/a/b" are "a/b".
std::string Normalize_Key(const std::string& key) {
    std::string out;
    size_t i = 0;
    while (i < key.size()) {
        size_t end = key.find('/', i);
        if (end == std::string::npos)
            end = key.size();
        if (end > i) {
            if (!out.empty())
                out += '/';
            out.append(key, i, end - i);
        }
        i = end + 1;
    }
    return out;
}

void Escape_Key(const std::string& key, std::string& out) {
    static const char hex[] = "0123456789ABCDEF";
    auto unit = [&](uint32_t u) {
        if (u <= 0xFF) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(u >> shift) & 15];
        }
    };
    for (size_t i = 0; i < key.size();) {
        char c = key[i];
        if (c == '/') {
            out += '\\';
            ++i;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += c;
            ++i;
        } else {
            uint32_t code = Next_Code_Point(key, i);
            if (code >= 0x10000) {
                unit(0xD800 + ((code - 0x10000) >> 10));
                unit(0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                unit(code);
            }
        }
    }
}

std::string Unescape_Key(const std::string& key) {
    std::string out;
    uint32_t high = 0;  // a high surrogate waiting for its partner
    auto unit = [&](uint32_t u) {
        if (high && u >= 0xDC00 && u < 0xE000) {
            Append_Utf8(out, 0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00));
            high = 0;
            return;
        }
        if (high)
            Append_Utf8(out, 0xFFFD);
        high = 0;
        if (u >= 0xD800 && u < 0xDC00)
            high = u;
        else
            Append_Utf8(out, u >= 0xDC00 && u < 0xE000 ? 0xFFFD : u);
    };
    size_t i = 0;
    while (i < key.size()) {
        char c = key[i];
        if (c == '\\') {
            unit('/');
            ++i;
            continue;
        }
        if (c != '%' || i + 1 == key.size()) {
            unit(Next_Code_Point(key, i));
            continue;
        }
        size_t first = i + 1;
        int digits = 2;
        if (key[first] == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= key.size();
        uint32_t u = 0;
        for (int k = 0; ok && k < digits; ++k) {
            ok = Is_Hex_Digit(key[first + k]);
            u = u * 16 + (ok ? Hex_Value(key[first + k]) : 0);
        }
        if (!ok) {
            unit('%');
            ++i;
            continue;
        }
        unit(u);
        i = first + digits;
    }
    unit(0);
    out.pop_back();
    return out;
}

// The text of a value as the file holds it, or nothing for a value that holds none (the
// "@Invalid()" mark). A list (commas outside quotes) reads as an empty text.
std::optional<std::string> Unescape_Value(const std::string& raw) {
    std::string text;
    bool is_list = false, in_quotes = false, quoted = false;
    bool ends_in_escape = false;  // a lone backslash or "\x" at the end keeps the blanks before it
    size_t i = 0, n = raw.size();
    auto skip_spaces = [&] {
        while (i < n && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    // Trailing blanks of an unquoted value are not part of it; escaped ones are.
    auto chop = [&](size_t limit) {
        while (text.size() > limit && (text.back() == ' ' || text.back() == '\t'))
            text.pop_back();
    };
    skip_spaces();
    size_t chop_limit = 0;
    while (i < n) {
        char c = raw[i];
        if (c == '\\') {
            if (++i >= n) {
                ends_in_escape = true;
                break;
            }
            char e = raw[i++];
            static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                            {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool named = false;
            for (const auto& code : codes) {
                if (e == code[0]) {
                    text += code[1];
                    named = true;
                    break;
                }
            }
            if (!named && e == 'x' && i >= n) {
                ends_in_escape = true;
                break;
            }
            if (!named && e == 'x' && Is_Hex_Digit(raw[i])) {
                uint32_t v = 0;
                while (i < n && Is_Hex_Digit(raw[i]))
                    v = ((v << 4) + (uint32_t)Hex_Value(raw[i++])) & 0xFFFF;
                Append_Utf8(text, v);
            } else if (!named && e >= '0' && e <= '7') {
                uint32_t v = (uint32_t)(e - '0');
                while (i < n && raw[i] >= '0' && raw[i] <= '7')
                    v = ((v << 3) + (uint32_t)(raw[i++] - '0')) & 0xFFFF;
                Append_Utf8(text, v);
            } else if (!named && (e == '\n' || e == '\r')) {
                if (i < n && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            // Any other escaped character is dropped.
            chop_limit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            in_quotes = !in_quotes;
            if (!in_quotes) {
                skip_spaces();
                chop_limit = text.size();
            }
        } else if (c == ',' && !in_quotes) {
            is_list = true;
            text.clear();
            quoted = false;
            ++i;
            skip_spaces();
            chop_limit = 0;
        } else {
            size_t j = i + 1;
            while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            text.append(raw, i, j - i);
            i = j;
        }
    }
    if (is_list)
        return std::string();
    if (!quoted && !ends_in_escape)
        chop(chop_limit);
    if (text.size() >= 2 && text[0] == '@') {
        auto wrapped = [&](const char* prefix) {
            size_t k = std::strlen(prefix);
            return text.size() > k && text.compare(0, k, prefix) == 0 && text.back() == ')';
        };
        if (text == "@Invalid()")
            return std::nullopt;
        if (wrapped("@String("))
            return text.substr(8, text.size() - 9);
        if (wrapped("@ByteArray("))
            return text.substr(11, text.size() - 12);
        if (text[1] == '@')
            return text.substr(1);
    }
    return text;
}

std::string Escape_Value(const std::string& value) {
    std::string text = value[0] == '@' ? "@" + value : value;
    std::string out;
    bool quotes = false, escape_next_if_digit = false;
    for (char c : text) {
        if (c == ';' || c == ',' || c == '=')
            quotes = true;
        unsigned char u = (unsigned char)c;
        if (escape_next_if_digit && Is_Hex_Digit(c)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%x", u);
            out += code;
            continue;
        }
        escape_next_if_digit = false;
        switch (c) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            if (u <= 0x1F) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%x", u);
                out += code;
                escape_next_if_digit = true;
            } else {
                out += c;
            }
        }
    }
    if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

bool Is_Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (Is_Space(s[b]) || s[b] == '\v' || s[b] == '\f'))
        ++b;
    while (e > b && (Is_Space(s[e - 1]) || s[e - 1] == '\v' || s[e - 1] == '\f'))
        --e;
    return s.substr(b, e - b);
}

// The next logical line from pos: leading blanks and comment lines (";" first) skipped; a
// line ends at a newline or a ";" outside quotes, and a backslash keeps the character after
// it (a newline too) in the line. *equals is the first "=" outside quotes, or npos.
bool Next_Line(const std::string& data, size_t& pos, std::string* line, size_t* equals) {
    size_t n = data.size();
    size_t start = pos;
    while (start < n && Is_Space(data[start]))
        ++start;
    *equals = std::string::npos;
    bool in_quotes = false;
    size_t i = start;
    while (i < n) {
        char c = data[i++];
        if (c == '=') {
            if (!in_quotes && *equals == std::string::npos)
                *equals = i - 1 - start;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!in_quotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                char next = data[i++];
                if (i < n && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            in_quotes = !in_quotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < n && Is_Space(data[i]))
                    ++i;
                start = i;
            } else if (!in_quotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    if (i <= start)
        return false;
    *line = data.substr(start, i - start);
    return true;
}

Settings_Map Parse(const std::string& data) {
    Settings_Map map;
    std::string section, line;
    size_t pos = 0, equals;
    while (Next_Line(data, pos, &line, &equals)) {
        if (line[0] == '[') {
            size_t close = line.find(']');
            std::string name = Trimmed(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            if (strcasecmp(name.c_str(), "general") == 0)
                section.clear();
            else if (strcasecmp(name.c_str(), "%general") == 0)
                section = name.substr(1) + "/";
            else
                section = Unescape_Key(name) + "/";
        } else if (equals != std::string::npos) {
            std::string key = Normalize_Key(section + Unescape_Key(Trimmed(line.substr(0, equals))));
            map[key] = line.substr(equals + 1);
        }
    }
    return map;
}

std::string Format(const Settings_Map& map) {
    // Section, then key within it, each in order of its name.
    std::map<std::string, std::map<std::string, const std::string*>> sections;
    for (const auto& [key, raw] : map) {
        size_t slash = key.find('/');
        if (slash == std::string::npos)
            sections[""][key] = &raw;
        else
            sections[key.substr(0, slash)][key.substr(slash + 1)] = &raw;
    }
    std::string out;
    for (const auto& [section, keys] : sections) {
        if (!out.empty())
            out += '\n';
        std::string name;
        Escape_Key(section, name);
        if (name.empty())
            out += "[General]\n";
        else if (strcasecmp(name.c_str(), "general") == 0)
            out += "[%General]\n";
        else
            out += "[" + name + "]\n";
        for (const auto& [key, raw] : keys) {
            Escape_Key(key, out);
            out += '=';
            out += *raw;
            out += '\n';
        }
    }
    return out;
}

// The file's values; false when it is there but cannot be read. A missing file has none.
bool Read_File(Settings_Map* map) {
    map->clear();
    std::string path = Get_Settings_File_Path();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return errno == ENOENT || errno == ENOTDIR;
    std::string data;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.append(buffer, got);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok)
        *map = Parse(data);
    return ok;
}

// Writes the file whole through a temporary file beside it, so a failed write leaves the
// old one; the folder is made when missing, and a link is written through.
bool Write_File(const Settings_Map& map) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = Get_Settings_File_Path();
    if (fs::is_symlink(path, error)) {
        fs::path target = fs::canonical(path, error);
        if (!error)
            path = target;
    }
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    std::string temp = path.string() + ".new" + std::to_string(getpid());
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat old;
    if (::stat(path.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    std::string text = Format(map);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += (size_t)n;
    }
    bool ok = ::close(fd) == 0 && done == text.size();
    if (ok)
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

std::string Value_Path(SETTINGS_KEY key, const char* name) { return Normalize_Key(key->group + "/" + name); }

bool Set_Raw(SETTINGS_KEY key, const char* name, const std::string& raw) {
    Settings_Map map;
    if (!Read_File(&map))
        return false;
    map[Value_Path(key, name)] = raw;
    return Write_File(map);
}

std::optional<std::string> Get_Value(SETTINGS_KEY key, const char* name) {
    Settings_Map map;
    if (!Read_File(&map))
        return std::nullopt;
    auto it = map.find(Value_Path(key, name));
    if (it == map.end())
        return std::nullopt;
    return Unescape_Value(it->second);
}
}  // namespace

std::string Get_Settings_File_Path() {
    if (!file_override.empty())
        return file_override;
    std::string folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        std::string clean = std::filesystem::path(home && *home ? home : "/").lexically_normal().string();
        while (clean.size() > 1 && clean.back() == '/')
            clean.pop_back();
        folder = clean + "/.config";
    }
    return folder + "/Valtenna/RuzoveriReviz.ini";
}

void Set_Settings_File_Path(const char* path) { file_override = path ? path : ""; }

SETTINGS_KEY Open_Settings_Key(const char* path, bool* created) {
    if (!path || !*path)
        return nullptr;
    std::string group = path;
    for (char& c : group)
        if (c == '\\')
            c = '/';
    group = Normalize_Key(group);
    Settings_Map map;
    if (!Read_File(&map))
        return nullptr;
    std::string prefix = group.empty() ? "" : group + "/";
    auto first = map.lower_bound(prefix);
    bool exists = first != map.end() && first->first.compare(0, prefix.size(), prefix) == 0;
    if (!exists) {
        map[Normalize_Key(prefix + KEY_MARKER)] = "1";
        if (!Write_File(map))
            return nullptr;
    }
    if (created)
        *created = !exists;
    return new Settings_Key{group};
}

void Close_Settings_Key(SETTINGS_KEY key) { delete key; }

bool Set_Settings_Text(SETTINGS_KEY key, const char* name, const char* value) {
    if (!key || !name)
        return false;
    return Set_Raw(key, name, Escape_Value(value ? value : ""));
}

bool Set_Settings_Number(SETTINGS_KEY key, const char* name, uint32_t value) {
    if (!key || !name)
        return false;
    return Set_Raw(key, name, std::to_string(value));
}

bool Get_Settings_Text(SETTINGS_KEY key, const char* name, std::string* value) {
    if (!key || !name || !value)
        return false;
    std::optional<std::string> text = Get_Value(key, name);
    if (!text)
        return false;
    *value = *text;
    return true;
}

bool Get_Settings_Number(SETTINGS_KEY key, const char* name, uint32_t* value) {
    if (!key || !name || !value)
        return false;
    std::optional<std::string> text = Get_Value(key, name);
    if (!text)
        return false;
    // Decimal, with blanks around it and a "+" allowed.
    std::string digits = Trimmed(*text);
    if (!digits.empty() && digits[0] == '+')
        digits.erase(0, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    uint64_t n = 0;
    for (char c : digits) {
        if (n > (UINT64_MAX - (uint64_t)(c - '0')) / 10)
            return false;
        n = n * 10 + (uint64_t)(c - '0');
    }
    *value = (uint32_t)n;
    return true;
}
