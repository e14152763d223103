// Test support: a small HTTP server on 127.0.0.1 (an ephemeral port) in a thread of its
// own, serving the files of a fixture folder by their paths. An unknown path gets an
// empty page; a path can be made to fail its next requests (status 404, or a body cut
// off before its announced length). Every request's path is recorded.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Test_Http_Server {
public:
    enum Failure { STATUS_404, CUT_BODY };

    explicit Test_Http_Server(std::string folder);
    ~Test_Http_Server();
    Test_Http_Server(const Test_Http_Server&) = delete;
    Test_Http_Server& operator=(const Test_Http_Server&) = delete;

    // "http://127.0.0.1:<port>"
    std::string Address() const;
    // The next `times` requests of the path fail that way.
    void Fail(const std::string& path, int times, Failure how);
    // The paths asked for (with their queries), in order.
    std::vector<std::string> Requests() const;
    void Clear_Requests();

    // An address on 127.0.0.1 where nothing listens: a connection there is refused.
    static std::string Refusing_Address();

private:
    void Serve();
    void Answer(int client);

    std::string folder_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::map<std::string, std::pair<int, Failure>> failures_;
};
