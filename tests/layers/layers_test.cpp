// The folders' layering, read from the sources: each folder's CMakeLists.txt names its layer
// and what it uses below it (reviz_add_library(NAME LAYER L DEPS ...)); every include of a
// game folder's file must stay within that, and the README's layer table must say the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One reviz_add_library call. A folder whose CMakeLists.txt makes several such calls gives several
// entries with the same folder.
struct Folder_Library {
    std::string name;
    std::string folder;  // relative to the sources, e.g. "platform/window"
    // Stays empty when the call has no LAYER, which the first test reports as a fault.
    std::string layer;
    // Each entry may name a library or a whole layer; the Layering constructor expands layer
    // names.
    std::vector<std::string> deps;
};

// A file that cannot be opened reads as an empty string, so callers see no matches rather than an
// error.
std::string Read_Text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Every folder of the game that makes a library, in any depth below the sources.
std::vector<Folder_Library> Read_Libraries() {
    std::vector<Folder_Library> libraries;
    const fs::path root = REVIZ_SOURCE_DIR;
    // The arguments are captured up to the first closing parenthesis and may run over several
    // lines.
    const std::regex call(R"(reviz_add_library\(([^)]*)\))");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename() != "CMakeLists.txt")
            continue;
        std::string relative = fs::relative(entry.path().parent_path(), root).string();
        // These are prefix tests on the relative path, so a folder such as build-debug is passed
        // over as well.
        if (relative.rfind("build", 0) == 0 || relative.rfind("tests", 0) == 0 || relative.rfind("tools", 0) == 0)
            continue;
        // The text needs a variable of its own, because the regex iterator and its matches point
        // into it.
        std::string text = Read_Text(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            std::vector<std::string> words = Words((*m)[1].str());
            // A call with empty parentheses makes at(0) throw, which fails the test that is
            // running.
            Folder_Library library{words.at(0), relative, "", {}};
            // The keyword last seen decides where the following words go: "a LAYER low DEPS b X::Y
            // c" gives layer "low" and deps b and c, the name with "::" being left out.
            std::string key;
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "LAYER" || words[i] == "DEPS")
                    key = words[i];
                else if (key == "LAYER")
                    library.layer = words[i];
                else if (key == "DEPS" && words[i].find("::") == std::string::npos)
                    library.deps.push_back(words[i]);
            }
            libraries.push_back(library);
        }
    }
    return libraries;
}

struct Layering {
    std::vector<Folder_Library> libraries;
    std::map<std::string, std::set<std::string>> layer_members;   // layer -> libraries
    std::map<std::string, std::set<std::string>> allowed;         // library -> libraries it may include
    std::map<std::string, std::set<std::string>> layers_used;     // layer -> the lower layers its DEPS name

    Layering() {
        libraries = Read_Libraries();
        std::map<std::string, const Folder_Library*> by_name;
        // This pass must finish before expand is used, since a layer's members are known only once
        // every library has been entered.
        for (const Folder_Library& library : libraries) {
            layer_members[library.layer].insert(library.name);
            by_name[library.name] = &library;
        }
        // A layer's name stands for its folders (the platform layer's one folder is named as
        // the layer).
        auto expand = [&](const std::string& dep) {
            // The count check keeps operator[] from adding an empty layer for a plain library
            // name; the README test would then demand a row for it.
            return layer_members.count(dep) ? layer_members[dep] : std::set<std::string>{dep};
        };
        for (const Folder_Library& library : libraries) {
            std::set<std::string>& may = allowed[library.name];
            // Libraries of one layer may include each other, whether or not their DEPS say so.
            may = layer_members[library.layer];
            // The work list starts with the DEPS of the whole layer, so all libraries of a layer
            // end up with the same allowed set.
            std::vector<std::string> todo;
            for (const Folder_Library& peer : libraries)
                if (peer.layer == library.layer)
                    todo.insert(todo.end(), peer.deps.begin(), peer.deps.end());
            while (!todo.empty()) {
                std::string dep = todo.back();
                todo.pop_back();
                for (const std::string& name : expand(dep)) {
                    // A name already in the set is not followed again, which ends the walk even
                    // when DEPS form a circle. Peers are in the set from the start, but their DEPS
                    // are already on the list. A name that is no library of the game is kept but
                    // leads nowhere.
                    if (!may.insert(name).second || !by_name.count(name))
                        continue;
                    todo.insert(todo.end(), by_name[name]->deps.begin(), by_name[name]->deps.end());
                }
            }
            // Only direct DEPS count here, not what they lead to in turn, because the README lists
            // what a layer names itself. A dep on a peer adds the library's own layer.
            for (const std::string& dep : library.deps)
                for (const std::string& name : expand(dep))
                    if (by_name.count(name))
                        layers_used[library.layer].insert(by_name[name]->layer);
        }
    }

    // The library whose folder holds the included path, or "" for none of the game's.
    std::string Library_Of(const std::string& included) const {
        std::string best;
        size_t best_length = 0;
        for (const Folder_Library& library : libraries) {
            std::string prefix = library.folder + "/";
            // The file must lie directly in the folder: "platform/window/x.h" belongs to
            // "platform/window" and not to "platform", as a slash is left after the shorter
            // prefix. A file in a subfolder without a library gives "".
            if (included.rfind(prefix, 0) == 0 && prefix.size() > best_length &&
                included.find('/', prefix.size()) == std::string::npos) {
                best = library.name;
                best_length = prefix.size();
            }
        }
        return best;
    }
};

}  // namespace

// Faults are gathered in one string and compared at the end, so a single run lists every wrong
// include with its file and line.
TEST(Layers, EveryFolderNamesItsLayerAndUsesOnlyWhatItsLayerMay) {
    Layering layering;
    // Without this floor, a wrong source path or a changed call syntax would find no libraries and
    // the test would pass without checking anything.
    ASSERT_GE(layering.libraries.size(), 12u);
    std::string faults;
    const fs::path root = REVIZ_SOURCE_DIR;
    // Only quoted includes are matched; those in angle brackets are not checked.
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    for (const Folder_Library& library : layering.libraries) {
        if (library.layer.empty())
            faults += library.folder + "/CMakeLists.txt: no LAYER\n";
        // Subfolders are not entered; one that makes a library has its own entry in the list.
        for (const auto& entry : fs::directory_iterator(root / library.folder)) {
            std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                std::string used = layering.Library_Of(m[1].str());
                if (used.empty() || used == library.name || layering.allowed.at(library.name).count(used))
                    continue;
                faults += library.folder + "/" + entry.path().filename().string() + ":" + std::to_string(number) +
                          ": " + library.name + " (" + library.layer + ") includes " + m[1].str() + "\n";
            }
        }
    }
    EXPECT_EQ(faults, "");
}

// The README's "Layers" table: a row per layer, `| layer | folders | may use |`, with the
// folders of the layer and the layers its DEPS name.
TEST(Layers, TheReadmeTableSaysWhatTheBuildSays) {
    Layering layering;
    std::map<std::string, const Folder_Library*> by_name;
    for (const Folder_Library& library : layering.libraries)
        by_name[library.name] = &library;
    std::string readme = Read_Text(fs::path(REVIZ_SOURCE_DIR) / "README.md");
    std::string faults;
    for (const auto& [layer, members] : layering.layer_members) {
        // The row must start on a new line with the layer's name in backticks. The first group is
        // the folders cell, the second the layers it may use.
        std::regex row("\\n\\| `" + layer + "` \\|([^|]*)\\|([^|\\n]*)\\|");
        std::smatch m;
        if (!std::regex_search(readme, m, row)) {
            faults += "README: no row for layer " + layer + "\n";
            continue;
        }
        std::set<std::string> folders, uses;
        // Every word of this cell counts as a folder. The opening backtick and any closing
        // backtick, slash or comma are cut: in "`platform/window/`," the last kept character is at
        // 15, so 15 characters from position 1 give "platform/window".
        for (const std::string& word : Words(m[1].str()))
            folders.insert(word.substr(1, word.find_last_not_of("`/,") ));
        // Words without a leading backtick are skipped here, so this cell may hold plain prose
        // beside the layer names.
        for (const std::string& word : Words(m[2].str()))
            if (word.front() == '`')
                uses.insert(word.substr(1, word.find('`', 1) - 1));
        std::set<std::string> expected_folders;
        for (const std::string& name : members)
            expected_folders.insert(by_name[name]->folder);
        if (folders != expected_folders)
            faults += "README: layer " + layer + " lists other folders than the build\n";
        // A layer without DEPS on the game's libraries gets an empty set from operator[], so its
        // cell must name no layer in backticks.
        if (uses != layering.layers_used[layer])
            faults += "README: layer " + layer + " may use other layers than its DEPS name\n";
    }
    EXPECT_EQ(faults, "");
}
