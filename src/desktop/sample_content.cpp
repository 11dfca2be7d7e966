/*
 * Builds the two JSON bodies with which the sample server answers: a list of made-up apps and the
 * text of a privacy policy. Both go through reply, which writes the outer objects and lets a
 * callback write the one value inside. The app lists are ranges of numbers into one table of
 * names, and an app's number also gives its id, its link and its icon file. No state is kept
 * between calls.
 */
#include "desktop/sample_content.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <functional>

namespace babbelwin {
namespace {

// None of these exists. The icons are in art/host/sample, in the same order.
constexpr std::array kAppNames{
    "Teddy's Tea Party",  "Up, Up, Balloon",  "Tiny Rocket",        "Unicorn Naptime",   "小鱼宝宝找妈妈",
    "Splishy Paints",     "Boom Boom Band",   "Wobbly Ice Cream",   "Puff Puff Train",   "Penguin Slide",
    "Count the Spots",    "Pillow Castle",    "Dozy Dino",          "Kite Day",          "Cake for Bears",
    "熊猫宝宝的快乐厨房", "Muddy Tractor",    "Bathtub Sailor",     "Two-Piece Puzzles", "Owl Says Night",
    "Rainbow Sorting",    "Hop, Frog, Hop",   "Robot Tidies Up",    "Grow a Sunflower",  "Duck's Puddles",
    "Snowman's Hat",      "Nee-Naw Rescue",   "Flutter Garden",     "Whale Lullabies",   "Lion's Haircut",
    "Sprinkle Shop",      "Slow Turtle Race", "Who Is in the Egg?", "Pocket Circus",     "Eight Socks",
    "Busy Bee Shapes"};

// A run of consecutive apps that answers one type. Both ends count, so 12 to 17 is six apps, and
// runs may overlap: 12, 13 and 14 are also in the run from 1 to 14. The numbers must stay between
// 1 and the count of names, or writeApp throws.
struct SampleList {
    std::string_view type;
    int first;  // apps are counted from 1
    int last;
};

// For the exit dialog, the new apps and the popular ones.
constexpr std::array kLists{SampleList{"1", 12, 17}, SampleList{"2", 1, 14},
                            SampleList{"5", 15, kAppNames.size()}};

// Plain text with simple tags; the JSON writer escapes the rest. It names options and the default
// data folder, so it has to change along with settings.cpp.
constexpr const char* kPolicy =
    "<p>Babbelwin is a game for small children. This page tells you what the desktop game does with data "
    "when it is started without a server of your choice.</p><p></p>"
    "<p><b>IN SHORT</b><br/>Nothing about you or your child leaves this computer. There is no account, no "
    "tracking and nothing to buy.</p><p></p>"
    "<p><b>WHAT THE GAME KEEPS</b><br/>One small file, store.json, in the game's data folder. It holds your "
    "consent, whether you have answered the rating prompt with yes, the place on the map, and which steps, "
    "trophies and album cards are open. It holds no names and nothing that was typed.</p><p></p>"
    "<p><b>PHOTOS</b><br/>The photo button saves a picture of the game's own screen in your pictures folder. "
    "The game uses neither a camera nor a microphone, and sends no photo anywhere.</p><p></p>"
    "<p><b>THE NETWORK</b><br/>At every start, also before you have agreed, the game asks a server for three "
    "lists of other games and for their icons. Later it asks for this text. That server is now a sample "
    "inside the game itself, which only this computer can reach.</p><p></p>"
    "<p>If you start the game with --server, these requests go to that server, and to wherever it keeps its "
    "icons. They then see your network address, and that server's policy appears here.</p><p></p>"
    "<p><b>OTHER GAMES</b><br/>The games on the More games page are made up. Tapping one opens no link and "
    "installs nothing. The desktop game does not look at which programs you have installed.</p><p></p>"
    "<p><b>CHANGING YOUR MIND</b><br/>Delete the data folder, which is ~/.local/share/babbelwin unless you "
    "have chosen another. The game then forgets everything, and asks for your consent again. Saved photos "
    "stay until you delete them.</p>";

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// {"data": {<key>: <value>}}
std::string reply(const char* key, const std::function<void(JsonWriter&)>& writeValue) {
    // The writer keeps a reference to this buffer, so the buffer is declared first. The returned
    // string is a copy that outlives both.
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    json.Key("data");
    json.StartObject();
    json.Key(key);
    // The callback must write exactly one value, as a key without a value, or with two, breaks the
    // object.
    writeValue(json);
    json.EndObject();
    json.EndObject();
    return text.GetString();
}

void writeApp(JsonWriter& json, int number, const std::string& iconFolder) {
    const std::string id = std::to_string(number);
    json.StartObject();
    json.Key("app_id");
    json.Int(number);
    json.Key("app_name");
    // App 1 is at index 0. A number outside the table makes `at` throw instead of reading past the
    // end.
    json.String(kAppNames.at(number - 1));
    json.Key("app_link");
    json.String(("https://example.org/apps?id=org.example.sample" + id).c_str());
    json.Key("app_image");
    // App 7 has its icon at 7.png directly below iconFolder, which comes without a closing slash.
    json.String((iconFolder + "/" + id + ".png").c_str());
    json.Key("is_recommend");
    // Odd numbers give 1 and even ones 0, so the flag alternates along a list.
    json.Int(number % 2);
    json.EndObject();
}

}  // namespace

std::string sampleAppList(std::string_view type, const std::string& iconFolder) {
    return reply("apps", [&](JsonWriter& json) {
        json.StartArray();
        // A type that matches no list still gets an array, which is then empty, so the reply keeps
        // its shape.
        for (const SampleList& list : kLists) {
            if (list.type != type) continue;
            for (int number = list.first; number <= list.last; ++number) writeApp(json, number, iconFolder);
        }
        json.EndArray();
    });
}

std::string samplePolicy() {
    return reply("p_content", [](JsonWriter& json) { json.String(kPolicy); });
}

}  // namespace babbelwin
