/*
 * Watches one folder through inotify and reports whether its names have been listed. The kernel
 * queues events from construction on, and anySince() empties that queue, so each call covers the
 * time since the one before.
 */
#include "support/folder_listings.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/platform/error.h"

namespace babbelwin {

FolderListings::FolderListings(const std::filesystem::path& folder)
    : watcher_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watcher_ < 0 || inotify_add_watch(watcher_, folder.c_str(), IN_ACCESS | IN_ONLYDIR) < 0)
        throw Error("cannot watch " + folder.string());
}

FolderListings::~FolderListings() {
    close(watcher_);
}

bool FolderListings::anySince() {
    constexpr std::size_t kEventsRead = 4096;
    alignas(inotify_event) std::array<char, kEventsRead> events{};
    bool listed = false;
    // The watcher does not block, so read() returns -1 once the queue is empty and the loop ends.
    for (ssize_t got = 0; (got = read(watcher_, events.data(), events.size())) > 0;) {
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            inotify_event event{};
            std::memcpy(&event, events.data() + at, sizeof event);
            // The folder's own events have no name; those of a file in it, such as one read, have.
            listed = listed || event.len == 0;
            // Records vary in length: 16 bytes, plus the padded name if there is one.
            at += sizeof event + event.len;
        }
    }
    return listed;
}

}  // namespace babbelwin
