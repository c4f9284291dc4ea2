/*
 * Collects work under a mutex and takes the whole queue out before running it. Work that posts
 * more work therefore does not deadlock, and what it posts waits for the next run.
 */
#include "engine/core/main_loop.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace kv {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_posted, {});
}

}  // namespace

void MainLoop::Post(std::function<void()> work) {
    const std::lock_guard lock(g_mutex);
    g_posted.push_back(std::move(work));
}

void MainLoop::RunPosted() {
    for (const auto& work : TakePosted()) Guarded(work);
}

// The taken list is destroyed after the lock is released, so destructors of captured values may
// post.
void MainLoop::DropPosted() { TakePosted(); }

}  // namespace kv
