#pragma once
// Reads and decodes picture files ahead of their requests, on worker threads, so that a
// run of pictures asked for one after another (a scene preload) is decoded several at a
// time while the loop's thread cuts the one before.
//
// Only pixels cross threads: the workers read files and decode them, nothing else. What
// the game sees does not change: each load still completes on its own turn of the loop,
// in request order, and a diagnostic is written there, as without reading ahead.
//
// Memory stays bounded: the workers decode only within a window of the next few
// expected files, so at most that many decoded pictures wait at a time.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/PixelBuffer.h"

struct SDL_Thread;

namespace qv {

// A picture file read and decoded: the pixels, or why there are none.
struct ReadPicture {
    std::optional<PixelBuffer> picture;
    std::string reason;  // "cannot open: …" or the decoder's reason
};

// Reads and decodes one file (a path on the file system, or in the package) on whatever
// thread calls it.
ReadPicture readPictureFile(const std::string& file);

class PictureReadAhead {
public:
    struct Job;
    using Claim = std::shared_ptr<Job>;

    // workers: threads to start (at least one); window: how many expected files, from the
    // next one on, may be decoded and held at a time (at least workers).
    PictureReadAhead(int workers, int window);
    ~PictureReadAhead();  // drops what waits and joins the workers
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // The files expected next, in order. Replaces the files expected before that were not
    // claimed; an empty list drops them all.
    void expect(const std::vector<std::string>& files);
    // The first expected, unclaimed job for the file, now claimed; none when the file was
    // not expected.
    Claim claim(const std::string& file);
    // The claimed job's picture: waits for its worker, or reads the file here when no worker
    // has started on it yet.
    ReadPicture take(const Claim& claim);
    // Gives a claim up unread (its load was cancelled).
    void drop(const Claim& claim);

    // Files expected or claimed and not yet taken, and how many of them are decoded; for tests.
    std::size_t waitingCount() const;
    std::size_t readCount() const;

private:
    static int runWorker(void* self);
    void work();
    void remove(const Claim& job);  // under the lock

    const int window_;
    mutable std::mutex mutex_;
    std::condition_variable jobAdded_, jobDone_;
    std::deque<Claim> jobs_;  // expected and claimed, in order
    bool stopping_ = false;
    std::vector<SDL_Thread*> threads_;
};

}  // namespace qv
