/*
 * Plays the "services" route against a real HTTP server on the same machine. The server runs on
 * its own thread for as long as its object lives, and the game learns its address from the
 * options, which must therefore be filled in before the game is built. A route reports failure by
 * throwing, and the test turns that into a failure with the message.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "autoplay/route.h"

namespace babbelwin {
namespace {

// Answers as the README's example replies do: a policy of one short paragraph, and one app in each list. Its
// icon is no picture.
class ReadmeServer {
public:
    ReadmeServer() {
        // The system picks a free port, so test runs side by side do not collide. The address must
        // be complete before listening starts, because the app list's handler reads it on the
        // server's thread.
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        server_.Get("/port/api/protocal", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"data": {"p_content": "<p>The privacy policy, as HTML</p>"}})",
                                 "application/json");
        });
        // The handler keeps `this`, which is one reason why the class cannot be copied.
        server_.Get("/port/api/appList", [this](const httplib::Request&, httplib::Response& response) {
            const std::string app = R"({"app_id": 1, "app_name": "…", "app_link": "https://…?id=package", )";
            response.set_content(R"({"data": {"apps": [)" + app + R"("app_image": ")" + url +
                                     R"(/icon.png", "is_recommend": 0}]}})",
                                 "application/json");
        });
        server_.Get("/icon.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not a picture", "image/png");
        });
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ReadmeServer(const ReadmeServer&) = delete;
    ReadmeServer& operator=(const ReadmeServer&) = delete;
    // Ends listen_after_bind, without which the join in the destructor of `serving_` would wait
    // for ever.
    ~ReadmeServer() { server_.stop(); }

    std::string url;

private:
    httplib::Server server_;
    // Declared after the server, so it is destroyed first and has joined before the server goes.
    std::jthread serving_;
};

TEST(ServicesRoute, PlaysAgainstAServerThatAnswersAsTheReadmeSays) {
    // Declared before the game, so it outlives every request the game makes.
    const ReadmeServer server;
    BenchOptions options;
    useServer(options, server.url);
    const Route& route = routes().at("services");
    route.setUp(options);
    Game game(options, Game::Parent::New);
    Player player(game);
    try {
        route.play(player);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
}

}  // namespace
}  // namespace babbelwin
