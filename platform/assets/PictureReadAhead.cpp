#include "platform/assets/PictureReadAhead.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/assets/PictureDecoder.h"

namespace qv {

struct PictureReadAhead::Job {
    enum class State { Waiting, Reading, Read };
    std::string file;
    State state = State::Waiting;
    bool claimed = false;
    ReadPicture result;
};

ReadPicture readPictureFile(const std::string& file) {
    ReadPicture read;
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        read.reason = std::string("cannot open: ") + SDL_GetError();
        return read;
    }
    read.picture = decodePicture(stream, &read.reason);
    SDL_RWclose(stream);
    return read;
}

PictureReadAhead::PictureReadAhead(int workers, int window) : window_(std::max({1, workers, window})) {
    // The decoder starts here, on the loop's thread, before any worker may use it.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < std::max(1, workers); ++i) {
        if (SDL_Thread* thread = SDL_CreateThread(&PictureReadAhead::runWorker, "picture reader", this))
            threads_.push_back(thread);
    }
}

PictureReadAhead::~PictureReadAhead() {
    {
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

void PictureReadAhead::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        Claim next;
        const std::size_t within = std::min(jobs_.size(), static_cast<std::size_t>(window_));
        for (std::size_t i = 0; i < within && !next; ++i)
            if (jobs_[i]->state == Job::State::Waiting) next = jobs_[i];
        if (!next) {
            jobAdded_.wait(lock);
            continue;
        }
        next->state = Job::State::Reading;
        lock.unlock();
        ReadPicture read = readPictureFile(next->file);
        lock.lock();
        // A job dropped meanwhile is held by this worker alone and goes with `next`.
        next->result = std::move(read);
        next->state = Job::State::Read;
        jobDone_.notify_all();
    }
}

void PictureReadAhead::expect(const std::vector<std::string>& files) {
    {
        std::lock_guard lock(mutex_);
        jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [](const Claim& job) { return !job->claimed; }),
                    jobs_.end());
        for (const std::string& file : files) {
            auto job = std::make_shared<Job>();
            job->file = file;
            jobs_.push_back(std::move(job));
        }
    }
    jobAdded_.notify_all();
}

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
        remove(claim);
        lock.unlock();
        jobAdded_.notify_all();  // the window moved on
        return readPictureFile(claim->file);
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

std::size_t PictureReadAhead::readCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const Claim& job) { return job->state == Job::State::Read; }));
}

}  // namespace qv
