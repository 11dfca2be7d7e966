#pragma once

#include <string>

#include "engine/scene/handles.h"

namespace babbelwin {

class Texture;

// One promoted app.
struct APP_TYPE {
    int app_id = 0;
    std::string app_name;
    std::string app_link;   // into the store
    std::string app_image;  // the icon's address
    std::string ac_image2;  // the addresses of two more pictures
    std::string ac_image1;
    Ref<Texture> image = {};  // the icon; null until it has arrived
    bool is_recommend = false;

    // What follows the link's first "=", or else the whole link.
    std::string package() const { return app_link.substr(app_link.find('=') + 1); }
    friend bool operator==(const APP_TYPE& a, const APP_TYPE& b) { return a.app_link == b.app_link; }
};

}  // namespace babbelwin
