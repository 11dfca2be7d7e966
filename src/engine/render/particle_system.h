#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace babbelwin {

class Mesh;
class Texture;
struct ParticleEffect;

// Plays a particle file (see art/README.md) in its own space, from the moment it is in the scene.
// No particle is stored: each is worked out from its number and its age when it is drawn. A system that ends
// leaves its parent when its last particle has died.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    // In place of the file's pictures.
    void setTexture(Ref<Texture> texture);
    // The last particle has died. The node has left its parent, and holds nothing any more.
    bool isFinished() const { return effect_ == nullptr; }

protected:
    void onEnter() override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    void grow();
    void addParticle(std::vector<Mesh>& meshes, const DrawState& state, std::int64_t number, float age) const;

    Ref<const ParticleEffect> effect_;
    std::vector<Ref<Texture>> textures_;
    std::uint64_t seed_;
    double age_ = 0;
};

}  // namespace babbelwin
