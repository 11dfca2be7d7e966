#include "desktop/sample_server.h"

#include <httplib.h>

#include <algorithm>

#include "desktop/sample_content.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kIconPath = "/icons";
constexpr const char* kJson = "application/json";
constexpr int kWorkers = 2;

}  // namespace

SampleServer::SampleServer(const std::filesystem::path& assetsFolder)
    : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that is kept open would hold on to a worker, and hold up the end of the game.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(true);
    addRoutes(assetsFolder);

    const int port = server_->bind_to_any_port(kLoopback);
    url_ = std::string("http://") + kLoopback + ":" + std::to_string(std::max(port, 0));
    if (port < 0) {
        logLine("the sample server cannot listen", LogLevel::Error, "host");
        return;
    }
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // `stop` does nothing to a server that has yet to run.
    while (!server_->is_running()) std::this_thread::yield();
}

SampleServer::~SampleServer() {
    server_->stop();
    if (listener_.joinable()) listener_.join();
}

void SampleServer::addRoutes(const std::filesystem::path& assetsFolder) {
    server_->set_mount_point(kIconPath, assetsFolder / "sample");
    server_->Get("/port/api/appList", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(sampleAppList(request.get_param_value("type"), url_ + kIconPath), kJson);
    });
    server_->Get("/port/api/protocal", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(samplePolicy(), kJson);
    });
}

}  // namespace babbelwin
