#pragma once

#include "engine/engine.h"

namespace babbelwin {

// Copies the avatar's place and the three record tables between memory and the store.
class QuibLocalManager : public Singleton<QuibLocalManager> {
public:
    static void onReadLocal();
    static void onWriteLocal();
};

}  // namespace babbelwin
