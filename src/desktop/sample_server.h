#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace babbelwin {

// Stands in for the real server while it lives, on a free loopback port and threads of its own.
class SampleServer {
public:
    // If it cannot listen it says so, and the game goes on as it does with any server that is down.
    explicit SampleServer(const std::filesystem::path& assetsFolder);
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;
    ~SampleServer();

    const std::string& url() const { return url_; }

private:
    void addRoutes(const std::filesystem::path& assetsFolder);

    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread listener_;
};

}  // namespace babbelwin
