/*
 * Runs a queue of picture files that worker threads read and decode before anyone asks for them.
 * expect() fills the queue, claim() reserves a job for a caller, and take() or drop() removes it.
 * A job goes from Waiting through Reading to Read, and whoever moves it out of Waiting, a worker
 * or take() itself, is the one that reads the file. The queue, the job states and the byte count
 * share one mutex, which is released while a file is decoded.
 */
#include "platform/assets/PictureReadAhead.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/assets/PictureDecoder.h"

namespace qv {

// The file, size and preparation are set before the job is queued and stay unchanged, so they can
// be read without the lock. The state, claimed and result change only under it.
struct PictureReadAhead::Job {
    enum class State { Waiting, Reading, Read };
    std::string file;
    std::size_t bytes = 0;  // decoded, as its header tells
    PicturePreparation prepare;
    State state = State::Waiting;
    bool claimed = false;
    ReadPicture result;
};

ReadPicture readPictureFile(const std::string& file, const PicturePreparation& prepare) {
    ReadPicture read;
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        read.reason = std::string("cannot open: ") + SDL_GetError();
        return read;
    }
    read.picture = decodePicture(stream, &read.reason);
    // decodePicture leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    if (read.picture && prepare) {
        try {
            read.prepared = prepare(*read.picture);
        } catch (...) {
            // Out of memory, most likely: the receiver does the work on its own turn.
            read.prepared.reset();
        }
    }
    return read;
}

// Width is at bytes 16 to 19 and height at 20 to 23, with four bytes a pixel: 640 by 480 gives
// 1,228,800. A file answered with 0 is still queued, but adds nothing to the budget.
std::size_t decodedSizeOf(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return 0;
    // The signature, then the first chunk: its length, "IHDR", width and height big-endian.
    unsigned char header[24] = {};
    const bool read = SDL_RWread(stream, header, 1, sizeof header) == sizeof header;
    SDL_RWclose(stream);
    static const unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (!read || !std::equal(kStart, kStart + 16, header)) return 0;
    const auto word = [&](int at) {
        const std::size_t value = (std::size_t(header[at]) << 24) | (std::size_t(header[at + 1]) << 16) |
                                  (std::size_t(header[at + 2]) << 8) | std::size_t(header[at + 3]);
        return std::min<std::size_t>(value, std::size_t(1) << 20);  // no sum of sizes can overflow
    };
    return word(16) * word(20) * sizeof(std::uint32_t);
}

PictureReadAhead::PictureReadAhead(Limits limits) : limits_(limits) {
    // The decoder starts here, on the loop's thread, before any worker may use it.
    IMG_Init(IMG_INIT_PNG);
    // A thread that fails to start is skipped. Even with none, take() works, because it reads a
    // Waiting job itself.
    for (int i = 0; i < std::max(1, limits_.workers); ++i) {
        if (SDL_Thread* thread = SDL_CreateThread(&PictureReadAhead::runWorker, "picture reader", this))
            threads_.push_back(thread);
    }
}

PictureReadAhead::~PictureReadAhead() {
    {
        // The flag is set under the lock so that a worker about to wait cannot miss the wake-up.
        // The lock must be released before joining, since a worker needs it to finish its job.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    jobAdded_.notify_all();
    for (SDL_Thread* thread : threads_) SDL_WaitThread(thread, nullptr);
}

int PictureReadAhead::runWorker(void* self) {
    static_cast<PictureReadAhead*>(self)->work();
    return 0;
}

// The window counts from the front of the queue and includes jobs being read or already read, so
// untaken pictures hold their places. With a budget of 100 and 60 in use, a job of 50 is passed
// over and a later one of 30 may start.
PictureReadAhead::Claim PictureReadAhead::nextToRead() const {
    const std::size_t within = std::min(jobs_.size(), static_cast<std::size_t>(std::max(1, limits_.window)));
    for (std::size_t i = 0; i < within; ++i) {
        const Claim& job = jobs_[i];
        if (job->state != Job::State::Waiting) continue;
        // The next one expected always goes ahead; the others while the budget lasts.
        if (i == 0 || decoding_ + job->bytes <= limits_.budget) return job;
    }
    return nullptr;
}

void PictureReadAhead::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        Claim next = nextToRead();
        if (!next) {
            jobAdded_.wait(lock);
            continue;
        }
        // Marked before the lock is released, so no other worker picks the job and take() waits
        // for it instead of reading the file again.
        next->state = Job::State::Reading;
        decoding_ += next->bytes;
        lock.unlock();
        ReadPicture read = readPictureFile(next->file, next->prepare);
        lock.lock();
        // A job dropped meanwhile is held by this worker alone and goes with `next`.
        next->result = std::move(read);
        next->state = Job::State::Read;
        // Done for a dropped job too; otherwise its bytes would use up the budget for good.
        decoding_ -= next->bytes;
        jobDone_.notify_all();
        jobAdded_.notify_all();  // the budget has room again
    }
}

void PictureReadAhead::expect(std::vector<std::pair<std::string, PicturePreparation>> files) {
    {
        std::lock_guard lock(mutex_);
        // Claimed jobs stay, ahead of the new files, because their callers still hold them. A
        // worker busy on an erased job keeps it alive through its own pointer.
        jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [](const Claim& job) { return !job->claimed; }),
                    jobs_.end());
        for (auto& [file, prepare] : files) {
            auto job = std::make_shared<Job>();
            // The size is asked for before the name is moved into the job.
            job->bytes = decodedSizeOf(file);
            job->file = std::move(file);
            job->prepare = std::move(prepare);
            jobs_.push_back(std::move(job));
        }
    }
    jobAdded_.notify_all();
}

// A claimed job keeps its place in the queue. A file expected twice has two jobs, and successive
// claims get them in order.
PictureReadAhead::Claim PictureReadAhead::claim(const std::string& file) {
    std::lock_guard lock(mutex_);
    for (const Claim& job : jobs_) {
        if (job->claimed || job->file != file) continue;
        job->claimed = true;
        return job;
    }
    return nullptr;
}

void PictureReadAhead::remove(const Claim& job) {
    const auto at = std::find(jobs_.begin(), jobs_.end(), job);
    if (at != jobs_.end()) jobs_.erase(at);
}

ReadPicture PictureReadAhead::take(const Claim& claim) {
    std::unique_lock lock(mutex_);
    if (claim->state == Job::State::Waiting) {
        // No worker has started on it: reading it here is quicker than waiting for one.
        claim->state = Job::State::Reading;
        // The state stays Reading after this path and nobody sets it to Read, so a claim must be
        // taken only once: a second take would wait for ever.
        remove(claim);
        lock.unlock();
        jobAdded_.notify_all();  // the window moved on
        return readPictureFile(claim->file, claim->prepare);
    }
    jobDone_.wait(lock, [&] { return claim->state == Job::State::Read; });
    remove(claim);
    ReadPicture read = std::move(claim->result);
    lock.unlock();
    jobAdded_.notify_all();
    return read;
}

void PictureReadAhead::drop(const Claim& claim) {
    {
        std::lock_guard lock(mutex_);
        remove(claim);
    }
    jobAdded_.notify_all();
}

std::size_t PictureReadAhead::waitingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

std::size_t PictureReadAhead::decodingBytes() const {
    std::lock_guard lock(mutex_);
    return decoding_;
}

// Failed reads count as well, since they also end in the Read state.
std::size_t PictureReadAhead::readCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const Claim& job) { return job->state == Job::State::Read; }));
}

}  // namespace qv
