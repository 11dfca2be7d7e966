/*
 * Turns the command line into Settings: describeOptions ties the options to fields, the parse
 * fills these in, and readSettings then gives a default to each folder that is still empty. A
 * request for the help or the version is answered on the spot and yields no Settings. The options
 * hold references to the Settings object, so it has to outlive the parse.
 */
#include "desktop/settings.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "desktop/folders.h"
#include "engine/platform/error.h"
#include "engine/platform/host_rules.h"

namespace babbelwin {
namespace {

Size parseSize(const std::string& text) {
    std::smatch sides;
    // The whole text must match: "1024x768" passes, "1024 x 768" and "-5x700" do not. At most five
    // digits a side keep stoi from overflowing.
    if (std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        const int width = std::stoi(sides[1]);
        const int height = std::stoi(sides[2]);
        // A well-formed size that is out of range falls through to the same Error as a malformed
        // one.
        if (isWindowSize(width, height)) return {static_cast<float>(width), static_cast<float>(height)};
    }
    throw Error("--size wants WxH, such as 1024x768, with sides from " + std::to_string(kShortestWindowSide) +
                " to " + std::to_string(kLongestWindowSide));
}

std::string parseServer(std::string url) {
    std::optional<std::string> server = serverAddress(std::move(url));
    if (!server) throw Error("--server wants an http or https URL, such as https://example.org");
    return *std::move(server);
}

void describeOptions(CLI::App& options, Settings& settings) {
    options.set_version_flag("--version", "Babbelwin " BABBELWIN_VERSION);
    options
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { settings.size = parseSize(text); },
            "The window's size (default: 1024x768)")
        ->type_name("WxH");
    options.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
    options
        .add_option_function<std::string>(
            "--server", [&](const std::string& url) { settings.server = parseServer(url); },
            "Where the catalogue and the privacy policy come from")
        ->type_name("URL");
    options.add_option("--assets", settings.assetsFolder, "The built art (default: beside the program)")
        ->type_name("DIR");
    options
        .add_option("--data-dir", settings.dataFolder,
                    "Where progress is kept (default: the XDG data folder)")
        ->type_name("DIR");
    options.add_option("--pictures-dir", settings.picturesFolder, "Where photos go (default: your pictures)")
        ->type_name("DIR");
    options.footer("The mouse or a touch screen plays; Escape is the back key.");
}

}  // namespace

std::optional<Settings> readSettings(int argc, const char* const* argv) {
    Settings settings;
    CLI::App options("Look after one baby or twins: a touch game for small children.", "babbelwin");
    describeOptions(options, settings);
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // CLI11 reports help and version as exceptions too, and exit prints the answer. Success
        // derives from ParseError, so this handler has to stand before the next one.
        options.exit(answered);
        return {};
    } catch (const CLI::ParseError& wrong) {
        throw Error(std::string(wrong.what()) + " (see --help)");
    }

    if (settings.assetsFolder.empty()) settings.assetsFolder = programFolder() / "assets";
    // The subfolder is added to the default alone; a folder given with --data-dir is used as it
    // stands.
    if (settings.dataFolder.empty()) settings.dataFolder = userDataFolder() / "babbelwin";
    if (settings.picturesFolder.empty()) settings.picturesFolder = userPicturesFolder() / "Babbelwin";
    // With an error_code, a folder that cannot be examined counts as missing, where the other
    // overload would throw its own exception past the message below.
    if (std::error_code unreadable; !std::filesystem::is_directory(settings.assetsFolder, unreadable)) {
        throw Error("there is no art folder at " + settings.assetsFolder.string() + " (see --assets)");
    }
    return settings;
}

}  // namespace babbelwin
