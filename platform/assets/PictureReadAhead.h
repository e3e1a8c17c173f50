#pragma once
// Reads and decodes picture files ahead of their requests, on worker threads, so that a
// run of pictures asked for one after another (a scene preload) is decoded several at a
// time while the loop's thread cuts the one before.
//
// Only pixels cross threads: the workers read files, decode them and run the preparation
// that came with each (a function of the pixels alone), nothing else. What the game sees
// does not change: each load still completes on its own turn of the loop, in request
// order, and a diagnostic is written there, as without reading ahead.
//
// Memory stays bounded: the workers decode only within a window of the next few expected
// files, and the pictures being decoded at a time may take at most a budget of bytes
// between them (the next file expected may always go ahead, so a picture larger than the
// budget is still read).

#include <any>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/core/PixelBuffer.h"

struct SDL_Thread;

namespace qv {

// A picture file read and decoded: the pixels, or why there are none, and what its
// preparation made of them.
struct ReadPicture {
    std::optional<PixelBuffer> picture;
    std::string reason;  // "cannot open: …" or the decoder's reason
    std::any prepared;
};

// The bytes a picture file decodes into, from its header; 0 when it is no PNG.
std::size_t decodedSizeOf(const std::string& file);

// Reads and decodes one file (a path on the file system, or in the package) on whatever
// thread calls it, then prepares it when a preparation is given. A preparation that throws
// leaves the pixels to the receiver.
ReadPicture readPictureFile(const std::string& file, const PicturePreparation& prepare = {});

class PictureReadAhead {
public:
    struct Job;
    using Claim = std::shared_ptr<Job>;

    struct Limits {
        int workers = 1;         // threads to start (at least one)
        int window = 1;          // expected files, from the next one on, that may be read ahead
        std::size_t budget = 0;  // bytes that the pictures being decoded may take together
    };

    explicit PictureReadAhead(Limits limits);
    ~PictureReadAhead();  // drops what waits and joins the workers
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // The files expected next, in order, each with its preparation. Replaces the files
    // expected before that were not claimed; an empty list drops them all.
    void expect(std::vector<std::pair<std::string, PicturePreparation>> files);
    // The first expected, unclaimed job for the file, now claimed; none when the file was
    // not expected.
    Claim claim(const std::string& file);
    // The claimed job's picture: waits for its worker, or reads the file here when no worker
    // has started on it yet.
    ReadPicture take(const Claim& claim);
    // Gives a claim up unread (its load was cancelled).
    void drop(const Claim& claim);

    // Files expected or claimed and not yet taken, how many of them are decoded, and the
    // bytes of those being decoded; for tests.
    std::size_t waitingCount() const;
    std::size_t readCount() const;
    std::size_t decodingBytes() const;

private:
    static int runWorker(void* self);
    void work();
    Claim nextToRead() const;  // under the lock
    void remove(const Claim& job);  // under the lock

    const Limits limits_;
    std::size_t decoding_ = 0;  // bytes of the pictures being decoded by the workers
    mutable std::mutex mutex_;
    std::condition_variable jobAdded_, jobDone_;
    std::deque<Claim> jobs_;  // expected and claimed, in order
    bool stopping_ = false;
    std::vector<SDL_Thread*> threads_;
};

}  // namespace qv
