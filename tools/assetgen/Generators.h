#pragma once
// Every family of files the generator makes adds its jobs here.

#include "Jobs.h"
#include "Manifest.h"
#include "Settings.h"

#include <string>
#include <vector>

namespace qv::assetgen {

struct ContentData;

// Built-in bitmaps and digits; false (with a message) when the manifest names one we cannot draw.
bool addBuiltinBitmapJobs(JobList& jobs, const Settings& s, const std::vector<BitmapEntry>& entries, std::string& error);
// Built-in sounds; false when the manifest names one we cannot make.
bool addBuiltinSoundJobs(JobList& jobs, const Settings& s, const std::vector<std::string>& names, std::string& error);
void addMusicJobs(JobList& jobs, const Settings& s);
void addMapJobs(JobList& jobs, const Settings& s, const ContentData& data);
void addWeatherJobs(JobList& jobs, const Settings& s);
void addParticleJobs(JobList& jobs, const Settings& s);
void addTitleJobs(JobList& jobs, const Settings& s);
void addAttackButtonJobs(JobList& jobs, const Settings& s);
// Everything the data files name: role, effect, object and buff sheets, portraits, icons.
void addDataPictureJobs(JobList& jobs, const Settings& s, const ContentData& data);

// The seven battlefields put together as the battle shows them, for review.
bool writeBattlefieldPreview(const Settings& s, const ContentData& data, const std::string& file);
// One PNG per kind of picture, for review.
bool writeContactSheets(const JobList& jobs, const std::string& dir);

}  // namespace qv::assetgen
