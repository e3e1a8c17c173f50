#include "ContentData.h"
#include "Generators.h"
namespace qv::assetgen {
bool addBuiltinSoundJobs(JobList&, const Settings&, const std::vector<std::string>&, std::string&) { return true; }
void addMusicJobs(JobList&, const Settings&) {}
void addMapJobs(JobList&, const Settings&, const ContentData&) {}
void addWeatherJobs(JobList&, const Settings&) {}
void addParticleJobs(JobList&, const Settings&) {}
void addTitleJobs(JobList&, const Settings&) {}
void addAttackButtonJobs(JobList&, const Settings&) {}
void addDataPictureJobs(JobList&, const Settings&, const ContentData&) {}
}
