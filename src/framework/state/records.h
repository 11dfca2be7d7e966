#pragma once

#include <vector>

#include "engine/engine.h"

// The three stored tables. Every scene switch reads them anew, so whoever changes one must write it at once.
namespace babbelwin {

struct MAP_TYPE {
    int id = 0;
    bool open = false;
};

struct COLLECT_TYPE {
    int id = 0;
    bool open = false;  // collected
};

struct TROPHY_TYPE {
    int id = 0;
    int x = 0;  // its place in the room; (0, 0) until it has been given one
    int y = 0;
    bool open = false;  // won
};

// Records with the ids 1 to n.
template <class Record>
class RecordTable {
public:
    std::vector<Record>& records() { return records_; }

protected:
    void fill(int count) {
        for (int id = 1; id <= count; ++id) records_.push_back({.id = id});
    }
    bool has(int id) const { return id >= 1 && id <= static_cast<int>(records_.size()); }
    Record get(int id) const { return has(id) ? records_[id - 1] : Record{.id = id}; }

private:
    std::vector<Record> records_;
};

// The map's steps. The map itself lets every step be chosen.
class MapManager : public RecordTable<MAP_TYPE>, public Singleton<MapManager> {
public:
    MapManager() { onInitMap(); }

    MAP_TYPE getMap(int id) const { return get(id); }
    int getNewOpenMap() const { return newOpenMap_; }
    void setNewOpenMap(int id) { newOpenMap_ = id; }

private:
    static constexpr int kSteps = 6;
    void onInitMap() { fill(kSteps); }

    int newOpenMap_ = 0;
};

// The album's cards.
class CollectionManager : public RecordTable<COLLECT_TYPE>, public Singleton<CollectionManager> {
public:
    CollectionManager() { fill(kCards); }

    COLLECT_TYPE getCollect(int id) const { return get(id); }
    // Called for every tapped list icon: the place for a rule that collects cards. The game has none.
    void onOpenCollect() {}

private:
    static constexpr int kCards = 12;
};

class TrophyManager : public RecordTable<TROPHY_TYPE>, public Singleton<TrophyManager> {
public:
    TrophyManager() { onInitTrophy(); }

    TROPHY_TYPE getTrophy(int id) const { return get(id); }
    // Writes the store.
    void changeTrophyPosition(int id, int x, int y);

    // The trophy that has been won but not yet presented, or 0.
    int getNewOpenTrophy() const { return newOpenTrophy_; }
    void setNewOpenTrophy(int id) { newOpenTrophy_ = id; }
    // If there is such a trophy, puts its popup on the effect layer and says so.
    bool getIsNewOpenTrophy() const;

private:
    static constexpr int kTrophies = 6;
    void onInitTrophy() { fill(kTrophies); }

    int newOpenTrophy_ = 0;
};

}  // namespace babbelwin
