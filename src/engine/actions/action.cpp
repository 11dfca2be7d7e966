/*
 * Builds animations as values: an Action is a recipe, and starting it makes a player with progress
 * of its own, so one Action can be played many times. A player is called with the seconds to play.
 * It returns nothing while it is still running, and the seconds it did not use once it is done. A
 * sequence hands these on to its next action, so that time is not lost at the joins. Tweens,
 * instant deeds, rounds and parallel groups all keep to this and can be nested.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace babbelwin {
namespace {

using Left = std::optional<double>;

// 0.3 is neither a float nor a sum of steps exactly; this much short of the end counts as the end.
constexpr double kTimeSlack = 1e-4;
constexpr int kEndless = -1;

// Pulls back by a tenth of the way before it sets off.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158F;
    // At t = 0.5 this is 0.25 * (1.35 - 1.70), about -0.09; at 0 and 1 it is 0 and 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float eased(Ease ease, float t) {
    if (ease == Ease::BackIn) return backIn(t);
    // The same curve turned around: it passes the target, with about 1.09 at t = 0.5, and settles
    // back on 1.
    if (ease == Ease::BackOut) return 1 - backIn(1 - t);
    return t;
}

Action instant(std::function<void(Node&)> deed) {
    return {[deed = std::move(deed)]() -> Action::Player {
        return [deed](const Playback& playback, double seconds) -> Left {
            deed(*playback.node);
            return seconds;
        };
    }};
}

class TweenPlayer {
public:
    TweenPlayer(float duration, std::function<TweenStep(Node&)> begin, Ease ease)
        : duration_(duration), begin_(std::move(begin)), ease_(ease) {}

    Left operator()(const Playback& playback, double seconds) {
        // The start value is read at the first call, not when the action is built, so a tween in a
        // sequence sets off from where the actions before it left the node.
        if (!step_) step_ = begin_(*playback.node);
        elapsed_ += seconds;
        const bool done = elapsed_ >= duration_ - kTimeSlack;
        // The last call passes exactly 1, so the tween lands on its target despite rounding. A
        // duration of zero is done at once and never reaches the division.
        step_(*playback.node, done ? 1 : eased(ease_, static_cast<float>(elapsed_ / duration_)));
        // A step of 0.020 s with 0.005 s to go leaves 0.015 s. An end within the slack leaves
        // slightly less than zero, and the next action starts with that small debt, which keeps
        // the total time true.
        return done ? Left(elapsed_ - duration_) : std::nullopt;
    }

private:
    double duration_;
    std::function<TweenStep(Node&)> begin_;
    Ease ease_;
    TweenStep step_;
    double elapsed_ = 0;
};

// Plays its steps in order, `rounds` times over.
class SequencePlayer {
public:
    // An empty list gets no rounds, even if endless, so that no step is looked up in it.
    SequencePlayer(std::shared_ptr<const std::vector<Action>> steps, int rounds)
        : steps_(std::move(steps)), rounds_(steps_->empty() ? 0 : rounds) {}

    Left operator()(const Playback& playback, double seconds) {
        // Known only if this call begins the round. A round resumed from an earlier call has
        // already taken time, and needs no guard against spinning.
        Left atRoundStart = index_ == 0 && !current_ ? Left(seconds) : std::nullopt;
        while (rounds_ != 0) {
            if (!current_) current_ = (*steps_)[index_].start();
            const Left left = current_(playback, seconds);
            // A stop during the call ends the sequence here, before another action is started.
            if (!left || playback.stopped) return std::nullopt;
            current_ = nullptr;
            seconds = *left;
            if (++index_ < steps_->size()) continue;
            index_ = 0;
            if (rounds_ != kEndless) --rounds_;
            // An endless round that takes no time is played once a step.
            if (rounds_ == kEndless && atRoundStart && seconds >= *atRoundStart) return std::nullopt;
            atRoundStart = seconds;
        }
        return seconds;
    }

private:
    // Shared by all players of the same Action, hence const; the index and the current player
    // belong to this one alone.
    std::shared_ptr<const std::vector<Action>> steps_;
    int rounds_;
    std::size_t index_ = 0;
    Action::Player current_;
};

Action inRounds(int rounds, std::vector<Action> steps) {
    return {[rounds, shared = std::make_shared<const std::vector<Action>>(std::move(steps))] {
        return Action::Player(SequencePlayer(shared, rounds));
    }};
}

Left playTogether(std::vector<Action::Player>& players, const Playback& playback, double seconds) {
    // The part that runs longest decides: if the last two end in this step with 0.015 and 0.005 s
    // left, the group leaves 0.005 s.
    double leastLeft = seconds;
    for (Action::Player& player : players) {
        const Left left = player(playback, seconds);
        if (playback.stopped) return std::nullopt;
        if (!left) continue;
        leastLeft = std::min(leastLeft, *left);
        // Only marked here, since erasing would upset the loop over the players.
        player = nullptr;
    }
    std::erase(players, nullptr);
    return players.empty() ? Left(leastLeft) : std::nullopt;
}

TweenStep moving(Vec2 from, Vec2 to) {
    return [=](Node& node, float t) { node.setPosition(lerp(from, to, t)); };
}

TweenStep turning(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

Action tween(float seconds, std::function<TweenStep(Node&)> begin, Ease ease) {
    return {[=, begin = std::move(begin)] { return Action::Player(TweenPlayer(seconds, begin, ease)); }};
}

Action moveTo(float seconds, Vec2 target, Ease ease) {
    const auto begin = [=](Node& node) { return moving(node.position(), target); };
    return tween(seconds, begin, ease);
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    // Both ends are fixed at the start and each step sets a position between them, so rounding
    // does not add up.
    const auto begin = [=](Node& node) { return moving(node.position(), node.position() + offset); };
    return tween(seconds, begin, ease);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](Node& jumper) -> TweenStep {
        return [=, from = jumper.position()](Node& node, float t) {
            // With two jumps, t = 0.25 is the middle of the first: ofJump is 0.5, and 4 * height *
            // 0.5 * 0.5 is the full height. At t = 1 the remainder is 0, so the node lands on the
            // target.
            const float ofJump = std::fmod(t * static_cast<float>(jumps), 1.0F);
            node.setPosition(lerp(from, target, t) + Vec2{0, 4 * height * ofJump * (1 - ofJump)});
        };
    });
}

Action scaleTo(float seconds, float target, Ease ease) {
    return scaleTo(seconds, Vec2{target, target}, ease);
}

Action scaleTo(float seconds, Vec2 target, Ease ease) {
    const auto begin = [=](Node& scaled) -> TweenStep {
        const Vec2 from{scaled.scaleX(), scaled.scaleY()};
        return [=](Node& node, float t) { node.setScale(lerp(from, target, t)); };
    };
    return tween(seconds, begin, ease);
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    const auto begin = [=](Node& node) { return turning(node.rotation(), degrees); };
    return tween(seconds, begin, ease);
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    const auto begin = [=](Node& node) { return turning(node.rotation(), node.rotation() + degrees); };
    return tween(seconds, begin, ease);
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& faded) -> TweenStep {
        // Cut toward the start value: the game reads the target as "the fade is over".
        return [=, from = faded.opacity()](Node& node, float t) {
            // From 0 to 255, t = 0.999 gives 254.7, which is cut to 254; on the way down it gives
            // 1, not 0.
            node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * t));
        };
    });
}

Action showFrames(std::vector<std::string> pictures, float secondsEach) {
    const auto count = static_cast<float>(pictures.size());
    return tween(secondsEach * count, [count, pictures = std::move(pictures)](Node& shown) -> TweenStep {
        return [=, before = shown.as<Sprite>().texture()](Node& node, float t) {
            // Of three pictures, t = 0.5 shows index 1, while t = 1 gives 3, past the last, and
            // brings back the earlier texture. A debt from the action before can make t slightly
            // negative, which must not be cast to an unsigned type.
            const auto frame = static_cast<std::size_t>(std::max(t, 0.0F) * count);
            if (frame < pictures.size()) {
                node.as<Sprite>().setPicture(pictures[frame]);
            } else {
                node.as<Sprite>().setTexture(before);
            }
        };
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) -> TweenStep { return [](Node&, float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action placeAt(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

Action sequence(std::vector<Action> steps) {
    return inRounds(1, std::move(steps));
}

Action parallel(std::vector<Action> parts) {
    return {[parts = std::move(parts)]() -> Action::Player {
        std::vector<Action::Player> players;
        players.reserve(parts.size());
        for (const Action& part : parts) players.push_back(part.start());
        // Mutable, as each call advances the players and drops those that are done.
        return [players](const Playback& playback, double seconds) mutable {
            return playTogether(players, playback, seconds);
        };
    }};
}

Action repeat(int times, Action body) {
    // Without the lower bound, -1 would mean endless.
    return inRounds(std::max(times, 0), {std::move(body)});
}

Action forever(Action body) {
    return inRounds(kEndless, {std::move(body)});
}

}  // namespace babbelwin
