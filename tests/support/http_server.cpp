/*
 * Serves files from a folder over HTTP on the loopback address, and can make chosen paths fail a
 * set number of times. One thread runs Serve, which accepts a client, lets Answer handle it and
 * closes it before taking the next. The tests' thread shares the failure table and the request
 * list with it under mutex_, and a pipe tells the thread to stop.
 */
#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
int Listen_On_Loopback(int* port) {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then tells which one it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("bind");
    *port = ntohs(address.sin_port);
    return s;
}

void Send_All(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would end the test program.
        ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += (size_t)n;
    }
}

// The announced length is separate from the body's, so that a reply can promise more than it
// sends.
std::string Response(int status, const char* reason, const std::string& body, size_t announced) {
    std::ostringstream out;
    out << "HTTP/1.1 " << status << " " << reason << "\r\nContent-Length: " << announced
        << "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
        << body;
    return out.str();
}
}  // namespace

Test_Http_Server::Test_Http_Server(std::string folder) : folder_(std::move(folder)) {
    listener_ = Listen_On_Loopback(&port_);
    ::listen(listener_, 16);
    if (::pipe(wake_) != 0)
        throw std::runtime_error("pipe");
    // Started last, because Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

Test_Http_Server::~Test_Http_Server() {
    // The byte wakes Serve from its endless poll. The descriptors are closed only after the join,
    // as the thread may use them until then.
    char c = 'q';
    (void)!::write(wake_[1], &c, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string Test_Http_Server::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

void Test_Http_Server::Fail(const std::string& path, int times, Failure how) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second call for the same path replaces the count and kind of failure.
    failures_[path] = {times, how};
}

std::vector<std::string> Test_Http_Server::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void Test_Http_Server::Clear_Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

std::string Test_Http_Server::Refusing_Address() {
    int port = 0;
    int s = Listen_On_Loopback(&port);  // bound, never listening, then closed
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(port);
}

void Test_Http_Server::Serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // The stop signal is looked at first, so waiting clients don't delay the end.
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                Answer(client);
                ::close(client);
            }
        }
    }
}

void Test_Http_Server::Answer(int client) {
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the headers, which may arrive in pieces. A client that
    // sends nothing for five seconds or hangs up gets no reply and isn't recorded.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd fd{client, POLLIN, 0};
        if (::poll(&fd, 1, 5000) <= 0)
            return;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, (size_t)n);
    }
    std::istringstream line(request.substr(0, request.find("\r\n")));
    std::string method, path;
    line >> method >> path;
    Failure how = STATUS_404;
    bool fail = false;
    {
        // The lock covers only the shared data, so a slow client can't hold up Fail or Requests.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(path);
        // Looked up with the query still attached: a failure set for "/a.html" doesn't apply to
        // "/a.html?x=1", though both read the same file.
        auto found = failures_.find(path);
        if (found != failures_.end() && found->second.first > 0) {
            // With a count of 2, the first two requests fail and the third is served.
            --found->second.first;
            how = found->second.second;
            fail = true;
        }
    }
    std::string file = path.substr(0, path.find('?'));
    std::string body;
    // A path with ".." in it, or a file that can't be opened, leaves the body empty and is still
    // answered with 200.
    if (file.find("..") == std::string::npos) {
        std::ifstream in(folder_ + file, std::ios::binary);
        if (in)
            body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (fail && how == STATUS_404)
        Send_All(client, Response(404, "Not Found", "<html>missing</html>", 20));
    else if (fail)
        Send_All(client, Response(200, "OK", body.substr(0, body.size() / 2), body.size() + 10));
    else
        Send_All(client, Response(200, "OK", body, body.size()));
}
