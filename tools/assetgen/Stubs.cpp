#include "ContentData.h"
#include "Generators.h"
namespace qv::assetgen {
void addWeatherJobs(JobList&, const Settings&) {}
void addParticleJobs(JobList&, const Settings&) {}
void addTitleJobs(JobList&, const Settings&) {}
void addAttackButtonJobs(JobList&, const Settings&) {}
void addDataPictureJobs(JobList&, const Settings&, const ContentData&) {}
}
