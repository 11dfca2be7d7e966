#pragma once

#include <string>
#include <string_view>

#include "engine/assets/timeline.h"
#include "engine/scene/node.h"

namespace babbelwin {

// The root of a layout file's nodes: `create<Layout>("ditu.csb")`. art/README.md has the format.
// A file that is missing or damaged is an Error that names it.
class Layout : public Node {
public:
    explicit Layout(std::string_view file);

    // Runs the file's timeline, from its start, as an action of this node.
    void playTimeline(bool loop);
    float timelineSeconds() const { return timeline_.seconds(); }

protected:
    void onCreate() override;
    std::string_view sourceFile() const override { return file_; }

private:
    std::string file_;
    Timeline timeline_;
};

}  // namespace babbelwin
